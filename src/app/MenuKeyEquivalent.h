#pragma once

#include "core/keys/HotKeyCombo.h"
#include "core/keys/PopupChord.h"

#include <QKeySequence>
#include <QString>

namespace tovanel {

// The shortcuts the status menu shows beside its entries. They only show the keys (and act only while the menu is
// open); an empty sequence shows nothing.

// One key equivalent (a single character: a letter, a digit, a sign, or one of Return U+000D, Tab U+0009,
// Backspace U+0008, Escape U+001B and the arrows U+F700 to U+F703) with the ⌘ ⌥ ⌃ ⇧ flags; ⌘ is Ctrl, ⌥ Alt, ⌃ the
// Super key.
QKeySequence menuKeySequence(const QString& keyEquivalent, bool command, bool option, bool control, bool shift);

// "Open Tovanel": the global hot key, when it has a menu key equivalent (a Space combo has none).
QKeySequence hotKeyMenuSequence(const HotKeyCombo& combo);

// "Keep on Top": the effective chord of the shortcut. A bare Return and an unbound chord show nothing; Delete shows
// as Backspace.
QKeySequence popupChordMenuSequence(const PopupChord& chord);

// The words the menu shows for a shortcut, as the popup writes chords: "Ctrl+Alt+Shift+Super+K". Qt's own text would
// call the Super key "Meta", which no Linux keyboard is labelled with. Empty for an empty sequence.
QString menuShortcutText(const QKeySequence& sequence);

} // namespace tovanel
