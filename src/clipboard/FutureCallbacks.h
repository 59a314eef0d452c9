#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QObject>

#include <utility>

namespace tovanel {

// Calls `callback(future)` on the context's thread once the future has finished (also when it was cancelled), always
// from the event loop, never inline. Nothing is called when the context is destroyed first.
template<typename T, typename F> void whenFinished(QObject* context, QFuture<T> future, F&& callback)
{
    if (future.isFinished()) {
        QMetaObject::invokeMethod(
            context, [future, callback = std::forward<F>(callback)]() mutable { callback(future); },
            Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(
        watcher, &QFutureWatcherBase::finished, context, [watcher, callback = std::forward<F>(callback)]() mutable {
            watcher->deleteLater();
            callback(watcher->future());
        });
    watcher->setFuture(std::move(future));
}

// The future's result, or the fallback when it has none (it was cancelled or failed).
template<typename T> T resultOf(const QFuture<T>& future, T fallback)
{
    return future.resultCount() > 0 ? future.result() : fallback;
}

// The context for a `then` continuation that must run on the main thread and checks for itself whether the object it
// serves still exists. Naming that object as the context instead makes Qt assert (in debug builds) when the object is
// destroyed before the future finishes.
inline QObject* continuationContext()
{
    return QCoreApplication::instance();
}

} // namespace tovanel
