#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

// Key lookups that stay meaningful under non-Latin keyboard layouts. Key codes here are the stored virtual key codes
// (49 is Space); the platform layer translates X11 key codes to them through one table.
namespace KeyIdentity {

// The ASCII character a key types in the current ASCII-capable layout, or nothing. The platform layer installs
// the lookup (it reads the X keyboard map); without one, or when it answers with something that is not ASCII,
// there is no character. Safe from any thread.
using LayoutCharacterProvider = std::function<std::optional<QChar>(quint32 keyCode, bool shift)>;
void setLayoutCharacterProvider(LayoutCharacterProvider provider);
std::optional<QChar> layoutCharacter(quint32 keyCode, bool shift);

// The modifier keys themselves (command, shift, caps lock, option, control, function and their right-hand
// twins): none of them can be a hot key.
bool isReservedKeyCode(quint32 keyCode);

// The printable name of a key that has one: "Space", "↵", "⌅", "⇥", "⌫", "Esc", the arrows and F1 to F12.
std::optional<QString> keyName(quint32 keyCode);

// What a key press says about itself, as the platform layer reports it.
struct KeyEventFacts {
    quint32 keyCode = 0;
    QString charactersIgnoringModifiers;
    QString characters;
    bool command = false;
    bool option = false;
    bool control = false;
    bool shift = false;

    bool hasShortcutModifier() const { return command || option || control; }
};

// The character of a key press: the first of the characters ignoring modifiers (else of the characters); under
// ⌘, ⌥ or ⌃ a character that is not ASCII becomes the layout's character when there is one.
std::optional<QString> eventCharacter(const KeyEventFacts& event);

// Whether the press carries ⌘, ⌥ or ⌃ and its character is not ASCII, so a second, layout-based reading is needed.
bool shortcutASCII(const KeyEventFacts& event);

} // namespace KeyIdentity

} // namespace tovanel
