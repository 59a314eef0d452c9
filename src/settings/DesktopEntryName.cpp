/*
 * Turns a chosen desktop entry file into an application source made of an identity and a display
 * name. chosenApplication() takes the identity from the path and the name from the contents, and
 * gives nothing if either step refuses the file. The contents come in as text, so no file is
 * opened here.
 */
#include "settings/DesktopEntryName.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace tovanel::DesktopEntryName {

namespace {

const QString kSuffix = QStringLiteral(".desktop");

} // namespace

std::optional<QString> fileIdentity(const QString& path, const QStringList& applicationFolders)
{
    if (!path.endsWith(kSuffix))
        return std::nullopt;
    const QString clean = QDir::cleanPath(path);
    for (const QString& folder : applicationFolders) {
        // The closing slash keeps a folder such as "/usr/share/applications" from matching
        // "/usr/share/applications-old". The first folder that matches decides.
        const QString prefix = QDir::cleanPath(folder) + QLatin1Char('/');
        if (clean.startsWith(prefix)) {
            QString relative = clean.mid(prefix.size());
            relative.chop(kSuffix.size());
            // Subfolders become part of the identity: "kde/foo.desktop" below an application
            // folder gives "kde-foo".
            return relative.replace(QLatin1Char('/'), QLatin1Char('-'));
        }
    }
    QString name = QFileInfo(clean).fileName();
    name.chop(kSuffix.size());
    return name;
}

std::optional<QString> applicationName(const QString& contents, const QString& localeName, const QString& fallback)
{
    QHash<QString, QString> keys;
    bool inEntry = false;
    for (const QString& rawLine : contents.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header sets this anew, so a Name inside a later group such as an action
            // does not count.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry || line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // The first occurrence of a key wins; later repeats are ignored.
        if (!keys.contains(key))
            keys.insert(key, line.mid(equals + 1).trimmed());
    }
    const QString type = keys.value(QStringLiteral("Type"));
    // A missing or empty Type is accepted; another type, such as Link, is refused.
    if (!type.isEmpty() && type != QLatin1String("Application"))
        return std::nullopt;
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    // Goes from the most specific name to the plain one: "de_DE.UTF-8" tries Name[de_DE],
    // Name[de], then Name. An empty value is passed over like a missing one.
    for (const QString& key : {QStringLiteral("Name[%1]").arg(localeName.section(QLatin1Char('.'), 0, 0)),
             QStringLiteral("Name[%1]").arg(language), QStringLiteral("Name")}) {
        const auto found = keys.constFind(key);
        if (found != keys.constEnd() && !found->isEmpty())
            return *found;
    }
    return fallback;
}

std::optional<ContextAppSource> chosenApplication(
    const QString& path, const QString& contents, const QStringList& applicationFolders, const QString& localeName)
{
    const std::optional<QString> identity = fileIdentity(path, applicationFolders);
    // A file called just ".desktop" directly in an application folder leaves an empty identity and
    // is refused.
    if (!identity || identity->isEmpty())
        return std::nullopt;
    // The fallback name is the bare file name, "foo" where the identity is "kde-foo".
    QString baseName = QFileInfo(path).fileName();
    baseName.chop(kSuffix.size());
    const std::optional<QString> name = applicationName(contents, localeName, baseName);
    if (!name)
        return std::nullopt;
    return ContextAppSource {*identity, *name};
}

} // namespace tovanel::DesktopEntryName
