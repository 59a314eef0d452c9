#pragma once

#include "platform/KeyStrokeSink.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// One request of a virtual keyboard: a key (an evdev key code) going down or up, or the modifiers' state after it.
struct VirtualKeyEvent {
    enum class Kind { key, modifiers };
    Kind kind = Kind::key;
    quint32 key = 0;
    bool pressed = false;
    // For `modifiers`: the depressed modifiers, as masks of the keyboard's own keymap.
    quint32 depressed = 0;

    bool operator==(const VirtualKeyEvent&) const = default;
};

// The keymap our virtual keyboard brings: the US layout on a PC keyboard (evdev rules), in which every stored key
// position has its key, whatever layout the user types with. Its text is what the keymap request sends; the masks
// are its Control and Shift modifiers.
struct VirtualKeymap {
    QByteArray text;
    quint32 controlMask = 0;
    quint32 shiftMask = 0;

    // From the US layout (usLayout below); absent (with the reason) when the XKB data files cannot be read.
    static std::optional<VirtualKeymap> make(QString* failure = nullptr);
};

// The keysym name the US layout puts at an X key code ("v", "space", "F5"); empty for none.
QString usLayoutKeysymName(quint32 xKeyCode);

// The requests of one stroke on a fresh state: the modifiers go down in the stroke's order (Control, then Shift),
// each followed by the modifiers it leaves depressed, the key goes down and up, and the modifiers come up in reverse
// order, each followed by what stays depressed. Empty for a key position without a key.
QList<VirtualKeyEvent> virtualKeyStrokeEvents(const KeyStroke& stroke, const VirtualKeymap& keymap);

} // namespace tovanel
