#pragma once

#include "ui/hover/HoverArbiter.h"
#include "ui/hover/HoverPlatform.h"
#include "ui/hover/HoverProbe.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace tovanel::testing {

// A desktop made up by the test: a pointer, buttons, a manual clock, windows with frames, a cursor and a current
// event. Window coordinates are screen coordinates minus the frame's top-left.
class FakeHoverPlatform final : public HoverPlatform {
public:
    struct Window {
        QRectF frame;
        bool visible = true;
        bool liveResize = false;
        std::optional<FocusedEditor> editor;
    };

    QPointF pointer;
    int buttons = 0;
    double clock = 1000.0;
    QHash<HoverWindowId, Window> windows;
    // The window on top at any point inside its frame; a point inside none is over a foreign window.
    QList<HoverWindowId> stacking; // topmost first
    CursorKind cursor = CursorKind::arrow;
    QList<CursorKind> cursorSets;
    std::optional<HoverCurrentEvent> event;
    mutable int topmostQueries = 0;

    QPointF pointerLocation() const override { return pointer; }
    int pressedButtons() const override { return buttons; }
    double now() const override { return clock; }
    bool windowVisible(HoverWindowId w) const override { return windows.value(w).visible && windows.contains(w); }
    QRectF windowFrame(HoverWindowId w) const override { return windows.value(w).frame; }
    bool windowInLiveResize(HoverWindowId w) const override { return windows.value(w).liveResize; }
    QPointF mapFromScreen(HoverWindowId w, const QPointF& p) const override
    {
        return p - windows.value(w).frame.topLeft();
    }
    HoverWindowId topmostWindowAt(const QPointF& p) const override
    {
        ++topmostQueries;
        for (HoverWindowId w : stacking) {
            if (windows.value(w).visible && windows.value(w).frame.contains(p)) {
                return w;
            }
        }
        return nullptr;
    }
    std::optional<FocusedEditor> focusedEditor(HoverWindowId w) const override { return windows.value(w).editor; }
    CursorKind currentCursor() const override { return cursor; }
    void setCursor(CursorKind kind) override
    {
        cursor = kind;
        cursorSets.append(kind);
    }
    std::optional<HoverCurrentEvent> currentEvent() const override { return event; }
};

// A probe with made-up geometry that writes its hover changes into a shared journal ("name+" / "name-").
class FakeProbe final : public HoverProbe {
public:
    FakeProbe(QString name, HoverWindowId window, QRectF bounds, QStringList* journal, bool hand = false)
        : name(std::move(name))
        , windowId(window)
        , bounds(bounds)
        , hand(hand)
        , journal(journal)
    { }

    QString name;
    HoverWindowId windowId;
    QRectF bounds;
    std::optional<QRectF> clip;
    bool hand;
    QStringList* journal;
    bool hovered = false;

    HoverWindowId window() const override { return windowId; }
    QRectF boundsInWindow() const override { return bounds; }
    std::optional<QRectF> clipRectInWindow() const override { return clip; }
    bool showsHandCursor() const override { return hand; }
    void hoverChanged(bool h) override
    {
        hovered = h;
        journal->append(name + (h ? QStringLiteral("+") : QStringLiteral("-")));
    }
};

} // namespace tovanel::testing
