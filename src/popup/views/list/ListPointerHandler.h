#pragma once

#include "platform/Timestamp.h"
#include "popup/model/list/RowClick.h"

#include <QPointF>
#include <QRectF>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tovanel {

struct ClipboardEntry;
struct ListContext;
class ListRowPresenter;
class LogicalHoverProbe;
class ProbeHint;

// The pointer over the list's rows: a press opens the row menu, runs a hover button or taps the row (select, a
// double click activates, Ctrl toggles a mark, Shift extends the marks); a drag carries the row's item out. Hover is
// reported through one logical probe per visible row, and the hovered row's note line shows the whole note as a
// hint. The last click, the probes and the hint are its own; the rows' looks come from the presenter.
class ListPointerHandler final {
public:
    ListPointerHandler(const ListContext& context, ListRowPresenter& presenter);
    ~ListPointerHandler();
    ListPointerHandler(const ListPointerHandler&) = delete;
    ListPointerHandler& operator=(const ListPointerHandler&) = delete;

    void rowPressed(qsizetype row, const QPointF& point, const QRectF& rect, Qt::MouseButton button);
    void rowDragged(qsizetype row);
    // A click on an item row: commits an open note edit, then marks, extends or selects (and activates on the
    // second click of a double click).
    void handleTap(const ClipboardEntry& entry);
    // One probe for each visible item row (kept across calls for the same item), and the note hint of the hovered
    // row.
    void syncHoverProbes();

    // For tests: the clock and the modifier keys a click reads.
    void setClockForTesting(std::function<Timestamp()> clock) { m_clock = std::move(clock); }
    void setModifiersForTesting(std::function<Qt::KeyboardModifiers()> probe) { m_modifiers = std::move(probe); }

private:
    void syncNoteHint();

    const ListContext& m_context;
    ListRowPresenter& m_presenter;
    std::optional<RowClick::Previous> m_lastClick;
    std::map<QUuid, std::unique_ptr<LogicalHoverProbe>> m_probes;
    std::optional<QUuid> m_noteHintID;
    std::unique_ptr<ProbeHint> m_noteHint;
    std::unique_ptr<LogicalHoverProbe> m_noteHintProbe;
    QRectF m_noteHintRect;
    std::function<Timestamp()> m_clock;
    std::function<Qt::KeyboardModifiers()> m_modifiers;
};

} // namespace tovanel
