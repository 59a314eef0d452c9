#pragma once

#include <QString>

namespace tovanel::findpages {

// Writes the find, recognised-text and full-size image pictures into the folder; false when one failed.
bool renderFind(const QString& out);

} // namespace tovanel::findpages
