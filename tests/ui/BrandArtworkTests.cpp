/*
 * Checks how the brand artwork is coloured and how it is fitted into a given space. The colour
 * test renders each logo under both colour schemes and collects the colours of its opaque pixels,
 * which must come down to the brand colour alone. The geometry test fits a lockup into spaces of
 * several shapes and checks proportions, containment, size and centring separately, since a wrong
 * fit could satisfy some of these and fail another.
 */
#include "ui/BrandColors.h"
#include "ui/BrandLockup.h"
#include "ui/BrandMark.h"
#include "ui/ViewEnvironment.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// The colours of the opaque pixels of a rendering, and how many there are.
std::pair<QSet<QRgb>, int> opaqueColours(const QImage& image)
{
    QSet<QRgb> colours;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Antialiased edge pixels are partly transparent and are left out, as rounding in
            // their colour could add entries to the set.
            if (pixel.alpha() == 255) {
                colours.insert(pixel.rgb());
                ++count;
            }
        }
    }
    return {colours, count};
}

TEST(BrandArtworkTests, EachLogoIsDrawnInTheSchemesBrandColourAndReadsTovanel)
{
    BrandMark mark;
    BrandLockup horizontal(BrandLockup::Orientation::horizontal);
    BrandLockup stacked(BrandLockup::Orientation::stacked);
    for (BrandArtwork* artwork : QList<BrandArtwork*> {&mark, &horizontal, &stacked}) {
        EXPECT_EQ(artwork->accessibleName(), QStringLiteral("Tovanel"));
        ASSERT_FALSE(artwork->naturalSize().isEmpty());
        for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            // The scheme is overridden on the artwork itself, so the result does not depend on the
            // desktop's setting.
            ViewEnvironment::setOverride(
                artwork, [scheme](ViewEnvironment& environment) { environment.colorScheme = scheme; });
            const QColor expected = Brand::forScheme(scheme);
            EXPECT_EQ(artwork->foreground(), expected);
            const auto [colours, count]
                = opaqueColours(artwork->render((artwork->naturalSize() * 2).toSize(), artwork->foreground()));
            EXPECT_GT(count, 100) << "the artwork draws something";
            EXPECT_EQ(colours, QSet<QRgb> {expected.rgb()}) << "one colour: the artwork's own is ignored";
        }
        // Done after both schemes, because an explicit colour is expected to take the place of the
        // scheme's.
        artwork->setForeground(QColor(Qt::red));
        EXPECT_EQ(artwork->foreground(), QColor(Qt::red));
    }
    EXPECT_NE(horizontal.naturalSize(), stacked.naturalSize());
}

TEST(BrandArtworkTests, ASpaceOfAnotherShapeKeepsTheProportionsCentred)
{
    BrandLockup lockup(BrandLockup::Orientation::horizontal);
    const QSizeF natural = lockup.naturalSize();
    const double ratio = natural.width() / natural.height();
    // A wide, a tall and a square space, and one away from the origin, which would expose centring
    // that ignores the space's position.
    const QRectF spaces[] = {{0, 0, 400, 30}, {0, 0, 100, 300}, {10, 20, 232, 64}, {0, 0, 50, 50}};
    for (const QRectF& space : spaces) {
        const QRectF fitted = lockup.fittedRect(space);
        EXPECT_NEAR(fitted.width() / fitted.height(), ratio, 1e-6);
        EXPECT_TRUE(space.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(fitted));
        // One dimension must fill the space, which rules out a needlessly small result. A 4:1
        // artwork would take 100 by 25 of the 100 by 300 space.
        EXPECT_TRUE(qFuzzyCompare(fitted.width(), space.width()) || qFuzzyCompare(fitted.height(), space.height()));
        EXPECT_EQ(fitted.center(), space.center());
    }
    EXPECT_TRUE(lockup.fittedRect(QRectF()).isEmpty());
    BrandMark mark;
    EXPECT_EQ(mark.heightForWidth(72), 72);
}

} // namespace
} // namespace tovanel
