/*
 * Loads the embedded English translation in the constructor and hands it to Qt, so installation
 * only has to check the outcome.
 */
#include "platform/EnglishTranslator.h"

#include "platform/Log.h"

#include <QCoreApplication>

namespace tovanel {

namespace {
// Written by lrelease from translations/tovanel_en.ts and embedded by the build.
constexpr auto kEnglishTranslation = ":/i18n/tovanel_en.qm";
} // namespace

EnglishTranslator::EnglishTranslator(QObject* parent)
    : QTranslator(parent)
{
    m_loaded = load(QString::fromLatin1(kEnglishTranslation));
}

bool EnglishTranslator::installForApplication()
{
    auto* application = QCoreApplication::instance();
    // The application object becomes the translator's owner, so it must exist first.
    if (!application)
        return false;
    auto* translator = new EnglishTranslator(application);
    if (!translator->isLoaded() || !QCoreApplication::installTranslator(translator)) {
        log::Logger(QStringLiteral("translations"))
            .failed(QStringLiteral("Loading the English translation ") + QString::fromLatin1(kEnglishTranslation),
                QStringLiteral("not readable; counted texts show their keys"));
        // Deleting also takes it off its parent, which would otherwise keep the useless translator
        // until exit.
        delete translator;
        return false;
    }
    return true;
}

} // namespace tovanel
