/*
 * Answers secret reads and writes from an in-memory map, with outcomes a test can override. The
 * four store calls first pass through waitWhileHeld(), so a hold set by another thread stops them
 * before they touch the items or the log. Reads and exists() then consult forcedStatus(), while
 * write() and remove() heed only the write-failure switch.
 */
#include "platform/testing/FakeSecretStore.h"

namespace tovanel::testing {

void FakeSecretStore::holdAnswers(bool held)
{
    {
        std::lock_guard lock(m_holdMutex);
        m_held = held;
    }
    // Notified after the lock is dropped, so woken calls need not wait for this thread to release
    // it.
    m_released.notify_all();
}

int FakeSecretStore::callsHeld() const
{
    std::lock_guard lock(m_holdMutex);
    return m_callsHeld;
}

void FakeSecretStore::waitWhileHeld()
{
    std::unique_lock lock(m_holdMutex);
    // Counted under the mutex that wait() releases only when it blocks, so callsHeld() never sees
    // a call that passes straight through.
    ++m_callsHeld;
    m_released.wait(lock, [this] { return !m_held; });
    --m_callsHeld;
}

std::optional<SecretStore::Status> FakeSecretStore::forcedStatus(const QString& service, const QString& account) const
{
    const auto it = m_forced.constFind({service, account});
    if (it != m_forced.constEnd()) {
        return *it;
    }
    return m_forcedAll;
}

std::optional<QByteArray> FakeSecretStore::item(const QString& service, const QString& account) const
{
    const auto it = m_items.constFind({service, account});
    if (it == m_items.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

SecretStore::ReadResult FakeSecretStore::read(const QString& service, const QString& account)
{
    waitWhileHeld();
    ++m_readCount;
    const auto stored = item(service, account);
    // A forced status beats the map: forced Missing hides a stored secret, and forced Found
    // without one yields empty bytes.
    switch (forcedStatus(service, account).value_or(stored ? Status::Found : Status::Missing)) {
    case Status::Found:
        return ReadResult {Status::Found, stored.value_or(QByteArray()), QString()};
    case Status::Missing:
        return ReadResult {Status::Missing, QByteArray(), QString()};
    case Status::Unreadable:
        return ReadResult {Status::Unreadable, QByteArray(), QStringLiteral("the fake key store is set to unreadable")};
    }
    return ReadResult {};
}

SecretStore::WriteResult FakeSecretStore::write(
    const QString& service, const QString& account, const QByteArray& secret)
{
    waitWhileHeld();
    // Logged before the failure check, so failed attempts appear too.
    m_writes.append(Write {service, account, secret, false});
    if (m_writesFail) {
        return WriteResult {false, QStringLiteral("the fake key store is set to fail writes")};
    }
    m_items.insert({service, account}, secret);
    return WriteResult {true, QString()};
}

SecretStore::Status FakeSecretStore::exists(const QString& service, const QString& account)
{
    waitWhileHeld();
    if (const auto forced = forcedStatus(service, account)) {
        return *forced;
    }
    return m_items.contains({service, account}) ? Status::Found : Status::Missing;
}

SecretStore::WriteResult FakeSecretStore::remove(const QString& service, const QString& account)
{
    waitWhileHeld();
    m_writes.append(Write {service, account, QByteArray(), true});
    if (m_writesFail) {
        return WriteResult {false, QStringLiteral("the fake key store is set to fail writes")};
    }
    // Removing an absent item also succeeds.
    m_items.remove({service, account});
    return WriteResult {true, QString()};
}

} // namespace tovanel::testing
