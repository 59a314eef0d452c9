/*
 * Opens real SQLite files in a temporary directory and checks what the storage layer leaves in
 * them: schema, constraints, migrations, pre-migration copies, encryption, locking and recovery of
 * damaged files. The first group drives AppDatabase and DatabasePool directly, reading back
 * through readSync and writing through writeSync. The later group goes through SQLiteHistoryStore,
 * which adds encryption in place and the setting aside of corrupt files. Many tests close one
 * connection or store by ending a block before opening the same path again, so the second opening
 * works on what reached the disk. File names and headers are checked as well as query results.
 */
#include "StoreTestSupport.h"
#include "storage/AppDatabase.h"
#include "storage/DatabaseFiles.h"
#include "storage/SchemaMigrations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <future>
#include <sqlite3.h>
#include <utime.h>

namespace tovanel {
namespace {

using testing::StoreFixture;

QStringList columnList(DatabasePool& pool, const QString& table)
{
    auto names = pool.readSync([&](DatabaseConnection& db) -> StorageResult<QStringList> {
        QStringList list;
        auto ran = db.forEachRow(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table},
            [&](const Statement& row) { list.append(row.text(0)); });
        if (!ran) {
            return ran.error();
        }
        return list;
    });
    return names.valueOr({});
}

// Lists schema objects of one type, sorted by name, so expected lists must be written in that
// order. Names starting with sqlite_ are left out, which hides the automatic indexes SQLite makes
// for unique and primary keys. As in columnList, a failed read comes back as an empty list.
QStringList schemaNames(DatabasePool& pool, const QString& type)
{
    auto names = pool.readSync([&](DatabaseConnection& db) -> StorageResult<QStringList> {
        QStringList list;
        auto ran = db.forEachRow(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite_%' ORDER BY name"),
            {type}, [&](const Statement& row) { list.append(row.text(0)); });
        if (!ran) {
            return ran.error();
        }
        return list;
    });
    return names.valueOr({});
}

// Runs the SQL on the pool's writer and hands back its result unchanged, so callers can expect a
// refusal as easily as a success. The string may hold several statements separated by semicolons.
StorageResult<void> writeSQL(AppDatabase& database, const QString& sql)
{
    return database.pool().writeSync([&](DatabaseConnection& db) { return db.execute(sql); });
}

class DatabaseTest : public StoreFixture {
protected:
    // Uses EXPECT because a gtest ASSERT can't be used in a function that returns a value. On
    // failure the error text is printed and null is returned, so callers have to check the pointer
    // before using it.
    std::shared_ptr<AppDatabase> openDatabase(std::optional<QByteArray> key = std::nullopt)
    {
        auto database = AppDatabase::open(databasePath(), key);
        EXPECT_TRUE(database.ok()) << (database ? QString() : database.error().description()).toStdString();
        return database ? database.value() : nullptr;
    }
    // Counts only names that preMigrationCopyStamp accepts for tovanel.sqlite. A copy's -wal and
    // -shm files, or a suffix such as abc, are therefore not listed even when they sit in the same
    // directory.
    QStringList premigrationCopies() const
    {
        QStringList copies;
        for (const QString& name : QDir(directory()).entryList(QDir::Files)) {
            if (preMigrationCopyStamp(name, QStringLiteral("tovanel.sqlite"))) {
                copies.append(name);
            }
        }
        return copies;
    }
};

TEST_F(DatabaseTest, NewDatabaseHasTheCurrentSchemaAndNoCopy)
{
    auto database = openDatabase();
    ASSERT_TRUE(database);
    auto& pool = database->pool();
    EXPECT_EQ(schemaNames(pool, QStringLiteral("table")),
        QStringList({QStringLiteral("clip"), QStringLiteral("collection"), QStringLiteral("collectionMembership"),
            QStringLiteral("meta"), QStringLiteral("schema_migrations")}));
    EXPECT_EQ(schemaNames(pool, QStringLiteral("index")),
        QStringList({QStringLiteral("clip_contentHash"), QStringLiteral("clip_isPinned"), QStringLiteral("clip_kind"),
            QStringLiteral("clip_lastCopiedAt_id")}));
    EXPECT_TRUE(schemaNames(pool, QStringLiteral("trigger")).isEmpty());
    // Compares order as well as names. editedAt and richBlobPath come last because later
    // migrations add them, and SQLite appends an added column at the end of the table.
    EXPECT_EQ(columnList(pool, QStringLiteral("clip")).join(QLatin1Char(',')),
        QStringLiteral("id,kind,contentText,preview,ocrText,ocrConfidence,contentHash,blobPath,thumbnailData,title,"
                       "note,linkDomain,codeLanguage,lineCount,pixelWidth,pixelHeight,imageFormat,sourceApp,"
                       "sourceBundleID,firstCopiedAt,lastCopiedAt,updatedAt,copyCount,byteSize,isPinned,isPrivate,"
                       "isPreviewOnly,cloudState,cloudRef,sortOrder,editedAt,richBlobPath"));
    auto applied = pool.readSync([](DatabaseConnection& db) { return makeHistoryMigrator().appliedIdentifiers(db); });
    ASSERT_TRUE(applied);
    // A new file must record each migration as applied, in the migrator's own order, or the next
    // opening would find some pending. The literal count below has to change whenever a migration
    // is added.
    EXPECT_EQ(applied.value(), makeHistoryMigrator().identifiers());
    EXPECT_EQ(applied.value().size(), 5);
    auto pageSize
        = pool.readSync([](DatabaseConnection& db) { return db.fetchValue(QStringLiteral("PRAGMA page_size")); });
    EXPECT_EQ(pageSize.value().toInteger(), 8192);
    EXPECT_TRUE(premigrationCopies().isEmpty());
    EXPECT_TRUE(isPlaintextSQLiteFile(databasePath()));
}

TEST_F(DatabaseTest, ConstraintsRejectBadRows)
{
    auto database = openDatabase();
    // The placeholders are id, kind and contentHash, in that order. The other columns stay the
    // same, so a refusal can only come from one of these three.
    const QString insert = QStringLiteral("INSERT INTO clip (id, kind, contentHash, firstCopiedAt, lastCopiedAt, "
                                          "updatedAt) VALUES ('%1', '%2', '%3', 0, 0, 0)");
    // Differs from the next insert only in its kind, which the schema refuses. Since nothing was
    // stored, id A is still free for the row that follows.
    EXPECT_FALSE(writeSQL(*database, insert.arg(QStringLiteral("A"), QStringLiteral("url"), QStringLiteral("h1"))));
    EXPECT_TRUE(writeSQL(*database, insert.arg(QStringLiteral("A"), QStringLiteral("text"), QStringLiteral("h1"))));
    // A new id with the hash h1 that row A already holds: the content hash must be unique,
    // whatever the id.
    EXPECT_FALSE(writeSQL(*database, insert.arg(QStringLiteral("B"), QStringLiteral("text"), QStringLiteral("h1"))));
    EXPECT_FALSE(writeSQL(*database,
        QStringLiteral(
            "INSERT INTO collection (id, name, type, createdAt, updatedAt) VALUES ('c', 'n', 'folder', 0, 0)")));
    // Memberships follow their clip.
    ASSERT_TRUE(writeSQL(*database,
        QStringLiteral(
            "INSERT INTO collection (id, name, type, createdAt, updatedAt) VALUES ('c', 'n', 'manual', 0, 0);"
            "INSERT INTO collectionMembership (collectionId, clipId) VALUES ('c', 'A');"
            "DELETE FROM clip WHERE id = 'A'")));
    // The schema has no triggers, so the membership can only have gone through a foreign key
    // cascade. SQLite applies one only where foreign key enforcement is on, which makes this a
    // check of the writer's connection settings too.
    auto count = database->pool().readSync([](DatabaseConnection& db) {
        return db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM collectionMembership"));
    });
    EXPECT_EQ(count.value().toInteger(), 0);
}

TEST_F(DatabaseTest, OlderDatabaseIsMigratedWithOneCopy)
{
    // Build a v2 file by hand: v1 and v2 statements of the real migrator, bookkeeping for both.
    {
        // Opened without AppDatabase, so nothing is migrated or copied before the file has been
        // prepared. The enclosing block closes this connection before the database is opened
        // properly.
        auto raw = DatabaseConnection::open(databasePath(), DatabaseConnection::Mode::ReadWrite);
        ASSERT_TRUE(raw);
        auto& db = *raw.value();
        ASSERT_TRUE(db.execute(QStringLiteral("PRAGMA journal_mode = WAL")));
        DatabaseMigrator full = makeHistoryMigrator();
        // Apply everything, then roll the file back to v2: re-create clipFts and forget v3..v5.
        ASSERT_TRUE(full.migrate(db));
        // Both columns are dropped because v4 and v5 add them again, and adding a column that
        // exists fails. Deleting the three identifiers makes v3 to v5 pending. The trigger's name
        // contains a double quote, so v3 can remove it only if it quotes identifiers properly. The
        // trigger exists before row X is inserted, so it also fires once and puts the text in
        // clipFts.
        ASSERT_TRUE(db.execute(
            QStringLiteral("ALTER TABLE clip DROP COLUMN richBlobPath; ALTER TABLE clip DROP COLUMN editedAt;"
                           "CREATE VIRTUAL TABLE clipFts USING fts5(contentText, ocrText, note, content='clip');"
                           "CREATE TRIGGER \"odd\"\"name\" AFTER INSERT ON clip BEGIN INSERT INTO clipFts(rowid, "
                           "contentText) VALUES (new.rowid, new.contentText); END;"
                           "DELETE FROM schema_migrations WHERE identifier IN ('v3.dropPlaintextFTS', 'v4.editedAt', "
                           "'v5.richBlobPath');"
                           "INSERT INTO clip (id, kind, contentHash, firstCopiedAt, lastCopiedAt, updatedAt, "
                           "contentText) VALUES ('X', 'text', 'h', 1, 2, 3, 'kept')")));
    }
    auto database = openDatabase();
    ASSERT_TRUE(database);
    EXPECT_EQ(premigrationCopies().size(), 1);
    EXPECT_FALSE(schemaNames(database->pool(), QStringLiteral("table")).contains(QStringLiteral("clipFts")));
    EXPECT_TRUE(schemaNames(database->pool(), QStringLiteral("trigger")).isEmpty());
    // In SQL, joining text with NULL gives NULL, which would hide the whole row, so missing values
    // are turned into the word null first. The result shows that the old row kept its text and
    // that the added columns start out empty.
    auto row = database->pool().readSync([](DatabaseConnection& db) {
        return db.fetchValue(QStringLiteral(
            "SELECT contentText || '|' || IFNULL(editedAt, 'null') || '|' || IFNULL(richBlobPath, 'null') FROM clip"));
    });
    EXPECT_EQ(row.value().toText(), QStringLiteral("kept|null|null"));
    // Releases this handle before the path is opened again, so the next opening starts from the
    // file and its migration records.
    database.reset();

    // Reopening finds nothing pending: no second copy.
    database = openDatabase();
    EXPECT_EQ(premigrationCopies().size(), 1);
}

TEST_F(DatabaseTest, PremigrationCopyPrunesAndRespectsNewerCopies)
{
    auto database = openDatabase();
    ASSERT_TRUE(database);
    const QString base = databasePath() + QStringLiteral(".premigration-");
    // Only the names ending in 100 and 200 are copies with a stamp. The -wal and -shm files belong
    // to copy 100, while the abc suffix and the bare prefix are lookalikes that pruning must leave
    // alone.
    for (const QString& name : {base + QStringLiteral("100"), base + QStringLiteral("100-wal"),
             base + QStringLiteral("100-shm"), base + QStringLiteral("200"), base + QStringLiteral("abc"), base}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Sets the database file's modification time, which is what the stamps of existing copies are
    // compared with. The cast drops the fraction, so 200.9 is stored as 200, exactly the stamp of
    // the newest copy.
    const auto setModified = [&](double seconds) {
        struct utimbuf times {
            static_cast<time_t>(seconds), static_cast<time_t>(seconds)
        };
        ASSERT_EQ(utime(QFile::encodeName(databasePath()).constData(), &times), 0);
    };

    setModified(200.9); // the copy stamped 200 is as new as the file: nothing happens
    AppDatabase::makePremigrationCopy(databasePath(), *database);
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("100")));
    EXPECT_EQ(premigrationCopies().size(), 2);

    // Stored as 250, later than stamp 200, so a new copy is due. The new copy and 200 remain,
    // while 100 goes together with its two side files, which would be useless without it.
    setModified(250.7);
    AppDatabase::makePremigrationCopy(databasePath(), *database);
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("100")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("100-wal")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("100-shm")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("200")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("abc")));
    EXPECT_TRUE(QFile::exists(base));
    // The new copy is stamped with the current second. The clock may tick over between making the
    // copy and this check, so the previous second is accepted too.
    EXPECT_TRUE(QFile::exists(base + QString::number(QDateTime::currentSecsSinceEpoch()))
        || QFile::exists(base + QString::number(QDateTime::currentSecsSinceEpoch() - 1)));
}

TEST_F(DatabaseTest, EncryptedFileNeedsItsKeyOnEveryConnection)
{
    const QByteArray key = testing::testKey('f');
    {
        auto database = openDatabase(key);
        ASSERT_TRUE(database);
        ASSERT_TRUE(writeSQL(*database, QStringLiteral("INSERT INTO meta (key, value) VALUES ('k', 'v')")));
        // Readers carry the key too.
        auto value = database->pool().readSync(
            [](DatabaseConnection& db) { return db.fetchValue(QStringLiteral("SELECT value FROM meta")); });
        EXPECT_EQ(value.value().toText(), QStringLiteral("v"));
    }
    EXPECT_FALSE(isPlaintextSQLiteFile(databasePath()));
    EXPECT_TRUE(isEncryptedSQLiteFile(databasePath()));

    // No key and a wrong key must look the same to the caller: OpenFailed, with SQLite's "not a
    // database" as the primary code. SQLite can't tell a wrong key from a file that isn't a
    // database, since either way the first page makes no sense.
    for (const std::optional<QByteArray>& wrong : {std::optional<QByteArray>(), std::optional(testing::testKey('g'))}) {
        auto refused = AppDatabase::open(databasePath(), wrong);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().code, StorageError::Code::OpenFailed);
        EXPECT_EQ(refused.error().primaryResultCode(), SQLITE_NOTADB);
    }
    // The right key still works after both refusals, so a failed opening has not replaced or
    // altered the file.
    auto reopened = openDatabase(key);
    ASSERT_TRUE(reopened);
}

TEST_F(DatabaseTest, BusyWriterFailsAfterTheTimeoutInsteadOfWaitingForever)
{
    auto database = openDatabase();
    auto other = DatabaseConnection::open(databasePath(), DatabaseConnection::Mode::ReadWrite);
    ASSERT_TRUE(other);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would take it only at the first write,
    // and the insert below would go through without waiting.
    ASSERT_TRUE(other.value()->execute(QStringLiteral("BEGIN IMMEDIATE")));
    QElapsedTimer timer;
    timer.start();
    auto write = writeSQL(*database, QStringLiteral("INSERT INTO meta (key, value) VALUES ('a', 'b')"));
    ASSERT_FALSE(write);
    EXPECT_EQ(write.error().primaryResultCode(), SQLITE_BUSY);
    // Shows that the writer did wait for the lock before giving up, for at least 4.9 seconds. An
    // immediate SQLITE_BUSY would pass the check above but fail here.
    EXPECT_GE(timer.elapsed(), 4900);
    ASSERT_TRUE(other.value()->execute(QStringLiteral("ROLLBACK")));
}

// A pool opened to read a file taken as unchanging, then opened for writing: a reader that was being opened as the
// writer was reopened is an unchanging one as well, and must not be kept to read the writes made after.
TEST_F(DatabaseTest, AReaderOpenedAsThePoolTurnsWritableSeesTheWritesAfter)
{
    // A failed read becomes -1, which no row count can be, so an error is never mistaken for an
    // empty table.
    const auto count = [](DatabasePool& pool) {
        auto rows = pool.readSync(
            [](DatabaseConnection& db) { return db.fetchValue(QStringLiteral("SELECT count(*) FROM t")); });
        return rows ? rows.value().toInteger().value_or(-1) : qint64(-1);
    };
    {
        // Creates the table with one row through an ordinary pool, which is closed at the end of
        // the block. The read-only pool below therefore finds a finished file.
        auto made = DatabasePool::open(databasePath(), DatabaseConfiguration {});
        ASSERT_TRUE(made);
        ASSERT_TRUE(made.value()->writeSync([](DatabaseConnection& db) {
            return db.execute(QStringLiteral("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1)"));
        }));
    }

    // The first reader's open waits, once armed, until the writer has been reopened.
    std::atomic<bool> armed {false};
    // Two signals fix the order of the threads: readerOpening says that the reader has reached the
    // hook, and writerReopened lets it go on. Without them the overlap would depend on timing.
    std::promise<void> readerOpening;
    std::promise<void> writerReopened;
    std::shared_future<void> reopened = writerReopened.get_future().share();
    DatabaseConfiguration configuration;
    configuration.readOnly = true;
    configuration.immutable = true;
    // exchange lets just one connection stop here after arming. Later calls pass straight through,
    // which matters because a second set_value on the same promise would throw, and a writer
    // waiting here for its own reopening would hang.
    configuration.prepareConnection = [&](DatabaseConnection&) -> StorageResult<void> {
        if (armed.exchange(false)) {
            readerOpening.set_value();
            reopened.wait();
        }
        return {};
    };
    auto opened = DatabasePool::open(databasePath(), configuration);
    ASSERT_TRUE(opened);
    DatabasePool& pool = *opened.value();

    // Armed only after the pool is open, so the connections made while opening it are not held up.
    // The next connection to be prepared is the one for the background read.
    armed = true;
    std::future<qint64> firstRead = std::async(std::launch::async, [&] { return count(pool); });
    readerOpening.get_future().wait();
    // Runs while the reader is held inside its opening, which is the overlap under test. The
    // reader is released only once this has returned.
    ASSERT_TRUE(pool.reopenForWriting());
    writerReopened.set_value();
    // The read that was held up still completes, and it counts one row because the second is
    // inserted only afterwards.
    EXPECT_EQ(firstRead.get(), 1);

    ASSERT_TRUE(
        pool.writeSync([](DatabaseConnection& db) { return db.execute(QStringLiteral("INSERT INTO t VALUES (2)")); }));
    // SQLite doesn't look for changes in a file opened as immutable. Had the pool kept the first
    // reader, this count could still be 1.
    EXPECT_EQ(count(pool), 2);
}

TEST(DatabaseFiles, HeaderTests)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    EXPECT_FALSE(isPlaintextSQLiteFile(path));
    EXPECT_FALSE(isEncryptedSQLiteFile(path));
    // Truncates on each call, so the file holds exactly the given bytes and nothing of an earlier,
    // longer content.
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // An empty file is neither plaintext nor encrypted, just like a missing one. A database that
    // has not been written yet must not be taken for one that needs a key.
    write({});
    EXPECT_FALSE(isPlaintextSQLiteFile(path));
    EXPECT_FALSE(isEncryptedSQLiteFile(path));
    // A file counts as encrypted when it has content but not the plain header, however short it
    // is. The check therefore can't tell encryption from damage, as the last case shows with one
    // digit of the header changed.
    write("short");
    EXPECT_TRUE(isEncryptedSQLiteFile(path));
    write(plainSQLiteHeader() + QByteArray(100, '\0'));
    EXPECT_TRUE(isPlaintextSQLiteFile(path));
    EXPECT_FALSE(isEncryptedSQLiteFile(path));
    write(QByteArray("SQLite format 4") + QByteArray(100, '\0'));
    EXPECT_TRUE(isEncryptedSQLiteFile(path));
}

TEST(DatabaseFiles, CopySelection)
{
    const QString n = QStringLiteral("tovanel.sqlite");
    const QStringList names {n + QStringLiteral(".premigration-100"), n + QStringLiteral(".premigration-300"),
        n + QStringLiteral(".premigration-200"), n + QStringLiteral(".premigration-"),
        n + QStringLiteral(".premigration-12a"), n + QStringLiteral(".premigration--5"),
        n + QStringLiteral(".premigration-300-wal"), QStringLiteral("other.sqlite.premigration-999")};
    // Four names carry a stamp: 300, 200, 100 and -5, the last because a minus sign is read as
    // part of the number. Keeping one leaves 300 and returns the others from newest to oldest. The
    // empty suffix, 12a, the -wal file and the other database's copy are ignored, so keeping four
    // prunes nothing.
    EXPECT_EQ(preMigrationCopiesToPrune(names, n, 1),
        QStringList({n + QStringLiteral(".premigration-200"), n + QStringLiteral(".premigration-100"),
            n + QStringLiteral(".premigration--5")}));
    EXPECT_TRUE(preMigrationCopiesToPrune(names, n, 4).isEmpty());

    const QStringList quarantine {n + QStringLiteral(".corrupt-+5"), n + QStringLiteral(".corrupt-"),
        n + QStringLiteral("-wal.corrupt-123"), n + QStringLiteral(".corrupt-42"),
        n + QStringLiteral(".premigration-7")};
    // Both kinds of copy count here, and so does a -wal file that was set aside with its own
    // stamp. A plus sign or an empty stamp after .corrupt- rules a name out. The results are full
    // paths, built from the directory passed in.
    EXPECT_EQ(wholeStoreCopyPaths(quarantine, QStringLiteral("/d"), n),
        QStringList({QStringLiteral("/d/") + n + QStringLiteral("-wal.corrupt-123"),
            QStringLiteral("/d/") + n + QStringLiteral(".corrupt-42"),
            QStringLiteral("/d/") + n + QStringLiteral(".premigration-7")}));
}

class StoreOpeningTest : public StoreFixture { };

TEST_F(StoreOpeningTest, PlaintextDatabaseIsEncryptedInPlaceAndVerified)
{
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(testing::await(store->recordCopy(testing::textClip(QStringLiteral("before"), 10))));
    }
    ASSERT_TRUE(isPlaintextSQLiteFile(databasePath()));
    const QByteArray key = testing::testKey('e');
    // The same path is opened again, now with a file key, and that alone converts the plaintext
    // file. fileKey reports the key in use, the page proves that the clip came across, and no
    // tovanel.encrypting- file may be left over.
    auto store = openStore(std::nullopt, key);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->fileKey(), key);
    EXPECT_FALSE(store->encryptionFailure());
    EXPECT_TRUE(isEncryptedSQLiteFile(databasePath()));
    auto page = testing::await(store->loadPage(10));
    ASSERT_TRUE(page);
    ASSERT_EQ(page.value().size(), 1);
    EXPECT_EQ(page.value().first().text, QStringLiteral("before"));
    EXPECT_TRUE(QDir(directory()).entryList({QStringLiteral("tovanel.encrypting-*")}).isEmpty());
}

TEST_F(StoreOpeningTest, FailedEncryptionIsReportedAndKeepsThePlaintextFile)
{
    {
        // A plain database without a clip table: the export fails at the count.
        auto raw = DatabaseConnection::open(databasePath(), DatabaseConnection::Mode::ReadWrite);
        ASSERT_TRUE(raw);
        ASSERT_TRUE(raw.value()->execute(QStringLiteral("CREATE TABLE unrelated (x)")));
    }
    // Called directly first, to show that a failed conversion leaves the original readable and
    // removes its unfinished output. The store is then opened on that same file.
    const auto direct = encryptPlaintextStore(databasePath(), testing::testKey('e'));
    EXPECT_FALSE(direct);
    EXPECT_TRUE(isPlaintextSQLiteFile(databasePath()));
    EXPECT_TRUE(QDir(directory()).entryList({QStringLiteral("tovanel.encrypting-*")}).isEmpty());

    auto store = openStore(std::nullopt, testing::testKey('e'));
    ASSERT_TRUE(store);
    // The store opens anyway but reports no key and keeps the failure, so a caller can tell that
    // the data is still stored in plaintext.
    EXPECT_FALSE(store->fileKey());
    ASSERT_TRUE(store->encryptionFailure());
    EXPECT_TRUE(isPlaintextSQLiteFile(databasePath()));
}

TEST_F(StoreOpeningTest, CorruptFileIsSetAsideAndAFreshOneCreated)
{
    {
        QFile file(databasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'G'));
    }
    // With no plain header, these bytes look just like an encrypted store. When the last argument
    // is true and no key is given, the opening is refused and the file stays put, since it may
    // only be lacking its key.
    auto refused = SQLiteHistoryStore::open(databasePath(), std::nullopt, std::nullopt, std::nullopt, true);
    ASSERT_FALSE(refused);
    EXPECT_EQ(
        refused.error(), StorageError::openFailed(QStringLiteral("store is encrypted and no file key is available")));

    // With a key the damaged file is never moved.
    auto keyed = SQLiteHistoryStore::open(databasePath(), std::nullopt, std::nullopt, testing::testKey('k'), false);
    EXPECT_FALSE(keyed);
    EXPECT_TRUE(QDir(directory()).entryList({QStringLiteral("*.corrupt-*")}).isEmpty());

    // Only with no key and a false last argument is the file renamed and a new one created. This
    // has to come after the two refusals, because it replaces the file they both need.
    auto opened = SQLiteHistoryStore::open(databasePath(), std::nullopt, std::nullopt, std::nullopt, false);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened.value().wasSetAside);
    const QStringList aside = QDir(directory()).entryList({QStringLiteral("*.corrupt-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside.first().startsWith(QStringLiteral("tovanel.sqlite.corrupt-")));
    QFile kept(directory() + QLatin1Char('/') + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(8192, 'G')); // preserved, not wiped
    EXPECT_TRUE(isPlaintextSQLiteFile(databasePath()));
}

TEST(StoreOpening, CorruptionIsRecognisedByCodeOrText)
{
    // 11 is SQLITE_CORRUPT, 26 is SQLITE_NOTADB and 5 is SQLITE_BUSY. The second case is an
    // extended code, 26 + 256 = 282, whose low byte is still 26, so only that byte may be
    // compared. Errors without a database code are judged by the "code: 26" in their text. A busy
    // database must not count as corrupt, or a sound file could be set aside.
    EXPECT_TRUE(SQLiteHistoryStore::isCorruptDatabaseError(StorageError::database(11, QStringLiteral("x"))));
    EXPECT_TRUE(SQLiteHistoryStore::isCorruptDatabaseError(StorageError::database(26 | (1 << 8), QStringLiteral("x"))));
    EXPECT_FALSE(SQLiteHistoryStore::isCorruptDatabaseError(StorageError::database(5, QStringLiteral("busy"))));
    EXPECT_TRUE(SQLiteHistoryStore::isCorruptDatabaseError(StorageError::importFailed(QStringLiteral("code: 26"))));
    EXPECT_FALSE(SQLiteHistoryStore::isCorruptDatabaseError(StorageError::importFailed(QStringLiteral("code: 5"))));
}

} // namespace
} // namespace tovanel
