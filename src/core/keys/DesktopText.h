#pragma once

#include <QString>

namespace tovanel {

// A sentence as users read it on this desktop: the other desktop's words in the Linux ones ("macOS" → "the desktop",
// "menu bar icon" → "tray icon", "the menu bar" → "the tray icon"), then its chords by their key names
// (displayKeyText: "⌘V" → "Ctrl+V"). Views call it where they show a text written with those words.
QString desktopText(QString text);

} // namespace tovanel
