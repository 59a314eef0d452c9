#pragma once

#include <QString>

#include <optional>

namespace tovanel {

// What the collections menu does when it opens and closes, apart from drawing: an opening clears a leftover filter
// text, asks for the filter field's focus one event-loop turn later (given only while still open), and asks the
// collection store to refresh its stale result lists 120 ms later unless the menu closed meanwhile, once per opening.
// Times are milliseconds of a monotonic clock the caller reads, so tests move it by hand.
class CollectionMenuOpening {
public:
    static constexpr qint64 kRefreshDelayMs = 120;

    struct Reactions {
        bool clearFilter = false; // hand the empty text to the filter's owner
        bool focusNextTurn = false; // post the focus request
        bool opened = false; // the perf log's "appear" and first frame
    };

    // Reports the menu's open flag after an update; only a change reacts, the first value never does.
    Reactions update(bool isOpen, const QString& filterText, qint64 nowMs);

    // Whether the focus request posted at the opening may still take the keyboard.
    bool liveOpen() const { return m_liveOpen; }
    // When the refresh is due, while one is pending.
    std::optional<qint64> refreshDueAt() const { return m_refreshDueAt; }
    // True once per opening, when the refresh is due and the menu is still open; the pending refresh is then spent.
    bool takeRefresh(qint64 nowMs);

private:
    std::optional<bool> m_seenOpen;
    bool m_liveOpen = false;
    std::optional<qint64> m_refreshDueAt;
};

} // namespace tovanel
