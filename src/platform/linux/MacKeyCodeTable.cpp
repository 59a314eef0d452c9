/*
 * Translates between stored virtual key codes and X key codes by scanning one constant table in
 * either direction. Each row pairs a virtual code with a kernel key number that is shifted into X
 * numbering at compile time, so no state is set up or changed while the program runs. Both lookups
 * return an empty optional for a code without a row, and rows() gives callers the same data to
 * walk through. Because one table serves both directions, a value repeated in either column would
 * leave one of the lookups unable to reach a row.
 */
#include "platform/linux/MacKeyCodeTable.h"

#include <array>
#include <linux/input-event-codes.h>

namespace tovanel::MacKeyCodeTable {

namespace {

// Worked numbers: KEY_A is 30 in the kernel header and gives X key code 38; KEY_SPACE is 57 and
// gives 65. Being constexpr, it lets kRows be a compile-time constant. The argument has to be a
// kernel key number: an X key code passed in would get the offset twice.
constexpr quint32 x(int evdev)
{
    return static_cast<quint32>(evdev + 8);
}

// Both columns are free of repeats, and a new row has to keep it so: with a repeat, the scans
// below would answer with whichever row comes first. The rows are grouped by kind of key and not
// sorted by number (122 for F1 comes before 120 for F2), so a binary search would not work. Codes
// without a row, such as 52 and 63, have no translation. The array's element type and length are
// deduced from the rows, so each one must have the same pair type.
constexpr std::array kRows {
    // Letters and digits.
    std::pair<quint32, quint32> {0, x(KEY_A)},
    std::pair<quint32, quint32> {1, x(KEY_S)},
    std::pair<quint32, quint32> {2, x(KEY_D)},
    std::pair<quint32, quint32> {3, x(KEY_F)},
    std::pair<quint32, quint32> {4, x(KEY_H)},
    std::pair<quint32, quint32> {5, x(KEY_G)},
    std::pair<quint32, quint32> {6, x(KEY_Z)},
    std::pair<quint32, quint32> {7, x(KEY_X)},
    std::pair<quint32, quint32> {8, x(KEY_C)},
    std::pair<quint32, quint32> {9, x(KEY_V)},
    std::pair<quint32, quint32> {10, x(KEY_102ND)},
    std::pair<quint32, quint32> {11, x(KEY_B)},
    std::pair<quint32, quint32> {12, x(KEY_Q)},
    std::pair<quint32, quint32> {13, x(KEY_W)},
    std::pair<quint32, quint32> {14, x(KEY_E)},
    std::pair<quint32, quint32> {15, x(KEY_R)},
    std::pair<quint32, quint32> {16, x(KEY_Y)},
    std::pair<quint32, quint32> {17, x(KEY_T)},
    std::pair<quint32, quint32> {18, x(KEY_1)},
    std::pair<quint32, quint32> {19, x(KEY_2)},
    std::pair<quint32, quint32> {20, x(KEY_3)},
    std::pair<quint32, quint32> {21, x(KEY_4)},
    std::pair<quint32, quint32> {22, x(KEY_6)},
    std::pair<quint32, quint32> {23, x(KEY_5)},
    std::pair<quint32, quint32> {24, x(KEY_EQUAL)},
    std::pair<quint32, quint32> {25, x(KEY_9)},
    std::pair<quint32, quint32> {26, x(KEY_7)},
    std::pair<quint32, quint32> {27, x(KEY_MINUS)},
    std::pair<quint32, quint32> {28, x(KEY_8)},
    std::pair<quint32, quint32> {29, x(KEY_0)},
    std::pair<quint32, quint32> {30, x(KEY_RIGHTBRACE)},
    std::pair<quint32, quint32> {31, x(KEY_O)},
    std::pair<quint32, quint32> {32, x(KEY_U)},
    std::pair<quint32, quint32> {33, x(KEY_LEFTBRACE)},
    std::pair<quint32, quint32> {34, x(KEY_I)},
    std::pair<quint32, quint32> {35, x(KEY_P)},
    std::pair<quint32, quint32> {36, x(KEY_ENTER)},
    std::pair<quint32, quint32> {37, x(KEY_L)},
    std::pair<quint32, quint32> {38, x(KEY_J)},
    std::pair<quint32, quint32> {39, x(KEY_APOSTROPHE)},
    std::pair<quint32, quint32> {40, x(KEY_K)},
    std::pair<quint32, quint32> {41, x(KEY_SEMICOLON)},
    std::pair<quint32, quint32> {42, x(KEY_BACKSLASH)},
    std::pair<quint32, quint32> {43, x(KEY_COMMA)},
    std::pair<quint32, quint32> {44, x(KEY_SLASH)},
    std::pair<quint32, quint32> {45, x(KEY_N)},
    std::pair<quint32, quint32> {46, x(KEY_M)},
    std::pair<quint32, quint32> {47, x(KEY_DOT)},
    std::pair<quint32, quint32> {48, x(KEY_TAB)},
    std::pair<quint32, quint32> {49, x(KEY_SPACE)},
    std::pair<quint32, quint32> {50, x(KEY_GRAVE)},
    std::pair<quint32, quint32> {51, x(KEY_BACKSPACE)},
    std::pair<quint32, quint32> {53, x(KEY_ESC)},
    // Modifier keys: ⌘ is Control, ⌥ Alt, ⌃ Super.
    std::pair<quint32, quint32> {54, x(KEY_RIGHTCTRL)},
    std::pair<quint32, quint32> {55, x(KEY_LEFTCTRL)},
    std::pair<quint32, quint32> {56, x(KEY_LEFTSHIFT)},
    std::pair<quint32, quint32> {57, x(KEY_CAPSLOCK)},
    std::pair<quint32, quint32> {58, x(KEY_LEFTALT)},
    std::pair<quint32, quint32> {59, x(KEY_LEFTMETA)},
    std::pair<quint32, quint32> {60, x(KEY_RIGHTSHIFT)},
    std::pair<quint32, quint32> {61, x(KEY_RIGHTALT)},
    std::pair<quint32, quint32> {62, x(KEY_RIGHTMETA)},
    // Keypad.
    std::pair<quint32, quint32> {65, x(KEY_KPDOT)},
    std::pair<quint32, quint32> {67, x(KEY_KPASTERISK)},
    std::pair<quint32, quint32> {69, x(KEY_KPPLUS)},
    std::pair<quint32, quint32> {71, x(KEY_NUMLOCK)},
    std::pair<quint32, quint32> {75, x(KEY_KPSLASH)},
    std::pair<quint32, quint32> {76, x(KEY_KPENTER)},
    std::pair<quint32, quint32> {78, x(KEY_KPMINUS)},
    std::pair<quint32, quint32> {81, x(KEY_KPEQUAL)},
    std::pair<quint32, quint32> {82, x(KEY_KP0)},
    std::pair<quint32, quint32> {83, x(KEY_KP1)},
    std::pair<quint32, quint32> {84, x(KEY_KP2)},
    std::pair<quint32, quint32> {85, x(KEY_KP3)},
    std::pair<quint32, quint32> {86, x(KEY_KP4)},
    std::pair<quint32, quint32> {87, x(KEY_KP5)},
    std::pair<quint32, quint32> {88, x(KEY_KP6)},
    std::pair<quint32, quint32> {89, x(KEY_KP7)},
    std::pair<quint32, quint32> {91, x(KEY_KP8)},
    std::pair<quint32, quint32> {92, x(KEY_KP9)},
    std::pair<quint32, quint32> {93, x(KEY_YEN)},
    std::pair<quint32, quint32> {94, x(KEY_RO)},
    std::pair<quint32, quint32> {95, x(KEY_KPCOMMA)},
    // Function keys.
    std::pair<quint32, quint32> {122, x(KEY_F1)},
    std::pair<quint32, quint32> {120, x(KEY_F2)},
    std::pair<quint32, quint32> {99, x(KEY_F3)},
    std::pair<quint32, quint32> {118, x(KEY_F4)},
    std::pair<quint32, quint32> {96, x(KEY_F5)},
    std::pair<quint32, quint32> {97, x(KEY_F6)},
    std::pair<quint32, quint32> {98, x(KEY_F7)},
    std::pair<quint32, quint32> {100, x(KEY_F8)},
    std::pair<quint32, quint32> {101, x(KEY_F9)},
    std::pair<quint32, quint32> {109, x(KEY_F10)},
    std::pair<quint32, quint32> {103, x(KEY_F11)},
    std::pair<quint32, quint32> {111, x(KEY_F12)},
    std::pair<quint32, quint32> {105, x(KEY_F13)},
    std::pair<quint32, quint32> {107, x(KEY_F14)},
    std::pair<quint32, quint32> {113, x(KEY_F15)},
    std::pair<quint32, quint32> {106, x(KEY_F16)},
    std::pair<quint32, quint32> {64, x(KEY_F17)},
    std::pair<quint32, quint32> {79, x(KEY_F18)},
    std::pair<quint32, quint32> {80, x(KEY_F19)},
    std::pair<quint32, quint32> {90, x(KEY_F20)},
    // Navigation and the media keys.
    std::pair<quint32, quint32> {114, x(KEY_INSERT)},
    std::pair<quint32, quint32> {115, x(KEY_HOME)},
    std::pair<quint32, quint32> {116, x(KEY_PAGEUP)},
    std::pair<quint32, quint32> {117, x(KEY_DELETE)},
    std::pair<quint32, quint32> {119, x(KEY_END)},
    std::pair<quint32, quint32> {121, x(KEY_PAGEDOWN)},
    std::pair<quint32, quint32> {123, x(KEY_LEFT)},
    std::pair<quint32, quint32> {124, x(KEY_RIGHT)},
    std::pair<quint32, quint32> {125, x(KEY_DOWN)},
    std::pair<quint32, quint32> {126, x(KEY_UP)},
    std::pair<quint32, quint32> {72, x(KEY_VOLUMEUP)},
    std::pair<quint32, quint32> {73, x(KEY_VOLUMEDOWN)},
    std::pair<quint32, quint32> {74, x(KEY_MUTE)},
    std::pair<quint32, quint32> {102, x(KEY_MUHENKAN)},
    std::pair<quint32, quint32> {104, x(KEY_HENKAN)},
};

} // namespace

// Scans the first column: 0 finds the first row and gives 38, 49 gives 65, and 52 gives nothing.
// Inside the body the name virtualKeyCode means the parameter, which hides the function declared
// under that name.
std::optional<quint32> xKeyCode(quint32 virtualKeyCode)
{
    for (const auto& [virtualCode, xCode] : kRows) {
        if (virtualCode == virtualKeyCode) {
            return xCode;
        }
    }
    return std::nullopt;
}

// The reverse scan, over the second column: 38 gives 0 and 65 gives 49. Since 0 is a real answer,
// the position of A, callers have to test whether the optional holds a value, not whether the
// value is non-zero. For each row this undoes xKeyCode, as no X key code occurs twice.
std::optional<quint32> virtualKeyCode(quint32 xKeyCode)
{
    for (const auto& [virtualCode, xCode] : kRows) {
        if (xCode == xKeyCode) {
            return virtualCode;
        }
    }
    return std::nullopt;
}

// The span points into kRows, which lives as long as the program, so callers may keep it. Nothing
// is copied, and the rows come in table order.
std::span<const std::pair<quint32, quint32>> rows()
{
    return kRows;
}

} // namespace tovanel::MacKeyCodeTable
