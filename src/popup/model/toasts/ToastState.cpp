/*
 * Looks up each toast tint in the theme palette at the time of the call, so no colour is cached
 * here.
 */
#include "popup/model/toasts/ToastState.h"

#include "settings/ThemePalette.h"

namespace tovanel::ToastTint {

QColor statusGreen()
{
    return Palette::success();
}

QColor statusOrange()
{
    return Palette::warning();
}

QColor statusAmber()
{
    return Palette::caution();
}

QColor statusRed()
{
    return Palette::danger();
}

QColor mutedInk()
{
    return Palette::textTertiary().light;
}

} // namespace tovanel::ToastTint
