// Files that outlive a fault beside the database: plaintext copies beside an encrypted history, the export of an
// interrupted encryption, and a database lost beside its blob files.

#include "StoreTestSupport.h"
#include "platform/testing/LogCapture.h"
#include "storage/DatabaseConnection.h"
#include "storage/DatabaseFiles.h"
#include "storage/LeftoverStoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace tovanel {
namespace {

using testing::StoreFixture;

// An existing file is emptied first, and the folder must already exist. A failed open ends only
// this helper, not the calling test, since ASSERT_TRUE returns from the function it stands in.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The number of clips in a database encrypted with the key; -1 when it does not open with it.
qint64 clipCountWithKey(const QString& path, const QByteArray& key)
{
    auto opened = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadOnly);
    // The key must be the first statement on the connection. SQLCipher reads no page when the key
    // is set, so a wrong key shows only when the SELECT below fails.
    if (!opened || !opened.value()->execute(QStringLiteral("PRAGMA key = ") + sqlcipherKeyLiteral(key))) {
        return -1;
    }
    auto count = opened.value()->fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
    // A failed query and a value that is no integer both end as -1, so 0 is left to mean an empty
    // clip table.
    return count ? count.value().toInteger().value_or(-1) : -1;
}

class LeftoverStoreFilesTest : public StoreFixture {
protected:
    QString file(const QString& name) const { return directory() + QLatin1Char('/') + name; }
    QStringList names() const { return QDir(directory()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(LeftoverStoreFilesTest, PlaintextCopiesBesideAnEncryptedHistoryAreEncryptedOrRemoved)
{
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(testing::await(store->recordCopy(testing::textClip(QStringLiteral("plain secret"), 10))));
        // Only the main file is copied below, so the clip must first be moved there out of the
        // write-ahead log; otherwise the copies could lack it and the count of 1 would fail.
        store->checkpointWAL();
    }
    ASSERT_TRUE(QFile::copy(databasePath(), file("tovanel.sqlite.premigration-100")));
    ASSERT_TRUE(QFile::copy(databasePath(), file("tovanel.sqlite.corrupt-200")));
    // Set aside with its journal under the set-aside name; the header is intact, the rest is not a database.
    putFile(file("tovanel.sqlite.corrupt-300"), plainSQLiteHeader() + QByteArray(4080, 'x'));
    putFile(file("tovanel.sqlite-wal.corrupt-300"), "plain secret in a journal");
    // Not plaintext: an encrypted history set aside by a start without its key. It is not ours to judge.
    putFile(file("tovanel.sqlite.corrupt-400"), QByteArray(4096, 'G'));

    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    const QByteArray key = testing::testKey('e');
    auto store = openStore(std::nullopt, key);
    ASSERT_TRUE(store);

    // Beside the open database's own journals.
    QStringList copies = names();
    // The prefix also drops tovanel.sqlite-wal.corrupt-300, so this list cannot show whether that
    // journal is gone. The loop over names() further down catches it, because its text holds the
    // words searched for.
    copies.removeIf([](const QString& name) { return name.startsWith(QLatin1String("tovanel.sqlite-")); });
    EXPECT_EQ(copies.join(u' '),
        QStringLiteral("tovanel.sqlite tovanel.sqlite.corrupt-200 tovanel.sqlite.corrupt-400 "
                       "tovanel.sqlite.premigration-100"));
    for (const char* copy : {"tovanel.sqlite.premigration-100", "tovanel.sqlite.corrupt-200"}) {
        SCOPED_TRACE(copy);
        EXPECT_TRUE(isEncryptedSQLiteFile(file(QString::fromLatin1(copy))));
        // The header alone would not show that the history survived: the count of 1 proves that
        // the recorded clip can be read with the live database's key.
        EXPECT_EQ(clipCountWithKey(file(QString::fromLatin1(copy)), key), 1);
    }
    // A fresh, unfiltered listing: it takes in the live database and its open journals too, so the
    // text recorded without a key must be gone from them as well.
    for (const QString& name : names()) {
        QFile candidate(file(name));
        ASSERT_TRUE(candidate.open(QIODevice::ReadOnly));
        EXPECT_FALSE(candidate.readAll().contains("plain secret")) << name.toStdString();
    }
    EXPECT_TRUE(logs.contains(QStringLiteral("storage"),
        QStringLiteral("storage: encrypted the plaintext copies of the history: tovanel.sqlite.corrupt-200, "
                       "tovanel.sqlite.premigration-100")));
    EXPECT_TRUE(logs.contains(QStringLiteral("storage"),
        QStringLiteral("storage: removed the plaintext copies of the history that could not be encrypted: "
                       "tovanel.sqlite.corrupt-300")));
}

TEST_F(LeftoverStoreFilesTest, AnInterruptedEncryptionsExportIsRemovedAtOpenAndByClearingTheHistory)
{
    const QStringList leftovers {"tovanel.encrypting-1700000000.sqlite", "tovanel.encrypting-1700000000.sqlite-wal"};
    for (const QString& name : leftovers) {
        putFile(file(name), "partial export");
    }
    {
        testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
        auto store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(logs.contains(QStringLiteral("storage"),
            QStringLiteral("storage: removed what an interrupted encryption left: ") + leftovers.join(u", ")));
    }
    EXPECT_EQ(names().filter(QStringLiteral("encrypting")), QStringList());

    for (const QString& name : leftovers) {
        putFile(file(name), "partial export");
    }
    putFile(file("tovanel.sqlite.premigration-5"), "copy");
    EXPECT_EQ(pruneRecoveryCopies(databasePath()), QStringList {"tovanel.sqlite.premigration-5"} + leftovers);
    // The dot at the end picks out the set-aside copies and passes over tovanel.sqlite itself and
    // its -wal and -shm files.
    EXPECT_EQ(names().filter(QStringLiteral("tovanel.sqlite.")), QStringList());
    EXPECT_EQ(names().filter(QStringLiteral("encrypting")), QStringList());
}

TEST_F(LeftoverStoreFilesTest, AMissingOrEmptyDatabaseBesideBlobFilesIsLost)
{
    struct Case {
        const char* name;
        // An empty QByteArray is not the same as no value: putFile then leaves a file of zero
        // bytes, which counts as lost just as a missing one does.
        std::optional<QByteArray> database; // absent: no file
        QStringList blobs;
        bool historyJSON;
        bool lost;
    };
    // A loss takes a missing or empty database and at least one finished blob file. The dot-named
    // temporary file does not count, and a history.json turns the first case from true to false.
    const QList<Case> cases {
        {"no database, blob files", std::nullopt, {"a.png"}, false, true},
        {"empty database, blob files", QByteArray(), {"a.png", "b.rtf"}, false, true},
        {"a database, blob files", plainSQLiteHeader(), {"a.png"}, false, false},
        {"no database, no blob files", std::nullopt, {}, false, false},
        {"no database, only a temporary file", std::nullopt, {".a.png.tmp-x1"}, false, false},
        {"no database, a JSON history to migrate", std::nullopt, {"a.png"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString database = folder.path() + QStringLiteral("/tovanel.sqlite");
        const QString blobs = folder.path() + QStringLiteral("/blobs");
        // Made in each case, so "no blob files" is tested with an empty folder rather than a
        // missing one.
        QDir().mkpath(blobs);
        if (c.database) {
            putFile(database, *c.database);
        }
        for (const QString& blob : c.blobs) {
            putFile(blobs + QLatin1Char('/') + blob, "bytes");
        }
        if (c.historyJSON) {
            putFile(folder.path() + QStringLiteral("/history.json"), "[]");
        }
        EXPECT_EQ(isLostDatabase(database, blobs), c.lost);
    }
}

// The database and its journals are readable by the user only, whatever the umask, and a database an older start
// left readable by others is narrowed when it is opened.
TEST_F(LeftoverStoreFilesTest, TheDatabaseAndItsJournalsAreTheUsersAlone)
{
    // Under 022 a file created with 0666 comes out as 0644, so the 0600 expected below cannot come
    // from the umask. The umask belongs to the whole process and is put back at the end.
    const mode_t umaskBefore = ::umask(022);
    auto modeOf = [](const QString& path) {
        struct stat info { };
        // A failed stat gives 0, which differs from 0600, so a missing journal fails the check
        // instead of passing unseen.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0U;
    };
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(testing::await(store->recordCopy(testing::textClip(QStringLiteral("mine"), 10))));
        // Checked while the store is open, since SQLite removes -wal and -shm when the last
        // connection closes cleanly. The copy recorded above makes sure that there are journals to
        // look at.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_EQ(modeOf(databasePath() + QLatin1String(suffix)), 0600U) << suffix;
        }
    }
    ASSERT_EQ(::chmod(QFile::encodeName(databasePath()).constData(), 0644), 0);
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        EXPECT_EQ(modeOf(databasePath()), 0600U);
    }
    ::umask(umaskBefore);
}

TEST_F(LeftoverStoreFilesTest, BlobNamesOfALostHistoryAreRememberedInTheNewDatabaseUntilTheHistoryIsCleared)
{
    auto store = openStore();
    ASSERT_TRUE(store);
    // Hides the fixture's names(): in this test it reads the remembered blob names from the
    // database on each call.
    auto names = [&] {
        return store->database().pool().readSync(
            [](DatabaseConnection& db) -> StorageResult<QSet<QString>> { return lostHistoryBlobNames(db); });
    };
    // The fallback holds a name, so a failed read cannot pass for the empty set expected here.
    EXPECT_EQ(names().valueOr({QStringLiteral("unread")}), QSet<QString>());
    ASSERT_TRUE(rememberLostHistoryBlobs(*store, {QStringLiteral("b.rtf"), QStringLiteral("a.png")}));
    EXPECT_EQ(names().valueOr({}), (QSet<QString> {QStringLiteral("a.png"), QStringLiteral("b.rtf")}));

    // Clearing the whole history takes them along, and forgets them.
    QDir().mkpath(file("blobs"));
    for (const char* blob : {"a.png", "b.rtf"}) {
        putFile(file(QStringLiteral("blobs/") + QLatin1String(blob)), "bytes");
    }
    ASSERT_TRUE(store->deleteAllSync());
    EXPECT_EQ(QDir(file("blobs")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(names().valueOr({QStringLiteral("unread")}), QSet<QString>());
}

} // namespace
} // namespace tovanel
