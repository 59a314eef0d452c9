#pragma once

#include "platform/HotKeyGrabber.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace tovanel::testing {

// Chords taken by the test instead of the desktop. A chord in `refused` is held by someone else.
class FakeHotKeyGrabber final : public HotKeyGrabber {
public:
    struct Chord {
        quint32 keyCode = 0;
        quint32 modifiers = 0;
        bool operator==(const Chord&) const = default;
    };

    void setPressedHandler(Pressed pressed) override { m_pressed = std::move(pressed); }
    bool grab(quint32 id, quint32 keyCode, quint32 modifiers) override;
    void release(quint32 id) override;

    // Another program holds (or gives back) the chord.
    void refuse(quint32 keyCode, quint32 modifiers) { m_refused.append({keyCode, modifiers}); }
    void clearRefused() { m_refused.clear(); }

    // The user presses a chord: the handler hears the id it was grabbed under, if any.
    void press(quint32 keyCode, quint32 modifiers, quint64 time = 0);

    const QHash<quint32, Chord>& grabbed() const { return m_grabbed; }
    // Every grab attempt in order (refused ones too) and every release.
    const QList<quint32>& attempts() const { return m_attempts; }
    const QList<quint32>& releases() const { return m_releases; }

private:
    Pressed m_pressed;
    QList<Chord> m_refused;
    QHash<quint32, Chord> m_grabbed;
    QList<quint32> m_attempts;
    QList<quint32> m_releases;
};

} // namespace tovanel::testing
