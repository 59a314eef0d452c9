/*
 * Splits the detail body's offered size into column width and image height limit.
 */
#include "detail/model/DetailPageLayout.h"

#include <algorithm>

namespace tovanel {

DetailPageLayout DetailPageLayout::of(double width, double height, double uiScale)
{
    DetailPageLayout layout;
    layout.twoColumns = width >= 460 * uiScale;
    // At scale 1, 0.6 W rules from 460 to 800, then W − 320.
    layout.contentColumnWidth = std::max({220 * uiScale, 0.6 * width, width - 320 * uiScale}) - 6 * uiScale;
    layout.imageMaxHeight = std::max(360.0, height - 32 * uiScale);
    return layout;
}

} // namespace tovanel
