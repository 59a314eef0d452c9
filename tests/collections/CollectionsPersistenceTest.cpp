/*
 * Tests reading and writing the definitions file directly, without a store. A load gives a list,
 * empty when the file is missing, or no value when the content cannot be read, and callers rely on
 * that difference to avoid overwriting data. With a usable key, saves are sealed and a plain list
 * found on load is sealed in place. After a failed write the previous file must remain.
 */
#include "collections/CollectionsPersistence.h"

#include "FileTestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/testing/ManualClock.h"
#include "storage/Sealing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

SmartCollection sample(const QString& name)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    // The quarter second checks that fractions survive the JSON round trip, since loaded lists are
    // compared for full equality.
    collection.createdAt = Timestamp::fromReferenceSeconds(700000000.25);
    return collection;
}

class CollectionsPersistenceTest : public testsupport::DefinitionsFileTest {
protected:
    CollectionsPersistenceTest()
        : DefinitionsFileTest(QStringLiteral("collections.json"))
    { }
};

} // namespace

TEST_F(CollectionsPersistenceTest, LoadOutcomes)
{
    CollectionsPersistence plain(path(), std::nullopt, clock);
    auto missing = plain.loadNow();
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isEmpty());
    EXPECT_FALSE(QFile::exists(path()));

    writeRaw("");
    EXPECT_FALSE(plain.loadNow()); // a zero-byte file is unreadable
    writeRaw("[{\"name\":\"no id\"}]");
    EXPECT_FALSE(plain.loadNow());

    QFile::remove(path());
    // The path exists but cannot be read as a file, so it must count as unreadable and not as
    // missing.
    QDir(dir.path()).mkdir("collections.json");
    EXPECT_FALSE(plain.loadNow()); // a folder in place of the file
}

TEST_F(CollectionsPersistenceTest, SealingOnLoadAndSave)
{
    CollectionsPersistence sealed(path(), key, clock);

    writeRaw("[]");
    EXPECT_TRUE(sealed.loadNow()->isEmpty());
    EXPECT_EQ(readRaw(), "[]"); // an empty list is not rewritten

    const QList<SmartCollection> list {sample("a")};
    writeRaw(*SmartCollection::listToJsonData(list));
    EXPECT_EQ(*sealed.loadNow(), list);
    EXPECT_TRUE(isSealedData(readRaw())); // sealed when the load returned
    EXPECT_EQ(*sealed.loadNow(), list);

    // Sealed data without the key, or with another key, is unreadable.
    EXPECT_FALSE(CollectionsPersistence(path(), std::nullopt, clock).loadNow());
    EXPECT_FALSE(CollectionsPersistence(path(), randomBytes(32), clock).loadNow());

    // Saving an empty list does seal it, whereas loading a plain empty list above left the file as
    // it was.
    sealed.saveNow({});
    EXPECT_EQ(*openSealedData(readRaw(), key), "[]");

    // A 16-byte key is not used for sealing, and the list is written as plain JSON.
    CollectionsPersistence shortKey(path(), randomBytes(16), clock);
    shortKey.save(list).waitForFinished();
    EXPECT_EQ(readRaw(), *SmartCollection::listToJsonData(list));
}

TEST_F(CollectionsPersistenceTest, FailedWriteKeepsThePreviousFile)
{
    CollectionsPersistence persistence(path(), std::nullopt, clock);
    persistence.saveNow({sample("first")});
    const QByteArray before = readRaw();
    setAtomicWriteFailureForTesting(AtomicWriteStep::Rename);
    persistence.saveNow({sample("second")});
    // The read-back reports what is on disk, "first", and not the list it was asked to save,
    // "third". The caller can detect the failed write by comparing the two.
    const auto readBack = persistence.saveAndReadBack({sample("third")}).result();
    setAtomicWriteFailureForTesting(AtomicWriteStep::None);
    EXPECT_EQ(readRaw(), before);
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack->at(0).name, "first");
}
