#include "platform/linux/InputContextWarmup.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

// The platform's input context is reached through the platform integration's interface (QPA): no public interface
// makes the compose context read its table.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>

#include <memory>
#include <utility>

namespace tovanel {

namespace {

constexpr int kWarmDelayMs = 60;

bool focusTakesText(QObject* focus)
{
    if (!focus)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// A key press of no key (no symbol, no text): the compose context reads its table to filter it, matches nothing, and
// passes it on; the event goes nowhere else.
bool warmComposeContext()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformInputContext* context = integration ? integration->inputContext() : nullptr;
    if (!context || qstrcmp(context->metaObject()->className(), "QComposeInputContext") != 0)
        return true; // nothing to warm
    if (!focusTakesText(QGuiApplication::focusObject()))
        return false;
    const QKeyEvent probe(QEvent::KeyPress, 0, Qt::NoModifier, 0, 0, 0);
    context->filterEvent(&probe);
    return true;
}

} // namespace

void warmInputContextAtFirstTextFocus()
{
    static bool armed = false;
    if (std::exchange(armed, true))
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, [connection](QObject* focus) {
        if (!focusTakesText(focus))
            return;
        // In a turn of its own once the window that took the keyboard has drawn its first frame (a show takes some
        // 10 to 30 ms), and well before a person types into it.
        QTimer::singleShot(kWarmDelayMs, qApp, [connection] {
            if (*connection && warmComposeContext()) {
                QObject::disconnect(*connection);
                *connection = {};
            }
        });
    });
}

} // namespace tovanel
