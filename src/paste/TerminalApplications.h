#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel::TerminalApplications {

// The applications that take a paste the way a terminal does: Ctrl+Shift+V (Ctrl+V reaches the program inside as a
// control character), and an image as the quoted path of a file. One list for both decisions, matched by exact,
// case-sensitive equality of the application's identity. Built once, never changed.
const QStringList& identifiers();

bool contains(const std::optional<QString>& identifier);

} // namespace tovanel::TerminalApplications
