/*
 * Works out which ASCII character each key types, with and without Shift, by compiling the
 * server's rule names with xkbcommon. fromProperty splits the property into rule names; compile
 * turns them into a keymap, tries its layouts in order and fills two tables from the first one
 * that typesAsciiLetters accepts. The xkb objects live only during compile, so character() is a
 * plain table lookup. One xkb_state serves all the queries, so its group and modifiers must be set
 * before each of them.
 */
#include "platform/linux/XkbLayoutCharacters.h"

#include "platform/linux/MacKeyCodeTable.h"

#include <QList>

#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon.h>

namespace tovanel {

namespace {

struct ContextDeleter {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateDeleter {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

// The pointer borrows the field's bytes, so the RuleNames must stay alive and unchanged while
// xkbcommon uses it.
const char* orNull(const QByteArray& field)
{
    return field.isEmpty() ? nullptr : field.constData();
}

std::optional<QChar> asciiOf(xkb_state* state, quint32 xKeyCode)
{
    const uint32_t utf32 = xkb_state_key_get_utf32(state, xKeyCode);
    // Keeps 0x20 (space) to 0x7E (~). This also drops 0, which xkbcommon returns for a key without
    // a character, and control characters such as Return and Tab.
    if (utf32 < 0x20 || utf32 >= 0x7F) {
        return std::nullopt;
    }
    return QChar(static_cast<char16_t>(utf32));
}

// A layout types ASCII when every letter key of the main block types an ASCII letter in it (AZERTY and Dvorak do;
// Cyrillic and Greek do not).
bool typesAsciiLetters(xkb_state* state)
{
    static constexpr int kLetterKeys[] = {KEY_Q, KEY_W, KEY_E, KEY_R, KEY_T, KEY_Y, KEY_U, KEY_I, KEY_O, KEY_A, KEY_S,
        KEY_D, KEY_F, KEY_G, KEY_H, KEY_J, KEY_K, KEY_L, KEY_Z, KEY_X, KEY_C, KEY_V, KEY_B, KEY_N, KEY_M};
    int letters = 0;
    for (const int key : kLetterKeys) {
        // X key codes are the evdev codes plus 8: KEY_Q is 16, so its X key code is 24.
        const std::optional<QChar> character = asciiOf(state, static_cast<quint32>(key + 8));
        if (character && character->isLetter()) {
            ++letters;
        }
    }
    // Some ASCII layouts put punctuation on a letter position (Dvorak's ';' and ','), none has fewer than 23 letters.
    return letters >= 23;
}

} // namespace

XkbLayoutCharacters::RuleNames XkbLayoutCharacters::RuleNames::fromProperty(const QByteArray& value)
{
    const QList<QByteArray> fields = value.split('\0');
    RuleNames names;
    // The order matches the order of the strings in the property.
    QByteArray* targets[] = {&names.rules, &names.model, &names.layout, &names.variant, &names.options};
    // The final NUL makes split() return a sixth, empty field, which the bound of 5 ignores. With
    // a shorter value the remaining names stay empty.
    for (int i = 0; i < 5 && i < fields.size(); ++i) {
        *targets[i] = fields.at(i);
    }
    return names;
}

std::shared_ptr<const XkbLayoutCharacters> XkbLayoutCharacters::compile(const RuleNames& names)
{
    // Without this flag the XKB_DEFAULT_* environment variables could replace empty names, and the
    // result would no longer depend on `names` alone.
    const std::unique_ptr<xkb_context, ContextDeleter> context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!context) {
        return nullptr;
    }
    xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
    const xkb_rule_names ruleNames {
        orNull(names.rules), orNull(names.model), orNull(names.layout), orNull(names.variant), orNull(names.options)};
    const std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(
        xkb_keymap_new_from_names(context.get(), &ruleNames, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return nullptr;
    }
    const std::unique_ptr<xkb_state, StateDeleter> state(xkb_state_new(keymap.get()));
    if (!state) {
        return nullptr;
    }
    auto characters = std::make_shared<XkbLayoutCharacters>();
    const xkb_mod_index_t shiftIndex = xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_SHIFT);
    // Without a Shift modifier the mask is 0, and both tables then hold the same characters.
    const xkb_mod_mask_t shiftMask = shiftIndex == XKB_MOD_INVALID ? 0 : (1u << shiftIndex);
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts(keymap.get());
    for (xkb_layout_index_t group = 0; group < layouts; ++group) {
        // The arguments are the depressed, latched and locked modifiers, then the depressed,
        // latched and locked layouts. The group is set as the locked layout and no modifier is
        // active, so the test sees unshifted characters.
        xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, group);
        if (!typesAsciiLetters(state.get())) {
            continue;
        }
        characters->m_group = static_cast<int>(group);
        for (const auto& [virtualCode, xCode] : MacKeyCodeTable::rows()) {
            // Clears the Shift left by the previous key's second lookup; without it every key
            // after the first would get its shifted character in the plain table.
            xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, group);
            if (const std::optional<QChar> plain = asciiOf(state.get(), xCode)) {
                characters->m_plain.insert(virtualCode, *plain);
            }
            xkb_state_update_mask(state.get(), shiftMask, 0, 0, 0, 0, group);
            if (const std::optional<QChar> shifted = asciiOf(state.get(), xCode)) {
                characters->m_shifted.insert(virtualCode, *shifted);
            }
        }
        // Only the first accepted layout counts; going on would mix the characters of several
        // layouts in one table.
        break;
    }
    return characters;
}

std::optional<QChar> XkbLayoutCharacters::character(quint32 virtualKeyCode, bool shift) const
{
    const QHash<quint32, QChar>& table = shift ? m_shifted : m_plain;
    const auto found = table.constFind(virtualKeyCode);
    if (found == table.cend()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace tovanel
