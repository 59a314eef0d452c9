#pragma once

#include "platform/linux/ReplacedCopies.h"
#include "platform/linux/SelectionReadAhead.h"
#include "platform/linux/SelectionSnapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tovanel {

// The reads of a clipboard thread, in the order every display server asks them: the copy being read, the reads
// waiting their turn (a waiting reader's first, the KDE hint before the types are published, then the read-ahead),
// which of them may be on their way at once, and the end of each (its answer recorded, the copy settled once its
// read-ahead is through), with the copies the next one replaced. How a read goes out and comes back belongs to the
// display server's side (the Wire). Every call on the clipboard's thread.
class SelectionReadQueue {
public:
    struct Job {
        std::shared_ptr<SelectionSnapshot> snapshot;
        // The type whose entry the answer goes to; empty for a request of the wire's own (X11's list of targets).
        QString type;
        bool readAhead = false;
        // The target asked for when it is not the entry's (X11's guess at the plain text, sent with the list of
        // targets); empty for the others.
        QString target = QString();
    };

    // What the display server does.
    struct Wire {
        // Sends the read (`target`: the job's own, or else its entry's; empty for a request of the wire's own) and
        // returns what names it to `abandon`; nothing when it could not be sent (why in `failure`): the read then
        // ends at once as unreadable. Its end comes back through ended(id, …), never from inside start.
        std::function<std::optional<quint64>(quint64 id, const Job& job, const QString& target, QString& failure)>
            start;
        // Forgets a read on its way without its end: its copy was given up.
        std::function<void(quint64 handle, const Job& job)> abandon;
        // Optional: holds a read back that the shared limits would let go.
        std::function<bool(const Job& job)> holdsBack;
        // Optional: as the read-ahead of the copy is queued, takes reads already asked for as its own; their types
        // are not queued again.
        std::function<QStringList(const std::shared_ptr<SelectionSnapshot>& snapshot)> adopt;
        // Optional: the snapshot has just settled, before the pasteboard hears of it.
        std::function<void(const std::shared_ptr<SelectionSnapshot>& snapshot)> settling;
    };

    // `maxReads`: the reads of all copies on their way at once; `readAheadBudget`: the bytes a copy's read-ahead may
    // bring before the types that are not essential wait to be asked for.
    SelectionReadQueue(
        Wire wire, const SelectionWorkerCallbacks& callbacks, std::size_t maxReads, qint64 readAheadBudget);

    // The copy being read (or read and published); none before the first and after our own write.
    const std::shared_ptr<SelectionSnapshot>& current() const { return m_current; }
    // Whether the copy being read is the one found at start-up.
    bool currentIsInitial() const { return m_initial; }

    // The next copy is to be read: the one being read is replaced (by another application's copy) and a snapshot
    // begins. `epoch` counts the own writes made so far.
    const std::shared_ptr<SelectionSnapshot>& begin(quint64 epoch, bool initial);
    // The copy being read is replaced; `lossCounts`: by another application's copy (not our own write, nor the end
    // of the run). Nothing more of it is queued.
    void supersede(bool lossCounts);
    // The run ends: nothing is on its way any longer (the wire has let its reads go), and the copies kept are final.
    void stop();

    // Queues a read behind the others (a request of the wire's own).
    void queue(Job job);
    // Reads one type of a snapshot that was not read ahead (or failed), ahead of the read-ahead; a snapshot that is
    // no longer the one being read fails at once.
    void fetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type);
    // The copy's entries hold the KDE hint: it is read first, and the types are published once it is known.
    void awaitHint();
    // The types of the copy being read go to the pasteboard, and its read-ahead is queued (the copy settles now if
    // there is none).
    void publishTypes();
    // Marks the snapshot read ahead and tells the pasteboard, once.
    void settle(const std::shared_ptr<SelectionSnapshot>& snapshot);
    // Starts what may start of the queue.
    void pump();

    // The read `id` has ended; `answer` takes it (through record, or as a request of the wire's own). Then the
    // queue moves on. A read given up meanwhile is ignored.
    void ended(quint64 id, const std::function<void(const Job& job)>& answer);
    void ended(quint64 id, selection_read_ahead::ReadOutcome outcome, const QByteArray& data, const QString& reason);
    // The answer to the job goes into its entry, and what it decides follows: the types are published after the
    // KDE hint, an owner that let a read fail gets no more of the read-ahead, the copy settles after its last one.
    void record(
        const Job& job, selection_read_ahead::ReadOutcome outcome, const QByteArray& data, const QString& reason);

    // For the wire's own scheduling: whether a read on its way matches; makes the first read on its way (or else
    // queued) that matches a read-ahead one, true when one did; drops the queued ones that match.
    bool anyRunning(const std::function<bool(const Job& job)>& matches) const;
    bool adoptRead(const std::function<bool(const Job& job)>& matches);
    void dropQueued(const std::function<bool(const Job& job)>& matches);

private:
    struct Running {
        quint64 id = 0;
        quint64 handle = 0; // the wire's name of the read
        Job job;
    };

    int runningFor(const std::shared_ptr<SelectionSnapshot>& snapshot) const;
    bool mayStart(const Job& job) const;
    void readAheadEnded(const Job& job);

    Wire m_wire;
    const SelectionWorkerCallbacks& m_callbacks;
    std::size_t m_maxReads;
    qint64 m_readAheadBudget;
    ReplacedCopies m_replaced;

    std::shared_ptr<SelectionSnapshot> m_current;
    quint64 m_epoch = 0;
    bool m_initial = false;
    bool m_published = false;
    quint64 m_nextSerial = 1;
    bool m_kdeHintPending = false;
    int m_readAheadLeft = 0;
    std::deque<Job> m_jobs;
    // The reads on their way.
    std::vector<Running> m_running;
    quint64 m_nextId = 1;
};

} // namespace tovanel
