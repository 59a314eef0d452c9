/*
 * Turns presses, drags and hovering over the list's rows into calls on the popup model and the
 * list's callbacks. A press is tried as a menu request, then as a hit on a hover button, and only
 * then as a tap on the row. Hover goes round through the model: a row's probe reports to it, and
 * the hovered item read back from the inputs decides which note gets a hint. syncHoverProbes must
 * run again whenever rows move, scroll or change, because the probes hold fixed rectangles. The
 * context and the presenter are held by reference and must outlive the handler.
 */
#include "popup/views/list/ListPointerHandler.h"

#include "popup/model/PopupModel.h"
#include "popup/model/notes/RowNoteLine.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/views/list/ListContext.h"
#include "popup/views/list/ListCoordinatorSupport.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListRowPresenter.h"
#include "popup/views/list/ListTableView.h"
#include "popup/views/rows/RowDrag.h"
#include "popup/views/rows/RowMenuTarget.h"
#include "ui/ViewEnvironment.h"
#include "ui/hover/HoverHint.h"
#include "ui/hover/LogicalHoverProbe.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QStyleHints>

namespace tovanel {

using listsupport::pointerOnScreen;
using listsupport::sameID;

ListPointerHandler::ListPointerHandler(const ListContext& context, ListRowPresenter& presenter)
    : m_context(context)
    , m_presenter(presenter)
    , m_clock([] { return Timestamp::fromDateTime(QDateTime::currentDateTimeUtc()); })
    , m_modifiers([] { return QGuiApplication::queryKeyboardModifiers(); })
{ }

// Defined here because the header only declares the probe and hint types, and unique_ptr needs
// them complete to delete them.
ListPointerHandler::~ListPointerHandler() = default;

void ListPointerHandler::rowPressed(qsizetype row, const QPointF& point, const QRectF& rect, Qt::MouseButton button)
{
    const ClipboardEntry* entry = m_context.rows->entryAt(row);
    if (!entry)
        return;
    // A copy, because entryAt points into the row model's results, which an action started below
    // may replace.
    const ClipboardEntry e = *entry;
    const ClipRowRender render = m_presenter.renderFor(row);
    // Asked before other buttons are dropped, so the menu can depend on the button and the
    // modifiers together.
    if (RowMenuTarget::opensMenu(button, m_modifiers())) {
        const RowMenuConfiguration configuration = ClipRowActions::menuConfiguration(render, m_presenter.rowSettings(),
            m_presenter.rowCallbacks(e), [this, e] { m_presenter.copyWithFlash(e); });
        // The point is relative to the row and rect to the viewport: a press at (5, 6) in a row at
        // (0, 120) is (5, 126) in the viewport.
        const QPoint global = m_context.view->viewport()->mapToGlobal((rect.topLeft() + point).toPoint());
        RowMenuTarget::popUp(configuration, global, m_context.view);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // Laid out from a zero origin, to match a point measured from the row's own corner.
    const ClipRowLayout layout = ClipRowPainter::layout(
        render, m_presenter.textFor(e), QRectF(QPointF(0, 0), rect.size()), m_presenter.paintContext());
    // A press on a button returns even when its callback or the model is absent, so it does not
    // also select the row. A press between the buttons falls through to the tap.
    if (layout.front == ClipRowLayout::Front::actions) {
        if (const auto action = layout.actionAt(point)) {
            switch (*action) {
            case RowHoverAction::details:
                if (m_context.callbacks.onPreview)
                    m_context.callbacks.onPreview(e);
                return;
            case RowHoverAction::copy:
                m_presenter.copyWithFlash(e);
                return;
            case RowHoverAction::pin:
                if (m_context.model)
                    m_context.model->actionTargets().togglePinTargets(e.id);
                return;
            }
        }
    }
    handleTap(e);
}

void ListPointerHandler::rowDragged(qsizetype row)
{
    // A row without an item, such as a section header, cannot be dragged.
    const ClipboardEntry* entry = m_context.rows->entryAt(row);
    if (!entry)
        return;
    startRowDrag(m_context.view->viewport(), *entry, m_context.in.preserveRichContent);
}

void ListPointerHandler::handleTap(const ClipboardEntry& entry)
{
    if (!m_context.model)
        return;
    if (m_context.model->layers().editingNoteID())
        m_context.model->notes().commitInlineNoteEdit(false);
    // Read once so that both tests see the same keys; with Ctrl and Shift both held, Ctrl wins.
    const Qt::KeyboardModifiers modifiers = m_modifiers();
    if (modifiers & Qt::ControlModifier) {
        // Forgetting the last click keeps a marking click from counting as the first half of a
        // double click.
        m_lastClick.reset();
        m_context.model->actionTargets().toggleMark(entry.id);
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        m_lastClick.reset();
        m_context.model->actionTargets().extendMarksToRow(entry.id);
        return;
    }
    m_context.model->marks().clear();
    // Qt gives milliseconds and the comparison takes seconds: 400 becomes 0.4.
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    const bool isDouble = RowClick::isDoubleClick(m_lastClick, entry.id, m_clock(), interval);
    // Selection comes first, so the item is already the selected one when onActivate runs.
    m_context.model->selection().setSelectedID(entry.id);
    if (isDouble && m_context.callbacks.onActivate)
        m_context.callbacks.onActivate(entry);
}

void ListPointerHandler::syncHoverProbes()
{
    // The range excludes its end. A hidden view gives an empty one, which drops all the probes.
    const auto [first, end]
        = m_context.view->isVisible() ? m_context.view->visibleRows() : std::pair<qsizetype, qsizetype> {0, 0};
    std::map<QUuid, std::unique_ptr<LogicalHoverProbe>> kept;
    for (qsizetype row = first; row < end; ++row) {
        const ClipboardEntry* entry = m_context.rows->entryAt(row);
        if (!entry)
            continue;
        const QUuid id = entry->id;
        auto it = m_probes.find(id);
        std::unique_ptr<LogicalHoverProbe> probe;
        if (it != m_probes.end()) {
            probe = std::move(it->second);
        } else {
            // The callback holds the identifier and not the row number, so a kept probe still
            // reports the right item after rows shift.
            probe = std::make_unique<LogicalHoverProbe>(
                m_context.view->viewport(),
                [this, id](bool hovered) {
                    if (m_context.model)
                        m_context.model->selection().handleRowHover(id, hovered, pointerOnScreen());
                },
                m_context.mode == ListMode::stacked);
        }
        probe->setRect(QRectF(m_context.view->rowRect(row)));
        kept.emplace(id, std::move(probe));
    }
    // Probes not moved into kept belong to items no longer visible and are destroyed here.
    m_probes = std::move(kept);
    syncNoteHint();
}

void ListPointerHandler::syncNoteHint()
{
    const ListInputs& in = m_context.in;
    std::optional<QRectF> noteRect;
    std::optional<QString> note;
    const auto row = m_context.rows->rowOf(in.hoveredID);
    // A row is found only for an identifier that is set, which makes the dereference of hoveredID
    // valid. A note being edited gets no hint.
    if (row && m_context.view->isVisible() && !in.hoverInactive && !sameID(in.editingNoteID, *in.hoveredID)) {
        const ClipRowRender render = m_presenter.renderFor(*row);
        const ClipRowText text = m_presenter.textFor(render.entry);
        if (text.hasNote()) {
            const ClipRowLayout layout
                = ClipRowPainter::layout(render, text, m_context.view->rowRect(*row), m_presenter.paintContext());
            if (layout.note) {
                noteRect = layout.note->text;
                note = text.note;
            }
        }
    }
    if (!noteRect) {
        // The probe goes before the hint, because its callback holds a plain pointer to the hint.
        m_noteHintProbe.reset();
        m_noteHint.reset();
        m_noteHintID.reset();
        return;
    }
    m_noteHintRect = *noteRect;
    // A new hint is built only when the hovered item changes; for the same item the text and the
    // rectangle are updated in place.
    if (m_noteHintID != in.hoveredID || !m_noteHint) {
        m_noteHintProbe.reset();
        m_noteHintID = in.hoveredID;
        const QPointer<QWidget> viewport = m_context.view->viewport();
        HintAnchor anchor;
        anchor.center = [viewport]() -> HintCenter* {
            return viewport ? ViewEnvironment::of(viewport).hintCenter.data() : nullptr;
        };
        // The rectangle is read at each call, so the hint follows a row that scrolls. With the
        // viewport at (12, 80) in its window, a note at (20, 30) is reported at (32, 110).
        anchor.frameInWindow = [this, viewport]() -> QRectF {
            if (!viewport)
                return {};
            return m_noteHintRect.translated(QPointF(viewport->mapTo(viewport->window(), QPoint(0, 0))));
        };
        m_noteHint = std::make_unique<ProbeHint>(
            anchor, RowNoteLine::hintText(note), QVariant::fromValue(*m_noteHintID), true, HintAlignment::leading);
        ProbeHint* hint = m_noteHint.get();
        m_noteHintProbe = std::make_unique<LogicalHoverProbe>(
            m_context.view->viewport(), [hint](bool hovered) { hint->setProbeHovered(hovered); });
    } else {
        m_noteHint->setText(RowNoteLine::hintText(note));
    }
    m_noteHintProbe->setRect(m_noteHintRect);
}

} // namespace tovanel
