#pragma once

#include "paste/ScreenGeometry.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace tovanel {

struct ClipboardEntry;

// The sizes, frames and title of the full-size image window, from the image's pixel size and the visible frame of
// the popup's screen. Frames are y-up, as the placement rules are written; the window turns them y-down once.
struct LightboxGeometry {
    static constexpr double kInitialMargin = 48;
    static constexpr double kZoomMargin = 24;
    static constexpr double kMinimumShorterSide = 140;

    // The pixel size when both sides are known (positive or not), else none.
    static std::optional<QSizeF> pixelSize(const ClipboardEntry& entry);

    // The size the window opens at: the image at one point per pixel, scaled down into the visible area less 48 on
    // each side (at least 120 × 120); a tiny image enlarged by a whole factor (shorter side 100, longer at most 160)
    // within that area; without a usable pixel size, the area capped at 640 × 480.
    static QSizeF initialSize(const std::optional<QSizeF>& pixels, const QSizeF& visible);
    // The largest size in proportion inside the frame less 24 on each side (small images are enlarged); without a
    // usable pixel size, that area. Also the window's maximum size.
    static QSizeF zoomSize(const std::optional<QSizeF>& pixels, const QSizeF& frame);
    // How far the window may shrink: in proportion until its shorter side is 140; an initial size whose shorter side
    // is 140 or less cannot shrink.
    static QSizeF minimumSize(const QSizeF& initial);
    // The frame the window opens at: centred in the visible frame, origin on whole points.
    static UpRect targetFrame(const UpRect& visibleFrame, const QSizeF& size);
    // The zoom frame for the default frame (the visible frame): the zoom size centred on it, origin on whole points.
    static UpRect zoomFrame(const std::optional<QSizeF>& pixels, const UpRect& defaultFrame);
    // "W × H · fmt", "W × H" without a format, "Image" without a pixel size.
    static QString title(const ClipboardEntry& entry);
};

} // namespace tovanel
