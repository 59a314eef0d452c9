#include "platform/wayland/PortalTrigger.h"

#include "platform/linux/MacKeyCodeTable.h"

#include <QStringList>

#include <memory>
#include <mutex>
#include <xkbcommon/xkbcommon.h>

namespace tovanel {

namespace {

// The stored modifier mask's bits.
constexpr quint32 kCommand = 0x0100;
constexpr quint32 kShift = 0x0200;
constexpr quint32 kOption = 0x0800;
constexpr quint32 kControl = 0x1000;

// The US layout's state, compiled once and kept for the run; only read afterwards, under the lock.
struct UsLayout {
    std::mutex mutex;
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;
    xkb_state* state = nullptr;
};

UsLayout& usLayout()
{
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

QString portalTrigger(quint32 keyCode, quint32 carbonModifiers)
{
    const std::optional<quint32> xKey = MacKeyCodeTable::xKeyCode(keyCode);
    if (!xKey) {
        return QString();
    }
    QString keyName;
    {
        UsLayout& layout = usLayout();
        std::lock_guard lock(layout.mutex);
        if (layout.state == nullptr) {
            return QString();
        }
        const xkb_keysym_t symbol = xkb_state_key_get_one_sym(layout.state, *xKey);
        char name[64] = {};
        if (symbol == XKB_KEY_NoSymbol || xkb_keysym_get_name(symbol, name, sizeof name) <= 0) {
            return QString();
        }
        keyName = QString::fromLatin1(name);
    }
    // The desktop's order, as the settings show a chord.
    QStringList parts;
    if ((carbonModifiers & kCommand) != 0) {
        parts.append(QStringLiteral("CTRL"));
    }
    if ((carbonModifiers & kOption) != 0) {
        parts.append(QStringLiteral("ALT"));
    }
    if ((carbonModifiers & kShift) != 0) {
        parts.append(QStringLiteral("SHIFT"));
    }
    if ((carbonModifiers & kControl) != 0) {
        parts.append(QStringLiteral("LOGO"));
    }
    parts.append(keyName);
    return parts.join(QLatin1Char('+'));
}

} // namespace tovanel
