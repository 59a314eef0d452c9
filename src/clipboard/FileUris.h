#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace tovanel {

// File URIs as bytes. A percent-encoded file URI carries any byte, and a file's name on Linux is any bytes: a name
// that is not UTF-8 survives only when the path is taken from the URI byte for byte, never through a text that
// decodes it (QUrl::toLocalFile and QFile::decodeName turn such bytes into U+FFFD, which names another file).
namespace file_uris {

// A local file as a URI list names it: the URI as it was written, and the path it stands for on disk.
struct LocalFile {
    QByteArray uri;
    QByteArray path;

    bool operator==(const LocalFile&) const = default;
};

// The path a file URI names, byte for byte: "file://" with an empty host or "localhost", or "file:" right before the
// path, the scheme in any case; the path ends at a query or a fragment and is percent-decoded. Nothing for another
// scheme, another host, an empty path, or one holding a NUL byte (which no file can have).
std::optional<QByteArray> localPath(QByteArrayView uri);

// The local files of a URI list (RFC 2483: lines ended by CR LF or LF, "#" lines are comments), in order, each path
// once; other URIs are left out. Linear in the length of the list.
QList<LocalFile> localFiles(const QByteArray& uriList);

// The file URI of an absolute path: "file://", then the path with every byte percent-encoded but the unreserved
// characters, the sub-delimiters, ":", "@" and "/" (the form QUrl::fromLocalFile gives a name that is UTF-8).
QByteArray uriOf(const QByteArray& path);

// The URIs, each followed by CR LF.
QByteArray uriList(const QList<LocalFile>& files);
// The paths, one a line (joined by LF), byte for byte.
QByteArray pathLines(const QList<LocalFile>& files);

} // namespace file_uris

} // namespace tovanel
