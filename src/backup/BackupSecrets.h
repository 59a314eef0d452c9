#pragma once

#include "backup/BackupConfig.h"
#include "storage/HistoryStoreTypes.h"

#include <QString>

#include <optional>

namespace tovanel {

class SecretStore;

// The backup's two items in the key store: the passphrase of archives written into a folder the user chose, and the
// managed archive key (32 random bytes, Base64) of archives in the application's own folder. Neither ever leaves the
// key store for a file, a log line or an error text. The key store is called synchronously, so the scheduler calls
// these on the pool, one at a time.
class BackupSecrets {
public:
    static constexpr const char* kService = "io.tovanel.Tovanel.backup";
    static constexpr const char* kPassphraseAccount = "backup-passphrase";
    static constexpr const char* kArchiveKeyAccount = "backup-archive-key";

    explicit BackupSecrets(SecretStore& store)
        : m_store(store)
    { }

    // A non-empty passphrase is stored.
    bool hasStoredPassphrase() const;
    // Update-or-add; true when stored.
    bool savePassphrase(const QString& passphrase);

    // The managed key as a raw-key ArchiveKey. With createIfMissing a new key is made and stored when the key store
    // answers that there is none, or that the item holds something that is not a key. A key store that cannot be read
    // yields nothing and is never written: the item it could not show may be the only key of every earlier archive.
    std::optional<ArchiveKey> managedArchiveKey(bool createIfMissing);

    // The key a run encrypts with: the managed key in the application's folder; in a custom folder nothing to encrypt
    // with, the given passphrase (nothing when it is empty), or the stored one without a given one.
    std::optional<ArchiveKey> runArchiveKey(const BackupConfig& config, const std::optional<QString>& passphrase);

    // The key that opens an archive of the header's key kind without asking: the stored managed key for a raw-key
    // archive (never created here), none for a plain one, nothing for a passphrase archive.
    std::optional<ArchiveKey> storedArchiveKey(int keyKind);

private:
    SecretStore& m_store;
};

} // namespace tovanel
