#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace tovanel {

// Windows no larger than their screen. A window sized for its content (the settings window's 560 points, the
// welcome window's 580) is larger than the available area of a small or scaled screen (a scale of 2 on 1920 × 1080
// leaves 540), and its title bar ends up above the screen's top edge where it cannot be grabbed. A window kept here
// has its size, its minimum size and its place bounded by the available area less the window manager's frame; its
// content scrolls past that.
namespace ScreenFit {

// What the window manager's frame takes around a window's content, at most: the title bar above, borders elsewhere.
inline constexpr QMargins kFrameAllowance {8, 40, 8, 8};

// The largest content size a window may have in the available area.
QSize contentRoom(const QRect& available);

// The window's content rectangle bounded to the room and moved, as little as it takes, so that its frame lies inside
// the available area (the leading and top edges win when it cannot).
QRect fitted(const QRect& content, const QRect& available);

// Bounds the window's minimum size, its size and its place to the screen's available area (the window's own screen
// when none is given).
void fitWindow(QWidget* window, const QScreen* screen = nullptr);

} // namespace ScreenFit

} // namespace tovanel
