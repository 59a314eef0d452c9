/*
 * Turns presses, drags and hover over the painted rows into model actions and callbacks, and keeps
 * the note hint and the note field aligned with the row they belong to. A press has no child
 * widget to land on, so the row's layout is computed again from the same render, text and paint
 * context that painting uses, and the point is tested against it. Hover goes through one probe per
 * visible entry row, keyed by item id. Probes, hint and field hold plain rectangles taken from the
 * last inputs, so they must be synced again after rows move, scroll or change height.
 */
#include "collections/CollectionStore.h"
#include "popup/model/ListNoteGuard.h"
#include "popup/model/ListRows.h"
#include "popup/model/MarksModel.h"
#include "popup/model/PopupModel.h"
#include "popup/model/RowLineCache.h"
#include "popup/model/RowNoteLine.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/list/InlineNoteField.h"
#include "popup/views/list/ListAccessible.h"
#include "popup/views/list/ListCoordinator.h"
#include "popup/views/list/ListCoordinatorSupport.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListTableView.h"
#include "popup/views/list/RowActionWiring.h"
#include "popup/views/rows/ClipRowAccessible.h"
#include "popup/views/rows/RowDrag.h"
#include "popup/views/rows/RowMenuTarget.h"
#include "popup/views/rows/SelectionBackground.h"
#include "popup/views/rows/SpokenLabels.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/SectionHeader.h"
#include "ui/hover/HoverHint.h"
#include "ui/hover/LogicalHoverProbe.h"

#include <QAbstractItemDelegate>
#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>

namespace tovanel {

using listsupport::pointerOnScreen;
using listsupport::sameID;

// Decides in a fixed order: menu, left button only, the hover action under the pointer, then a
// plain tap. `point` is relative to the row while `rect` is in viewport coordinates, so a press at
// (10, 5) in a row whose top left is (0, 200) opens its menu at viewport (10, 205). A section
// header has no entry and ignores the press.
void ListCoordinator::rowPressed(qsizetype row, const QPointF& point, const QRectF& rect, Qt::MouseButton button)
{
    const ClipboardEntry* entry = m_rows->entryAt(row);
    if (!entry)
        return;
    // A copy, because the menu's callbacks can run after the row model has changed and the pointer
    // into it no longer holds.
    const ClipboardEntry e = *entry;
    const ClipRowRender render = renderFor(row);
    // Tested before the left-button filter, which would drop a press of another button.
    if (RowMenuTarget::opensMenu(button, m_modifiers())) {
        const RowMenuConfiguration configuration = ClipRowActions::menuConfiguration(
            render, rowSettings(), rowCallbacks(e), [this, e] { copyWithFlash(e); });
        const QPoint global = m_view->viewport()->mapToGlobal((rect.topLeft() + point).toPoint());
        RowMenuTarget::popUp(configuration, global, m_view);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // Laid out in a rectangle at the origin, so that the action areas share the row-relative
    // coordinates of `point`.
    const ClipRowLayout layout
        = ClipRowPainter::layout(render, textFor(e), QRectF(QPointF(0, 0), rect.size()), paintContext());
    // A press between the actions falls through to the tap below and selects the row.
    if (layout.front == ClipRowLayout::Front::actions) {
        if (const auto action = layout.actionAt(point)) {
            switch (*action) {
            case RowHoverAction::details:
                if (m_callbacks.onPreview)
                    m_callbacks.onPreview(e);
                return;
            case RowHoverAction::copy:
                copyWithFlash(e);
                return;
            case RowHoverAction::pin:
                if (m_model)
                    m_model->actionTargets().togglePinTargets(e.id);
                return;
            }
        }
    }
    handleTap(e);
}

void ListCoordinator::rowDragged(qsizetype row)
{
    const ClipboardEntry* entry = m_rows->entryAt(row);
    if (!entry)
        return;
    startRowDrag(m_view->viewport(), *entry, m_in.preserveRichContent);
}

// The callback does the copying; the flash only drives the badge, which paintRow reads by entry id
// on the same clock. The repaint shows its first frame without waiting for the timer.
void ListCoordinator::copyWithFlash(const ClipboardEntry& entry)
{
    if (m_callbacks.onCopyEntry)
        m_callbacks.onCopyEntry(entry);
    m_flash.start(entry.id, flashClock());
    m_flashTimer.start();
    m_view->viewport()->update();
}

ClipRowSettings ListCoordinator::rowSettings() const
{
    return rowActionSettings(m_in.environment.settings, m_model);
}

ClipRowCallbacks ListCoordinator::rowCallbacks(const ClipboardEntry& entry)
{
    return rowActionCallbacks(entry, m_model, m_callbacks, true);
}

// Control toggles a mark, Shift extends the marks to this row, and a plain tap drops the marks and
// selects. Control is tested first, so it wins when both keys are held.
void ListCoordinator::handleTap(const ClipboardEntry& entry)
{
    if (!m_model)
        return;
    // An open note edit is committed before marks or selection move.
    if (m_model->layers().editingNoteID())
        m_model->notes().commitInlineNoteEdit(false);
    const Qt::KeyboardModifiers modifiers = m_modifiers();
    if (modifiers & Qt::ControlModifier) {
        // Forgetting the last click keeps a marking click from counting as the first half of a
        // double click; the Shift branch does the same.
        m_lastClick.reset();
        m_model->actionTargets().toggleMark(entry.id);
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        m_lastClick.reset();
        m_model->actionTargets().extendMarksToRow(entry.id);
        return;
    }
    m_model->marks().clear();
    // Qt gives milliseconds and the comparison works in seconds: 400 becomes 0.4.
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    const bool isDouble = RowClick::isDoubleClick(m_lastClick, entry.id, m_clock(), interval);
    // Both clicks of a double click select, and selection comes first, so onActivate runs with
    // this entry already selected.
    m_model->selection().setSelectedID(entry.id);
    if (isDouble && m_callbacks.onActivate)
        m_callbacks.onActivate(entry);
}

// Carries the probes of items that are still visible over to the new set, so a row that merely
// moved keeps its probe and the state in it. A hidden view gives the empty range 0 to 0, which
// drops them all.
void ListCoordinator::syncHoverProbes()
{
    const auto [first, end] = m_view->isVisible() ? m_view->visibleRows() : std::pair<qsizetype, qsizetype> {0, 0};
    std::map<QUuid, std::unique_ptr<LogicalHoverProbe>> kept;
    for (qsizetype row = first; row < end; ++row) {
        const ClipboardEntry* entry = m_rows->entryAt(row);
        if (!entry)
            continue;
        const QUuid id = entry->id;
        auto it = m_probes.find(id);
        std::unique_ptr<LogicalHoverProbe> probe;
        if (it != m_probes.end()) {
            // Moving leaves a null pointer in the old map until it is replaced below, so this
            // relies on an id standing in one visible row only.
            probe = std::move(it->second);
        } else {
            // The callback captures the id and not the row number, which changes when rows are
            // inserted or removed above.
            probe = std::make_unique<LogicalHoverProbe>(
                m_view->viewport(),
                [this, id](bool hovered) {
                    if (m_model)
                        m_model->selection().handleRowHover(id, hovered, pointerOnScreen());
                },
                m_mode == Mode::stacked);
        }
        probe->setRect(QRectF(m_view->rowRect(row)));
        kept.emplace(id, std::move(probe));
    }
    // Replacing the map destroys the probes of rows that left the view. The note hint follows
    // because its rectangle depends on the same row positions.
    m_probes = std::move(kept);
    syncNoteHint();
}

// One hint serves the note line of the hovered row. It exists only while the view is visible,
// hover is active, the note is not being edited and the layout really gives the note a place;
// otherwise everything is torn down.
void ListCoordinator::syncNoteHint()
{
    std::optional<QRectF> noteRect;
    std::optional<QString> note;
    const auto row = m_rows->rowOf(m_in.hoveredID);
    if (row && m_view->isVisible() && !m_in.hoverInactive && !sameID(m_in.editingNoteID, *m_in.hoveredID)) {
        const ClipRowRender render = renderFor(*row);
        const ClipRowText text = textFor(render.entry);
        if (text.hasNote()) {
            const ClipRowLayout layout = ClipRowPainter::layout(render, text, m_view->rowRect(*row), paintContext());
            if (layout.note) {
                noteRect = layout.note->text;
                note = text.note;
            }
        }
    }
    if (!noteRect) {
        // The probe goes before the hint, since its callback holds a raw pointer to the hint. The
        // replacement below keeps the same order.
        m_noteHintProbe.reset();
        m_noteHint.reset();
        m_noteHintID.reset();
        return;
    }
    // Kept in a member because the anchor reads it when asked for its frame, so a reused hint
    // follows a row that moved.
    m_noteHintRect = *noteRect;
    // The hint is built anew only when another item is hovered; for the same item just the text
    // and the rectangle change.
    if (m_noteHintID != m_in.hoveredID || !m_noteHint) {
        m_noteHintProbe.reset();
        m_noteHintID = m_in.hoveredID;
        const QPointer<QWidget> viewport = m_view->viewport();
        HintAnchor anchor;
        anchor.center = [viewport]() -> HintCenter* {
            return viewport ? ViewEnvironment::of(viewport).hintCenter.data() : nullptr;
        };
        anchor.frameInWindow = [this, viewport]() -> QRectF {
            if (!viewport)
                return {};
            // From viewport to window coordinates: with the viewport at (12, 80) in its window, a
            // note at (20, 10) is reported at (32, 90).
            return m_noteHintRect.translated(QPointF(viewport->mapTo(viewport->window(), QPoint(0, 0))));
        };
        m_noteHint = std::make_unique<ProbeHint>(
            anchor, RowNoteLine::hintText(note), QVariant::fromValue(*m_noteHintID), true, HintAlignment::leading);
        ProbeHint* hint = m_noteHint.get();
        m_noteHintProbe = std::make_unique<LogicalHoverProbe>(
            m_view->viewport(), [hint](bool hovered) { hint->setProbeHovered(hovered); });
    } else {
        m_noteHint->setText(RowNoteLine::hintText(note));
    }
    m_noteHintProbe->setRect(m_noteHintRect);
}

// --- Inline note ---

void ListCoordinator::placeNoteField()
{
    // The field shows only if the edited item has a row, that row touches the viewport and its
    // layout reserves a place for the field.
    const auto row = m_rows->rowOf(m_in.editingNoteID);
    std::optional<QRectF> field;
    if (row) {
        const QRect rect = m_view->rowRect(*row);
        if (rect.intersects(m_view->viewport()->rect())) {
            const ClipRowRender render = renderFor(*row);
            const ClipRowLayout layout = ClipRowPainter::layout(render, textFor(render.entry), rect, paintContext());
            if (layout.note && layout.note->field)
                field = layout.note->field;
        }
    }
    if (!field) {
        // Clearing the id makes the next placement count as a start, so a field that scrolled out
        // and back takes the focus again.
        m_fieldEditingID.reset();
        if (m_noteField->isVisible())
            m_noteField->hide();
        return;
    }
    // True for the first placement of this item's edit. Font size and focus are set only then, so
    // later placements do not pull the focus back.
    const bool starting = m_fieldEditingID != m_in.editingNoteID;
    m_fieldEditingID = m_in.editingNoteID;
    const bool selLight
        = sameID(m_in.selectedID, *m_fieldEditingID) && selectionIsFilled(m_in.environment.theme.selection);
    m_noteField->setTextColor(RowNoteLine::colors(m_in.environment.scheme, m_in.environment.theme, selLight).fieldText);
    if (starting)
        m_noteField->setFontSize(RowNoteLine::metrics(m_in.environment.uiScale).fontSize);
    m_noteField->setBoundText(m_in.editingNoteText);
    // A line edit keeps 2 pixels on each side of its text and one for the cursor: the text starts where the note
    // line puts it and fits the width measured for it.
    const QRect geometry = field->adjusted(-2, 0, 3, 0).toAlignedRect();
    // A field at x 40 and 100 wide gives a geometry from 38 that is 105 wide. Unchanged geometry
    // skips the repaint.
    if (m_noteField->geometry() != geometry) {
        // The row draws the field's frame around it: the whole row is drawn again, not only what the field covers,
        // or the frame of the previous width stays on screen beside the new one.
        m_view->viewport()->update(m_view->rowRect(*row));
        m_noteField->setGeometry(geometry);
    }
    if (!m_noteField->isVisible())
        m_noteField->show();
    // Comes after show, since a hidden widget cannot hold the keyboard focus.
    if (starting)
        m_noteField->requestFocus();
}

} // namespace tovanel
