#pragma once

#include "settings/SchemeColor.h"
#include "settings/SettingsValueTypes.h"

class QPalette;

namespace tovanel {

// Applies the chosen theme to the application's widgets: the desktop's own palette for `system`, a light or a dark
// palette of the Fusion style otherwise, and the matching colour scheme to the views' environment. Main thread, with a
// QApplication.
void applyApplicationAppearance(AppTheme theme);

// The colour scheme of a theme: dark or light as chosen, or for `system` the desktop palette's (dark when its window
// colour is dark).
ColorScheme colorSchemeFor(AppTheme theme, const QPalette& desktop);

} // namespace tovanel
