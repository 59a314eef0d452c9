#pragma once

#include <QList>
#include <QSet>
#include <QUuid>

#include <utility>

namespace tovanel {

// Refreshes asked for while answering a query that must not start work itself (live membership is asked per item,
// often many times in one event-loop turn): the ids are gathered and refreshed together in one run once the event
// loop is back. At most one run is scheduled at a time. Main thread only.
class DeferredRefresh {
public:
    // Queues the ids; true when the caller must schedule the run because none is scheduled yet.
    bool add(const QList<QUuid>& ids)
    {
        for (const QUuid& id : ids)
            m_pending.insert(id);
        return !std::exchange(m_scheduled, true);
    }
    // The scheduled run begins: the queued ids; a later `add` schedules again.
    QSet<QUuid> take()
    {
        m_scheduled = false;
        return std::exchange(m_pending, {});
    }
    // The id no longer needs a refresh (deleted); a scheduled run still comes.
    void remove(const QUuid& id) { m_pending.remove(id); }
    void clear() { m_pending.clear(); }

private:
    QSet<QUuid> m_pending;
    bool m_scheduled = false;
};

} // namespace tovanel
