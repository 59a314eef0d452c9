#pragma once

#include "settings/SchemeColor.h"

#include <QString>

// The backup sheets' states caught mid-change, at a few points of their curve: check boxes being checked and a note
// turning to a warning.
bool writeBackupMotionGallery(const QString& out, tovanel::ColorScheme scheme, double scale, const QString& suffix);
