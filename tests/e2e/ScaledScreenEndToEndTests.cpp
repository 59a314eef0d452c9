// On the test desktop's 1920 × 1080 screen at a scale of 2 (960 × 540 points), the welcome window and the settings
// window stay on the screen with their title bars in reach: their content scrolls instead. Unbounded, the settings
// window's 560 points were 1,120 pixels, its title bar above the top edge.

#include "E2eDesktop.h"
#include "E2eSheets.h"
#include "E2eSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

// The window manager's title bar above the content, at least.
constexpr int kTitleBar = 16;

class ScaledScreenEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
    }

    // The window's content with room for its title bar above it, inside the screen; a picture of it when asked for.
    static void expectOnScreen(quint64 window, const QString& name)
    {
        ASSERT_TRUE(waitUntilWindowPlaced(window)) << name.toStdString();
        const std::optional<QRect> content = windowGeometry(window);
        ASSERT_TRUE(content.has_value()) << name.toStdString();
        const QRect screen(0, 0, 1920, 1080);
        EXPECT_GE(content->top(), screen.top() + kTitleBar) << name.toStdString() << " at " << content->y();
        EXPECT_LE(content->bottom(), screen.bottom()) << name.toStdString() << " to " << content->bottom();
        EXPECT_GE(content->left(), screen.left()) << name.toStdString();
        EXPECT_LE(content->right(), screen.right()) << name.toStdString();
        if (const QString folder = qEnvironmentVariable("TOVANEL_E2E_SHOTS"); !folder.isEmpty())
            screenPicture(screen).save(folder + QStringLiteral("/scaled-%1.png").arg(name));
    }
};

TEST_F(ScaledScreenEndToEnd, TheWelcomeAndSettingsWindowsStayOnAScreenScaledByTwo)
{
    TovanelHome home;
    home.removeDefault(QStringLiteral("hasCompletedOnboarding"));
    TovanelProcess tovanel(home, {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}});
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 60000), 0)
        << tovanel.logText().toStdString();

    const std::optional<quint64> welcome = waitForWindowNamed(tovanel.pid(), QStringLiteral("Welcome to Tovanel"));
    ASSERT_TRUE(welcome.has_value()) << tovanel.logText().toStdString();
    expectOnScreen(*welcome, QStringLiteral("welcome"));
    ASSERT_TRUE(sendCloseRequest(*welcome));

    // A file handed over as the file manager hands an archive opens the settings window (its restore sheet says it
    // cannot read the file).
    QTemporaryDir outside;
    const QString path = outside.filePath(QStringLiteral("notes.tovanelbak"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some notes\n");
    file.close();
    TovanelProcess opener(home);
    ASSERT_TRUE(opener.start({path}));
    ASSERT_TRUE(waitUntil([&] { return !opener.running(); }, 20000));
    const std::optional<quint64> settings = waitForWindowNamed(tovanel.pid(), QStringLiteral("Tovanel Settings"));
    ASSERT_TRUE(settings.has_value()) << tovanel.logText().toStdString();
    expectOnScreen(*settings, QStringLiteral("settings"));
    ASSERT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
