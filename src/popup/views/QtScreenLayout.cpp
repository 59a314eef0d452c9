/*
 * Reads Qt's screens and pointer and turns their y-down coordinates into the y-up ones used for
 * placement, and back. Every conversion flips about primaryBottom(), read afresh on each call, so
 * a converted rectangle should not be kept across a change of the primary screen.
 */
#include "popup/views/QtScreenLayout.h"

#include "ui/PointerPosition.h"

#include <QGuiApplication>
#include <QScreen>

namespace tovanel {

double QtScreenLayout::primaryBottom()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return 0;
    }
    // The sum, not QRect::bottom(), which is one less: a screen at y 0 with height 1080 gives
    // 1080, not 1079.
    const QRect geometry = primary->geometry();
    return geometry.y() + geometry.height();
}

UpRect QtScreenLayout::fromYDown(const QRectF& rect)
{
    return ScreenGeometry::fromYDown(rect.x(), rect.y(), rect.width(), rect.height(), primaryBottom());
}

QPointF QtScreenLayout::topLeftOf(const UpRect& rect)
{
    return ScreenGeometry::toYDownTopLeft(rect, primaryBottom());
}

ScreenFrames QtScreenLayout::framesOf(const QScreen& screen)
{
    return {fromYDown(QRectF(screen.geometry())), fromYDown(QRectF(screen.availableGeometry()))};
}

QList<ScreenFrames> QtScreenLayout::screens() const
{
    QList<ScreenFrames> frames;
    for (const QScreen* screen : QGuiApplication::screens()) {
        frames.append(framesOf(*screen));
    }
    return frames;
}

std::optional<ScreenFrames> QtScreenLayout::mainScreen() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return std::nullopt;
    }
    return framesOf(*primary);
}

QPointF QtScreenLayout::mouseLocation() const
{
    return ScreenGeometry::pointFromYDown(QPointF(pointerPosition()), primaryBottom());
}

// A null screen falls back to the primary one; the result is empty only when there is no primary
// screen either.
std::optional<UpRect> QtScreenLayout::visibleFrameOfWindowScreen(const QScreen* screen)
{
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return std::nullopt;
    }
    return framesOf(*screen).visibleFrame;
}

} // namespace tovanel
