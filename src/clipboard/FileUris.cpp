/*
 * Reads URI lists into files and writes files back as URIs or path lines, all as bytes. localFiles
 * passes each line to localPath, which accepts only files of this machine, and keeps the original
 * URI beside the decoded path. uriList and pathLines share joined, which differs for them only in
 * field, separator and ending.
 */
#include "clipboard/FileUris.h"

#include <QSet>

namespace tovanel::file_uris {

namespace {

bool startsWithNoCase(QByteArrayView text, QByteArrayView prefix)
{
    return text.size() >= prefix.size() && text.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

// One part of every file (its URI or its path), between separators, and after the last one too when `trailing`: in
// one allocation, however many files.
QByteArray joined(const QList<LocalFile>& files, QByteArray LocalFile::*part, QByteArrayView separator, bool trailing)
{
    qsizetype size = 0;
    for (const LocalFile& file : files) {
        // One separator per file is the upper bound; without a trailing one, the last goes unused.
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

} // namespace

std::optional<QByteArray> localPath(QByteArrayView uri)
{
    uri = uri.trimmed();
    if (!startsWithNoCase(uri, "file:")) {
        return std::nullopt;
    }
    QByteArrayView rest = uri.sliced(5);
    if (rest.startsWith("//")) {
        rest = rest.sliced(2);
        const qsizetype slash = rest.indexOf('/');
        if (slash < 0) {
            return std::nullopt;
        }
        const QByteArrayView host = rest.first(slash);
        if (!host.isEmpty() && host.compare("localhost", Qt::CaseInsensitive) != 0) {
            return std::nullopt;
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
    // Decoded only after the cut above, so "%23" in a name becomes "#" without ending the path.
    QByteArray path = QByteArray::fromPercentEncoding(rest.toByteArray());
    if (path.isEmpty() || path.contains('\0')) {
        return std::nullopt;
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
        // A last line without a newline runs to the end of the list, and start then passes the
        // size and ends the loop.
        if (end < 0) {
            end = uriList.size();
        }
        const QByteArrayView line = QByteArrayView(uriList).sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        std::optional<QByteArray> path = localPath(line);
        // The decoded path is what must be unique, so two spellings of one file keep only the
        // first.
        if (!path || seen.contains(*path)) {
            continue;
        }
        seen.insert(*path);
        files.append(LocalFile {line.toByteArray(), std::move(*path)});
    }
    return files;
}

QByteArray uriOf(const QByteArray& path)
{
    return QByteArrayLiteral("file://") + path.toPercentEncoding("/!$&'()*+,;=:@");
}

QByteArray uriList(const QList<LocalFile>& files)
{
    return joined(files, &LocalFile::uri, "\r\n", true);
}

QByteArray pathLines(const QList<LocalFile>& files)
{
    return joined(files, &LocalFile::path, "\n", false);
}

} // namespace tovanel::file_uris
