#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/SelectionSnapshot.h"

#include <QElapsedTimer>

#include <cstddef>
#include <deque>
#include <memory>

namespace tovanel {

// The general pasteboard as a display server's selection (the X11 CLIPBOARD, or a Wayland seat's selection through
// data control): the GUI thread's side, shared by both. A connection of its own, served by its own thread, watches
// the selection. When another client takes it, that thread reads its types and publishes them (the change count
// moves and `changed` is emitted), then reads the data ahead and publishes again when it has it all (`changed` once
// more). Until then every read reports Unreadable, so a poll never sees half a copy; the monitor's re-reads bridge
// the wait. Images are read ahead in one encoding only, the first of pasteboard_type::kCapturedImageTypes offered;
// other encodings, and data beyond the read-ahead budget, are read when asked for, with a short wait on the GUI thread.
//
// An owner's data leaves with it, so copies that follow each other faster than the capture poll reads them would be
// lost. While a poll is running (setPollRunning, or pollChangeCount was called lately), a copy that arrives before the
// poll has had the shown one in full waits in a short queue instead of replacing it, and each poll shows the next; its
// read-ahead data is all there is of it. Without a poll, or after dropQueuedChanges, the newest copy is shown at once.
// A full queue gives up its oldest copy: that copy is lost, so it is logged as an error and counted (copiesGivenUp). A
// copy whose owner handed the selection on before the thread could read it in full is lost as well: logged, counted
// (copiesReplacedWhileRead) and taken out of the queue, so that no poll waits for data that cannot come.
//
// The GUI thread never talks to the display server: it reads the published snapshot under a lock and posts commands,
// so a slow or stuck owner costs it nothing. Own writes take the selection, become the snapshot at once and are
// served by the same thread until another client takes over; the change they cause is recognised as ours and not
// counted again.
class SelectionPasteboard : public Pasteboard {
    Q_OBJECT

public:
    struct Limits {
        // Longest wait of a read on the GUI thread for data that was not read ahead.
        int readWaitMs = 150;
        // How many copies may wait for the poll; beyond that the oldest is given up.
        std::size_t maxQueuedCopies = 32;
        // A poller that does not say it runs (setPollRunning) is taken to run while it read the count this recently.
        int pollRecentMs = 2000;
    };

    ~SelectionPasteboard() override;

    qint64 changeCount() const override { return m_changeCount; }
    qint64 pollChangeCount() override;
    void setPollRunning(bool running) override { m_pollRunning = running; }
    void dropQueuedChanges() override;
    // The server time at which the shown copy's owner took the selection, where the display server gives one.
    std::optional<DisplayTime> changeTime() const override;
    bool hasCopyWaitingForPoll() const override { return m_shownCopyPolled && !m_queued.empty(); }
    qint64 copiesGivenUp() const override { return m_copiesGivenUp; }
    qint64 copiesReplacedWhileRead() const override { return m_copiesReplacedWhileRead; }
    int itemCount() const override;
    QStringList itemTypes(int item) const override;
    ReadResult itemData(int item, const QString& type) override;
    // Several items become one: file URLs are joined into one list, plain texts into lines, and any other type is
    // taken from the first item that has it (the selection holds one set of types).
    void writeItems(const QList<PasteboardItemData>& items) override;
    // Waits on a pool thread for the copy to be read in full (every type is asked for), at most the time limit.
    void snapshotItems(int timeLimitMs, std::function<void(QList<PasteboardItemData>)> done) override;

    static PasteboardItemData mergeItems(const QList<PasteboardItemData>& items);

protected:
    SelectionPasteboard(const Limits& limits, QObject* parent);

    // The callbacks the connection's thread calls, each handed on to this object's thread.
    SelectionWorkerCallbacks workerCallbacks();
    // The connection's thread serves reads and writes (it may be gone or never have started).
    virtual bool connectionOpen() const = 0;
    // Asks the connection's thread for one type of the snapshot; the snapshot's entry is marked queued already.
    virtual void requestFetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type) = 0;
    // Asks the connection's thread to take the selection with the merged item as our own write number `epoch`.
    virtual void requestOwn(const PasteboardItemData& item, quint64 epoch) = 0;

private:
    void adopt(const std::shared_ptr<SelectionSnapshot>& snapshot, quint64 epoch, bool initial);
    // A new foreign copy is shown (or queued for the poll) and announced.
    void takeChange(const std::shared_ptr<SelectionSnapshot>& snapshot);
    // The copy found on a connection made again is read: it replaces the shown one quietly when it holds the same.
    void resolveResumed();
    void settled(const std::shared_ptr<SelectionSnapshot>& snapshot);
    void copyLost(const std::shared_ptr<SelectionSnapshot>& snapshot);
    // Asks the connection's thread for every type of the snapshot that is not read (or failed), once it is settled.
    void fetchAll(const std::shared_ptr<SelectionSnapshot>& snapshot);
    void show(std::shared_ptr<SelectionSnapshot> snapshot);
    void enqueue(std::shared_ptr<SelectionSnapshot> snapshot);
    bool pollIsRunning() const;

    Limits m_limits;
    qint64 m_changeCount = 1;
    quint64 m_writeEpoch = 0;
    std::shared_ptr<SelectionSnapshot> m_current;
    // Copies after m_current that no poll has seen yet, oldest first.
    std::deque<std::shared_ptr<SelectionSnapshot>> m_queued;
    // A poll read the count after m_current could be read in full, so it has had it: the next copy may be shown.
    bool m_shownCopyPolled = true;
    // Copies dropped from the front of a full queue, since start.
    qint64 m_copiesGivenUp = 0;
    // Copies replaced on the selection before they could be read in full, since start.
    qint64 m_copiesReplacedWhileRead = 0;
    // When pollChangeCount was last called; invalid before the first call.
    QElapsedTimer m_lastPoll;
    // The capture poll said it runs: a poll that takes long (its copy being stored) still counts as running.
    bool m_pollRunning = false;
    // The copy found on a connection made again (SelectionSnapshot::resumed), until its data tell whether it is new.
    std::shared_ptr<SelectionSnapshot> m_resumed;
    // Snapshots waiting for their read-ahead to end before every type is asked for.
    QList<std::shared_ptr<SelectionSnapshot>> m_fetchWhenSettled;
};

} // namespace tovanel
