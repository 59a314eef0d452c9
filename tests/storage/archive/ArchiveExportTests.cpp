/*
 * Exports clip histories to archive files and reads them back, checking the entries, the manifest,
 * the snapshot's rows and what is left on disk. The store tests largely follow one path:
 * recordCopy fills a store, exportTo writes the archive, opened unpacks it and snapshotOf opens
 * its database for SQL. Working folders go under a root set by a static override, which has to be
 * in place before an export starts and cleared afterwards. The tests of the statement builders
 * check the SQL, arguments and descriptions a filter turns into, without a store, and the last
 * test drives the working folders directly.
 */
#include "ArchiveTestSupport.h"
#include "platform/ConcurrentPool.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/DatabaseFiles.h"
#include "storage/Sealing.h"
#include "storage/StoreTestSupport.h"
#include "storage/archive/ArchiveJobs.h"
#include "storage/archive/ArchiveManifest.h"
#include "storage/archive/ExportSnapshot.h"
#include "storage/archive/ExportStatements.h"

#include <QDir>
#include <QLocale>

#include <chrono>
#include <future>

namespace tovanel {
namespace {

using testing::await;
using testing::textClip;

// Adds two folders to the store's own: one for the export's working files and one for its result.
// Because they are separate, expectNoWorkingFiles can look in each for its own kind of leftover.
class ArchiveExportTest : public testing::StoreFixture {
protected:
    // The override is static and outlives the fixture object, so TearDown clears it; otherwise
    // later tests in the process would be pointed at a folder that is deleted together with
    // m_runtime.
    void SetUp() override { ArchiveWorkspace::setRootForTesting(m_runtime.path()); }
    void TearDown() override { ArchiveWorkspace::setRootForTesting({}); }

    QString destination(const char* name = "out.tovanelbak") const
    {
        return m_outside.path() + QLatin1Char('/') + QLatin1String(name);
    }

    // The runtime folder holds no working directory and the destination's folder no temporary file.
    void expectNoWorkingFiles() const
    {
        // The root depends on the data directory, so it is derived from the store's directory
        // instead of listing m_runtime itself. A root that was never created lists as empty and
        // passes too.
        const QString root = ArchiveWorkspace::rootFor(directory());
        EXPECT_TRUE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        // QDir leaves names that begin with a dot out of a listing unless Hidden is given. The
        // filter matches ".tmp" anywhere in the name, not just at its end.
        EXPECT_TRUE(QDir(m_outside.path()).entryList(QDir::Hidden | QDir::Files).filter(".tmp").isEmpty());
    }

    // Blocks until the export is done. It writes to the default destination, so a second call in
    // one test goes to the same file and opened reads the latest result.
    StorageResult<void> exportTo(const std::shared_ptr<SQLiteHistoryStore>& store, const ExportFilter& filter,
        const QMap<QString, QByteArray>& sidecars = {}, const ArchiveKey& key = ArchiveKey::none())
    {
        return await(exportArchive(*store, filter, sidecars, destination(), key));
    }

    // The key must be the one the export was given. A failure is recorded and an empty archive
    // returned, because the fatal ASSERT macros cannot be used in a function that returns a value;
    // the caller goes on and its own checks fail as well.
    testing::OpenedArchive opened(const ArchiveKey& key = ArchiveKey::none())
    {
        auto result = testing::openArchive(destination(), key, m_outside.path());
        EXPECT_TRUE(result.ok()) << (result ? QString() : result.error().description()).toStdString();
        return result ? result.value() : testing::OpenedArchive {};
    }

    // Opens the archive's snapshot as a database.
    std::unique_ptr<DatabaseConnection> snapshotOf(const testing::OpenedArchive& archive)
    {
        // The path is the same for every call, so the files of an earlier snapshot are cleared
        // first. Tests that call this in a loop let the previous connection go out of scope before
        // the next round.
        const QString path = m_outside.path() + QStringLiteral("/snapshot-check.sqlite");
        removeDatabaseFiles(path);
        EXPECT_TRUE(testing::writeBytes(path, archive.bytes(QStringLiteral("snapshot.sqlite"))));
        // Holds for a passphrase archive too: the encryption belongs to the container, and the
        // database inside it is plain, which is why it is opened below without a key.
        EXPECT_TRUE(isPlaintextSQLiteFile(path));
        auto db = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadWrite);
        return db ? std::move(db).value() : nullptr;
    }

    // Fills the columns a metadata-only export has to blank: blob path, thumbnail and recognised
    // text. The clip just names its blob; a test that expects the export to succeed must put the
    // file into the blob store itself.
    static ProcessedClip imageClip(const QString& blob, double at)
    {
        ProcessedClip clip = textClip(QStringLiteral("image ") + blob, at);
        clip.kind = ClipboardContentType::Image;
        clip.contentText.clear();
        clip.blobPath = blob;
        clip.thumbnailData = QByteArray("thumb");
        clip.ocrText = QStringLiteral("recognised");
        return clip;
    }

    // Root of the working folders while a test runs, handed over in SetUp.
    QTemporaryDir m_runtime;
    // Holds the destination and the databases the tests write for checking. It is apart from the
    // store's directory, so a test can delete that directory between rounds.
    QTemporaryDir m_outside;
};

TEST_F(ArchiveExportTest, EmptyHistoryWithSidecars)
{
    auto store = openStore();
    const QMap<QString, QByteArray> sidecars {
        {QStringLiteral("contexts.json"), QByteArray("[]")}, {QStringLiteral("collections.json"), QByteArray("[1]")}};
    ASSERT_TRUE(exportTo(store, ExportFilter::everything(), sidecars).ok());
    const auto archive = opened();
    // The sidecars follow the snapshot in key order, since QMap iterates by key: collections.json
    // comes before contexts.json although it was given second.
    EXPECT_EQ(archive.names(),
        (QStringList {QStringLiteral("manifest.json"), QStringLiteral("snapshot.sqlite"),
            QStringLiteral("collections.json"), QStringLiteral("contexts.json")}));
    auto manifest = ArchiveManifest::fromJSON(archive.bytes(QStringLiteral("manifest.json")));
    ASSERT_TRUE(manifest.ok());
    EXPECT_EQ(manifest.value().clipCount, 0);
    EXPECT_EQ(manifest.value().schemaVersion, QStringLiteral("v5.richBlobPath"));
    EXPECT_EQ(manifest.value().filterDescription, QStringLiteral("mode=fullContent includePrivate=true"));
    EXPECT_FALSE(manifest.value().metadataOnly);
    // Four entries but three checksums: the snapshot and the two sidecars. The manifest cannot
    // carry a checksum of itself, so the loop below skips it.
    EXPECT_EQ(manifest.value().checksums.size(), 3);
    for (const auto& [name, bytes] : archive.entries) {
        if (name != QStringLiteral("manifest.json")) {
            EXPECT_EQ(manifest.value().checksums.value(name), sha256HexString(bytes)) << name.toStdString();
        }
    }
    expectNoWorkingFiles();
}

TEST_F(ArchiveExportTest, EncryptedStoreExportsPlainUnsealedRowsAndBlobs)
{
    auto store = openStore(testing::testKey('a'), testing::testKey('f'));
    // This and the isSealedData check below establish that the live data really is unreadable on
    // disk. Without them, finding plain values in the archive would not show that the export
    // opened anything.
    ASSERT_FALSE(isPlaintextSQLiteFile(databasePath()));
    // One clip with two blobs, an image file and a rich one, so both path columns have to be
    // followed for the archive to list two blob entries.
    ProcessedClip both = imageClip(QStringLiteral("b.png"), 100);
    both.richBlobPath = QStringLiteral("r.rich");
    ASSERT_TRUE(store->blobStore().write(QByteArray("png bytes"), QStringLiteral("b.png")));
    ASSERT_TRUE(store->blobStore().write(QByteArray("rich bytes"), QStringLiteral("r.rich")));
    ASSERT_TRUE(isSealedData(testing::readBytes(*store->blobStore().filePath(QStringLiteral("b.png")))));
    ProcessedClip text = textClip(QStringLiteral("secret text"), 200);
    text.sourceApp = QStringLiteral("Editor");
    ASSERT_TRUE(await(store->recordCopy(both)).ok());
    ASSERT_TRUE(await(store->recordCopy(text)).ok());

    const ArchiveKey key = ArchiveKey::fromPassphrase(QStringLiteral("correct horse"));
    ASSERT_TRUE(exportTo(store, ExportFilter::everything(), {}, key).ok());
    EXPECT_FALSE(testing::readBytes(destination()).contains("secret text"));
    // Qt's permission flags use one hex digit per class, 0x0070 for the group and 0x0007 for
    // others, so the mask is hexadecimal and not the octal 077 of chmod. The result must be empty:
    // neither class has any right to the file.
    EXPECT_EQ(QFileInfo(destination()).permissions() & 0x0077, QFile::Permissions());
    const auto archive = opened(key);
    EXPECT_EQ(archive.names(),
        (QStringList {QStringLiteral("manifest.json"), QStringLiteral("snapshot.sqlite"), QStringLiteral("blobs/b.png"),
            QStringLiteral("blobs/r.rich")}));
    EXPECT_EQ(archive.bytes(QStringLiteral("blobs/b.png")), QByteArray("png bytes"));
    EXPECT_EQ(archive.bytes(QStringLiteral("blobs/r.rich")), QByteArray("rich bytes"));
    auto db = snapshotOf(archive);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->fetchValue(QStringLiteral("SELECT contentText FROM clip WHERE kind = 'text'")).value().toText(),
        QStringLiteral("secret text"));
    EXPECT_EQ(db->fetchValue(QStringLiteral("SELECT sourceApp FROM clip WHERE kind = 'text'")).value().toText(),
        QStringLiteral("Editor"));
    EXPECT_EQ(db->fetchValue(QStringLiteral("SELECT thumbnailData FROM clip WHERE kind = 'image'")).value(),
        DatabaseValue(QByteArray("thumb")));
    EXPECT_EQ(ArchiveManifest::fromJSON(archive.bytes(QStringLiteral("manifest.json"))).value().clipCount, 2);
    expectNoWorkingFiles();
}

TEST_F(ArchiveExportTest, MetadataOnlyCarriesNoContent)
{
    auto store = openStore(testing::testKey('a'));
    // The blob exists and can be read, so its absence from the archive below is the work of the
    // mode and not of a missing file.
    ASSERT_TRUE(store->blobStore().write(QByteArray("png"), QStringLiteral("m.png")));
    ASSERT_TRUE(await(store->recordCopy(imageClip(QStringLiteral("m.png"), 100))).ok());
    ASSERT_TRUE(await(store->recordCopy(textClip(QStringLiteral("words"), 200))).ok());
    ExportFilter filter = ExportFilter::everything();
    filter.mode = ExportFilter::Mode::MetadataOnly;
    ASSERT_TRUE(exportTo(store, filter).ok());
    const auto archive = opened();
    EXPECT_EQ(archive.names(), (QStringList {QStringLiteral("manifest.json"), QStringLiteral("snapshot.sqlite")}));
    const auto manifest = ArchiveManifest::fromJSON(archive.bytes(QStringLiteral("manifest.json"))).value();
    EXPECT_TRUE(manifest.metadataOnly);
    EXPECT_EQ(manifest.checksums.keys(), QStringList {QStringLiteral("snapshot.sqlite")});
    auto db = snapshotOf(archive);
    // Both rows still travel, with their content removed: contentText and preview become empty
    // strings, the other content columns NULL. A row with just one of these columns left filled
    // would drop the count below 2.
    EXPECT_EQ(db->fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip WHERE contentText = '' AND preview = '' AND "
                                            "ocrText IS NULL AND blobPath IS NULL AND richBlobPath IS NULL AND "
                                            "thumbnailData IS NULL"))
                  .value()
                  .toInteger(),
        2);
    // Deleted and blanked rows do not travel in free pages.
    EXPECT_FALSE(archive.bytes(QStringLiteral("snapshot.sqlite")).contains("words"));
}

// Three clips fail in three ways: gone.png has no file, other.png has one that does not open, and
// a text clip lacks its rich blob. The error counts all three, so the export does not stop at the
// first.
TEST_F(ArchiveExportTest, MissingOrUnopenableBlobFailsAndPlacesNothing)
{
    auto store = openStore(testing::testKey('a'));
    ASSERT_TRUE(await(store->recordCopy(imageClip(QStringLiteral("gone.png"), 100))).ok());
    // No blob has been written through the store in this test, so the folder is made here before a
    // file is put into it directly.
    QDir().mkpath(store->blobStore().directory());
    // Sealed with a key other than the store's: the file is there but cannot be opened, and it is
    // reported in the same way as an absent one.
    ASSERT_TRUE(testing::writeBytes(store->blobStore().directory() + QStringLiteral("/other.png"),
        *sealData(QByteArray("png"), testing::testKey('z'))));
    ASSERT_TRUE(await(store->recordCopy(imageClip(QStringLiteral("other.png"), 200))).ok());
    ProcessedClip text = textClip(QStringLiteral("rich text"), 300);
    text.richBlobPath = QStringLiteral("missing.rich");
    ASSERT_TRUE(await(store->recordCopy(text)).ok());
    // Gives the failed export something to damage: the bytes must still be there afterwards.
    ASSERT_TRUE(testing::writeBytes(destination(), QByteArray("earlier archive")));

    // The list of kinds and the count in the error follow the default locale, so it is fixed
    // before the text is compared. The setting is process-wide and stays after this test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto result = exportTo(store, ExportFilter::everything());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), StorageError::blobMissing(QStringLiteral("3 clips (Image and Text)")));
    EXPECT_EQ(testing::readBytes(destination()), QByteArray("earlier archive"));
    expectNoWorkingFiles();
}

TEST_F(ArchiveExportTest, PlainLegacyBlobTravelsUnchangedAndReplacesTheDestination)
{
    // With a key, a blob that was never sealed must pass through as it is; without one there is
    // nothing to open. Both rounds start with a file at the destination, which a successful export
    // replaces.
    for (const bool withKey : {true, false}) {
        auto store = openStore(withKey ? std::optional(testing::testKey('a')) : std::nullopt);
        QDir().mkpath(store->blobStore().directory());
        ASSERT_TRUE(testing::writeBytes(store->blobStore().directory() + QStringLiteral("/legacy.png"), "plain png"));
        ASSERT_TRUE(await(store->recordCopy(imageClip(QStringLiteral("legacy.png"), 100))).ok());
        ASSERT_TRUE(testing::writeBytes(destination(), QByteArray("earlier archive")));
        ASSERT_TRUE(exportTo(store, ExportFilter::everything()).ok());
        EXPECT_EQ(opened().bytes(QStringLiteral("blobs/legacy.png")), QByteArray("plain png"));
        expectNoWorkingFiles();
        // The store is released before its folder is deleted. The second round has no key and so
        // needs a fresh history, not the one the first round made with a key.
        store.reset();
        QDir(directory()).removeRecursively();
        QDir().mkpath(directory());
    }
}

// The temporary beside the destination has a short name of its own: a destination name near the file system's limit
// of 255 bytes still exports.
TEST_F(ArchiveExportTest, ADestinationNameOf240BytesExports)
{
    auto store = openStore();
    ASSERT_TRUE(await(store->recordCopy(textClip(QStringLiteral("long name"), 1000))).ok());
    // The ending ".tovanelbak" is 11 bytes long, so 229 letters bring the name to 240. A temporary
    // made by adding 16 or more bytes to this name would pass the limit of 255.
    const QByteArray name = QByteArray(240 - 11, 'n') + ".tovanelbak";
    ASSERT_EQ(name.size(), 240);
    const QString path = m_outside.path() + QLatin1Char('/') + QString::fromLatin1(name);
    const StorageResult<void> written
        = await(exportArchive(*store, ExportFilter::everything(), {}, path, ArchiveKey::none()));
    ASSERT_TRUE(written.ok()) << written.error().description().toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    expectNoWorkingFiles();
}

// The snapshot holds the live schema as it stands (tables and indexes by their own statements, the page size of the
// file) and exactly the rows a filter keeps, their sealed values as the plain values they hold, with the memberships
// of those rows only: whichever way a filter cuts, by the stored columns, by collection, by clip or by source
// application (sealed in the live database), and nothing of a cut row travels in the file.
TEST_F(ArchiveExportTest, SnapshotsHoldTheSchemaAndTheRowsTheFilterKeeps)
{
    auto store = openStore(testing::testKey('a'), testing::testKey('f'));
    const QStringList texts {QStringLiteral("alpha words"), QStringLiteral("https://bravo.example.com"),
        QStringLiteral("charlie private"), QStringLiteral("delta member"), QStringLiteral("echo member")};
    QList<QUuid> ids;
    // Clips 0, 2 and 4 come from Editor, 1 and 3 from Browser. The indexes into texts and ids are
    // what the cases below use to name the rows they keep.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        ProcessedClip clip = textClip(texts.at(i), 100.0 + double(i));
        clip.sourceApp = i % 2 == 0 ? QStringLiteral("Editor") : QStringLiteral("Browser");
        ASSERT_TRUE(await(store->recordCopy(clip)).ok());
        ids.append(clip.id);
    }
    const QUuid collection = QUuid::fromString(QStringLiteral("{0000000c-0000-0000-0000-000000000000}"));
    ASSERT_TRUE(store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        // Clip 1 becomes a link, clip 2 private, and clips 3 and 4 members of one collection, so
        // the filters cut in different places. The last statement uses ?1 twice: one collection id
        // serves both rows. The first failure ends the loop and is returned.
        const QList<std::pair<QString, StatementArguments>> changes {
            {QStringLiteral("UPDATE clip SET kind = 'link' WHERE id = ?"), {clipIDText(ids[1])}},
            {QStringLiteral("UPDATE clip SET isPrivate = 1 WHERE id = ?"), {clipIDText(ids[2])}},
            {QStringLiteral("INSERT INTO collection (id, name, type, sortOrder, createdAt, updatedAt) VALUES (?, "
                            "'Kept', 'manual', 0, 1, 1)"),
                {clipIDText(collection)}},
            {QStringLiteral("INSERT INTO collectionMembership (collectionId, clipId) VALUES (?1, ?2), (?1, ?3)"),
                {clipIDText(collection), clipIDText(ids[3]), clipIDText(ids[4])}},
        };
        for (const auto& [sql, arguments] : changes) {
            if (auto done = db.execute(sql, arguments); !done) {
                return done;
            }
        }
        return {};
    }));

    // Starts from the filter that keeps everything, so a case differs from it just by what its
    // lambda changes.
    const auto filtered = [](auto change) {
        ExportFilter filter = ExportFilter::everything();
        change(filter);
        return filter;
    };
    // The indexes in kept must ascend, because the expected texts are built in that order and
    // compared with rows read by rowid. For example, "but an application" names "editor" in lower
    // case, still matches "Editor" and drops 0, 2 and 4, which leaves 1 and 3.
    const struct {
        const char* name;
        ExportFilter filter;
        QList<int> kept;
    } cases[] = {
        {"everything", ExportFilter::everything(), {0, 1, 2, 3, 4}},
        {"shareable", ExportFilter::shareable(), {0, 1, 3, 4}},
        {"links", filtered([](ExportFilter& f) { f.kinds = QSet {ClipboardContentType::Link}; }), {1}},
        {"one collection", filtered([&](ExportFilter& f) { f.onlyCollection = collection; }), {3, 4}},
        {"but a collection", filtered([&](ExportFilter& f) { f.exceptCollections = QSet {collection}; }), {0, 1, 2}},
        {"but two clips", filtered([&](ExportFilter& f) {
             f.exceptClipIDs = QSet {ids[0], ids[4]};
         }),
            {1, 2, 3}},
        {"but an application", filtered([](ExportFilter& f) {
             f.appScope = ExportAppScope::ExcludeSelected;
             f.appSelection = {{QString(), QStringLiteral("editor")}};
         }),
            {1, 3}},
        {"one application", filtered([](ExportFilter& f) {
             f.appScope = ExportAppScope::IncludeOnlySelected;
             f.appSelection = {{QString(), QStringLiteral("Editor")}};
         }),
            {0, 2, 4}},
    };
    const auto live = [&](const QString& sql) {
        QStringList rows;
        EXPECT_TRUE(store->database().pool().readSync([&](DatabaseConnection& db) {
            return db.forEachRow(sql, {}, [&](const Statement& row) { rows.append(row.text(0)); });
        }));
        return rows;
    };
    // SQLite keeps NULL as the statement of the indexes it creates by itself, so they are left
    // out. The fixed order lets this list be compared directly with the snapshot's, read by the
    // same query.
    const QStringList schema = live(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY type "
                                                   "DESC, name"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exportTo(store, c.filter).ok());
        const auto archive = opened();
        auto db = snapshotOf(archive);
        ASSERT_TRUE(db);
        const auto column = [&](const QString& sql) {
            QStringList rows;
            EXPECT_TRUE(db->forEachRow(sql, {}, [&](const Statement& row) { rows.append(row.text(0)); }));
            return rows;
        };
        EXPECT_EQ(column(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY type DESC, "
                                        "name")),
            schema);
        EXPECT_EQ(db->fetchValue(QStringLiteral("PRAGMA page_size")).value().toInteger(), 4096);
        QStringList expected;
        QStringList members;
        for (const int i : c.kept) {
            expected.append(texts.at(i));
            // Clips 3 and 4 are the members, so the expected memberships are the kept indexes from
            // 3 up: both for "everything", just 3 for "but two clips", none for "links".
            if (i >= 3) {
                members.append(clipIDText(ids[i]));
            }
        }
        // Matches the ORDER BY clipId of the query below, which need not be the order in which the
        // clips were recorded.
        members.sort();
        EXPECT_EQ(column(QStringLiteral("SELECT contentText FROM clip ORDER BY rowid")), expected);
        // Grouping by type gives one row per type found. The single "text" shows that every kept
        // row has a plain text value here; one left in another storage type would add a second
        // row.
        EXPECT_EQ(column(QStringLiteral("SELECT typeof(sourceApp) FROM clip GROUP BY 1")), QStringList {"text"});
        EXPECT_EQ(column(QStringLiteral("SELECT clipId FROM collectionMembership ORDER BY clipId")), members);
        // The collection itself travels even when a filter leaves it without members, as in the
        // "links" case.
        EXPECT_EQ(column(QStringLiteral("SELECT name FROM collection")), QStringList {"Kept"});
        EXPECT_EQ(
            ArchiveManifest::fromJSON(archive.bytes(QStringLiteral("manifest.json"))).value().clipCount, c.kept.size());
        // Searches the raw bytes of the file, not its rows, so a text that SQL no longer shows but
        // that remains in an unused part of a page is found too.
        for (qsizetype i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(
                archive.bytes(QStringLiteral("snapshot.sqlite")).contains(texts.at(i).toUtf8()), c.kept.contains(i))
                << texts.at(i).toStdString();
        }
    }
}

// Texts stored as they came before values were sealed reach the snapshot as the history reads them: a text that is
// not valid UTF-8 with its faults replaced, one that begins with a byte-order mark without it, others as they are.
TEST_F(ArchiveExportTest, SnapshotTextsAreWhatTheHistoryReads)
{
    auto store = openStore(testing::testKey('a'));
    ASSERT_TRUE(await(store->recordCopy(textClip(QStringLiteral("placeholder"), 100))).ok());
    // The cases overwrite the same single row in turn, so the UPDATE needs no WHERE and the
    // SELECTs below return one value.
    const struct {
        const char* name;
        QByteArray stored;
        QString read;
    } cases[] = {
        {"valid", QByteArray("caf\xc3\xa9"), QStringLiteral("caf\u00E9")},
        {"not UTF-8", QByteArray("bad \xff byte"), QStringLiteral("bad \uFFFD byte")},
        {"a byte-order mark", QByteArray("\xef\xbb\xbfmarked"), QStringLiteral("marked")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(store->database().pool().writeSync([&](DatabaseConnection& db) {
            // The bytes are bound as a blob, and SQLite's CAST to TEXT takes them over without
            // checking them. This is how invalid UTF-8 gets into a text column, past recordCopy,
            // which takes a QString.
            return db.execute(QStringLiteral("UPDATE clip SET contentText = CAST(? AS TEXT), note = CAST(? AS TEXT)"),
                {c.stored, c.stored});
        }));
        ASSERT_TRUE(exportTo(store, ExportFilter::everything()).ok());
        auto db = snapshotOf(opened());
        ASSERT_TRUE(db);
        EXPECT_EQ(db->fetchValue(QStringLiteral("SELECT contentText FROM clip")).value().toText(), c.read);
        EXPECT_EQ(db->fetchValue(QStringLiteral("SELECT note FROM clip")).value().toText(), c.read);
    }
}

// The snapshot's sealed values are opened on the shared pool, whose threads may all be held by other work (an export
// runs there itself): the snapshot is written all the same, its writer opening what no thread of the pool takes up.
TEST_F(ArchiveExportTest, SnapshotsAreWrittenWhileEveryThreadOfThePoolIsHeld)
{
    auto store = openStore(testing::testKey('a'));
    for (int i = 0; i < 3000; ++i) {
        ASSERT_TRUE(await(store->recordCopy(textClip(QStringLiteral("held %1").arg(i), 100.0 + i))).ok());
    }
    // One promise frees all the held threads at once. The future is shared because many jobs wait
    // on it, and each job captures its own copy.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ConcurrentPool& pool = ConcurrentPool::shared();
    // As many waiting jobs as the pool has threads, so once they have started no thread is left to
    // take up the snapshot's work.
    for (int i = 0; i < pool.threadCount(); ++i) {
        pool.post(Priority::UserInitiated, [released] { released.wait(); });
    }
    const QString snapshot = m_outside.path() + QStringLiteral("/held.sqlite");
    // Runs on a thread of its own, outside the pool, so this thread is free to time it and to
    // release the held jobs.
    auto writing = std::async(std::launch::async, [&] {
        return ExportSnapshot::write(
            store->database().pool(), snapshot, ExportFilter::everything(), false, store->sealer().key());
    });
    // The outcome is stored and the threads are released before the assertion. An ASSERT that
    // returned earlier would destroy the future from std::async, whose destructor waits for the
    // writer; a writer that depended on the held pool would then hang the test instead of failing
    // it.
    const bool written = writing.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(written);
    const auto prepared = writing.get();
    ASSERT_TRUE(prepared.ok()) << prepared.error().description().toStdString();
    EXPECT_EQ(prepared.value().clipCount, 3000);
    auto db = DatabaseConnection::open(snapshot, DatabaseConnection::Mode::ReadOnly);
    ASSERT_TRUE(db);
    // Rowids start at 1 and the texts at 0, so row 3000 holds "held 2999". The last row being
    // right shows that the rows kept their order.
    EXPECT_EQ(
        db.value()->fetchValue(QStringLiteral("SELECT contentText FROM clip WHERE rowid = 3000")).value().toText(),
        QStringLiteral("held 2999"));
}

TEST(ExportStatementsTest, KeepPredicateAndExceptions)
{
    ExportFilter all = ExportFilter::everything();
    EXPECT_EQ(exportKeepPredicate(all).sql, QStringLiteral("1"));
    EXPECT_TRUE(exportExceptionConditions(all).isEmpty());

    // An empty set of kinds is not the same as no set: it admits no kind, so the predicate is the
    // constant 0 and keeps no row.
    ExportFilter none;
    none.kinds = QSet<ClipboardContentType> {};
    EXPECT_EQ(exportKeepPredicate(none).sql, QStringLiteral("0"));

    ExportFilter cut;
    cut.kinds = QSet {ClipboardContentType::Text};
    cut.includePrivate = false;
    cut.dateRange = {Timestamp::fromUnixSeconds(10), Timestamp::fromUnixSeconds(20)};
    cut.pinnedOnly = true;
    cut.notePredicate = QStringLiteral("x%");
    cut.onlyCollection = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000a}"));
    const auto keep = exportKeepPredicate(cut);
    EXPECT_EQ(keep.sql,
        QStringLiteral("kind IN (?) AND isPrivate = 0 AND isPinned = 1 AND lastCopiedAt BETWEEN ? AND ? AND (note IS "
                       "NOT NULL AND note LIKE ?) AND id IN (SELECT clipId FROM collectionMembership WHERE "
                       "collectionId = ?)"));
    // The arguments follow the order of the placeholders: one kind, two dates, the note and the
    // collection. The private and pinned conditions are literals and take none. The note "x%" is
    // wrapped as it stands, giving "%x%%", and the id is written in upper case without braces.
    EXPECT_EQ(keep.args,
        (QList<DatabaseValue> {QStringLiteral("text"), 10.0, 20.0, QStringLiteral("%x%%"),
            QStringLiteral("00000000-0000-0000-0000-00000000000A")}));

    ExportFilter excepted = ExportFilter::everything();
    // An empty set of exceptions excludes nothing and adds no condition, unlike the empty set of
    // kinds above.
    excepted.exceptCollections = QSet<QUuid> {};
    QSet<QUuid> ids;
    for (int i = 0; i < 1801; ++i) {
        ids.insert(QUuid::createUuid());
    }
    excepted.exceptClipIDs = ids;
    const auto chunked = exportExceptionConditions(excepted);
    // Ids are bound in groups of at most 900, so 1801 of them give 900, 900 and 1.
    ASSERT_EQ(chunked.size(), 3);
    EXPECT_EQ(chunked[0].args.size(), 900);
    EXPECT_EQ(chunked[1].args.size(), 900);
    EXPECT_EQ(chunked[2].args.size(), 1);
    // A QSet has no order of its own. The ids are sorted before they are cut into groups, so the
    // last of one group comes before the first of the next.
    EXPECT_LT(*chunked[0].args.last().text(), *chunked[1].args.first().text());
    EXPECT_EQ(chunked[2].sql, QStringLiteral("id IN (?)"));
    // The condition for collections goes ahead of those for clip ids.
    excepted.exceptCollections = QSet {QUuid::createUuid()};
    EXPECT_EQ(exportExceptionConditions(excepted).first().sql,
        QStringLiteral("id IN (SELECT clipId FROM collectionMembership WHERE collectionId IN (?))"));
}

TEST(ExportStatementsTest, AppScope)
{
    ExportFilter filter = ExportFilter::everything();
    filter.appScope = ExportAppScope::ExcludeSelected;
    // The pairs hold a bundle id and a name. The first has just a name and is matched by it; the
    // second has both and is matched by its id alone, so "X" is missing from the arguments below.
    filter.appSelection = {{QString(), QStringLiteral("Safari")}, {QStringLiteral("org.x"), QStringLiteral("X")}};
    auto statements = exportAppScopeStatements(filter);
    ASSERT_EQ(statements.size(), 1);
    EXPECT_EQ(statements[0].sql,
        QStringLiteral("DELETE FROM clip WHERE (sourceApp IS NOT NULL AND sourceApp <> '' AND sourceApp = ? COLLATE "
                       "NOCASE) OR (sourceBundleID IS NOT NULL AND sourceBundleID <> '' AND sourceBundleID = ? "
                       "COLLATE NOCASE)"));
    EXPECT_EQ(statements[0].args, (QList<DatabaseValue> {QStringLiteral("Safari"), QStringLiteral("org.x")}));
    // The first part limits the deletion to rows with a known source. A clip with neither a name
    // nor a bundle id therefore stays, even when just the selected applications are wanted.
    filter.appScope = ExportAppScope::IncludeOnlySelected;
    EXPECT_TRUE(exportAppScopeStatements(filter)[0].sql.startsWith(
        QStringLiteral("DELETE FROM clip WHERE ((sourceApp IS NOT NULL AND sourceApp <> '') OR (sourceBundleID IS "
                       "NOT NULL AND sourceBundleID <> '')) AND NOT (")));
    // An entry with both parts empty can match nothing. No statement is made, so this scope then
    // deletes no row instead of every row with a known source.
    filter.appSelection = {{QString(), QString()}};
    EXPECT_TRUE(exportAppScopeStatements(filter).isEmpty());
    // Without a scope the selection has no effect, even when it is filled.
    filter.appScope.reset();
    filter.appSelection = {{QString(), QStringLiteral("Safari")}};
    EXPECT_TRUE(exportAppScopeStatements(filter).isEmpty());
}

TEST(ExportStatementsTest, DescriptionAndMissingDataDetail)
{
    ExportFilter plain;
    plain.includePrivate = false;
    EXPECT_EQ(exportFilterDescription(plain), QStringLiteral("mode=fullContent includePrivate=false"));
    ExportFilter meta = plain;
    meta.mode = ExportFilter::Mode::MetadataOnly;
    // Empty kinds still show as "kinds=", because they mean that nothing is kept, while empty
    // exception sets change nothing and are left out.
    meta.kinds = QSet<ClipboardContentType> {};
    meta.exceptCollections = QSet<QUuid> {};
    meta.exceptClipIDs = QSet<QUuid> {};
    EXPECT_EQ(exportFilterDescription(meta), QStringLiteral("mode=metadataOnly includePrivate=false kinds="));
    // Kinds are listed by name, image before text. Exceptions show as counts, and the collection,
    // the dates and the note as bare words, so no id or note text gets into the description. An
    // empty note still counts as set, and the scope, here without a selection, adds no word.
    ExportFilter full = plain;
    full.kinds = QSet {ClipboardContentType::Text, ClipboardContentType::Image};
    full.pinnedOnly = true;
    full.exceptClipIDs = QSet {QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
    full.exceptCollections = QSet {QUuid::createUuid()};
    full.onlyCollection = QUuid::createUuid();
    full.dateRange = {Timestamp(), Timestamp()};
    full.notePredicate = QString();
    full.appScope = ExportAppScope::ExcludeSelected;
    EXPECT_EQ(exportFilterDescription(full),
        QStringLiteral("mode=fullContent includePrivate=false kinds=image+text pinnedOnly onlyCollection "
                       "exceptCollections=1 exceptClipIDs=3 dateRange notePredicate"));

    // The grouping of digits and the joining of the list depend on the locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(missingDataFailureDetail(1, {QStringLiteral("image")}), QStringLiteral("1 clip (Image)"));
    EXPECT_EQ(missingDataFailureDetail(2, {QStringLiteral("image")}), QStringLiteral("2 clips (Image)"));
    EXPECT_EQ(missingDataFailureDetail(1, {QStringLiteral("text"), QStringLiteral("image")}),
        QStringLiteral("1 clip (Image and Text)"));
    // The kinds are put in alphabetical order whatever order they are given in, three of them take
    // a comma before "and", and a count of 0 takes the plural.
    EXPECT_EQ(missingDataFailureDetail(0, {QStringLiteral("text"), QStringLiteral("code"), QStringLiteral("image")}),
        QStringLiteral("0 clips (Code, Image, and Text)"));
    // A kind that is not known is shown by its raw name, without a capital.
    EXPECT_EQ(missingDataFailureDetail(1200, {QStringLiteral("hologram"), QStringLiteral("file")}),
        QStringLiteral("1,200 clips (File and hologram)"));
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

TEST(ArchiveWorkspaceTest, PrivateFoldersAndLeftoversOfItsOwnDataDirectoryOnly)
{
    QTemporaryDir runtime;
    ArchiveWorkspace::setRootForTesting(runtime.path());
    // These paths just serve to derive two roots; the test does not create the folders they name.
    const QString mine = QStringLiteral("/data/a");
    const QString other = QStringLiteral("/data/b");
    // Declared outside the block so that the path can still be checked once the workspace object
    // is gone.
    QString path;
    {
        auto workspace = ArchiveWorkspace::create(mine, QStringLiteral("tovanel-export-"));
        ASSERT_TRUE(workspace.ok());
        path = workspace.value().path();
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("tovanel-export-")));
        // The prefix has 15 characters, which leaves 36 for the part that follows it.
        EXPECT_EQ(QFileInfo(path).fileName().size(), 15 + 36);
        EXPECT_EQ(QFileInfo(path).permissions() & 0x0077, QFile::Permissions());
        EXPECT_EQ(QFileInfo(ArchiveWorkspace::rootFor(mine)).permissions() & 0x0077, QFile::Permissions());
        EXPECT_NE(ArchiveWorkspace::rootFor(mine), ArchiveWorkspace::rootFor(other));
    }
    // The workspace went out of scope with the block, and its folder must have gone with it.
    EXPECT_FALSE(QFileInfo::exists(path));

    // Puts the same three folders under both roots, as if earlier runs had left them. The clean-up
    // for one data directory takes the export and import folders, spares a name without those
    // prefixes and leaves the other root's three alone.
    for (const QString& dataDirectory : {mine, other}) {
        for (const char* name : {"tovanel-export-1", "tovanel-import-2", "keep-me"}) {
            QDir().mkpath(ArchiveWorkspace::rootFor(dataDirectory) + QLatin1Char('/') + QLatin1String(name));
        }
    }
    ArchiveWorkspace::removeLeftovers(mine);
    EXPECT_EQ(QDir(ArchiveWorkspace::rootFor(mine)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("keep-me")});
    EXPECT_EQ(QDir(ArchiveWorkspace::rootFor(other)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
    ArchiveWorkspace::setRootForTesting({});
}

} // namespace
} // namespace tovanel
