/*
 * Schedules clipboard reads and follows each one to its end. Jobs wait in m_jobs, pump moves those
 * that may start into m_running through the wire's start, and ended takes them out, passes the
 * answer on and pumps again. publishTypes sets m_readAheadLeft to the number of read-ahead types;
 * a read-ahead that ends lowers it, and at zero the copy settles. begin and supersede hand the old
 * copy to m_replaced, which is told when its remaining reads end. The queue's own members carry no
 * lock; snapshot entries are guarded by the snapshot's mutex.
 */
#include "platform/linux/SelectionReadQueue.h"

#include "platform/PasteboardTypes.h"

#include <algorithm>

namespace tovanel {

namespace {

// Reads of the copy being read that may be on their way at once. The essential types are asked for together; the
// others one at a time, so that the read-ahead budget is passed by one read at most.
constexpr int kReadsInFlight = 8;

} // namespace

// The lambdas for m_replaced capture this, so the queue must stay at one address. callbacks is
// kept by reference and must outlive the queue.
SelectionReadQueue::SelectionReadQueue(
    Wire wire, const SelectionWorkerCallbacks& callbacks, std::size_t maxReads, qint64 readAheadBudget)
    : m_wire(std::move(wire))
    , m_callbacks(callbacks)
    , m_maxReads(maxReads)
    , m_readAheadBudget(readAheadBudget)
    , m_replaced(ReplacedCopies::Reads {
                     [this](const std::shared_ptr<SelectionSnapshot>& snapshot) { return runningFor(snapshot); },
                     [this](const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type) {
                         return std::any_of(m_running.cbegin(), m_running.cend(), [&](const Running& running) {
                             return running.job.snapshot == snapshot && running.job.type == type;
                         });
                     },
                     [this](const std::shared_ptr<SelectionSnapshot>& snapshot) {
                         std::erase_if(m_running, [&](const Running& running) {
                             if (running.job.snapshot != snapshot) {
                                 return false;
                             }
                             // abandon runs in the middle of the erase and must not change
                             // m_running. Once the entry is gone, a late ended for its id finds
                             // nothing.
                             m_wire.abandon(running.handle, running.job);
                             return true;
                         });
                     },
                 },
          m_callbacks)
{ }

const std::shared_ptr<SelectionSnapshot>& SelectionReadQueue::begin(quint64 epoch, bool initial)
{
    // Comes before m_published is cleared, because the old value still goes to m_replaced. If
    // supersede(false) has already run, m_current is empty and this call counts no loss.
    supersede(true);
    m_current = std::make_shared<SelectionSnapshot>(m_nextSerial++);
    m_epoch = epoch;
    m_initial = initial;
    m_published = false;
    return m_current;
}

void SelectionReadQueue::supersede(bool lossCounts)
{
    m_jobs.clear();
    m_readAheadLeft = 0;
    m_kdeHintPending = false;
    if (!m_current) {
        return;
    }
    m_replaced.add(std::move(m_current), m_published, lossCounts);
    m_current.reset();
}

void SelectionReadQueue::stop()
{
    // Cleared first, so the copy handed over next has no reads left to wait for.
    m_running.clear();
    supersede(false);
    // The application quits: nothing is lost to a faster copy.
    m_replaced.finishAll();
}

void SelectionReadQueue::queue(Job job)
{
    m_jobs.push_back(std::move(job));
}

void SelectionReadQueue::fetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type)
{
    if (snapshot != m_current) {
        selection_read_ahead::failRead(*snapshot, type);
        return;
    }
    // Asked for by a waiting reader: ahead of the read-ahead.
    m_jobs.push_front(Job {snapshot, type, false});
    pump();
}

void SelectionReadQueue::awaitHint()
{
    // The hint decides whether the copy is concealed, which must be known with the types.
    m_kdeHintPending = true;
    // Not marked read-ahead, as m_readAheadLeft is only set by publishTypes. Nothing is started
    // here; a pump has to follow.
    m_jobs.push_front(Job {m_current, QString(pasteboard_type::kKdePasswordManagerHint), false});
}

void SelectionReadQueue::publishTypes()
{
    const std::shared_ptr<SelectionSnapshot> snapshot = m_current;
    m_published = true;
    m_callbacks.typesKnown(snapshot, m_epoch, m_initial);

    QStringList order;
    {
        std::lock_guard lock(snapshot->mutex);
        order = selection_read_ahead::order(snapshot->entries);
    }
    // Counted before adopt shortens the list, as adopted reads end as read-ahead too: with 5 types
    // and 1 adopted, 4 are queued and 5 ends are awaited.
    m_readAheadLeft = static_cast<int>(order.size());
    if (m_wire.adopt) {
        for (const QString& type : m_wire.adopt(snapshot)) {
            order.removeAll(type);
        }
    }
    for (const QString& type : order) {
        m_jobs.push_back(Job {snapshot, type, true});
    }
    if (m_readAheadLeft == 0) {
        settle(snapshot);
        return;
    }
    pump();
}

void SelectionReadQueue::settle(const std::shared_ptr<SelectionSnapshot>& snapshot)
{
    if (!selection_read_ahead::settle(*snapshot)) {
        return;
    }
    if (m_wire.settling) {
        m_wire.settling(snapshot);
    }
    m_callbacks.settled(snapshot);
}

int SelectionReadQueue::runningFor(const std::shared_ptr<SelectionSnapshot>& snapshot) const
{
    return static_cast<int>(std::count_if(m_running.cbegin(), m_running.cend(),
        [&](const Running& running) { return running.job.snapshot == snapshot; }));
}

bool SelectionReadQueue::mayStart(const Job& job) const
{
    // Reads of replaced copies still hold slots here: with maxReads 10 and 6 of theirs running,
    // the current copy may start 4, not 8.
    if (m_running.size() >= m_maxReads || runningFor(job.snapshot) >= kReadsInFlight) {
        return false;
    }
    if (m_wire.holdsBack && m_wire.holdsBack(job)) {
        return false;
    }
    if (!job.readAhead || selection_read_ahead::isEssential(job.type)) {
        return true;
    }
    return std::none_of(m_running.cbegin(), m_running.cend(), [&](const Running& running) {
        return running.job.snapshot == job.snapshot && running.job.readAhead
            && !selection_read_ahead::isEssential(running.job.type);
    });
}

void SelectionReadQueue::pump()
{
    // Started in queue order, each as soon as it may: a read held back (see mayStart) lets later ones pass.
    for (auto next = m_jobs.begin(); next != m_jobs.end();) {
        if (!mayStart(*next)) {
            ++next;
            continue;
        }
        Job job = std::move(*next);
        next = m_jobs.erase(next);
        if (job.readAhead && selection_read_ahead::overBudget(*job.snapshot, job.type, m_readAheadBudget)) {
            readAheadEnded(job);
            continue;
        }
        QString target = job.target;
        // A job's own target wins, then the entry's. With both target and type empty the request
        // is the wire's own and goes out with an empty target.
        if (target.isEmpty() && !job.type.isEmpty()) {
            {
                std::lock_guard lock(job.snapshot->mutex);
                const auto entry = std::find_if(job.snapshot->entries.cbegin(), job.snapshot->entries.cend(),
                    [&](const SelectionSnapshot::Entry& candidate) { return candidate.type == job.type; });
                // An entry that became Ready in the meantime, say through fetch, needs no second
                // read; its read-ahead job must still be counted as ended.
                if (entry != job.snapshot->entries.cend() && entry->state != SelectionSnapshot::State::Ready) {
                    target = entry->form.target;
                }
            }
            if (target.isEmpty()) {
                if (job.readAhead) {
                    readAheadEnded(job);
                }
                continue;
            }
        }
        const quint64 id = m_nextId++;
        QString failure;
        if (const std::optional<quint64> handle = m_wire.start(id, job, target, failure)) {
            // Listed only after start returns, so an end reported from inside start would find no
            // entry and be lost.
            m_running.push_back(Running {id, *handle, std::move(job)});
        } else {
            record(job, selection_read_ahead::ReadOutcome::unreadable, {}, failure);
        }
        // A read that could not be sent has ended and may have changed the queue: start over from the front. (A read
        // that went out only adds to what held the ones before it back.)
        next = m_jobs.begin();
    }
}

void SelectionReadQueue::ended(quint64 id, const std::function<void(const Job& job)>& answer)
{
    const auto found
        = std::find_if(m_running.begin(), m_running.end(), [&](const Running& running) { return running.id == id; });
    if (found == m_running.end()) {
        return;
    }
    const Job finished = std::move(found->job);
    // Removed before the answer is handled, because record may publish the types and pump, which
    // needs the slot free and may grow m_running.
    m_running.erase(found);
    answer(finished);
    // Checked after the answer, which may itself have replaced the copy.
    if (finished.snapshot != m_current) {
        m_replaced.readEnded(finished.snapshot);
    }
    pump();
}

void SelectionReadQueue::ended(
    quint64 id, selection_read_ahead::ReadOutcome outcome, const QByteArray& data, const QString& reason)
{
    ended(id, [&](const Job& job) { record(job, outcome, data, reason); });
}

void SelectionReadQueue::record(
    const Job& job, selection_read_ahead::ReadOutcome outcome, const QByteArray& data, const QString& reason)
{
    using selection_read_ahead::ReadOutcome;
    const bool ownerUnresponsive = outcome == ReadOutcome::unreadable;
    selection_read_ahead::recordRead(*job.snapshot, job.type, outcome, data, reason);

    if (job.type == pasteboard_type::kKdePasswordManagerHint && m_kdeHintPending && job.snapshot == m_current) {
        // Cleared first, so a later fetch of the same type is recorded without publishing again.
        // The types go out even when the hint could not be read.
        m_kdeHintPending = false;
        {
            std::lock_guard lock(job.snapshot->mutex);
            selection_read_ahead::applyKdeHint(job.snapshot->entries, outcome == ReadOutcome::ready, data);
        }
        publishTypes();
        return;
    }
    if (ownerUnresponsive && job.snapshot == m_current && m_readAheadLeft > 0) {
        // An owner that let one read time out is not waited for again: the rest of the read-ahead fails at once,
        // and reads asked for later try again.
        std::erase_if(m_jobs, [&](const Job& queued) {
            if (queued.snapshot != job.snapshot || !queued.readAhead) {
                return false;
            }
            selection_read_ahead::failRead(*queued.snapshot, queued.type);
            // If the failed job is read-ahead with 3 more queued, the count drops from 4 to 1 here
            // and readAheadEnded takes it to 0.
            --m_readAheadLeft;
            return true;
        });
    }
    if (job.readAhead) {
        readAheadEnded(job);
    }
}

void SelectionReadQueue::readAheadEnded(const Job& job)
{
    // m_readAheadLeft belongs to the current copy; a late read of a replaced one must not lower
    // it.
    if (job.snapshot != m_current) {
        return;
    }
    // Matters for types passed over by the budget, which are still Pending.
    selection_read_ahead::unqueue(*job.snapshot, job.type);
    if (--m_readAheadLeft <= 0) {
        m_readAheadLeft = 0;
        settle(job.snapshot);
    }
}

bool SelectionReadQueue::anyRunning(const std::function<bool(const Job& job)>& matches) const
{
    return std::any_of(
        m_running.cbegin(), m_running.cend(), [&](const Running& running) { return matches(running.job); });
}

bool SelectionReadQueue::adoptRead(const std::function<bool(const Job& job)>& matches)
{
    for (Running& running : m_running) {
        if (matches(running.job)) {
            // The end of this read will now lower m_readAheadLeft, so the count must include its
            // type and no second read-ahead job may be queued for it.
            running.job.readAhead = true;
            return true;
        }
    }
    for (Job& queued : m_jobs) {
        if (matches(queued)) {
            queued.readAhead = true;
            return true;
        }
    }
    return false;
}

void SelectionReadQueue::dropQueued(const std::function<bool(const Job& job)>& matches)
{
    // Entries and m_readAheadLeft are left alone, so a read-ahead job counted there must not be
    // dropped this way: the count would not reach zero.
    std::erase_if(m_jobs, matches);
}

} // namespace tovanel
