/*
 * Decides what a single key press does to an armed recorder, for the global hot key and for the
 * popup shortcuts. Both step functions look at the target window first, then at Escape and the
 * delete keys, and only then try to read a combo or chord. They keep no state: the returned step
 * tells the caller what to do with the press and what to store, and the bindings passed in stay
 * unchanged.
 */
#include "core/keys/ShortcutRecording.h"

#include <QCoreApplication>

namespace tovanel {

using namespace RecorderKeyCodes;

namespace {

bool isDelete(quint32 keyCode)
{
    return keyCode == deleteKey || keyCode == forwardDelete;
}

bool recordableCharacter(const QString& character)
{
    if (character.isEmpty())
        return false;
    // Only the first code point is judged. Going through UCS-4 keeps a character that takes two
    // UTF-16 units whole; one unit alone would be a surrogate and be refused.
    const char32_t scalar = character.toUcs4().value(0);
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    // Spaces, control characters such as Tab, combining marks and private-use characters end up
    // here.
    default:
        return false;
    }
}

} // namespace

HotKeyCombo removedHotKeyCombo()
{
    return HotKeyCombo {0xFFFF, 0, QString()};
}

HotKeyRecordingStep hotKeyRecordingStep(const RecorderKeyPress& press)
{
    if (press.target != RecorderKeyTarget::visibleWindow)
        return {false, true, std::nullopt};
    // Escape and the delete keys are handled before a combo is tried, so neither can be recorded
    // as the hot key.
    if (press.facts.keyCode == escape)
        return {true, true, std::nullopt};
    if (isDelete(press.facts.keyCode))
        return {true, true, removedHotKeyCombo()};
    if (const std::optional<HotKeyCombo> combo = HotKeyCombo::fromKeyPress(press.facts))
        return {true, true, combo};
    return {true, false, std::nullopt};
}

std::optional<PopupChord> popupChordFromKeyPress(PopupShortcut shortcut, const KeyIdentity::KeyEventFacts& facts)
{
    PopupChord chord;
    chord.command = facts.command;
    chord.option = facts.option;
    chord.control = facts.control;
    chord.shift = facts.shift;
    const quint32 code = facts.keyCode;
    // The special keys are matched by key code, each only for the shortcuts that accept it, before
    // the character is looked at.
    if (shortcut == PopupShortcut::deleteItem && isDelete(code)) {
        chord.key = QString(QChar(PopupChord::kDeleteKey));
        return chord;
    }
    if (shortcut == PopupShortcut::showRowActions && (code == returnKey || code == keypadEnter)) {
        chord.key = QString(QChar(PopupChord::kReturnKey));
        return chord;
    }
    // The arrow pressed picks the key, not the shortcut, so nextCollection can be put on the left
    // arrow.
    if ((shortcut == PopupShortcut::previousCollection || shortcut == PopupShortcut::nextCollection)
        && (code == leftArrow || code == rightArrow)) {
        chord.key = QString(QChar(code == leftArrow ? PopupChord::kLeftArrowKey : PopupChord::kRightArrowKey));
        return chord;
    }
    const std::optional<QString> character = KeyIdentity::eventCharacter(facts);
    if (!character || !recordableCharacter(*character))
        return std::nullopt;
    // A press that gives "K" with shift down is stored as "k" with the shift flag set, the same
    // form as the built-in chords.
    chord.key = character->toLower();
    return chord;
}

std::optional<QString> popupShortcutRefusalText(const PopupBindings::Validation& validation, bool webSearchOff)
{
    using Kind = PopupBindings::Validation::Kind;
    const auto taken = [](const QString& name) {
        //: Shortcut recorder refusal: the chord is already used; %1 names what uses it
        return QCoreApplication::translate("PopupShortcutRecorder", "Taken: %1").arg(name);
    };
    switch (validation.kind) {
    case Kind::accepted:
        return std::nullopt;
    case Kind::needsModifier:
        //: Shortcut recorder refusal: the chord needs a modifier key
        return QCoreApplication::translate("PopupShortcutRecorder", "Add ⌘, ⌃, or ⌥");
    case Kind::reservedDigit:
        //: Shortcut recorder refusal: those chords paste the numbered recent and pinned clips
        return QCoreApplication::translate("PopupShortcutRecorder", "⌘1–9 paste clips");
    case Kind::reservedCheatSheet:
        //: Keyboard cheat sheet title, named in a shortcut recorder refusal
        return taken(QCoreApplication::translate("PopupShortcutRecorder", "Keyboard shortcuts"));
    case Kind::conflict:
        return taken(validation.conflictingShortcut
                ? popupShortcutSettingsRowTitle(*validation.conflictingShortcut, webSearchOff)
                : QString());
    }
    return std::nullopt;
}

PopupShortcutRecordingStep popupShortcutRecordingStep(
    PopupShortcut shortcut, const PopupBindings& bindings, bool webSearchOff, const RecorderKeyPress& press)
{
    // The defaults swallow the press and keep recording, so the branches below set only what
    // differs.
    PopupShortcutRecordingStep step;
    if (press.target != RecorderKeyTarget::visibleWindow) {
        step.swallow = false;
        step.stop = true;
        return step;
    }
    const quint32 code = press.facts.keyCode;
    if (code == escape) {
        step.stop = true;
        return step;
    }
    // For deleteItem the delete keys are chords to record, so its press goes on to the chord
    // reading below and does not unbind it.
    if (shortcut != PopupShortcut::deleteItem && isDelete(code)) {
        PopupBindings unbound = bindings;
        unbound.unbind(shortcut);
        step.write = unbound;
        step.stop = true;
        return step;
    }
    const std::optional<PopupChord> chord = popupChordFromKeyPress(shortcut, press.facts);
    if (!chord)
        return step;
    step.stop = true;
    // The assignment is tried on a copy that is handed out only when accepted, so a refused chord
    // leaves no trace in the caller's bindings.
    PopupBindings assigned = bindings;
    const PopupBindings::Validation validation = assigned.assign(*chord, shortcut);
    if (validation.isAccepted())
        step.write = assigned;
    else
        step.refusal = popupShortcutRefusalText(validation, webSearchOff);
    return step;
}

} // namespace tovanel
