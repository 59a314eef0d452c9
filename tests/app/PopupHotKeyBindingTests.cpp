#include "app/PopupHotKeyBinding.h"
#include "platform/GlobalHotKey.h"
#include "platform/testing/FakeHotKeyGrabber.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

const HotKeyCombo kOptionSpace {49, HotKeyCombo::kOption, QStringLiteral("Space")};
const HotKeyCombo kCommandShiftK {40, HotKeyCombo::kCommand | HotKeyCombo::kShift, QStringLiteral("K")};
const HotKeyCombo kControlF5 {96, HotKeyCombo::kControl, QStringLiteral("F5")};

class PopupHotKeyBindingTest : public ::testing::Test {
protected:
    PopupHotKeyBindingTest()
    {
        GlobalHotKey::resetForTesting();
        GlobalHotKey::installGrabber(&grabber);
        binding.setDeferForTesting([this](std::function<void()> work) { deferred.append(std::move(work)); });
    }
    ~PopupHotKeyBindingTest() override
    {
        GlobalHotKey::installGrabber(nullptr);
        GlobalHotKey::resetForTesting();
    }

    void runDeferred()
    {
        while (!deferred.isEmpty()) {
            deferred.takeFirst()();
        }
    }

    PopupHotKeyBinding::Actions actions()
    {
        PopupHotKeyBinding::Actions a;
        a.pressed = [this] { ++presses; };
        a.presentConflictAlert = [this](const HotKeyCombo& combo) { conflictAlerts.append(combo); };
        a.presentRebindRejectedAlert = [this] {
            ++rebindAlerts;
            // The alert is up: the settings still hold the rejected combo.
            EXPECT_EQ(settings.hotKeyCombo(), kControlF5);
        };
        return a;
    }

    testing::FakeHotKeyGrabber grabber;
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    PopupHotKeyBinding binding {settings, actions()};
    QList<std::function<void()>> deferred;
    QList<HotKeyCombo> conflictAlerts;
    int rebindAlerts = 0;
    int presses = 0;
};

TEST_F(PopupHotKeyBindingTest, ARegisteredComboRunsThePressAndIdsCountFromOne)
{
    settings.setHotKeyCombo(kCommandShiftK);
    binding.registerHotKey();
    ASSERT_TRUE(binding.hotKey());
    EXPECT_EQ(binding.hotKey()->id(), 1u);
    EXPECT_FALSE(settings.hotKeyUnavailable());
    EXPECT_EQ(binding.lastGoodCombo(), kCommandShiftK);
    // What is typed right after the press is the popup's: it waits for the popup's window.
    EXPECT_TRUE(grabber.waitingForKeysWindow().contains(1u));
    grabber.press(kCommandShiftK.keyCode, kCommandShiftK.carbonModifiers);
    EXPECT_EQ(presses, 1);

    // Registering the same combo again replaces our own registration instead of colliding with it.
    binding.registerHotKey();
    ASSERT_TRUE(binding.hotKey());
    EXPECT_EQ(binding.hotKey()->id(), 2u);
    EXPECT_EQ(grabber.grabbed().size(), 1);
}

TEST_F(PopupHotKeyBindingTest, AComboRefusedAtLaunchIsReportedOnceAfterConstructionAndUsesUpItsId)
{
    grabber.refuse(kOptionSpace.keyCode, kOptionSpace.carbonModifiers);
    settings.setHotKeyCombo(kOptionSpace);
    binding.registerHotKey();
    EXPECT_FALSE(binding.hotKey());
    EXPECT_TRUE(settings.hotKeyUnavailable());
    EXPECT_FALSE(binding.lastGoodCombo());
    // Queued, not shown inside the registration.
    EXPECT_TRUE(conflictAlerts.isEmpty());
    binding.registerHotKey();
    runDeferred();
    EXPECT_EQ(conflictAlerts, QList<HotKeyCombo> {kOptionSpace});
    EXPECT_EQ(settings.hotKeyCombo(), kOptionSpace); // the settings keep it

    settings.setHotKeyCombo(kCommandShiftK);
    binding.registerHotKey();
    ASSERT_TRUE(binding.hotKey());
    EXPECT_EQ(binding.hotKey()->id(), 3u);
    EXPECT_FALSE(settings.hotKeyUnavailable());
}

TEST_F(PopupHotKeyBindingTest, ARejectedRebindRestoresAndRegistersThePreviousCombo)
{
    settings.setHotKeyCombo(kCommandShiftK);
    binding.registerHotKey();
    binding.observeHotKeyCombo();
    grabber.refuse(kControlF5.keyCode, kControlF5.carbonModifiers);

    // The recorder writes the three fields one by one: one registration follows, on the next turn.
    settings.setHotKeyCombo(kControlF5);
    EXPECT_EQ(deferred.size(), 1);
    runDeferred();

    EXPECT_EQ(rebindAlerts, 1);
    EXPECT_TRUE(conflictAlerts.isEmpty());
    EXPECT_EQ(settings.hotKeyCombo(), kCommandShiftK);
    ASSERT_TRUE(binding.hotKey());
    EXPECT_FALSE(settings.hotKeyUnavailable());
    EXPECT_EQ(grabber.grabbed().value(binding.hotKey()->id()).keyCode, kCommandShiftK.keyCode);
    // Ids: 1 the first, 2 the refused rebind, 3 the restored combo; the restore schedules nothing more.
    EXPECT_EQ(binding.hotKey()->id(), 3u);
    EXPECT_TRUE(deferred.isEmpty());
}

TEST_F(PopupHotKeyBindingTest, RemovingTheHotKeyShowsTheTrayIcon)
{
    settings.setHotKeyCombo(kCommandShiftK);
    binding.registerHotKey();
    settings.setShowMenuBarIcon(false);
    settings.setHotKeyCombo(HotKeyCombo {});
    binding.registerHotKey();
    EXPECT_FALSE(binding.hotKey());
    EXPECT_TRUE(grabber.grabbed().isEmpty());
    EXPECT_FALSE(settings.hotKeyUnavailable());
    EXPECT_TRUE(settings.showMenuBarIcon());
    EXPECT_EQ(binding.lastGoodCombo(), HotKeyCombo {});
}

// Without a tray the hot key is the one way in (besides starting tovanel again): clearing it brings back the last one
// that worked.
TEST_F(PopupHotKeyBindingTest, OnADesktopWithoutATrayAClearedHotKeyComesBack)
{
    binding.observeHotKeyCombo();
    settings.setTrayUnavailable(true);
    settings.setHotKeyCombo(kCommandShiftK);
    runDeferred();
    ASSERT_TRUE(binding.hotKey());
    settings.setHotKeyCombo(HotKeyCombo {});
    runDeferred();
    EXPECT_EQ(settings.hotKeyCombo(), kCommandShiftK);
    EXPECT_TRUE(binding.hotKey());
    EXPECT_EQ(grabber.grabbed().size(), 1);
    EXPECT_TRUE(conflictAlerts.isEmpty());
}

// An empty hot key from an earlier run stays while the desktop has a tray, and becomes the default once the answer
// comes that it has none.
TEST_F(PopupHotKeyBindingTest, AnEmptyHotKeyBecomesTheDefaultWhenTheDesktopTurnsOutToHaveNoTray)
{
    settings.setHotKeyCombo(HotKeyCombo {});
    binding.registerHotKey();
    binding.observeHotKeyCombo();
    runDeferred();
    EXPECT_TRUE(settings.hotKeyCombo().isEmpty());
    settings.setTrayUnavailable(true);
    runDeferred();
    EXPECT_EQ(settings.hotKeyCombo(), AppSettings::defaultHotKeyCombo());
    EXPECT_TRUE(binding.hotKey());
}

TEST_F(PopupHotKeyBindingTest, WithoutGlobalHotKeysOnTheDesktopNoAlertBlamesAnotherProgram)
{
    GlobalHotKey::installGrabber(nullptr);
    settings.setHotKeyCombo(kOptionSpace);
    binding.registerHotKey();
    runDeferred();
    EXPECT_FALSE(binding.hotKey());
    EXPECT_TRUE(settings.hotKeyUnavailable());
    EXPECT_TRUE(conflictAlerts.isEmpty());
}

} // namespace
} // namespace tovanel
