#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;

// Whether the desktop has a tray to show the status item in, written into the settings' `trayUnavailable`: a
// StatusNotifier host registered with the StatusNotifierWatcher on the session bus (asked with an asynchronous call),
// or an XEmbed tray manager owning its selection (asked off the GUI thread). These are the two trays
// QSystemTrayIcon::isSystemTrayAvailable looks for, asked without making the GUI thread wait for the bus or the X
// server. A host that registers later is heard on the bus; while there is none the desktop is asked again every
// minute, since a panel may start after Tovanel. Main thread only.
class TrayAvailability final : public QObject {
    Q_OBJECT

public:
    // Each probe answers once, on the main thread, whether its kind of tray is there.
    using Probe = std::function<void(std::function<void(bool)> answer)>;
    struct Probes {
        Probe statusNotifierHost;
        Probe xembedTray;
    };
    // The session bus's StatusNotifierWatcher and the X server's tray selection.
    static Probes desktopProbes(QDBusConnection bus);

    static constexpr int kRetryMs = 60'000;

    TrayAvailability(AppSettings& settings, Probes probes, QObject* parent = nullptr);

    // Asks both again; the settings change once both answered.
    void refresh();
    // Follows the bus: a StatusNotifier host registering (or the watcher coming up) asks again.
    void followBus(QDBusConnection bus);
    // Whether both probes have answered once.
    bool answered() const { return m_answered; }

Q_SIGNALS:
    // Both probes answered (after the settings were written).
    void settled();

private Q_SLOTS:
    void hostRegistered();

private:
    void probeAnswered(quint64 round, bool trayThere);

    AppSettings& m_settings;
    Probes m_probes;
    QTimer m_retry;
    quint64 m_round = 0;
    int m_pending = 0;
    bool m_anyTray = false;
    bool m_answered = false;
};

} // namespace tovanel
