#pragma once

#include "settings/SchemeColor.h"

#include <QColor>
#include <QStringView>

#include <optional>

namespace tovanel {

// The application's two brand colours, kept here and nowhere else. The onboarding window and the About tab colour
// their brand marks with them: bone on dark backgrounds, ink on light ones.
namespace Brand {

inline constexpr const char* kBoneName = "BrandBone";
inline constexpr const char* kInkName = "BrandInk";

// A light, slightly warm paper (#F2EFE8): the theme's paper with a touch of bone.
QColor bone();
// A deep ink (#1A1A1F): the theme's primary ink, opaque.
QColor ink();

// The brand colour for a scheme: bone in the dark scheme, ink in the light one.
QColor forScheme(ColorScheme scheme);

// The colour of a brand name ("BrandBone", "BrandInk"); nothing for any other name.
std::optional<QColor> named(QStringView name);

} // namespace Brand

} // namespace tovanel
