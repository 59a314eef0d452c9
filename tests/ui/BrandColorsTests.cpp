/*
 * Checks the brand colours: lookup by name, choice by colour scheme, opacity, and contrast against
 * the window backdrop.
 */
#include "core/ColorHelpers.h"
#include "settings/ThemePalette.h"
#include "ui/BrandColors.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// The WCAG contrast ratio, from 1 for equal luminances to 21 for black on white (1.05 / 0.05). The
// order of the arguments does not matter.
double contrast(const QColor& a, const QColor& b)
{
    const double la = *hexRelativeLuminance(a.name());
    const double lb = *hexRelativeLuminance(b.name());
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(BrandColors, BoneOnDarkInkOnLight)
{
    EXPECT_EQ(Brand::named(u"BrandBone"), Brand::bone());
    EXPECT_EQ(Brand::named(u"BrandInk"), Brand::ink());
    EXPECT_FALSE(Brand::named(u"BrandPaper").has_value());
    EXPECT_EQ(Brand::forScheme(ColorScheme::dark), Brand::bone());
    EXPECT_EQ(Brand::forScheme(ColorScheme::light), Brand::ink());
    // Each reads well on the backdrop of the scheme it is used in.
    EXPECT_GT(contrast(Brand::bone(), Palette::windowOpaque().dark), 12);
    EXPECT_GT(contrast(Brand::ink(), Palette::windowOpaque().light), 12);
    // Checked separately because name() drops alpha, so the contrast above would not notice a
    // translucent colour.
    EXPECT_EQ(Brand::bone().alpha(), 255);
    EXPECT_EQ(Brand::ink().alpha(), 255);
}
