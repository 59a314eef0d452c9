#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "history/RangeDeletion.h"
#include "platform/Cancellation.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <optional>

namespace tovanel::StorageKindUsage {

// How many items, and roughly how many bytes, each side of the kind scope holds: images on one side, everything
// else on the other. Pure functions of their inputs and the file system; they may run off the main thread.

struct Bucket {
    qint64 count = 0;
    qint64 bytes = 0;
    bool approximate = false; // an estimate rather than a sum of measured file sizes

    bool operator==(const Bucket&) const = default;
};

using BlobSizes = QHash<QString, qint64>;

// File name -> size of every entry directly inside the folder (hidden ones included; 0 when unreadable). Empty when
// the folder cannot be listed; a cancelled token stops the walk and returns what was gathered.
BlobSizes blobFileSizes(const QString& blobsDirectory, const std::optional<CancellationToken>& cancel = std::nullopt);

// Keys Images and NonImages only, each present only when that side has items.
QMap<DeleteKindScope, Bucket> computeBuckets(const SharedEntryList& entries, const BlobSizes& sizes);

} // namespace tovanel::StorageKindUsage
