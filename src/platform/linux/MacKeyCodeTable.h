#pragma once

#include <QtGlobal>

#include <optional>
#include <span>
#include <utility>

namespace tovanel::MacKeyCodeTable {

// The stored virtual key codes name key positions of a US keyboard (0 is the key left of S, 49 the space bar). X key
// codes on an evdev server are the kernel's key numbers plus 8, which name positions too, so one table serves both
// directions. The modifier keys follow what they mean here: ⌘ is the Control key, ⌃ the Super key.

// The stored modifier mask's bits (the ⌘ ⌥ ⌃ ⇧ of a hot-key combo), which mean Ctrl, Alt, Super and Shift here.
inline constexpr quint32 kCommandMask = 0x0100;
inline constexpr quint32 kShiftMask = 0x0200;
inline constexpr quint32 kOptionMask = 0x0800;
inline constexpr quint32 kControlMask = 0x1000;

// The X key code of the position, or nothing for a position this keyboard has no key for.
std::optional<quint32> xKeyCode(quint32 virtualKeyCode);
// The virtual key code of an X key code, or nothing.
std::optional<quint32> virtualKeyCode(quint32 xKeyCode);

// Every row: virtual key code, X key code.
std::span<const std::pair<quint32, quint32>> rows();

} // namespace tovanel::MacKeyCodeTable
