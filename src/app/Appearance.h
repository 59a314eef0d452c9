#pragma once

#include "settings/SettingsValueTypes.h"

namespace tovanel {

// Applies the chosen theme to the application's widgets: the desktop's own palette for `system`, a light or a dark
// palette of the Fusion style otherwise. Main thread, with a QApplication.
void applyApplicationAppearance(AppTheme theme);

} // namespace tovanel
