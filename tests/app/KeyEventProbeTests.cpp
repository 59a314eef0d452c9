/*
 * Checks how long the shared KeyEventProbe reports a key as being delivered: through the handler
 * and beyond it, until the main thread's queue is drained or a mouse press is observed. The first
 * half sends a real event, the second feeds the probe directly.
 */
#include "app/KeyEventProbe.h"
#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(KeyEventProbe, AnswersTrueWhileAKeyIsDeliveredUntilTheLoopReturnsOrThePointerMoves)
{
    KeyEventProbe& probe = KeyEventProbe::shared();
    QObject target;
    bool seenDuringDelivery = false;
    struct Receiver : QObject {
        KeyEventProbe* probe = nullptr;
        bool* seen = nullptr;
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                *seen = probe->deliveringKey();
            return QObject::event(e);
        }
    } receiver;
    receiver.probe = &probe;
    receiver.seen = &seenDuringDelivery;

    QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
    QCoreApplication::sendEvent(&receiver, &press);
    EXPECT_TRUE(seenDuringDelivery);
    EXPECT_TRUE(probe.deliveringKey());
    // The flag outlives sendEvent; it falls only when the main thread gets to its queued work.
    drainMainThread();
    EXPECT_FALSE(probe.deliveringKey());

    QKeyEvent release(QEvent::KeyRelease, Qt::Key_N, Qt::ControlModifier);
    // The flag was just cleared, so the true below comes from the key release alone.
    probe.observe(release);
    EXPECT_TRUE(probe.deliveringKey());
    QMouseEvent click(
        QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    probe.observe(click);
    EXPECT_FALSE(probe.deliveringKey());
}

} // namespace
} // namespace tovanel
