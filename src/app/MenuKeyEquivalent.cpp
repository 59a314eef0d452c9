/*
 * Turns key descriptions into the QKeySequence a menu entry can carry, and such a sequence back
 * into display text. Hot keys and popup chords are first reduced to one character and four
 * modifier flags, then both go through menuKeySequence(). Input without such a form gives an empty
 * sequence, which menuShortcutText() answers with empty text.
 */
#include "app/MenuKeyEquivalent.h"

#include "core/keys/KeyDisplay.h"

namespace tovanel {

namespace {

// The control characters and arrow codes are matched first, because the test for printable
// characters below would refuse them. A letter such as k ends as U+004B, which equals Qt::Key_K.
std::optional<int> qtKey(char16_t character)
{
    switch (character) {
    case 0x000D:
        return Qt::Key_Return;
    case 0x0009:
        return Qt::Key_Tab;
    case 0x0008:
        return Qt::Key_Backspace;
    case 0x001B:
        return Qt::Key_Escape;
    case 0xF700:
        return Qt::Key_Up;
    case 0xF701:
        return Qt::Key_Down;
    case 0xF702:
        return Qt::Key_Left;
    case 0xF703:
        return Qt::Key_Right;
    default:
        break;
    }
    const QChar key(character);
    if (key.isNull() || key.isSpace() || !key.isPrint())
        return std::nullopt;
    // Qt names printable keys by their upper-case Latin code.
    return static_cast<int>(key.toUpper().unicode());
}

} // namespace

QKeySequence menuKeySequence(const QString& keyEquivalent, bool command, bool option, bool control, bool shift)
{
    if (keyEquivalent.isEmpty())
        return {};
    // Only the first UTF-16 unit counts; the rest of a longer string is ignored.
    const std::optional<int> key = qtKey(keyEquivalent.at(0).unicode());
    if (!key)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (command)
        modifiers |= Qt::ControlModifier;
    if (option)
        modifiers |= Qt::AltModifier;
    if (control)
        modifiers |= Qt::MetaModifier;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(*key)));
}

QKeySequence hotKeyMenuSequence(const HotKeyCombo& combo)
{
    if (combo.isEmpty())
        return {};
    const std::optional<QString> equivalent = HotKeyCombo::menuKeyEquivalent(combo.keyCode, combo.displayKeyLabel());
    if (!equivalent)
        return {};
    const quint32 mask = combo.carbonModifiers;
    // Each flag is cut out of the mask with its own bit, and a nonzero result converts to true.
    return menuKeySequence(*equivalent, mask & HotKeyCombo::kCommand, mask & HotKeyCombo::kOption,
        mask & HotKeyCombo::kControl, mask & HotKeyCombo::kShift);
}

QKeySequence popupChordMenuSequence(const PopupChord& chord)
{
    if (chord.isUnbound())
        return {};
    const bool anyModifier = chord.command || chord.option || chord.control || chord.shift;
    QString key = chord.key.left(1);
    // Return without a modifier stops here, while ⌘ with Return goes on and becomes Ctrl+Return.
    if (key.at(0) == QChar(PopupChord::kReturnKey) && !anyModifier)
        return {};
    // The chord has its own mark for Delete; U+0008 is the character qtKey() reads as Backspace.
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
    // This undoes the mapping of menuKeySequence(), where ⌘ became Control and ⌃ became Meta, so
    // the two must change together. ⌘⇧K arrives as Ctrl+Shift+K and gives the glyphs ⇧⌘K, which
    // displayKeyText() then words.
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
