#pragma once

#include <QByteArray>
#include <QString>

namespace tovanel {

// The key store (a stand-in for the platform keychain): small binary secrets by service and account.
//
// "Missing" and "unreadable" never blur: a locked, unreachable or failing store is Unreadable. A caller that sees
// Missing may create a new secret and overwrite the slot, so reporting Missing wrongly would throw away the key that
// seals existing data.
class SecretStore {
public:
    enum class Status { Found, Missing, Unreadable };

    struct ReadResult {
        Status status = Status::Missing;
        QByteArray secret; // set only when Found
        QString detail; // why it was unreadable, for the log (never the secret)
    };

    struct WriteResult {
        bool ok = false;
        QString detail;
    };

    virtual ~SecretStore() = default;

    virtual ReadResult read(const QString& service, const QString& account) = 0;
    // Updates the item when it exists, adds it otherwise.
    virtual WriteResult write(const QString& service, const QString& account, const QByteArray& secret) = 0;
    virtual Status exists(const QString& service, const QString& account) = 0;
    virtual WriteResult remove(const QString& service, const QString& account) = 0;
};

} // namespace tovanel
