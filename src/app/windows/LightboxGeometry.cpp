/*
 * Works out the image window's sizes, frames and title as pure calculations without stored state.
 * The entry's pixel size feeds the opening and zoom sizes, the opening size gives the minimum, and
 * both frames come from the same centring rule. A missing or non-positive pixel size falls back to
 * the available area.
 */
#include "app/windows/LightboxGeometry.h"

#include "clipboard/ClipboardEntry.h"
#include "detail/model/ImageDisplaySize.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

// Keeps zero and negative sides, which pixelSize passes on, out of the divisions below.
bool usable(const std::optional<QSizeF>& pixels)
{
    return pixels && pixels->width() > 0 && pixels->height() > 0;
}

// Whole points with halves away from zero, as the window's frames take them.
double whole(double value)
{
    return std::round(value);
}

} // namespace

std::optional<QSizeF> LightboxGeometry::pixelSize(const ClipboardEntry& entry)
{
    if (!entry.pixelWidth || !entry.pixelHeight)
        return std::nullopt;
    return QSizeF(double(*entry.pixelWidth), double(*entry.pixelHeight));
}

QSizeF LightboxGeometry::initialSize(const std::optional<QSizeF>& pixels, const QSizeF& visible)
{
    // The floor of 120 wins over the margins: a visible width of 200 would leave 104 and gives
    // 120.
    const double availableWidth = std::max(120.0, visible.width() - 2 * kInitialMargin);
    const double availableHeight = std::max(120.0, visible.height() - 2 * kInitialMargin);
    if (!usable(pixels))
        return {std::min(availableWidth, 640.0), std::min(availableHeight, 480.0)};
    const double w = pixels->width();
    const double h = pixels->height();
    // The cap of 1 prevents enlarging here. For 3648 × 1000 pixels in a 1920 × 1080 area, 1824 ×
    // 984 is available, the width decides with 0.5, and the window opens at 1824 × 500.
    const double scale = std::min({1.0, availableWidth / w, availableHeight / h});
    if (scale < 1)
        return {std::floor(w * scale), std::floor(h * scale)};
    if (std::max(w, h) > 64)
        return {w, h};
    const std::optional<QSizeF> upscaled = tinyImageUpscaleSize(qint64(w), qint64(h), 100, 160);
    if (!upscaled)
        return {w, h};
    // Each side is capped on its own, so in a very small area the proportion may change.
    return {std::min(upscaled->width(), availableWidth), std::min(upscaled->height(), availableHeight)};
}

QSizeF LightboxGeometry::zoomSize(const std::optional<QSizeF>& pixels, const QSizeF& frame)
{
    const double availableWidth = std::max(120.0, frame.width() - 2 * kZoomMargin);
    const double availableHeight = std::max(120.0, frame.height() - 2 * kZoomMargin);
    if (!usable(pixels))
        return {availableWidth, availableHeight};
    const double scale = std::min(availableWidth / pixels->width(), availableHeight / pixels->height());
    // Without the cap of 1 small images grow. The lower bound keeps a very thin image from
    // flooring to a zero side.
    return {std::max(1.0, std::floor(pixels->width() * scale)), std::max(1.0, std::floor(pixels->height() * scale))};
}

QSizeF LightboxGeometry::minimumSize(const QSizeF& initial)
{
    const double shorter = std::min(initial.width(), initial.height());
    // A shorter side of 1 or less skips the division. An opening size of 1824 × 500 gives 0.28 and
    // a minimum of 511 × 140.
    const double scale = shorter <= 1 ? 1.0 : std::min(kMinimumShorterSide / shorter, 1.0);
    return {std::max(1.0, whole(initial.width() * scale)), std::max(1.0, whole(initial.height() * scale))};
}

UpRect LightboxGeometry::targetFrame(const UpRect& visibleFrame, const QSizeF& size)
{
    // Only the origin is rounded: 1824 × 500 centred in 1920 × 1080 at the origin lands at 48,
    // 290.
    const double x = whole(visibleFrame.midX() - size.width() / 2);
    const double y = whole(visibleFrame.y + visibleFrame.height / 2 - size.height() / 2);
    return {x, y, size.width(), size.height()};
}

UpRect LightboxGeometry::zoomFrame(const std::optional<QSizeF>& pixels, const UpRect& defaultFrame)
{
    return targetFrame(defaultFrame, zoomSize(pixels, defaultFrame.size()));
}

QString LightboxGeometry::title(const ClipboardEntry& entry)
{
    if (!entry.pixelWidth || !entry.pixelHeight)
        //: Lightbox: fallback window title for the zoomed image panel when the pixel dimensions are unknown
        return QCoreApplication::translate("Lightbox", "Image");
    QString title = QStringLiteral("%1 × %2").arg(*entry.pixelWidth).arg(*entry.pixelHeight);
    if (entry.imageFormat && !entry.imageFormat->isEmpty())
        title += QStringLiteral(" · ") + *entry.imageFormat;
    return title;
}

} // namespace tovanel
