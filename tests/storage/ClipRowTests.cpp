/*
 * Covers the two steps from a database row to a clipboard entry. A SealedClipRow, whose values may
 * be plain or sealed, is unsealed with an optional key into a ClipRow, which toClipboardEntry()
 * turns into typed fields. The tests fix what each step does with values it cannot open or
 * recognise: they become empty, absent or a fallback, and the rest of the row still comes through.
 */
#include "storage/ClipRow.h"
#include "storage/Sealing.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

const QByteArray kKey(32, 'a');
const QByteArray kOtherKey(32, 'b');

// Each test starts from this row without sealed values and overwrites just the fields it is about.
SealedClipRow plainRow()
{
    SealedClipRow row;
    row.id = QStringLiteral("6f1c1f8e-8b7a-4c1e-9f1a-2b3c4d5e6f70"); // lower case on purpose
    row.kind = QStringLiteral("text");
    row.contentText = DatabaseValue(QStringLiteral("content"));
    row.preview = DatabaseValue(QStringLiteral("preview"));
    row.ocrText = DatabaseValue(QStringLiteral("ocr"));
    row.contentHash = QStringLiteral("h");
    row.thumbnailData = DatabaseValue(QByteArray("PNGDATA"));
    row.title = DatabaseValue(QStringLiteral("title"));
    row.note = DatabaseValue(QStringLiteral("note"));
    row.sourceApp = DatabaseValue(QStringLiteral("App"));
    row.firstCopiedAt = 0.0;
    row.lastCopiedAt = 10.5;
    return row;
}

// Seals the UTF-8 bytes, so the value becomes a blob where the plain row has text.
DatabaseValue sealedValue(const QString& text, const QByteArray& key)
{
    return DatabaseValue(*sealData(text.toUtf8(), key));
}

TEST(ClipRow, LegacyPlaintextRowUnsealsTheSameWithOrWithoutKey)
{
    const SealedClipRow row = plainRow();
    for (const auto& key : {std::optional<QByteArray>(), std::optional(kKey)}) {
        const ClipRow plain = row.unsealed(key);
        EXPECT_EQ(plain.contentText, QStringLiteral("content"));
        EXPECT_EQ(plain.note, QStringLiteral("note"));
        EXPECT_EQ(plain.thumbnailData, QByteArray("PNGDATA"));
        // Plain values never count as unopenable, even when no key is given.
        EXPECT_FALSE(row.hasUnopenableSealedValue(key));
    }
}

TEST(ClipRow, SealedRowWithoutItsKey)
{
    SealedClipRow row = plainRow();
    row.contentText = sealedValue(QStringLiteral("content"), kKey);
    row.preview = sealedValue(QStringLiteral("preview"), kKey);
    // One field under a different key shows that values are opened one by one: the note fails
    // while the others still open.
    row.note = sealedValue(QStringLiteral("note"), kOtherKey);
    row.thumbnailData = DatabaseValue(*sealData("PNG", kKey));

    const ClipRow withKey = row.unsealed(kKey);
    EXPECT_EQ(withKey.contentText, QStringLiteral("content"));
    EXPECT_FALSE(withKey.note); // sealed under another key
    EXPECT_EQ(withKey.title, QStringLiteral("title"));
    EXPECT_EQ(withKey.thumbnailData, QByteArray("PNG"));
    // A single value that will not open is enough for the whole row to report it.
    EXPECT_TRUE(row.hasUnopenableSealedValue(kKey));

    const ClipRow withoutKey = row.unsealed(std::nullopt);
    // Content and preview turn into empty strings, whereas the thumbnail, like the note above,
    // becomes absent.
    EXPECT_EQ(withoutKey.contentText, QString());
    EXPECT_EQ(withoutKey.preview, QString());
    EXPECT_FALSE(withoutKey.thumbnailData);
    // Times are stored unsealed and stay readable without a key.
    EXPECT_EQ(withoutKey.lastCopiedAt, 10.5);
    EXPECT_TRUE(row.hasUnopenableSealedValue(std::nullopt));

    // The bare prefix is plain bytes, never a sealed value.
    SealedClipRow prefixOnly = plainRow();
    prefixOnly.note = DatabaseValue(QByteArray("TVNS1"));
    EXPECT_FALSE(prefixOnly.hasUnopenableSealedValue(std::nullopt));
    // The bytes are read as ordinary UTF-8 text instead.
    EXPECT_EQ(prefixOnly.unsealed(std::nullopt).note, QStringLiteral("TVNS1"));
}

TEST(ClipRow, ConversionToEntry)
{
    ClipRow row = plainRow().unsealed(std::nullopt);
    row.kind = QStringLiteral("url");
    row.ocrConfidence = QStringLiteral("medium");
    ClipboardEntry entry = row.toClipboardEntry();
    // "url" is not a known kind and falls back to Text; "medium" is not the known spelling "med",
    // so the confidence is left out.
    EXPECT_EQ(entry.kind, ClipboardContentType::Text);
    EXPECT_FALSE(entry.ocrConfidence);
    EXPECT_EQ(entry.id, QUuid::fromString(QStringLiteral("6F1C1F8E-8B7A-4C1E-9F1A-2B3C4D5E6F70")));
    // Matches firstCopiedAt, 0.0 seconds after the epoch, and not lastCopiedAt at 10.5.
    EXPECT_EQ(entry.createdAt.toDateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(entry.thumbnailData, QByteArray("PNGDATA"));

    row.blobPath = QStringLiteral("a.png");
    row.ocrConfidence = QStringLiteral("med");
    entry = row.toClipboardEntry();
    // The row still holds its thumbnail, but once a blob path is set the entry no longer carries
    // it.
    EXPECT_FALSE(entry.thumbnailData);
    EXPECT_EQ(entry.ocrConfidence, OCRConfidence::Med);

    row.id = QStringLiteral("not-a-uuid");
    // An id that cannot be parsed still gives an entry with a usable, non-null id.
    EXPECT_FALSE(row.toClipboardEntry().id.isNull());
}

} // namespace
} // namespace tovanel
