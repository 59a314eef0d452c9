/*
 * Shrinks and moves a window's content rectangle so that its frame fits the screen; fitWindow()
 * applies to a real window what the two pure functions compute.
 */
#include "ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tovanel::ScreenFit {

QSize contentRoom(const QRect& available)
{
    // An available area of 960 × 540 leaves 944 × 492. An area smaller than the frame would give
    // negative sizes, hence the floor at zero.
    const QRect room = available.marginsRemoved(kFrameAllowance);
    return {std::max(0, room.width()), std::max(0, room.height())};
}

QRect fitted(const QRect& content, const QRect& available)
{
    const QSize size = content.size().boundedTo(contentRoom(available));
    const QRect room = available.marginsRemoved(kFrameAllowance);
    // Past the right or bottom edge: moved back; then past the left or top: moved forward, which wins.
    const int x = std::max(room.left(), std::min(content.x(), room.left() + room.width() - size.width()));
    const int y = std::max(room.top(), std::min(content.y(), room.top() + room.height() - size.height()));
    return {QPoint(x, y), size};
}

void fitWindow(QWidget* window, const QScreen* screen)
{
    if (!window)
        return;
    const QScreen* shown = screen ? screen : window->screen();
    if (!shown)
        shown = QGuiApplication::primaryScreen();
    if (!shown)
        return;
    const QRect available = shown->availableGeometry();
    const QSize room = contentRoom(available);
    // The minimum is lowered first, since setGeometry() would otherwise enlarge the size back to
    // it.
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->setGeometry(fitted(window->geometry(), available));
}

} // namespace tovanel::ScreenFit
