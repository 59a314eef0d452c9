/*
 * Checks how a list of application contexts is loaded from and saved to one JSON file, with and
 * without a sealing key. The shared fixture gives each test its own folder, path, clock and key.
 * Several stores are opened on the same path, so what one writes another has to read or refuse,
 * and raw reads in between show the form on disk.
 */
#include "collections/ContextsPersistence.h"

#include "FileTestSupport.h"
#include "platform/testing/ManualClock.h"
#include "storage/Sealing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

AppContext sample(const QString& bundleID)
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = bundleID;
    context.appName = bundleID;
    context.name = bundleID;
    context.collectionIDs = {QUuid::createUuid()};
    // A fractional second that a double holds exactly, so the round trip covers more than whole
    // seconds.
    context.createdAt = Timestamp::fromReferenceSeconds(700000000.25);
    return context;
}

class ContextsPersistenceTest : public testsupport::DefinitionsFileTest {
protected:
    ContextsPersistenceTest()
        : DefinitionsFileTest(QStringLiteral("contexts.json"))
    { }
};

} // namespace

TEST_F(ContextsPersistenceTest, LoadOutcomes)
{
    // A missing file loads as an empty list, and loading does not create it.
    ContextsPersistence plain(path(), std::nullopt, clock);
    auto missing = plain.loadNow();
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isEmpty());
    EXPECT_FALSE(QFile::exists(path()));

    // Unusable content must fail instead of passing for an empty list: no bytes, an object in
    // place of the array, a record without an id, and an id that is no UUID.
    for (const QByteArray& bad : {QByteArray(""), QByteArray("{}"), QByteArray("[{\"appBundleID\":\"x\"}]"),
             QByteArray("[{\"id\":\"1A2B\",\"appBundleID\":\"x\"}]")}) {
        writeRaw(bad);
        EXPECT_FALSE(plain.loadNow()) << bad.constData();
    }
    // A folder at the path exists but cannot be read as a file, so it must not count as missing.
    // The file goes first because mkdir cannot take an occupied name.
    QFile::remove(path());
    QDir(dir.path()).mkdir("contexts.json");
    EXPECT_FALSE(plain.loadNow());
}

TEST_F(ContextsPersistenceTest, PlainRoundTripIsCompact)
{
    ContextsPersistence plain(path(), std::nullopt, clock);
    plain.saveNow({});
    EXPECT_EQ(readRaw(), "[]");
    const QList<AppContext> list {sample("a"), sample("b")};
    plain.saveNow(list);
    EXPECT_FALSE(readRaw().contains('\n'));
    EXPECT_EQ(plain.loadNow(), list);
}

TEST_F(ContextsPersistenceTest, SealingWithAKey)
{
    const QList<AppContext> list {sample("a")};
    ContextsPersistence plain(path(), std::nullopt, clock);
    plain.saveNow(list);

    ContextsPersistence sealed(path(), key, clock);
    EXPECT_EQ(sealed.loadNow(), list);
    EXPECT_TRUE(isSealedData(readRaw())); // a plaintext file with records is sealed on load
    EXPECT_EQ(sealed.loadNow(), list);
    EXPECT_FALSE(plain.loadNow()); // sealed, and no key
    // A key of the same length but with other bytes fails as well.
    EXPECT_FALSE(ContextsPersistence(path(), randomBytes(32), clock).loadNow());

    plain.saveNow({});
    EXPECT_EQ(sealed.loadNow(), QList<AppContext>());
    EXPECT_EQ(readRaw(), "[]"); // an empty list stays plaintext

    ContextsPersistence shortKey(path(), randomBytes(16), clock);
    shortKey.saveNow(list);
    EXPECT_FALSE(isSealedData(readRaw()));
}
