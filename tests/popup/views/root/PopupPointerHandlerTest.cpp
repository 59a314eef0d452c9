#include "popup/views/root/PopupPointerHandler.h"

#include "RootViewTestSupport.h"

#include <QCursor>

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

constexpr int kNoOverride = -1;

// The shape of the application's override cursor, or kNoOverride.
int overrideShape()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : kNoOverride;
}

class PopupPointerHandlerTest : public RootViewFixture { };

// The blank cursor is pushed once however often the keyboard takes over, and the next move takes it back; a move
// never takes back a cursor another view pushed; a pointer away from the panel is left alone.
TEST_F(PopupPointerHandlerTest, HidesThePointerOnceAndShowsItAtTheNextMove)
{
    struct Case {
        const char* name;
        bool overPanel;
        int takeovers;
        int moves;
        int otherViewsCursor; // pushed before, or kNoOverride
        int shape;
        bool hidden;
    };
    const Case cases[] = {
        {"a takeover", true, 1, 0, kNoOverride, Qt::BlankCursor, true},
        {"two takeovers, one move", true, 2, 1, kNoOverride, kNoOverride, false},
        {"a move alone", true, 0, 1, Qt::IBeamCursor, Qt::IBeamCursor, false},
        {"a takeover over another view's cursor, then a move", true, 1, 1, Qt::IBeamCursor, Qt::IBeamCursor, false},
        {"the pointer away from the panel", false, 2, 0, kNoOverride, kNoOverride, false},
    };
    show();
    panel->move(100, 100);
    drainMainThread();
    PopupPointerHandler& pointer = root->pointer();
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QRect frame = panel->frameGeometry();
        QCursor::setPos(testCase.overPanel ? frame.center() : frame.bottomRight() + QPoint(50, 50));
        if (testCase.otherViewsCursor != kNoOverride)
            QApplication::setOverrideCursor(QCursor(Qt::CursorShape(testCase.otherViewsCursor)));
        for (int step = 0; step < testCase.takeovers; ++step)
            pointer.keyboardTookOver();
        for (int step = 0; step < testCase.moves; ++step)
            pointer.moved();
        EXPECT_EQ(overrideShape(), testCase.shape);
        EXPECT_EQ(pointer.pointerHidden(), testCase.hidden);

        pointer.moved();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

} // namespace
} // namespace tovanel::testing
