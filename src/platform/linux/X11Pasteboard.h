#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/X11ClipboardOptions.h"

#include <QElapsedTimer>

#include <cstddef>
#include <deque>
#include <memory>

namespace tovanel {

class X11ClipboardWorker;
class X11Connection;
struct X11SelectionSnapshot;

// The general pasteboard on X11: the CLIPBOARD selection.
//
// A connection of its own, served by its own thread, watches the selection owner through XFixes. When another client
// takes the clipboard, that thread reads its TARGETS and publishes the types (the change count moves and `changed`
// is emitted), then reads the data ahead and publishes again when it has it all (`changed` once more). Until then
// every read reports Unreadable, so a poll never sees half a copy; the monitor's re-reads bridge the wait. Images are
// read ahead in one encoding only, the first of pasteboard_type::kCapturedImageTypes offered; other encodings, and
// data beyond the read-ahead budget, are read when asked for, with a short wait on the GUI thread.
//
// An owner's data leaves with it, so copies that follow each other faster than the capture poll reads them would be
// lost. While a poll is running (setPollRunning, or pollChangeCount was called lately), a copy that arrives before the
// poll has had the shown one in full waits in a short queue instead of replacing it, and each poll shows the next; its
// read-ahead data is all there is of it. Without a poll, or after dropQueuedChanges, the newest copy is shown at once.
// A full queue gives up its oldest copy: that copy is lost, so it is logged as an error and counted (copiesGivenUp). A
// copy whose owner handed the clipboard on before the X thread could read it in full is lost as well: logged, counted
// (copiesReplacedWhileRead) and taken out of the queue, so that no poll waits for data that cannot come.
//
// The GUI thread never talks to the X server: it reads the published snapshot under a lock and posts commands, so a
// slow or stuck owner costs it nothing. Own writes take the selection, become the snapshot at once and are served by
// the same thread until another client takes over; the owner change they cause is recognised as ours and not
// counted again.
class X11Pasteboard final : public Pasteboard {
    Q_OBJECT

public:
    struct Options {
        // The display to connect to; empty for $DISPLAY.
        QByteArray displayName;
        // Longest wait of a read on the GUI thread for data that was not read ahead.
        int readWaitMs = 150;
        // How many copies may wait for the poll; beyond that the oldest is given up.
        std::size_t maxQueuedCopies = 32;
        // A poller that does not say it runs (setPollRunning) is taken to run while it read the count this recently.
        int pollRecentMs = 2000;
        X11ClipboardOptions worker;
    };

    explicit X11Pasteboard(QObject* parent = nullptr);
    explicit X11Pasteboard(const Options& options, QObject* parent = nullptr);
    ~X11Pasteboard() override;

    // False when no X display could be opened: the pasteboard then only holds our own writes.
    bool isConnected() const;
    // Stops the connection's thread and closes the connection (the destructor does the same; a second call does
    // nothing). Used when the X server has gone away and the process ends without destroying this object.
    void closeConnection();

    qint64 changeCount() const override { return m_changeCount; }
    qint64 pollChangeCount() override;
    void setPollRunning(bool running) override { m_pollRunning = running; }
    void dropQueuedChanges() override;
    bool hasCopyWaitingForPoll() const override { return m_shownCopyPolled && !m_queued.empty(); }
    std::optional<DisplayTime> changeTime() const override;
    qint64 copiesGivenUp() const override { return m_copiesGivenUp; }
    qint64 copiesReplacedWhileRead() const override { return m_copiesReplacedWhileRead; }
    int itemCount() const override;
    QStringList itemTypes(int item) const override;
    ReadResult itemData(int item, const QString& type) override;
    // Several items become one: file URLs are joined into one list, plain texts into lines, and any other type is
    // taken from the first item that has it (the X11 clipboard holds one set of targets).
    void writeItems(const QList<PasteboardItemData>& items) override;
    // Waits on a pool thread for the copy to be read in full (every type is asked for), at most the time limit.
    void snapshotItems(int timeLimitMs, std::function<void(QList<PasteboardItemData>)> done) override;

    static PasteboardItemData mergeItems(const QList<PasteboardItemData>& items);

private:
    void adopt(const std::shared_ptr<X11SelectionSnapshot>& snapshot, quint64 epoch, bool initial);
    void settled(const std::shared_ptr<X11SelectionSnapshot>& snapshot);
    void copyLost(const std::shared_ptr<X11SelectionSnapshot>& snapshot);
    // Asks the X thread for every type of the snapshot that is not read (or failed), once it is settled.
    void fetchAll(const std::shared_ptr<X11SelectionSnapshot>& snapshot);
    void show(std::shared_ptr<X11SelectionSnapshot> snapshot);
    void enqueue(std::shared_ptr<X11SelectionSnapshot> snapshot);
    bool pollIsRunning() const;

    Options m_options;
    qint64 m_changeCount = 1;
    quint64 m_writeEpoch = 0;
    std::shared_ptr<X11SelectionSnapshot> m_current;
    // Copies after m_current that no poll has seen yet, oldest first.
    std::deque<std::shared_ptr<X11SelectionSnapshot>> m_queued;
    // A poll read the count after m_current could be read in full, so it has had it: the next copy may be shown.
    bool m_shownCopyPolled = true;
    // Copies dropped from the front of a full queue, since start.
    qint64 m_copiesGivenUp = 0;
    // Copies replaced on the clipboard before they could be read in full, since start.
    qint64 m_copiesReplacedWhileRead = 0;
    // When pollChangeCount was last called; invalid before the first call.
    QElapsedTimer m_lastPoll;
    // The capture poll said it runs: a poll that takes long (its copy being stored) still counts as running.
    bool m_pollRunning = false;
    // Snapshots waiting for their read-ahead to end before every type is asked for.
    QList<std::shared_ptr<X11SelectionSnapshot>> m_fetchWhenSettled;
    std::unique_ptr<X11ClipboardWorker> m_worker;
    // Declared after the worker: the thread stops before the worker is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
