#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel::TerminalApplications {

// The key a terminal family pastes with. Ctrl+V reaches the program inside as a control character, so none of them
// uses it: most bind Ctrl+Shift+V to the clipboard; xterm and rxvt-unicode bind nothing to the clipboard out of the
// box and paste the PRIMARY selection with Shift+Insert.
enum class PasteKey { controlShiftV, shiftInsert };

// One family of terminals: a name for the README and tests, the identities its windows report, and its paste key.
struct Family {
    QString name;
    QStringList identifiers;
    PasteKey pasteKey;
};

// The families, built once and never changed. An identity is matched by exact, case-sensitive equality.
const QList<Family>& families();

// The applications that take a paste the way a terminal does (their paste key, and an image as the quoted path of a
// file): every identity of every family.
const QStringList& identifiers();

bool contains(const std::optional<QString>& identifier);

// The paste key of the terminal with this identity; absent for an application that is no terminal.
std::optional<PasteKey> pasteKey(const std::optional<QString>& identifier);

} // namespace tovanel::TerminalApplications
