/*
 * Builds the trigger text in two lookups, from the stored position to an X key code and from that
 * to a US keysym name, then puts the modifiers in front; a miss in either lookup gives an empty
 * string.
 */
#include "platform/wayland/PortalTrigger.h"

#include "platform/linux/MacKeyCodeTable.h"
#include "platform/wayland/VirtualKeyStrokes.h"

#include <QStringList>

namespace tovanel {

QString portalTrigger(quint32 keyCode, quint32 carbonModifiers)
{
    const std::optional<quint32> xKey = MacKeyCodeTable::xKeyCode(keyCode);
    if (!xKey) {
        return QString();
    }
    const QString keyName = usLayoutKeysymName(*xKey);
    if (keyName.isEmpty()) {
        return QString();
    }
    // The desktop's order, as the settings show a chord.
    QStringList parts;
    // Command becomes CTRL and Control becomes LOGO, so Option and Control with the v key give
    // "ALT+LOGO+v".
    if ((carbonModifiers & MacKeyCodeTable::kCommandMask) != 0) {
        parts.append(QStringLiteral("CTRL"));
    }
    if ((carbonModifiers & MacKeyCodeTable::kOptionMask) != 0) {
        parts.append(QStringLiteral("ALT"));
    }
    if ((carbonModifiers & MacKeyCodeTable::kShiftMask) != 0) {
        parts.append(QStringLiteral("SHIFT"));
    }
    if ((carbonModifiers & MacKeyCodeTable::kControlMask) != 0) {
        parts.append(QStringLiteral("LOGO"));
    }
    parts.append(keyName);
    return parts.join(QLatin1Char('+'));
}

} // namespace tovanel
