#pragma once

namespace tovanel {

// How the detail body divides the size it is offered (W × H) at an interface scale.
struct DetailPageLayout {
    bool twoColumns = false; // W ≥ 460 × scale
    double contentColumnWidth = 0; // the content scroll view's width with two columns
    double imageMaxHeight = 360; // max(360, H − 32 × scale)

    static DetailPageLayout of(double width, double height, double uiScale);
};

// The hairline between the columns is one point wide at any scale.
inline constexpr double kDetailDividerWidth = 1;

} // namespace tovanel
