#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

// The files of a file item, as the bytes of their on-disk paths in copy order (FilePathBytes): the one path its text
// names or, for a copy of several files, the list its rich snapshot keeps (its text and title are then its first
// file's, its line count the number of files).
namespace ItemFiles {

using BlobRead = std::function<std::optional<QByteArray>(const QString& name)>;

// Whether the item keeps a list of several files in its snapshot.
bool keepsList(const ClipboardEntry& item);
// Whether the item's files are to be read from its snapshot: a list of several, or the one file whose name is not
// UTF-8, which the item's text shows with U+FFFD.
bool readsFromSnapshot(const ClipboardEntry& item);

// The bytes of the path of the one file a file item stands for, read as `read` reads (disk work: off the GUI thread):
// a one-file item made for a file chosen in a list holds that path in the escaped form of FilePathBytes, any other
// file item names its first file. Empty for an item that is no file.
QByteArray firstPath(const ClipboardEntry& item, const BlobRead& readBlob);
QByteArray firstPathShared(const ClipboardEntry& item);

// The files, reading the snapshot's blob through `readBlob` (disk work: off the GUI thread). A list that cannot be
// read or holds no file gives the item's own path, so the item is never without its first file; the log says so.
QList<QByteArray> read(const ClipboardEntry& item, const BlobRead& readBlob);

// `read` from the shared blob store (disk work: off the GUI thread).
QList<QByteArray> readShared(const ClipboardEntry& item);

// `readShared` on the pool's user-initiated lane; `done` runs on the main thread.
using Done = std::function<void(QList<QByteArray>)>;
using Loader = std::function<void(const ClipboardEntry& item, Done done)>;
void load(const ClipboardEntry& item, Done done);

} // namespace ItemFiles

} // namespace tovanel
