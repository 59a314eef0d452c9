#pragma once

#include "core/keys/KeyChord.h"

#include <QStringView>

namespace tovanel {

// Shapes of a chord that the key rules test. Modifier sets are compared by raw value: exactly ⌘ is 1, so ⌘⇧ (9) is
// not exactly ⌘.

inline bool hasExactly(const KeyChord& chord, int modifiers)
{
    return chord.modifiers.rawValue == modifiers;
}

inline bool isPlain(const KeyChord& chord)
{
    return chord.modifiers.isEmpty();
}

inline bool isNamed(const KeyChord& chord, KeyChord::Key::Kind kind)
{
    return chord.key.kind == kind;
}

inline bool isCharacter(const KeyChord& chord, QStringView character)
{
    return chord.key.isCharacter() && chord.key.character == character;
}

// The character, compared without regard to letter case.
inline bool isCharacterIgnoringCase(const KeyChord& chord, QStringView lowercase)
{
    return chord.key.isCharacter() && chord.key.character.toLower() == lowercase;
}

inline bool isTab(const KeyChord& chord)
{
    return isCharacter(chord, u"\t");
}

// Tab alone or with ⇧ only: the forms of Tab that move between fields.
inline bool isTabOrShiftTab(const KeyChord& chord)
{
    return isTab(chord) && (isPlain(chord) || hasExactly(chord, KeyChord::Modifiers::Shift));
}

// ⌘Q: the quit chord, which works whatever else is going on.
inline bool isQuitChord(const KeyChord& chord)
{
    return hasExactly(chord, KeyChord::Modifiers::Command) && isCharacter(chord, u"q");
}

// ⌘ held and ⌃ not, whatever ⌥ and ⇧ are.
inline bool holdsCommandWithoutControl(const KeyChord& chord)
{
    return chord.modifiers.contains(KeyChord::Modifiers::Command)
        && !chord.modifiers.intersects(KeyChord::Modifiers::Control);
}

} // namespace tovanel
