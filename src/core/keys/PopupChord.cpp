/*
 * Carries a popup chord between its stored form and its three uses: matching a key press,
 * labelling key caps and JSON. Named keys share the key string with ordinary text through four
 * special code units, so matching and labelling test for those before treating the key as a
 * character. A press is lowercased before comparison but the stored key is not, so whoever fills
 * in the key must supply it in lower case.
 */
#include "core/keys/PopupChord.h"

namespace tovanel {

const PopupChord& PopupChord::unbound()
{
    static const PopupChord chord;
    return chord;
}

bool PopupChord::storesNamedKey() const
{
    // Rules out the empty key, where at(0) would be out of range, and keys of several units such
    // as a surrogate pair.
    if (key.size() != 1)
        return false;
    const char16_t u = key.at(0).unicode();
    return u == kReturnKey || u == kDeleteKey || u == kLeftArrowKey || u == kRightArrowKey;
}

QStringList PopupChord::displayTokens() const
{
    if (key.isEmpty())
        return {};
    QStringList tokens;
    if (control)
        tokens << QStringLiteral("⌃");
    if (option)
        tokens << QStringLiteral("⌥");
    if (shift)
        tokens << QStringLiteral("⇧");
    if (command)
        tokens << QStringLiteral("⌘");
    // The special units have no readable glyph, so they are replaced before the upper-case
    // fallback. Key "k" with command and shift gives "⇧", "⌘", "K".
    if (key.size() == 1 && key.at(0) == QChar(kDeleteKey))
        tokens << QStringLiteral("⌫");
    else if (key.size() == 1 && key.at(0) == QChar(kReturnKey))
        tokens << QStringLiteral("↵");
    else if (key.size() == 1 && key.at(0) == QChar(kLeftArrowKey))
        tokens << QStringLiteral("←");
    else if (key.size() == 1 && key.at(0) == QChar(kRightArrowKey))
        tokens << QStringLiteral("→");
    else
        tokens << key.toUpper();
    return tokens;
}

PopupChord PopupChord::withShift() const
{
    PopupChord shifted = *this;
    // The four special units have no case, so named keys come through unchanged.
    shifted.key = key.toLower();
    shifted.shift = true;
    return shifted;
}

KeyChord::Modifiers PopupChord::modifiers() const
{
    KeyChord::Modifiers result;
    if (command)
        result.insert(KeyChord::Modifiers::Command);
    if (option)
        result.insert(KeyChord::Modifiers::Option);
    if (control)
        result.insert(KeyChord::Modifiers::Control);
    if (shift)
        result.insert(KeyChord::Modifiers::Shift);
    return result;
}

bool PopupChord::matches(const KeyChord& press) const
{
    // Without this an unbound chord, which has no flags, would equal an unmodified press whose
    // character is empty.
    if (key.isEmpty())
        return false;
    // Extra modifiers rule a match out: a ⌘K chord has raw value 1, and a ⇧⌘K press has 9.
    if (press.modifiers.rawValue != modifiers().rawValue)
        return false;
    using Kind = KeyChord::Key::Kind;
    if (key.size() == 1) {
        const char16_t u = key.at(0).unicode();
        // Each special unit settles the result at once, so a press that merely types U+007F as a
        // character cannot trigger a Delete chord.
        if (u == kDeleteKey)
            return press.key.kind == Kind::Delete;
        if (u == kReturnKey)
            return press.key.kind == Kind::Return;
        if (u == kLeftArrowKey)
            return press.key.kind == Kind::Left;
        if (u == kRightArrowKey)
            return press.key.kind == Kind::Right;
    }
    // Lowercasing lets "K" typed under Caps Lock match the key "k". Up, Down and Escape presses
    // are not characters and match nothing here.
    return press.key.isCharacter() && press.key.character.toLower() == key;
}

QJsonObject PopupChord::toJson() const
{
    // False flags are written too, because fromJson rejects an object that lacks one.
    return QJsonObject {
        {QStringLiteral("key"), key},
        {QStringLiteral("command"), command},
        {QStringLiteral("option"), option},
        {QStringLiteral("control"), control},
        {QStringLiteral("shift"), shift},
    };
}

std::optional<PopupChord> PopupChord::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue keyValue = object.value(QStringLiteral("key"));
    if (!keyValue.isString())
        return std::nullopt;
    PopupChord chord;
    // An empty string is accepted; that is how an unbound chord is read back.
    chord.key = keyValue.toString();
    // The pointers lead into chord itself, so the loop fills its flags directly.
    const std::pair<const char*, bool*> flags[] = {
        {"command", &chord.command},
        {"option", &chord.option},
        {"control", &chord.control},
        {"shift", &chord.shift},
    };
    for (const auto& [name, field] : flags) {
        const QJsonValue flag = object.value(QLatin1String(name));
        // A missing member reads as undefined and fails this test, as do the numbers 0 and 1.
        if (!flag.isBool())
            return std::nullopt;
        *field = flag.toBool();
    }
    return chord;
}

} // namespace tovanel
