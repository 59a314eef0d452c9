/*
 * Exercises the write side of the SQLite history store: recording, upserting, editing, pinning,
 * trimming, importing and deleting clips. Each test drives the store through its own methods, then
 * checks the outcome twice over, by raw SQL on the same database and by looking for files in the
 * blob store. Raw SQL also puts rows and meta values into states that a test needs as its starting
 * point. Many tests turn on two shared facts: which blob files are still named by some row, and
 * the stamps in the meta table that move when content or pin order changes.
 */
#include "StoreTestSupport.h"
#include "platform/testing/LogCapture.h"
#include "storage/HistoryMeta.h"
#include "storage/Sealing.h"

#include <QDir>
#include <QFile>

namespace tovanel {
namespace {

using testing::await;
using testing::textClip;

class StoreWritingTest : public testing::StoreFixture {
protected:
    // Runs before each test body, so every test starts by using a store opened here with the same
    // key.
    void SetUp() override { m_store = openStore(testing::testKey('w')); }

    // Reads one value past the store's API, so sealed columns come back in their stored form. A
    // failed read turns into a default-constructed value instead of an error, so callers compare
    // against something definite.
    DatabaseValue value(const QString& sql, const StatementArguments& arguments = {})
    {
        return m_store->database()
            .pool()
            .readSync([&](DatabaseConnection& db) { return db.fetchValue(sql, arguments); })
            .valueOr({});
    }
    // Changes the database without going through the store, so no stamp or blob handling of the
    // store takes place. The result has to be checked by the caller, or a failed setup step would
    // go unnoticed.
    StorageResult<void> exec(const QString& sql, const StatementArguments& arguments = {})
    {
        return m_store->database().pool().writeSync([&](DatabaseConnection& db) { return db.execute(sql, arguments); });
    }
    // Gives the stamp as its stored text, or nothing when there is no text to read. Tests take it
    // before and after a call, and equality means the call did not count as a content change.
    std::optional<QString> mutationStamp()
    {
        return value(QStringLiteral("SELECT value FROM meta WHERE key = 'backup.contentMutationChangedAt'")).toText();
    }
    // The fallback of -1 can never equal a real count, so a failed query cannot pass for an empty
    // table.
    qint64 rowCount() { return value(QStringLiteral("SELECT COUNT(*) FROM clip")).toInteger().value_or(-1); }
    // The name goes into the bytes, so differently named blobs differ in content. A failed ASSERT
    // in a helper leaves only the helper; the calling test runs on, though it is marked as failed.
    void writeBlob(const QString& name)
    {
        ASSERT_TRUE(m_store->blobStore().write(QByteArray("blob ") + name.toUtf8(), name));
    }
    bool blobExists(const QString& name) { return m_store->blobStore().contains(name); }

    std::shared_ptr<SQLiteHistoryStore> m_store;
};

TEST_F(StoreWritingTest, RecordingTheSameContentUpdatesOneRow)
{
    const ProcessedClip first = textClip(QStringLiteral("hello"), 100);
    EXPECT_EQ(await(m_store->recordCopy(first)).value(), first.id);
    EXPECT_TRUE(mutationStamp());
    // The text is stored sealed, while the hash below stays plain text, which lets SQL compare it
    // to find a row with the same content.
    EXPECT_TRUE(isSealedData(*value(QStringLiteral("SELECT contentText FROM clip")).blob()));
    EXPECT_EQ(value(QStringLiteral("SELECT typeof(contentHash) FROM clip")).toText(), QStringLiteral("text"));
    // The three conditions fold into one integer, which is 1 only if all of them hold.
    EXPECT_EQ(
        value(QStringLiteral("SELECT updatedAt = lastCopiedAt AND copyCount = 1 AND cloudState = 'none' FROM clip"))
            .toInteger(),
        1);

    // A repeat copy keeps the first row's id and adds what the row lacked, here the rich payload,
    // but the title is not taken over.
    ProcessedClip again = textClip(QStringLiteral("hello"), 200);
    again.richBlobPath = QStringLiteral("r.pbrich");
    again.title = QStringLiteral("ignored title");
    EXPECT_EQ(await(m_store->recordCopy(again)).value(), first.id);
    // A copy dated 50 arrives after the one dated 200. It still raises the count to 3, but
    // lastCopiedAt keeps the later time, 200. updatedAt stays at 100, since copying again is not
    // an edit.
    ProcessedClip earlier = textClip(QStringLiteral("hello"), 50);
    ASSERT_TRUE(await(m_store->recordCopy(earlier)));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT lastCopiedAt FROM clip")).toReal(), 200.0);
    EXPECT_EQ(value(QStringLiteral("SELECT copyCount FROM clip")).toInteger(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT richBlobPath FROM clip")).toText(), QStringLiteral("r.pbrich"));
    EXPECT_TRUE(value(QStringLiteral("SELECT title FROM clip")).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT updatedAt FROM clip")).toReal(), 100.0);
}

TEST_F(StoreWritingTest, RecordingAnImageAgainAdoptsTheNewBlobAndItsFacts)
{
    ProcessedClip image = textClip(QString(), 1);
    image.kind = ClipboardContentType::Image;
    // The fixed hash makes all three clips below count as the same content, though their files and
    // sizes differ.
    image.contentHash = QStringLiteral("img");
    image.blobPath = QStringLiteral("a.png");
    image.pixelWidth = 10;
    image.byteSize = 100;
    ASSERT_TRUE(await(m_store->recordCopy(image)));
    ProcessedClip text = image;
    text.id = QUuid::createUuid();
    // Without a blob of its own, this copy must not change the facts about the stored one, so the
    // width of 99 is ignored and 10 remains.
    text.blobPath.reset();
    text.pixelWidth = 99;
    ASSERT_TRUE(await(m_store->recordCopy(text)));
    EXPECT_EQ(value(QStringLiteral("SELECT pixelWidth FROM clip")).toInteger(), 10);
    ProcessedClip newer = image;
    newer.id = QUuid::createUuid();
    newer.blobPath = QStringLiteral("b.png");
    newer.pixelWidth = 20;
    newer.byteSize = 200;
    ASSERT_TRUE(await(m_store->recordCopy(newer)));
    // The three columns are joined without separators: b.png, 20 and 200 give b.png20200. Path,
    // width and size must change together, or the row would describe a file it no longer names.
    EXPECT_EQ(value(QStringLiteral("SELECT blobPath || pixelWidth || byteSize FROM clip")).toText(),
        QStringLiteral("b.png20200"));
}

TEST_F(StoreWritingTest, UpsertYieldsToAnotherRowWithTheSameContent)
{
    const ProcessedClip clip = textClip(QStringLiteral("same"), 10);
    ASSERT_TRUE(await(m_store->recordCopy(clip)));
    ClipboardEntry entry = m_store->loadEntryBlocking(clip.id).value().value();
    entry.id = QUuid::createUuid(); // an undo of a deleted twin
    const auto stampBefore = mutationStamp();
    // The call succeeds but writes nothing, because the hash already belongs to another id. The
    // unchanged stamp shows that such a no-op is not reported as a change.
    EXPECT_TRUE(m_store->upsertEntrySync(entry));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(mutationStamp(), stampBefore);

    // With the twin gone the content is free again, so the same entry that was passed over before
    // is now inserted under its own id.
    ASSERT_TRUE(m_store->deleteKeepingBlobsSync({clip.id}));
    ASSERT_TRUE(await(m_store->upsertEntry(entry)));
    EXPECT_EQ(m_store->loadEntryBlocking(entry.id).value()->text, QStringLiteral("same"));

    // An existing id gets every column but sortOrder replaced.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clip SET sortOrder = 7")));
    entry.isPinned = true;
    entry.copyCount = 9;
    EXPECT_TRUE(m_store->upsertEntrySync(entry));
    // isPinned 1, copyCount 9 and sortOrder 7.0 join to 197.0, so the order set by SQL outlived
    // the upsert.
    EXPECT_EQ(
        value(QStringLiteral("SELECT isPinned || copyCount || sortOrder FROM clip")).toText(), QStringLiteral("197.0"));
}

TEST_F(StoreWritingTest, DeletingRemovesOnlyFilesNoRowStillNames)
{
    ProcessedClip a = textClip(QStringLiteral("a"), 1);
    a.blobPath = QStringLiteral("shared.png");
    a.richBlobPath = QStringLiteral("a.pbrich");
    ProcessedClip b = textClip(QStringLiteral("b"), 2);
    b.blobPath = QStringLiteral("shared.png");
    for (const QString& name : {QStringLiteral("shared.png"), QStringLiteral("a.pbrich")}) {
        writeBlob(name);
    }
    ASSERT_TRUE(await(m_store->recordCopy(a)));
    ASSERT_TRUE(await(m_store->recordCopy(b)));

    EXPECT_TRUE(m_store->deleteSync({a.id}));
    EXPECT_FALSE(blobExists(QStringLiteral("a.pbrich")));
    EXPECT_TRUE(blobExists(QStringLiteral("shared.png"))); // b still names it
    EXPECT_TRUE(m_store->deleteSync({b.id}));
    EXPECT_FALSE(blobExists(QStringLiteral("shared.png")));
    // Empty id lists are valid input: they succeed and report nothing deleted.
    EXPECT_TRUE(m_store->deleteSync({}));
    EXPECT_TRUE(await(m_store->deleteByIDs({})).value().isEmpty());
}

// The sweep keeps every file a row names in either column, whichever of them the row fills, and only those.
TEST_F(StoreWritingTest, OrphanSweepKeepsFilesNamedByEitherColumn)
{
    ProcessedClip image = textClip(QStringLiteral("image"), 1);
    image.blobPath = QStringLiteral("image.png");
    ProcessedClip rich = textClip(QStringLiteral("rich"), 2);
    rich.richBlobPath = QStringLiteral("rich.pbrich");
    ProcessedClip both = textClip(QStringLiteral("both"), 3);
    both.blobPath = QStringLiteral("both.png");
    both.richBlobPath = QStringLiteral("both.pbrich");
    const QStringList named {QStringLiteral("image.png"), QStringLiteral("rich.pbrich"), QStringLiteral("both.png"),
        QStringLiteral("both.pbrich")};
    // The orphan exists on disk but is absent from the expected set, so the final comparison fails
    // if it survives or if any named file is lost.
    for (const QString& name : named + QStringList {QStringLiteral("orphan.png")}) {
        writeBlob(name);
    }
    // The plain clip fills neither column, so the sweep also has to cope with a row that names no
    // file.
    for (const ProcessedClip& clip : {image, rich, both, textClip(QStringLiteral("plain"), 4)}) {
        ASSERT_TRUE(await(m_store->recordCopy(clip)));
    }

    ASSERT_TRUE(await(m_store->sweepOrphanBlobs()));
    EXPECT_EQ(m_store->blobStore().fileNames(), QSet<QString>(named.cbegin(), named.cend()));
}

TEST_F(StoreWritingTest, LargeIdListsAreDeletedInOneTransaction)
{
    QList<QUuid> ids;
    // 40000 ids are more than the 32766 parameters SQLite allows in one statement by default, so
    // deletion cannot bind one parameter per id in a single statement. The rows go in by direct
    // SQL within one write, which avoids 40000 separate recordings.
    ASSERT_TRUE(m_store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        for (int i = 0; i < 40000; ++i) {
            ids.append(QUuid::createUuid());
            if (auto ran
                = db.execute(QStringLiteral("INSERT INTO clip (id, kind, contentHash, firstCopiedAt, lastCopiedAt, "
                                            "updatedAt) VALUES (?, 'text', ?, 1, 1, 1)"),
                    {clipIDText(ids.last()), QString::number(i)});
                !ran) {
                return ran;
            }
        }
        return {};
    }));
    ids.append(QUuid::createUuid()); // unknown ids are no failure
    EXPECT_TRUE(m_store->deleteSync(ids));
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(StoreWritingTest, FailedDeletionLeavesRowsAndFiles)
{
    ProcessedClip a = textClip(QStringLiteral("a"), 1);
    a.blobPath = QStringLiteral("a.png");
    writeBlob(QStringLiteral("a.png"));
    ASSERT_TRUE(await(m_store->recordCopy(a)));
    // A stamp at the largest double cannot move on: the stamp fails the transaction.
    ASSERT_TRUE(exec(QStringLiteral(
        "UPDATE meta SET value = '1.7976931348623157e308' WHERE key = 'backup.contentMutationChangedAt'")));
    // The capture must be in place before the deletion, as it both collects the expected message
    // and keeps it off stderr.
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    EXPECT_FALSE(m_store->deleteSync({a.id}));
    EXPECT_EQ(log.messages(QStringLiteral("storage")),
        QStringList({QStringLiteral("deleteSync failed: openFailed(\"invalid content-mutation backup stamp\")")}));
    EXPECT_EQ(rowCount(), 1);
    // The file outlives the failed transaction, so files may be removed only once the row deletion
    // has gone through. Otherwise a surviving row would name a missing file.
    EXPECT_TRUE(blobExists(QStringLiteral("a.png")));
}

TEST_F(StoreWritingTest, RangeAndNonKeptDeletion)
{
    // Gives r1 to r4 the times 10, 20, 30 and 40.
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(await(m_store->recordCopy(textClip(QStringLiteral("r%1").arg(i), i * 10))));
    }
    const auto pinned = textClip(QStringLiteral("pinned"), 5);
    ASSERT_TRUE(await(m_store->recordCopy(pinned)));
    ASSERT_TRUE(m_store->setPinnedSync(true, pinned.id));

    // The start is included and the end is not: from 10 to 30 covers r1 and r2, but not r3.
    EXPECT_EQ(
        m_store->countInRangeBlocking(Timestamp::fromUnixSeconds(10), Timestamp::fromUnixSeconds(30), false).value(),
        2);
    // The pinned clip at 5 also lies before 20, yet the count is 1, so passing false spares pinned
    // rows.
    EXPECT_EQ(await(m_store->deleteRange(std::nullopt, Timestamp::fromUnixSeconds(20), false)).value(),
        1); // r1; r2 at the end stays
    // With both ends open the range covers everything, which removes r2, r3 and r4 and leaves the
    // pinned row.
    EXPECT_EQ(await(m_store->deleteRange(std::nullopt, std::nullopt, false)).value(), 3);
    EXPECT_EQ(rowCount(), 1);

    const auto noted = textClip(QStringLiteral("noted"), 50);
    const auto plain = textClip(QStringLiteral("plain"), 60);
    const auto kept = textClip(QStringLiteral("kept"), 70);
    for (const auto& clip : {noted, plain, kept}) {
        ASSERT_TRUE(await(m_store->recordCopy(clip)));
    }
    ASSERT_TRUE(m_store->setNoteSync(QStringLiteral("n"), noted.id));
    // Of the four rows only plain goes: one is pinned, one has a note, and one is in the keep
    // list.
    EXPECT_TRUE(m_store->deleteNonKeptSync({kept.id}, {}));
    EXPECT_EQ(m_store->allClipIDsBlocking().value(), QSet<QUuid>({pinned.id, noted.id, kept.id}));
    // An id in the second list is deleted in spite of its pin. The clip kept before is no longer
    // listed and goes too, while the note still protects its row.
    EXPECT_TRUE(m_store->deleteNonKeptSync({}, {pinned.id}));
    EXPECT_EQ(m_store->allClipIDsBlocking().value(), QSet<QUuid>({noted.id}));
}

TEST_F(StoreWritingTest, TrimToLimits)
{
    QList<QUuid> ids;
    for (int i = 0; i < 10; ++i) {
        const auto clip = textClip(QStringLiteral("t%1").arg(i), 100 + i);
        ids.append(clip.id);
        ASSERT_TRUE(await(m_store->recordCopy(clip)));
    }
    ASSERT_TRUE(m_store->setPinnedSync(true, ids[0]));
    ASSERT_TRUE(m_store->setPinnedSync(true, ids[1]));
    EXPECT_EQ(await(m_store->trimToLimits({})).value(), 0);

    RetentionPolicy count;
    // Pinned rows count towards the limit but are not removed by it. Ten rows must become five, so
    // the five oldest unpinned ones, t2 to t6, go.
    count.maxCount = 5;
    EXPECT_EQ(await(m_store->trimToLimits(count)).value(), 5);
    EXPECT_EQ(m_store->allClipIDsBlocking().value(), QSet<QUuid>({ids[0], ids[1], ids[7], ids[8], ids[9]}));

    // Only the age limit removes pinned rows, unless they are kept forever.
    RetentionPolicy age;
    // Working back from the current time puts the cutoff at 107.5, between t7 at 107 and t8 at
    // 108. The cutoff moves on with the clock, and the half second is the room left before it
    // would reach t8.
    age.maxAge = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - 107.5;
    age.keepForever = true;
    EXPECT_EQ(await(m_store->trimToLimits(age)).value(), 1); // t7 is older than the cutoff; pinned kept
    age.keepForever = false;
    EXPECT_EQ(await(m_store->trimToLimits(age)).value(), 2); // the pinned t0 and t1
}

TEST_F(StoreWritingTest, PinsOrderNotesAndUse)
{
    const auto a = textClip(QStringLiteral("a"), 10);
    const auto b = textClip(QStringLiteral("b"), 20);
    ASSERT_TRUE(await(m_store->recordCopy(a)));
    ASSERT_TRUE(await(m_store->recordCopy(b)));
    ASSERT_TRUE(m_store->setPinnedSync(true, a.id));
    ASSERT_TRUE(m_store->setPinnedSync(true, b.id));

    EXPECT_TRUE(m_store->setPinnedOrderSync({b.id, a.id}));
    const auto pinStamp
        = value(QStringLiteral("SELECT value FROM meta WHERE key = 'backup.pinnedOrderChangedAt'")).toText();
    ASSERT_TRUE(pinStamp);
    // The marker text replaces the real stamp, so any rewrite shows up, even one within the same
    // clock tick.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE meta SET value = 'old' WHERE key = 'backup.pinnedOrderChangedAt'")));
    EXPECT_TRUE(m_store->setPinnedOrderSync({b.id, a.id})); // unchanged order: no stamp
    EXPECT_EQ(value(QStringLiteral("SELECT value FROM meta WHERE key = 'backup.pinnedOrderChangedAt'")).toText(),
        QStringLiteral("old"));

    auto page = await(m_store->loadPage(10)).value();
    EXPECT_EQ(page.at(0).id, b.id);
    ASSERT_TRUE(await(m_store->normalizePinnedOrder()));
    page = await(m_store->loadPage(10)).value();
    EXPECT_EQ(page.at(0).id, b.id); // newest first copy first
    EXPECT_TRUE(m_store->setPinnedSync(false, b.id));
    // Unpinning resets the order value, so no old position stays behind.
    EXPECT_EQ(value(QStringLiteral("SELECT sortOrder FROM clip WHERE id = ?"), {clipIDText(b.id)}).toReal(), 0.0);

    // An empty note is still a note and is stored sealed; passing nullopt is what sets the column
    // to NULL.
    EXPECT_TRUE(m_store->setNoteSync(QString(), a.id));
    EXPECT_TRUE(isSealedData(*value(QStringLiteral("SELECT note FROM clip WHERE id = ?"), {clipIDText(a.id)}).blob()));
    EXPECT_TRUE(m_store->setNoteSync(std::nullopt, a.id));
    EXPECT_TRUE(value(QStringLiteral("SELECT note FROM clip WHERE id = ?"), {clipIDText(a.id)}).isNull());

    const auto before = mutationStamp();
    // Time 5 is earlier than the stored 10, so lastCopiedAt stays, while the count goes from 1 to
    // 2 and the stamp moves.
    EXPECT_TRUE(m_store->markUsedSync(a.id, Timestamp::fromUnixSeconds(5), true));
    EXPECT_EQ(
        value(QStringLiteral("SELECT lastCopiedAt || '/' || copyCount FROM clip WHERE id = ?"), {clipIDText(a.id)})
            .toText(),
        QStringLiteral("10.0/2"));
    EXPECT_NE(mutationStamp(), before);
    const auto after = mutationStamp();
    // An unknown id is no failure, but as no row changes, the stamp must not move either.
    EXPECT_TRUE(m_store->markUsedSync(QUuid::createUuid(), Timestamp::fromUnixSeconds(5), true));
    EXPECT_EQ(mutationStamp(), after);

    EXPECT_TRUE(m_store->setOCRTextSync(QStringLiteral("seen"), OCRConfidence::Med, a.id));
    EXPECT_EQ(value(QStringLiteral("SELECT ocrConfidence FROM clip WHERE id = ?"), {clipIDText(a.id)}).toText(),
        QStringLiteral("med"));
    EXPECT_EQ(m_store->loadEntryBlocking(a.id).value()->ocrText, QStringLiteral("seen"));
}

TEST_F(StoreWritingTest, ContentEditsRehashAndDropUnsharedPayloads)
{
    ProcessedClip a = textClip(QStringLiteral("original"), 10);
    a.richBlobPath = QStringLiteral("a.pbrich");
    ProcessedClip b = textClip(QStringLiteral("other"), 20);
    b.richBlobPath = QStringLiteral("a.pbrich");
    writeBlob(QStringLiteral("a.pbrich"));
    ASSERT_TRUE(await(m_store->recordCopy(a)));
    ASSERT_TRUE(await(m_store->recordCopy(b)));

    // Both rows name the same payload file, so this edit may drop the reference from a but not the
    // file itself.
    ContentEdit edit {QStringLiteral("other"), ClipboardContentType::Text, QStringLiteral("other"), {}, {}, {}, 1,
        Timestamp::fromUnixSeconds(30)};
    EXPECT_TRUE(m_store->setContentSync(edit, a.id)); // the same text as b: the id-bound hash keeps them apart
    EXPECT_TRUE(blobExists(QStringLiteral("a.pbrich"))); // b still names the payload
    EXPECT_EQ(value(QStringLiteral("SELECT contentHash FROM clip WHERE id = ?"), {clipIDText(a.id)}).toText(),
        editedContentHash(QStringLiteral("other"), ClipboardContentType::Text, a.id));

    edit.editedAt.reset(); // undo while b holds the plain hash: keeps the id-bound one
    EXPECT_TRUE(m_store->setContentSync(edit, a.id));
    EXPECT_EQ(value(QStringLiteral("SELECT contentHash FROM clip WHERE id = ?"), {clipIDText(a.id)}).toText(),
        editedContentHash(QStringLiteral("other"), ClipboardContentType::Text, a.id));

    // No other row holds this text and no edit time is given, so b gets the plain text hash. It
    // was also the last row naming the payload, so the file goes now.
    EXPECT_TRUE(m_store->setContentSync(
        ContentEdit {QStringLiteral("x"), ClipboardContentType::Text, QStringLiteral("x"), {}, {}, {}, {}, {}}, b.id));
    EXPECT_FALSE(blobExists(QStringLiteral("a.pbrich")));
    EXPECT_EQ(value(QStringLiteral("SELECT contentHash FROM clip WHERE id = ?"), {clipIDText(b.id)}).toText(),
        textContentHash(QStringLiteral("x"), ClipboardContentType::Text));
}

TEST_F(StoreWritingTest, StampsMetaAndFence)
{
    // Two bumps at the same time must still give two different stamps. The second moves to the
    // next double, which at this size is about 0.00000024 higher, hence the 0000002 at the end of
    // the text.
    ASSERT_TRUE(m_store->database().pool().writeSync([](DatabaseConnection& db) -> StorageResult<void> {
        if (auto first = HistoryMeta(db).bumpContentMutationStamp(1734567890.0); !first) {
            return first;
        }
        return HistoryMeta(db).bumpContentMutationStamp(1734567890.0);
    }));
    EXPECT_EQ(mutationStamp(), QStringLiteral("1734567890.0000002"));

    EXPECT_FALSE(await(m_store->latestChangeDate()).value()); // no rows: nothing, whatever the stamps
    ASSERT_TRUE(await(m_store->recordCopy(textClip(QStringLiteral("x"), 100))));
    // The clip itself is dated 100, so the later date can only come from the mutation stamp, which
    // counts as a change too.
    EXPECT_GT(await(m_store->latestChangeDate()).value()->unixSeconds(), 1734567890.0);

    // The leading space makes the number invalid, and the store reports that as an error rather
    // than skipping the stamp. Exponent form is accepted below: 1e3 reads as 1000.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('backup.pinnedOrderChangedAt', ' 12.5')")));
    auto failed = await(m_store->latestChangeDate());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), StorageError::openFailed(QStringLiteral("invalid pin-order backup stamp")));
    ASSERT_TRUE(exec(QStringLiteral("UPDATE meta SET value = '1e3' WHERE key = 'backup.pinnedOrderChangedAt'")));
    auto fence
        = m_store->database().pool().readSync([](DatabaseConnection& db) { return HistoryMeta(db).liveImportFence(); });
    ASSERT_TRUE(fence);
    EXPECT_EQ(fence.value().clipCount, 1);
    EXPECT_EQ(fence.value().pinStamp, 1000.0);
    // This is the clip's own time, 100, and not the much larger mutation stamp in the meta table.
    EXPECT_EQ(fence.value().clipStamp, 100.0);

    // A missing key is a successful read that holds no value, not an error.
    EXPECT_FALSE(m_store->metaValueBlocking(QStringLiteral("jsonMigrationCompletedAt")).value());
    ASSERT_TRUE(m_store->setMetaValueBlocking(QStringLiteral("jsonMigrationCompletedAt"), QStringLiteral("5.0")));
    EXPECT_EQ(m_store->metaValueBlocking(QStringLiteral("jsonMigrationCompletedAt")).value(), QStringLiteral("5.0"));
}

TEST_F(StoreWritingTest, InsertMigratedSkipsStoredContentPerBatch)
{
    QList<MigratedClip> rows;
    for (int i = 0; i < 1200; ++i) {
        MigratedClip clip;
        clip.id = QUuid::createUuid();
        clip.contentText = QStringLiteral("m%1").arg(i);
        // Hashes are set by hand and row 701 is changed to match row 700 after the loop. Their
        // texts still differ, so the hash alone decides what counts as a duplicate.
        clip.contentHash = i == 700 ? QStringLiteral("dup") : QStringLiteral("h%1").arg(i);
        rows.append(clip);
    }
    rows[701].contentHash = QStringLiteral("dup");
    EXPECT_EQ(await(m_store->insertMigrated({}, 500)).value(), 0);
    // In batches of 500, rows 700 and 701 both fall into the second one, 500 to 999. The duplicate
    // check must therefore see rows added earlier in the same batch, and 1199 of 1200 are
    // inserted.
    EXPECT_EQ(await(m_store->insertMigrated(rows, 500)).value(), 1199);
    EXPECT_EQ(rowCount(), 1199);
}

} // namespace
} // namespace tovanel
