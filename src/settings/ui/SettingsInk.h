#pragma once

#include "settings/ThemePalette.h"

// The settings views' names for the shared palette entries they draw with, so each view reads as its look is
// described: titles, subtitles, captions, hairlines, resting borders, warnings and the window backdrop.
namespace tovanel::SettingsInk {

inline const SchemeColor& primary()
{
    return Palette::textPrimary();
}
inline const SchemeColor& muted()
{
    return Palette::textTertiary();
}
inline const SchemeColor& faint()
{
    return Palette::textQuaternary();
}
inline const SchemeColor& hairline()
{
    return Palette::hairline();
}
inline const SchemeColor& controlBorder()
{
    return Palette::controlStroke();
}
inline QColor warningAmber()
{
    return Palette::caution();
}
inline const SchemeColor& backdropTint()
{
    return Palette::windowTranslucent();
}
inline const SchemeColor& backdropSolid()
{
    return Palette::windowOpaque();
}
inline constexpr double captionSize = 11;

} // namespace tovanel::SettingsInk
