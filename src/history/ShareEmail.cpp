/*
 * Builds the argument list that hands shared items to xdg-email and works out whether the desktop
 * has a mailto handler. The two content checks work on bytes alone; desktopHasMailtoHandler feeds
 * them the files it finds in the folder lists, which callers can build from the environment with
 * the two folder functions at the end. Nothing is cached, so a repeated check reads the disk
 * again.
 */
#include "history/ShareEmail.h"

#include "clipboard/FilePathBytes.h"
#include "platform/DirectoryListing.h"

#include <QDir>
#include <QFile>

namespace tovanel {

namespace {

constexpr QLatin1StringView kMailtoType("x-scheme-handler/mailto");

// Trimming also drops the carriage return of CRLF files and any indentation, so the parsers can
// compare section headers for equality.
QList<QByteArray> lines(const QByteArray& contents)
{
    QList<QByteArray> out;
    for (const QByteArray& line : contents.split('\n'))
        out.append(line.trimmed());
    return out;
}

// Reads at most 1 MiB (1 << 20 bytes). A file that cannot be opened gives empty contents, in which
// both parsers find no handler, so missing files need no check beforehand.
QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(1 << 20);
}

// The fallback stands in only for an unset or empty variable. Relative entries are dropped, so
// "/etc/xdg::conf" gives just "/etc/xdg", and a value of relative entries alone gives no folders.
QStringList envFolders(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    QStringList folders;
    for (const QString& folder : (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    return folders;
}

} // namespace

QList<QByteArray> xdgEmailArguments(const QList<ShareItem>& items, const QStringList& imageFiles)
{
    QStringList texts;
    QList<QByteArray> attachments;
    qsizetype nextImage = 0;
    for (const ShareItem& item : items) {
        switch (item.kind()) {
        case ShareItem::Kind::String:
            texts.append(item.stringValue());
            break;
        case ShareItem::Kind::Url:
            texts.append(item.urlValue().toString(QUrl::FullyEncoded));
            break;
        case ShareItem::Kind::FileUrl:
            // The leading slash keeps relative or empty paths out and means that no attachment can
            // look like an option to xdg-email.
            if (const QByteArray path = FilePathBytes::fromFileUrl(item.urlValue()); path.startsWith('/'))
                attachments.append(path);
            break;
        case ShareItem::Kind::Image:
            // Images pair with their files by order alone; once the files run out, further images
            // are left out.
            if (nextImage < imageFiles.size())
                attachments.append(QFile::encodeName(imageFiles.at(nextImage++)));
            break;
        }
    }
    QList<QByteArray> arguments {"--utf8"};
    if (!texts.isEmpty())
        arguments << "--body" << texts.join(QLatin1Char('\n')).toUtf8();
    for (const QByteArray& path : std::as_const(attachments))
        arguments << "--attach" << path;
    return arguments;
}

bool mimeAppsListHasMailtoHandler(const QByteArray& contents)
{
    bool inSection = false;
    for (const QByteArray& line : lines(contents)) {
        if (line.startsWith('[')) {
            inSection = line == "[Default Applications]" || line == "[Added Associations]";
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || line.left(equals).trimmed() != QByteArray(kMailtoType.data()))
            continue;
        // The value is a semicolon-separated list, and one non-blank ID is enough: "a.desktop;"
        // counts, while ";" alone does not.
        for (const QByteArray& desktopID : line.mid(equals + 1).split(';')) {
            if (!desktopID.trimmed().isEmpty())
                return true;
        }
    }
    return false;
}

bool desktopEntryHandlesMailto(const QByteArray& contents)
{
    bool inEntry = false;
    for (const QByteArray& line : lines(contents)) {
        if (line.startsWith('[')) {
            // Keys in other sections of the entry are ignored, as only the main section declares
            // types.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry || !line.startsWith("MimeType"))
            continue;
        const qsizetype equals = line.indexOf('=');
        // The prefix test above also lets longer keys such as "MimeTypeX" through; this exact
        // comparison rejects them.
        if (equals < 0 || line.left(equals).trimmed() != "MimeType")
            continue;
        for (const QByteArray& type : line.mid(equals + 1).split(';')) {
            if (type.trimmed() == QByteArray(kMailtoType.data()))
                return true;
        }
    }
    return false;
}

bool desktopHasMailtoHandler(const QStringList& configFolders, const QStringList& applicationFolders)
{
    // The association lists come first because they cost one read per folder, while the next step
    // may read every desktop entry.
    for (const QString& folder : configFolders + applicationFolders) {
        if (mimeAppsListHasMailtoHandler(readSmallFile(folder + QStringLiteral("/mimeapps.list"))))
            return true;
    }
    for (const QString& folder : applicationFolders) {
        const QStringList entries
            = directoryEntriesNamed(QDir(folder), u"", u".desktop", QDir::Files | QDir::Readable, QDir::NoSort);
        for (const QString& entry : entries) {
            if (desktopEntryHandlesMailto(readSmallFile(folder + QLatin1Char('/') + entry)))
                return true;
        }
    }
    return false;
}

QStringList xdgConfigFolders()
{
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.config");
    return QStringList {home} + envFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

QStringList xdgApplicationFolders()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QStringList folders {home + QStringLiteral("/applications")};
    for (const QString& folder : envFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        folders.append(folder + QStringLiteral("/applications"));
    return folders;
}

} // namespace tovanel
