#pragma once

#include <QRectF>

#include <optional>

namespace tovanel {

// The identity of a window that holds hover probes (the top-level widget's address for real windows).
using HoverWindowId = const void*;

// One hover-sensitive area, as the hover arbiter sees it. A widget probe wraps a widget; lists that paint their rows
// themselves register one logical probe per visible row and per hover button. A probe learns hover only from the
// arbiter, through hoverChanged. Destroying a probe removes it from the arbiter without a callback.
class HoverProbe {
public:
    virtual ~HoverProbe();

    // The window it lies in; null when it has none (then it is never lit).
    virtual HoverWindowId window() const = 0;
    // Its rectangle in its window's coordinates (y down, origin at the top-left of the window's content).
    virtual QRectF boundsInWindow() const = 0;
    // The visible part of the scrolling area it lies in, in window coordinates; nothing outside a scrolling area.
    virtual std::optional<QRectF> clipRectInWindow() const = 0;
    // Whether it wants the pointing hand while it owns hover.
    virtual bool showsHandCursor() const = 0;
    // Called with true when it becomes lit and false when it goes dark.
    virtual void hoverChanged(bool hovered) = 0;
};

} // namespace tovanel
