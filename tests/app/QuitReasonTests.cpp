/*
 * Checks how the reason for the program's end reaches the log, through direct calls of note and
 * noteAtQuit and through the tray menu's quit action. The reason is kept in state that both tests
 * share, so each clears it with forgetForTesting before it begins and again once its log checks
 * are done. Messages are compared in full text, so a changed wording fails here.
 */
#include "app/startup/QuitReason.h"
#include "app/tray/StatusMenu.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ManualClock.h"
#include "settings/AppSettings.h"

#include <csignal>
#include <gtest/gtest.h>

namespace tovanel {
namespace {

// An end nobody asked for must explain itself: the first reason named is logged, once, and the toolkit's own quit,
// with none named, is said at the quit.
TEST(QuitReasonTests, TheFirstReasonIsLoggedOnceAndAQuitWithNoneNamedIsSaid)
{
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    QuitReason::forgetForTesting();
    QuitReason::note(QuitReason::signalName(SIGTERM) + QStringLiteral(" received"));
    QuitReason::note(QStringLiteral("Quit chosen in the tray menu"));
    // SIGTERM was noted first, so neither the tray's later reason nor this call may add a line:
    // the list below holds one message.
    QuitReason::noteAtQuit();
    EXPECT_EQ(logs.messages(QStringLiteral("app")), QStringList {QStringLiteral("quit: SIGTERM received")});
    EXPECT_FALSE(logs.recordsAtLeast(log::Level::Notice).isEmpty());

    // With the reason cleared, noteAtQuit finds none. The capture still holds the SIGTERM line,
    // hence last() below.
    QuitReason::forgetForTesting();
    QuitReason::noteAtQuit();
    EXPECT_EQ(logs.messages(QStringLiteral("app")).last(),
        QStringLiteral("quit: the toolkit ended the event loop with no request of ours (the desktop session ending)"));
    QuitReason::forgetForTesting();

    // A signal without a name of its own is given by number; SIGUSR1 is 10 in Linux's usual
    // numbering.
    const std::pair<int, const char*> names[]
        = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}, {SIGUSR1, "signal 10"}, {49, "signal 49"}};
    for (const auto& [number, name] : names) {
        EXPECT_EQ(QuitReason::signalName(number), QString::fromLatin1(name));
    }
}

// The tray's Quit says so before it quits.
TEST(QuitReasonTests, TheTraysQuitSaysSo)
{
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    QuitReason::forgetForTesting();
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {}, {});
    testing::ManualClock clock;
    ClipboardStore store({}, clock);
    int quits = 0;
    StatusMenu::Actions actions;
    // The action only counts, so the test goes on after menuQuit and can read the log.
    actions.quit = [&] { ++quits; };
    StatusMenu menu(settings, store, actions);
    menu.menuQuit();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(logs.messages(QStringLiteral("app")), QStringList {QStringLiteral("quit: Quit chosen in the tray menu")});
    QuitReason::forgetForTesting();
}

} // namespace
} // namespace tovanel
