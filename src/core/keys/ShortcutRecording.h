#pragma once

#include "core/keys/HotKeyCombo.h"
#include "core/keys/KeyIdentity.h"
#include "core/keys/PopupBindings.h"
#include "core/keys/PopupChord.h"
#include "core/keys/PopupShortcut.h"

#include <QString>

#include <optional>

namespace tovanel {

// The key handling of the two shortcut recorders, as pure steps: each armed recorder is handed every key press the
// application receives and answers whether the press is swallowed, whether recording stops and what it writes.

// Which of our windows a key press is for.
enum class RecorderKeyTarget {
    visibleWindow, // one of our own windows on screen, other than the popup panel
    popupPanel,
    hiddenWindow, // no window, or one that is not visible
};

struct RecorderKeyPress {
    RecorderKeyTarget target = RecorderKeyTarget::visibleWindow;
    // keyCode is the stored virtual key code (53 Escape, 51 Delete, 117 Forward Delete, 36 Return ...).
    KeyIdentity::KeyEventFacts facts;
};

namespace RecorderKeyCodes {
inline constexpr quint32 returnKey = 36;
inline constexpr quint32 deleteKey = 51;
inline constexpr quint32 escape = 53;
inline constexpr quint32 keypadEnter = 76;
inline constexpr quint32 forwardDelete = 117;
inline constexpr quint32 leftArrow = 123;
inline constexpr quint32 rightArrow = 124;
} // namespace RecorderKeyCodes

// The global hot key's recorder.
struct HotKeyRecordingStep {
    bool swallow = true; // false: the press is delivered as usual
    bool stop = false;
    std::optional<HotKeyCombo> write;
    bool operator==(const HotKeyRecordingStep&) const = default;
};

// The combo that removes the hot key.
HotKeyCombo removedHotKeyCombo();

// A press for the popup panel or for no visible window stops and passes on; Escape stops (any modifiers); Delete and
// Forward Delete remove the hot key (any modifiers); a press that makes a combo writes it and stops; any other press
// is swallowed and recording goes on.
HotKeyRecordingStep hotKeyRecordingStep(const RecorderKeyPress& press);

// A popup shortcut's recorder.
struct PopupShortcutRecordingStep {
    bool swallow = true;
    bool stop = false;
    std::optional<PopupBindings> write;
    // The refusal to show, in stored glyphs ("Add ⌘, ⌃, or ⌥"); views show it through displayKeyText.
    std::optional<QString> refusal;
};

// The chord a press records for the shortcut: ⌘ ⌥ ⌃ ⇧ from the press; the key is Delete for deleteItem's Delete and
// Forward Delete, Return for showRowActions' Return and keypad Enter, the left and right arrows for the collection
// steps, else the press's character lowercased when it is a letter, number, punctuation or symbol; nothing otherwise
// (Return, Tab, Space, arrows and function keys for every other shortcut).
std::optional<PopupChord> popupChordFromKeyPress(PopupShortcut shortcut, const KeyIdentity::KeyEventFacts& facts);

// The reason a validation refuses a chord, in stored glyphs; nothing when it is accepted. A conflicting shortcut is
// named by its settings row title.
std::optional<QString> popupShortcutRefusalText(const PopupBindings::Validation& validation, bool webSearchOff);

// Hidden window or popup panel: stop and pass on. Escape: stop. Delete or Forward Delete (not for deleteItem): unbind
// and stop. No chord: swallow and stay armed. Otherwise validate against the bindings: accepted assigns and stops,
// refused shows the reason and stops.
PopupShortcutRecordingStep popupShortcutRecordingStep(
    PopupShortcut shortcut, const PopupBindings& bindings, bool webSearchOff, const RecorderKeyPress& press);

} // namespace tovanel
