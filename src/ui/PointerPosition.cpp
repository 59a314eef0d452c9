#include "ui/PointerPosition.h"

#include "platform/PointerWatcher.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tovanel {

namespace {

// The watcher reads device pixels; Qt's global coordinates equal them only when no screen is scaled.
bool screensUnscaled()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::all_of(screens.begin(), screens.end(), [](const QScreen* s) { return s->devicePixelRatio() == 1.0; });
}

} // namespace

QPoint pointerPosition()
{
    if (const PointerWatcher* watcher = PointerWatcher::installed()) {
        if (const std::optional<QPoint> reading = watcher->latest(); reading && screensUnscaled()) {
            return *reading;
        }
    }
    return QCursor::pos();
}

} // namespace tovanel
