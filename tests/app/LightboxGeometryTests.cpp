/*
 * Pins the lightbox's size and frame arithmetic with worked numbers: opening size, zoomed size,
 * minimum size and centred frames, and the title built from an entry. No window is needed, since
 * the functions take plain sizes and rectangles.
 */
#include "app/windows/LightboxGeometry.h"
#include "clipboard/ClipboardEntry.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

std::optional<QSizeF> px(double w, double h)
{
    return QSizeF(w, h);
}

} // namespace

TEST(LightboxGeometryTests, InitialSizeScalesDownEnlargesTinyImagesAndFallsBack)
{
    const QSizeF screen(1440, 900);
    struct Case {
        std::optional<QSizeF> pixels;
        QSizeF size;
    };
    // Tiny images grow by whole factors, 16 × 16 by 7 and 32 × 8 by 5, while 65 × 10 keeps its
    // size. A missing or zero dimension gives 640 × 480.
    for (const Case& c : {Case {px(16, 16), {112, 112}}, Case {px(32, 8), {160, 40}}, Case {px(64, 64), {128, 128}},
             Case {px(800, 600), {800, 600}}, Case {px(65, 10), {65, 10}}, Case {std::nullopt, {640, 480}},
             Case {px(0, 10), {640, 480}},
             // Into 1344 × 804: halved.
             Case {px(2688, 1344), {1344, 672}}})
        EXPECT_EQ(LightboxGeometry::initialSize(c.pixels, screen), c.size) << c.size.width();
    // A tiny visible frame still offers 120 × 120.
    EXPECT_EQ(LightboxGeometry::initialSize(std::nullopt, QSizeF(100, 100)), QSizeF(120, 120));
    // 200 less 96 leaves 104, under the floor of 120, so 112 still fits unscaled.
    EXPECT_EQ(LightboxGeometry::initialSize(px(16, 16), QSizeF(200, 200)), QSizeF(112, 112));
}

TEST(LightboxGeometryTests, ZoomEnlargesInProportionAndMinimumStopsAtAShorterSideOf140)
{
    const QSizeF screen(1440, 900);
    EXPECT_EQ(LightboxGeometry::zoomSize(px(16, 16), screen), QSizeF(852, 852));
    // The room is the screen less 48 each way, 1392 × 852; the width limits the factor to 1.74,
    // and 400 becomes 696.
    EXPECT_EQ(LightboxGeometry::zoomSize(px(800, 400), screen), QSizeF(1392, 696));
    EXPECT_EQ(LightboxGeometry::zoomSize(std::nullopt, screen), QSizeF(1392, 852));

    EXPECT_EQ(LightboxGeometry::minimumSize(QSizeF(112, 112)), QSizeF(112, 112));
    // 140 / 600 of 800 is 186.67, rounded to 187.
    EXPECT_EQ(LightboxGeometry::minimumSize(QSizeF(800, 600)), QSizeF(187, 140));
    EXPECT_EQ(LightboxGeometry::minimumSize(QSizeF(1, 1)), QSizeF(1, 1));
}

TEST(LightboxGeometryTests, FramesAreCentredOnWholePointsAndTitlesNameSizeAndFormat)
{
    const UpRect visible {0, 40, 1440, 860};
    // x is (1440 - 801) / 2 = 319.5 and y is 40 + (860 - 601) / 2 = 169.5; both round up.
    EXPECT_EQ(LightboxGeometry::targetFrame(visible, QSizeF(801, 601)), (UpRect {320, 170, 801, 601}));
    EXPECT_EQ(LightboxGeometry::zoomFrame(std::nullopt, visible), (UpRect {24, 64, 1392, 812}));

    ClipboardEntry entry;
    entry.kind = ClipboardContentType::Image;
    EXPECT_EQ(LightboxGeometry::title(entry), "Image");
    entry.pixelWidth = 1280;
    entry.pixelHeight = 720;
    EXPECT_EQ(LightboxGeometry::title(entry), "1280 × 720");
    entry.imageFormat = QStringLiteral("png");
    EXPECT_EQ(LightboxGeometry::title(entry), "1280 × 720 · png");
}
