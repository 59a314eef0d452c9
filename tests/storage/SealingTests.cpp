/*
 * Checks sealing of stored values, which encrypts them under a 32-byte key behind the prefix
 * "TVNS1", and the handling of the key itself. The Sealing tests send bytes through the copying
 * and in-place forms and back, then damage the prefix's payload, the key or the length to see that
 * opening is refused. The StorageKeys tests run storageKey against a fake secret store, where a
 * key is read, created or replaced, and check the switch that turns encryption at rest on. That
 * switch is read from a process-wide environment variable, so its test clears the variable before
 * and after.
 */
#include "platform/testing/FakeSecretStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "storage/ContentHash.h"
#include "storage/Sealing.h"
#include "storage/StorageKeys.h"

#include <QSet>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace tovanel {
namespace {

// Sealing takes a key of exactly 32 bytes; WrongKeyLengths shows 31, 33 and 0 refused.
const QByteArray kKey(32, 'k');
// storageKey is handed only the account, so this must equal the service it looks under itself, or
// the items preset below would not be found.
const QString kService = QStringLiteral("io.tovanel.Tovanel.storage");
const QString kAccount = QStringLiteral("gyScxfBzo.d5");

TEST(Sealing, SealedLayoutAndRoundTrip)
{
    const auto empty = sealData({}, kKey);
    ASSERT_TRUE(empty);
    // With no plaintext only the overhead is left: 5 bytes of prefix and 40 of nonce and tag.
    EXPECT_EQ(empty->size(), 45);
    EXPECT_TRUE(empty->startsWith("TVNS1"));
    EXPECT_EQ(openSealedData(*empty, kKey), QByteArray());

    const QByteArray plain = QByteArrayLiteral("hello world");
    const auto a = sealData(plain, kKey);
    const auto b = sealData(plain, kKey);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), plain.size() + 45);
    EXPECT_NE(*a, *b); // fresh nonce each time
    EXPECT_EQ(openSealedData(*a, kKey), plain);
    EXPECT_EQ(openSealedData(*b, kKey), plain);
}

// Nonces are drawn ahead in batches per thread: across batch ends and threads, each is used once and none is the
// cleared remains of a batch.
TEST(Sealing, NoncesAreNeverReusedAcrossBatchesAndThreads)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 600; // a few batches each
    std::vector<std::vector<QByteArray>> nonces(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&nonces, t] {
            for (int i = 0; i < kPerThread; ++i) {
                const QByteArray sealed = *sealData(QByteArrayLiteral("x"), kKey);
                // No lock is needed: the outer vector has its full size before the threads start,
                // and each thread appends only to its own inner vector.
                nonces[static_cast<std::size_t>(t)].push_back(sealed.mid(kSealedPrefixLength, kSealNonceLength));
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    QSet<QByteArray> seen;
    for (const auto& perThread : nonces) {
        for (const QByteArray& nonce : perThread) {
            EXPECT_NE(nonce, QByteArray(kSealNonceLength, '\0'));
            seen.insert(nonce);
        }
    }
    // The set drops duplicates, so it reaches 4 * 600 = 2400 only if no nonce came up twice.
    EXPECT_EQ(seen.size(), kThreads * kPerThread);
}

TEST(Sealing, UnsealedInputPassesThroughWithOrWithoutKey)
{
    // The bare prefix counts as unsealed and passes through. One byte more makes it a sealed
    // value, which the next test expects to be refused as too short.
    for (const QByteArray& input : {QByteArray("TVNS1"), QByteArray("TVNS"), QByteArray(), QByteArray("plain text")}) {
        EXPECT_FALSE(isSealedData(input));
        EXPECT_EQ(openSealedData(input, kKey), input);
        EXPECT_EQ(openSealedData(input, std::nullopt), input);
    }
}

TEST(Sealing, DamagedShortOrForeignValuesDoNotOpen)
{
    const QByteArray sealed = *sealData(QByteArrayLiteral("secret"), kKey);
    // Prefix plus 1 to 39 bytes cannot hold nonce and tag.
    for (int extra : {1, 20, 39}) {
        EXPECT_FALSE(openSealedData(QByteArray("TVNS1") + QByteArray(extra, 'x'), kKey)) << extra;
    }
    EXPECT_FALSE(openSealedData(sealed, QByteArray(32, 'o')));
    // Starts behind the 5-byte prefix: a change inside the prefix would make the value unsealed
    // input, which passes through instead of failing.
    for (int index = 5; index < sealed.size(); ++index) {
        QByteArray altered = sealed;
        altered[index] = static_cast<char>(altered[index] ^ 0x01);
        EXPECT_FALSE(openSealedData(altered, kKey)) << index;
    }
    // A missing key is no obstacle for unsealed input, but a sealed value must not be handed on as
    // if it were plaintext.
    EXPECT_FALSE(openSealedData(sealed, std::nullopt));
}

TEST(Sealing, WrongKeyLengths)
{
    for (int length : {31, 33, 0}) {
        const QByteArray key(length, 'k');
        EXPECT_FALSE(sealData("x", key));
        EXPECT_FALSE(openSealedData(*sealData("x", kKey), key));
    }
}

// Sealing and opening in the buffer itself give what the copying forms give, within the one buffer: a large blob is
// never held twice.
TEST(Sealing, InPlaceFormsMatchTheCopyingOnesWithinTheirBuffer)
{
    QByteArray large(1048576 + 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i) {
        // 131 is odd, so the bytes run through all 256 values before repeating, and data shifted
        // by a few bytes would not compare equal.
        large[i] = static_cast<char>(i * 131);
    }
    for (const QByteArray& plain : {QByteArray(), QByteArray("x"), large}) {
        QByteArray buffer;
        // Room for the sealed size is reserved up front. Without it the buffer could be
        // reallocated while growing, and the pointer comparison below would fail.
        buffer.reserve(plain.size() + kSealOverhead);
        buffer.append(plain);
        const char* start = buffer.constData();
        ASSERT_TRUE(sealDataInPlace(buffer, kKey));
        EXPECT_EQ(buffer.constData(), start);
        EXPECT_EQ(buffer.size(), plain.size() + kSealOverhead);
        EXPECT_EQ(openSealedData(buffer, kKey), plain);

        QByteArray sealed = *sealData(plain, kKey);
        const char* sealedStart = sealed.constData();
        ASSERT_TRUE(openSealedDataInPlace(sealed, kKey));
        EXPECT_EQ(sealed, plain);
        // The plaintext may start up to 45 bytes into the old buffer, so opening may either move
        // it to the front or just step over what precedes it.
        EXPECT_GE(sealed.constData(), sealedStart);
        EXPECT_LE(sealed.constData(), sealedStart + kSealOverhead);
    }

    // Unsealed input stays as it is; a wrong key length seals nothing and leaves the plaintext.
    for (QByteArray input : {QByteArray("TVNS1"), QByteArray(), QByteArray("plain text")}) {
        const QByteArray before = input;
        EXPECT_TRUE(openSealedDataInPlace(input, std::nullopt));
        EXPECT_EQ(input, before);
        EXPECT_FALSE(sealDataInPlace(input, QByteArray(31, 'k')));
        EXPECT_EQ(input, before);
    }
    // What does not open copied does not open in place.
    const QByteArray sealed = *sealData(QByteArrayLiteral("secret"), kKey);
    // The sealed value has 6 + 45 = 51 bytes, so the step of 7 samples 5, 12, 19 and so on up to
    // 47.
    for (int index = 5; index < sealed.size(); index += 7) {
        QByteArray altered = sealed;
        altered[index] = static_cast<char>(altered[index] ^ 0x01);
        EXPECT_FALSE(openSealedDataInPlace(altered, kKey)) << index;
    }
    // No key at all, then a key of the right length but other content.
    for (const std::optional<QByteArray>& key : {std::optional<QByteArray>(), std::optional(QByteArray(32, 'o'))}) {
        QByteArray copy = sealed;
        EXPECT_FALSE(openSealedDataInPlace(copy, key));
    }
    // One byte short of the 40 that nonce and tag take.
    QByteArray tooShort = QByteArray("TVNS1") + QByteArray(39, 'x');
    EXPECT_FALSE(openSealedDataInPlace(tooShort, kKey));
}

TEST(Sealing, OpenSealedStringReplacesInvalidUtf8)
{
    // Sealing works on raw bytes and does not mind the invalid UTF-8; only the conversion to a
    // string after opening replaces it.
    const auto sealed = sealData(QByteArray("\xff\xfe ok", 5), kKey);
    const auto text = openSealedString(*sealed, kKey);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(QChar(0xFFFD)));
    EXPECT_TRUE(text->endsWith(QStringLiteral(" ok")));
    EXPECT_FALSE(openSealedString(*sealed, QByteArray(32, 'z')));
}

TEST(StorageKeys, StoredValueIsReusedOrReplacedWhenMalformed)
{
    const QString valid = QString(QStringLiteral("AB")).repeated(32);
    struct Case {
        QString stored;
        bool replaced;
    };
    // The malformed values are an odd digit count, 62 digits that make only 31 bytes, and the
    // right length with two characters that are not hex.
    const Case cases[] = {
        {valid, false}, // upper case accepted unchanged
        {valid.left(63), true},
        {valid.left(62), true},
        {valid.left(62) + QStringLiteral("zz"), true},
    };
    for (const auto& c : cases) {
        testing::FakeSecretStore store;
        store.setItem(kService, kAccount, c.stored.toUtf8());
        const auto key = storageKey(store, kAccount);
        ASSERT_TRUE(key) << c.stored.toStdString();
        EXPECT_EQ(key->size(), 32);
        if (c.replaced) {
            // The key returned must be the one now stored, or data sealed with it could not be
            // opened after the next read.
            EXPECT_EQ(store.item(kService, kAccount), hexEncodedString(*key).toUtf8());
        } else {
            EXPECT_EQ(*key, QByteArray(32, '\xab'));
            // The value preset through setItem is not counted among the writes, so an empty list
            // means storageKey wrote nothing.
            EXPECT_TRUE(store.writes().isEmpty());
        }
    }
}

TEST(StorageKeys, MissingItemIsCreatedOnceAndReused)
{
    testing::FakeSecretStore store;
    const auto first = storageKey(store, kAccount);
    ASSERT_TRUE(first);
    const auto stored = store.item(kService, kAccount);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, hexEncodedString(*first).toUtf8());
    EXPECT_EQ(storageKey(store, kAccount), first);
    // One write for two calls: the second found the stored key and left it alone.
    EXPECT_EQ(store.writes().size(), 1);
}

TEST(StorageKeys, UnreadableStoreNeverOverwritesTheKey)
{
    testing::FakeSecretStore store;
    store.setItem(kService, kAccount, QString(QStringLiteral("ab")).repeated(32).toUtf8());
    // The item is there but cannot be read. Writing a fresh key now would replace the only one
    // that opens the data sealed so far.
    store.forceStatus(SecretStore::Status::Unreadable);
    QString problem;
    EXPECT_FALSE(storageKey(store, kAccount, &problem));
    EXPECT_TRUE(store.writes().isEmpty());
    EXPECT_EQ(problem, QStringLiteral("the fake key store is set to unreadable")); // the store's own words

    // Read fails but the item exists: still no new key.
    testing::FakeSecretStore present;
    present.setItem(kService, kAccount, QByteArray("\xff\xfe", 2)); // not UTF-8: read gives nothing
    EXPECT_FALSE(storageKey(present, kAccount));
    EXPECT_TRUE(present.writes().isEmpty());

    testing::FakeSecretStore failing;
    failing.setWritesFail(true);
    // A key that could not be saved is not returned either, since anything sealed with it would be
    // lost along with it.
    EXPECT_FALSE(storageKey(failing, kAccount, &problem));
    EXPECT_EQ(problem, QStringLiteral("the fake key store is set to fail writes"));
}

TEST(StorageKeys, AtRestSwitch)
{
    testing::InMemoryUserDefaults defaults;
    const QString key = QStringLiteral("TovanelAtRestEncryptionEnabled");
    // A value inherited from the surrounding environment would override the defaults and spoil the
    // first checks.
    qunsetenv("TOVANEL_ATREST");
    // Neither variable nor setting is present, so this is the built-in default: on.
    EXPECT_TRUE(atRestEncryptionEnabled(&defaults));
    defaults.setBool(key, false);
    EXPECT_FALSE(atRestEncryptionEnabled(&defaults));
    qputenv("TOVANEL_ATREST", "1");
    EXPECT_TRUE(atRestEncryptionEnabled(&defaults));
    defaults.setBool(key, true);
    // The stored setting is true here, so each false result comes from the variable. Once it is
    // set, even to an empty string, it decides, and of the values tried only "1" means on.
    for (const char* value : {"0", "", "yes", "true"}) {
        qputenv("TOVANEL_ATREST", value);
        EXPECT_FALSE(atRestEncryptionEnabled(&defaults)) << value;
    }
    qunsetenv("TOVANEL_ATREST");
}

} // namespace
} // namespace tovanel
