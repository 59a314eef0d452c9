#pragma once

#include <QString>

namespace tovanel::pages {

// Writes the detail page pictures into the folder; false when one could not be written.
bool renderPages(const QString& out);

} // namespace tovanel::pages
