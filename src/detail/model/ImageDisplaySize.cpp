/*
 * Works out the drawn size of an image from its pixel size. Everything rests on
 * tinyImageUpscaleSize: its result is the enlarged size, and its absence means the image is drawn
 * as it is or its size is unknown.
 */
#include "detail/model/ImageDisplaySize.h"

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {
constexpr qint64 kTinyImageSide = 64;
constexpr double kUpscaleMinTarget = 100;
constexpr double kUpscaleMaxTarget = 160;
} // namespace

std::optional<QSizeF> tinyImageUpscaleSize(
    std::optional<qint64> pixelWidth, std::optional<qint64> pixelHeight, double minTarget, double maxTarget)
{
    if (!pixelWidth || !pixelHeight || *pixelWidth <= 0 || *pixelHeight <= 0)
        return std::nullopt;
    const qint64 larger = std::max(*pixelWidth, *pixelHeight);
    const qint64 smaller = std::min(*pixelWidth, *pixelHeight);
    if (larger > kTinyImageSide)
        return std::nullopt;
    // A whole factor keeps every source pixel the same size. With targets 100 and 160, 16 x 16
    // gives min(10, 7) = 7, so 112 x 112; 64 x 10 gives min(2, 10) = 2, so 128 x 20, the larger
    // side's limit winning.
    const double factor = std::max(1.0,
        std::min(
            std::floor(maxTarget / static_cast<double>(larger)), std::ceil(minTarget / static_cast<double>(smaller))));
    return QSizeF(static_cast<double>(*pixelWidth) * factor, static_cast<double>(*pixelHeight) * factor);
}

std::optional<QSizeF> detailImageDisplaySize(std::optional<qint64> pixelWidth, std::optional<qint64> pixelHeight)
{
    if (!pixelWidth || !pixelHeight || *pixelWidth <= 0 || *pixelHeight <= 0)
        return std::nullopt;
    if (auto enlarged = tinyImageUpscaleSize(pixelWidth, pixelHeight, kUpscaleMinTarget, kUpscaleMaxTarget))
        return enlarged;
    return QSizeF(static_cast<double>(*pixelWidth), static_cast<double>(*pixelHeight));
}

double detailImageNearestNeighborLimit(std::optional<qint64> pixelWidth, std::optional<qint64> pixelHeight)
{
    // An unknown size also gets 32, as it has no enlarged size.
    return tinyImageUpscaleSize(pixelWidth, pixelHeight, kUpscaleMinTarget, kUpscaleMaxTarget) ? 64 : 32;
}

} // namespace tovanel
