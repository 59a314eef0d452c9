/*
 * Moves file paths between URLs, URI lists, raw disk bytes and a QString form without losing a
 * byte that is not UTF-8. localFiles splits a list and has localPath decode each line; uriList and
 * pathLines write the results out again through joined. escaped and unescaped form a pair: the
 * first maps stray bytes to lone low surrogates, which valid UTF-8 cannot produce, so the second
 * can tell them from real text.
 */
#include "clipboard/FilePathBytes.h"

#include "clipboard/RichPasteboardPayload.h"

#include <QByteArrayView>
#include <QSet>

namespace tovanel::FilePathBytes {

namespace {

// The base of the lone surrogates that stand for bytes outside valid UTF-8 (only bytes from 0x80 up occur).
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when the bytes there are none.
int sequenceAt(const unsigned char* bytes, qsizetype size, qsizetype at, char32_t& codePoint)
{
    // The lead byte's high bits give the length, its low bits start the code point, and least is
    // the smallest value that needs that length. ASCII also ends in the 0 branch, so callers
    // handle it first.
    const unsigned lead = bytes[at];
    int length = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the data is refused before its missing bytes are read.
    if (at + length > size)
        return 0;
    for (int next = 1; next < length; ++next) {
        const unsigned byte = bytes[at + next];
        if ((byte & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3, becomes 192, then 192 + 41 =
        // 233, which is U+00E9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not valid UTF-8.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool startsWithNoCase(QByteArrayView text, QByteArrayView prefix)
{
    return text.size() >= prefix.size() && text.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

// One part of every file (its URI or its path), between separators, and after the last one too when `trailing`: in
// one allocation, however many files.
QByteArray joined(const QList<LocalFile>& files, QByteArray LocalFile::*part, QByteArrayView separator, bool trailing)
{
    // Counts one separator per file, which is enough with or without the trailing one.
    qsizetype size = 0;
    for (const LocalFile& file : files) {
        size += (file.*part).size() + separator.size();
    }
    QByteArray bytes;
    bytes.reserve(size);
    for (qsizetype index = 0; index < files.size(); ++index) {
        if (index > 0) {
            bytes += separator;
        }
        bytes += files.at(index).*part;
    }
    if (trailing && !files.isEmpty()) {
        bytes += separator;
    }
    return bytes;
}

QByteArray withoutTrailingSlashes(const QByteArray& path)
{
    qsizetype end = path.size();
    // Stopping at one character keeps the root: "///" becomes "/", while "/a//" becomes "/a".
    while (end > 1 && path.at(end - 1) == '/')
        --end;
    return path.left(end);
}

} // namespace

QByteArray fromFileUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    // The path is taken still encoded, so that the escapes are decoded straight to bytes. Letting
    // QUrl decode to a QString would lose those that are not UTF-8.
    QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString host = url.host(QUrl::FullyEncoded);
    if (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return path;
    if (!path.startsWith('/'))
        path.prepend('/');
    return "//" + host.toUtf8() + path;
}

QUrl toFileUrl(const QByteArray& path)
{
    // A UTF-8 path gets the URL every other road makes of it; only other bytes need their own escapes.
    if (QByteArrayView(path).isValidUtf8())
        return QUrl::fromLocalFile(QString::fromUtf8(path));
    // Slashes stay as they are, everything else outside the unreserved characters is escaped. The
    // path must start with "/", or its first component would be read as the host.
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"), QUrl::StrictMode);
}

QList<QByteArray> filePaths(const RichSnapshot& snapshot)
{
    const QList<LocalFile> files = RichPasteboardPayload::localFiles(snapshot);
    QList<QByteArray> paths;
    paths.reserve(files.size());
    for (const LocalFile& file : files)
        paths.append(file.path);
    return paths;
}

std::optional<QByteArray> localPath(QByteArrayView uri)
{
    uri = uri.trimmed();
    if (!startsWithNoCase(uri, "file:")) {
        return std::nullopt;
    }
    QByteArrayView rest = uri.sliced(5);
    QByteArrayView host;
    if (rest.startsWith("//")) {
        rest = rest.sliced(2);
        const qsizetype slash = rest.indexOf('/');
        if (slash < 0) {
            return std::nullopt;
        }
        host = rest.first(slash);
        if (host.compare("localhost", Qt::CaseInsensitive) == 0) {
            host = {};
        }
        rest = rest.sliced(slash);
    } else if (!rest.startsWith('/')) {
        return std::nullopt;
    }
    // A raw "?" or "#" ends the path; in a name they are percent-encoded.
    for (qsizetype index = 0; index < rest.size(); ++index) {
        if (rest.at(index) == '?' || rest.at(index) == '#') {
            rest = rest.first(index);
            break;
        }
    }
    // Decoding comes after the cut at "?" or "#"; the other way round, an escaped "%3F" in a name
    // would end the path early.
    QByteArray path = QByteArray::fromPercentEncoding(rest.toByteArray());
    if (path.isEmpty() || path.contains('\0')) {
        return std::nullopt;
    }
    if (!host.isEmpty()) {
        path.prepend("//" + host.toByteArray());
    }
    return path;
}

QList<LocalFile> localFiles(const QByteArray& uriList)
{
    QList<LocalFile> files;
    QSet<QByteArray> seen;
    qsizetype start = 0;
    while (start < uriList.size()) {
        qsizetype end = uriList.indexOf('\n', start);
        if (end < 0) {
            end = uriList.size();
        }
        // Trimming also removes the CR of a CR LF ending.
        const QByteArrayView line = QByteArrayView(uriList).sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        std::optional<QByteArray> path = localPath(line);
        if (!path || seen.contains(*path)) {
            continue;
        }
        // The set must take its copy before the next line moves the path away.
        seen.insert(*path);
        files.append(LocalFile {line.toByteArray(), std::move(*path)});
    }
    return files;
}

QByteArray uriList(const QList<LocalFile>& files)
{
    return joined(files, &LocalFile::uri, "\r\n", true);
}

QByteArray pathLines(const QList<LocalFile>& files)
{
    return joined(files, &LocalFile::path, "\n", false);
}

QString displayText(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QString escaped(const QByteArray& bytes)
{
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString text;
    // Enough room for any input: no sequence yields more UTF-16 units than it has bytes.
    text.reserve(size);
    for (qsizetype at = 0; at < size;) {
        if (data[at] < 0x80) {
            text.append(QChar(char16_t(data[at])));
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const int length = sequenceAt(data, size, at, codePoint);
        if (length == 0) {
            // Byte FF becomes U+DCFF. Only this one byte is consumed, so a valid sequence right
            // after it is still recognised.
            text.append(QChar(char16_t(kEscapeBase + data[at])));
            ++at;
            continue;
        }
        if (QChar::requiresSurrogates(codePoint)) {
            text.append(QChar(QChar::highSurrogate(codePoint)));
            text.append(QChar(QChar::lowSurrogate(codePoint)));
        } else {
            text.append(QChar(char16_t(codePoint)));
        }
        at += length;
    }
    return text;
}

// Copies ordinary text in runs and breaks only at an escape: "a", U+DCFF, "b" gives the bytes 61
// FF 62. Text without escapes is a single run, written after the loop.
QByteArray unescaped(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text.at(at).unicode();
        // A low surrogate after a high one is half of a real character, not an escape, and has to
        // stay in its run for toUtf8 to encode the pair.
        const bool lone = QChar::isLowSurrogate(unit) && (at == 0 || !text.at(at - 1).isHighSurrogate());
        if (!lone || unit < kEscapeBase + 0x80 || unit > kEscapeBase + 0xFF)
            continue;
        bytes += QStringView(text).mid(runStart, at - runStart).toUtf8();
        bytes += char(unit - kEscapeBase);
        runStart = at + 1;
    }
    bytes += QStringView(text).mid(runStart).toUtf8();
    return bytes;
}

QByteArray fileName(const QByteArray& path)
{
    const QByteArray trimmed = withoutTrailingSlashes(path);
    if (trimmed == "/")
        return trimmed;
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole name.
    return trimmed.mid(trimmed.lastIndexOf('/') + 1);
}

QByteArray folder(const QByteArray& path)
{
    const QByteArray trimmed = withoutTrailingSlashes(path);
    const qsizetype slash = trimmed.lastIndexOf('/');
    if (slash < 0 || trimmed == "/")
        return {};
    // For "/a" the slash is at 0 and left(0) would be empty, hence the explicit root.
    return slash == 0 ? QByteArray("/") : trimmed.left(slash);
}

} // namespace tovanel::FilePathBytes
