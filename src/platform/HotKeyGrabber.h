#pragma once

#include <QtGlobal>

#include <functional>

namespace tovanel {

// What the keys typed right after a chord's press do.
enum class KeysAfterPress {
    // They go where the keyboard is, as always.
    flow,
    // They wait, in the order typed, until the keys window has the keyboard (HotKeyGrabber::setKeysWindow), the press
    // is let go (releaseHeldKeys) or a moment has passed: a window a press brings up gets the keyboard from the
    // window manager a little later, and a key typed at once would reach the window behind it.
    waitForKeysWindow,
};

// The desktop's side of the global hot keys: takes a key chord for the whole session so that its presses reach us
// while another application is in front.
//
// Key codes and modifier masks are the stored values (virtual key codes, the ⌘ ⌥ ⌃ ⇧ mask bits of HotKeyCombo); the
// implementation translates them. Everything here is called on the GUI thread, and `pressed` is called there too,
// once for each press of a grabbed chord (a held chord does not repeat).
class HotKeyGrabber {
public:
    // The id of the chord and the desktop's time stamp of the press (0 when it has none).
    using Pressed = std::function<void(quint32 id, quint64 time)>;

    virtual ~HotKeyGrabber() = default;

    virtual void setPressedHandler(Pressed pressed) = 0;
    // Takes the chord under the id; false when the desktop refuses it (another program holds it, the key has no
    // place on this keyboard), and then nothing of it stays taken.
    virtual bool grab(quint32 id, quint32 keyCode, quint32 modifiers, KeysAfterPress keys) = 0;
    // Gives the chord of the id back; an unknown id does nothing.
    virtual void release(quint32 id) = 0;
    // The window a press of a waiting chord brings up (0: none, and such presses then hold nothing).
    virtual void setKeysWindow(quint64 window) = 0;
    // The press of that time stamp brought no window up: the keys it holds go on at once.
    virtual void releaseHeldKeys(quint64 pressTime) = 0;
};

} // namespace tovanel
