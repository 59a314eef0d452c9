/*
 * Measures the files in a blob folder and splits the history's size between images and everything
 * else. blobFileSizes makes the name-to-size map, and computeBuckets looks each entry's blob names
 * up in it without touching the disk, so files written after the listing count as missing.
 */
#include "history/StorageKindUsage.h"

#include <QDir>
#include <QFileInfo>

namespace tovanel::StorageKindUsage {

BlobSizes blobFileSizes(const QString& blobsDirectory, const std::optional<CancellationToken>& cancel)
{
    BlobSizes sizes;
    const QDir directory(blobsDirectory);
    if (!directory.exists()) {
        return sizes;
    }
    const QFileInfoList listing
        = directory.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    sizes.reserve(listing.size());
    for (const QFileInfo& entry : listing) {
        if (cancel && cancel->isCancelled()) {
            return sizes;
        }
        // A subfolder keeps its name with size 0, so it adds nothing to an entry.
        sizes.insert(entry.fileName(), entry.isFile() ? entry.size() : 0);
    }
    return sizes;
}

namespace {

qint64 sizeOf(const BlobSizes& sizes, const std::optional<QString>& name)
{
    return name ? sizes.value(*name, 0) : 0;
}

} // namespace

QMap<DeleteKindScope, Bucket> computeBuckets(const SharedEntryList& entries, const BlobSizes& sizes)
{
    QMap<DeleteKindScope, Bucket> buckets;
    for (const ClipboardEntry& entry : entries) {
        const bool image = entry.kind == ClipboardContentType::Image;
        const DeleteKindScope side = image ? DeleteKindScope::Images : DeleteKindScope::NonImages;
        const qint64 files = sizeOf(sizes, entry.blobFilename) + sizeOf(sizes, entry.richBlobFilename);
        qint64 bytes = 0;
        // Images and files take the first source that has something: blobs on disk, recorded size,
        // thumbnail. With blobs of 300 and 20 bytes and a byteSize of 500, the result is 320.
        if (image || entry.kind == ClipboardContentType::File) {
            if (files != 0) {
                bytes = files;
            } else if (entry.byteSize) {
                bytes = *entry.byteSize;
            } else if (entry.thumbnailData) {
                bytes = entry.thumbnailData->size();
            }
        } else {
            bytes = entry.text.toUtf8().size() + files;
        }
        auto found = buckets.find(side);
        if (found != buckets.end()) {
            found->count += 1;
            found->bytes += bytes;
        } else {
            // The first entry of a side creates its bucket; only non-images are marked
            // approximate.
            buckets.insert(side, Bucket {1, bytes, side == DeleteKindScope::NonImages});
        }
    }
    return buckets;
}

} // namespace tovanel::StorageKindUsage
