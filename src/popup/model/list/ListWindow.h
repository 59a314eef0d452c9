#pragma once

#include <QtGlobal>

#include <optional>

namespace tovanel {

// The table list's window: how many results get rows. 3,000 at first and after every window-epoch change; it grows
// when a needed row comes within 200 rows of its end, to twice its size or the row plus 3,000, never beyond the
// results.
namespace ListWindow {
inline constexpr qsizetype initialLimit = 3000;
inline constexpr qsizetype growMargin = 200;
// The new limit for a needed result position, or nothing when the window stays.
std::optional<qsizetype> grownLimit(qsizetype limit, qsizetype resultCount, qsizetype index);
} // namespace ListWindow

// The stacked list's render window: 60 rows at first, growing by 150 as rows near its end come into view. The grid
// keeps one of its own that grows by 160 tiles.
class StackedRenderWindow {
public:
    static constexpr qsizetype initialLimit = 60;
    static constexpr qsizetype lead = 24;
    static constexpr qsizetype step = 150;

    explicit StackedRenderWindow(qsizetype growth = step)
        : m_step(growth)
    { }

    qsizetype limit() const { return m_limit; }
    void reset() { m_limit = initialLimit; }
    // The row at `position` was built (came into view).
    void rowAppeared(qsizetype position, qsizetype resultCount);
    // The end sentinel came into view.
    void sentinelAppeared() { m_limit += m_step; }
    bool showsSentinel(qsizetype resultCount) const { return m_limit < resultCount; }
    // Makes sure the row of the result at `position` (-1: not among the results) exists; true when it had to be
    // added, so scrolling to it waits for the next turn of the event loop.
    bool ensureRendered(qsizetype position, qsizetype resultCount);

private:
    qsizetype m_step;
    qsizetype m_limit = initialLimit;
};

} // namespace tovanel
