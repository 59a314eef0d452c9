/*
 * Passes control of the popup's selection between keyboard and pointer and keeps the application
 * cursor in step. keyboardTookOver() pushes a blank override cursor and moved() pops it, with
 * m_hidden recording that one pop is owed. restoreArrowAfterInlineNote() empties the whole cursor
 * stack, so it clears the same flag.
 */
#include "popup/views/root/PopupPointerHandler.h"

#include "platform/Log.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/root/PopupRootContext.h"
#include "ui/PointerPosition.h"
#include "ui/TextViews.h"
#include "ui/hover/HoverArbiter.h"
#include "ui/hover/QtHoverPlatform.h"

#include <QApplication>
#include <QCursor>
#include <QToolTip>

namespace tovanel {

PopupPointerHandler::PopupPointerHandler(const PopupRootContext& context, std::function<bool()> textEditorHasFocus)
    : m_context(context)
    , m_textEditorHasFocus(std::move(textEditorHasFocus))
{ }

void PopupPointerHandler::keyboardTookOver()
{
    // Runs before the early return, so the click is forgotten even when the pointer is off the
    // panel.
    HoverArbiter::shared().forgetPrimaryClick();
    QWidget* panel = m_context.panelWindow();
    if (!panel || !panel->frameGeometry().contains(pointerPosition()))
        return;
    // Hidden until the pointer moves: a blank cursor taken back at the next move.
    if (!m_hidden) {
        // Qt stacks override cursors. Without the m_hidden guard, a second key press would push a
        // second blank that the single restore in moved() leaves behind.
        QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        m_hidden = true;
    }
    // Parked where the show recorded the resting pointer: y-up, as every popup point.
    const QPointF pointer = QtScreenLayout().mouseLocation();
    m_context.model.selection().noteKeyboardInput(PopupModel::ScreenPoint {pointer.x(), pointer.y()});
    QToolTip::hideText();
}

void PopupPointerHandler::moved()
{
    if (m_hidden) {
        m_hidden = false;
        QApplication::restoreOverrideCursor();
    }
    // The cursor comes back in any case, but under a modal overlay the selection stays with the
    // keyboard.
    if (!m_context.model.layers().hasModalOverlay())
        m_context.model.selection().noteMouseInteraction();
}

bool PopupPointerHandler::pressed(const QPoint& windowPos)
{
    PopupLayers& layers = m_context.model.layers();
    if (layers.cheatSheetOpen()) {
        layers.setCheatSheetOpen(false);
        return true;
    }
    if (!layers.route().isList() && (m_textEditorHasFocus() || m_context.state.detailFindFocused)) {
        QWidget* focused = QApplication::focusWidget();
        if (isTextView(focused) && focused->window() == m_context.view->window()) {
            // The text view's rectangle is mapped into window coordinates because windowPos is
            // given in them.
            const QRect bounds(focused->mapTo(focused->window(), QPoint(0, 0)), focused->size());
            if (!bounds.contains(windowPos))
                focused->clearFocus();
        }
    }
    return false;
}

void PopupPointerHandler::restoreArrowAfterInlineNote()
{
    PopupPanel* panel = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<PopupPanel*>(widget)) {
            panel = candidate;
            break;
        }
    }
    // A hidden panel, or a pointer outside it, leaves the override cursors untouched.
    if (!panel || !panel->isVisible())
        return;
    const QPoint pointer = pointerPosition();
    if (!panel->frameGeometry().contains(pointer))
        return;
    const std::optional<QRectF> textRect
        = HoverArbiter::shared().focusedTextViewScreenRect(QtHoverPlatform::idOf(panel));
    if (textRect && textRect->contains(pointer))
        return;
    // The pointer over the panel but not over a text view: the arrow, whatever the note field left behind.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // The loop has popped the blank cursor too, so the flag is cleared; otherwise moved() would
    // pop once more.
    m_hidden = false;
    if (m_context.diagnostics()) {
        static const log::Logger logger(QStringLiteral("cursor"));
        logger.info(QStringLiteral("inline note ended: restored arrow (pointer over panel)"));
    }
}

} // namespace tovanel
