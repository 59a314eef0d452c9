/*
 * Computes where the popup goes and how large it may be, from the screens, the pointer and
 * remembered values passed in. place picks the rule for the mode, and the rules work on the
 * visible frame of the screen that screenUnderMouse finds. In the other direction,
 * recordedHeightFraction turns a finished move or resize into the fraction that centeredOrigin
 * later reads. No state is kept here, so the caller stores origins and fractions between calls.
 */
#include "paste/PopupPositioner.h"

#include <algorithm>

namespace tovanel::PopupPositioner {

std::optional<ScreenFrames> screenUnderMouse(const ScreenLayout& layout)
{
    const QPointF mouse = layout.mouseLocation();
    for (const ScreenFrames& screen : layout.screens()) {
        // Needs containsMouse, not contains: a pointer in the topmost row of a y-down screen
        // converts to y == maxY, which contains would leave out.
        if (screen.frame.containsMouse(mouse)) {
            return screen;
        }
    }
    return layout.mainScreen();
}

std::optional<QPointF> place(const ScreenLayout& layout, WindowPosition mode, QSizeF panelSize,
    std::optional<QPointF> lastOrigin, std::optional<double> centeredHeightFraction)
{
    switch (mode) {
    case WindowPosition::lastPosition:
        return restoreLastPosition(layout, panelSize, lastOrigin);
    case WindowPosition::centered: {
        const std::optional<ScreenFrames> screen = screenUnderMouse(layout);
        if (!screen) {
            return std::nullopt;
        }
        return centeredOrigin(centeredHeightFraction, panelSize, screen->visibleFrame);
    }
    case WindowPosition::atCursor: {
        const QPointF mouse = layout.mouseLocation();
        const std::optional<ScreenFrames> screen = screenUnderMouse(layout);
        if (!screen) {
            // restoreLastPosition looks for a screen itself, so it also returns nothing while
            // there is none.
            return restoreLastPosition(layout, panelSize, lastOrigin);
        }
        return cursorOrigin(mouse, panelSize, screen->visibleFrame);
    }
    }
    return std::nullopt;
}

QPointF clampIntoFrame(QPointF origin, QSizeF panelSize, const UpRect& frame)
{
    // max(lower, min(upper, value)): the lower bound wins when the panel does not fit.
    const double x
        = std::max(frame.minX() + screenMargin, std::min(frame.maxX() - panelSize.width() - screenMargin, origin.x()));
    // With a frame from 0 to 1000 and a panel 420 high, y may run from 8 to 572; an origin at 700
    // becomes 572.
    const double y
        = std::max(frame.minY() + screenMargin, std::min(frame.maxY() - panelSize.height() - screenMargin, origin.y()));
    return {x, y};
}

std::optional<QPointF> restoreLastPosition(
    const ScreenLayout& layout, QSizeF panelSize, std::optional<QPointF> lastOrigin)
{
    const std::optional<ScreenFrames> screen = screenUnderMouse(layout);
    if (!screen) {
        return std::nullopt;
    }
    const UpRect& visible = screen->visibleFrame;
    // Without a remembered origin the top edge goes before the inset: a panel 420 high in a frame
    // from 0 to 430 gets min(10, 20) = 10.
    if (!lastOrigin) {
        return QPointF(visible.midX() - panelSize.width() / 2,
            std::min(visible.maxY() - panelSize.height(), visible.minY() + defaultBottomInset));
    }
    // The screen is found by the panel's bottom-left corner alone, even if most of the panel lay
    // on another one.
    std::optional<UpRect> holder;
    for (const ScreenFrames& candidate : layout.screens()) {
        if (candidate.visibleFrame.contains(*lastOrigin)) {
            holder = candidate.visibleFrame;
            break;
        }
    }
    // No holder means the corner is on no present screen, so there is no source frame to scale
    // from and the origin is only clamped.
    if (!holder || *holder == visible) {
        return clampIntoFrame(*lastOrigin, panelSize, visible);
    }
    return mapAcrossScreens(*lastOrigin, panelSize, *holder, visible);
}

QPointF mapAcrossScreens(QPointF origin, QSizeF panelSize, const UpRect& source, const UpRect& target)
{
    const double freeWidth = source.width - panelSize.width();
    const double freeHeight = source.height - panelSize.height();
    // With no free room a division would be by zero or change sign, so the middle is used.
    // Example: origin 300, source from 0 to 1000 and a panel 400 wide give 300 / 600 = 0.5; a
    // target starting at 1000 and 1400 wide then gives 1000 + 0.5 * 1000 = 1500.
    const double fx = freeWidth > 0 ? std::clamp((origin.x() - source.minX()) / freeWidth, 0.0, 1.0) : 0.5;
    const double fy = freeHeight > 0 ? std::clamp((origin.y() - source.minY()) / freeHeight, 0.0, 1.0) : 0.5;
    const QPointF candidate(target.minX() + fx * std::max(target.width - panelSize.width(), 0.0),
        target.minY() + fy * std::max(target.height - panelSize.height(), 0.0));
    return clampIntoFrame(candidate, panelSize, target);
}

// The origin is the bottom-left corner and y grows upwards, so the panel's height is subtracted to
// put its top edge under the pointer: a pointer at (100, 900) and a panel 420 high give (106, 474)
// before clamping.
QPointF cursorOrigin(QPointF mouse, QSizeF panelSize, const UpRect& visibleFrame)
{
    return clampIntoFrame(
        QPointF(mouse.x() + cursorGap, mouse.y() - cursorGap - panelSize.height()), panelSize, visibleFrame);
}

QPointF centeredOrigin(std::optional<double> fraction, QSizeF panelSize, const UpRect& visibleFrame)
{
    const double x = visibleFrame.midX() - panelSize.width() / 2;
    // Inverse of heightFraction, except that the margin is the least distance from the bottom:
    // with 580 points free, 0.5 gives 290 and 0 gives 8.
    const double base = fraction ? visibleFrame.minY()
            + std::max(screenMargin, std::clamp(*fraction, 0.0, 1.0) * (visibleFrame.height - panelSize.height()))
                                 : visibleFrame.minY() + defaultBottomInset;
    // Keeps the top edge within the frame, even if that pushes the bottom below it.
    return {x, std::min(visibleFrame.maxY() - panelSize.height(), base)};
}

std::optional<double> heightFraction(const UpRect& panelFrame, const UpRect& visibleFrame)
{
    const double available = visibleFrame.height - panelFrame.height;
    if (available <= 0) {
        return std::nullopt;
    }
    return std::clamp((panelFrame.minY() - visibleFrame.minY()) / available, 0.0, 1.0);
}

std::optional<double> recordedHeightFraction(const FrameChange& change)
{
    if (!change.byUser || change.mode != WindowPosition::centered || !change.visibleFrame) {
        return std::nullopt;
    }
    if (change.endOfResize && !change.storedFraction) {
        return std::nullopt; // a resize updates a remembered height, it never creates one
    }
    return heightFraction(change.panelFrame, *change.visibleFrame);
}

QSizeF clampedPopupSize(std::optional<UpRect> visibleFrame, QSizeF proposed)
{
    const auto axis = [](std::optional<double> maximum, double minimum, double value) {
        // The minimum is applied to the proposal and to the maximum, so it wins on a small screen:
        // a visible height of 400 still yields 420.
        const double atLeast = std::max(minimum, value);
        return maximum ? std::min(std::max(*maximum, minimum), atLeast) : atLeast;
    };
    return {axis(visibleFrame ? std::optional(visibleFrame->width) : std::nullopt, minimumPopupSize.width(),
                proposed.width()),
        axis(visibleFrame ? std::optional(visibleFrame->height) : std::nullopt, minimumPopupSize.height(),
            proposed.height())};
}

} // namespace tovanel::PopupPositioner
