/*
 * Turns character chords into arrow chords according to the user's move-selection bindings. One
 * table pairs the four move shortcuts with their arrows and serves both the plain lookup and the
 * rewrite. The rewrite returns its input unchanged when nothing applies, which lets callers detect
 * a rewrite by comparing the two chords.
 */
#include "popup/model/keys/MoveChordRewrite.h"

#include <array>

namespace tovanel {

namespace {

struct MoveEntry {
    PopupShortcut shortcut;
    KeyChord::Key::Kind arrow;
};

// In the order the rewrite walks it. A function-local static, so its first use is safe from any thread.
const std::array<MoveEntry, 4>& moveTable()
{
    static const std::array<MoveEntry, 4> table {{
        {PopupShortcut::moveSelectionUp, KeyChord::Key::Kind::Up},
        {PopupShortcut::moveSelectionDown, KeyChord::Key::Kind::Down},
        {PopupShortcut::moveSelectionLeft, KeyChord::Key::Kind::Left},
        {PopupShortcut::moveSelectionRight, KeyChord::Key::Kind::Right},
    }};
    return table;
}

bool isMoveShortcut(PopupShortcut shortcut)
{
    return moveShortcutArrow(shortcut).has_value();
}

} // namespace

std::optional<KeyChord::Key::Kind> moveShortcutArrow(PopupShortcut shortcut)
{
    for (const MoveEntry& entry : moveTable()) {
        if (entry.shortcut == shortcut)
            return entry.arrow;
    }
    return std::nullopt;
}

KeyChord rewriteMoveChord(const KeyChord& chord, const PopupBindings& bindings)
{
    if (!chord.key.isCharacter())
        return chord;
    // Lowercased because ⇧ can deliver the letter as a capital, which would otherwise miss the
    // stored key.
    const QString key = chord.key.character.toLower();
    for (const MoveEntry& entry : moveTable()) {
        const PopupChord move = bindings.chord(entry.shortcut);
        const KeyChord::Modifiers moveModifiers = move.modifiers();
        // The check for empty modifiers matters: every chord contains the empty set, so a move
        // bound to a bare letter would otherwise turn that letter into an arrow whenever it is
        // typed.
        if (move.isUnbound() || move.storesNamedKey() || moveModifiers.isEmpty() || move.key != key
            || !chord.modifiers.contains(moveModifiers.rawValue))
            continue;
        // An exact binding of any other shortcut wins over the move.
        for (PopupShortcut other : bindings.shortcutsMatching(chord)) {
            // Another move shortcut on the same chord does not block the rewrite; the earlier
            // table entry wins.
            if (!isMoveShortcut(other))
                return chord;
        }
        return KeyChord {KeyChord::Key::named(entry.arrow), chord.modifiers.subtracting(moveModifiers)};
    }
    return chord;
}

} // namespace tovanel
