#pragma once

#include "platform/linux/PasteboardTargetTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace tovanel {

// The clipboard contents of one owner generation, shared between the GUI thread (which reads it) and the thread of
// the display connection (X11 or Wayland), which fills it in as the data arrives. The list of types is fixed before the
// GUI thread first sees it; only the states and bytes of its entries change afterwards, under the mutex.
struct SelectionSnapshot {
    enum class State {
        Pending, // not read yet
        Ready,
        NoData, // the owner refused the target
        Unreadable, // the read failed or timed out
    };

    struct Entry {
        QString type;
        TargetForm form;
        State state = State::Pending;
        QByteArray data;
        // Read ahead as soon as the types are known (otherwise only when asked for).
        bool prefetch = true;
        // A read of this entry is queued or running on the X thread.
        bool queued = false;
    };

    explicit SelectionSnapshot(quint64 serialNumber)
        : serial(serialNumber)
    { }

    const quint64 serial;
    // The server time at which the owner took the selection; 0 when unknown. Set before the snapshot is published.
    quint32 ownedSince = 0;
    // Found on a connection made again after a loss: a change only if its data differ from the copy shown before
    // (the same owner's selection read once more is no new copy). Set before the snapshot is published.
    bool resumed = false;

    mutable std::mutex mutex;
    std::condition_variable stateChanged;
    QList<Entry> entries;
    // Every read-ahead has ended; until then the GUI thread reads every type as unreadable, so that one poll never
    // sees a half-read copy.
    bool settled = false;
    // The clipboard has moved on: reads still pending fail.
    bool superseded = false;
    // A read the GUI thread waited for ran out of time; later reads do not wait again.
    bool waitExpired = false;
    // Bytes read so far, for the read-ahead budget.
    qint64 bytesRead = 0;
};

// Whether two snapshots hold the same copy: the same types, and the same data in every type both have read (a type
// one has and the other was refused is a difference). Call with neither locked.
bool sameSelectionContent(SelectionSnapshot& a, SelectionSnapshot& b);

// What a clipboard thread tells the pasteboard on the GUI thread about the copies it reads and the writes it serves;
// each is called on the connection's thread.
struct SelectionWorkerCallbacks {
    // A new foreign owner's types are known (`initial`: the contents found at start-up). `epoch` is the number of own
    // writes the thread had taken over when the owner appeared.
    std::function<void(std::shared_ptr<SelectionSnapshot>, quint64 epoch, bool initial)> typesKnown;
    // Every read-ahead of the snapshot has ended.
    std::function<void(std::shared_ptr<SelectionSnapshot>)> settled;
    // Another client was answered with the data of our own write number `epoch`.
    std::function<void(quint64 epoch)> ownDataServed;
    // A foreign copy was lost before it could be read in full: the next copy (or an empty clipboard) took its place
    // first. `snapshot` is what was published of it, if anything.
    std::function<void(std::shared_ptr<SelectionSnapshot> snapshot)> copyLost;
};

} // namespace tovanel
