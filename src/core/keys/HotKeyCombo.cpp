/*
 * Records a key press as a key code, modifier mask and label, and derives from these the glyphs to
 * show, a menu key equivalent and a popup chord. The label decides most results: an empty one
 * shows no glyphs, and only a one-character one becomes a chord. Nothing here changes a stored
 * combo; a Latin substitute for a wide label is worked out at display time.
 */
#include "core/keys/HotKeyCombo.h"

#include <QTextBoundaryFinder>

namespace tovanel {

namespace {

// Covers Hiragana, Katakana and its phonetic extensions, CJK ideographs with Extension A, and
// half-width and full-width forms; Hangul syllables are not among them.
bool isWideScript(char32_t scalar)
{
    return (scalar >= 0x3040 && scalar <= 0x30FF) || (scalar >= 0x31F0 && scalar <= 0x31FF)
        || (scalar >= 0x3400 && scalar <= 0x4DBF) || (scalar >= 0x4E00 && scalar <= 0x9FFF)
        || (scalar >= 0xFF00 && scalar <= 0xFFEF);
}

// Whether a text is exactly one user-perceived character (one grapheme cluster).
bool isSingleCharacter(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The first boundary after the start equals the size only for a single cluster: "e" with a
    // combining accent passes (2 and 2), "F5" does not (1 and 2).
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    return graphemes.toNextBoundary() == text.size();
}

} // namespace

std::optional<HotKeyCombo> HotKeyCombo::fromKeyPress(const KeyIdentity::KeyEventFacts& event)
{
    if (!event.hasShortcutModifier())
        return std::nullopt;
    if (KeyIdentity::isReservedKeyCode(event.keyCode))
        return std::nullopt;

    HotKeyCombo combo;
    combo.keyCode = event.keyCode;
    if (event.command)
        combo.carbonModifiers |= kCommand;
    if (event.option)
        combo.carbonModifiers |= kOption;
    if (event.control)
        combo.carbonModifiers |= kControl;
    if (event.shift)
        combo.carbonModifiers |= kShift;

    if (const auto name = KeyIdentity::keyName(event.keyCode)) {
        combo.keyLabel = *name;
    } else {
        const auto character = KeyIdentity::eventCharacter(event);
        // A white-space character would make an invisible label, so it takes the numbered form,
        // such as "Key 200".
        if (character && !character->trimmed().isEmpty())
            combo.keyLabel = character->toUpper();
        else
            combo.keyLabel = QStringLiteral("Key %1").arg(event.keyCode);
    }
    return combo;
}

QStringList HotKeyCombo::displayGlyphs() const
{
    if (keyLabel.isEmpty())
        return {};
    QStringList pieces;
    // The order of these tests fixes the glyph order, whatever the bit values: mask 0x0300 gives ⇧
    // then ⌘.
    if (carbonModifiers & kControl)
        pieces << QStringLiteral("⌃");
    if (carbonModifiers & kOption)
        pieces << QStringLiteral("⌥");
    if (carbonModifiers & kShift)
        pieces << QStringLiteral("⇧");
    if (carbonModifiers & kCommand)
        pieces << QStringLiteral("⌘");
    pieces << displayKeyLabel();
    return pieces;
}

QString HotKeyCombo::displayKeyLabel() const
{
    bool wide = false;
    // Walks whole code points, not UTF-16 units; one wide character is enough.
    for (uint scalar : keyLabel.toUcs4()) {
        if (isWideScript(scalar)) {
            wide = true;
            break;
        }
    }
    if (wide) {
        // If the layout gives "a" for the key, a label of "ち" shows as "A"; without a layout
        // character the stored label stays.
        if (const auto latin = KeyIdentity::layoutCharacter(keyCode, false))
            return QString(*latin).toUpper();
    }
    return keyLabel;
}

std::optional<QString> HotKeyCombo::menuKeyEquivalent(quint32 keyCode, const QString& label)
{
    switch (keyCode) {
    case 36:
    case 76:
        return QString(QChar(0x000D));
    case 48:
        return QString(QChar(0x0009));
    case 51:
        return QString(QChar(0x0008));
    case 53:
        return QString(QChar(0x001B));
    case 123:
        return QString(QChar(0xF702));
    case 124:
        return QString(QChar(0xF703));
    case 125:
        return QString(QChar(0xF701));
    case 126:
        return QString(QChar(0xF700));
    // Settled before the label is looked at, as a one-character label would otherwise be returned
    // below.
    case 49:
        return std::nullopt;
    default:
        break;
    }
    // "A" gives "a", while a longer name such as "F5" has no equivalent.
    if (isSingleCharacter(label))
        return label.toLower();
    return std::nullopt;
}

std::optional<PopupChord> popupChordFromLegacyHotKey(const HotKeyCombo& combo)
{
    // An empty label fails here too, so an unset combo gives no chord.
    if (!isSingleCharacter(combo.keyLabel))
        return std::nullopt;
    PopupChord chord;
    chord.key = combo.keyLabel.toLower();
    chord.command = (combo.carbonModifiers & HotKeyCombo::kCommand) != 0;
    chord.option = (combo.carbonModifiers & HotKeyCombo::kOption) != 0;
    chord.control = (combo.carbonModifiers & HotKeyCombo::kControl) != 0;
    chord.shift = (combo.carbonModifiers & HotKeyCombo::kShift) != 0;
    return chord;
}

} // namespace tovanel
