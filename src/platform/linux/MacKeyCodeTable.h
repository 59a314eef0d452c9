#pragma once

#include <QtGlobal>

#include <optional>
#include <span>
#include <utility>

namespace tovanel::MacKeyCodeTable {

// The stored virtual key codes name key positions of a US keyboard (0 is the key left of S, 49 the space bar). X key
// codes on an evdev server are the kernel's key numbers plus 8, which name positions too, so one table serves both
// directions. The modifier keys follow what they mean here: ⌘ is the Control key, ⌃ the Super key.

// The X key code of the position, or nothing for a position this keyboard has no key for.
std::optional<quint32> xKeyCode(quint32 virtualKeyCode);
// The virtual key code of an X key code, or nothing.
std::optional<quint32> virtualKeyCode(quint32 xKeyCode);

// Every row: virtual key code, X key code.
std::span<const std::pair<quint32, quint32>> rows();

} // namespace tovanel::MacKeyCodeTable
