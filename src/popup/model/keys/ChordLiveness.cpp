/*
 * Decides whether a chord would act by reading it as a typed character, then trying the
 * move-selection rewrite and, after that, the shortcuts it matches in each probe.
 */
#include "popup/model/keys/ChordLiveness.h"

#include "core/keys/KeyCharacter.h"
#include "popup/model/keys/MoveChordRewrite.h"
#include "popup/model/keys/PopupShortcutAction.h"

namespace tovanel {

bool chordIsLive(const PopupChord& chord, const QList<PopupKeyState>& probes, const PopupBindings& bindings)
{
    if (!isSingleCharacter(chord.key))
        return false;
    const KeyChord pressed {KeyChord::Key::ofCharacter(chord.key), chord.modifiers()};
    if (rewriteMoveChord(pressed, bindings) != pressed)
        return true;
    // Matching depends on the chord and the bindings but not on a probe, so one lookup serves the
    // whole loop.
    const QList<PopupShortcut> matching = bindings.shortcutsMatching(pressed);
    for (const PopupKeyState& probe : probes) {
        for (PopupShortcut shortcut : matching) {
            if (popupShortcutAction(shortcut, probe))
                return true;
        }
    }
    return false;
}

} // namespace tovanel
