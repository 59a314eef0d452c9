/*
 * Asks two probes whether the desktop has a tray and writes the joined answer into the settings.
 * refresh() opens a numbered round and calls both probes; their answers meet in probeAnswered(),
 * which settles the round at the second one and, when no tray was found, starts the timer that
 * leads back to refresh(). followBus() adds bus signals as further triggers. The round number, the
 * pending count and the found flag carry the state between these steps.
 */
#include "app/tray/TrayAvailability.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/linux/X11SelectionProbe.h"
#include "settings/AppSettings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>

namespace tovanel {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

TrayAvailability::Probes TrayAvailability::desktopProbes(QDBusConnection bus)
{
    Probes probes;
    probes.statusNotifierHost = [bus](std::function<void(bool)> answer) {
        if (!bus.isConnected()) {
            answer(false);
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << kWatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
        // No watcher on the bus answers at once with an error; a watcher that hangs is given two seconds.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000));
        // The watcher has no parent, so its own handler has to delete it, and does so through the
        // event loop because the signal is still being delivered.
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
            [answer = std::move(answer)](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                finished->deleteLater();
                // An error reply, the timeout included, counts as no host.
                answer(!reply.isError() && reply.value().variant().toBool());
            });
    };
    probes.xembedTray = [](std::function<void(bool)> answer) { probeSystemTrayManager(std::move(answer)); };
    return probes;
}

TrayAvailability::TrayAvailability(AppSettings& settings, Probes probes, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_probes(std::move(probes))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &TrayAvailability::refresh);
}

void TrayAvailability::refresh()
{
    m_retry.stop();
    const quint64 round = ++m_round;
    // Set before a probe is called, because a probe may answer inside the call: on a disconnected
    // bus the first answer takes the count from 2 to 1 and the round still waits for the other.
    m_pending = 2;
    m_anyTray = false;
    QPointer<TrayAvailability> self(this);
    for (const Probe& probe : {m_probes.statusNotifierHost, m_probes.xembedTray}) {
        if (!probe) {
            probeAnswered(round, false);
            continue;
        }
        probe([self, round](bool trayThere) {
            if (self)
                self->probeAnswered(round, trayThere);
        });
    }
}

void TrayAvailability::followBus(QDBusConnection bus)
{
    if (!bus.isConnected())
        return;
    // The bus connects to a slot by name and refresh() is not declared as one, hence
    // hostRegistered().
    bus.connect(kWatcherService, kWatcherPath, kWatcherInterface, QStringLiteral("StatusNotifierHostRegistered"), this,
        SLOT(hostRegistered()));
    auto* services = new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    // Also fires when the watcher service goes away, so a lost tray is noticed too.
    connect(services, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayAvailability::refresh);
}

void TrayAvailability::hostRegistered()
{
    refresh();
}

void TrayAvailability::probeAnswered(quint64 round, bool trayThere)
{
    // An answer of an earlier round, overtaken by a newer ask, says nothing.
    if (round != m_round || m_pending == 0)
        return;
    // One yes is enough: false, then true gives m_anyTray true at pending 0, so unavailable is
    // false.
    m_anyTray = m_anyTray || trayThere;
    if (--m_pending > 0)
        return;
    m_answered = true;
    const bool unavailable = !m_anyTray;
    if (diagnosticsEnabled())
        log::Logger(QStringLiteral("app")).info(QStringLiteral("tray: %1").arg(unavailable ? "none" : "present"));
    // Written only on a change, so a retry that again finds nothing leaves the settings alone.
    if (unavailable != m_settings.trayUnavailable())
        m_settings.setTrayUnavailable(unavailable);
    if (unavailable)
        m_retry.start();
    Q_EMIT settled();
}

} // namespace tovanel
