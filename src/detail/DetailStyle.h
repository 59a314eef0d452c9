#pragma once

#include "settings/SchemeColor.h"
#include "settings/ThemePalette.h"

namespace tovanel::DetailStyle {

// The detail page's colour pairs, by the role they play there, onto the theme's palette.
inline const SchemeColor& primaryText()
{
    return Palette::textPrimary(); // ink / paper, opaque
}
inline const SchemeColor& secondaryText()
{
    return Palette::textTertiary(); // ink at 0.56 / paper at 0.6
}
inline const SchemeColor& faintText()
{
    return Palette::textQuaternary(); // ink / paper at 0.38
}
inline const SchemeColor& hairline()
{
    return Palette::hairline();
}
// Behind code text, chips and filter fields.
inline const SchemeColor& codeFill()
{
    return Palette::subtleFill(); // ink at 0.05 / white at 0.07
}
// Behind plain text, value panels and image placeholders.
inline const SchemeColor& textFill()
{
    return Palette::thumbnailBackdrop(); // ink at 0.04 / white at 0.05
}

// Rounded rectangles of panels and previews.
inline constexpr double kCornerRadius = 8;
// Extra space between the lines of an editor, before the interface scale.
inline constexpr double kEditorLineSpacing = 4;

} // namespace tovanel::DetailStyle
