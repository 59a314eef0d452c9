/*
 * Parses desktop entry files once, in the constructor, and answers lookups from memory. readFolder
 * walks a folder and its subfolders and derives the ids, and readFile turns one file into an
 * entry. m_byId maps an id to its position in m_entries, or to -1 when the id is taken by an entry
 * that is not kept. The first file to claim an id keeps it, so the folders' order decides which
 * entry wins, and the same order settles ties in the scans of forWindowClass.
 */
#include "platform/linux/DesktopEntryIndex.h"

#include "platform/DirectoryListing.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace tovanel {

namespace {

// Value unescaping of the desktop entry format (\s, \n, \t, \r, \\).
QString unescape(const QString& value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype index = 0; index < value.size(); ++index) {
        const QChar character = value.at(index);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (character != QLatin1Char('\\') || index + 1 >= value.size()) {
            result.append(character);
            continue;
        }
        // Stepping past the escaped character keeps it from being read again: two backslashes and
        // an s become one backslash and an s, not a backslash and a space.
        const QChar next = value.at(++index);
        switch (next.unicode()) {
        case 's':
            result.append(QLatin1Char(' '));
            break;
        case 'n':
            result.append(QLatin1Char('\n'));
            break;
        case 't':
            result.append(QLatin1Char('\t'));
            break;
        case 'r':
            result.append(QLatin1Char('\r'));
            break;
        default:
            // Covers the escaped backslash; any other unknown escape loses its backslash and keeps
            // the character.
            result.append(next);
            break;
        }
    }
    return result;
}

// The keys of Name to look for, best first: Name[ll_CC], Name[ll], Name.
QStringList nameKeys()
{
    const QString locale = QLocale::system().name(); // "de_DE"
    QStringList keys;
    if (!locale.isEmpty() && locale != QLatin1String("C")) {
        keys << QStringLiteral("Name[%1]").arg(locale);
        const QString language = locale.section(QLatin1Char('_'), 0, 0);
        // A locale name without a country part equals its language, and its key is already in the
        // list.
        if (language != locale) {
            keys << QStringLiteral("Name[%1]").arg(language);
        }
    }
    keys << QStringLiteral("Name");
    return keys;
}

} // namespace

DesktopEntryIndex::DesktopEntryIndex(const QStringList& applicationFolders)
{
    for (const QString& folder : applicationFolders) {
        readFolder(folder, QString());
    }
}

QStringList DesktopEntryIndex::defaultApplicationFolders()
{
    QStringList folders;
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty()) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    folders << dataHome + QStringLiteral("/applications");
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty()) {
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    }
    // Skipping empty parts matters: "/a::/b" would otherwise also yield the folder
    // "/applications".
    for (const QString& folder : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        folders << folder + QStringLiteral("/applications");
    }
    return folders;
}

void DesktopEntryIndex::readFolder(const QString& folder, const QString& idPrefix)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        return;
    }
    const QStringList files = directoryEntriesNamed(dir, u"", u".desktop", QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files) {
        // The 8 characters cut off are ".desktop", so "firefox.desktop" gets the id "firefox".
        // Files come before subfolders, so a-b.desktop claims the id a-b ahead of a/b.desktop.
        readFile(dir.filePath(file), idPrefix + file.chopped(8));
    }
    // Entries in subfolders have the folder names in their id: kde4/okular.desktop is kde4-okular.
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& subfolder : subfolders) {
        readFolder(dir.filePath(subfolder), idPrefix + subfolder + QLatin1Char('-'));
    }
}

void DesktopEntryIndex::readFile(const QString& path, const QString& id)
{
    if (m_byId.contains(id)) {
        return; // hidden by an earlier folder
    }
    QFile file(path);
    // A file that cannot be opened, or is larger than 1 MiB, returns before its id is claimed, so
    // a later folder can still supply that id.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > 1024 * 1024) {
        return;
    }
    QHash<QString, QString> values;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as those for desktop actions, have a Name of their own that would
            // overwrite the application's.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inMainGroup || equals <= 0) {
            continue;
        }
        // Trimming comes before unescaping, so a space written as \s at either end of the value
        // survives. A repeated key keeps its last value.
        values.insert(line.left(equals).trimmed(), unescape(line.mid(equals + 1).trimmed()));
    }
    // A hidden entry counts as deleted, and it still hides the same id in later folders.
    m_byId.insert(id, -1);
    // A missing Type counts as Application. The entries turned away here keep the -1 set above.
    if (values.value(QStringLiteral("Hidden")) == QLatin1String("true")
        || values.value(QStringLiteral("Type"), QStringLiteral("Application")) != QLatin1String("Application")) {
        return;
    }
    DesktopEntry entry;
    entry.id = id;
    entry.startupWMClass = values.value(QStringLiteral("StartupWMClass"));
    entry.icon = values.value(QStringLiteral("Icon"));
    entry.noDisplay = values.value(QStringLiteral("NoDisplay")) == QLatin1String("true");
    // The first key present wins, even with an empty value. Under de_DE, a file with Name[de] and
    // Name takes Name[de].
    for (const QString& key : nameKeys()) {
        if (values.contains(key)) {
            entry.name = values.value(key);
            break;
        }
    }
    // The size before the append is the position the entry is about to get, so these two lines
    // must stay in this order.
    m_byId[id] = m_entries.size();
    m_entries.append(entry);
}

QList<DesktopEntry> DesktopEntryIndex::listedApplications() const
{
    QList<DesktopEntry> listed;
    for (const DesktopEntry& entry : m_entries) {
        if (!entry.noDisplay && !entry.name.isEmpty())
            listed.append(entry);
    }
    return listed;
}

std::optional<DesktopEntry> DesktopEntryIndex::byId(const QString& id) const
{
    // An unknown id and one marked -1 look the same here, and both go on to the scan that ignores
    // case.
    if (const qsizetype index = m_byId.value(id, -1); index >= 0) {
        return m_entries.at(index);
    }
    for (const DesktopEntry& entry : m_entries) {
        if (entry.id.compare(id, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntryIndex::forWindowClass(const QString& instance, const QString& className) const
{
    QStringList names;
    // The class goes first, so within each pass below it is preferred to the instance.
    for (const QString& name : {className, instance}) {
        if (!name.isEmpty() && !names.contains(name)) {
            names << name;
        }
    }
    if (names.isEmpty()) {
        return std::nullopt;
    }
    // Case is the outer loop, so an exact match on the instance beats a match on the class that
    // only holds when case is ignored.
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QString& name : names) {
            for (const DesktopEntry& entry : m_entries) {
                if (!entry.startupWMClass.isEmpty() && entry.startupWMClass.compare(name, sensitivity) == 0) {
                    return entry;
                }
            }
        }
    }
    for (const QString& name : names) {
        for (const DesktopEntry& entry : m_entries) {
            if (entry.id.compare(name, Qt::CaseInsensitive) == 0) {
                return entry;
            }
        }
    }
    for (const QString& name : names) {
        // The dot makes the name match a whole last part: "Nautilus" finds "org.gnome.Nautilus"
        // but not "org.gnome.MyNautilus".
        const QString suffix = QLatin1Char('.') + name;
        for (const DesktopEntry& entry : m_entries) {
            if (entry.id.endsWith(suffix, Qt::CaseInsensitive)) {
                return entry;
            }
        }
    }
    return std::nullopt;
}

} // namespace tovanel
