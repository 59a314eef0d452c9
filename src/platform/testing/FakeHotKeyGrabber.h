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
    bool grab(quint32 id, quint32 keyCode, quint32 modifiers, KeysAfterPress keys) override;
    void release(quint32 id) override;
    void setKeysWindow(quint64 window) override { m_keysWindow = window; }
    void releaseHeldKeys(quint64 pressTime) override { m_heldKeysReleases.append(pressTime); }

    // Another program holds (or gives back) the chord.
    void refuse(quint32 keyCode, quint32 modifiers) { m_refused.append({keyCode, modifiers}); }
    void clearRefused() { m_refused.clear(); }

    // The user presses a chord: the handler hears the id it was grabbed under, if any.
    void press(quint32 keyCode, quint32 modifiers, quint64 time = 0);

    const QHash<quint32, Chord>& grabbed() const { return m_grabbed; }
    // Every grab attempt in order (refused ones too) and every release.
    const QList<quint32>& attempts() const { return m_attempts; }
    const QList<quint32>& releases() const { return m_releases; }
    // The ids whose presses hold the keys typed after them.
    const QSet<quint32>& waitingForKeysWindow() const { return m_waiting; }
    quint64 keysWindow() const { return m_keysWindow; }
    // The press time of every release of held keys, in order.
    const QList<quint64>& heldKeysReleases() const { return m_heldKeysReleases; }

private:
    Pressed m_pressed;
    QList<Chord> m_refused;
    QHash<quint32, Chord> m_grabbed;
    QList<quint32> m_attempts;
    QList<quint32> m_releases;
    QSet<quint32> m_waiting;
    quint64 m_keysWindow = 0;
    QList<quint64> m_heldKeysReleases;
};

} // namespace tovanel::testing
