#pragma once

#include "clipboard/ClipboardEntryRareFields.h"
#include "clipboard/OCRConfidence.h"
#include "core/ClipboardContentType.h"
#include "core/CompactText.h"
#include "core/OptionalText.h"
#include "platform/Result.h"
#include "platform/Timestamp.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <functional>
#include <optional>

namespace tovanel {

// How the document that holds items writes its dates: the JSON fallback history and its migration use
// ISO 8601 text in whole seconds ("2024-05-01T12:34:56Z"); other documents use seconds since 2001-01-01 as a number.
enum class JsonDateForm { Iso8601WholeSeconds, SecondsSinceReferenceDate };

// Why an item (or a document of items) could not be decoded: the offending key and what was wrong with it.
struct ClipboardEntryDecodeError {
    QString message;
};

// One history item. A flat value: texts and bytes are implicitly shared Qt buffers, nothing is computed
// on access. The thirteen fields most items leave absent (title, note, editedAt, linkDomain, codeLanguage, lineCount,
// blobFilename, richBlobFilename, pixelWidth, pixelHeight, imageFormat, ocrText, thumbnailData) come from
// ClipboardEntryRareFields: one pointer to a shared block of the present ones, so that a history of a hundred thousand
// items does not hold their room in every item; the source application's name and identifier, which nearly every
// item has with one of a few values, are OptionalText (one pointer to a string the items share). The text is a
// CompactText: one pointer to a buffer that holds most texts one byte a character.
// The 25 fields are numbered; equality and hashing visit them in that order. They are declared in another order,
// which gathers the one-byte ones at the end instead of padding each to eight bytes: an item is 96 bytes.
struct ClipboardEntry : ClipboardEntryRareFields {
    QUuid id; // 1: identity; never changed once created
    Timestamp createdAt; // 3: first capture
    Timestamp copiedAt; // 4: last copy or use (unpinned items are ordered by it, newest first)
    qint64 copyCount = 1; // 5
    OptionalText sourceApp; // 7
    OptionalText sourceAppBundleID; // 8
    CompactText text; // 9: never absent, may be empty
    std::optional<qint64> byteSize; // 20
    ClipboardContentType kind = ClipboardContentType::Text; // 2
    bool isPinned = false; // 6
    std::optional<OCRConfidence> ocrConfidence; // 23
    // 25: only a part of the copy was kept: of an image, its preview; of a text rendered from formatting, what came
    // before the bound its rendering met (the history database's isPreviewOnly).
    bool isPreviewOnly = false;

    // Structural equality over all 25 fields in order, stopping at the first difference. Texts compare by canonical
    // Unicode equivalence (NFC forms, compared only when the raw texts differ). Never used for de-duplication.
    bool isEqual(const ClipboardEntry& other) const;
    bool operator==(const ClipboardEntry& other) const { return isEqual(other); }

    // --- JSON form ---

    // The item as a JSON object: 22 keys (no copyCount, no thumbnailData), absent optionals left out, the id in
    // upper case, dates in the given form; "isPreviewOnly" (true) as a 23rd only when set, which older readers pass
    // over as an unknown key.
    QJsonObject toJson(JsonDateForm dateForm) const;
    // Decodes one object; copyCount is 1 and thumbnailData absent whatever the object holds; unknown keys ignored.
    static Result<ClipboardEntry, ClipboardEntryDecodeError> fromJson(const QJsonValue& value, JsonDateForm dateForm);

    // A whole document: a JSON array of items. Decoding fails when any item fails or the bytes are not an array.
    static QJsonArray toJsonArray(const QList<ClipboardEntry>& entries, JsonDateForm dateForm);
    static QByteArray encodeDocument(const QList<ClipboardEntry>& entries, JsonDateForm dateForm);
    static Result<QList<ClipboardEntry>, ClipboardEntryDecodeError> fromJsonArray(
        const QJsonArray& array, JsonDateForm dateForm);
    static Result<QList<ClipboardEntry>, ClipboardEntryDecodeError> decodeDocument(
        const QByteArray& json, JsonDateForm dateForm);
};

// Hashing covers the same 25 fields in the same order (texts by their NFC form), so equal items hash equally.
size_t qHash(const ClipboardEntry& entry, size_t seed = 0) noexcept;

} // namespace tovanel

template<> struct std::hash<tovanel::ClipboardEntry> {
    size_t operator()(const tovanel::ClipboardEntry& entry) const noexcept { return tovanel::qHash(entry, 0); }
};
