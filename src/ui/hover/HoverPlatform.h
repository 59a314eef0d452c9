#pragma once

#include "ui/hover/HoverProbe.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace tovanel {

// The cursors the application sets itself, plus any other ("system", such as a window manager's resize cursor).
enum class CursorKind { arrow, iBeam, pointingHand, openHand, closedHand, system };

// The debug name of a cursor: "arrow", "i-beam", "pointing-hand", "open-hand", "closed-hand" or "system".
QString cursorName(CursorKind kind);

// The event being handled right now, as far as the scroll park cares.
struct HoverCurrentEvent {
    enum class Kind { primaryMouseDownOrUp, scrollWheel, other };
    Kind kind = Kind::other;
    double timestamp = 0; // seconds on the same clock as HoverPlatform::now
};

// A focused text editor of a window: its visible rectangle in screen coordinates, and whether it is a single-line
// field being edited.
struct FocusedEditor {
    QRectF screenRect;
    bool isSingleLineField = false;
};

// What the hover arbiter asks of the desktop. The Qt implementation reads the pointer, the buttons, the windows and
// the override cursor; tests give a fake with a manual clock and made-up geometry. Coordinates are y-down screen and
// window coordinates.
class HoverPlatform {
public:
    virtual ~HoverPlatform() = default;

    virtual QPointF pointerLocation() const = 0;
    // The arbiter reads the pointer at every tick while it ticks: a platform that reads it ahead can start and stop.
    virtual void setPointerWatched(bool) { }
    virtual int pressedButtons() const = 0; // a mask; 0 when none is held
    virtual double now() const = 0; // seconds on a monotonic clock

    virtual bool windowVisible(HoverWindowId window) const = 0;
    virtual QRectF windowFrame(HoverWindowId window) const = 0; // screen coordinates
    virtual bool windowInLiveResize(HoverWindowId window) const = 0;
    virtual QPointF mapFromScreen(HoverWindowId window, const QPointF& screenPoint) const = 0;
    // Our topmost window under the point; null over another application's window or the desktop.
    virtual HoverWindowId topmostWindowAt(const QPointF& screenPoint) const = 0;
    virtual std::optional<FocusedEditor> focusedEditor(HoverWindowId window) const = 0;

    virtual CursorKind currentCursor() const = 0;
    virtual void setCursor(CursorKind kind) = 0;

    virtual std::optional<HoverCurrentEvent> currentEvent() const = 0;
};

} // namespace tovanel
