#pragma once

#include <QString>
#include <QStringList>

namespace tovanel {

// What users read for key tokens on Linux. Models, stored values and log lines keep the glyphs ⌘ ⌥ ⌃ ⇧; views show
// them through this one function: ⌘ as "Ctrl", ⌥ as "Alt", ⌃ as "Super" and ⇧ as "Shift", every other character (↩ ⌫
// ⌦ ⎋ ⇥, the arrows, letters) as it is. A key cap's token ("⌘" → "Ctrl") and a text that names chords ("⌘↵ or click
// away to save" → "Ctrl+↵ or click away to save") both go through it: a modifier's word is joined with "+" to the key
// or modifier that follows it directly, and a glyph standing alone gets no "+". The modifiers of one chord are shown
// in the desktop's order, Ctrl, Alt, Shift, Super, whatever order the glyphs come in ("⌥⇧⌘K" → "Ctrl+Alt+Shift+K");
// stored chords keep their own.
QString displayKeyText(const QString& text);

// The text with each run of modifier glyphs put in the desktop's order (⌘ ⌥ ⇧ ⌃: Ctrl, Alt, Shift, Super), the glyphs
// kept; for what reads a chord's glyphs aloud.
QString modifiersInDesktopOrder(const QString& text);

// Key-cap tokens with the caps that hold one modifier glyph each put in the desktop's order (Ctrl, Alt, Shift,
// Super), the other caps where they were: ["⌃", "⇧", "⌘", "K"] → ["⌘", "⇧", "⌃", "K"].
QStringList capsInDesktopOrder(const QStringList& tokens);

} // namespace tovanel
