/*
 * Answers the arbiter's questions about pointer, windows, focus and cursor from Qt's current
 * state, looked up afresh on each call. Window ids are turned back into widgets by searching the
 * live top-level widgets, and an id that matches none gets a neutral answer such as false, an
 * empty rectangle or no editor. The one piece of state kept here is the tracker's current event,
 * written by an application-wide event filter and cleared before the event loop blocks.
 */
#include "ui/hover/QtHoverPlatform.h"

#include "platform/Clock.h"
#include "platform/PointerWatcher.h"
#include "ui/PointerPosition.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace tovanel {

namespace {

QWidget* widgetOf(HoverWindowId window)
{
    // Only ids handed out by idOf of a live top-level widget reach here; check it is still one.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Compares addresses without dereferencing the id, so an id that outlived its widget can
        // still be passed in.
        if (static_cast<const void*>(w) == window) {
            return w;
        }
    }
    return nullptr;
}

CursorKind kindOf(Qt::CursorShape shape)
{
    switch (shape) {
    case Qt::ArrowCursor:
        return CursorKind::arrow;
    case Qt::IBeamCursor:
        return CursorKind::iBeam;
    case Qt::PointingHandCursor:
        return CursorKind::pointingHand;
    case Qt::OpenHandCursor:
        return CursorKind::openHand;
    case Qt::ClosedHandCursor:
        return CursorKind::closedHand;
    // Shapes without a kind of their own become system, which cursorShape turns into the arrow;
    // reading a shape and setting it back can therefore change it.
    default:
        return CursorKind::system;
    }
}

} // namespace

// Remembers the mouse press, release or wheel event seen in the current pass of the event loop; the pass ends when
// the loop is about to wait again, and with it the "current" event.
struct QtHoverPlatform::EventTracker final : public QObject {
    std::optional<HoverCurrentEvent> current;

    EventTracker()
    {
        // A filter on the application object sees an event before its receiver does, so current is
        // already set when the receiver's handler runs. The QApplication must exist before this
        // object is made.
        qApp->installEventFilter(this);
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { current.reset(); });
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // Only the left button counts as primary; a right or middle press still replaces the
            // current event, as kind other.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                current = HoverCurrentEvent {
                    HoverCurrentEvent::Kind::primaryMouseDownOrUp, Clock::system().continuousSeconds()};
            } else {
                current = HoverCurrentEvent {HoverCurrentEvent::Kind::other, Clock::system().continuousSeconds()};
            }
            break;
        case QEvent::Wheel:
            current = HoverCurrentEvent {HoverCurrentEvent::Kind::scrollWheel, Clock::system().continuousSeconds()};
            break;
        default:
            break;
        }
        // The base class returns false, so events are only observed here and go on to their
        // receivers.
        return QObject::eventFilter(watched, event);
    }
};

QtHoverPlatform::QtHoverPlatform()
    : m_tracker(std::make_unique<EventTracker>())
{ }

QtHoverPlatform::~QtHoverPlatform() = default;

HoverWindowId QtHoverPlatform::idOf(const QWidget* topLevel)
{
    // Taking a QWidget pointer fixes which address becomes the id: widgetOf compares QWidget
    // addresses, and a pointer to another base of the same object could differ.
    return topLevel;
}

QPointF QtHoverPlatform::pointerLocation() const
{
    return pointerPosition();
}

void QtHoverPlatform::setPointerWatched(bool watched)
{
    // Without an installed watcher the request is dropped.
    if (PointerWatcher* watcher = PointerWatcher::installed()) {
        watcher->setWatching(watched);
    }
}

int QtHoverPlatform::pressedButtons() const
{
    // The result is Qt's bit mask, not a count: left is 1 and right is 2, so both held give 3, and
    // 0 means none.
    return static_cast<int>(QGuiApplication::mouseButtons().toInt());
}

double QtHoverPlatform::now() const
{
    return Clock::system().continuousSeconds();
}

bool QtHoverPlatform::windowVisible(HoverWindowId window) const
{
    const QWidget* w = widgetOf(window);
    // Qt still calls a minimized window visible, hence the separate test.
    return w != nullptr && w->isVisible() && !w->isMinimized();
}

QRectF QtHoverPlatform::windowFrame(HoverWindowId window) const
{
    const QWidget* w = widgetOf(window);
    // For a top-level widget geometry() is in screen coordinates and leaves out the title bar and
    // borders, so its top-left is the origin that mapFromScreen measures from.
    return w != nullptr ? QRectF(w->geometry()) : QRectF();
}

bool QtHoverPlatform::windowInLiveResize(HoverWindowId) const
{
    return false;
}

QPointF QtHoverPlatform::mapFromScreen(HoverWindowId window, const QPointF& screenPoint) const
{
    const QWidget* w = widgetOf(window);
    // For an unknown window the point comes back unmapped, still in screen coordinates.
    return w != nullptr ? w->mapFromGlobal(screenPoint) : screenPoint;
}

HoverWindowId QtHoverPlatform::topmostWindowAt(const QPointF& screenPoint) const
{
    // Finds only this application's widgets and gives null elsewhere. The point is rounded to
    // whole pixels first, so (10.6, 3.2) is tested as (11, 3).
    return QApplication::topLevelAt(screenPoint.toPoint());
}

std::optional<FocusedEditor> QtHoverPlatform::focusedEditor(HoverWindowId window) const
{
    QWidget* w = widgetOf(window);
    if (w == nullptr) {
        return std::nullopt;
    }
    // This is the focus widget within that window, which can be set even while another window is
    // active.
    QWidget* focus = w->focusWidget();
    if (focus == nullptr || !focus->isVisible()) {
        return std::nullopt;
    }
    const bool singleLine = qobject_cast<QLineEdit*>(focus) != nullptr;
    QWidget* area = focus;
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>(focus)) {
        // The viewport leaves out the scroll bars and frame, so the rectangle covers the content
        // area alone.
        area = scroll->viewport();
    } else if (!singleLine) {
        return std::nullopt;
    }
    // The region is already clipped by the parent widgets, so an editor scrolled out of sight
    // comes out empty and is not reported. It is in the area's own coordinates and has to be
    // mapped to the screen below.
    const QRect visible = area->visibleRegion().boundingRect();
    if (visible.isEmpty()) {
        return std::nullopt;
    }
    const QPoint topLeft = area->mapToGlobal(visible.topLeft());
    return FocusedEditor {QRectF(topLeft, QSizeF(visible.size())), singleLine};
}

CursorKind QtHoverPlatform::currentCursor() const
{
    // An override cursor hides the cursors of all widgets, so it has to be asked first.
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        return kindOf(cursor->shape());
    }
    if (const QWidget* under = QApplication::widgetAt(pointerPosition())) {
        return kindOf(under->cursor().shape());
    }
    return CursorKind::arrow;
}

void QtHoverPlatform::setCursor(CursorKind kind)
{
    // Qt keeps cursors per widget; the one the arbiter can change for the moment is the override cursor that
    // CursorOnHover pushed. Without one the widget under the pointer shows its own.
    if (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::changeOverrideCursor(QCursor(cursorShape(kind)));
    }
}

std::optional<HoverCurrentEvent> QtHoverPlatform::currentEvent() const
{
    return m_tracker->current;
}

Qt::CursorShape cursorShape(CursorKind kind)
{
    switch (kind) {
    case CursorKind::arrow:
        return Qt::ArrowCursor;
    case CursorKind::iBeam:
        return Qt::IBeamCursor;
    case CursorKind::pointingHand:
        return Qt::PointingHandCursor;
    case CursorKind::openHand:
        return Qt::OpenHandCursor;
    case CursorKind::closedHand:
        return Qt::ClosedHandCursor;
    case CursorKind::system:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace tovanel
