#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace tovanel {

// One key press in the popup, reduced to a key and the four modifiers that shortcuts care about.
// On Linux ⌘ is Ctrl, ⌥ is Alt, ⌃ is Super (Meta) and ⇧ is Shift.
struct KeyChord {
    struct Key {
        enum class Kind { Character, Up, Down, Left, Right, Return, Delete, Escape };

        Kind kind = Kind::Character;
        // Only for Kind::Character: the character as typed (not lowercased; matching lowercases it).
        QString character;

        static Key ofCharacter(QString character) { return Key {Kind::Character, std::move(character)}; }
        static Key named(Kind kind) { return Key {kind, QString()}; }

        bool isCharacter() const { return kind == Kind::Character; }
        // A character never equals a named key; characters compare exactly ("A" and "a" differ).
        bool operator==(const Key& other) const
        {
            return kind == other.kind && (kind != Kind::Character || character == other.character);
        }
    };

    // A set of modifiers, compared by raw value: command 1, option 2, control 4, shift 8. A test for exactly ⌘ is a
    // test for the raw value 1, so ⌘⇧ does not pass it.
    struct Modifiers {
        enum : int { Command = 1, Option = 2, Control = 4, Shift = 8 };
        int rawValue = 0;

        constexpr Modifiers() = default;
        constexpr explicit Modifiers(int raw)
            : rawValue(raw & (Command | Option | Control | Shift))
        { }

        constexpr bool contains(int members) const { return (rawValue & members) == members; }
        constexpr bool intersects(int members) const { return (rawValue & members) != 0; }
        constexpr bool isEmpty() const { return rawValue == 0; }
        constexpr Modifiers united(Modifiers other) const { return Modifiers(rawValue | other.rawValue); }
        constexpr Modifiers intersected(Modifiers other) const { return Modifiers(rawValue & other.rawValue); }
        constexpr Modifiers subtracting(Modifiers other) const { return Modifiers(rawValue & ~other.rawValue); }
        constexpr bool isSubset(Modifiers other) const { return (rawValue & ~other.rawValue) == 0; }
        constexpr bool isDisjoint(Modifiers other) const { return (rawValue & other.rawValue) == 0; }
        constexpr void insert(int members) { rawValue |= members & (Command | Option | Control | Shift); }
        constexpr void remove(int members) { rawValue &= ~members; }
        constexpr bool operator==(const Modifiers&) const = default;

        // Ctrl → command, Alt → option, Meta (Super) → control, Shift → shift; keypad and group-switch flags drop.
        static Modifiers fromQt(Qt::KeyboardModifiers modifiers);
    };

    Key key;
    Modifiers modifiers;

    bool operator==(const KeyChord&) const = default;

    // The chord of a key press delivered by Qt. `qtKey` is QKeyEvent::key(), `text` QKeyEvent::text(). Named keys come
    // from the key code (Return and keypad Enter are return; Backspace and Delete are delete; Tab and Backtab are the
    // character "\t"). Otherwise the key is a character: the typed text's first character when option is not held and
    // it is printable, else the character of the key code itself. Under ⌘, ⌥ or ⌃ a character that is not ASCII is
    // replaced by `layoutCharacter` (what the key types in an ASCII-capable layout) when the caller knows it, and
    // otherwise by U+0000, which matches no chord.
    static KeyChord fromKeyPress(int qtKey, Qt::KeyboardModifiers qtModifiers, const QString& text,
        std::optional<QChar> layoutCharacter = std::nullopt);

    // A second reading from the characters the key press actually typed (`charactersIgnoringModifiers`, else
    // `characters`), for a chord whose first reading used the layout character. Nothing for named keys, when neither
    // text has a character, or when the character equals the chord's own.
    std::optional<KeyChord> alternateFromCharacters(
        const QString& charactersIgnoringModifiers, const QString& characters) const;
};

} // namespace tovanel
