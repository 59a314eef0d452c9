/*
 * Checks the table of eighteen chords and the life of their registrations. With no registrar
 * given, arming goes through the process-wide hot key layer to a fake grabber, which can refuse
 * chords and simulate presses. With a custom registrar the test sees the chords and their handlers
 * directly. Either way a press ends up as a partition and a number in one list.
 */
#include "paste/UnfocusedPasteHotKeys.h"
#include "platform/GlobalHotKey.h"
#include "platform/testing/FakeHotKeyGrabber.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Partition = UnfocusedPasteHotKeys::Partition;
using Chord = UnfocusedPasteHotKeys::Chord;
using Press = std::pair<Partition, int>;

constexpr quint32 kCommand = 0x100;
constexpr quint32 kControl = 0x1000;

class UnfocusedPasteHotKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hot key layer is shared by the whole process, so leftovers from an earlier test are
        // cleared before the fake goes in.
        GlobalHotKey::resetForTesting();
        GlobalHotKey::installGrabber(&grabber);
    }
    void TearDown() override
    {
        // The grabber belongs to the fixture, so its pointer has to be taken out before the
        // fixture is destroyed.
        GlobalHotKey::installGrabber(nullptr);
        GlobalHotKey::resetForTesting();
    }

    UnfocusedPasteHotKeys::OnChord record()
    {
        return [this](Partition partition, int number) { presses.append({partition, number}); };
    }

    testing::FakeHotKeyGrabber grabber;
    QList<Press> presses;
};

TEST_F(UnfocusedPasteHotKeysTest, ArmsTheEighteenChordsOnceAndGivesThemAllBack)
{
    UnfocusedPasteHotKeys keys({}, record());
    EXPECT_TRUE(grabber.grabbed().isEmpty());
    EXPECT_TRUE(keys.setArmed(true));
    // The result says whether the state changed; arming again makes no further attempts, which the
    // count of 18 confirms.
    EXPECT_FALSE(keys.setArmed(true));
    EXPECT_EQ(grabber.attempts().size(), 18);
    EXPECT_EQ(keys.registrationCount(), 18);

    // The digit keys by position (not in order: 5 is 23, 6 is 22), ⌘ for the recent items and ⌃ for the pinned.
    const QList<quint32> codes {18, 19, 20, 21, 23, 22, 26, 28, 25};
    QList<testing::FakeHotKeyGrabber::Chord> expected;
    for (const quint32 modifiers : {kCommand, kControl}) {
        for (const quint32 code : codes) {
            expected.append({code, modifiers});
        }
    }
    QList<testing::FakeHotKeyGrabber::Chord> grabbed;
    // The attempts keep the order in which chords were asked for, so looking each id up checks the
    // order of the table as well as its content.
    for (const quint32 id : grabber.attempts()) {
        grabbed.append(grabber.grabbed().value(id));
    }
    EXPECT_EQ(grabbed, expected);
    EXPECT_TRUE(grabber.waitingForKeysWindow().isEmpty()) << "a paste's keys go on at once";

    // Code 23 is fifth in the list above, so it stands for digit 5, and the modifier picks the
    // partition: control gives pinned 5, command recent 5.
    grabber.press(23, kControl);
    grabber.press(23, kCommand);
    grabber.press(22, kCommand);
    grabber.press(25, kControl);
    EXPECT_EQ(presses,
        (QList<Press> {
            {Partition::Pinned, 5}, {Partition::Recent, 5}, {Partition::Recent, 6}, {Partition::Pinned, 9}}));

    EXPECT_TRUE(keys.setArmed(false));
    EXPECT_FALSE(keys.setArmed(false));
    EXPECT_TRUE(grabber.grabbed().isEmpty());
    EXPECT_EQ(grabber.releases().size(), 18);
    EXPECT_EQ(keys.registrationCount(), 0);
    presses.clear();
    grabber.press(18, kCommand);
    EXPECT_TRUE(presses.isEmpty());
}

TEST_F(UnfocusedPasteHotKeysTest, ARefusedChordIsSkippedAndTheOthersWork)
{
    grabber.refuse(20, kCommand); // ⌘3 belongs to another program
    UnfocusedPasteHotKeys keys({}, record());
    EXPECT_TRUE(keys.setArmed(true));
    EXPECT_EQ(keys.registrationCount(), 17);
    grabber.press(19, kCommand);
    EXPECT_EQ(presses, (QList<Press> {{Partition::Recent, 2}}));

    // A desktop that holds every Super+digit: arming still changes the state, with the nine ⌘ chords alone.
    EXPECT_TRUE(keys.setArmed(false));
    for (const quint32 code : {18, 19, 20, 21, 23, 22, 26, 28, 25}) {
        grabber.refuse(code, kControl);
    }
    EXPECT_TRUE(keys.setArmed(true));
    // The refusal of ⌘3 still stands, so 18 - 9 - 1 = 8 remain.
    EXPECT_EQ(keys.registrationCount(), 8);
}

TEST_F(UnfocusedPasteHotKeysTest, CustomRegistrarSeesTheChordTableAndALatePressDoesNothing)
{
    QList<Chord> registered;
    QList<std::function<void()>> handlers;
    auto keys = std::make_unique<UnfocusedPasteHotKeys>(
        [&](const Chord& chord, std::function<void()> fire) -> UnfocusedPasteHotKeys::Registration {
            registered.append(chord);
            handlers.append(fire);
            // Any non-null handle counts as a granted chord.
            return std::make_shared<int>(0);
        },
        record());
    keys->setArmed(true);
    ASSERT_EQ(registered.size(), 18);
    EXPECT_EQ(registered.first(), (Chord {Partition::Recent, 1}));
    EXPECT_EQ(registered.at(8), (Chord {Partition::Recent, 9}));
    EXPECT_EQ(registered.at(9), (Chord {Partition::Pinned, 1}));
    EXPECT_EQ(registered.last(), (Chord {Partition::Pinned, 9}));
    // Index 12 is the fourth chord after the nine recent ones: pinned 4.
    handlers.at(12)();
    EXPECT_EQ(presses, (QList<Press> {{Partition::Pinned, 4}}));

    keys.reset();
    // The test's copy of the handler outlives the object, so calling it must neither touch the
    // destroyed object nor report a press.
    handlers.at(3)();
    EXPECT_EQ(presses.size(), 1);
}

} // namespace
} // namespace tovanel
