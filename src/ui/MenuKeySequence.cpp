/*
 * Translates the first character of a key equivalent into a Qt key and joins it with the modifier
 * flags.
 */
#include "ui/MenuKeySequence.h"

#include <optional>

namespace tovanel {

namespace {

std::optional<int> qtKey(char16_t character)
{
    // These are named first because the test below would turn them away as spaces, control
    // characters or private-use characters.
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
    // The space character is refused here too, so it gives an empty sequence.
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
    // For example, "c" with command and shift becomes Key_C with ControlModifier and
    // ShiftModifier, which is Ctrl+Shift+C.
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(*key)));
}

} // namespace tovanel
