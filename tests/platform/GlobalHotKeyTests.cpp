/*
 * Drives GlobalHotKey through a fake grabber, so no real key is taken from the desktop. The class
 * keeps static state (the installed grabber, the id counter, the last press time), which the
 * fixture resets around each test; a press enters through the fake and reaches the handler of the
 * registration that holds the chord.
 */
#include "platform/GlobalHotKey.h"
#include "platform/testing/FakeHotKeyGrabber.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

constexpr quint32 kSpace = 49;
constexpr quint32 kKeyK = 40;
constexpr quint32 kOption = 0x0800;
constexpr quint32 kCommandShift = 0x0300;

class GlobalHotKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalHotKey::resetForTesting();
        GlobalHotKey::installGrabber(&grabber);
    }
    void TearDown() override
    {
        // The grabber is a member of this fixture, so it is uninstalled before it is destroyed.
        GlobalHotKey::installGrabber(nullptr);
        GlobalHotKey::resetForTesting();
    }

    testing::FakeHotKeyGrabber grabber;
};

TEST_F(GlobalHotKeyTest, IdsCountFromOneAndARefusedRegistrationUsesItsIdUp)
{
    grabber.refuse(kSpace, kOption);
    int presses = 0;
    const auto first = GlobalHotKey::make(kKeyK, kCommandShift, [&] { ++presses; });
    const auto refused = GlobalHotKey::make(kSpace, kOption, [&] { ++presses; });
    // The chord that was refused as id 2 is accepted now, yet gets id 3: ids are not reused.
    grabber.clearRefused();
    const auto third = GlobalHotKey::make(kSpace, kOption, [&] { presses += 10; });

    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), 1u);
    EXPECT_FALSE(refused);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->id(), 3u);
    EXPECT_EQ(grabber.attempts(), (QList<quint32> {1, 2, 3}));

    grabber.press(kSpace, kOption, 77);
    EXPECT_EQ(presses, 10);
    EXPECT_EQ(GlobalHotKey::lastPressTime(), 77u);
}

TEST_F(GlobalHotKeyTest, UnregisterReleasesOnceAndLaterPressesAndUnknownIdsDoNothing)
{
    int presses = 0;
    auto hotKey = GlobalHotKey::make(kSpace, kOption, [&] { ++presses; });
    ASSERT_TRUE(hotKey);
    const quint32 id = hotKey->id();

    hotKey->unregister();
    // Neither a second unregister() nor the destructor may release again; releases() must hold the
    // id just once.
    hotKey->unregister();
    hotKey.reset();
    EXPECT_EQ(grabber.releases(), (QList<quint32> {id}));

    GlobalHotKey::dispatch(id, 1);
    GlobalHotKey::dispatch(999, 2);
    EXPECT_EQ(presses, 0);

    // The chord is free again: registering it anew works, under a new id.
    const auto again = GlobalHotKey::make(kSpace, kOption, [&] { ++presses; });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id(), id + 1);
}

TEST_F(GlobalHotKeyTest, AHandlerMayUnregisterItselfWhileItRuns)
{
    // Declared before make(), as the handler captures it by reference and destroys the very object
    // whose handler is running.
    std::unique_ptr<GlobalHotKey> hotKey;
    int presses = 0;
    hotKey = GlobalHotKey::make(kSpace, kOption, [&] {
        ++presses;
        hotKey.reset();
    });
    ASSERT_TRUE(hotKey);
    grabber.press(kSpace, kOption);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(grabber.grabbed().isEmpty());
}

TEST_F(GlobalHotKeyTest, WithoutAGrabberEveryRegistrationIsRefused)
{
    GlobalHotKey::installGrabber(nullptr);
    EXPECT_FALSE(GlobalHotKey::make(kSpace, kOption, [] {}));
    GlobalHotKey::installGrabber(&grabber);
    const auto hotKey = GlobalHotKey::make(kSpace, kOption, [] {});
    ASSERT_TRUE(hotKey);
    // The refused attempt without a grabber took id 1.
    EXPECT_EQ(hotKey->id(), 2u);
}

} // namespace
} // namespace tovanel
