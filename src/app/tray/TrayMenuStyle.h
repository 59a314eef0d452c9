#pragma once

#include <QProxyStyle>

namespace tovanel {

// The tray menu's style: the application's, with the box of a checkable entry outlined in a grey that shows on a dark
// menu. Fusion outlines the box in a shade of the window colour just below the menu's own, so that on the dark palette
// an unchecked "Keep on Top" showed no box at all; the light palette keeps Fusion's outline.
class TrayMenuStyle final : public QProxyStyle {
public:
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

} // namespace tovanel
