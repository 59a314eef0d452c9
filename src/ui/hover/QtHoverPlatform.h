#pragma once

#include "ui/hover/HoverPlatform.h"

#include <QObject>
#include <Qt>

#include <memory>

namespace tovanel {

// The hover arbiter's view of the real desktop through Qt: the pointer (pointerPosition), the application's mouse
// buttons, our top-level widgets (a window's identity is its top-level QWidget), the override cursor, and the input
// event being dispatched in the current pass of the event loop. A window becoming the focused one reaches the arbiter
// through QGuiApplication::focusWindowChanged.
class QtHoverPlatform final : public HoverPlatform {
public:
    QtHoverPlatform();
    ~QtHoverPlatform() override;

    QPointF pointerLocation() const override;
    void setPointerWatched(bool watched) override;
    int pressedButtons() const override;
    double now() const override;
    bool windowVisible(HoverWindowId window) const override;
    QRectF windowFrame(HoverWindowId window) const override;
    bool windowInLiveResize(HoverWindowId window) const override;
    QPointF mapFromScreen(HoverWindowId window, const QPointF& screenPoint) const override;
    HoverWindowId topmostWindowAt(const QPointF& screenPoint) const override;
    std::optional<FocusedEditor> focusedEditor(HoverWindowId window) const override;
    CursorKind currentCursor() const override;
    void setCursor(CursorKind kind) override;
    std::optional<HoverCurrentEvent> currentEvent() const override;

    // The widget a window identity stands for; null for none (ids are only compared, never dereferenced elsewhere).
    static HoverWindowId idOf(const class QWidget* topLevel);

private:
    struct EventTracker;
    std::unique_ptr<EventTracker> m_tracker;
};

// The pointer shape Qt shows for a cursor kind; the system cursor is the arrow.
Qt::CursorShape cursorShape(CursorKind kind);

} // namespace tovanel
