#pragma once

#include "core/keys/KeyIdentity.h"
#include "core/keys/PopupChord.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// The stored form of a global hot key: the virtual key code, the modifier mask and the key's display name. An empty
// label means no hot key is set: it shows as nothing and is never registered.
struct HotKeyCombo {
    // Modifier mask bits (⌘ is Ctrl, ⌥ Alt, ⌃ Super and ⇧ Shift on Linux).
    static constexpr quint32 kCommand = 0x0100;
    static constexpr quint32 kShift = 0x0200;
    static constexpr quint32 kOption = 0x0800;
    static constexpr quint32 kControl = 0x1000;

    quint32 keyCode = 0;
    quint32 carbonModifiers = 0;
    QString keyLabel;

    bool operator==(const HotKeyCombo&) const = default;

    bool isEmpty() const { return keyLabel.isEmpty(); }

    // Records a combo from a key press: ⌘, ⌥ or ⌃ must be held (⇧ alone is not enough) and the key must not be a
    // modifier key. The label is the key's name, else its character uppercased, else "Key <code>".
    static std::optional<HotKeyCombo> fromKeyPress(const KeyIdentity::KeyEventFacts& event);

    // ⌃ ⌥ ⇧ ⌘ for the bits that are set, then the display key label; nothing for an empty label.
    QStringList displayGlyphs() const;

    // The label, except that a kana, CJK or full-width label shows as the Latin character the same key types in the
    // ASCII-capable layout, when the layout gives one.
    QString displayKeyLabel() const;

    // The key equivalent of a menu item for the key: Return and keypad Enter U+000D, Tab U+0009, Delete U+0008,
    // Escape U+001B, the arrows U+F700 to U+F703, nothing for Space, otherwise a one-character label lowercased.
    static std::optional<QString> menuKeyEquivalent(quint32 keyCode, const QString& label);
};

// The popup chord of an old stored hot key: a one-character label lowercased with the mask's four flags; any other
// label gives nothing. The key code is not used.
std::optional<PopupChord> popupChordFromLegacyHotKey(const HotKeyCombo& combo);

} // namespace tovanel
