#pragma once

#include "platform/Cancellation.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QPromise>
#include <QSet>
#include <QUuid>

#include <memory>
#include <optional>

namespace tovanel {

// A running background computation: cancel it through the token; `finished` completes on the main thread once it has
// landed or been dropped.
struct PassHandle {
    CancellationToken token;
    QFuture<void> finished;
};

// The background passes of a store that computes one result per id (a collection's members, a context's items): at
// most one pass per id, each with the inputs (`Key`) it computes from. The ids with a pass are the store's observed
// "computing" set; the three always agree. The store emits its own signal after each change. Main thread only.
template<typename Key> class RunningPasses {
public:
    // What a new pass works with: the token it checks, and the promise it finishes once it has landed or been
    // dropped.
    struct Started {
        CancellationToken token;
        std::shared_ptr<QPromise<void>> done;
    };

    // The ids with a running pass.
    const QSet<QUuid>& ids() const { return m_ids; }
    bool runs(const QUuid& id) const { return m_handles.contains(id); }
    // Whether a pass for exactly these inputs runs.
    bool runs(const QUuid& id, const Key& key) const
    {
        const auto running = m_keys.constFind(id);
        return m_handles.contains(id) && running != m_keys.constEnd() && *running == key;
    }
    std::optional<PassHandle> handle(const QUuid& id) const
    {
        const auto found = m_handles.constFind(id);
        if (found == m_handles.constEnd())
            return std::nullopt;
        return *found;
    }
    QList<PassHandle> handles() const { return m_handles.values(); }

    // Records a new pass for the id, in place of any earlier one (cancel that first).
    Started start(const QUuid& id, const Key& key)
    {
        m_ids.insert(id);
        m_keys.insert(id, key);
        PassHandle handle;
        auto done = std::make_shared<QPromise<void>>();
        done->start();
        handle.finished = done->future();
        m_handles.insert(id, handle);
        return Started {handle.token, done};
    }
    // Cancels the id's pass, if any; it stays recorded until it is replaced, stopped or lands.
    void cancel(const QUuid& id) const
    {
        if (const auto running = m_handles.constFind(id); running != m_handles.constEnd())
            running->token.cancel();
    }
    // The id's pass landed: forgotten without being cancelled.
    void landed(const QUuid& id) { forget(id); }
    // Cancels and forgets the id's pass; true when there was one.
    bool stop(const QUuid& id)
    {
        cancel(id);
        return forget(id);
    }
    void cancelAll() const
    {
        for (const PassHandle& handle : m_handles)
            handle.token.cancel();
    }
    void stopAll()
    {
        cancelAll();
        m_handles.clear();
        m_keys.clear();
        m_ids.clear();
    }

private:
    bool forget(const QUuid& id)
    {
        m_handles.remove(id);
        m_keys.remove(id);
        return m_ids.remove(id);
    }

    QHash<QUuid, PassHandle> m_handles;
    QHash<QUuid, Key> m_keys;
    QSet<QUuid> m_ids;
};

} // namespace tovanel
