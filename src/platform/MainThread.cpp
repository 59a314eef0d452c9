#include "platform/MainThread.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

#include <atomic>

namespace tovanel {

namespace {
// Calls queued by postToMain that have not run yet, so drainMainThread knows when the queue is empty.
std::atomic<int> g_pending {0};
} // namespace

void postToMain(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        log::Logger(QStringLiteral("threads")).fault(QStringLiteral("postToMain failed: no application object"));
        return;
    }
    g_pending.fetch_add(1, std::memory_order_acq_rel);
    QMetaObject::invokeMethod(
        app,
        [work = std::move(work)]() {
            g_pending.fetch_sub(1, std::memory_order_acq_rel);
            work();
        },
        Qt::QueuedConnection);
}

bool isMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

bool drainMainThread(int timeLimitMs)
{
    const QDeadlineTimer deadline(timeLimitMs);
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (g_pending.load(std::memory_order_acquire) == 0) {
            // One more pass for events posted by the calls that just ran.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (g_pending.load(std::memory_order_acquire) == 0) {
                return true;
            }
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::yieldCurrentThread();
    }
}

} // namespace tovanel
