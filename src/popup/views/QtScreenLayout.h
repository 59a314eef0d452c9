#pragma once

#include "paste/ScreenGeometry.h"

#include <QRectF>

class QScreen;

namespace tovanel {

// The desktop's screens for the placement rules: frame = QScreen::geometry, visible frame = availableGeometry,
// order = QGuiApplication::screens(), main = the primary screen, all turned y-up from the primary screen's bottom.
class QtScreenLayout final : public ScreenLayout {
public:
    QList<ScreenFrames> screens() const override;
    std::optional<ScreenFrames> mainScreen() const override;
    QPointF mouseLocation() const override;

    static ScreenFrames framesOf(const QScreen& screen);
    // The window boundary: Qt's y-down rectangles and points to y-up and back.
    static double primaryBottom();
    static UpRect fromYDown(const QRectF& rect);
    static QPointF topLeftOf(const UpRect& rect);
    // The screen whose visible frame is the given one (the panel's screen for the size clamp), if any.
    static std::optional<UpRect> visibleFrameOfWindowScreen(const QScreen* screen);
};

} // namespace tovanel
