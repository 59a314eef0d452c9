#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class SecretStore;

// What the start-up learnt from the key store about the two storage keys.
struct StorageKeyOutcome {
    std::optional<QByteArray> atRestKey;
    std::optional<QByteArray> dbFileKey;
    // Why a key is absent, in the key store's words (empty when both came): unreachable, locked, refused, or not
    // answered in time. Never key material.
    QString problem;
};

// Fetches the two storage keys (the at-rest key first, then the database file key, each created on first use) on a
// thread of its own, since every key-store call is a D-Bus exchange and may wait on a prompt of the key store. The
// answer comes back on the main thread through `settled`, once: with what the key store said, or, when it has not
// answered within the time limit, with no key and "the key store did not answer in time". A late answer is dropped;
// a key the key store creates after the limit is found by the next launch.
//
// The thread is never waited for: quitting while the key store still holds a call is not delayed by it. The store
// must therefore outlive the process's last call into it (the application keeps it for the life of the process).
class StorageKeyFetch final : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultTimeLimitMs = 3500;

    explicit StorageKeyFetch(QObject* parent = nullptr);
    ~StorageKeyFetch() override;

    // Starts the fetch. Without a session bus nothing is asked: the outcome is no key, at once (still queued).
    // `onFetchThread`, when given, is called on the fetch thread with the key store's answer just before it is queued
    // for the main thread (never when nothing was asked): work that needs the keys can start there at once, and what
    // it leaves behind is in place before the main thread hears the answer.
    void start(SecretStore& store, bool sessionBus, int timeLimitMs = kDefaultTimeLimitMs,
        std::function<void(const StorageKeyOutcome&)> onFetchThread = {});
    bool isStarted() const { return m_started; }
    bool isSettled() const { return m_settled; }
    // The outcome `settled` carried, once it has been emitted.
    const std::optional<StorageKeyOutcome>& outcome() const { return m_outcome; }

    // Fetch threads of the process still talking to their key store (tests wait for none before the store goes).
    static int threadsRunning();

Q_SIGNALS:
    void settled(const tovanel::StorageKeyOutcome& outcome);

private:
    void settle(const StorageKeyOutcome& outcome);

    bool m_settled = false;
    bool m_started = false;
    std::optional<StorageKeyOutcome> m_outcome;
};

// The console line of a launch that needs the storage keys but has not got them, after `problem` (the key store's
// words) and what the history does meanwhile.
QString keyStoreConsoleLine(const QString& problem, bool historyInMemoryOnly);

} // namespace tovanel
