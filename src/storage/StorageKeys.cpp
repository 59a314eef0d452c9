/*
 * Keeps storage keys as hexadecimal text in a SecretStore and turns them back into raw bytes,
 * making a new key when no usable one is stored. storageKey reads the item first and then returns,
 * refuses or replaces it, asking storageKeyItemMissing before it writes over anything that gave no
 * text. The functions hold no state of their own: what they remember is in the store, the user
 * defaults and the environment.
 */
#include "storage/StorageKeys.h"

#include "platform/SecretStore.h"
#include "platform/UserDefaults.h"
#include "storage/ContentHash.h"
#include "storage/Sealing.h"

#include <QStringDecoder>

namespace tovanel {

namespace {

QString storageService()
{
    return QString::fromLatin1(kStorageKeyService);
}

// Reports malformed bytes instead of turning them into U+FFFD as QString::fromUtf8 would. The
// Stateless flag makes a sequence cut off at the end an error too, rather than input awaiting more
// bytes.
std::optional<QString> strictUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

} // namespace

bool writeKeychainString(SecretStore& store, const QString& value, const QString& account, const QString& service)
{
    return store.write(service, account, value.toUtf8()).ok;
}

std::optional<QString> readKeychainString(SecretStore& store, const QString& account, const QString& service)
{
    const auto answer = store.read(service, account);
    if (answer.status != SecretStore::Status::Found || answer.secret.isEmpty()) {
        return std::nullopt;
    }
    return strictUtf8(answer.secret);
}

bool storageKeyItemMissing(SecretStore& store, const QString& account)
{
    return store.exists(storageService(), account) == SecretStore::Status::Missing;
}

std::optional<QByteArray> storageKey(SecretStore& store, const QString& account, QString* problem)
{
    auto fail = [problem](const QString& why) -> std::optional<QByteArray> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const QString service = storageService();
    const auto answer = store.read(service, account);
    if (answer.status == SecretStore::Status::Unreadable) {
        // Present or not, the store cannot tell us now: never replace a key we could not read.
        return fail(answer.detail);
    }
    std::optional<QString> stored;
    if (answer.status == SecretStore::Status::Found && !answer.secret.isEmpty()) {
        stored = strictUtf8(answer.secret);
    }
    if (stored) {
        // Two digits make one byte, so 64 digits pass, while 62 decode to 31 bytes and lead to a
        // replacement.
        if (const auto bytes = dataFromHex(*stored); bytes && bytes->size() == kSealKeyLength) {
            return *bytes;
        }
        // Malformed or of the wrong length: replaced below.
    } else if (!storageKeyItemMissing(store, account)) {
        // An item that is empty or not valid UTF-8 also ends here, because it still exists.
        return fail(QStringLiteral("the key-store item exists but cannot be read"));
    }
    const QByteArray key = randomBytes(kSealKeyLength);
    const SecretStore::WriteResult written = store.write(service, account, hexEncodedString(key).toUtf8());
    // A key that was not stored must not be returned: data sealed with it could not be opened in a
    // later run.
    if (!written.ok)
        return fail(written.detail);
    return key;
}

std::optional<bool> userDefaultBoolean(const UserDefaults& defaults, const QString& key)
{
    if (!defaults.contains(key)) {
        return std::nullopt;
    }
    if (const auto b = defaults.boolValue(key)) {
        return *b;
    }
    if (const auto i = defaults.intValue(key)) {
        return *i != 0;
    }
    if (const auto d = defaults.doubleValue(key)) {
        return *d != 0.0;
    }
    if (const auto s = defaults.stringValue(key)) {
        const QString lowered = s->trimmed().toLower();
        // toLongLong gives 0 for text that is not a whole number, so " YES " and "2" are true,
        // "no" and "1.5" false.
        return lowered == QLatin1String("yes") || lowered == QLatin1String("true") || lowered.toLongLong() != 0;
    }
    // A value of another type counts as false, not as absent, so it switches encryption off.
    return false;
}

bool atRestEncryptionEnabled(const UserDefaults* defaults)
{
    // A variable set to an empty text still decides, and means off.
    if (qEnvironmentVariableIsSet("TOVANEL_ATREST")) {
        return qEnvironmentVariable("TOVANEL_ATREST") == QLatin1String("1");
    }
    if (defaults) {
        if (const auto stored = userDefaultBoolean(*defaults, QStringLiteral("TovanelAtRestEncryptionEnabled"))) {
            return *stored;
        }
    }
    return true;
}

} // namespace tovanel
