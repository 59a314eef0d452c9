#include "app/tray/TrayMenuStyle.h"

#include <QStyleOptionButton>

namespace tovanel {

namespace {

// Fusion draws the outline 40 % darker than the window colour: this window colour gives it the grey of the dark
// palette's faint texts (#808086), well apart from the menu's near-black.
const QColor kOutlineSource(0xB3, 0xB3, 0xBC);

} // namespace

void TrayMenuStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_IndicatorCheckBox || !box || option->palette.color(QPalette::Base).lightnessF() >= 0.5) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionButton outlined = *box;
    outlined.palette.setColor(QPalette::Window, kOutlineSource);
    QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
}

} // namespace tovanel
