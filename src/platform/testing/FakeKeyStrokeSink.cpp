#include "platform/testing/FakeKeyStrokeSink.h"

namespace tovanel::testing {

bool FakeKeyStrokeSink::post(const KeyStroke& stroke)
{
    ++m_postCalls;
    if (!m_canPost || m_postFails) {
        return false;
    }
    QList<quint32> modifiers;
    if (stroke.has(StrokeModifier::Control)) {
        modifiers.append(kControlL);
    }
    if (stroke.has(StrokeModifier::Shift)) {
        modifiers.append(kShiftL);
    }
    // The stored code of V is the only one the paste types; any other passes through unchanged.
    const quint32 keyCode = stroke.keyCode == 9 ? kV : stroke.keyCode == 114 ? kInsert : stroke.keyCode;
    m_strokes.append(stroke);
    m_events.append(keyStrokeEvents(m_held, modifiers, keyCode));
    // The released modifiers are up now, as on the server.
    m_held.clear();
    return true;
}

} // namespace tovanel::testing
