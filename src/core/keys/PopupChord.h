#pragma once

#include "core/keys/KeyChord.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// A popup shortcut's chord: one key plus the ⌘ ⌥ ⌃ ⇧ flags. The key is stored lowercased; the empty key means the
// shortcut has no chord. Return, Delete (backspace) and the left and right arrows are stored as the single characters
// U+000D, U+007F, U+F702 and U+F703.
struct PopupChord {
    static constexpr char16_t kReturnKey = 0x000D;
    static constexpr char16_t kDeleteKey = 0x007F;
    static constexpr char16_t kLeftArrowKey = 0xF702;
    static constexpr char16_t kRightArrowKey = 0xF703;

    QString key;
    bool command = false;
    bool option = false;
    bool control = false;
    bool shift = false;

    bool operator==(const PopupChord&) const = default;

    // The shared empty chord: no key, no flags.
    static const PopupChord& unbound();

    bool isUnbound() const { return key.isEmpty(); }

    // Whether the key is one of the four stored as special characters (Return, Delete, the left and right arrows),
    // which match only their named keys and never a typed character.
    bool storesNamedKey() const;

    // Key-cap labels: ⌃ ⌥ ⇧ ⌘ in that order for the flags that are set, then the key ("↵", "⌫", "←", "→", otherwise
    // upper case). A chord without a key shows nothing, whatever its flags.
    QStringList displayTokens() const;

    // The same chord, key lowercased, with ⇧ added.
    PopupChord withShift() const;

    // The modifier raw value of the chord's flags (command 1, option 2, control 4, shift 8).
    KeyChord::Modifiers modifiers() const;

    // Whether the key press triggers this chord: the modifiers must be exactly equal, and the key must correspond
    // (Return, Delete and the arrows only to their named keys; any other key to a character key press whose
    // character, lowercased, equals it).
    bool matches(const KeyChord& press) const;

    // The stored form: exactly "key", "command", "option", "control", "shift", always all five.
    QJsonObject toJson() const;
    // All five members are required with their JSON types; other members are ignored; the key is taken as written.
    static std::optional<PopupChord> fromJson(const QJsonValue& value);
};

} // namespace tovanel
