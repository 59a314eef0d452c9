/*
 * Watches widgets through event filters and turns that into hover callbacks and cursors, along two
 * separate routes. A probe registers with the arbiter while its widget is visible, answers the
 * arbiter's questions about window, bounds and clip, and hears the result in hoverChanged; the
 * pointing-hand variant hooks its cursor change into that callback. The override-cursor class acts
 * on Qt's enter and leave directly and asks the arbiter only for leave to show its cursor.
 */
#include "ui/hover/CursorOnHover.h"

#include "ui/ViewEnvironment.h"
#include "ui/hover/QtHoverPlatform.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace tovanel {

WidgetHoverProbe::WidgetHoverProbe(
    QWidget* widget, std::function<void(bool)> onHoverChange, bool showsHandCursor, HoverArbiter* arbiter)
    : QObject(widget)
    , m_widget(widget)
    , m_onHoverChange(std::move(onHoverChange))
    , m_showsHandCursor(showsHandCursor)
    , m_arbiter(arbiter != nullptr ? arbiter : &HoverArbiter::shared())
{
    widget->installEventFilter(this);
    // A widget that is already visible sends no further Show event, so the registration is brought
    // up to date here as well.
    syncRegistration();
}

WidgetHoverProbe::~WidgetHoverProbe()
{
    // Forgetting is silent, unlike unregistering: no hoverChanged call reaches a probe that is
    // being destroyed.
    if (m_registered) {
        m_arbiter->forgetProbe(this);
    }
}

// Compares the wanted state with m_registered, so repeated Show, Hide or ParentChange events
// register or unregister at most once. The flag is set before the arbiter is called, because
// unregistering a lit probe calls back into hoverChanged.
void WidgetHoverProbe::syncRegistration()
{
    const bool inWindow = m_widget != nullptr && m_widget->isVisible();
    if (inWindow && !m_registered) {
        m_registered = true;
        m_arbiter->registerProbe(this);
    } else if (!inWindow && m_registered) {
        m_registered = false;
        m_arbiter->unregisterProbe(this);
    }
}

bool WidgetHoverProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            syncRegistration();
            break;
        case QEvent::Enter:
        case QEvent::Leave:
            // Entering and leaving only poke the arbiter; hover itself comes from its tick.
            m_arbiter->tick();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The top-level widget's address serves as the window's identity; null makes the arbiter pass the
// probe over.
HoverWindowId WidgetHoverProbe::window() const
{
    return m_widget != nullptr ? static_cast<const void*>(m_widget->window()) : nullptr;
}

QRectF WidgetHoverProbe::boundsInWindow() const
{
    if (m_widget == nullptr) {
        return {};
    }
    return QRectF(m_widget->mapTo(m_widget->window(), QPoint(0, 0)), QSizeF(m_widget->size()));
}

// Walks up from the parent and stops at the nearest scroll area, so with nested areas the inner
// viewport alone clips. No scroll area means no clip.
std::optional<QRectF> WidgetHoverProbe::clipRectInWindow() const
{
    for (QWidget* w = m_widget != nullptr ? m_widget->parentWidget() : nullptr; w != nullptr; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            QWidget* viewport = area->viewport();
            return QRectF(viewport->mapTo(viewport->window(), QPoint(0, 0)), QSizeF(viewport->size()));
        }
    }
    return std::nullopt;
}

void WidgetHoverProbe::hoverChanged(bool hovered)
{
    // Stored before the callback runs, so a callback that asks isHovered() reads the new state.
    m_hovered = hovered;
    if (m_onHoverChange) {
        m_onHoverChange(hovered);
    }
}

PointerCursor::PointerCursor(QWidget* widget, std::function<void(bool)> onHover, HoverArbiter* arbiter)
    : WidgetHoverProbe(widget, nullptr, ViewEnvironment::of(widget).showsPointerHandCursor, arbiter)
    , m_onHover(std::move(onHover))
{
    // Installed in the body rather than passed to the base, because the lambda reaches m_onHover,
    // which is constructed after the base.
    setOnHoverChange([this](bool hovered) { apply(hovered); });
}

// Reads the environment again at each hover change, while the flag the arbiter sees was fixed at
// construction. The callback runs even when the widget is gone.
void PointerCursor::apply(bool hovered)
{
    QWidget* w = widget();
    if (w != nullptr) {
        if (hovered && ViewEnvironment::of(w).showsPointerHandCursor) {
            w->setCursor(Qt::PointingHandCursor);
        } else {
            w->unsetCursor();
        }
    }
    if (m_onHover) {
        m_onHover(hovered);
    }
}

CursorOnHover::CursorOnHover(QWidget* widget, CursorKind cursor, HoverArbiter* arbiter)
    : QObject(widget)
    , m_cursor(cursor)
    , m_arbiter(arbiter != nullptr ? arbiter : &HoverArbiter::shared())
{
    widget->installEventFilter(this);
}

CursorOnHover::~CursorOnHover()
{
    // The override stack belongs to the whole application, so a push left behind would outlive the
    // widget.
    hoverEnded();
}

void CursorOnHover::hoverBegan()
{
    // The flag is tested first, so a second Enter neither pushes again nor makes a new claim.
    if (m_pushed || !m_arbiter->claimCursor(m_cursor)) {
        return;
    }
    QGuiApplication::setOverrideCursor(QCursor(cursorShape(m_cursor)));
    m_pushed = true;
}

void CursorOnHover::hoverEnded()
{
    // After a refused claim there is nothing of ours on the stack, and popping would take another
    // owner's cursor.
    if (!m_pushed) {
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    m_pushed = false;
}

bool CursorOnHover::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        hoverBegan();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        hoverEnded();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tovanel
