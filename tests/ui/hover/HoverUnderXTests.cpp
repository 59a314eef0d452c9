// The hover arbiter on a real X display: the test moves the pointer with XTest over a window of nested probes and
// checks that the arbiter picks the same owners the fake desktop tests expect. The test program runs on the
// offscreen platform, so the check runs in a child process of the same program on the xcb platform; without a
// display (outside the test desktop) it is skipped.

#include "ui/hover/CursorOnHover.h"
#include "ui/hover/HoverArbiter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool, ...) must not reach the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace tovanel;

namespace {

const char* const kChildSwitch = "TOVANEL_HOVER_UNDER_X_CHILD";

void pumpFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// Pumps events until the condition holds or the time is up; the desktop may still be placing the window.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

} // namespace

TEST(HoverUnderX, ThePointerMovedByXTestPicksTheSmallestProbe)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        GTEST_SKIP() << "no X display";
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QString::fromLatin1(kChildSwitch), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HoverUnderX.Child")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

TEST(HoverUnderX, Child)
{
    if (qEnvironmentVariableIsEmpty(kChildSwitch)) {
        GTEST_SKIP() << "runs only as the child of ThePointerMovedByXTestPicksTheSmallestProbe";
    }
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setGeometry(200, 200, 400, 300);
    auto* row = new QWidget(&window);
    row->setGeometry(0, 100, 400, 40);
    auto* button = new QWidget(row);
    button->setGeometry(350, 5, 30, 30);
    auto* other = new QWidget(&window);
    other->setGeometry(0, 200, 400, 40);

    HoverArbiter& arbiter = HoverArbiter::shared();
    QStringList journal;
    WidgetHoverProbe rowProbe(row, [&](bool h) { journal.append(h ? "row+" : "row-"); });
    WidgetHoverProbe buttonProbe(
        button, [&](bool h) { journal.append(h ? "button+" : "button-"); }, true);
    WidgetHoverProbe otherProbe(other, [&](bool h) { journal.append(h ? "other+" : "other-"); });
    window.show();
    window.raise();
    window.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); }));
    pumpFor(300);

    const auto moveTo = [&](QWidget* target, QPoint local) {
        const QPoint global = target->mapToGlobal(local);
        XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
        XFlush(display);
    };

    const auto owns = [&](HoverProbe* probe) { return waitUntil([&] { return arbiter.owner() == probe; }); };
    moveTo(row, QPoint(10, 20));
    EXPECT_TRUE(owns(&rowProbe));
    moveTo(button, QPoint(15, 15));
    EXPECT_TRUE(owns(&buttonProbe)) << "the smaller nested probe owns hover";
    EXPECT_TRUE(arbiter.isLit(&rowProbe));
    moveTo(other, QPoint(10, 20));
    EXPECT_TRUE(owns(&otherProbe));
    // The new probe lights before the old ones go dark; among those, the registry's order (children show first).
    ASSERT_EQ(journal.size(), 5);
    EXPECT_EQ(journal.mid(0, 3), QStringList({"row+", "button+", "other+"}));
    EXPECT_TRUE(journal.mid(3).contains("row-") && journal.mid(3).contains("button-"));

    arbiter.suppressUntilMouseMoves();
    EXPECT_EQ(arbiter.owner(), nullptr);
    pumpFor(150);
    EXPECT_EQ(arbiter.owner(), nullptr) << "the pointer did not move";
    moveTo(other, QPoint(30, 20));
    EXPECT_TRUE(owns(&otherProbe));

    moveTo(&window, QPoint(-50, -50)); // outside our window
    EXPECT_TRUE(owns(nullptr));
    XCloseDisplay(display);
}
