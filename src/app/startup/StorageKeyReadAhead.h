#pragma once

#include "platform/SecretStore.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <thread>

namespace tovanel {

// The key store as the start-up's key fetch meets it, with the reads of the storage keys begun ahead: on a thread of
// its own from the first moment of the process, while the toolkit connects to the display, instead of once this
// process has claimed the history. The reads ahead go to `quiet`, a store that shows no prompt; they create nothing,
// so they are safe before the process knows whether it is the running instance. The key store's connection they open
// is the one the later calls reuse.
//
// A read of an item read ahead waits for that answer and takes it when the item was found, once: the answer is then
// forgotten. Any other answer (missing, locked, unreachable) is asked of `store` again, as if nothing had been read
// ahead: only `store` may prompt, and the caller decides what a missing item means. Every other call goes to `store`.
// Both stores must outlive this object, which waits for the reads ahead when it goes.
class StorageKeyReadAhead final : public SecretStore {
public:
    StorageKeyReadAhead(SecretStore& store, SecretStore& quiet, const QString& service, const QStringList& accounts);
    ~StorageKeyReadAhead() override;
    StorageKeyReadAhead(const StorageKeyReadAhead&) = delete;
    StorageKeyReadAhead& operator=(const StorageKeyReadAhead&) = delete;

    ReadResult read(const QString& service, const QString& account) override;
    WriteResult write(const QString& service, const QString& account, const QByteArray& secret) override;
    Status exists(const QString& service, const QString& account) override;
    WriteResult remove(const QString& service, const QString& account) override;

private:
    struct Answers;

    SecretStore& m_store;
    const QString m_service;
    std::shared_ptr<Answers> m_answers;
    std::thread m_thread;
};

} // namespace tovanel
