#include "ui/ScreenFit.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tovanel;

// A window's content on a screen's available area: bounded to the room the frame leaves, and moved only as far as
// its frame needs to be inside.
TEST(ScreenFit, BoundsTheWindowToTheAvailableAreaLessItsFrame)
{
    // 1920 × 1080 at a scale of 2, a 32-point panel at the top.
    const QRect scaled(0, 16, 960, 524);
    const QRect secondScreen(1920, 0, 1280, 800);
    struct Case {
        const char* what;
        QRect content;
        QRect available;
        QRect fitted;
    };
    const Case cases[] = {
        // The settings window's 560 × 560, centred: its title bar was above the top edge.
        {"taller than the screen", {200, -2, 560, 560}, scaled, {200, 56, 560, 476}},
        {"fits already", {100, 100, 400, 300}, scaled, {100, 100, 400, 300}},
        {"past the bottom right", {700, 400, 400, 300}, scaled, {552, 232, 400, 300}},
        {"larger both ways", {-50, -50, 3000, 2000}, scaled, {8, 56, 944, 476}},
        {"on a screen to the right", {1900, 700, 560, 560}, secondScreen, {1928, 232, 560, 560}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenFit::fitted(c.content, c.available), c.fitted) << c.what;
    EXPECT_EQ(ScreenFit::contentRoom(scaled), QSize(944, 476));
}

// The minimum size gives way too: a window that cannot shrink to the room would stay too tall.
TEST(ScreenFit, AWindowsMinimumSizeGivesWayToItsScreen)
{
    QWidget window;
    window.setMinimumSize(480, 4000);
    window.resize(480, 4000);
    ScreenFit::fitWindow(&window, QApplication::primaryScreen());
    const QSize room = ScreenFit::contentRoom(QApplication::primaryScreen()->availableGeometry());
    EXPECT_LE(window.minimumHeight(), room.height());
    EXPECT_LE(window.height(), room.height());
    EXPECT_EQ(window.minimumWidth(), 480);
}
