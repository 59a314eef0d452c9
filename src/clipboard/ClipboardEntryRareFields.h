#pragma once

#include "core/SparseField.h"
#include "core/SparseFields.h"
#include "platform/Timestamp.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace tovanel {

// The thirteen fields of a history item that most items leave absent, held by one pointer to a block of the present
// ones (SparseFields): a hundred thousand items keep eight bytes each instead of one pointer per field. Each field
// reads and writes like a std::optional of its type; copies of an item share the block, and a change to one item's
// field never shows in another. ClipboardEntry derives from it, so the fields are the item's own.
struct ClipboardEntryRareFields {
    using Fields = SparseFields<QString, QString, Timestamp, QString, QString, qint64, QString, QString, qint64, qint64,
        QString, QString, QByteArray>;
    Fields sparseFields;

    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 0, QString> title; // 10
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 1, QString> note; // 11
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 2, Timestamp> editedAt; // 12
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 3, QString> linkDomain; // 13
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 4, QString> codeLanguage; // 14
    // A code item's lines; a file item's number of files when it holds several (absent: one).
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 5, qint64> lineCount; // 15
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 6, QString> blobFilename; // 16
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 7, QString> richBlobFilename; // 17
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 8, qint64> pixelWidth; // 18
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 9, qint64> pixelHeight; // 19
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 10, QString> imageFormat; // 21
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 11, QString> ocrText; // 22
    [[no_unique_address]] SparseField<ClipboardEntryRareFields, 12, QByteArray> thumbnailData; // 24

    template<std::size_t Index> static constexpr std::size_t sparseFieldOffset()
    {
        constexpr std::size_t offsets[] = {offsetof(ClipboardEntryRareFields, title),
            offsetof(ClipboardEntryRareFields, note), offsetof(ClipboardEntryRareFields, editedAt),
            offsetof(ClipboardEntryRareFields, linkDomain), offsetof(ClipboardEntryRareFields, codeLanguage),
            offsetof(ClipboardEntryRareFields, lineCount), offsetof(ClipboardEntryRareFields, blobFilename),
            offsetof(ClipboardEntryRareFields, richBlobFilename), offsetof(ClipboardEntryRareFields, pixelWidth),
            offsetof(ClipboardEntryRareFields, pixelHeight), offsetof(ClipboardEntryRareFields, imageFormat),
            offsetof(ClipboardEntryRareFields, ocrText), offsetof(ClipboardEntryRareFields, thumbnailData)};
        return offsets[Index];
    }

    // Copies and moves carry the block; the fields themselves hold nothing.
    ClipboardEntryRareFields() noexcept = default;
    ClipboardEntryRareFields(const ClipboardEntryRareFields& other) noexcept
        : sparseFields(other.sparseFields)
    { }
    ClipboardEntryRareFields(ClipboardEntryRareFields&& other) noexcept
        : sparseFields(std::move(other.sparseFields))
    { }
    ClipboardEntryRareFields& operator=(const ClipboardEntryRareFields& other) noexcept
    {
        sparseFields = other.sparseFields;
        return *this;
    }
    ClipboardEntryRareFields& operator=(ClipboardEntryRareFields&& other) noexcept
    {
        sparseFields = std::move(other.sparseFields);
        return *this;
    }
    ~ClipboardEntryRareFields() = default;
};

static_assert(sizeof(ClipboardEntryRareFields) == sizeof(void*));

} // namespace tovanel
