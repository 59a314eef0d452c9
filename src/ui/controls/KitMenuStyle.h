#pragma once

#include <QProxyStyle>

class QMenu;

namespace tovanel {

// Draws a QMenu as the kit draws its dropdowns, in the colours of the menu's view environment (light or dark): the
// theme's panel background with the panel's shaded hairline border, rows in the interface font at 13 points with the
// dropdown row's rounded highlight, the accent's check mark in place of a check box, a chevron for a submenu and
// hairline separators. Keyboard and mouse handling stay the menu's own.
class KitMenuStyle final : public QProxyStyle {
public:
    // Gives the menu, and every submenu it has now, the kit's look; a menu without a parent in the popup takes the view
    // environment of `lookOf` (the window it opens from), as it is now.
    static void apply(QMenu* menu, const QWidget* lookOf = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override;
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;

private:
    KitMenuStyle();
};

} // namespace tovanel
