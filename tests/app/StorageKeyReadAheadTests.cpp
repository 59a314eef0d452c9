#include "AppTestSupport.h"
#include "app/startup/StorageKeyReadAhead.h"
#include "platform/testing/FakeSecretStore.h"
#include "storage/StorageKeys.h"

#include <future>
#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::FakeSecretStore;
using Status = SecretStore::Status;

const QString kService = QString::fromLatin1(kStorageKeyService);
const QString kAtRest = QString::fromLatin1(kAtRestKeyAccount);
const QString kDbFile = QString::fromLatin1(kDatabaseFileKeyAccount);
// Two valid keys, one as each store holds it, so that an answer tells which store gave it.
const QByteArray kAheadKey = QByteArray(64, 'a');
const QByteArray kLiveKey = QByteArray(64, 'b');

TEST(StorageKeyReadAheadTests, AReadWaitsForTheAnswerAheadAndTakesAFoundKeyOnce)
{
    FakeSecretStore live;
    FakeSecretStore quiet;
    live.setItem(kService, kAtRest, kLiveKey);
    quiet.setItem(kService, kAtRest, kAheadKey);
    quiet.setItem(kService, kDbFile, kAheadKey);
    quiet.holdAnswers(true);
    StorageKeyReadAhead store(live, quiet, kService, {kAtRest, kDbFile});
    ASSERT_TRUE(testing::waitUntil([&] { return quiet.callsHeld() == 1; }));

    // Asked while the key store has not answered the read ahead: the answer is waited for, not asked again.
    std::future<SecretStore::ReadResult> first
        = std::async(std::launch::async, [&] { return store.read(kService, kAtRest); });
    quiet.holdAnswers(false);
    const SecretStore::ReadResult answer = first.get();
    EXPECT_EQ(answer.status, Status::Found);
    EXPECT_EQ(answer.secret, kAheadKey);
    EXPECT_EQ(live.readCount(), 0);

    // The key fetch over it finds the second key without a word to the store that may prompt.
    EXPECT_EQ(storageKey(store, kDbFile), QByteArray::fromHex(kAheadKey));
    EXPECT_EQ(live.readCount(), 0);
    EXPECT_TRUE(live.writes().isEmpty());

    // Taken once: a later read is the store's own, and sees a key changed since.
    EXPECT_EQ(store.read(kService, kAtRest).secret, kLiveKey);
    EXPECT_EQ(live.readCount(), 1);
}

TEST(StorageKeyReadAheadTests, AnAnswerOtherThanFoundIsAskedAgainAndOnlyTheStoreCreatesAKey)
{
    for (const Status ahead : {Status::Missing, Status::Unreadable}) {
        SCOPED_TRACE(static_cast<int>(ahead));
        FakeSecretStore live;
        FakeSecretStore quiet;
        live.setItem(kService, kAtRest, kLiveKey);
        quiet.setItem(kService, kAtRest, kAheadKey);
        quiet.forceStatus(ahead);
        std::optional<QByteArray> atRest;
        std::optional<QByteArray> dbFile;
        {
            StorageKeyReadAhead store(live, quiet, kService, {kAtRest, kDbFile});
            atRest = storageKey(store, kAtRest);
            dbFile = storageKey(store, kDbFile);
        }
        // The store that may prompt was asked, and its answer counts.
        EXPECT_EQ(atRest, QByteArray::fromHex(kLiveKey));
        // The missing key was created once, in the store the fetch writes to; the quiet one was only read.
        ASSERT_TRUE(dbFile);
        ASSERT_EQ(live.writes().size(), 1);
        EXPECT_EQ(live.writes().first().account, kDbFile);
        EXPECT_EQ(QByteArray::fromHex(live.writes().first().secret), *dbFile);
        EXPECT_TRUE(quiet.writes().isEmpty());
    }
}

TEST(StorageKeyReadAheadTests, ItemsNotReadAheadGoToTheStore)
{
    FakeSecretStore live;
    FakeSecretStore quiet;
    const QString otherService = QStringLiteral("io.tovanel.Tovanel.backups");
    live.setItem(otherService, kAtRest, kLiveKey);
    live.setItem(kService, kDbFile, kLiveKey);
    quiet.setItem(otherService, kAtRest, kAheadKey);
    quiet.setItem(kService, kDbFile, kAheadKey);
    StorageKeyReadAhead store(live, quiet, kService, {kAtRest});

    EXPECT_EQ(store.read(otherService, kAtRest).secret, kLiveKey);
    EXPECT_EQ(store.read(kService, kDbFile).secret, kLiveKey);
    EXPECT_EQ(store.exists(kService, kDbFile), Status::Found);
    EXPECT_TRUE(store.remove(kService, kDbFile).ok);
    EXPECT_FALSE(live.item(kService, kDbFile));
    EXPECT_TRUE(quiet.item(kService, kDbFile));
}

} // namespace
} // namespace tovanel
