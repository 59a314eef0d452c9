/*
 * Moves a JSON clipboard history into a store and checks what is inserted, what is recorded and
 * which files remain. Each test writes history.json into its own temporary directory, then runs
 * either the startup entry point or the blocking migration beneath it against an in-memory test
 * store. Completion is a time kept in the store's meta table: it stops later runs and starts the
 * period after which the old files are deleted. That time is written only when nothing is left to
 * retry, so an unverified or failed run keeps its source. A manual clock makes the times exact.
 */
#include "HistoryWriterTestStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ManualClock.h"
#include "storage/ContentHash.h"
#include "storage/HistoryMigration.h"
#include "storage/HistoryMigrationStartup.h"
#include "storage/ImageArtefacts.h"
#include "storage/Sealing.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::HistoryWriterTestStore;
using tovanel::testing::LogCapture;
using tovanel::testing::ManualClock;

namespace {

const QByteArray kKey = QByteArray(32, '\x66');
// Meta entry that marks the migration as done. Its value is the time of completion in Unix
// seconds, from which the clean-up counts.
const QString kMetaKey = QString::fromLatin1(kJSONMigrationMetaKey);

// Each call makes a new id, so two entries with the same text are still separate entries and only
// their content can make them duplicates. The copy time is set 60 seconds after the creation time.
ClipboardEntry textEntry(const QString& text, double createdAt = 700000000.0)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = ClipboardContentType::Text;
    entry.text = text;
    entry.createdAt = Timestamp::fromReferenceSeconds(createdAt);
    entry.copiedAt = Timestamp::fromReferenceSeconds(createdAt + 60);
    return entry;
}

// Only names a blob and doesn't create it, so the same helper serves for present and missing
// files. The size matches the picture from pngBytes.
ClipboardEntry imageEntry(const std::optional<QString>& blob)
{
    ClipboardEntry entry = textEntry(QString());
    entry.kind = ClipboardContentType::Image;
    entry.blobFilename = blob;
    entry.pixelWidth = 32;
    entry.pixelHeight = 16;
    return entry;
}

// Draws the same picture on each call, so a hash computed from a second call can be compared with
// that of the stored blob.
QByteArray pngBytes()
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Replaces any existing content. A failed ASSERT leaves only this helper, not the test that called
// it.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class HistoryMigrationTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString history() const { return path(QStringLiteral("history.json")); }
    QString source() const { return path(QStringLiteral("history.migration-source.json")); }
    // Returns a new object over the same directory each time, so blobs written through one are
    // found through the next, provided the key is the same.
    BlobStore blobs(std::optional<QByteArray> key = std::nullopt) const
    {
        return BlobStore(path(QStringLiteral("blobs")), std::move(key));
    }
    // With a key the whole document is sealed, so a run without that key finds a file it can't
    // read.
    void writeHistory(const QList<ClipboardEntry>& entries, const std::optional<QByteArray>& key = std::nullopt)
    {
        QByteArray json = ClipboardEntry::encodeDocument(entries, JsonDateForm::Iso8601WholeSeconds);
        putFile(history(), key ? *sealData(json, *key) : json);
    }
    // Calls the migration directly on the given file, without the startup step around it. A
    // verified run through here moves that file aside, whereas startup leaves history.json in
    // place.
    StorageResult<JSONMigrationOutcome> migrate(
        const QString& file, const std::optional<QByteArray>& key = std::nullopt)
    {
        return migrateJSONHistoryBlocking(file, m_store, blobs(key), key, m_clock);
    }

    QTemporaryDir m_dir;
    HistoryWriterTestStore m_store;
    ManualClock m_clock {Timestamp::fromUnixSeconds(1'700'000'000.0)};
};

} // namespace

TEST_F(HistoryMigrationTest, StartupMigratesThenCleansUpAWeekLater)
{
    // The older pinned entry is written first, so the sort order checked below must come from the
    // creation times and not from the position in the file.
    ClipboardEntry pinnedOld = textEntry(QStringLiteral("one"), 1000);
    pinnedOld.isPinned = true;
    ClipboardEntry pinnedNew = textEntry(QStringLiteral("two"), 2000);
    pinnedNew.isPinned = true;
    writeHistory({pinnedOld, pinnedNew, textEntry(QStringLiteral("three"))});
    putFile(path("history.json.pre-sqlite-backup"), "older copy");

    LogCapture logs(LogCapture::Stderr::Silence);
    const auto result = migrateJSONHistoryAtStartup(m_dir.path(), m_store, blobs(), std::nullopt, true, m_clock);
    EXPECT_FALSE(result.useJSONFallback);
    ASSERT_TRUE(result.outcome);
    EXPECT_TRUE(result.outcome->verified);
    EXPECT_EQ(result.outcome->decodedCount, 3);
    EXPECT_EQ(result.outcome->insertedCount, 3);
    EXPECT_EQ(m_store.rowsByHash.size(), 3);
    EXPECT_EQ(m_store.rowWithID(pinnedNew.id)->sortOrder, 0); // newest first copy first
    EXPECT_EQ(m_store.rowWithID(pinnedOld.id)->sortOrder, 1);
    EXPECT_EQ(m_store.meta.value(kMetaKey).toDouble(), 1'700'000'000.0);
    EXPECT_TRUE(QFile::exists(history())); // never touched by the migration itself
    EXPECT_FALSE(QFile::exists(source()));
    EXPECT_FALSE(QFile::exists(source() + ".pre-sqlite-backup"));
    EXPECT_TRUE(logs.contains("storage", "storage: JSON→SQLite migration imported=3 verified=yes"));

    // A later start finds the migration recorded and leaves the file alone.
    const auto again = migrateJSONHistoryAtStartup(m_dir.path(), m_store, blobs(), std::nullopt, true, m_clock);
    EXPECT_FALSE(again.outcome);

    // One second short of the retention period nothing is removed. The further second below brings
    // the age to exactly the limit, which already counts as due.
    m_clock.advance(kMigratedJSONRetentionSeconds - 1);
    EXPECT_TRUE(cleanUpMigratedJSONWhenDue(m_dir.path(), m_store, true, m_clock).isEmpty());
    putFile(source(), "left over");
    m_clock.advance(1);
    EXPECT_EQ(cleanUpMigratedJSONWhenDue(m_dir.path(), m_store, true, m_clock),
        (QStringList {"history.json", "history.migration-source.json", "history.json.pre-sqlite-backup"}));
    EXPECT_TRUE(logs.contains("storage", "jsonCleanup: removed history.json"));
    EXPECT_TRUE(logs.contains("storage", "jsonCleanup: removed history.json.pre-sqlite-backup"));
    EXPECT_FALSE(QFile::exists(history()));
}

// Only a finite number of seconds is a time the retention can be counted from: toDouble reads "nan" and "inf" as
// numbers, and a NaN compares as long past.
TEST_F(HistoryMigrationTest, CleanUpRunsOnlyForAMarkerThatIsAFiniteNumber)
{
    // Far beyond the retention period, so a marker that can be read is always due. A file that
    // survives does so because its marker was refused, not because it is too early.
    m_clock.advance(100 * kMigratedJSONRetentionSeconds);
    const QList<std::pair<const char*, bool>> markers {
        {"nan", false},
        {"NaN", false},
        {"-nan", false},
        {"inf", false},
        {"-inf", false},
        {"1e999", false},
        {"", false},
        {"yesterday", false},
        {"1700000000 seconds", false},
        {"1700000000", true},
        {"1700000000.25", true},
        {"1.7e9", true},
    };
    // Each round writes the file again and replaces the marker, so a removal in one round can't
    // affect the next.
    for (const auto& [marker, due] : markers) {
        SCOPED_TRACE(marker);
        writeHistory({textEntry(QStringLiteral("kept"))});
        m_store.meta.insert(kMetaKey, QString::fromLatin1(marker));
        const QStringList removed = cleanUpMigratedJSONWhenDue(m_dir.path(), m_store, false, m_clock);
        EXPECT_EQ(removed.contains(QStringLiteral("history.json")), due);
        EXPECT_EQ(QFile::exists(history()), !due);
    }
}

TEST_F(HistoryMigrationTest, RepeatedContentIsSkippedAndEditedTextKeepsItsOwnRow)
{
    ClipboardEntry edited = textEntry(QStringLiteral("same"));
    edited.editedAt = Timestamp::fromReferenceSeconds(700000100.0);
    // Three entries give two rows: the second plain copy is skipped, while the edited one has a
    // hash that includes its id and so doesn't collide. 2 inserted and 1 skipped account for all
    // 3, and the run still counts as verified.
    writeHistory({textEntry(QStringLiteral("same")), textEntry(QStringLiteral("same")), edited});

    const auto outcome = migrate(history());
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome.value().insertedCount, 2);
    EXPECT_EQ(outcome.value().skippedCount, 1);
    EXPECT_TRUE(outcome.value().verified);
    EXPECT_TRUE(
        m_store.rowsByHash.contains(editedContentHash(QStringLiteral("same"), ClipboardContentType::Text, edited.id)));
    // A verified run moves its source aside and records completion.
    EXPECT_EQ(outcome.value().backupPath, history() + ".pre-sqlite-backup");
    EXPECT_FALSE(QFile::exists(history()));
    EXPECT_TRUE(m_store.meta.contains(kMetaKey));
}

TEST_F(HistoryMigrationTest, ImagesTakeTheirHashFromTheBlobOrAPlaceholder)
{
    ASSERT_TRUE(blobs(kKey).write(pngBytes(), "picture.png").ok());
    const ClipboardEntry present = imageEntry(QStringLiteral("picture.png"));
    const ClipboardEntry missing = imageEntry(QStringLiteral("gone.png"));
    writeHistory({present, missing});

    // One missing blob is enough to leave the run unverified, although both rows are inserted. The
    // completion marker is held back so that a later start can try again.
    const auto first = migrate(history(), kKey);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first.value().verified);
    EXPECT_EQ(first.value().missingBlobCount, 1);
    EXPECT_EQ(first.value().insertedCount, 2);
    EXPECT_FALSE(m_store.meta.contains(kMetaKey));
    EXPECT_TRUE(QFile::exists(history())); // nothing moved: retried at the next start

    const MigratedClip& image = *m_store.rowWithID(present.id)->migrated;
    EXPECT_EQ(image.contentHash, makeImageArtifacts(pngBytes()).contentHash);
    EXPECT_TRUE(image.thumbnailData);
    EXPECT_EQ(image.blobPath, QStringLiteral("picture.png"));
    EXPECT_TRUE(image.contentText.isEmpty());

    // With no bytes to hash, the hash is made from the entry's id in upper case without braces. It
    // is the same on each run, which lets the retry below recognise the row and not insert it
    // again.
    const MigratedClip& placeholder = *m_store.rowWithID(missing.id)->migrated;
    EXPECT_EQ(placeholder.contentHash,
        sha256Hex(("tovanel.image." + missing.id.toString(QUuid::WithoutBraces).toUpper()).toUtf8()));
    EXPECT_FALSE(placeholder.thumbnailData);

    // The retry inserts nothing twice.
    const auto second = migrate(history(), kKey);
    ASSERT_TRUE(second);
    EXPECT_EQ(second.value().insertedCount, 0);
    EXPECT_EQ(m_store.rowsByHash.size(), 2);
}

TEST_F(HistoryMigrationTest, UnreadableEmptyAndRecordedSourcesWriteNothing)
{
    writeHistory({textEntry(QStringLiteral("sealed"))}, kKey);
    LogCapture logs(LogCapture::Stderr::Silence);
    // The file was sealed with kKey but no key is passed. That must be reported as unreadable, not
    // as an empty history, or the marker would be set and the entries never imported.
    const auto sealed = migrateJSONHistoryAtStartup(m_dir.path(), m_store, blobs(), std::nullopt, false, m_clock);
    ASSERT_TRUE(sealed.outcome);
    EXPECT_TRUE(sealed.outcome->unreadable);
    EXPECT_TRUE(m_store.rowsByHash.isEmpty());
    EXPECT_FALSE(m_store.meta.contains(kMetaKey));
    EXPECT_TRUE(logs.contains("storage",
        "storage: JSON→SQLite migration FAILED — history.json present but unreadable "
        "(sealed without its key, or corrupt); will retry next launch"));

    putFile(history(), "[ not json");
    EXPECT_TRUE(migrate(history()).value().unreadable);

    // A readable file with no entries is verified but sets no marker. The next step, with no file
    // at all, does set it, so these steps depend on their order.
    writeHistory({});
    const auto empty = migrate(history());
    EXPECT_TRUE(empty.value().verified);
    EXPECT_FALSE(m_store.meta.contains(kMetaKey));

    EXPECT_TRUE(migrate(path("absent.json")).value().noSource);
    EXPECT_TRUE(m_store.meta.contains(kMetaKey));
    // The marker is looked at before the file, so nothing is decoded once completion has been
    // recorded.
    const auto recorded = migrate(history());
    EXPECT_TRUE(recorded.value().alreadyMigrated);
    EXPECT_EQ(recorded.value().decodedCount, 0);
}

TEST_F(HistoryMigrationTest, DatabaseFailureFallsBackToJSON)
{
    writeHistory({textEntry(QStringLiteral("x"))});
    m_store.failImport = true;
    LogCapture logs(LogCapture::Stderr::Silence);
    const auto result = migrateJSONHistoryAtStartup(m_dir.path(), m_store, blobs(), std::nullopt, false, m_clock);
    EXPECT_TRUE(result.useJSONFallback);
    // The text of the database error stands between the brackets, so the message is checked in two
    // parts around it.
    EXPECT_TRUE(logs.containsFragment("storage", "storage: SQLite activation failed ("));
    EXPECT_TRUE(logs.containsFragment("storage", ") — falling back to JSON"));
    EXPECT_FALSE(m_store.meta.contains(kMetaKey));
    EXPECT_TRUE(QFile::exists(history()));
    EXPECT_FALSE(QFile::exists(source()));
}

TEST_F(HistoryMigrationTest, MovesAsideBesideAnEarlierCopy)
{
    putFile(source(), "current");
    putFile(source() + ".pre-sqlite-backup", "earlier");
    // The usual backup name is taken, so the clock's seconds go into the new name and the earlier
    // copy is not overwritten.
    const auto moved = moveAsidePreSQLite(source(), m_clock);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved.value(), source() + ".pre-sqlite-1700000000.backup");
    EXPECT_FALSE(QFile::exists(source()));

    // Paths are compared after cleaning, so /a//x counts as /a/x. The first spelling is kept, and
    // so is the order of first appearance.
    EXPECT_EQ(uniqueByPath({"/a/x", "/a/y", "/a//x", "/a/y"}), (QStringList {"/a/x", "/a/y"}));
}
