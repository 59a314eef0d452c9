#include "platform/linux/MacKeyCodeTable.h"

#include <gtest/gtest.h>
#include <set>

namespace tovanel {
namespace {

TEST(MacKeyCodeTableTest, KnownPositionsMapToTheirEvdevKeyCodes)
{
    // Virtual key code, X key code of an evdev server (xev's numbers).
    const std::pair<quint32, quint32> cases[] = {
        {0, 38}, // A
        {40, 45}, // K
        {18, 10}, // 1
        {49, 65}, // space
        {36, 36}, // return
        {76, 104}, // keypad enter
        {53, 9}, // escape
        {51, 22}, // backspace
        {122, 67}, // F1
        {111, 96}, // F12
        {123, 113}, // left
        {126, 111}, // up
        {55, 37}, // ⌘ is the left Control key
        {58, 64}, // ⌥ is the left Alt key
        {59, 133}, // ⌃ is the left Super key
    };
    for (const auto& [virtualCode, xCode] : cases) {
        EXPECT_EQ(MacKeyCodeTable::xKeyCode(virtualCode), xCode) << virtualCode;
        EXPECT_EQ(MacKeyCodeTable::virtualKeyCode(xCode), virtualCode) << xCode;
    }
    EXPECT_FALSE(MacKeyCodeTable::xKeyCode(52)); // no key at this position
    EXPECT_FALSE(MacKeyCodeTable::virtualKeyCode(0)); // no X key code 0
}

TEST(MacKeyCodeTableTest, EveryRowIsUniqueInBothDirections)
{
    std::set<quint32> virtualCodes;
    std::set<quint32> xCodes;
    for (const auto& [virtualCode, xCode] : MacKeyCodeTable::rows()) {
        EXPECT_TRUE(virtualCodes.insert(virtualCode).second) << "virtual " << virtualCode;
        EXPECT_TRUE(xCodes.insert(xCode).second) << "x " << xCode;
        EXPECT_GE(xCode, 8u);
    }
}

} // namespace
} // namespace tovanel
