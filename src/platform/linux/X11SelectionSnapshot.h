#pragma once

#include "platform/linux/PasteboardTargetTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <mutex>

namespace tovanel {

// The clipboard contents of one owner generation, shared between the GUI thread (which reads it) and the X thread
// (which fills it in as the data arrives). The list of types is fixed before the GUI thread first sees it; only the
// states and bytes of its entries change afterwards, under the mutex.
struct X11SelectionSnapshot {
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

    explicit X11SelectionSnapshot(quint64 serialNumber)
        : serial(serialNumber)
    { }

    const quint64 serial;
    // The server time at which the owner took the selection; 0 when unknown. Set before the snapshot is published.
    quint32 ownedSince = 0;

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

} // namespace tovanel
