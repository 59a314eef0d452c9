/*
 * Checks how the archive key of a backup is picked, created and kept, with a fake secret store in
 * place of a keyring. A test seeds the fake or forces a status on it, asks the BackupSecrets built
 * over it for a key, then compares the answer with what the fake holds or recorded. An empty
 * optional means that no usable key was found, whereas ArchiveKey::none() is a real answer: the
 * archive is plain.
 */
#include "backup/BackupSecrets.h"
#include "platform/testing/FakeSecretStore.h"
#include "platform/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::FakeSecretStore;
using Status = SecretStore::Status;

const QString kService = BackupSecrets::kService;
const QString kKey = BackupSecrets::kArchiveKeyAccount;
const QString kPass = BackupSecrets::kPassphraseAccount;

BackupConfig custom(BackupEncryptionMode encryption)
{
    BackupConfig config;
    config.destinationMode = BackupDestinationMode::CustomFolder;
    config.customPath = QStringLiteral("/tmp/b");
    config.customEncryption = encryption;
    return config;
}

TEST(BackupSecrets, ManagedKeyIsCreatedOnceAndStoredAsBase64)
{
    FakeSecretStore store;
    BackupSecrets secrets(store);
    EXPECT_EQ(secrets.storedArchiveKey(0), std::nullopt);
    EXPECT_TRUE(store.writes().isEmpty());

    const std::optional<ArchiveKey> first = secrets.runArchiveKey(BackupConfig {}, std::nullopt);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, ArchiveKey::Kind::RecoveryKey);
    EXPECT_EQ(first->key.size(), 32);
    const QByteArray stored = store.item(kService, kKey).value_or(QByteArray());
    // 32 bytes are ten groups of three plus two left over, so base64 gives 11 blocks of four
    // characters, 44 in total, the last one padded with a single '='.
    EXPECT_EQ(stored.size(), 44);
    EXPECT_TRUE(stored.endsWith('='));
    EXPECT_EQ(QByteArray::fromBase64(stored), first->key);

    EXPECT_EQ(secrets.runArchiveKey(BackupConfig {}, std::nullopt), first);
    EXPECT_EQ(secrets.storedArchiveKey(0), first);
    // Three lookups after the first creation must reuse the item. A second random key would not
    // open archives already encrypted with the first.
    EXPECT_EQ(store.writes().size(), 1);
    // Into the application's folder the managed key is used whatever the custom encryption says.
    BackupConfig plain;
    plain.customEncryption = BackupEncryptionMode::None;
    EXPECT_EQ(secrets.runArchiveKey(plain, QStringLiteral("typed")), first);
}

TEST(BackupSecrets, InvalidStoredKeyIsReplacedButNeverOffered)
{
    const QByteArray key32(32, 'k');
    // The 31 and 33 byte keys also encode to 44 characters, so the text length proves nothing and
    // the decoded length has to be checked. The two with whitespace would decode to 32 good bytes
    // in a lenient decoder, which skips foreign characters, so they demand a strict one.
    const QByteArray invalid[] = {
        QByteArray(31, 'k').toBase64(),
        QByteArray(33, 'k').toBase64(),
        key32.toBase64().insert(20, '\n'),
        key32.toBase64().insert(20, ' '),
        QByteArray("\xff\xfe not utf-8"),
    };
    for (const QByteArray& bad : invalid) {
        FakeSecretStore store;
        store.setItem(kService, kKey, bad);
        BackupSecrets secrets(store);
        EXPECT_EQ(secrets.storedArchiveKey(0), std::nullopt) << bad.toStdString();
        // Reading reports nothing for a bad item, while asking for the managed key with true puts
        // a fresh one in its place.
        const std::optional<ArchiveKey> fresh = secrets.managedArchiveKey(true);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(store.item(kService, kKey), fresh->key.toBase64());
    }
}

TEST(BackupSecrets, UnreadableKeyStoreNeverCostsTheManagedKey)
{
    const QByteArray existing = QByteArray(32, 'e').toBase64();
    FakeSecretStore store;
    store.setItem(kService, kKey, existing);
    // The item is there and valid, but reading it fails. If that were treated like a missing item,
    // a new key would overwrite the good one.
    store.forceStatus(kService, kKey, Status::Unreadable);
    BackupSecrets secrets(store);
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);

    EXPECT_EQ(secrets.runArchiveKey(BackupConfig {}, std::nullopt), std::nullopt);
    EXPECT_EQ(secrets.storedArchiveKey(0), std::nullopt);
    EXPECT_TRUE(store.writes().isEmpty());
    EXPECT_EQ(store.item(kService, kKey), existing);
    for (const log::Record& record : log.records())
        EXPECT_FALSE(record.message.contains(QString::fromLatin1(existing)));

    // A failed write gives no key either.
    FakeSecretStore empty;
    empty.setWritesFail(true);
    BackupSecrets failing(empty);
    EXPECT_EQ(failing.managedArchiveKey(true), std::nullopt);
}

TEST(BackupSecrets, KeyOfACustomFolderRun)
{
    // An empty key means the run gets none. A given passphrase takes precedence even when it is
    // empty: QString("") is a value, so it ends in no key instead of falling back to "stored".
    struct Case {
        const char* what;
        BackupEncryptionMode encryption;
        std::optional<QByteArray> stored;
        std::optional<QString> given;
        std::optional<ArchiveKey> key;
    } cases[] = {
        {"plain, passphrase stored", BackupEncryptionMode::None, QByteArray("stored"), std::nullopt,
            ArchiveKey::none()},
        {"given wins", BackupEncryptionMode::Passphrase, QByteArray("stored"), QStringLiteral("typed"),
            ArchiveKey::fromPassphrase("typed")},
        {"given but empty", BackupEncryptionMode::Passphrase, QByteArray("stored"), QString(""), std::nullopt},
        {"stored", BackupEncryptionMode::Passphrase, QByteArray("stored"), std::nullopt,
            ArchiveKey::fromPassphrase("stored")},
        {"stored but empty", BackupEncryptionMode::Passphrase, QByteArray(""), std::nullopt, std::nullopt},
        {"none stored", BackupEncryptionMode::Passphrase, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        FakeSecretStore store;
        if (c.stored)
            store.setItem(kService, kPass, *c.stored);
        BackupSecrets secrets(store);
        EXPECT_EQ(secrets.runArchiveKey(custom(c.encryption), c.given), c.key) << c.what;
        EXPECT_EQ(secrets.hasStoredPassphrase(), c.stored && !c.stored->isEmpty()) << c.what;
        // A custom folder run must not create the managed key as a side effect, whichever way its
        // own key turns out.
        EXPECT_FALSE(store.item(kService, kKey)) << c.what;
    }
}

TEST(BackupSecrets, StoredKeyByHeaderKind)
{
    FakeSecretStore store;
    store.setItem(kService, kPass, "stored");
    BackupSecrets secrets(store);
    EXPECT_EQ(secrets.storedArchiveKey(2), ArchiveKey::none());
    // Kind 2 is answered without touching the store. The count is checked here, before the other
    // kinds are asked for.
    EXPECT_EQ(store.readCount(), 0);
    for (int kind : {1, 3, 255})
        EXPECT_EQ(secrets.storedArchiveKey(kind), std::nullopt) << kind;

    EXPECT_TRUE(secrets.savePassphrase("new one"));
    // The passphrase replaces the old one and is stored as its plain bytes, unlike the managed
    // key, which goes in as base64.
    EXPECT_EQ(store.item(kService, kPass), QByteArray("new one"));
}

} // namespace
} // namespace tovanel
