#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tovanel {

// The formatted view of JSON text: when the text (at most 524,288 bytes in UTF-8, trimmed of white space) is one
// complete JSON object or array, it is returned re-indented with two spaces per level and line feeds; otherwise
// nothing. Every token is kept exactly as written (strings with their escapes, numbers with their digits, key order,
// duplicate keys); only the white space between tokens changes. Nesting deeper than 512 levels gives nothing.
std::optional<QString> prettyPrintedJSON(QStringView text);

} // namespace tovanel
