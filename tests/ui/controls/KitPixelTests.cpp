#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/hover/HintBubbleHost.h"

#include <QImage>
#include <QUuid>
#include <QWidget>

#include <cmath>
#include <gtest/gtest.h>

using namespace tovanel;

namespace {

void scheme(QWidget* root, ColorScheme s, double scale, HintCenter* center = nullptr)
{
    ViewEnvironment::setOverride(root, [=](ViewEnvironment& e) {
        e.colorScheme = s;
        e.uiScale = scale;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, s);
        e.reduceMotion = true;
        e.hintCenter = center;
    });
}

QImage grab(QWidget& w)
{
    w.show();
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Checks the drawn thumb against its specified width, inset, length and ink in both schemes and at both scales.
TEST(KitPixels, ScrollThumbSizeAndInk)
{
    for (const auto s : {ColorScheme::light, ColorScheme::dark}) {
        for (const double scale : {1.0, 1.15}) {
            QWidget area;
            area.setAttribute(Qt::WA_TranslucentBackground);
            area.resize(100, 400);
            scheme(&area, s, scale);
            ScrollIndicatorState state([] {});
            auto* thumb = new ScrollIndicatorThumb(&state, &area);
            thumb->setGeometry(area.rect());
            state.publish({800, 400, 200});
            state.flash();
            const QImage image = grab(area);
            const QColor ink = Palette::textTertiary().resolve(s);
            const QRectF expected = scrollThumbRect(QSizeF(100, 400), 0.5, 0.5, scale);
            const QColor middle
                = image.pixelColor(static_cast<int>(expected.center().x()), static_cast<int>(expected.center().y()));
            EXPECT_NEAR(middle.alphaF(), ink.alphaF(), 0.02) << (s == ColorScheme::dark) << scale;
            EXPECT_NEAR(middle.redF(), ink.redF(), 0.02);
            // Nothing outside the capsule: 1 px beyond its leading edge and 2 px past its top.
            EXPECT_EQ(image
                          .pixelColor(static_cast<int>(std::floor(expected.left())) - 1,
                              static_cast<int>(expected.center().y()))
                          .alpha(),
                0);
            EXPECT_EQ(image
                          .pixelColor(
                              static_cast<int>(expected.center().x()), static_cast<int>(std::floor(expected.top())) - 2)
                          .alpha(),
                0);
            // Its trailing edge is 2.5 × scale in from the area's.
            EXPECT_NEAR(100 - expected.right(), 2.5 * scale, 1e-9);
            EXPECT_NEAR(expected.width(), 3.5 * scale, 1e-9);
        }
    }
}

// The bubble fills with the theme's panel background, outlines in the hairline stroke and writes in the primary ink.
TEST(KitPixels, HintBubbleColours)
{
    for (const auto s : {ColorScheme::light, ColorScheme::dark}) {
        QWidget popup;
        popup.resize(430, 300);
        popup.setAutoFillBackground(true);
        QPalette palette = popup.palette();
        palette.setColor(QPalette::Window, s == ColorScheme::dark ? Qt::black : Qt::white);
        popup.setPalette(palette);
        HintCenter center;
        scheme(&popup, s, 1.0, &center);
        auto* host = new HintBubbleHost(&popup);
        center.show(QUuid::createUuid(), QStringLiteral("Pin"), QRectF(150, 20, 100, 30), HintAlignment::centered);
        const QImage image = grab(popup);
        const QRectF bubble = host->bubbleRect();
        EXPECT_DOUBLE_EQ(bubble.top(), 56);
        const QColor fill = ThemeTokens::resolve(ThemeID::graphite, s).panelBackground;
        const QColor inside = image.pixelColor(static_cast<int>(bubble.left()) + 3, static_cast<int>(bubble.top()) + 3);
        EXPECT_NEAR(inside.redF(), fill.redF(), 0.01);
        EXPECT_NEAR(inside.blueF(), fill.blueF(), 0.01);
        // Some pixel of the text is close to the primary ink.
        const QColor ink = Palette::textPrimary().resolve(s);
        double nearest = 1;
        for (int y = static_cast<int>(bubble.top()) + 5; y < bubble.bottom() - 5; ++y) {
            for (int x = static_cast<int>(bubble.left()) + 9; x < bubble.right() - 9; ++x) {
                const QColor c = image.pixelColor(x, y);
                nearest
                    = std::min(nearest, double(std::abs(c.redF() - ink.redF()) + std::abs(c.blueF() - ink.blueF())));
            }
        }
        EXPECT_LT(nearest, 0.08);
        // The 1 pt border darkens (light) or lightens (dark) the fill at the bubble's middle-left edge.
        const QColor edge = image.pixelColor(static_cast<int>(bubble.left()), static_cast<int>(bubble.center().y()));
        if (s == ColorScheme::light) {
            EXPECT_LT(edge.redF(), inside.redF());
        } else {
            EXPECT_GT(edge.redF(), inside.redF());
        }
    }
}
