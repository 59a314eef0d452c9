/*
 * Turns the stored hot key and popup chords into the key sequences the tray menu shows, and a
 * sequence into its shown text. An empty sequence stands for "no shortcut" throughout: both
 * builders return one for a combination the menu cannot show, and menuShortcutText turns it into
 * an empty string.
 */
#include "app/tray/MenuKeyEquivalent.h"

#include "core/keys/KeyDisplay.h"
#include "ui/MenuKeySequence.h"

namespace tovanel {

QKeySequence hotKeyMenuSequence(const HotKeyCombo& combo)
{
    if (combo.isEmpty())
        return {};
    const std::optional<QString> equivalent = HotKeyCombo::menuKeyEquivalent(combo.keyCode, combo.displayKeyLabel());
    if (!equivalent)
        return {};
    const quint32 mask = combo.carbonModifiers;
    return menuKeySequence(*equivalent, mask & HotKeyCombo::kCommand, mask & HotKeyCombo::kOption,
        mask & HotKeyCombo::kControl, mask & HotKeyCombo::kShift);
}

QKeySequence popupChordMenuSequence(const PopupChord& chord)
{
    if (chord.isUnbound())
        return {};
    const bool anyModifier = chord.command || chord.option || chord.control || chord.shift;
    QString key = chord.key.left(1);
    // Only the bare key is held back: Return with Shift, for example, still gets a sequence.
    if (key.at(0) == QChar(PopupChord::kReturnKey) && !anyModifier)
        return {};
    if (key.at(0) == QChar(PopupChord::kDeleteKey))
        key = QString(QChar(0x0008));
    return menuKeySequence(key, chord.command, chord.option, chord.control, chord.shift);
}

QString menuShortcutText(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return {};
    // The glyphs in the order the popup writes them, read through the one table the views use.
    const QKeyCombination combination = sequence[0];
    // ControlModifier is written as ⌘ and MetaModifier as ⌃, so Shift and ControlModifier with K
    // build "⇧⌘K" before displayKeyText rewrites it.
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString glyphs;
    if (modifiers & Qt::MetaModifier)
        glyphs += QStringLiteral("⌃");
    if (modifiers & Qt::AltModifier)
        glyphs += QStringLiteral("⌥");
    if (modifiers & Qt::ShiftModifier)
        glyphs += QStringLiteral("⇧");
    if (modifiers & Qt::ControlModifier)
        glyphs += QStringLiteral("⌘");
    return displayKeyText(glyphs + QKeySequence(combination.key()).toString(QKeySequence::NativeText));
}

} // namespace tovanel
