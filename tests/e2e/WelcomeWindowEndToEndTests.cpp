// The first start of the real tovanel on the test desktop: "Welcome to Tovanel" comes up once the history is ready;
// its final button, its close button, Escape or Ctrl+W stores that onboarding is done and opens the popup; a later
// start shows no welcome window. The popup's panel is built off screen at the end of the start-up, so the first hot-key
// press only shows it.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "platform/linux/JsonFileUserDefaults.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

std::optional<quint64> welcomeWindow(qint64 pid)
{
    // The search's name test is loose, so each visible window's own name is read back.
    for (const quint64 window : visibleWindowsOf(pid)) {
        const std::optional<QString> name = xdotool({QStringLiteral("getwindowname"), QString::number(window)});
        if (name && name->trimmed() == QStringLiteral("Welcome to Tovanel"))
            return window;
    }
    return std::nullopt;
}

std::optional<quint64> waitForWelcomeWindow(qint64 pid, int timeoutMs = 15000)
{
    std::optional<quint64> window;
    waitUntil(
        [&] {
            window = welcomeWindow(pid);
            return window.has_value();
        },
        timeoutMs);
    return window;
}

class WelcomeWindowEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        // A first run: the shared home has onboarding done, so only these tests meet the welcome window.
        home.removeDefault(QStringLiteral("hasCompletedOnboarding"));
    }

    std::optional<bool> storedFlag() const
    {
        JsonFileUserDefaults defaults(home.configHome() + QStringLiteral("/tovanel"));
        return defaults.boolValue(QStringLiteral("hasCompletedOnboarding"));
    }

    TovanelHome home;
};

TEST_F(WelcomeWindowEndToEnd, TheFinalButtonTheCloseButtonEscapeOrCtrlWFinishesOnceAndOpensThePopup)
{
    enum class End { finalButton, closeButton, escape, ctrlW };
    for (const End end : {End::finalButton, End::closeButton, End::escape, End::ctrlW}) {
        SCOPED_TRACE(int(end));
        home.removeDefault(QStringLiteral("hasCompletedOnboarding"));
        TovanelProcess tovanel(home);
        ASSERT_TRUE(tovanel.start());
        ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000), 0)
            << tovanel.logText().toStdString();
        const std::optional<quint64> window = waitForWelcomeWindow(tovanel.pid());
        ASSERT_TRUE(window) << tovanel.logText().toStdString();
        const std::optional<QRect> frame = windowGeometry(*window);
        ASSERT_TRUE(frame);
        EXPECT_GE(frame->width(), 480);
        EXPECT_GE(frame->height(), 580);

        if (end == End::closeButton) {
            ASSERT_TRUE(sendCloseRequest(*window));
        } else if (end == End::escape || end == End::ctrlW) {
            // The window opens with the keyboard on its final button, which leaves both keys to the window.
            ASSERT_TRUE(waitUntil([&] { return activeWindow() == window; }, 10000));
            pressKeys(end == End::escape ? QStringLiteral("Escape") : QStringLiteral("ctrl+w"), 0);
        } else {
            // The final button sits 20 points in from the bottom right corner, 36 high and well over 120 wide.
            const QPoint button(frame->right() - 20 - 50, frame->bottom() - 20 - 18);
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(button.x()),
                QString::number(button.y()), QStringLiteral("click"), QStringLiteral("1")});
        }
        EXPECT_TRUE(waitUntil([&] { return !welcomeWindow(tovanel.pid()); }, 20000));
        EXPECT_TRUE(waitUntil([&] { return storedFlag() == std::optional<bool>(true); }, 20000));
        EXPECT_TRUE(waitForActiveWindowOf(tovanel.pid(), 10000)) << "the popup did not open";
        EXPECT_TRUE(tovanel.terminate());
    }

    // A second start: no welcome window.
    TovanelProcess again(home);
    ASSERT_TRUE(again.start());
    ASSERT_GE(again.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000), 0);
    EXPECT_FALSE(waitForWelcomeWindow(again.pid(), 2000));
    EXPECT_TRUE(again.terminate());
}

TEST_F(WelcomeWindowEndToEnd, ThePopupIsPrewarmedAfterStartUpAndTheFirstPressBuildsNoPanel)
{
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    TovanelProcess tovanel(home);
    ASSERT_TRUE(tovanel.start());
    const int finished = tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000);
    ASSERT_GE(finished, 0) << tovanel.logText().toStdString();
    const int prewarmed = tovanel.waitForLine(QRegularExpression(QStringLiteral("popup: prewarmed")), 10000);
    EXPECT_GT(prewarmed, finished);
    const QStringList builtBefore = tovanel.messages(QStringLiteral("popup")).filter(QStringLiteral("panel built"));
    EXPECT_EQ(builtBefore.size(), 1);
    ASSERT_TRUE(openPopup(tovanel)) << tovanel.logText().toStdString();
    EXPECT_EQ(tovanel.messages(QStringLiteral("popup")).filter(QStringLiteral("panel built")).size(), 1);
    EXPECT_FALSE(welcomeWindow(tovanel.pid()));
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
