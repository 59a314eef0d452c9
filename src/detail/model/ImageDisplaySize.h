#pragma once

#include <QSizeF>

#include <optional>

namespace tovanel {

// Tiny images (the larger side at most 64 pixels) enlarged by a whole factor: the largest that keeps the larger side
// within maxTarget, or the one that brings the smaller side to minTarget when that is smaller, never below 1. None
// for a missing or non-positive side and for larger images. The detail pane and the lightbox use 100 and 160.
std::optional<QSizeF> tinyImageUpscaleSize(
    std::optional<qint64> pixelWidth, std::optional<qint64> pixelHeight, double minTarget, double maxTarget);

// How large the detail image is drawn: tiny images enlarged as above, others one point per pixel; none for a missing
// or non-positive side.
std::optional<QSizeF> detailImageDisplaySize(std::optional<qint64> pixelWidth, std::optional<qint64> pixelHeight);

// The side up to which the detail image is drawn without smoothing: 64 for images that are enlarged, else 32.
double detailImageNearestNeighborLimit(std::optional<qint64> pixelWidth, std::optional<qint64> pixelHeight);

} // namespace tovanel
