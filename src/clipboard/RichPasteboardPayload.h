#pragma once

#include "clipboard/FilePathBytes.h"
#include "clipboard/PasteboardReader.h"
#include "clipboard/RichSnapshot.h"
#include "platform/Pasteboard.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace tovanel {

// Keeps every representation of every item of a copy, so that pasting with formatting can put back exactly what was
// copied. A snapshot is taken at capture, stored as a ".pbrich" blob, and turned back into pasteboard items.
namespace RichPasteboardPayload {

// At most this many bytes of representation data over all items and types of one copy; more and the copy gets no
// snapshot at all. Type names do not count.
inline constexpr qint64 captureBudget = 8'388'608;

// The six type names of plain text. A copy that carries nothing else needs no snapshot.
const QSet<QString>& plainTextTypes();

// The snapshot of the pasteboard: nothing when it has no items, carries plain text only, holds more than the budget,
// or no item gave any bytes. Items that gave no bytes for any type are left out.
std::optional<RichSnapshot> capture(const PasteboardReader& pasteboard);

// The ".pbrich" blob: a binary property list whose root is an array with one array per item, each holding the
// item's [type name, bytes] pairs sorted by type name. Nothing for an empty snapshot.
std::optional<QByteArray> encode(const RichSnapshot& snapshot);

// The snapshot of a blob in the current form or the older array-of-dictionaries form; empty when the bytes are not a
// payload. Unsealing is the caller's business.
RichSnapshot decode(const QByteArray& blob);

// New pasteboard items for the snapshot, in order; empty maps are skipped. Writing them back is one
// Pasteboard::writeItems call, which replaces the whole contents; an empty list means the caller writes the item by
// kind instead.
QList<PasteboardItemData> pasteboardItems(const RichSnapshot& snapshot);

// The file list a snapshot holds: the local file URLs of every item's file-URL type, in order, each once. A copy of
// several files keeps them this way, whatever the formatting setting; an item of one file holds none.
QList<QUrl> fileUrls(const RichSnapshot& snapshot);
// The same list byte for byte: each file's URI as kept and the path it names on disk (a name that is not UTF-8
// included), in order, each path once. Linear in the length of the list.
QList<FilePathBytes::LocalFile> localFiles(const RichSnapshot& snapshot);
// The snapshot that keeps a list of files: one item holding them as a URI list under the file-URL type.
RichSnapshot fileListSnapshot(const QList<QUrl>& urls);
// The same of files as their URIs keep them, byte for byte.
RichSnapshot fileListSnapshot(const QList<FilePathBytes::LocalFile>& files);

} // namespace RichPasteboardPayload

} // namespace tovanel
