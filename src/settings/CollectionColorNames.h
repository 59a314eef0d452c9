#pragma once

#include <QString>

#include <optional>

namespace tovanel::CollectionColor {

// The name users read for a colour identifier: the seven palette colours by their translated names, any other
// identifier as itself with each word capitalised (not translated).
QString displayName(const QString& colorID);
// The spoken name of a colour dot: "None" for the no-colour dot, else the display name.
QString dotAccessibleName(const std::optional<QString>& colorID);
// Whether a dot shows the current choice: both absent, or the same identifier exactly.
bool dotSelected(const std::optional<QString>& current, const std::optional<QString>& dotID);

} // namespace tovanel::CollectionColor
