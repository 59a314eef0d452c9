/*
 * Matches the user's preferred languages to the translation files in the resource folder and
 * installs the match. installForApplication() passes codes() to chooseFor(), turns the chosen code
 * back into a file name and loads it; Qt's own catalogue follows only once that has worked. Codes
 * use hyphens and file names underscores, so both directions convert.
 */
#include "platform/ShippedTranslations.h"

#include "platform/DirectoryListing.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tovanel::ShippedTranslations {

namespace {

constexpr auto kFolder = ":/i18n";

// "zh_TW.UTF-8@x" → the subtags {"zh", "TW"}: the encoding and modifier a POSIX locale name carries end it.
QStringList subtagsOf(const QString& language)
{
    QString identifier = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    identifier.replace(QLatin1Char('_'), QLatin1Char('-'));
    return identifier.split(QLatin1Char('-'), Qt::SkipEmptyParts);
}

// The code a preferred language asks for: its language subtag, or for Chinese the script variant.
QString wantedCode(const QString& language)
{
    const QStringList subtags = subtagsOf(language);
    // Nothing is left of an entry such as ".UTF-8"; the empty code makes chooseFor() move on to
    // the next language.
    if (subtags.isEmpty())
        return {};
    const QString code = subtags.first().toLower();
    if (code != QLatin1String("zh"))
        return code;
    // The first script or region subtag recognised decides: "zh-Hans-HK" stops at HANS and gives
    // zh-Hans, while "zh_HK" gives zh-Hant.
    for (const QString& subtag : subtags.mid(1)) {
        const QString tag = subtag.toUpper();
        if (tag == QLatin1String("HANT") || tag == QLatin1String("TW") || tag == QLatin1String("HK")
            || tag == QLatin1String("MO"))
            return QStringLiteral("zh-Hant");
        if (tag == QLatin1String("HANS"))
            return QStringLiteral("zh-Hans");
    }
    return QStringLiteral("zh-Hans");
}

// Qt's own catalogues are named by locale ("qtbase_zh_TW").
QString qtCatalogueLocale(const QString& code)
{
    if (code == QLatin1String("zh-Hans"))
        return QStringLiteral("zh_CN");
    if (code == QLatin1String("zh-Hant"))
        return QStringLiteral("zh_TW");
    return code;
}

void installQtCatalogue(QCoreApplication* application, const QString& code)
{
    // The application owns the translator as its parent, so it is deleted here only when loading
    // or installing fails.
    auto* translator = new QTranslator(application);
    const QString name = QStringLiteral("qtbase_") + qtCatalogueLocale(code);
    // Optional (Debian's qt6-translations-l10n): without it Qt's own few texts stay English.
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator))
        delete translator;
}

} // namespace

QStringList codes()
{
    QStringList result;
    const QStringList files
        = directoryEntriesNamed(QDir(QString::fromLatin1(kFolder)), u"tovanel_", u".qm", QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Drops the 8 characters of "tovanel_" and the 3 of ".qm": "tovanel_zh_Hans.qm" has 18, so
        // 7 remain, "zh_Hans", listed as "zh-Hans".
        QString code = file.mid(8, file.size() - 8 - 3);
        if (!code.isEmpty())
            result.append(code.replace(QLatin1Char('_'), QLatin1Char('-')));
    }
    result.sort();
    return result;
}

QString chooseFor(const QStringList& preferred, const QStringList& shipped)
{
    // The user's order outranks the shipped order: with "fr", "de-AT" preferred and "de", "en"
    // shipped, fr matches nothing and de-AT gives "de".
    for (const QString& language : preferred) {
        const QString wanted = wantedCode(language);
        for (const QString& candidate : shipped) {
            if (!wanted.isEmpty() && wanted.compare(candidate, Qt::CaseInsensitive) == 0)
                return candidate;
        }
    }
    return QStringLiteral("en");
}

QString installForApplication(const QStringList& preferred)
{
    auto* application = QCoreApplication::instance();
    const QString code = chooseFor(preferred, codes());
    // Without an application object there is nothing to install on, so English is reported
    // whatever was chosen.
    if (!application || code == QLatin1String("en"))
        return QStringLiteral("en");
    auto* translator = new QTranslator(application);
    const QString path = QString::fromLatin1(kFolder) + QStringLiteral("/tovanel_")
        + QString(code).replace(QLatin1Char('-'), QLatin1Char('_')) + QStringLiteral(".qm");
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        log::Logger(QStringLiteral("translations"))
            .failed(QStringLiteral("Loading the translation ") + path, QStringLiteral("not readable; English shows"));
        delete translator;
        return QStringLiteral("en");
    }
    // The outcome is not checked: the code is returned even when Qt has no catalogue for it.
    installQtCatalogue(application, code);
    return code;
}

} // namespace tovanel::ShippedTranslations
