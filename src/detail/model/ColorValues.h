#pragma once

#include <QString>

namespace tovanel {

// The values of a colour item's three rows. The hex row shows the canonical "#RRGGBB" of a colour text, or the text
// unchanged when it is not one; the RGB and HSL rows show "rgb(26, 43, 60)" and "hsl(210, 40%, 17%)", or "—".
QString hexValue(const QString& colorText);
QString rgbValue(const QString& colorText);
QString hslValue(const QString& colorText);

} // namespace tovanel
