#include "core/keys/KeyChord.h"

namespace tovanel {

namespace {

bool isAscii(const QString& character)
{
    return !character.isEmpty() && character.at(0).unicode() < 0x80;
}

// The first user-perceived character of a text: one code point, so a surrogate pair stays whole.
QString firstCharacter(const QString& text)
{
    if (text.isEmpty())
        return QString();
    if (text.at(0).isHighSurrogate() && text.size() > 1)
        return text.left(2);
    return text.left(1);
}

bool isPrintable(const QString& character)
{
    if (character.isEmpty())
        return false;
    const char16_t u = character.at(0).unicode();
    return u >= 0x20 && u != 0x7F;
}

// The character a Qt key code stands for, when it stands for one (letters are upper case in Qt's codes).
QString characterOfQtKey(int qtKey)
{
    if (qtKey <= 0 || qtKey >= Qt::Key_Escape || qtKey == Qt::Key_unknown)
        return QString();
    const char32_t codePoint = static_cast<char32_t>(qtKey);
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace

KeyChord::Modifiers KeyChord::Modifiers::fromQt(Qt::KeyboardModifiers modifiers)
{
    Modifiers result;
    if (modifiers.testFlag(Qt::ControlModifier))
        result.insert(Command);
    if (modifiers.testFlag(Qt::AltModifier))
        result.insert(Option);
    if (modifiers.testFlag(Qt::MetaModifier))
        result.insert(Control);
    if (modifiers.testFlag(Qt::ShiftModifier))
        result.insert(Shift);
    return result;
}

KeyChord KeyChord::fromKeyPress(
    int qtKey, Qt::KeyboardModifiers qtModifiers, const QString& text, std::optional<QChar> layoutCharacter)
{
    KeyChord chord;
    chord.modifiers = Modifiers::fromQt(qtModifiers);
    using Kind = Key::Kind;
    switch (qtKey) {
    case Qt::Key_Up:
        chord.key = Key::named(Kind::Up);
        return chord;
    case Qt::Key_Down:
        chord.key = Key::named(Kind::Down);
        return chord;
    case Qt::Key_Left:
        chord.key = Key::named(Kind::Left);
        return chord;
    case Qt::Key_Right:
        chord.key = Key::named(Kind::Right);
        return chord;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chord.key = Key::named(Kind::Return);
        return chord;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        chord.key = Key::named(Kind::Delete);
        return chord;
    case Qt::Key_Escape:
        chord.key = Key::named(Kind::Escape);
        return chord;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        chord.key = Key::ofCharacter(QStringLiteral("\t"));
        return chord;
    default:
        break;
    }

    // With ⌥ held the key's own character counts: the text may be a special character the option layer produces.
    // Under Ctrl the text is a control code, so the key code's character is used instead.
    const QString typed = firstCharacter(text);
    QString character = characterOfQtKey(qtKey);
    if (!chord.modifiers.contains(Modifiers::Option) && isPrintable(typed))
        character = typed;

    if (chord.modifiers.intersects(Modifiers::Command | Modifiers::Option | Modifiers::Control)
        && !isAscii(character)) {
        if (layoutCharacter && layoutCharacter->unicode() < 0x80 && layoutCharacter->unicode() != 0)
            character = QString(*layoutCharacter);
        else
            character = QString(QChar(0));
    }
    if (character.isEmpty())
        character = QString(QChar(0));
    chord.key = Key::ofCharacter(character);
    return chord;
}

std::optional<KeyChord> KeyChord::alternateFromCharacters(
    const QString& charactersIgnoringModifiers, const QString& characters) const
{
    if (!key.isCharacter())
        return std::nullopt;
    QString typed = firstCharacter(charactersIgnoringModifiers);
    if (typed.isEmpty())
        typed = firstCharacter(characters);
    if (typed.isEmpty() || typed == key.character)
        return std::nullopt;
    return KeyChord {Key::ofCharacter(typed), modifiers};
}

} // namespace tovanel
