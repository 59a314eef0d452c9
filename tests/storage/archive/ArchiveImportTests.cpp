/*
 * Exports one history store to an archive file, imports that file into a second store, and checks
 * what the second store then holds. The fixture keeps a source and a target installation with keys
 * of their own, so a value that arrives readable must have been opened and sealed again on the
 * way. Tests either export the source through the real exporter or assemble an archive by hand
 * from a snapshot of it, then run a replace or a merge. Successful imports are judged by rows,
 * blobs, pins and the returned report. Refused ones are mostly judged by hashing the target folder
 * before and after. Both routes write to one archive path, so an import reads whatever was written
 * last.
 */
#include "ArchiveTestSupport.h"
#include "platform/testing/LogCapture.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/ClipPageReader.h"
#include "storage/DatabaseFiles.h"
#include "storage/HistoryMeta.h"
#include "storage/Sealing.h"
#include "storage/StoreTestSupport.h"
#include "storage/archive/ArchiveImport.h"
#include "storage/archive/ArchiveJobs.h"
#include "storage/archive/ArchiveManifest.h"
#include "storage/archive/ArchiveStaging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>

namespace tovanel {
namespace {

using testing::await;
using testing::textClip;

// One data folder: its store and what a failed restore must leave byte-identical.
struct Installation {
    // Declared before the store, so it is destroyed after it: this struct lets go of the database
    // before the folder is deleted.
    QTemporaryDir dir;
    std::shared_ptr<SQLiteHistoryStore> store;

    QString databasePath() const { return dir.path() + QStringLiteral("/tovanel.sqlite"); }
    // The store is handed over through the member because ASSERT_TRUE returns without a value and
    // so needs a void function. Call this before any other method, as they all go through the
    // store or the files it creates.
    void open(std::optional<QByteArray> atRest, std::optional<QByteArray> fileKey)
    {
        auto created = SQLiteHistoryStore::create(databasePath(), std::nullopt, std::move(atRest), std::move(fileKey));
        ASSERT_TRUE(created.ok());
        store = created.value();
    }
    // Every file of the folder with its hash, after folding the log into the database.
    QMap<QString, QByteArray> fingerprint() const
    {
        (void)store->database().checkpointTruncate();
        // Keyed by full path, so a file that appears, vanishes or is renamed changes the map just
        // as altered bytes do.
        QMap<QString, QByteArray> files;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // SQLite's -shm file is a rebuildable index and the -wal file has just been folded in.
            // Plain reads can touch both, so hashing them would report differences where no stored
            // data changed.
            if (path.endsWith(QStringLiteral("-shm")) || path.endsWith(QStringLiteral("-wal"))) {
                continue;
            }
            files.insert(path, QCryptographicHash::hash(testing::readBytes(path), QCryptographicHash::Sha256));
        }
        return files;
    }
    // Reads one integer. A result with no integer in it comes back as -1, which COUNT(*) cannot
    // give, so a query that went wrong does not pass for an empty table.
    qint64 count(const QString& sql, const StatementArguments& args = {}) const
    {
        return store->database()
            .pool()
            .readSync([&](DatabaseConnection& db) { return db.fetchValue(sql, args); })
            .valueOr({})
            .toInteger()
            .value_or(-1);
    }
    // Reads one value as text and leaves it unset when there is none, so a comparison with an
    // expected string fails instead of matching an empty one.
    std::optional<QString> text(const QString& sql, const StatementArguments& args = {}) const
    {
        return store->database()
            .pool()
            .readSync([&](DatabaseConnection& db) { return db.fetchValue(sql, args); })
            .valueOr({})
            .toText();
    }
    // Every row of the clip table by id, each column as "<type>:<value>", a sealed value opened with the store's key
    // (sealing draws a fresh nonce, and the two stores have keys of their own) and marked so.
    QMap<QString, std::string> clipRows() const
    {
        // The values are std::string because gtest prints that type as text, which keeps a
        // differing row legible in the failure message.
        QMap<QString, std::string> rows;
        const std::optional<QByteArray> key = store->atRestKey();
        (void)store->database().pool().readSync([&](DatabaseConnection& db) {
            return db.forEachRow(QStringLiteral("SELECT * FROM clip"), {}, [&](const Statement& row) {
                QStringList columns;
                for (int c = 0; c < row.columnCount(); ++c) {
                    const DatabaseValue value = row.value(c);
                    // The type number goes in front so that a NULL, shown as the word NULL, still
                    // differs from a text that reads NULL, and an empty text differs from a
                    // missing one.
                    QString shown = QString::number(static_cast<int>(value.type())) + QLatin1Char(':');
                    if (const QByteArray* bytes = value.blob(); bytes && isSealedData(*bytes)) {
                        // The opened bytes are shown as hex since they need not be printable. A
                        // value the key cannot open appears as the hex of a fixed word, so it
                        // stands out against a row that opened properly.
                        shown += QStringLiteral("sealed:")
                            + QString::fromLatin1(openSealedData(*bytes, key).value_or("unopenable").toHex());
                    } else {
                        shown += value.toText().value_or(QStringLiteral("NULL"));
                    }
                    columns.append(row.columnName(c) + QLatin1Char('=') + shown);
                }
                // QMap sorts by id, so two stores compare equal whatever order their tables return
                // the rows in.
                rows.insert(
                    row.text(row.columnIndex(QStringLiteral("id"))), columns.join(QLatin1Char('\n')).toStdString());
            });
        });
        return rows;
    }
    // Runs SQL directly on the pool's writer, past the store's own methods, for states the tests
    // need to set up by hand: collections, an empty cloudRef, an emptied clip table.
    StorageResult<void> exec(const QString& sql, const StatementArguments& args = {}) const
    {
        return store->database().pool().writeSync([&](DatabaseConnection& db) { return db.execute(sql, args); });
    }
};

// Builds a fresh source and target for each test, and offers helpers that record clips, write the
// archive and import it. The checks shared by many tests are expectReplaceRestoresTheSourceRows
// for success and expectRefused for failure.
class ArchiveImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the stores open, so that working directories made during the test go under a
        // temporary folder.
        ArchiveWorkspace::setRootForTesting(m_runtime.path());
        // The source has both an at-rest key and a file key, the target a different at-rest key
        // and no file key. Copying sealed bytes across unchanged would therefore leave values the
        // target cannot open.
        m_source.open(testing::testKey('a'), testing::testKey('f'));
        m_target.open(testing::testKey('b'), std::nullopt);
    }
    // Both settings belong to the classes and not to this fixture, so they would outlive the test.
    // gtest runs TearDown even when an assertion ended the body early, so the next test starts
    // without a leftover root or fault.
    void TearDown() override
    {
        ArchiveWorkspace::setRootForTesting({});
        ArchiveImport::setPostCommitFaultForTesting({});
    }

    // The one archive file that exportSource and writeHandArchive write and import reads. It lies
    // outside both data folders, so rewriting it does not show in a fingerprint.
    QString archivePath() const { return m_outside.path() + QStringLiteral("/a.tovanelbak"); }

    // Starts from a text clip whose text contains the blob name, so images with different blobs
    // get different content hashes and do not count as the same item.
    static ProcessedClip imageClip(const QString& blob, double at)
    {
        ProcessedClip clip = textClip(QStringLiteral("image ") + blob, at);
        clip.kind = ClipboardContentType::Image;
        // The text is cleared after textClip has set the hash, which leaves an image without text
        // that is still distinct from the others.
        clip.contentText.clear();
        clip.blobPath = blob;
        clip.thumbnailData = QByteArray("thumb");
        return clip;
    }

    // Stores the clip and returns its id, or a null id when recording failed. The function returns
    // a value, so it uses EXPECT, which marks the test failed and lets it run on.
    QUuid record(Installation& where, const ProcessedClip& clip)
    {
        auto id = await(where.store->recordCopy(clip));
        EXPECT_TRUE(id.ok());
        return id ? id.value() : QUuid();
    }

    // Exports the whole source history over any earlier archive. Without arguments the archive has
    // no key and no sidecars.
    void exportSource(const ArchiveKey& key = ArchiveKey::none(), const QMap<QString, QByteArray>& sidecars = {})
    {
        auto exported = await(exportArchive(*m_source.store, ExportFilter::everything(), sidecars, archivePath(), key));
        ASSERT_TRUE(exported.ok()) << exported.error().description().toStdString();
    }

    // Imports the current archive into the target and waits for the outcome. The default limit
    // lies far above the number of rows in these tests, so the returned history is complete unless
    // a test passes a smaller limit or none.
    StorageResult<ImportCoreResult> import(ImportMode mode, const ArchiveKey& key = ArchiveKey::none(),
        SidecarHook hook = {}, std::optional<int> mirrorLimit = 100000)
    {
        return await(importArchive(*m_target.store, archivePath(), mode, key, mirrorLimit, std::move(hook)));
    }

    // A replace restore of the source's archive onto a target holding a row of its own gives back every archived row,
    // each column as it was.
    void expectReplaceRestoresTheSourceRows(const ArchiveKey& key, qsizetype rows)
    {
        // This row gives the replace something to remove. If it survived, its id would make the
        // two key lists below differ.
        record(m_target, textClip(QStringLiteral("replaced"), 60));
        auto result = import(ImportMode::Replace, key);
        ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
        const QMap<QString, std::string> restored = m_target.clipRows();
        const QMap<QString, std::string> archived = m_source.clipRows();
        // The ids have to agree before the values are compared, because QMap::value returns an
        // empty string for a missing id and would blur a lost row with a changed one.
        ASSERT_EQ(restored.keys(), archived.keys());
        // The expected count rules out two equally empty tables, which would otherwise compare as
        // equal.
        ASSERT_EQ(restored.size(), rows);
        for (const QString& id : archived.keys()) {
            // EXPECT lets the loop go on, so one run reports each row that differs.
            EXPECT_EQ(restored.value(id), archived.value(id));
        }
    }

    // Restoring must fail and leave the target folder exactly as it was, with no working directory.
    void expectRefused(ImportMode mode, const StorageError& expected, const ArchiveKey& key = ArchiveKey::none(),
        SidecarHook hook = {})
    {
        // Taken right before the import, so earlier changes to the target, including those of
        // previous cases in the same test, belong to the state that must be kept.
        const auto before = m_target.fingerprint();
        auto result = import(mode, key, std::move(hook));
        // This has to be fatal: error() has a meaning only for a failed result.
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), expected) << result.error().description().toStdString();
        EXPECT_EQ(m_target.fingerprint(), before);
        // The fingerprint covers the data folder alone, so the working directories are checked
        // separately. Hidden entries count too.
        EXPECT_TRUE(QDir(ArchiveWorkspace::rootFor(m_target.dir.path()))
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                        .isEmpty());
    }

    // An archive written by hand: the given entries after the manifest, with their true checksums (none for names
    // beginning with "unlisted") unless `checksums` says otherwise.
    void writeHandArchive(const QList<QPair<QString, QByteArray>>& entries,
        std::optional<QMap<QString, QString>> checksums = std::nullopt, bool manifestFirst = true,
        const ArchiveKey& key = ArchiveKey::none())
    {
        // Three files are built in turn: the body with the data entries, the container that adds
        // the count and manifest, and the archive that wraps the container with the key. The body
        // comes first because the manifest needs its checksums.
        const QString body = m_outside.path() + QStringLiteral("/body");
        QFile out(body);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QMap<QString, QString> sums;
        for (const auto& [name, bytes] : entries) {
            const QString sum = archive::appendDataEntry(name, bytes, out).value();
            // An unlisted entry is still written to the body. It merely gets no checksum, which is
            // how the tests produce an entry the import should skip.
            if (!name.startsWith(QStringLiteral("unlisted"))) {
                sums.insert(name, sum);
            }
        }
        out.close();
        ArchiveManifest manifest;
        // Checksums passed in replace the computed ones as a whole and are not merged with them,
        // so a caller must list every entry it wants to be listed.
        manifest.checksums = checksums.value_or(sums);
        // The container stays on disk after the call. Some tests read it back, append an entry or
        // change its count, and wrap it again.
        const QString container = m_outside.path() + QStringLiteral("/container");
        // With false, no manifest is written anywhere: the container is just the little-endian
        // entry count followed by the data entries.
        if (manifestFirst) {
            // The number passed here counts the data entries. The count at the head of the
            // container includes the manifest as well, so two data entries give 3.
            ASSERT_TRUE(archive::writeContainer(container, manifest.toJSON(), body, entries.size()).ok());
        } else {
            ASSERT_TRUE(testing::writeBytes(container, testing::le32(entries.size()) + testing::readBytes(body)));
        }
        ASSERT_TRUE(archive::writeArchive(container, archivePath(), key).ok());
    }

    // The snapshot of a source holding one image with blob "pic.png" and one text.
    QByteArray sourceSnapshot()
    {
        // Besides returning the snapshot, this leaves the two rows in the source and a keyless
        // archive of them at archivePath(). One test uses that archive and ignores the returned
        // bytes.
        EXPECT_TRUE(m_source.store->blobStore().write(QByteArray("picture"), QStringLiteral("pic.png")));
        record(m_source, imageClip(QStringLiteral("pic.png"), 100));
        record(m_source, textClip(QStringLiteral("words"), 200));
        exportSource();
        auto opened = testing::openArchive(archivePath(), ArchiveKey::none(), m_outside.path());
        // The database is taken back out of a real export, so handmade archives start from a valid
        // snapshot. An archive that cannot be opened yields an empty array.
        return opened ? opened.value().bytes(QStringLiteral("snapshot.sqlite")) : QByteArray();
    }

    // Holds the working directories of the imports. The temporary folders are declared before the
    // installations and are therefore removed after them.
    QTemporaryDir m_runtime;
    // Scratch space for archives, containers and edited snapshots, kept apart from the data
    // folders that are fingerprinted.
    QTemporaryDir m_outside;
    Installation m_source;
    Installation m_target;
};

// Follows one full replace under a recovery key: rows, blob, pins, note, collection and sidecars
// arrive, and the target's own rows and blob are gone. It then checks that the new rows are stored
// sealed.
TEST_F(ArchiveImportTest, ReplaceRestoresRowsBlobsAndCollectionsAndSealsAfterwards)
{
    ASSERT_TRUE(m_source.store->blobStore().write(QByteArray("picture"), QStringLiteral("pic.png")));
    record(m_source, imageClip(QStringLiteral("pic.png"), 100));
    ProcessedClip pinnedOld = textClip(QStringLiteral("old pin"), 150);
    ProcessedClip pinnedNew = textClip(QStringLiteral("new pin"), 300);
    const QUuid oldPin = record(m_source, pinnedOld);
    const QUuid newPin = record(m_source, pinnedNew);
    ASSERT_TRUE(await(m_source.store->setPinned(true, newPin)).ok());
    ASSERT_TRUE(await(m_source.store->setPinned(true, oldPin)).ok());
    // The older copy, from time 150, is placed ahead of the newer one from 300. Ordering by copy
    // time would give the reverse, so the check further down can tell the two apart.
    ASSERT_TRUE(await(m_source.store->setPinnedOrder({oldPin, newPin})).ok());
    ASSERT_TRUE(await(m_source.store->setNote(QStringLiteral("a note"), oldPin)).ok());
    const QString collection = QStringLiteral("00000000-0000-0000-0000-0000000000C1");
    ASSERT_TRUE(m_source
                    .exec(QStringLiteral("INSERT INTO collection (id, name, type, sortOrder, createdAt, updatedAt) "
                                         "VALUES (?, 'Mine', 'manual', 0, 1, 2)"),
                        {collection})
                    .ok());
    // The membership hangs on the pinned clip's id. It survives a replace only if the clip comes
    // back under that same id.
    ASSERT_TRUE(m_source
                    .exec(QStringLiteral("INSERT INTO collectionMembership (collectionId, clipId) VALUES (?, ?)"),
                        {collection, clipIDText(oldPin)})
                    .ok());
    const ArchiveKey key = ArchiveKey::fromRecoveryKey(QByteArray(32, 'r'));
    exportSource(key, {{QStringLiteral("collections.json"), "[]"}, {QStringLiteral("extra.json"), "{}"}});

    // The target gets two rows and a blob that the archive does not know. They account for the
    // replaced count of 2, and the blob has to be gone at the end.
    ASSERT_TRUE(m_target.store->blobStore().write(QByteArray("theirs"), QStringLiteral("theirs.png")));
    record(m_target, imageClip(QStringLiteral("theirs.png"), 50));
    record(m_target, textClip(QStringLiteral("something else"), 60));

    auto result = import(ImportMode::Replace, key);
    ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
    // The image and the two pins. A replace counts each restored row as added and none as updated.
    EXPECT_EQ(result.value().report.added, 3);
    EXPECT_EQ(result.value().report.updated, 0);
    EXPECT_EQ(result.value().replacedClipCount, 2);
    // The report holds the sidecars in a QMap, so their names come out sorted.
    EXPECT_EQ(result.value().report.sidecar.keys(),
        (QStringList {QStringLiteral("collections.json"), QStringLiteral("extra.json")}));
    ASSERT_EQ(result.value().mirrorRows.size(), 3);
    // Pins come back in the order the archive had, not by their copy times.
    const std::optional<QByteArray> atRestKey = m_target.store->atRestKey();
    EXPECT_EQ(result.value().mirrorRows.entry(0, atRestKey).id, oldPin);
    EXPECT_EQ(result.value().mirrorRows.entry(0, atRestKey).note, QStringLiteral("a note"));
    EXPECT_EQ(result.value().mirrorRows.entry(1, atRestKey).id, newPin);

    // theirs.png is no longer named by a row, so it has been removed along with the rows it
    // belonged to.
    EXPECT_EQ(m_target.store->blobStore().fileNames(), QSet<QString> {QStringLiteral("pic.png")});
    EXPECT_EQ(m_target.store->blobStore().read(QStringLiteral("pic.png")), QByteArray("picture"));
    // A sealed text is stored as a blob while a plain one has the type text, so 3 means that the
    // rows are sealed, the image with its empty text included.
    EXPECT_EQ(m_target.count(QStringLiteral("SELECT COUNT(*) FROM clip WHERE typeof(contentText) = 'blob'")), 3);
    EXPECT_EQ(m_target.count(
                  QStringLiteral("SELECT COUNT(*) FROM collectionMembership WHERE clipId = ?"), {clipIDText(oldPin)}),
        1);
    // Reads the row from the database through the store, where the checks above looked at the rows
    // handed back in the result.
    auto entry = m_target.store->loadEntryBlocking(oldPin);
    ASSERT_TRUE(entry.ok() && entry.value());
    EXPECT_EQ(entry.value()->note, QStringLiteral("a note"));
    EXPECT_TRUE(QDir(ArchiveWorkspace::rootFor(m_target.dir.path()))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty());
}

// Every column of every restored row is what the archived history held: types (NULL, empty text, blob) and values,
// the sealed ones opened, whichever way the rows were bound on the way in.
TEST_F(ArchiveImportTest, ReplaceRestoresEveryColumnAsItWas)
{
    ASSERT_TRUE(m_source.store->blobStore().write(QByteArray("picture"), QStringLiteral("pic.png")));
    record(m_source, imageClip(QStringLiteral("pic.png"), 100));
    const QUuid noted = record(m_source, textClip(QStringLiteral("with a note"), 150));
    // The note holds characters that take two and three bytes in UTF-8, so a length counted in
    // characters where bytes are meant would cut it short.
    ASSERT_TRUE(await(m_source.store->setNote(QStringLiteral("a note \u00e9\u4e2d"), noted)).ok());
    ASSERT_TRUE(await(m_source.store->setPinned(true, noted)).ok());
    // The carriage return and line feed must both survive, as a conversion of line ends would
    // change the stored text.
    record(m_source, textClip(QStringLiteral("plain \u00fc text\r\nwith lines"), 200));
    // An empty text that is not sealed stays an empty text, not a NULL.
    ASSERT_TRUE(m_source.exec(QStringLiteral("UPDATE clip SET cloudRef = '' WHERE id = ?"), {clipIDText(noted)}).ok());
    exportSource(ArchiveKey::fromRecoveryKey(QByteArray(32, 'r')));
    expectReplaceRestoresTheSourceRows(ArchiveKey::fromRecoveryKey(QByteArray(32, 'r')), 3);
}

// A history of several megabytes is archived with large database pages, a small one with the live file's: either
// restores every row as it was.
TEST_F(ArchiveImportTest, SnapshotsOfEverySizeRestoreEveryRow)
{
    // Each clip holds 32 KiB of text: 3 clips make 96 KiB and 160 make 5 MiB. The expected page
    // sizes are 4096 bytes for the small history and 65536, the largest SQLite allows, for the big
    // one.
    const struct {
        const char* name;
        int clips;
        qint64 pageSize;
    } cases[] = {{"a few items", 3, 4096}, {"several megabytes", 160, 65536}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the source so that the second case holds exactly its own 160 clips. The target
        // needs no clearing, since the replace does that.
        ASSERT_TRUE(m_source.exec(QStringLiteral("DELETE FROM clip")).ok());
        // A fixed seed gives the same texts on each run. It is not reset between clips, so their
        // contents differ and they stay separate items.
        quint32 seed = 7;
        for (int i = 0; i < c.clips; ++i) {
            QString text(32 * 1024, QLatin1Char(' '));
            for (QChar& letter : text) {
                // The product wraps modulo 2^32, as unsigned arithmetic does. The letter comes
                // from the top byte, since the low bits of such a generator repeat quickly. Seed 7
                // becomes 1025555898, whose top byte is 61; 61 % 26 is 9, which gives the letter
                // j.
                seed = seed * 1664525u + 1013904223u;
                letter = QLatin1Char(static_cast<char>('a' + (seed >> 24) % 26));
            }
            record(m_source, textClip(text, 100.0 + i));
        }
        exportSource(ArchiveKey::fromRecoveryKey(QByteArray(32, 'r')));
        const QString snapshot = m_outside.path() + QStringLiteral("/size-check.sqlite");
        // Clears the copy the previous case left, so that no side file of the old database is read
        // together with the new one.
        removeDatabaseFiles(snapshot);
        ASSERT_TRUE(testing::writeBytes(snapshot,
            testing::openArchive(archivePath(), ArchiveKey::fromRecoveryKey(QByteArray(32, 'r')), m_outside.path())
                .value()
                .bytes(QStringLiteral("snapshot.sqlite"))));
        // Asks the snapshot file itself, read from the archive, and not the restored target, whose
        // page size is its own.
        EXPECT_EQ(DatabaseConnection::open(snapshot, DatabaseConnection::Mode::ReadOnly)
                      .value()
                      ->fetchValue(QStringLiteral("PRAGMA page_size"))
                      .value()
                      .toInteger(),
            c.pageSize);
        expectReplaceRestoresTheSourceRows(ArchiveKey::fromRecoveryKey(QByteArray(32, 'r')), c.clips);
    }
}

// The rows a replace hands back for the in-memory history are those a fresh read of the restored table gives: the
// thumbnail only where no blob file holds the image, the pins in their archived order, ties on the copy time by id, and
// only the first rows when the history holds more than the limit.
TEST_F(ArchiveImportTest, ReplaceHandsBackTheRowsAFreshReadLoads)
{
    ASSERT_TRUE(m_source.store->blobStore().write(QByteArray("picture"), QStringLiteral("pic.png")));
    record(m_source, imageClip(QStringLiteral("pic.png"), 100));
    // This clip has a thumbnail but no blob, while the image has both. Between them they cover the
    // two sides of the rule on when a thumbnail is handed back.
    ProcessedClip thumbnailed = textClip(QStringLiteral("with a thumbnail"), 110);
    thumbnailed.thumbnailData = QByteArray("thumb");
    thumbnailed.sourceApp = QStringLiteral("Editor");
    const QUuid noted = record(m_source, thumbnailed);
    ASSERT_TRUE(await(m_source.store->setNote(QStringLiteral("a note"), noted)).ok());
    // Two clips with the same copy time: both reads must settle the tie alike for the lists below
    // to match.
    record(m_source, textClip(QStringLiteral("same time one"), 120));
    record(m_source, textClip(QStringLiteral("same time two"), 120));
    QList<QUuid> pins;
    // The pins are copied at 150, 300 and 250 and arranged in just that order, which follows the
    // copy times in neither direction.
    for (const double at : {150.0, 300.0, 250.0}) {
        pins.append(record(m_source, textClip(QStringLiteral("pin at %1").arg(at), at)));
        ASSERT_TRUE(await(m_source.store->setPinned(true, pins.last())).ok());
    }
    ASSERT_TRUE(await(m_source.store->setPinnedOrder(pins)).ok());
    exportSource();

    const std::optional<QByteArray> atRestKey = m_target.store->atRestKey();
    // The archive holds seven rows: an image, a clip with a thumbnail, two of equal time and three
    // pins. The first limit returns all seven, the second cuts after the three pins and one more.
    // The second round replaces the result of the first.
    for (const int limit : {100000, 4}) {
        auto result = import(ImportMode::Replace, ArchiveKey::none(), {}, limit);
        ASSERT_TRUE(result.ok()) << limit << ": " << result.error().description().toStdString();
        // Reads the restored table with the same limit, so both lists are cut at the same place
        // and can be compared entry by entry.
        auto fresh = m_target.store->database().pool().readSync(
            [&](DatabaseConnection& db) { return ClipPageReader::readPage(db, limit, 7); });
        ASSERT_TRUE(fresh.ok());
        const auto handed = result.value().mirrorRows.entries(atRestKey, 1, 1);
        ASSERT_EQ(handed.size(), std::min(limit, 7)) << limit;
        EXPECT_EQ(handed, fresh.value().entries(atRestKey, 1, 1)) << limit;
        // pins[0] has the oldest copy time of the pins. Finding it first under both limits shows
        // that the archived arrangement decides and that the limit is applied after ordering.
        EXPECT_EQ(handed.first().id, pins[0]) << limit;
    }
}

// The pins an archive holds come back in the order it showed them, whatever their copy times: a replace gives them
// the first places, a merge puts those it adds after the pins the history had.
TEST_F(ArchiveImportTest, RestoredPinsKeepTheArchivedOrder)
{
    QList<QUuid> pins;
    // Pinned in this order, so pins[0] is the copy from 300, pins[1] from 100, pins[2] from 500,
    // pins[3] from 200 and pins[4] from 400.
    for (const double at : {300.0, 100.0, 500.0, 200.0, 400.0}) {
        pins.append(record(m_source, textClip(QStringLiteral("pin copied at %1").arg(at), at)));
        ASSERT_TRUE(await(m_source.store->setPinned(true, pins.last())).ok());
    }
    record(m_source, textClip(QStringLiteral("not pinned"), 600));
    // By copy time this reads 200, 300, 400, 100, 500. It is neither sorted by time nor the order
    // in which the clips were pinned, so neither can pass for the arranged order.
    const QList<QUuid> arranged {pins[3], pins[0], pins[4], pins[1], pins[2]};
    ASSERT_TRUE(await(m_source.store->setPinnedOrder(arranged)).ok());
    exportSource();

    // Reduces a page to the ids of its pinned entries, in page order. The unpinned clip from 600,
    // the newest of the lot, drops out here.
    const auto shownPins = [&](const SealedClipPage& page) {
        QList<QUuid> ids;
        for (const ClipboardEntry& entry : page.entries(m_target.store->atRestKey(), 1, 1)) {
            if (entry.isPinned) {
                ids.append(entry.id);
            }
        }
        return ids;
    };
    // Reads the page anew from the database, so the stored order is checked as well as the one the
    // import hands back.
    const auto freshPage = [&] {
        return m_target.store->database()
            .pool()
            .readSync([](DatabaseConnection& db) { return ClipPageReader::readPage(db, 100, 7); })
            .value();
    };

    auto replaced = import(ImportMode::Replace);
    ASSERT_TRUE(replaced.ok()) << replaced.error().description().toStdString();
    EXPECT_EQ(shownPins(replaced.value().mirrorRows), arranged);
    EXPECT_EQ(shownPins(freshPage()), arranged);

    // A merge into a history with a pin of its own, and with an unpinned twin of one archived pin.
    ASSERT_TRUE(m_target.exec(QStringLiteral("DELETE FROM clip")).ok());
    const QUuid livePin = record(m_target, textClip(QStringLiteral("live pin"), 50));
    ASSERT_TRUE(await(m_target.store->setPinned(true, livePin)).ok());
    // The text must match what the loop above produced for 300 exactly, since a merge recognises
    // the same item by its content and not by its id.
    const QUuid twin = record(m_target, textClip(QStringLiteral("pin copied at 300"), 30));
    auto merged = import(ImportMode::Merge);
    ASSERT_TRUE(merged.ok()) << merged.error().description().toStdString();
    // The live pin keeps the first place and the archived order follows: 200, 300, 400, 100, 500.
    // The twin stands where pins[0] stood, because a row matched by content keeps its live id.
    EXPECT_EQ(shownPins(freshPage()), (QList<QUuid> {livePin, pins[3], twin, pins[4], pins[1], pins[2]}));
}

// Puts four archived rows against a live history so that each meets a different rule: same content
// with newer details, same content with an additional payload, an id already in use, and content
// that is new. A second merge then shows that repeating it changes no item.
TEST_F(ArchiveImportTest, MergeRules)
{
    // Source: a twin with a later note and a pin, a rich payload the live twin lacks, and a new pinned item.
    ProcessedClip shared = textClip(QStringLiteral("shared"), 100);
    ProcessedClip rich = textClip(QStringLiteral("rich text"), 110);
    ProcessedClip clash = textClip(QStringLiteral("source clash"), 120);
    ProcessedClip fresh = textClip(QStringLiteral("fresh"), 400);
    const QUuid sourceShared = record(m_source, shared);
    // The payload path is set on the source's clip alone. The live twin is recorded without one,
    // which is the gap the merge fills.
    rich.richBlobPath = QStringLiteral("r.rich");
    ASSERT_TRUE(m_source.store->blobStore().write(QByteArray("rtf"), QStringLiteral("r.rich")));
    record(m_source, rich);
    record(m_source, clash);
    const QUuid freshID = record(m_source, fresh);

    // Target: the same shared and rich contents (other ids), an existing pin, and an item using the clash's id.
    ProcessedClip liveShared = textClip(QStringLiteral("shared"), 90);
    ProcessedClip liveRich = textClip(QStringLiteral("rich text"), 90);
    ProcessedClip livePin = textClip(QStringLiteral("live pin"), 95);
    // Built with the id of the source's clash clip but with other content, so the archived row
    // cannot be added under its own id.
    ProcessedClip takenID = textClip(QStringLiteral("other content"), 96, clash.id);
    const QUuid liveSharedID = record(m_target, liveShared);
    record(m_target, liveRich);
    const QUuid livePinID = record(m_target, livePin);
    record(m_target, takenID);
    ASSERT_TRUE(await(m_target.store->setPinned(true, livePinID)).ok());
    ASSERT_TRUE(await(m_target.store->setNote(QStringLiteral("live note"), liveSharedID)).ok());
    // The later of the two notes wins, and they are set one after the other. The pause keeps their
    // times from falling together, which would leave no later one.
    QThread::msleep(20);
    ASSERT_TRUE(await(m_source.store->setNote(QStringLiteral("archived note"), sourceShared)).ok());
    // The two pins are set without arranging them, so the order checked below is the one the
    // source gives them by itself.
    ASSERT_TRUE(await(m_source.store->setPinned(true, sourceShared)).ok());
    ASSERT_TRUE(await(m_source.store->setPinned(true, freshID)).ok());
    const QString collection = QStringLiteral("00000000-0000-0000-0000-0000000000C2");
    ASSERT_TRUE(m_source
                    .exec(QStringLiteral("INSERT INTO collection (id, name, type, sortOrder, createdAt, updatedAt) "
                                         "VALUES (?, 'Set', 'manual', 0, 1, 2)"),
                        {collection})
                    .ok());
    ASSERT_TRUE(m_source
                    .exec(QStringLiteral("INSERT INTO collectionMembership (collectionId, clipId) VALUES (?, ?)"),
                        {collection, clipIDText(sourceShared)})
                    .ok());
    exportSource();

    auto result = import(ImportMode::Merge);
    ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
    // The four archived rows divide into 1 added, 2 updated and 1 skipped.
    EXPECT_EQ(result.value().report.added, 1); // fresh
    EXPECT_EQ(result.value().report.updated, 2); // shared (note, pin), rich (payload)
    EXPECT_EQ(result.value().report.skipped, 1); // clash: its id belongs to another item
    EXPECT_EQ(result.value().replacedClipCount, 0);

    // Looked up by the live id: the merged item stays the row the target already had and takes
    // over the archived note and pin.
    auto merged = m_target.store->loadEntryBlocking(liveSharedID);
    ASSERT_TRUE(merged.ok() && merged.value());
    EXPECT_EQ(merged.value()->note, QStringLiteral("archived note"));
    EXPECT_TRUE(merged.value()->isPinned);
    EXPECT_EQ(m_target.text(QStringLiteral("SELECT richBlobPath FROM clip WHERE contentHash = ?"), {rich.contentHash}),
        QStringLiteral("r.rich"));
    // New pins follow the existing one, in the archive's pinned order (which showed the newer copy first).
    EXPECT_EQ(m_target.count(QStringLiteral("SELECT sortOrder FROM clip WHERE id = ?"), {clipIDText(freshID)}),
        m_target.count(QStringLiteral("SELECT sortOrder FROM clip WHERE id = ?"), {clipIDText(livePinID)}) + 1);
    EXPECT_EQ(m_target.count(QStringLiteral("SELECT sortOrder FROM clip WHERE id = ?"), {clipIDText(liveSharedID)}),
        m_target.count(QStringLiteral("SELECT sortOrder FROM clip WHERE id = ?"), {clipIDText(freshID)}) + 1);
    // The archived membership attaches to the live twin.
    EXPECT_EQ(m_target.count(QStringLiteral("SELECT COUNT(*) FROM collectionMembership WHERE clipId = ?"),
                  {clipIDText(liveSharedID)}),
        1);

    // Merging the same archive again changes no item but still moves the content stamp.
    const auto stamp = m_target.text(
        QStringLiteral("SELECT value FROM meta WHERE key = ?"), {QStringLiteral("backup.contentMutationChangedAt")});
    // The item added by the first merge now has a twin of its own, and the clash still meets the
    // foreign id. All four rows are therefore skipped.
    auto again = import(ImportMode::Merge);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value().report.added + again.value().report.updated, 0);
    EXPECT_EQ(again.value().report.skipped, 4);
    EXPECT_NE(m_target.text(QStringLiteral("SELECT value FROM meta WHERE key = ?"),
                  {QStringLiteral("backup.contentMutationChangedAt")}),
        stamp);
    // Without a limit the caller wants no history for memory, so the import hands back an empty
    // one.
    EXPECT_TRUE(import(ImportMode::Merge, ArchiveKey::none(), {}, std::nullopt).value().mirrorRows.size() == 0);
}

// Three collections cover the comparison of update times: 5 against 5 keeps the live one, 9
// against 8 takes the archived one, and one that the target lacks is taken even though its time is
// just 1.
TEST_F(ArchiveImportTest, MergeTakesACollectionOnlyWhenNewerOrMissing)
{
    const auto insertCollection = [](Installation& where, const char* id, const char* name, double updatedAt) {
        ASSERT_TRUE(where
                        .exec(QStringLiteral("INSERT INTO collection (id, name, type, sortOrder, createdAt, updatedAt) "
                                             "VALUES (?, ?, 'manual', 0, 1, ?)"),
                            {QString::fromLatin1(id), QString::fromLatin1(name), updatedAt})
                        .ok());
    };
    insertCollection(m_source, "00000000-0000-0000-0000-0000000000E1", "Archived same time", 5);
    insertCollection(m_source, "00000000-0000-0000-0000-0000000000E2", "Archived newer", 9);
    insertCollection(m_source, "00000000-0000-0000-0000-0000000000E3", "Archived only", 1);
    insertCollection(m_target, "00000000-0000-0000-0000-0000000000E1", "Live same time", 5);
    insertCollection(m_target, "00000000-0000-0000-0000-0000000000E2", "Live older", 8);
    record(m_source, textClip(QStringLiteral("any"), 1));
    exportSource();
    ASSERT_TRUE(import(ImportMode::Merge).ok());
    const auto name = [&](const char* id) {
        return m_target.text(QStringLiteral("SELECT name FROM collection WHERE id = ?"), {QString::fromLatin1(id)});
    };
    EXPECT_EQ(name("00000000-0000-0000-0000-0000000000E1"), QStringLiteral("Live same time"));
    EXPECT_EQ(name("00000000-0000-0000-0000-0000000000E2"), QStringLiteral("Archived newer"));
    EXPECT_EQ(name("00000000-0000-0000-0000-0000000000E3"), QStringLiteral("Archived only"));
}

// Makes the import fail at successive stages: the key, the end of the envelope, the hook, and the
// check for changes just before writing. After each one the target has to be what it was.
TEST_F(ArchiveImportTest, FailuresLeaveTheTargetUntouched)
{
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("img%1.png").arg(i);
        // Large enough for the archive to span several messages of its envelope.
        ASSERT_TRUE(m_source.store->blobStore().write(QByteArray(100000, 'p') + name.toUtf8(), name));
        record(m_source, imageClip(name, 100 + i));
    }
    record(m_target, textClip(QStringLiteral("mine"), 10));
    // No row names this file. It has to be there at the end, so a failed restore must not clear
    // out files on its way.
    ASSERT_TRUE(m_target.store->blobStore().write(QByteArray("kept"), QStringLiteral("kept.png")));
    const ArchiveKey passphrase = ArchiveKey::fromPassphrase(QStringLiteral("right"));
    exportSource(passphrase);

    expectRefused(ImportMode::Replace, StorageError::decryptionFailed(), ArchiveKey::fromPassphrase(u"wrong"_qs));
    // Cut short, or damaged, in its last message: the entries read before it were staged, and go again.
    const QByteArray whole = testing::readBytes(archivePath());
    QByteArray damaged = whole;
    // Flips a single bit in the fifth byte from the end, which an authenticated envelope must
    // notice although the length is right.
    damaged[damaged.size() - 5] = static_cast<char>(damaged[damaged.size() - 5] ^ 1);
    for (const QByteArray& bytes : {whole.left(whole.size() - 10), damaged}) {
        ASSERT_TRUE(testing::writeBytes(archivePath(), bytes));
        expectRefused(ImportMode::Replace, StorageError::decryptionFailed(), passphrase);
    }
    // Puts the intact archive back, so the failures below come from the hook and not from the
    // damage above.
    ASSERT_TRUE(testing::writeBytes(archivePath(), whole));
    // A failing hook stops before any row is written; the three staged blobs go again.
    expectRefused(ImportMode::Replace,
        StorageError::verificationFailed(QStringLiteral("collections.json could not be decoded")), passphrase,
        [](const QMap<QString, QByteArray>&) {
            return QtFuture::makeReadyFuture(StorageResult<void>(
                StorageError::verificationFailed(QStringLiteral("collections.json could not be decoded"))));
        });
    // A change of the live history while the archive was staged refuses the restore, by either mode.
    auto target = m_target.store;
    // Gives each round its own text and copy time, so the clip recorded by the hook is a new row
    // and not a repeat of the previous one.
    int typed = 0;
    for (const ImportMode mode : {ImportMode::Merge, ImportMode::Replace}) {
        ++typed;
        // The hook runs after staging and before the write, so a clip recorded here is exactly a
        // change in between. expectRefused does not fit, because the hook itself alters the target
        // folder.
        auto changed = import(mode, passphrase, [target, typed](const QMap<QString, QByteArray>&) {
            (void)await(target->recordCopy(textClip(QStringLiteral("typed meanwhile %1").arg(typed), 500 + typed)));
            return QtFuture::makeReadyFuture(StorageResult<void>());
        });
        ASSERT_FALSE(changed.ok());
        EXPECT_EQ(changed.error(),
            StorageError::importFailed(
                QStringLiteral("history changed while the restore was being prepared; retry the restore")));
        // One row from the start and one per round: 2 after the merge, 3 after the replace. The
        // clip that arrived in the meantime is kept, even where a replace had been asked for.
        EXPECT_EQ(m_target.count(QStringLiteral("SELECT COUNT(*) FROM clip")), 1 + typed);
    }
    EXPECT_EQ(m_target.store->blobStore().fileNames(), QSet<QString> {QStringLiteral("kept.png")});
}

// The snapshot carries two rows with one content hash, which the target's own unique index refuses
// during the write. The replace has to roll back as a whole and not keep the rows written before
// the duplicate.
TEST_F(ArchiveImportTest, ReplaceWithDuplicateContentFailsWhole)
{
    const QByteArray snapshot = sourceSnapshot();
    const QString path = m_outside.path() + QStringLiteral("/dup.sqlite");
    ASSERT_TRUE(testing::writeBytes(path, snapshot));
    {
        auto db = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadWrite);
        ASSERT_TRUE(db.ok());
        // The unique index would refuse a copy; a hostile snapshot simply has none.
        auto indexes = db.value()->fetchColumn(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'clip' AND sql LIKE "
                           "'%contentHash%'"));
        for (const auto& index : indexes.value()) {
            ASSERT_TRUE(db.value()->execute(QStringLiteral("DROP INDEX \"%1\"").arg(*index.toText())).ok());
        }
    }
    record(m_target, textClip(QStringLiteral("mine"), 10));
    // Two rows of the same content under distinct ids.
    {
        auto db = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadWrite);
        // The column names come from the table itself, so the copy below includes each column
        // whatever the schema holds.
        auto columns = db.value()->fetchColumn(QStringLiteral("SELECT name FROM pragma_table_info('clip')"));
        QStringList names;
        for (const auto& c : columns.value()) {
            names.append(*c.toText());
        }
        QStringList select = names;
        // Replaces the id by a fixed literal and leaves the other columns as they are. The copied
        // row therefore differs from its original in the id alone.
        select[names.indexOf(QStringLiteral("id"))] = QStringLiteral("'00000000-0000-0000-0000-0000000000D1'");
        ASSERT_TRUE(db.value()
                        ->execute(QStringLiteral("INSERT INTO clip (%1) SELECT %2 FROM clip WHERE kind = 'text'")
                                      .arg(names.join(u','), select.join(u',')))
                        .ok());
    }
    // Both connections are closed by the end of their blocks, so the file on disk is complete when
    // it is read. The blob is supplied because the image row still refers to it.
    writeHandArchive({{QStringLiteral("snapshot.sqlite"), testing::readBytes(path)},
        {QStringLiteral("blobs/pic.png"), QByteArray("picture")}});
    const auto before = m_target.fingerprint();
    auto result = import(ImportMode::Replace);
    ASSERT_FALSE(result.ok());
    // The code is that of a database failure and not of a failed verification: staging accepts
    // this snapshot, and it is the write that stops.
    EXPECT_EQ(result.error().code, StorageError::Code::Database);
    EXPECT_EQ(m_target.fingerprint(), before);
}

// A membership of a clip the archive lacks fails a replace whole, as the live foreign keys refuse it; the writer has
// its foreign keys on again after the refused replace and after one that succeeds.
TEST_F(ArchiveImportTest, ReplaceKeepsTheForeignKeys)
{
    const QByteArray snapshot = sourceSnapshot();
    const auto blob = QPair {QStringLiteral("blobs/pic.png"), QByteArray("picture")};
    const QString path = m_outside.path() + QStringLiteral("/orphan.sqlite");
    ASSERT_TRUE(testing::writeBytes(path, snapshot));
    {
        auto db = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadWrite);
        ASSERT_TRUE(db.ok());
        // The clip id ending in D9 belongs to no row of the snapshot. The insert is accepted in
        // this edited copy, while the live store refuses its like.
        ASSERT_TRUE(db.value()
                        ->execute(QStringLiteral(
                            "INSERT INTO collection (id, name, type, sortOrder, createdAt, updatedAt) VALUES "
                            "('00000000-0000-0000-0000-0000000000C3', 'Set', 'manual', 0, 1, 2);"
                            "INSERT INTO collectionMembership (collectionId, clipId) VALUES "
                            "('00000000-0000-0000-0000-0000000000C3', '00000000-0000-0000-0000-0000000000D9')"))
                        .ok());
    }
    record(m_target, textClip(QStringLiteral("mine"), 10));
    // Tries to insert a membership whose collection and clip both do not exist. It doubles as a
    // probe: the insert fails as long as the writer enforces foreign keys, and would go through if
    // they had been left off.
    const auto orphanMembership = [&] {
        return m_target.exec(QStringLiteral("INSERT INTO collectionMembership (collectionId, clipId) VALUES "
                                            "('00000000-0000-0000-0000-0000000000C4', 'nothing')"));
    };

    // The writer's page cache and automatic checkpoint, which the write changes for its length, are as they were
    // afterwards too, whether it failed or committed.
    const auto writerSettings = [&] {
        return m_target.store->database().pool().writeWithoutTransactionSync([](DatabaseConnection& db) {
            return QPair {db.fetchValue(QStringLiteral("PRAGMA cache_size")).value().toInteger(),
                db.fetchValue(QStringLiteral("PRAGMA wal_autocheckpoint")).value().toInteger()};
        });
    };
    // Recorded before the first import, so both the refused and the successful replace are
    // compared with the untouched state.
    const auto settings = writerSettings();

    writeHandArchive({{QStringLiteral("snapshot.sqlite"), testing::readBytes(path)}, blob});
    const auto before = m_target.fingerprint();
    auto refused = import(ImportMode::Replace);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, StorageError::Code::Database);
    // Compared before the probe runs, so that the probe's own attempt to write cannot enter into
    // the result.
    EXPECT_EQ(m_target.fingerprint(), before);
    EXPECT_FALSE(orphanMembership().ok());
    EXPECT_EQ(writerSettings(), settings);

    // The unedited snapshot has no orphan, so this time the replace commits and the same two
    // checks apply to the other way out.
    writeHandArchive({{QStringLiteral("snapshot.sqlite"), snapshot}, blob});
    ASSERT_TRUE(import(ImportMode::Replace).ok());
    EXPECT_FALSE(orphanMembership().ok());
    EXPECT_EQ(writerSettings(), settings);
}

// Goes through the reasons for refusing an archive while it is staged, before a row is written.
// The target holds one clip throughout, and the expected message tells which check stopped the
// import.
TEST_F(ArchiveImportTest, StagingRefusals)
{
    const QByteArray snapshot = sourceSnapshot();
    const auto snap = QPair {QStringLiteral("snapshot.sqlite"), snapshot};
    const auto blob = QPair {QStringLiteral("blobs/pic.png"), QByteArray("picture")};
    record(m_target, textClip(QStringLiteral("mine"), 10));

    const auto verification = [](const QString& text) { return StorageError::verificationFailed(text); };
    writeHandArchive({snap, blob}, std::nullopt, false);
    expectRefused(ImportMode::Replace, verification(QStringLiteral("missing manifest or snapshot")));
    // This archive has a manifest but no snapshot, the previous one a snapshot but no manifest.
    // Both are reported with the same message.
    writeHandArchive({blob});
    expectRefused(ImportMode::Replace, verification(QStringLiteral("missing manifest or snapshot")));
    // The image row names pic.png, and the archive does not supply it.
    writeHandArchive({snap});
    expectRefused(ImportMode::Replace, verification(QStringLiteral("snapshot references 1 missing blob entry")));

    // A blob name must be a plain, visible file name: empty names, subfolders, the two dot names
    // and hidden files are refused. The valid snapshot and blob go along, so the name is the sole
    // reason.
    for (const char* name : {"blobs/", "blobs/a/b", "blobs/.", "blobs/..", "blobs/.hidden"}) {
        writeHandArchive({snap, blob, {QString::fromUtf8(name), QByteArray("x")}});
        expectRefused(
            ImportMode::Merge, verification(QStringLiteral("invalid blob entry name: ") + QString::fromUtf8(name)));
    }
    // Joined from pieces because the loop above converts C strings, which would end at the NUL and
    // leave a harmless name.
    const QString withNul = QStringLiteral("blobs/a") + QChar(0) + QStringLiteral("b");
    writeHandArchive({snap, blob, {withNul, QByteArray("x")}});
    expectRefused(ImportMode::Merge, verification(QStringLiteral("invalid blob entry name: ") + withNul));

    // The snapshot's checksum is right and the blob's is that of other bytes, so the message has
    // to name the blob.
    QMap<QString, QString> wrong {{QStringLiteral("snapshot.sqlite"), sha256HexString(snapshot)},
        {QStringLiteral("blobs/pic.png"), sha256HexString("other")}};
    writeHandArchive({snap, blob}, wrong);
    expectRefused(ImportMode::Merge, verification(QStringLiteral("checksum mismatch: blobs/pic.png")));
    wrong[QStringLiteral("blobs/pic.png")] = sha256HexString("picture");
    // The checksum of the blob is corrected, and the manifest now lists an entry that does not
    // exist in the container. A listed entry that never arrives counts as a mismatch.
    wrong[QStringLiteral("promised.json")] = sha256HexString("");
    writeHandArchive({snap, blob}, wrong);
    expectRefused(ImportMode::Merge, verification(QStringLiteral("checksum mismatch: promised.json")));

    // An existing file of the same name with other bytes conflicts.
    ASSERT_TRUE(m_target.store->blobStore().write(QByteArray("different"), QStringLiteral("pic.png")));
    writeHandArchive({snap, blob});
    expectRefused(ImportMode::Merge,
        StorageError::importFailed(QStringLiteral("existing blob conflicts with archive entry: blobs/pic.png")));
    // Removes the conflicting file, as it would otherwise stop the cases that follow.
    m_target.store->blobStore().removeFiles({QStringLiteral("pic.png")});

    // Sidecars up to 16 MiB are kept; one byte more is refused unread. Unlisted entries are skipped.
    const QByteArray largest(16777216, 's');
    writeHandArchive({snap, blob, {QStringLiteral("big.json"), largest}, {QStringLiteral("unlisted.bin"), "zz"}});
    // This merge succeeds and so changes the target. The cases after it still work because
    // expectRefused takes its fingerprint anew.
    auto accepted = import(ImportMode::Merge);
    ASSERT_TRUE(accepted.ok()) << accepted.error().description().toStdString();
    EXPECT_EQ(accepted.value().report.sidecar.value(QStringLiteral("big.json")).size(), 16777216);
    EXPECT_FALSE(accepted.value().report.sidecar.contains(QStringLiteral("unlisted.bin")));
    writeHandArchive({snap, blob, {QStringLiteral("big.json"), largest + "s"}});
    expectRefused(ImportMode::Merge, verification(QStringLiteral("sidecar too large: big.json")));

    // An entry without a checksum is skipped, but one that claims more bytes than the container holds is cut short.
    writeHandArchive({snap, blob});
    const QString container = m_outside.path() + QStringLiteral("/container");
    // Appends an entry by hand: the name length 12, the name, a claimed length of 1000 and then
    // just 10 bytes.
    QByteArray cut
        = testing::readBytes(container) + testing::le32(12) + "unlisted.bin" + testing::le64(1000) + "ten bytes!";
    // The first four bytes hold the entry count. It rises from 3 (manifest, snapshot and blob) to
    // 4, as otherwise the appended entry would lie beyond the last one counted.
    cut.replace(0, 4, testing::le32(4));
    ASSERT_TRUE(testing::writeBytes(container, cut));
    ASSERT_TRUE(archive::writeArchive(container, archivePath(), ArchiveKey::none()).ok());
    expectRefused(ImportMode::Merge, verification(QStringLiteral("truncated archive")));
}

// Rows that name blobs the archive cannot hold are refused without gathering their names: a name no file can have at
// its first row, names the archive lacks once a thousand of them are counted.
TEST_F(ArchiveImportTest, RowsNamingBlobsTheArchiveCannotHoldAreRefused)
{
    const QByteArray snapshot = sourceSnapshot();
    const auto blob = QPair {QStringLiteral("blobs/pic.png"), QByteArray("picture")};
    record(m_target, textClip(QStringLiteral("mine"), 10));
    // Applies a change to a fresh copy of the snapshot and returns it as an archive entry. The
    // inner block closes the connection before the file is read, so the bytes contain the change.
    const auto crafted = [&](const std::function<void(DatabaseConnection&)>& change) {
        const QString path = m_outside.path() + QStringLiteral("/crafted.sqlite");
        removeDatabaseFiles(path);
        EXPECT_TRUE(testing::writeBytes(path, snapshot));
        {
            auto db = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadWrite);
            EXPECT_TRUE(db.ok());
            change(*db.value());
        }
        return QPair {QStringLiteral("snapshot.sqlite"), testing::readBytes(path)};
    };

    // A name of 400 characters is longer than the 255 that common file systems allow, so no
    // archive could supply the file.
    writeHandArchive({crafted([](DatabaseConnection& db) {
                          EXPECT_TRUE(
                              db.execute(QStringLiteral("UPDATE clip SET blobPath = ? WHERE blobPath IS NOT NULL"),
                                    {QString(400, QLatin1Char('n'))})
                                  .ok());
                      }),
        blob});
    expectRefused(
        ImportMode::Replace, StorageError::verificationFailed(QStringLiteral("snapshot row names an invalid blob")));

    const auto withMissing = [&](int names) {
        return crafted([names](DatabaseConnection& db) {
            // The single text row serves as a template in a temporary table, which belongs to the
            // connection and does not end up in the file. One transaction around the loop saves a
            // commit for each of a thousand inserts.
            ASSERT_TRUE(db.execute(QStringLiteral("BEGIN; CREATE TEMP TABLE model AS SELECT * FROM clip "
                                                  "WHERE blobPath IS NULL"))
                            .ok());
            for (int n = 0; n < names; ++n) {
                // Id and content hash must be new for every row, or the unique indexes would
                // refuse it. The number is written as eight hex digits in upper case: n = 0 gives
                // 00000001 and n = 9 gives 0000000A.
                ASSERT_TRUE(db.execute(QStringLiteral("UPDATE model SET id = ?, contentHash = ?, richBlobPath = ?"),
                                  {QStringLiteral("%1-0000-4000-8000-000000000000")
                                          .arg(n + 1, 8, 16, QLatin1Char('0'))
                                          .toUpper(),
                                      QStringLiteral("hash %1").arg(n), QStringLiteral("gone-%1.rich").arg(n)})
                                .ok());
                ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO clip SELECT * FROM model")).ok());
            }
            ASSERT_TRUE(db.execute(QStringLiteral("COMMIT")).ok());
        });
    };
    // Exactly at the limit the message still gives the true number. pic.png is supplied and does
    // not count as missing.
    writeHandArchive({withMissing(ArchiveStaging::kMissingBlobsCounted), blob});
    expectRefused(ImportMode::Merge,
        StorageError::verificationFailed(QStringLiteral("snapshot references 1000 missing blob entries")));
    // One name more and counting stops, so the message says more than 1000 and gives no total.
    writeHandArchive({withMissing(ArchiveStaging::kMissingBlobsCounted + 1), blob});
    expectRefused(ImportMode::Merge,
        StorageError::verificationFailed(QStringLiteral("snapshot references more than 1000 missing blob entries")));
}

// Feeds the import snapshots that are wrong inside while their checksums are right, so the
// checksum comparison passes and the checks on the database itself have to stop them.
TEST_F(ArchiveImportTest, UntrustedSnapshots)
{
    const QByteArray snapshot = sourceSnapshot();
    const auto blob = QPair {QStringLiteral("blobs/pic.png"), QByteArray("picture")};
    const QString path = m_outside.path() + QStringLiteral("/edit.sqlite");
    auto edited = [&](const QString& sql) {
        removeDatabaseFiles(path);
        EXPECT_TRUE(testing::writeBytes(path, snapshot));
        auto db = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadWrite);
        EXPECT_TRUE(db.value()->execute(sql).ok());
        // Closes the connection before the file is read, so that the change is in the database
        // file itself.
        db.value().reset();
        return testing::readBytes(path);
    };
    record(m_target, textClip(QStringLiteral("mine"), 10));

    // The id remains a well-formed UUID and differs in letter case alone. That is enough for a
    // refusal, since ids are compared as text.
    writeHandArchive({{QStringLiteral("snapshot.sqlite"),
                          edited(QStringLiteral("UPDATE clip SET id = lower(id) WHERE kind = 'text'"))},
        blob});
    expectRefused(
        ImportMode::Merge, StorageError::verificationFailed(QStringLiteral("snapshot row has an invalid id")));

    // Only the ids' index is damaged: every row still reads, and only the file's own check sees the damage.
    {
        removeDatabaseFiles(path);
        ASSERT_TRUE(testing::writeBytes(path, snapshot));
        auto db = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadOnly);
        // SQLite gives this name to the index it creates for a table's first unique or primary key
        // constraint. The rootpage column tells on which page it starts.
        const auto root = db.value()->fetchValue(
            QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_clip_1'"));
        const auto pageSize = db.value()->fetchValue(QStringLiteral("PRAGMA page_size"));
        ASSERT_TRUE(root.ok() && pageSize.ok());
        const qint64 size = pageSize.value().toInteger().value_or(0);
        // Pages are numbered from 1, so page 5 of a database with 4096-byte pages starts at byte
        // 16384. Should the root page not be readable, the fallback of 1 gives 0, which the next
        // check rejects.
        const qint64 start = (root.value().toInteger().value_or(1) - 1) * size;
        ASSERT_GT(start, 0);
        QByteArray indexDamaged = snapshot;
        // Inverts four bits in each byte of that one page and leaves the rest of the file as it
        // was.
        for (qint64 i = start; i < start + size; ++i) {
            indexDamaged[i] = static_cast<char>(indexDamaged[i] ^ 0x5a);
        }
        writeHandArchive({{QStringLiteral("snapshot.sqlite"), indexDamaged}, blob});
        expectRefused(ImportMode::Replace,
            StorageError::verificationFailed(QStringLiteral("snapshot failed its integrity check")));
    }

    QByteArray damaged = snapshot;
    // Leaves the first 16384 bytes alone, so the file still begins like a database, and changes
    // one byte in 97 after that.
    for (qsizetype i = 8192 * 2; i < damaged.size(); i += 97) {
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    }
    writeHandArchive({{QStringLiteral("snapshot.sqlite"), damaged}, blob});
    const auto before = m_target.fingerprint();
    // The damage can surface in more than one check, so the test asks for a failure and an
    // unchanged target without fixing the message.
    auto result = import(ImportMode::Merge);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(m_target.fingerprint(), before);
}

// An archive from an earlier schema has to pass through the migrations before its rows are copied,
// since the columns of the live table are not all there yet.
TEST_F(ArchiveImportTest, OlderSchemaSnapshotsAreMigratedAndImport)
{
    const QByteArray snapshot = sourceSnapshot();
    const QString path = m_outside.path() + QStringLiteral("/old.sqlite");
    ASSERT_TRUE(testing::writeBytes(path, snapshot));
    {
        // Rolled back to the second schema: no edit time, no rich payload, the plaintext search table with a trigger.
        auto db = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadWrite);
        ASSERT_TRUE(db.ok());
        // Deleting the migration records matters as much as changing the tables: with them in
        // place the steps would count as done and the missing columns would not be added again.
        ASSERT_TRUE(db.value()->execute(QStringLiteral(
            "ALTER TABLE clip DROP COLUMN richBlobPath; ALTER TABLE clip DROP COLUMN editedAt;"
            "CREATE VIRTUAL TABLE clipFts USING fts5(contentText, ocrText, note, content='clip');"
            "CREATE TRIGGER clipFtsInsert AFTER INSERT ON clip BEGIN INSERT INTO clipFts(rowid, contentText) VALUES "
            "(new.rowid, new.contentText); END;"
            "DELETE FROM schema_migrations WHERE identifier IN ('v3.dropPlaintextFTS', 'v4.editedAt', "
            "'v5.richBlobPath');")));
    }
    writeHandArchive({{QStringLiteral("snapshot.sqlite"), testing::readBytes(path)},
        {QStringLiteral("blobs/pic.png"), QByteArray("picture")}});
    auto result = import(ImportMode::Replace);
    ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
    EXPECT_EQ(result.value().report.added, 2);
    // The query fails if the column is missing, which count() would show as -1. The 2 therefore
    // confirms both the column and its empty values.
    EXPECT_EQ(m_target.count(QStringLiteral("SELECT COUNT(*) FROM clip WHERE richBlobPath IS NULL")), 2);
}

TEST_F(ArchiveImportTest, PostCommitFaultsAreLoggedNotFatal)
{
    // Called for the archive it leaves behind; the returned snapshot is not needed.
    sourceSnapshot();
    // A replace leaves no live row to seal afterwards; a merge keeps them. The restored rows stay restored when
    // reading them back for the history in memory fails: that history is handed back empty.
    const struct {
        const char* step;
        ImportMode mode;
        QString logged;
    } cases[] = {
        {"sweep", ImportMode::Replace,
            QStringLiteral("importArchive: post-commit orphan sweep failed (launch sweep reclaims): ")},
        {"seal", ImportMode::Merge,
            QStringLiteral("importArchive: post-commit sealing failed (launch sealing pass reclaims): ")},
        {"mirror", ImportMode::Replace,
            QStringLiteral("importArchive: post-commit read of the restored rows failed: ")},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a message from the previous one cannot satisfy the
        // check.
        testing::LogCapture log(testing::LogCapture::Stderr::Silence);
        // Replaces the fault of the previous case. The last one is cleared in TearDown.
        ArchiveImport::setPostCommitFaultForTesting(QString::fromLatin1(c.step));
        auto result = import(c.mode);
        ASSERT_TRUE(result.ok()) << c.step;
        EXPECT_TRUE(log.containsFragment(QStringLiteral("storage"), c.logged)) << c.step;
        // Counted in the database, so it shows that the rows were committed although a later step
        // failed.
        const qint64 stored = m_target.count(QStringLiteral("SELECT COUNT(*) FROM clip"));
        EXPECT_GT(stored, 0) << c.step;
        // In the mirror case the returned history is empty while the table is not. In the other
        // two both hold the same number of rows.
        EXPECT_EQ(result.value().mirrorRows.size(), QString::fromLatin1(c.step) == u"mirror"_qs ? 0 : stored) << c.step;
    }
}

// What a restore holds in memory stays bounded whatever an entry claims: a length over its limit is refused before
// any of the entry is read (these entries hold a few bytes of what they claim, which would be "truncated archive"
// once read), and the sidecars held together stay within two of the largest.
TEST_F(ArchiveImportTest, EntriesOverTheirLimitsAreRefusedUnread)
{
    const QByteArray snapshot = sourceSnapshot();
    record(m_target, textClip(QStringLiteral("mine"), 10));
    const QString container = m_outside.path() + QStringLiteral("/claims");
    // This entry is complete and correct, so the second claim gets past the snapshot and is
    // stopped at the blob.
    const auto snapshotEntry = archive::entryHeader(QStringLiteral("snapshot.sqlite"), snapshot.size()) + snapshot;
    ArchiveManifest manifest;
    // The snapshot alone is listed. The blob needs no checksum here, as it is refused for the
    // length it claims.
    manifest.checksums.insert(QStringLiteral("snapshot.sqlite"), sha256HexString(snapshot));
    const struct {
        QByteArray bytes;
        QString refusal;
    } claims[] = {
        {testing::le32(2) + archive::entryHeader(QStringLiteral("manifest.json"), 16777217) + manifest.toJSON(),
            QStringLiteral("manifest too large")},
        {archive::containerHead(manifest.toJSON(), 2) + snapshotEntry
                + archive::entryHeader(QStringLiteral("blobs/pic.png"), 52428801) + "picture",
            QStringLiteral("blob entry too large: blobs/pic.png")},
    };
    for (const auto& claim : claims) {
        ASSERT_TRUE(testing::writeBytes(container, claim.bytes));
        ASSERT_TRUE(archive::writeArchive(container, archivePath(), ArchiveKey::none()).ok());
        expectRefused(ImportMode::Merge, StorageError::verificationFailed(claim.refusal));
    }

    const auto snap = QPair {QStringLiteral("snapshot.sqlite"), snapshot};
    const QByteArray largestSidecar(16777216, 's');
    const auto sidecar = [&](const char* name, const QByteArray& bytes) {
        return QPair {QString::fromLatin1(name), bytes};
    };
    // a.json comes twice, and the second copy takes the place of the first. Together with b.json
    // that makes 32 MiB, exactly the limit; counting both copies would give 48 MiB and a refusal.
    writeHandArchive({snap, {QStringLiteral("blobs/pic.png"), "picture"}, sidecar("a.json", largestSidecar),
        sidecar("a.json", largestSidecar), sidecar("b.json", largestSidecar)});
    auto two = import(ImportMode::Merge);
    ASSERT_TRUE(two.ok()) << two.error().description().toStdString();
    EXPECT_EQ(two.value().report.sidecar.size(), 2);
    // a.json and b.json fill the 32 MiB, so the single byte of c.json is already too much. The
    // message names the entry that went over.
    writeHandArchive({snap, {QStringLiteral("blobs/pic.png"), "picture"}, sidecar("a.json", largestSidecar),
        sidecar("b.json", largestSidecar), sidecar("c.json", "x")});
    expectRefused(ImportMode::Merge, StorageError::verificationFailed(QStringLiteral("sidecars too large: c.json")));
}

// The largest blob capture stores comes through whole, sealed with the target's key; one byte more is refused.
TEST_F(ArchiveImportTest, BlobsUpToTheImageCapAreStaged)
{
    const QByteArray snapshot = sourceSnapshot();
    // 52428800 bytes are 50 MiB. The buffer is left unfilled because the loop writes each byte of
    // it.
    QByteArray largest(52428800, Qt::Uninitialized);
    for (qsizetype i = 0; i < largest.size(); ++i) {
        // Makes neighbouring bytes differ in place of one repeated value. Index 1 gives 7919 >> 3
        // = 989, of which the low byte 221 is kept.
        largest[i] = static_cast<char>((i * 7919) >> 3);
    }
    const auto snap = QPair {QStringLiteral("snapshot.sqlite"), snapshot};
    writeHandArchive({snap, {QStringLiteral("blobs/pic.png"), largest + "x"}});
    expectRefused(
        ImportMode::Replace, StorageError::verificationFailed(QStringLiteral("blob entry too large: blobs/pic.png")));

    writeHandArchive({snap, {QStringLiteral("blobs/pic.png"), largest}});
    auto restored = import(ImportMode::Replace);
    ASSERT_TRUE(restored.ok()) << restored.error().description().toStdString();
    const QString path = *m_target.store->blobStore().filePath(QStringLiteral("pic.png"));
    // Looks at the file on disk, where the start is enough to recognise sealed data. The read
    // through the blob store below opens it and must return the original bytes.
    EXPECT_TRUE(isSealedData(testing::readBytes(path).left(64)));
    EXPECT_EQ(m_target.store->blobStore().read(QStringLiteral("pic.png")), largest);
    // Restored again, the file already there is found to hold the same bytes.
    auto again = import(ImportMode::Merge);
    ASSERT_TRUE(again.ok()) << again.error().description().toStdString();
}

// A sealed archive cut short is a damaged envelope, however early the cut: right after its header, or within the
// next message's length, it ends before its last message as surely as a cut further on. Only a whole envelope makes
// a short container the container's own failure.
TEST_F(ArchiveImportTest, ASealedArchiveCutShortIsTheEnvelopesFailure)
{
    const QByteArray snapshot = sourceSnapshot();
    record(m_target, textClip(QStringLiteral("mine"), 10));
    const ArchiveKey rawKey = ArchiveKey::fromRecoveryKey(QByteArray(32, 'r'));
    const ArchiveKey passphrase = ArchiveKey::fromPassphrase(QStringLiteral("right"));
    // The second value is the length of the envelope's header, which is 16 bytes longer with a
    // passphrase. The cuts are measured from it, so it has to follow any change of the header
    // format.
    const struct {
        ArchiveKey key;
        qsizetype header;
    } kinds[] = {{rawKey, 55}, {passphrase, 71}};
    for (const auto& kind : kinds) {
        // Writes a whole archive with this key again, since the cuts of the previous kind left a
        // shortened one.
        exportSource(kind.key);
        const QByteArray whole = testing::readBytes(archivePath());
        // With the recovery key the first three cuts fall at 55, 58 and 59 bytes: right after the
        // header, inside the four bytes of a length, and just behind them. The last cut takes a
        // single byte from the end.
        for (const qsizetype cut : {kind.header, kind.header + 3, kind.header + 4, whole.size() - 1}) {
            ASSERT_TRUE(testing::writeBytes(archivePath(), whole.left(cut)));
            SCOPED_TRACE(cut);
            expectRefused(ImportMode::Merge, StorageError::decryptionFailed(), kind.key);
        }
    }

    writeHandArchive({{QStringLiteral("snapshot.sqlite"), snapshot}, {QStringLiteral("blobs/pic.png"), "picture"}},
        std::nullopt, true, rawKey);
    const QString container = m_outside.path() + QStringLiteral("/container");
    // The added entry claims 1000 bytes and brings 10, as in the keyless case of StagingRefusals.
    QByteArray claimsMore
        = testing::readBytes(container) + archive::entryHeader(QStringLiteral("unlisted.bin"), 1000) + "ten bytes!";
    // Raises the count from 3 to 4, so the reader goes on to the added entry.
    claimsMore.replace(0, 4, testing::le32(4));
    ASSERT_TRUE(testing::writeBytes(container, claimsMore));
    // Sealed after the change, so the envelope is intact to its last message. The shortfall lies
    // in the container alone, and the error has to say so.
    ASSERT_TRUE(archive::writeArchive(container, archivePath(), rawKey).ok());
    expectRefused(ImportMode::Merge, StorageError::verificationFailed(QStringLiteral("truncated archive")), rawKey);
}

} // namespace
} // namespace tovanel
