/*
 * Reads the given accounts one after another on a worker thread and lets the first read of each
 * one wait for that answer. The worker and the readers share the answers under one mutex, and a
 * condition variable tells readers of each arrival.
 */
#include "app/startup/StorageKeyReadAhead.h"

#include <QMap>
#include <QSet>

#include <condition_variable>
#include <mutex>

namespace tovanel {

struct StorageKeyReadAhead::Answers {
    std::mutex mutex;
    std::condition_variable arrived;
    // The accounts read ahead whose answer nobody has taken yet, and the answers that came and wait to be taken.
    QSet<QString> untaken;
    QMap<QString, ReadResult> answers;
};

StorageKeyReadAhead::StorageKeyReadAhead(
    SecretStore& store, SecretStore& quiet, const QString& service, const QStringList& accounts)
    : m_store(store)
    , m_service(service)
    , m_answers(std::make_shared<Answers>())
{
    m_answers->untaken = QSet<QString>(accounts.begin(), accounts.end());
    m_thread = std::thread([answers = m_answers, &quiet, service, accounts] {
        for (const QString& account : accounts) {
            // Read outside the lock, so a slow read does not hold up a caller whose answer has
            // already come.
            ReadResult answer = quiet.read(service, account);
            {
                const std::lock_guard lock(answers->mutex);
                answers->answers.insert(account, std::move(answer));
            }
            answers->arrived.notify_all();
        }
    });
}

StorageKeyReadAhead::~StorageKeyReadAhead()
{
    // Blocks until every account has been read, since the worker still uses `quiet`.
    m_thread.join();
}

SecretStore::ReadResult StorageKeyReadAhead::read(const QString& service, const QString& account)
{
    if (service == m_service) {
        std::unique_lock lock(m_answers->mutex);
        // Claimed before the wait: a second read of the same account goes straight to `m_store`,
        // even while the first still waits.
        if (m_answers->untaken.remove(account)) {
            m_answers->arrived.wait(lock, [this, &account] { return m_answers->answers.contains(account); });
            ReadResult ahead = m_answers->answers.take(account);
            if (ahead.status == Status::Found)
                return ahead;
        }
    }
    // The lock is released by now, so a prompt here does not stall the worker.
    return m_store.read(service, account);
}

SecretStore::WriteResult StorageKeyReadAhead::write(
    const QString& service, const QString& account, const QByteArray& secret)
{
    return m_store.write(service, account, secret);
}

SecretStore::Status StorageKeyReadAhead::exists(const QString& service, const QString& account)
{
    return m_store.exists(service, account);
}

SecretStore::WriteResult StorageKeyReadAhead::remove(const QString& service, const QString& account)
{
    return m_store.remove(service, account);
}

} // namespace tovanel
