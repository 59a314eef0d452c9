/*
 * Stores the history as a JSON file with image files in a folder beside it, both sealed when a key
 * is given, and checks what survives a save and a load. Each test works in its own temporary
 * directory and calls make() for a new object over the same paths, so data passes between objects
 * only through the disk. Files that cannot be read are renamed rather than deleted, and images
 * that cannot be had are reported as nothing.
 */
#include "history/HistoryPersistence.h"
#include "storage/Sealing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

class HistoryPersistenceTest : public ::testing::Test {
protected:
    QTemporaryDir directory;
    QString historyPath() const { return directory.filePath("history.json"); }
    QString blobs() const { return directory.filePath("blobs"); }
    // The fixed time makes the names of files set aside predictable, as it becomes their suffix.
    HistoryPersistence make(std::optional<QByteArray> key = std::nullopt) const
    {
        return HistoryPersistence(historyPath(), blobs(), std::move(key), [] { return qint64(1700000000); });
    }
    // ASSERT_TRUE leaves only this helper when the file cannot be opened; the calling test goes
    // on.
    void write(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed opening is noted
    // and the reading still follows.
    QByteArray read(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The count of 5, the thumbnail and the fraction .75 are set because the file does not keep
    // them: they come back as 1, nothing and whole seconds.
    static ClipboardEntry item()
    {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.text = QStringLiteral("hello");
        entry.createdAt = Timestamp::fromReferenceSeconds(700000000.75);
        entry.copiedAt = entry.createdAt;
        entry.copyCount = 5;
        entry.thumbnailData = QByteArray("thumb");
        return entry;
    }
};

TEST_F(HistoryPersistenceTest, RoundTripDropsCountThumbnailAndFractionsAndSealsWithAKey)
{
    EXPECT_TRUE(make().loadEntries().isEmpty());
    EXPECT_FALSE(QFile::exists(historyPath())); // loading creates nothing

    make().save({item()});
    EXPECT_FALSE(isSealedData(read(historyPath())));
    const QByteArray key(32, 'k');
    const QList<ClipboardEntry> loaded = make(key).loadEntries(); // a plain file loads whatever the setting
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].copyCount, 1);
    EXPECT_FALSE(loaded[0].thumbnailData);
    EXPECT_EQ(loaded[0].copiedAt, Timestamp::fromReferenceSeconds(700000000.0));

    make(key).save(loaded);
    EXPECT_TRUE(isSealedData(read(historyPath())));
    EXPECT_EQ(make(key).loadEntries().size(), 1);
}

TEST_F(HistoryPersistenceTest, UnusableFilesAreSetAsideUnderTheirReason)
{
    make(QByteArray(32, 'k')).save({item()});
    EXPECT_TRUE(make().loadEntries().isEmpty()); // sealed, no key
    EXPECT_TRUE(QFile::exists(historyPath() + ".locked-1700000000"));
    // The file is moved, not copied, so the unreadable history is kept under its new name and the
    // usual path is free again.
    EXPECT_FALSE(QFile::exists(historyPath()));

    write(historyPath(), "[{\"id\": \"truncated");
    EXPECT_TRUE(make().loadEntries().isEmpty());
    EXPECT_TRUE(QFile::exists(historyPath() + ".corrupt-1700000000"));
}

TEST_F(HistoryPersistenceTest, BlobFilesAreWrittenDeletedAndPrunedSafely)
{
    const HistoryPersistence persistence = make();
    QDir().mkpath(blobs());
    persistence.writeBlob("one", "a.png");
    persistence.writeBlob("two", "a.png");
    EXPECT_EQ(read(blobs() + "/a.png"), QByteArray("two"));
    // A name that leads out of the folder is refused without an error, so the missing file is the
    // only sign of it.
    persistence.writeBlob("x", "../escape.png");
    EXPECT_FALSE(QFile::exists(directory.filePath("escape.png")));
    // The missing name comes first to show that it does not stop the deletion of the one after it.
    persistence.deleteBlobs({"missing.png", "a.png"});
    EXPECT_FALSE(QFile::exists(blobs() + "/a.png"));

    persistence.writeBlob("k", "keep.png");
    persistence.writeBlob("d", "drop.png");
    // Pruning clears out subfolders too, which is why the listing below includes directories.
    QDir().mkpath(blobs() + "/sub");
    persistence.pruneUnreferencedBlobs({"keep.png"});
    EXPECT_EQ(QDir(blobs()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"keep.png"}));

    // With a database beside the history, its files cannot be told apart: nothing is pruned.
    write(directory.filePath("tovanel.sqlite"), "db");
    // No name is given as referenced, so without the database file this call would remove
    // keep.png.
    persistence.pruneUnreferencedBlobs({});
    EXPECT_TRUE(QFile::exists(blobs() + "/keep.png"));
}

TEST_F(HistoryPersistenceTest, AsynchronousFormsRunOnTheExecutor)
{
    const HistoryPersistence persistence = make();
    // The save has to finish first, since the load finds the item only through the file.
    persistence.saveAsync({item()}).waitForFinished();
    EXPECT_EQ(persistence.loadEntriesAsync().result().size(), 1);
}

TEST_F(HistoryPersistenceTest, ReadBlobOpensSealedFilesAndGivesNothingWhenTheyCannotBeHad)
{
    const QByteArray key(32, 'k');
    const QByteArray image("\x89PNG image bytes");
    QDir().mkpath(blobs());
    write(directory.filePath("blobs/plain.png"), image);
    write(directory.filePath("blobs/sealed.png"), *sealData(image, key));

    struct Case {
        const char* name;
        std::optional<QByteArray> key;
        std::optional<QByteArray> expected;
    };
    const Case cases[] = {
        {"plain.png", std::nullopt, image}, {"plain.png", key, image}, // written before encryption at rest was on
        {"sealed.png", key, image}, {"sealed.png", QByteArray(32, 'w'), std::nullopt}, // wrong key
        {"sealed.png", std::nullopt, std::nullopt}, // no key held
        {"missing.png", key, std::nullopt}, {"../history.json", std::nullopt, std::nullopt}, // unsafe name
    };
    // The unsafe name leads to this file, so it must exist: otherwise the empty result could come
    // from a missing file instead of the refused name.
    write(historyPath(), "[]");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(make(c.key).readBlob(QString::fromLatin1(c.name)), c.expected);
    }
    EXPECT_EQ(make(key).readBlobAsync(QStringLiteral("sealed.png")).result(), image);
}

} // namespace
} // namespace tovanel
