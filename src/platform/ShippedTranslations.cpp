#include "platform/ShippedTranslations.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace tovanel::ShippedTranslations {

namespace {

constexpr auto kFolder = ":/i18n";

QString normalised(QString code)
{
    return code.replace(QLatin1Char('_'), QLatin1Char('-'));
}

} // namespace

QStringList codes()
{
    QStringList result;
    const QStringList files
        = QDir(QString::fromLatin1(kFolder)).entryList({QStringLiteral("tovanel_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString code = file.mid(8, file.size() - 8 - 3);
        if (!code.isEmpty())
            result.append(normalised(code));
    }
    result.sort();
    return result;
}

QString chooseFor(const QStringList& preferred, const QStringList& shipped)
{
    for (const QString& language : preferred) {
        const QString code = normalised(language);
        // The longest shipped code that is the whole language or a leading part of it ending at a "-".
        QString best;
        for (const QString& candidate : shipped) {
            const bool matches = code.compare(candidate, Qt::CaseInsensitive) == 0
                || code.startsWith(candidate + QLatin1Char('-'), Qt::CaseInsensitive);
            if (matches && candidate.size() > best.size())
                best = candidate;
        }
        if (!best.isEmpty())
            return best;
    }
    return QStringLiteral("en");
}

void installForApplication(const QStringList& preferred)
{
    auto* application = QCoreApplication::instance();
    const QString code = chooseFor(preferred, codes());
    if (!application || code == QLatin1String("en"))
        return;
    auto* translator = new QTranslator(application);
    const QString path = QString::fromLatin1(kFolder) + QStringLiteral("/tovanel_")
        + QString(code).replace(QLatin1Char('-'), QLatin1Char('_')) + QStringLiteral(".qm");
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        log::Logger(QStringLiteral("translations"))
            .failed(QStringLiteral("Loading the translation ") + path, QStringLiteral("not readable; English shows"));
        delete translator;
    }
}

} // namespace tovanel::ShippedTranslations
