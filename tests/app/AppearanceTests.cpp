#include "app/Appearance.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tovanel;

// The kit's views paint from the view environment: choosing a theme must reach it, or the popup card keeps the light
// colours under a dark palette.
TEST(Appearance, TheChosenThemeReachesTheViewsColourScheme)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2E));
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    EXPECT_EQ(colorSchemeFor(AppTheme::dark, light), ColorScheme::dark);
    EXPECT_EQ(colorSchemeFor(AppTheme::light, dark), ColorScheme::light);
    EXPECT_EQ(colorSchemeFor(AppTheme::system, dark), ColorScheme::dark);
    EXPECT_EQ(colorSchemeFor(AppTheme::system, light), ColorScheme::light);

    QWidget window;
    applyApplicationAppearance(AppTheme::dark);
    EXPECT_EQ(ViewEnvironment::of(&window).colorScheme, ColorScheme::dark);
    applyApplicationAppearance(AppTheme::light);
    EXPECT_EQ(ViewEnvironment::of(&window).colorScheme, ColorScheme::light);
}
