/*
 * Provides the US keymap for the virtual keyboard, key names for portal triggers, and the event
 * list that types one stroke. The keymap and the names come from one shared layout, built at first
 * use and read under its mutex. The event list does not touch that layout: it works from the masks
 * in the VirtualKeymap it is given.
 */
#include "platform/wayland/VirtualKeyStrokes.h"

#include "platform/linux/MacKeyCodeTable.h"

#include <linux/input-event-codes.h>
#include <memory>
#include <mutex>
#include <xkbcommon/xkbcommon.h>

namespace tovanel {

namespace {

// The kernel's key numbers are X key codes less 8.
constexpr quint32 kEvdevOffset = 8;

// The US layout on a PC keyboard (evdev rules), compiled from the XKB data files once and kept for the run: the
// virtual keyboard's keymap and the names of the portal's triggers. Read only afterwards, under the lock.
struct UsLayout {
    std::mutex mutex;
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;
    xkb_state* state = nullptr;
};

UsLayout& usLayout()
{
    // A step that fails leaves its pointer null and the later ones too. The block runs once, so a
    // failure lasts for the run. The context flag keeps the XKB_DEFAULT_ environment variables
    // from altering the names.
    static UsLayout* const layout = [] {
        auto* made = new UsLayout;
        made->context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        const xkb_rule_names names {"evdev", "pc105", "us", "", ""};
        if (made->context != nullptr) {
            made->keymap = xkb_keymap_new_from_names(made->context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        }
        if (made->keymap != nullptr) {
            made->state = xkb_state_new(made->keymap);
        }
        return made;
    }();
    return *layout;
}

} // namespace

std::optional<VirtualKeymap> VirtualKeymap::make(QString* failure)
{
    const auto fail = [failure](const QString& why) -> std::optional<VirtualKeymap> {
        if (failure != nullptr) {
            *failure = why;
        }
        return std::nullopt;
    };
    UsLayout& layout = usLayout();
    std::lock_guard lock(layout.mutex);
    if (layout.keymap == nullptr) {
        return fail(QStringLiteral("the US keymap could not be compiled from the XKB data files"));
    }
    char* text = xkb_keymap_get_as_string(layout.keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (text == nullptr) {
        return fail(QStringLiteral("the keymap could not be written out"));
    }
    VirtualKeymap result;
    // The text is copied, because the library hands over a malloc'd string that has to be freed
    // here.
    result.text = QByteArray(text);
    free(text);
    const xkb_mod_index_t control = xkb_keymap_mod_get_index(layout.keymap, XKB_MOD_NAME_CTRL);
    const xkb_mod_index_t shift = xkb_keymap_mod_get_index(layout.keymap, XKB_MOD_NAME_SHIFT);
    if (control == XKB_MOD_INVALID || shift == XKB_MOD_INVALID) {
        return fail(QStringLiteral("the keymap has no Control or Shift modifier"));
    }
    // The library gives a modifier's index, while events carry a bit mask: index 2 becomes 4.
    result.controlMask = quint32 {1} << control;
    result.shiftMask = quint32 {1} << shift;
    return result;
}

QString usLayoutKeysymName(quint32 xKeyCode)
{
    UsLayout& layout = usLayout();
    std::lock_guard lock(layout.mutex);
    if (layout.state == nullptr) {
        return QString();
    }
    // No key or modifier is ever applied to this state, so the symbol is the unshifted one: "v",
    // not "V".
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(layout.state, xKeyCode);
    char name[64] = {};
    if (symbol == XKB_KEY_NoSymbol || xkb_keysym_get_name(symbol, name, sizeof name) <= 0) {
        return QString();
    }
    return QString::fromLatin1(name);
}

QList<VirtualKeyEvent> virtualKeyStrokeEvents(const KeyStroke& stroke, const VirtualKeymap& keymap)
{
    const std::optional<quint32> xKey = MacKeyCodeTable::xKeyCode(stroke.keyCode);
    // Without the lower bound, the unsigned subtraction of 8 further down would wrap to a huge key
    // number.
    if (!xKey || *xKey < kEvdevOffset) {
        return {};
    }
    struct Modifier {
        quint32 key;
        quint32 mask;
    };
    QList<Modifier> modifiers;
    if (stroke.has(StrokeModifier::Control)) {
        modifiers.append({KEY_LEFTCTRL, keymap.controlMask});
    }
    if (stroke.has(StrokeModifier::Shift)) {
        modifiers.append({KEY_LEFTSHIFT, keymap.shiftMask});
    }
    QList<VirtualKeyEvent> events;
    // With masks 4 for Control and 1 for Shift, the state sent goes 4, 5 on the way down and 4, 0
    // on the way up.
    quint32 depressed = 0;
    for (const Modifier& modifier : modifiers) {
        depressed |= modifier.mask;
        events.append({VirtualKeyEvent::Kind::key, modifier.key, true, 0});
        events.append({VirtualKeyEvent::Kind::modifiers, 0, false, depressed});
    }
    // The modifier constants are evdev codes already; this key is an X code and needs the offset
    // taken off, so 55 becomes 47.
    events.append({VirtualKeyEvent::Kind::key, *xKey - kEvdevOffset, true, 0});
    events.append({VirtualKeyEvent::Kind::key, *xKey - kEvdevOffset, false, 0});
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it) {
        depressed &= ~it->mask;
        events.append({VirtualKeyEvent::Kind::key, it->key, false, 0});
        events.append({VirtualKeyEvent::Kind::modifiers, 0, false, depressed});
    }
    return events;
}

} // namespace tovanel
