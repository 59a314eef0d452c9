/*
 * Drives a real LightboxController over a visible popup widget and checks the panel's window
 * flags, title, size and visibility. Closing the panel only calls the callback passed to show(),
 * while hide() takes it down, at once or with a fade. The tests run the event loop for fixed
 * times, because fades and sizes settle there.
 */
#include "app/windows/LightboxController.h"
#include "app/windows/LightboxPanel.h"
#include "clipboard/ClipboardEntry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

class LightboxControllerTest : public ::testing::Test {
protected:
    LightboxControllerTest()
    {
        popup.setGeometry(200, 150, 420, 520);
        popup.show();
        entry.kind = ClipboardContentType::Image;
        entry.pixelWidth = 16;
        entry.pixelHeight = 16;
        entry.imageFormat = QStringLiteral("png");
    }

    void show()
    {
        controller.show(entry, &popup, [this] { ++closeRequests; });
        QApplication::processEvents();
    }

    void wait(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        // processEvents returns as soon as nothing is pending, so the clock decides how long this
        // lasts.
        while (clock.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QWidget popup;
    ClipboardEntry entry;
    int closeRequests = 0;
    QList<quint64> allDesktopWindows;
    // Declared after the popup and the list it uses, so it is destroyed first.
    LightboxController controller {{[] { return true; }, [this](quint64 window) { allDesktopWindows.append(window); }}};
};

TEST_F(LightboxControllerTest, OpensTitledAboveThePopupWithoutTakingTheKeyboard)
{
    show();
    LightboxPanel* panel = controller.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(controller.visible());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("16 × 16 · png"));
    EXPECT_TRUE(panel->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(panel->property("tovanelRole").toString(), QStringLiteral("lightbox"));
    EXPECT_EQ(panel->windowHandle()->transientParent(), popup.windowHandle());
    EXPECT_EQ(allDesktopWindows, QList<quint64> {panel->winId()}) << "on every desktop, as the popup";
    wait(250);
    // The 16 × 16 image is shown enlarged seven times.
    EXPECT_EQ(panel->size(), QSize(112, 112));
    EXPECT_EQ(panel->minimumSize(), QSize(112, 112)) << "a tiny image cannot shrink";

    // The window manager's close only asks; the window stays until its owner hides it.
    panel->close();
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(controller.visible());
    controller.hide(false);
    EXPECT_FALSE(controller.visible());

    // Over a hidden popup it hides instead of showing.
    popup.hide();
    show();
    EXPECT_FALSE(controller.visible());
}

TEST_F(LightboxControllerTest, AShowDuringAFadeOutStaysUp)
{
    show();
    wait(250);
    controller.hide(true);
    EXPECT_TRUE(controller.visible()); // fading
    show();
    // Long enough for the first fade to have ended, as the last wait of this test shows; a fade
    // not cancelled by show() would have hidden the panel by now.
    wait(400);
    EXPECT_TRUE(controller.visible());
    EXPECT_DOUBLE_EQ(controller.panel()->windowOpacity(), 1.0);
    controller.hide(true);
    wait(400);
    EXPECT_FALSE(controller.visible());
}

} // namespace
} // namespace tovanel
