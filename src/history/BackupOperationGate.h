#pragma once

#include "clipboard/FutureCallbacks.h"
#include "storage/HistoryStore.h"

#include <QPromise>

#include <functional>
#include <memory>

namespace tovanel {

// Lets one backup, restore or deep prune of the history run at a time. Main thread only: the flag is tested and set
// without suspending in between, so two operations can never both pass, and it is cleared when the running
// operation's future finishes, whatever its outcome.
class BackupOperationGate {
public:
    BackupOperationGate();
    BackupOperationGate(const BackupOperationGate&) = delete;
    BackupOperationGate& operator=(const BackupOperationGate&) = delete;

    bool inProgress() const { return *m_inProgress; }

    // Runs the body exclusively: refused with OpenFailed "another backup or restore is already in progress" while
    // another runs.
    template<typename T> StorageFuture<T> run(std::function<StorageFuture<T>()> body);

private:
    bool tryEnter();
    // Clears the flag; safe to call after the gate is gone.
    std::function<void()> releaser() const;

    std::shared_ptr<bool> m_inProgress;
};

template<typename T> StorageFuture<T> BackupOperationGate::run(std::function<StorageFuture<T>()> body)
{
    if (!tryEnter()) {
        QPromise<StorageResult<T>> refused;
        refused.start();
        refused.addResult(StorageResult<T>(
            StorageError::openFailed(QStringLiteral("another backup or restore is already in progress"))));
        refused.finish();
        return refused.future();
    }
    auto release = releaser();
    return body()
        .then(continuationContext(),
            [release](StorageResult<T> result) {
                release();
                return result;
            })
        .onCanceled(continuationContext(), [release] {
            release();
            return StorageResult<T>(StorageError::openFailed(QStringLiteral("backup operation was cancelled")));
        });
}

} // namespace tovanel
