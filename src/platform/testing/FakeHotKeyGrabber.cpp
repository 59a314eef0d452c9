/*
 * Keeps hot key grabs in memory and delivers simulated presses to the registered handler.
 */
#include "platform/testing/FakeHotKeyGrabber.h"

namespace tovanel::testing {

bool FakeHotKeyGrabber::grab(quint32 id, quint32 keyCode, quint32 modifiers, KeysAfterPress keys)
{
    // Recorded before any check, so refused attempts count too.
    m_attempts.append(id);
    const Chord chord {keyCode, modifiers};
    if (m_refused.contains(chord)) {
        return false;
    }
    // The chord is compared whatever its id, so grabbing it again under the same id also fails
    // until it is released.
    for (const Chord& held : std::as_const(m_grabbed)) {
        if (held == chord) {
            return false; // as the desktop: one program, one grab per chord
        }
    }
    m_grabbed.insert(id, chord);
    if (keys == KeysAfterPress::waitForKeysWindow) {
        m_waiting.insert(id);
    }
    return true;
}

void FakeHotKeyGrabber::release(quint32 id)
{
    m_waiting.remove(id);
    // Releasing an id that holds no grab leaves no record.
    if (m_grabbed.remove(id) > 0) {
        m_releases.append(id);
    }
}

void FakeHotKeyGrabber::press(quint32 keyCode, quint32 modifiers, quint64 time)
{
    const Chord chord {keyCode, modifiers};
    for (auto it = m_grabbed.cbegin(); it != m_grabbed.cend(); ++it) {
        if (it.value() == chord && m_pressed) {
            m_pressed(it.key(), time);
            // grab() lets a chord be held once, so no other id can match.
            return;
        }
    }
}

} // namespace tovanel::testing
