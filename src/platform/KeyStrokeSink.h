#pragma once

#include <QList>
#include <QtGlobal>

namespace tovanel {

// The modifier keys a synthetic stroke holds, by what they mean (not by key position).
enum class StrokeModifier : quint8 {
    Control = 1,
    Shift = 2,
};

// One synthetic key stroke: a key named by its position (a stored virtual key code, 9 is the key where V is on a US
// keyboard, whatever the active layout puts there) with the modifiers held around it.
struct KeyStroke {
    quint32 keyCode = 0;
    quint8 modifiers = 0; // StrokeModifier bits

    bool has(StrokeModifier modifier) const { return (modifiers & static_cast<quint8>(modifier)) != 0; }
    bool operator==(const KeyStroke&) const = default;
};

// One key event as the desktop receives it: an X key code, pressed or released.
struct FakeKeyEvent {
    quint32 keyCode = 0;
    bool down = false;
    bool operator==(const FakeKeyEvent&) const = default;
};

// The events of a stroke, in posting order: every modifier the user still holds is released first (the Ctrl of
// Ctrl+1 would otherwise join the stroke), then the stroke's modifiers go down in the order given, the key goes down
// and up, and the modifiers come up in reverse order. Held keys are not pressed again afterwards.
QList<FakeKeyEvent> keyStrokeEvents(
    const QList<quint32>& heldModifiers, const QList<quint32>& strokeModifiers, quint32 keyCode);

// Types key strokes into whichever window has the keyboard, as if the user had typed them.
//
// GUI thread only. A stroke is handed to the desktop without waiting for any application to handle it.
class KeyStrokeSink {
public:
    virtual ~KeyStrokeSink() = default;

    // Whether strokes can be posted in this session at all (X11: the server offers the XTest extension). Cheap: no
    // request to the desktop.
    virtual bool canPost() const = 0;
    // Posts the stroke; false when nothing was posted (no XTest, the display is gone, the key has no place on this
    // keyboard). Never posts part of a stroke.
    virtual bool post(const KeyStroke& stroke) = 0;
    // A Wayland session: strokes reach native windows only through the compositor's virtual keyboard, which is what
    // a user without strokes is told about.
    virtual bool onWayland() const { return false; }
};

} // namespace tovanel
