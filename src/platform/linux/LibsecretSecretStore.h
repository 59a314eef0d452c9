#pragma once

#include "platform/SecretStore.h"

namespace tovanel {

// The key store over the Secret Service D-Bus API (gnome-keyring, KeePassXC, ...) through libsecret. Items carry the
// schema "io.tovanel.Tovanel.Key" with the attributes "service" and "account"; secrets are stored as binary
// ("application/octet-stream").
//
// Missing is answered only when the service answered the search and has no such item, and the collection new items
// go to is unlocked (a locked collection might hide the item). Everything else is Unreadable: an unreachable service,
// a D-Bus error, a locked item or collection that was not (or could not be) unlocked, a timed-out prompt.
// Secret bytes are never logged or put into a detail text.
//
// When the service has no collection for new items, a write asks it to create one (the service prompts for the new
// keyring's password) instead of letting libsecret do it, so that the prompt too has a time limit.
//
// The calls block (D-Bus round trips, and a prompt when one is allowed): callers run them on a worker thread, never
// on the GUI thread.
class LibsecretSecretStore final : public SecretStore {
public:
    struct Options {
        // The collection new items are stored in: an alias or a D-Bus object path. Empty means the "default" alias.
        QString collection;
        // Whether a locked item or collection may be unlocked with the service's prompt. When false, locked is
        // answered as Unreadable straight away.
        bool allowUnlockPrompt = true;
        // Upper bound of the D-Bus exchanges of one operation; the operation is cancelled after it (Unreadable). A
        // service that holds a call without answering costs no more than this.
        int timeoutMs = 5000;
        // How long a prompt of the service (unlocking, creating the first keyring) may wait for the user; it is
        // dismissed after it and the operation is Unreadable.
        int promptTimeoutMs = 120000;
    };

    LibsecretSecretStore();
    explicit LibsecretSecretStore(Options options);

    ReadResult read(const QString& service, const QString& account) override;
    WriteResult write(const QString& service, const QString& account, const QByteArray& secret) override;
    Status exists(const QString& service, const QString& account) override;
    WriteResult remove(const QString& service, const QString& account) override;

    const Options& options() const { return m_options; }

private:
    Options m_options;
};

} // namespace tovanel
