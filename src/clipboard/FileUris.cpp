#include "clipboard/FileUris.h"

#include <QSet>

namespace tovanel::file_uris {

namespace {

bool startsWithNoCase(QByteArrayView text, QByteArrayView prefix)
{
    return text.size() >= prefix.size() && text.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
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
        if (end < 0) {
            end = uriList.size();
        }
        const QByteArrayView line = QByteArrayView(uriList).sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        std::optional<QByteArray> path = localPath(line);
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
    qsizetype size = 0;
    for (const LocalFile& file : files) {
        size += file.uri.size() + 2;
    }
    QByteArray bytes;
    bytes.reserve(size);
    for (const LocalFile& file : files) {
        bytes += file.uri;
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray pathLines(const QList<LocalFile>& files)
{
    qsizetype size = 0;
    for (const LocalFile& file : files) {
        size += file.path.size() + 1;
    }
    QByteArray bytes;
    bytes.reserve(size);
    for (qsizetype index = 0; index < files.size(); ++index) {
        if (index > 0) {
            bytes += '\n';
        }
        bytes += files.at(index).path;
    }
    return bytes;
}

} // namespace tovanel::file_uris
