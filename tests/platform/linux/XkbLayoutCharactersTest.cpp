/*
 * Checks which layout group of a compiled keymap answers and what a key types in it, and how rule
 * names are split out of a property's bytes.
 */
#include "platform/linux/XkbLayoutCharacters.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Named after what the positions type on a US layout; the code stands for the position, so kKeyA
// gives q in the French case.
constexpr quint32 kKeyA = 0;
constexpr quint32 kKeyQ = 12;
constexpr quint32 kKey1 = 18;
constexpr quint32 kSpace = 49;
constexpr quint32 kF1 = 122;

std::shared_ptr<const XkbLayoutCharacters> compile(const char* layout)
{
    XkbLayoutCharacters::RuleNames names;
    names.rules = "evdev";
    names.model = "pc105";
    names.layout = layout;
    return XkbLayoutCharacters::compile(names);
}

TEST(XkbLayoutCharactersTest, TheFirstAsciiCapableLayoutAnswers)
{
    struct Case {
        const char* layout;
        int group;
        quint32 keyCode;
        bool shift;
        std::optional<QChar> expected;
    };
    // Group counts from 0 in the layout list, so "ru,us" answers with 1, and -1 means that no
    // layout qualified.
    const Case cases[] = {
        {"us", 0, kKeyA, false, QChar('a')},
        {"us", 0, kKeyA, true, QChar('A')},
        {"us", 0, kKey1, true, QChar('!')},
        {"us", 0, kSpace, false, QChar(' ')},
        {"us", 0, kF1, false, std::nullopt},
        // The position, not the letter: on AZERTY the key left of S types "q".
        {"fr", 0, kKeyA, false, QChar('q')},
        {"fr", 0, kKeyQ, false, QChar('a')},
        // A Cyrillic first layout is passed over for the Latin one after it.
        {"ru,us", 1, kKeyA, false, QChar('a')},
        {"ru", -1, kKeyA, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto characters = compile(c.layout);
        ASSERT_TRUE(characters) << c.layout;
        EXPECT_EQ(characters->group(), c.group) << c.layout;
        EXPECT_EQ(characters->character(c.keyCode, c.shift), c.expected) << c.layout << " key " << c.keyCode;
    }
}

TEST(XkbLayoutCharactersTest, RuleNamesComeFromTheRootProperty)
{
    // The length is given because a C string would end at the first zero byte. 6 + 6 + 6 + 2 + 20
    // = 40 leaves out the last terminator, so the options end with the data.
    const QByteArray value("evdev\0pc105\0us,ru\0,\0grp:alt_shift_toggle\0", 40);
    const auto names = XkbLayoutCharacters::RuleNames::fromProperty(value);
    EXPECT_EQ(names.rules, "evdev");
    EXPECT_EQ(names.model, "pc105");
    EXPECT_EQ(names.layout, "us,ru");
    // The comma separates two empty variants, one for each layout, and has to survive the split.
    EXPECT_EQ(names.variant, ",");
    EXPECT_EQ(names.options, "grp:alt_shift_toggle");
    EXPECT_TRUE(XkbLayoutCharacters::RuleNames::fromProperty(QByteArray()).layout.isEmpty());
}

} // namespace
} // namespace tovanel
