#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// What the history compares when it merges two items, and the blob files items name.

// Two different, never edited items of one kind with the same content: the same image file, or the same text after
// line-break normalisation.
bool isSameContent(const ClipboardEntry& a, const ClipboardEntry& b);

// A capture equal to an existing item brings its own blob names: which the item adopts and which files that leaves
// unreferenced.
struct BlobReconciliation {
    std::optional<QString> adoptedRichName;
    std::optional<QString> adoptedBlobName;
    QStringList superseded;
};
BlobReconciliation reconcileBlobNames(const std::optional<QString>& existingRich,
    const std::optional<QString>& existingBlob, const std::optional<QString>& newRich,
    const std::optional<QString>& newBlob);

// The blob files the items name: each item's image and rich-text file.
QStringList blobNamesOfEntries(const SharedEntryList& entries);
// The same for one item, added to `names`.
void appendBlobNamesOf(const ClipboardEntry& entry, QStringList& names);

} // namespace tovanel
