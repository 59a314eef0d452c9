/*
 * Covers choosing entries for deletion by date range, kind and keep rules, the presets that supply
 * those ranges, and the measuring of storage used per kind. The tests share a fixed instant and
 * build entries by age, which makes boundary cases exact and independent of the clock.
 */
#include "history/RangeDeletion.h"
#include "history/StorageKindUsage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

const Timestamp kNow = Timestamp::fromReferenceSeconds(800000000.0);

// The first argument is an age: a larger number means an older copy.
ClipboardEntry entryAt(double secondsBeforeNow, ClipboardContentType kind = ClipboardContentType::Text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.copiedAt = kNow.addingSeconds(-secondsBeforeNow);
    return entry;
}

TEST(RangeDeletion, BoundsAreHalfOpenAndKeepConditionsSpareItems)
{
    RangeDeletion::Options options;
    options.from = kNow.addingSeconds(-100);
    options.to = kNow.addingSeconds(-10);
    // An age of 100 falls exactly on from and is included, while an age of 10 falls exactly on to
    // and is left out. Adjoining ranges therefore never claim the same entry twice.
    EXPECT_TRUE(RangeDeletion::shouldDelete(entryAt(100), options));
    EXPECT_FALSE(RangeDeletion::shouldDelete(entryAt(10), options));
    EXPECT_TRUE(options.restrictsNothing());

    // A single space already counts as a note, so the entry is spared; the text is not trimmed
    // first.
    ClipboardEntry spaceNote = entryAt(50);
    spaceNote.note = QStringLiteral(" ");
    options.keepPinnedAndAnnotated = true;
    EXPECT_FALSE(RangeDeletion::shouldDelete(spaceNote, options));
    EXPECT_FALSE(options.restrictsNothing());

    RangeDeletion::Options images;
    images.kinds = deleteKindScopeKinds(DeleteKindScope::Images);
    EXPECT_FALSE(RangeDeletion::shouldDelete(entryAt(1), images));
    EXPECT_TRUE(RangeDeletion::shouldDelete(entryAt(1, ClipboardContentType::Image), images));

    RangeDeletion::Options rules;
    // An entry is spared as soon as a predicate in this list returns true for it.
    rules.keepMatching.append([](const ClipboardEntry& entry) { return entry.kind == ClipboardContentType::Code; });
    EXPECT_FALSE(RangeDeletion::shouldDelete(entryAt(1, ClipboardContentType::Code), rules));
    ClipboardEntry pinned = entryAt(1);
    pinned.isPinned = true;
    EXPECT_TRUE(RangeDeletion::shouldDelete(pinned, RangeDeletion::Options {})); // everything, pinned included
}

TEST(RangeDeletion, PresetsRawValuesAndToggling)
{
    // 604800 is 7 times 86400 seconds and 7776000 is 90 times that. A "last" preset sets only the
    // lower bound, an "older than" preset only the upper one.
    EXPECT_EQ(deleteRangePresetDateBounds(DeleteRangePreset::Last7Days, kNow),
        (DateBounds {kNow.addingSeconds(-604800), std::nullopt}));
    EXPECT_EQ(deleteRangePresetDateBounds(DeleteRangePreset::OlderThan90Days, kNow),
        (DateBounds {std::nullopt, kNow.addingSeconds(-7776000)}));
    EXPECT_EQ(deleteRangePresetDateBounds(DeleteRangePreset::Everything, kNow), DateBounds {});
    // Custom has no bounds of its own and gives an empty optional, unlike Everything, which gives
    // bounds with both ends open.
    EXPECT_FALSE(deleteRangePresetDateBounds(DeleteRangePreset::Custom, kNow));
    for (DeleteRangePreset preset : allDeleteRangePresets()) {
        EXPECT_EQ(deleteRangePresetFromRawValue(deleteRangePresetRawValue(preset)), preset);
    }
    EXPECT_FALSE(deleteRangePresetFromRawValue("yesterday"));
    EXPECT_FALSE(deleteKindScopeFromRawValue("All"));
    EXPECT_EQ(deleteRangePresetTitle(DeleteRangePreset::Custom), QString::fromUtf8("Custom range\u2026"));

    const QStringList start {"a", "b", "c"};
    // Toggling removes a present value and appends an absent one: a, b, c becomes a, c and then a,
    // c, b. Only the last element returns to its old place.
    EXPECT_EQ(toggledMembership("b", toggledMembership("b", start)), QStringList({"a", "c", "b"}));
    EXPECT_EQ(toggledMembership("c", toggledMembership("c", start)), start);
}

TEST(StorageKindUsage, BucketsMeasureFilesAndFallBackToRecordedSizes)
{
    using namespace StorageKindUsage;
    EXPECT_TRUE(computeBuckets({}, {}).isEmpty());
    EXPECT_TRUE(blobFileSizes(QStringLiteral("/nonexistent/blobs")).isEmpty());

    QTemporaryDir directory;
    QFile file(directory.filePath("rich.rtf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(40, 'x'));
    // Closing flushes the buffered 40 bytes, so the size is on disk before the folder is measured.
    file.close();
    QFile empty(directory.filePath("empty.bin"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const BlobSizes sizes = blobFileSizes(directory.path());
    EXPECT_EQ(sizes.value("rich.rtf"), 40);

    ClipboardEntry text = entryAt(1);
    text.text = QString::fromUtf8("caf\u00e9s"); // five characters, six bytes
    ClipboardEntry color = entryAt(1, ClipboardContentType::Color);
    color.text = QStringLiteral("#FFFFFF");
    color.richBlobFilename = QStringLiteral("rich.rtf");
    ClipboardEntry file0 = entryAt(1, ClipboardContentType::File);
    file0.blobFilename = QStringLiteral("empty.bin");
    file0.byteSize = 500;
    const auto mixed = computeBuckets({text, color, file0}, sizes);
    // The text gives 6 bytes, the color 7 for its text plus 40 for its rich file, and the file
    // entry 500: its blob measures zero, so the recorded byteSize is used instead.
    EXPECT_EQ(mixed.value(DeleteKindScope::NonImages), (Bucket {3, 6 + 7 + 40 + 500, true}));
    EXPECT_FALSE(mixed.contains(DeleteKindScope::Images));

    ClipboardEntry image = entryAt(1, ClipboardContentType::Image);
    image.thumbnailData = QByteArray(12, 't');
    // With no measured sizes and no blob name, the 12 thumbnail bytes are all that counts for this
    // image.
    const auto images = computeBuckets({image}, {});
    EXPECT_EQ(images.value(DeleteKindScope::Images), (Bucket {1, 12, false}));
    EXPECT_FALSE(images.contains(DeleteKindScope::NonImages));
}

} // namespace
} // namespace tovanel
