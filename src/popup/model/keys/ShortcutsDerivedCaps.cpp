/*
 * Derives the key caps of two built-in shifted chords from the current bindings, hiding them where
 * chordIsLive finds the chord in use in the probe states.
 */
#include "popup/model/keys/ShortcutsDerivedCaps.h"

#include "core/keys/PopupKeyState.h"
#include "popup/model/keys/ChordLiveness.h"

namespace tovanel {

namespace {

// Both lists are built once, on the first call for either page, and live until exit, so the
// returned reference stays valid.
const QList<PopupKeyState>& probes(bool isList)
{
    static const QList<PopupKeyState> list = PopupKeyState::representativeProbes(true);
    static const QList<PopupKeyState> detail = PopupKeyState::representativeProbes(false);
    return isList ? list : detail;
}

} // namespace

QStringList copyPlainTextCaps(const PopupBindings& bindings)
{
    const PopupChord shifted = bindings.chord(PopupShortcut::copySelected).withShift();
    // One live probe on either page is enough to hide the caps.
    if (chordIsLive(shifted, probes(true), bindings) || chordIsLive(shifted, probes(false), bindings))
        return {};
    return shifted.displayTokens();
}

QStringList editContextCaps(const PopupBindings& bindings)
{
    const PopupChord shifted = bindings.chord(PopupShortcut::scopePreviousApp).withShift();
    if (chordIsLive(shifted, probes(true), bindings))
        return {};
    return shifted.displayTokens();
}

} // namespace tovanel
