/*
 * Watches the application's events and keeps one flag: a key event raises it, and a queued call or
 * pointer input lowers it. Events are only observed, then passed on to the base filter.
 */
#include "app/KeyEventProbe.h"

#include <QCoreApplication>
#include <QEvent>

namespace tovanel {

KeyEventProbe::KeyEventProbe(QObject* parent)
    : QObject(parent)
{ }

KeyEventProbe& KeyEventProbe::shared()
{
    // The application must exist before the first call, as it becomes the probe's parent and is
    // what the filter is installed on.
    static KeyEventProbe* probe = [] {
        auto* made = new KeyEventProbe(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return *probe;
}

void KeyEventProbe::observe(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        m_deliveringKey = true;
        const quint64 generation = ++m_keyGeneration;
        // Runs once the event loop is back, after this key's delivery (and anything it sent synchronously).
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                // Only the newest key's reset counts: if key 2 arrives before the reset of key 1
                // has run, that reset compares 1 with 2 and leaves the flag up.
                if (generation == m_keyGeneration)
                    m_deliveringKey = false;
            },
            Qt::QueuedConnection);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        m_deliveringKey = false;
        break;
    default:
        break;
    }
}

bool KeyEventProbe::eventFilter(QObject* watched, QEvent* event)
{
    observe(*event);
    return QObject::eventFilter(watched, event);
}

} // namespace tovanel
