/*
 * Decides whether two items hold the same content, which blob names an item takes over from an
 * equal capture, and which files a set of items names. Nothing here changes an item or deletes a
 * file: callers apply the answers.
 */
#include "history/CaptureMerging.h"

#include "storage/ContentHash.h"

namespace tovanel {

bool isSameContent(const ClipboardEntry& a, const ClipboardEntry& b)
{
    // An item is no duplicate of itself, and an edited item stays separate even when its text
    // equals another's.
    if (a.id == b.id || a.kind != b.kind || a.editedAt || b.editedAt) {
        return false;
    }
    if (a.kind == ClipboardContentType::Image) {
        return a.blobFilename && b.blobFilename && *a.blobFilename == *b.blobFilename;
    }
    return sha256Hex(normalizedLineBreaks(a.text).toUtf8()) == sha256Hex(normalizedLineBreaks(b.text).toUtf8());
}

BlobReconciliation reconcileBlobNames(const std::optional<QString>& existingRich,
    const std::optional<QString>& existingBlob, const std::optional<QString>& newRich,
    const std::optional<QString>& newBlob)
{
    BlobReconciliation result;
    auto reconcile = [&result](const std::optional<QString>& existing, const std::optional<QString>& incoming,
                         std::optional<QString>& adopted) {
        if (!incoming) {
            return;
        }
        if (!existing) {
            adopted = incoming;
            return;
        }
        if (*existing == *incoming) {
            return;
        }
        // With "a.rtf" in place and "b.rtf" incoming, "b.rtf" is adopted and "a.rtf" becomes
        // superseded; with no incoming name, the existing one stays and nothing is reported.
        adopted = incoming;
        result.superseded.append(*existing);
    };
    reconcile(existingRich, newRich, result.adoptedRichName);
    reconcile(existingBlob, newBlob, result.adoptedBlobName);
    return result;
}

void appendBlobNamesOf(const ClipboardEntry& entry, QStringList& names)
{
    if (entry.blobFilename) {
        names.append(*entry.blobFilename);
    }
    if (entry.richBlobFilename) {
        names.append(*entry.richBlobFilename);
    }
}

QStringList blobNamesOfEntries(const SharedEntryList& entries)
{
    QStringList names;
    for (const ClipboardEntry& entry : entries) {
        appendBlobNamesOf(entry, names);
    }
    return names;
}

} // namespace tovanel
