/*
 * Turns what the key store holds into the keys that backups are written and opened with. A run
 * gets its key from runArchiveKey, which either takes the managed key, making it on first use, or
 * derives one from a passphrase. Opening an archive goes through storedArchiveKey, which looks the
 * managed key up and leaves the key store unchanged. An empty result means no usable key, which
 * differs from ArchiveKey::none(), the deliberate choice of a plain archive.
 */
#include "backup/BackupSecrets.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/SecretStore.h"
#include "storage/Sealing.h"
#include "storage/StorageKeys.h"

#include <QStringDecoder>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("backup-scheduler"));
    return instance;
}

constexpr int kKeyLength = 32;

QString service()
{
    return QString::fromLatin1(BackupSecrets::kService);
}

// The 32 bytes of a stored key text: strict Base64 of exactly 32 bytes in valid UTF-8, else nothing.
std::optional<QByteArray> decodeKey(const QByteArray& stored)
{
    // Stateless makes a multi-byte sequence cut off at the end an error instead of input held back
    // for a later call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(stored);
    if (utf8.hasError())
        return std::nullopt;
    const QByteArray ascii = text.toLatin1();
    if (ascii.size() != text.size())
        return std::nullopt;
    // A character beyond Latin-1 may have become a question mark above, which this alphabet check
    // rejects.
    for (char c : ascii) {
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
            || c == '/' || c == '=';
        if (!alphabet)
            return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kKeyLength)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

bool BackupSecrets::hasStoredPassphrase() const
{
    const std::optional<QString> stored
        = readKeychainString(m_store, QString::fromLatin1(kPassphraseAccount), service());
    return stored && !stored->isEmpty();
}

bool BackupSecrets::savePassphrase(const QString& passphrase)
{
    return writeKeychainString(m_store, passphrase, QString::fromLatin1(kPassphraseAccount), service());
}

std::optional<ArchiveKey> BackupSecrets::managedArchiveKey(bool createIfMissing)
{
    const QString account = QString::fromLatin1(kArchiveKeyAccount);
    const SecretStore::ReadResult read = m_store.read(service(), account);
    // An item that is found but does not decode falls through and, with createIfMissing, is
    // overwritten below just like an absent one.
    if (read.status == SecretStore::Status::Found) {
        if (std::optional<QByteArray> key = decodeKey(read.secret))
            return ArchiveKey::fromRecoveryKey(*key);
    }
    if (!createIfMissing)
        return std::nullopt;
    if (read.status == SecretStore::Status::Unreadable) {
        logger().error(QStringLiteral("auto-backup: managed archive key unreadable, not replacing it: ") + read.detail);
        return std::nullopt;
    }
    const QByteArray key = randomBytes(kKeyLength);
    if (key.size() != kKeyLength)
        return std::nullopt;
    // The key is handed out only once it is stored; otherwise an archive could be encrypted with a
    // key that is gone after the run.
    const SecretStore::WriteResult written = m_store.write(service(), account, key.toBase64());
    if (!written.ok) {
        logger().error(QStringLiteral("auto-backup: managed archive key could not be stored: ") + written.detail);
        return std::nullopt;
    }
    if (diagnosticLoggingEnabled())
        logger().info(QStringLiteral("auto-backup: generated managed archive key"));
    return ArchiveKey::fromRecoveryKey(key);
}

std::optional<ArchiveKey> BackupSecrets::runArchiveKey(
    const BackupConfig& config, const std::optional<QString>& passphrase)
{
    if (config.destinationMode == BackupDestinationMode::AppManaged)
        return managedArchiveKey(true);
    if (config.customEncryption == BackupEncryptionMode::None)
        return ArchiveKey::none();
    // A given passphrase decides alone: an empty one ends here with nothing and does not fall back
    // to the stored one.
    if (passphrase) {
        if (passphrase->isEmpty())
            return std::nullopt;
        return ArchiveKey::fromPassphrase(*passphrase);
    }
    const std::optional<QString> stored
        = readKeychainString(m_store, QString::fromLatin1(kPassphraseAccount), service());
    if (!stored || stored->isEmpty())
        return std::nullopt;
    return ArchiveKey::fromPassphrase(*stored);
}

std::optional<ArchiveKey> BackupSecrets::storedArchiveKey(int keyKind)
{
    switch (keyKind) {
    case 0:
        // A freshly made key could not open an archive that already exists, so creation is off.
        return managedArchiveKey(false);
    case 2:
        return ArchiveKey::none();
    default:
        return std::nullopt;
    }
}

} // namespace tovanel
