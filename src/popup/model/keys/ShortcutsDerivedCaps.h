#pragma once

#include "core/keys/PopupBindings.h"

#include <QStringList>

namespace tovanel {

// The caps of the Shortcuts tab's two derived rows: the base shortcut's effective chord with ⇧ added, as key-cap
// tokens, or none while another bound shortcut acts on that chord (or the base shortcut is unbound).
// "Copy as plain text" is Copy plus ⇧, tested in the list and detail probes; "Edit context" is the app-scope filter
// plus ⇧, tested in the list probes only (the context editor opens from the list).
QStringList copyPlainTextCaps(const PopupBindings& bindings);
QStringList editContextCaps(const PopupBindings& bindings);

} // namespace tovanel
