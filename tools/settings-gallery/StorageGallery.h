#pragma once

#include "settings/SchemeColor.h"

#include <QString>

// The Storage tab's pictures: fresh settings, limits set, the custom range, the usage line, the kept-collections
// pop-up with three and nine collections, and each confirmation.
bool writeStorageGallery(const QString& out, tovanel::ColorScheme scheme, double scale, const QString& suffix);
