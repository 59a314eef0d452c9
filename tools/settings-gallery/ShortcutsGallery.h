#pragma once

#include "settings/SchemeColor.h"

#include <QString>

// The Shortcuts tab top to bottom (at rest, both recorders armed, a refusal, the taken hot key's warning with
// "Reset shortcuts"), the Paste tab, and the Privacy tab with an empty well and with three chips and the red caption.
bool writeShortcutsGallery(const QString& out, tovanel::ColorScheme scheme, double scale, const QString& suffix);
