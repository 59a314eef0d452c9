#pragma once

#include "paste/ScreenGeometry.h"
#include "settings/SettingsValueTypes.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace tovanel {

// Where the popup opens: always on the screen under the pointer, inside its visible frame with a margin. Pure y-up
// geometry over a ScreenLayout; the panel moves to the origin it returns and keeps its size.
namespace PopupPositioner {

inline constexpr double screenMargin = 8;
inline constexpr double cursorGap = 6;
inline constexpr double defaultBottomInset = 20;
inline constexpr QSizeF minimumPopupSize {360, 420};

// The first screen, in the desktop's order, whose frame holds the pointer; else the main screen; possibly none.
std::optional<ScreenFrames> screenUnderMouse(const ScreenLayout& layout);

// The panel's new origin for the mode, or nothing when it stays where it is (no screen at all).
std::optional<QPointF> place(const ScreenLayout& layout, WindowPosition mode, QSizeF panelSize,
    std::optional<QPointF> lastOrigin, std::optional<double> centeredHeightFraction);

// The remembered origin on the pointer's screen: kept and pulled inside when it lies on that screen or on none,
// carried over proportionally from another screen; horizontally centred 20 points above the bottom when nothing is
// remembered. Nothing without a screen.
std::optional<QPointF> restoreLastPosition(
    const ScreenLayout& layout, QSizeF panelSize, std::optional<QPointF> lastOrigin);

// The origin at the same relative place of the target frame as it had in the source frame, kept inside it.
QPointF mapAcrossScreens(QPointF origin, QSizeF panelSize, const UpRect& source, const UpRect& target);
// Down and to the right of the pointer, sliding inwards near an edge.
QPointF cursorOrigin(QPointF mouse, QSizeF panelSize, const UpRect& visibleFrame);
// Horizontally centred, at the remembered height fraction of the free height (20 points up without one).
QPointF centeredOrigin(std::optional<double> fraction, QSizeF panelSize, const UpRect& visibleFrame);
// The origin pulled inside the frame with the margin; when the panel is too large, the lower bound wins.
QPointF clampIntoFrame(QPointF origin, QSizeF panelSize, const UpRect& frame);

// The height fraction of a panel frame within a visible frame: where its bottom sits in the free height, 0 to 1;
// nothing when the panel is as high as the frame or higher.
std::optional<double> heightFraction(const UpRect& panelFrame, const UpRect& visibleFrame);

// What a move or the end of a live resize records as the centred height fraction: only a change by the user, in
// centred mode, on a screen; the end of a resize only updates a fraction already stored.
struct FrameChange {
    bool byUser = false;
    bool endOfResize = false;
    WindowPosition mode = WindowPosition::lastPosition;
    UpRect panelFrame;
    std::optional<UpRect> visibleFrame;
    std::optional<double> storedFraction;
};
std::optional<double> recordedHeightFraction(const FrameChange& change);

// The popup size for a proposed size on a screen (visible frame; none for no screen): never below the minimum, not
// even on a smaller screen, and never above the visible frame otherwise.
QSizeF clampedPopupSize(std::optional<UpRect> visibleFrame, QSizeF proposed);

} // namespace PopupPositioner

} // namespace tovanel
