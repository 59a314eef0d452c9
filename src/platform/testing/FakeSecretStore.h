#pragma once

#include "platform/SecretStore.h"

#include <QList>
#include <QMap>
#include <QPair>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace tovanel::testing {

// A key store in memory, for tests. Items live in a map; a test can force the answer of reads and exists() for one
// item or for all of them (Missing, Found or Unreadable), make writes fail, and inspect every write.
class FakeSecretStore final : public SecretStore {
public:
    using Key = QPair<QString, QString>; // service, account

    struct Write {
        QString service;
        QString account;
        QByteArray secret; // empty for a remove
        bool removal = false;
    };

    ReadResult read(const QString& service, const QString& account) override;
    WriteResult write(const QString& service, const QString& account, const QByteArray& secret) override;
    Status exists(const QString& service, const QString& account) override;
    WriteResult remove(const QString& service, const QString& account) override;

    // Direct access to the items, bypassing forced answers and the write log.
    void setItem(const QString& service, const QString& account, const QByteArray& secret)
    {
        m_items.insert({service, account}, secret);
    }
    std::optional<QByteArray> item(const QString& service, const QString& account) const;
    const QMap<Key, QByteArray>& items() const { return m_items; }

    // Forced answers. A per-item answer wins over the global one. Found with no stored item answers an empty secret.
    void forceStatus(Status status) { m_forcedAll = status; }
    void forceStatus(const QString& service, const QString& account, Status status)
    {
        m_forced.insert({service, account}, status);
    }
    void clearForcedStatus()
    {
        m_forcedAll.reset();
        m_forced.clear();
    }

    // Makes write() and remove() fail (and not change the items) while set.
    void setWritesFail(bool fail) { m_writesFail = fail; }

    // While held, every call waits (on whatever thread made it) until the answers are released: a key store that
    // does not answer, or a prompt nobody answers. Release before the store goes away.
    void holdAnswers(bool held);
    // Calls waiting for a release now.
    int callsHeld() const;

    // Every write and remove, in order, including failed ones.
    const QList<Write>& writes() const { return m_writes; }
    int readCount() const { return m_readCount; }
    void clearLog()
    {
        m_writes.clear();
        m_readCount = 0;
    }

private:
    void waitWhileHeld();
    std::optional<Status> forcedStatus(const QString& service, const QString& account) const;

    QMap<Key, QByteArray> m_items;
    QMap<Key, Status> m_forced;
    std::optional<Status> m_forcedAll;
    QList<Write> m_writes;
    bool m_writesFail = false;
    int m_readCount = 0;
    mutable std::mutex m_holdMutex;
    std::condition_variable m_released;
    bool m_held = false;
    int m_callsHeld = 0;
};

} // namespace tovanel::testing
