/*
 * Checks the size at which an image is displayed and the HEX, RGB and HSL strings made from a
 * colour's text, with independent calls that share no state.
 */
#include "detail/model/ColorValues.h"
#include "detail/model/ImageDisplaySize.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(ImageDisplaySizeTests, TinyImagesAreEnlargedByAWholeFactor)
{
    struct Case {
        std::optional<qint64> width, height;
        std::optional<QSizeF> size;
        double limit;
    };
    // The enlarged sizes fit the smallest whole factor that brings the longer side to 100: 16 × 7
    // = 112, 64 × 2 = 128, 60 × 2 = 120. A side of 65 is already too long and stays as it is.
    const Case cases[] = {
        {16, 16, QSizeF(112, 112), 64},
        {64, 32, QSizeF(128, 64), 64},
        {10, 60, QSizeF(20, 120), 64},
        {65, 65, QSizeF(65, 65), 32},
        {1920, 1080, QSizeF(1920, 1080), 32},
        {0, 10, std::nullopt, 32},
        {std::nullopt, 10, std::nullopt, 32},
        {-4, 10, std::nullopt, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detailImageDisplaySize(c.width, c.height), c.size)
            << c.width.value_or(-1) << "x" << c.height.value_or(-1);
        EXPECT_EQ(detailImageNearestNeighborLimit(c.width, c.height), c.limit);
    }
    EXPECT_EQ(tinyImageUpscaleSize(100, 20, 100, 160), std::nullopt);
    EXPECT_EQ(tinyImageUpscaleSize(0, 10, 100, 160), std::nullopt);
    EXPECT_EQ(tinyImageUpscaleSize(10, std::nullopt, 100, 160), std::nullopt);
    // The factor never drops below 1, even when the targets are smaller than the image.
    EXPECT_EQ(tinyImageUpscaleSize(60, 60, 10, 20), QSizeF(60, 60));
}

TEST(ColorValuesTests, RowsOfAColourAndOfTextThatIsNotOne)
{
    const QString spaced = QStringLiteral(" #1a2b3c ");
    // Surrounding spaces are ignored. 1A, 2B and 3C are 26, 43 and 60; their lightness is 43 /
    // 255, or 17%, and their saturation 34 / 86, or 40%.
    EXPECT_EQ(hexValue(spaced), QStringLiteral("#1A2B3C"));
    EXPECT_EQ(rgbValue(spaced), QStringLiteral("rgb(26, 43, 60)"));
    EXPECT_EQ(hslValue(spaced), QStringLiteral("hsl(210, 40%, 17%)"));
    for (const QString& bad :
        {QStringLiteral("blue"), QStringLiteral("#12345"), QStringLiteral("##123456"), QString()}) {
        // Text that is no colour comes back unchanged as HEX, while the derived rows show a dash.
        EXPECT_EQ(hexValue(bad), bad);
        EXPECT_EQ(rgbValue(bad), QStringLiteral("—"));
        EXPECT_EQ(hslValue(bad), QStringLiteral("—"));
    }
}
