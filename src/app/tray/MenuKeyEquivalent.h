#pragma once

#include "core/keys/HotKeyCombo.h"
#include "core/keys/PopupChord.h"
#include "ui/MenuKeySequence.h"

#include <QKeySequence>
#include <QString>

namespace tovanel {

// The shortcuts the status menu shows beside its entries. They only show the keys (and act only while the menu is
// open); an empty sequence shows nothing.

// "Open Tovanel": the global hot key, when it has a menu key equivalent (a Space combo has none).
QKeySequence hotKeyMenuSequence(const HotKeyCombo& combo);

// "Keep on Top": the effective chord of the shortcut. A bare Return and an unbound chord show nothing; Delete shows
// as Backspace.
QKeySequence popupChordMenuSequence(const PopupChord& chord);

// The words the menu shows for a shortcut, as the popup writes chords: "Ctrl+Alt+Shift+Super+K". Qt's own text would
// call the Super key "Meta", which no Linux keyboard is labelled with. Empty for an empty sequence.
QString menuShortcutText(const QKeySequence& sequence);

} // namespace tovanel
