#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace tovanel {

// The XDG desktop portal's global shortcuts (org.freedesktop.portal.GlobalShortcuts), through which a Wayland desktop
// that offers them hands us the presses of one shortcut over every window.
//
// At start the portal's version is read; a portal without the interface (or version 0) is unavailable. A binding
// opens a session of its own and asks the portal to bind our one shortcut to the preferred trigger; the desktop may
// ask the user, and tells in its answer whether it did. A new binding closes the session of the last one. Every call
// is asynchronous: the GUI thread never waits for the bus. Main thread only.
class GlobalShortcutsPortal final : public QObject {
    Q_OBJECT

public:
    enum class State {
        checking, // the version is being read
        unavailable, // no portal, or one without global shortcuts
        idle, // available, nothing bound (yet)
        binding, // a session is opening or the shortcut is being bound
        bound, // the portal carries the shortcut
        refused, // the portal (or the user) did not bind it
    };
    Q_ENUM(State)

    // The shortcut's id in our sessions.
    static constexpr const char* kShortcutId = "toggle-popup";

    // `service` is the portal's bus name (tests name a stand-in).
    explicit GlobalShortcutsPortal(QDBusConnection bus = QDBusConnection::sessionBus(),
        QString service = QStringLiteral("org.freedesktop.portal.Desktop"), QObject* parent = nullptr);
    ~GlobalShortcutsPortal() override;

    // Reads the portal's version; once known the state leaves `checking`.
    void start();
    // Binds the shortcut to the trigger (the shortcuts' text form, "CTRL+ALT+v"), with the description the desktop
    // shows beside it. Waits for the version check when it is still running. An empty trigger only closes the session.
    void bind(const QString& trigger, const QString& description);

    State state() const { return m_state; }
    quint32 version() const { return m_version; }

Q_SIGNALS:
    void stateChanged(tovanel::GlobalShortcutsPortal::State state);
    // A press of the bound shortcut (the portal's time stamp, milliseconds).
    void activated(quint64 timestamp);

private Q_SLOTS:
    void onActivated(
        const QDBusObjectPath& session, const QString& shortcut, qulonglong timestamp, const QVariantMap& options);
    void onResponse(uint response, const QVariantMap& results);

private:
    enum class Waiting { nothing, session, binding };

    void setState(State state);
    void openSession();
    void bindInSession();
    void closeSession();
    // Calls the method with a request token and waits for its Response on the request's object.
    void request(const QString& method, const QVariantList& arguments, Waiting waiting);
    QString requestPath(const QString& token) const;
    QString nextToken();

    QDBusConnection m_bus;
    QString m_service;
    State m_state = State::checking;
    quint32 m_version = 0;
    QString m_trigger;
    QString m_description;
    bool m_bindWanted = false;
    QString m_session;
    QString m_requestPath;
    Waiting m_waiting = Waiting::nothing;
    quint64 m_tokens = 0;
};

} // namespace tovanel
