/*
 * Flattens one stroke into a plain list of press and release events and sends nothing itself.
 */
#include "platform/KeyStrokeSink.h"

namespace tovanel {

QList<FakeKeyEvent> keyStrokeEvents(
    const QList<quint32>& heldModifiers, const QList<quint32>& strokeModifiers, quint32 keyCode)
{
    QList<FakeKeyEvent> events;
    // One release per held modifier, two events per stroke modifier and two for the key: 1 held
    // and 2 stroke modifiers give 7.
    events.reserve(heldModifiers.size() + 2 * strokeModifiers.size() + 2);
    for (const quint32 held : heldModifiers) {
        events.append({held, false});
    }
    for (const quint32 modifier : strokeModifiers) {
        events.append({modifier, true});
    }
    events.append({keyCode, true});
    events.append({keyCode, false});
    for (auto it = strokeModifiers.crbegin(); it != strokeModifiers.crend(); ++it) {
        events.append({*it, false});
    }
    return events;
}

} // namespace tovanel
