#pragma once

#include <QKeySequence>
#include <QString>

namespace tovanel {

// The key sequence of one key equivalent (a single character: a letter, a digit, a sign, or one of Return U+000D,
// Tab U+0009, Backspace U+0008, Escape U+001B and the arrows U+F700 to U+F703) with the ⌘ ⌥ ⌃ ⇧ flags; ⌘ is Ctrl,
// ⌥ Alt, ⌃ the Super key. Empty for a key it has no Qt key for. Menus set it as an item's shortcut, which screen
// readers read as the item's own.
QKeySequence menuKeySequence(const QString& keyEquivalent, bool command, bool option, bool control, bool shift);

} // namespace tovanel
