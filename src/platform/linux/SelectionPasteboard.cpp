/*
 * Turns the snapshots a connection's thread fills into a pasteboard that can be polled, read and
 * written. The worker's callbacks are queued onto this object's thread, where adopt shows a
 * snapshot, queues it, or holds it as m_resumed until its data can be compared. Entries are shared
 * between the threads and are read under the snapshot's mutex; the queue, the counters and the
 * write epoch have no lock and belong to this object's thread. The change count moves when a copy
 * is shown, not when it arrives, so each poll moves the queue on by at most one copy.
 */
#include "platform/linux/SelectionPasteboard.h"

#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/PasteboardTypes.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>

namespace tovanel {

namespace {

// The queue's bound in bytes (its bound in copies is an option); beyond it the oldest waiting copy is given up.
constexpr qint64 kMaxQueuedBytes = 64 * 1024 * 1024;

// Takes the snapshot's mutex itself, so a caller must not hold it already.
bool isSettled(SelectionSnapshot& snapshot)
{
    std::lock_guard lock(snapshot.mutex);
    return snapshot.settled;
}

qint64 bytesReadOf(SelectionSnapshot& snapshot)
{
    std::lock_guard lock(snapshot.mutex);
    return snapshot.bytesRead;
}

// The caller holds the mutex. Gives the first entry of that type, or -1.
qsizetype findEntry(const SelectionSnapshot& snapshot, const QString& type)
{
    for (qsizetype index = 0; index < snapshot.entries.size(); ++index) {
        if (snapshot.entries.at(index).type == type) {
            return index;
        }
    }
    return -1;
}

} // namespace

SelectionPasteboard::SelectionPasteboard(const Limits& limits, QObject* parent)
    : Pasteboard(parent)
    , m_limits(limits)
    , m_current(std::make_shared<SelectionSnapshot>(0))
{
    // With no entries and settled set, the wait in snapshotItems is over at once; unsettled, it
    // would last until the deadline.
    m_current->settled = true;
}

SelectionPasteboard::~SelectionPasteboard() = default;

SelectionWorkerCallbacks SelectionPasteboard::workerCallbacks()
{
    SelectionWorkerCallbacks callbacks;
    // The queued call carries its own reference, so the snapshot lives until adopt has run. The
    // outer lambdas hold a bare `this`: the connection's thread must have stopped calling them
    // before this object is destroyed.
    callbacks.typesKnown = [this](std::shared_ptr<SelectionSnapshot> snapshot, quint64 epoch, bool initial) {
        QMetaObject::invokeMethod(
            this, [this, snapshot, epoch, initial] { adopt(snapshot, epoch, initial); }, Qt::QueuedConnection);
    };
    callbacks.settled = [this](std::shared_ptr<SelectionSnapshot> snapshot) {
        QMetaObject::invokeMethod(
            this, [this, snapshot] { settled(snapshot); }, Qt::QueuedConnection);
    };
    callbacks.ownDataServed = [this](quint64 epoch) {
        QMetaObject::invokeMethod(
            this,
            [this, epoch] {
                // A notice for an earlier write is dropped: when it carries epoch 2 and
                // m_writeEpoch is 3, nothing is emitted.
                if (epoch == m_writeEpoch) {
                    Q_EMIT ownDataServed();
                }
            },
            Qt::QueuedConnection);
    };
    callbacks.copyLost = [this](std::shared_ptr<SelectionSnapshot> snapshot) {
        QMetaObject::invokeMethod(
            this, [this, snapshot] { copyLost(snapshot); }, Qt::QueuedConnection);
    };
    return callbacks;
}

int SelectionPasteboard::itemCount() const
{
    std::lock_guard lock(m_current->mutex);
    return m_current->entries.isEmpty() ? 0 : 1;
}

QStringList SelectionPasteboard::itemTypes(int item) const
{
    QStringList types;
    if (item != 0) {
        return types;
    }
    std::lock_guard lock(m_current->mutex);
    for (const SelectionSnapshot::Entry& entry : m_current->entries) {
        types.append(entry.type);
    }
    return types;
}

Pasteboard::ReadResult SelectionPasteboard::itemData(int item, const QString& type)
{
    using State = SelectionSnapshot::State;
    // The local reference keeps this copy alive and the same throughout the read, whatever
    // m_current becomes.
    const std::shared_ptr<SelectionSnapshot> snapshot = m_current;
    std::unique_lock lock(snapshot->mutex);
    const qsizetype index = item == 0 ? findEntry(*snapshot, type) : -1;
    if (index < 0) {
        return ReadError::NoData;
    }
    // Holds even for an entry that is Ready already, so a reader cannot take some types now and
    // miss the others.
    if (!snapshot->settled) {
        return ReadError::Unreadable;
    }
    // Runs with the snapshot's mutex held, so requestFetch must only post its command and not wait
    // for that mutex. The queued flag keeps a type that is on its way from being asked for twice.
    auto requestRead = [&] {
        SelectionSnapshot::Entry& entry = snapshot->entries[index];
        if (entry.queued || snapshot->superseded || !connectionOpen()) {
            return;
        }
        entry.queued = true;
        requestFetch(snapshot, type);
    };
    switch (snapshot->entries.at(index).state) {
    case State::Ready:
        return snapshot->entries.at(index).data;
    case State::NoData:
        return ReadError::NoData;
    case State::Unreadable:
        // A failed read is tried again in the background; the caller's next poll may find it.
        requestRead();
        return ReadError::Unreadable;
    case State::Pending:
        break;
    }
    // Asked for before waitExpired is looked at, so a type that is not waited for is still fetched
    // for a later read.
    requestRead();
    if (snapshot->waitExpired) {
        return ReadError::Unreadable;
    }
    // The wait releases the mutex, which lets the connection's thread store the data. With
    // readWaitMs at 150, two slow types cost one wait of 150 ms, not two: the second finds
    // waitExpired set.
    const bool arrived = snapshot->stateChanged.wait_for(lock, std::chrono::milliseconds(m_limits.readWaitMs),
        [&] { return snapshot->entries.at(index).state != State::Pending || snapshot->superseded; });
    if (!arrived) {
        // One wait per snapshot: an owner this slow is not waited for again on the GUI thread.
        snapshot->waitExpired = true;
        return ReadError::Unreadable;
    }
    switch (snapshot->entries.at(index).state) {
    case State::Ready:
        return snapshot->entries.at(index).data;
    case State::NoData:
        return ReadError::NoData;
    // Also reached when the copy was superseded during the wait and its entry is still Pending.
    default:
        return ReadError::Unreadable;
    }
}

PasteboardItemData SelectionPasteboard::mergeItems(const QList<PasteboardItemData>& items)
{
    PasteboardItemData merged;
    for (const PasteboardItemData& item : items) {
        for (const PasteboardTypeData& representation : item) {
            const auto existing = std::find_if(merged.begin(), merged.end(),
                [&](const PasteboardTypeData& candidate) { return candidate.type == representation.type; });
            if (existing == merged.end()) {
                merged.append(representation);
            } else if (representation.type == pasteboard_type::kFileURL) {
                // Two lists A and B become A, CR LF, B; a list that is empty or ends in a line
                // feed gets no second break.
                if (!existing->data.isEmpty() && !existing->data.endsWith('\n')) {
                    existing->data += "\r\n";
                }
                existing->data += representation.data;
            } else if (representation.type == pasteboard_type::kString) {
                // Texts "a" and "b" become "a\nb". A repeated type that is neither a file URL nor
                // plain text falls through, so its first data stay.
                existing->data += '\n' + representation.data;
            }
        }
    }
    return merged;
}

void SelectionPasteboard::writeItems(const QList<PasteboardItemData>& items)
{
    const PasteboardItemData merged = mergeItems(items);
    // Filled without the mutex, as no other thread can know this snapshot before it becomes
    // m_current.
    auto snapshot = std::make_shared<SelectionSnapshot>(0);
    for (const PasteboardTypeData& representation : merged) {
        SelectionSnapshot::Entry entry;
        entry.type = representation.type;
        entry.form = TargetForm {representation.type, TargetEncoding::Bytes};
        entry.state = SelectionSnapshot::State::Ready;
        entry.data = representation.data;
        entry.prefetch = false;
        snapshot->entries.append(entry);
    }
    snapshot->settled = true;
    // Raised before the selection is requested: a typesKnown still in the event queue with the
    // previous epoch is then refused by adopt and cannot replace this write.
    ++m_writeEpoch;
    ++m_changeCount;
    m_current = snapshot;
    // Copies waiting for the poll came before this write, which replaces them on the clipboard.
    m_queued.clear();
    // Our own write need not be polled first, so the next foreign copy is shown at once instead of
    // queued behind it.
    m_shownCopyPolled = true;
    // With the connection closed the write can still be read back here, but it is not offered on
    // the selection.
    if (connectionOpen()) {
        requestOwn(merged, m_writeEpoch);
    }
}

void SelectionPasteboard::adopt(const std::shared_ptr<SelectionSnapshot>& snapshot, quint64 epoch, bool initial)
{
    // An equal epoch passes: a foreign copy taken after our latest write carries that write's
    // number.
    if (epoch < m_writeEpoch) {
        return; // an owner from before our latest write, which has replaced it
    }
    // A newer copy overtakes the one found on a connection made again before it was told apart.
    m_resumed.reset();
    if (initial) {
        // What was on the clipboard at start-up is not a change.
        m_current = snapshot;
        m_queued.clear();
        m_shownCopyPolled = true;
        return;
    }
    if (snapshot->resumed) {
        // Told apart from the copy shown before once its data are read.
        m_resumed = snapshot;
        // The reading may have ended before this call ran. It is then resolved here, and a settled
        // notice that comes later finds m_resumed empty and does not resolve it again.
        if (isSettled(*snapshot)) {
            resolveResumed();
        }
        return;
    }
    takeChange(snapshot);
}

void SelectionPasteboard::resolveResumed()
{
    const std::shared_ptr<SelectionSnapshot> snapshot = std::exchange(m_resumed, nullptr);
    // Compared with the newest copy known, which is the back of the queue when copies wait there,
    // since the shown one is older than those.
    const std::shared_ptr<SelectionSnapshot>& before = m_queued.empty() ? m_current : m_queued.back();
    if (sameSelectionContent(*before, *snapshot)) {
        // The owner's selection of before the loss: kept as it was, with the data read anew, and no change.
        if (m_queued.empty()) {
            m_current = snapshot;
        }
        return;
    }
    takeChange(snapshot);
}

// Queues only while a poll runs and still has something to catch up on; otherwise older waiting
// copies are dropped unshown. `changed` is emitted for a queued copy too, though the count has not
// moved yet.
void SelectionPasteboard::takeChange(const std::shared_ptr<SelectionSnapshot>& snapshot)
{
    if (pollIsRunning() && (!m_shownCopyPolled || !m_queued.empty())) {
        enqueue(snapshot);
    } else {
        m_queued.clear();
        show(snapshot);
    }
    Q_EMIT changed();
}

// Clearing m_shownCopyPolled holds later copies back until a poll has met this one settled.
void SelectionPasteboard::show(std::shared_ptr<SelectionSnapshot> snapshot)
{
    m_current = std::move(snapshot);
    ++m_changeCount;
    m_shownCopyPolled = false;
}

void SelectionPasteboard::enqueue(std::shared_ptr<SelectionSnapshot> snapshot)
{
    m_queued.push_back(std::move(snapshot));
    // Summed afresh each time, because waiting copies may still be growing as their reads come in.
    qint64 bytes = 0;
    for (const std::shared_ptr<SelectionSnapshot>& queued : m_queued) {
        bytes += bytesReadOf(*queued);
    }
    // The newest copy stays even when it alone exceeds the byte bound. Settled copies of 30, 30
    // and 20 MiB make 80, over 64, so the first goes and 50 remain.
    while (m_queued.size() > 1 && (m_queued.size() > m_limits.maxQueuedCopies || bytes > kMaxQueuedBytes)) {
        bytes -= bytesReadOf(*m_queued.front());
        m_queued.pop_front();
        // The copy is lost for good: its owner has already handed the clipboard on.
        m_copiesGivenUp += 1;
        log::Logger(QStringLiteral("pasteboard"))
            .error(QStringLiteral("a copy was given up: the clipboard changed faster than it could be read (%1 "
                                  "given up since start)")
                       .arg(m_copiesGivenUp));
    }
}

bool SelectionPasteboard::pollIsRunning() const
{
    // The timer must be valid before elapsed is asked, as its result is undefined before the first
    // start.
    return m_pollRunning || (m_lastPoll.isValid() && m_lastPoll.elapsed() < m_limits.pollRecentMs);
}

std::optional<DisplayTime> SelectionPasteboard::changeTime() const
{
    if (m_current->ownedSince == 0) {
        return std::nullopt;
    }
    return DisplayTime {m_current->ownedSince};
}

// Shows the next copy first, then marks it polled if it is settled. With the count at 5, the shown
// copy polled and two settled copies waiting, successive polls return 6 and 7. An unsettled copy
// stays shown, with its count unchanged, until a later poll finds it settled or it is lost.
qint64 SelectionPasteboard::pollChangeCount()
{
    m_lastPoll.start();
    if (m_shownCopyPolled && !m_queued.empty()) {
        show(std::move(m_queued.front()));
        m_queued.pop_front();
    }
    // Read in full from now on: the poll reading this count reads the copy's data right after.
    if (!m_shownCopyPolled && isSettled(*m_current)) {
        m_shownCopyPolled = true;
    }
    return m_changeCount;
}

// Moves the count by one however many copies waited; those skipped are not added to
// m_copiesGivenUp, and `changed` is not emitted.
void SelectionPasteboard::dropQueuedChanges()
{
    if (m_queued.empty()) {
        return;
    }
    std::shared_ptr<SelectionSnapshot> newest = std::move(m_queued.back());
    m_queued.clear();
    show(std::move(newest));
}

void SelectionPasteboard::snapshotItems(int timeLimitMs, std::function<void(QList<PasteboardItemData>)> done)
{
    using State = SelectionSnapshot::State;
    const std::shared_ptr<SelectionSnapshot> snapshot = m_current;
    // A copy replaced before its read-ahead ended is never announced as settled.
    m_fetchWhenSettled.removeIf([](const std::shared_ptr<SelectionSnapshot>& waiting) {
        std::lock_guard lock(waiting->mutex);
        return waiting->superseded;
    });
    // An unsettled copy is remembered instead, and settled() calls fetchAll for it once its
    // read-ahead has ended.
    if (isSettled(*snapshot)) {
        fetchAll(snapshot);
    } else if (!m_fetchWhenSettled.contains(snapshot)) {
        m_fetchWhenSettled.append(snapshot);
    }
    // Fixed before the task is posted, so time spent waiting for a pool thread counts against the
    // limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    // The pool thread holds only the snapshot, which outlives this pasteboard if it must.
    ConcurrentPool::shared().post(Priority::UserInitiated, [snapshot, deadline, done = std::move(done)] {
        PasteboardItemData item;
        {
            std::unique_lock lock(snapshot->mutex);
            snapshot->stateChanged.wait_until(lock, deadline, [&] {
                if (snapshot->superseded) {
                    return true;
                }
                if (!snapshot->settled) {
                    return false;
                }
                return std::all_of(
                    snapshot->entries.cbegin(), snapshot->entries.cend(), [](const SelectionSnapshot::Entry& entry) {
                        // An Unreadable entry that is being tried again is still queued, so it is
                        // waited for as well.
                        return entry.state != State::Pending && !entry.queued;
                    });
            });
            // Reached on success, timeout and supersession alike: whatever is Ready by now is
            // delivered, and `done` gets an empty list when nothing is.
            for (const SelectionSnapshot::Entry& entry : snapshot->entries) {
                if (entry.state == State::Ready) {
                    item.append(PasteboardTypeData {entry.type, entry.data});
                }
            }
        }
        QList<PasteboardItemData> items;
        if (!item.isEmpty()) {
            items.append(item);
        }
        postToMain([done, items] { done(items); });
    });
}

void SelectionPasteboard::fetchAll(const std::shared_ptr<SelectionSnapshot>& snapshot)
{
    using State = SelectionSnapshot::State;
    // Nothing can be asked for without a connection; a snapshotItems waiting on a Pending entry
    // then runs to its deadline.
    if (!connectionOpen()) {
        return;
    }
    QStringList types;
    {
        std::lock_guard lock(snapshot->mutex);
        if (snapshot->superseded) {
            return;
        }
        for (SelectionSnapshot::Entry& entry : snapshot->entries) {
            // Entries that failed before are not skipped, so an Unreadable type gets another try.
            if (entry.state == State::Ready || entry.state == State::NoData || entry.queued) {
                continue;
            }
            entry.queued = true;
            types.append(entry.type);
        }
    }
    // Sent after the mutex is released; the queued flags set above already keep itemData from
    // asking for the same types.
    for (const QString& type : types) {
        requestFetch(snapshot, type);
    }
}

void SelectionPasteboard::copyLost(const std::shared_ptr<SelectionSnapshot>& snapshot)
{
    m_copiesReplacedWhileRead += 1;
    log::Logger(QStringLiteral("pasteboard"))
        .error(QStringLiteral("a copy was lost: the clipboard changed before it could be read in full (%1 lost "
                              "since start)")
                   .arg(m_copiesReplacedWhileRead));
    if (!snapshot) {
        return; // never announced
    }
    // Does nothing for a copy that is not waiting, such as the shown one, which stays readable as
    // far as it was read.
    std::erase(m_queued, snapshot);
    if (snapshot == m_current) {
        m_shownCopyPolled = true; // all there is of it has been had: the next poll may go on to the next copy
    }
}

void SelectionPasteboard::settled(const std::shared_ptr<SelectionSnapshot>& snapshot)
{
    if (m_fetchWhenSettled.removeAll(snapshot) > 0) {
        fetchAll(snapshot);
    }
    // A resumed copy is not shown yet; resolveResumed emits `changed` only if its content turns
    // out to be new.
    if (snapshot == m_resumed) {
        resolveResumed();
        return;
    }
    // A copy still in the queue needs no signal here, because pollChangeCount checks for itself
    // whether it is settled once shown.
    if (snapshot == m_current) {
        Q_EMIT changed();
    }
}

} // namespace tovanel
