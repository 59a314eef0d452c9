#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/KitMenuStyle.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// A menu opened from a window in the given scheme: its look comes from that window, its submenu's too.
struct MenuScene {
    QWidget owner;
    QMenu* menu;
    QMenu* submenu;

    explicit MenuScene(ColorScheme scheme)
    {
        ViewEnvironment::setOverride(&owner, [scheme](ViewEnvironment& e) {
            e.colorScheme = scheme;
            e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        });
        menu = new QMenu(&owner);
        for (const char* title : {"Text", "Image", "Color"}) {
            QAction* action = menu->addAction(QString::fromLatin1(title));
            action->setCheckable(true);
            action->setChecked(QLatin1String(title) == QLatin1String("Image"));
        }
        menu->addSeparator();
        submenu = menu->addMenu(QStringLiteral("More"));
        submenu->addAction(QStringLiteral("Edit…"));
        KitMenuStyle::apply(menu);
    }

    QImage picture()
    {
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        QImage image = menu->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        menu->close();
        return image;
    }
};

} // namespace

// The menu and its submenu take the kit's look; in either scheme the panel is the theme's panel colour (never the
// desktop's light menu in a dark popup), and no entry draws a check box: the check column stays the panel's colour but
// for the check mark's own strokes.
TEST(KitMenuStyle, MenusTakeThePanelColourOfTheirWindowAndDrawNoCheckBoxes)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        MenuScene scene(scheme);
        EXPECT_NE(dynamic_cast<KitMenuStyle*>(scene.menu->style()), nullptr);
        EXPECT_NE(dynamic_cast<KitMenuStyle*>(scene.submenu->style()), nullptr) << "the submenu too";
        const QImage image = scene.picture();
        ASSERT_FALSE(image.isNull());
        const QColor panel = ThemeTokens::resolve(ThemeID::graphite, scheme).panelBackground;
        const double ratio = image.devicePixelRatio();
        const QPoint inside(qRound(image.width() - 6 * ratio), qRound(image.height() / 2.0));
        EXPECT_EQ(QColor(image.pixel(inside)).rgb(), panel.rgb()) << int(scheme);
        // The unchecked first row's check column (8 in from the panel's 4-point margin, 14 wide) is all panel.
        int stray = 0;
        for (int y = qRound(6 * ratio); y < qRound(26 * ratio); ++y) {
            for (int x = qRound(13 * ratio); x < qRound(25 * ratio); ++x)
                stray += QColor(image.pixel(x, y)).rgb() != panel.rgb() ? 1 : 0;
        }
        EXPECT_EQ(stray, 0) << "an unchecked entry draws nothing in its check column, scheme " << int(scheme);
    }
}
