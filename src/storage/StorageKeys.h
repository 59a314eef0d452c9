#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovanel {

class SecretStore;
class UserDefaults;

// The two storage keys live in the key store under one service, each as 64 lower-case hexadecimal characters.
inline constexpr const char* kStorageKeyService = "io.tovanel.Tovanel.storage";
inline constexpr const char* kAtRestKeyAccount = "gyScxfBzo.d5"; // seals column values, blobs and JSON files
inline constexpr const char* kDatabaseFileKeyAccount = "dbFileKey.v1"; // SQLCipher raw key of the database file

// The 32-byte key of the account, created and stored on first use. A stored value that is not 64 hexadecimal
// characters is replaced by a fresh key. Nothing when the key store cannot supply or store it; an item that exists
// but cannot be read (locked or unreachable store) yields nothing and is never overwritten.
// `problem`, when given, receives why no key came back (the key store's own words; never key material).
std::optional<QByteArray> storageKey(SecretStore& store, const QString& account, QString* problem = nullptr);

// True only when the key store positively reports that the storage-key item of the account does not exist.
bool storageKeyItemMissing(SecretStore& store, const QString& account);

// Update-or-add of a text value; true when stored.
bool writeKeychainString(SecretStore& store, const QString& value, const QString& account, const QString& service);
// The stored value as text; nothing when the item is missing or unreadable, empty, or not valid UTF-8.
std::optional<QString> readKeychainString(SecretStore& store, const QString& account, const QString& service);

// The at-rest switch, evaluated on every call: $TOVANEL_ATREST when present decides (on only for "1"); else the user
// default "TovanelAtRestEncryptionEnabled" read as a Boolean; else on.
bool atRestEncryptionEnabled(const UserDefaults* defaults);

// A stored user default read as a Boolean: a Boolean as it is, a number by being non-zero, a text by "yes", "true" or
// a non-zero number; nothing when the key holds no value.
std::optional<bool> userDefaultBoolean(const UserDefaults& defaults, const QString& key);

} // namespace tovanel
