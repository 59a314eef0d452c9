#pragma once

#include "settings/SchemeColor.h"

#include <QString>

#include <functional>

// Pictures of the collection and context editors in their states, one PNG each through `file` (which names it for the
// scheme and scale); false when one could not be written.
bool writeEditorPictures(tovanel::ColorScheme scheme, double scale, const std::function<QString(const QString&)>& file);
