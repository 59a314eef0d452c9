#pragma once

#include "platform/Clock.h"

#include <QFuture>
#include <QSet>
#include <QUuid>

#include <optional>

namespace tovanel {

class ClipboardStore;

// The removals of many items at once from the history it belongs to: clear all, the wipe when the screen locks, a
// range of copy dates and a chosen set. Each is one change of the list, empties what undo could take back where the
// whole history goes, and is written through as one statement. Main thread only; owned by the ClipboardStore.
class HistoryBulkClear {
public:
    explicit HistoryBulkClear(ClipboardStore& store);

    void clearAll();
    // Spares pinned items, items with a note and members of manual collections; removes nothing when that
    // membership is unknown.
    void clearOnLock();
    // Items copied in [from, to), pinned ones only when asked; returns how many left the list.
    qint64 deleteRange(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned);
    qint64 deleteMatching(const QSet<QUuid>& ids);
    // How many rows of the database the range holds, rows never loaded included; nothing without a database or when
    // the read fails.
    QFuture<std::optional<qint64>> countClipsInRange(
        std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned) const;

private:
    ClipboardStore& m_store;
};

} // namespace tovanel
