#pragma once

#include "clipboard/RichSnapshot.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace tovanel {

// A file's path as the disk knows it: bytes, which need not be UTF-8. A file URL carries any byte percent-encoded,
// while QString paths (QUrl::toLocalFile, QFile::decodeName) turn a byte that is not UTF-8 into U+FFFD and so name
// another file, or none. Whatever opens, copies or tests a file of a copied list keeps these bytes; only what is shown
// goes through `displayText`.
namespace FilePathBytes {

// The on-disk path of a local file URL, byte for byte: its percent-escapes decoded, no character set applied; a host
// other than the local one gives "//host/path", as QUrl::toLocalFile does. Empty for a URL that is no local file.
QByteArray fromFileUrl(const QUrl& url);
// A file URL that carries the path's bytes exactly: QUrl::fromLocalFile's for a UTF-8 path, else one with every byte
// outside the path's own characters percent-encoded.
QUrl toFileUrl(const QByteArray& path);

// The on-disk paths of the file list a snapshot keeps (RichPasteboardPayload::localFiles), in order, each once.
QList<QByteArray> filePaths(const RichSnapshot& snapshot);

// A local file as a URI list names it: the URI as it was written, and the path it stands for on disk.
struct LocalFile {
    QByteArray uri;
    QByteArray path;

    bool operator==(const LocalFile&) const = default;
};

// The path a file URI names, read from its bytes as fromFileUrl reads a URL, without parsing one: "file:" in any case,
// then "//" and an empty host or "localhost" (another host gives "//host/path"), or the path right away; the path ends
// at a query or a fragment and is percent-decoded. Nothing for another scheme, an empty path, or one holding a NUL
// byte (which no file can have).
std::optional<QByteArray> localPath(QByteArrayView uri);
// The local files of a URI list (RFC 2483: lines ended by CR LF or LF, "#" lines are comments), in order, each path
// once; other URIs are left out. Linear in the length of the list.
QList<LocalFile> localFiles(const QByteArray& uriList);
// The URIs, each followed by CR LF; the paths, one a line (joined by LF).
QByteArray uriList(const QList<LocalFile>& files);
QByteArray pathLines(const QList<LocalFile>& files);

// The bytes for showing: UTF-8, every byte that is not part of a valid sequence as U+FFFD.
QString displayText(const QByteArray& bytes);

// A text form that keeps every byte, for comparing and numbering names in QString code: UTF-8 where valid, a byte b
// that is not as the lone surrogate U+DC00 + b. It compares, lower-cases and splits as the name does, and is never
// shown; `unescaped` gives the bytes back. A valid UTF-8 name escapes to its plain text.
QString escaped(const QByteArray& bytes);
QByteArray unescaped(const QString& text);

// The last component of a path (trailing slashes ignored, "/" for the root) and the folder before it ("/" for a
// file at the root, empty when the path has no slash).
QByteArray fileName(const QByteArray& path);
QByteArray folder(const QByteArray& path);

} // namespace FilePathBytes

} // namespace tovanel
