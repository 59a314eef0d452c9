#pragma once

#include "platform/KeyStrokeSink.h"

#include <QList>

namespace tovanel::testing {

// Records the strokes instead of typing them, and the key events an evdev X server would receive for them (V at X key
// code 55, Insert 118, Control_L 37, Shift_L 50).
class FakeKeyStrokeSink final : public KeyStrokeSink {
public:
    static constexpr quint32 kControlL = 37;
    static constexpr quint32 kShiftL = 50;
    static constexpr quint32 kSuperL = 133;
    static constexpr quint32 kV = 55;
    static constexpr quint32 kInsert = 118;

    bool canPost() const override { return m_canPost; }
    bool post(const KeyStroke& stroke) override;
    bool onWayland() const override { return m_onWayland; }

    // No XTest: nothing can be posted. Posting that fails although XTest is there (the display went away).
    void setCanPost(bool canPost) { m_canPost = canPost; }
    void setPostFails(bool fails) { m_postFails = fails; }
    // A Wayland session's sink.
    void setOnWayland(bool onWayland) { m_onWayland = onWayland; }
    // The modifier keys the user holds down while the stroke is posted (X key codes).
    void setHeldModifiers(QList<quint32> held) { m_held = std::move(held); }

    const QList<KeyStroke>& strokes() const { return m_strokes; }
    const QList<FakeKeyEvent>& events() const { return m_events; }
    int postCalls() const { return m_postCalls; }

private:
    bool m_canPost = true;
    bool m_postFails = false;
    bool m_onWayland = false;
    QList<quint32> m_held;
    QList<KeyStroke> m_strokes;
    QList<FakeKeyEvent> m_events;
    int m_postCalls = 0;
};

} // namespace tovanel::testing
