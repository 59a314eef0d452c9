/*
 * Binds one shortcut over D-Bus as a chain of asynchronous steps: the version is read, a session
 * is created, and the answer to that starts the binding, whose own answer settles the state. Both
 * portal calls go through request, which follows one request at a time: m_requestPath tells whose
 * Response is heard, m_waiting what it will mean. A trigger given while the version is still being
 * read is kept in the members and bound when the check succeeds. Presses come in as a separate bus
 * signal and are matched against the current session.
 */
#include "platform/wayland/GlobalShortcutsPortal.h"

#include "platform/Log.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

// One entry of the shortcuts list the portal takes: a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// Qt derives the D-Bus signature from this operator, so the id has to go before the properties and
// both inside one structure: that yields (sa{sv}). The reading operator below must keep the same
// order.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, which is why the
// unnamed namespace closes before it and another opens inside tovanel.
Q_DECLARE_METATYPE(PortalShortcut)

namespace tovanel {

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("hotkey"));
    return instance;
}

// A session handle or request path as the portal answers it: an object path, or a string in older portals.
QString pathOf(const QVariant& value)
{
    // An object path does not convert to text through toString, so it is unpacked by its exact
    // type. A missing result is an invalid variant and gives an empty string, which onResponse
    // takes as no session.
    if (value.canConvert<QDBusObjectPath>() && value.metaType() == QMetaType::fromType<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    return value.toString();
}

} // namespace

GlobalShortcutsPortal::GlobalShortcutsPortal(QDBusConnection bus, QString service, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_service(std::move(service))
{
    // The shortcut and the list of it both need registering before bindInSession can put such a
    // list into a message.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

GlobalShortcutsPortal::~GlobalShortcutsPortal()
{
    // Close is sent without waiting for a reply. Calls still pending have watchers that are
    // children of this object, so their handlers do not run after it is gone.
    closeSession();
}

void GlobalShortcutsPortal::setState(State state)
{
    // Listeners hear changes only: a second bind while the first is still binding emits nothing
    // new. The member is set before the signal, so a slot that asks state() reads the new value.
    if (state == m_state) {
        return;
    }
    m_state = state;
    Q_EMIT stateChanged(state);
}

void GlobalShortcutsPortal::start()
{
    if (!m_bus.isConnected()) {
        setState(State::unavailable);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_service, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << kInterface << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        // A missing portal service and a portal without this interface both end here, as an error
        // reply to the property read.
        if (reply.isError()) {
            logger().info(QStringLiteral("no global shortcuts portal: %1").arg(reply.error().message()));
            setState(State::unavailable);
            return;
        }
        // A value that is not a number reads as 0 and is turned down by the check below.
        m_version = reply.value().variant().toUInt();
        if (m_version < 1) {
            logger().info(QStringLiteral("the global shortcuts portal speaks version %1: not used").arg(m_version));
            setState(State::unavailable);
            return;
        }
        // Subscribed here on the portal's object, not per session, so the subscription outlasts a
        // rebind and onActivated has to compare the session itself.
        m_bus.connect(m_service, kPath, kInterface, QStringLiteral("Activated"), this,
            SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        logger().info(QStringLiteral("the desktop offers global shortcuts (portal version %1)").arg(m_version));
        setState(State::idle);
        if (m_bindWanted) {
            openSession();
        }
    });
}

void GlobalShortcutsPortal::bind(const QString& trigger, const QString& description)
{
    // Stored before the state is looked at, so that the handler in start finds the latest trigger
    // when the version check ends; of several early calls the last one counts.
    m_trigger = trigger;
    m_description = description;
    m_bindWanted = !trigger.isEmpty();
    if (m_state == State::checking || m_state == State::unavailable) {
        return; // bound once the version is known, if there is a portal
    }
    // The old session goes first. Clearing m_session also makes onActivated ignore presses that
    // still arrive for it.
    closeSession();
    if (!m_bindWanted) {
        setState(State::idle);
        return;
    }
    openSession();
}

QString GlobalShortcutsPortal::nextToken()
{
    // Sessions and requests draw on the same counter, so no token repeats within this object: the
    // first binding uses tovanel1 for the session, tovanel2 for CreateSession and tovanel3 for
    // BindShortcuts.
    return QStringLiteral("tovanel%1").arg(++m_tokens);
}

QString GlobalShortcutsPortal::requestPath(const QString& token) const
{
    // The portal builds the request's path from the caller's unique bus name, without the colon
    // and with dots as underscores. The name ":1.42" and the token "tovanel2" give
    // ".../request/1_42/tovanel2".
    QString sender = m_bus.baseService();
    if (sender.startsWith(QLatin1Char(':'))) {
        sender.remove(0, 1);
    }
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void GlobalShortcutsPortal::request(const QString& method, const QVariantList& arguments, Waiting waiting)
{
    const QString token = nextToken();
    // Listening before the call: the response may come before the call's own reply.
    if (!m_requestPath.isEmpty()) {
        m_bus.disconnect(m_service, m_requestPath, QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    }
    // From here on the reply to an earlier call no longer matches m_requestPath and is dropped by
    // the handler below.
    m_requestPath = requestPath(token);
    m_waiting = waiting;
    m_bus.connect(m_service, m_requestPath, QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));

    QVariantList withToken = arguments;
    // The options map has to be the last argument. It is taken off, given the token and put back,
    // so entries the caller set, such as session_handle_token, survive.
    QVariantMap options = withToken.isEmpty() ? QVariantMap() : withToken.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    withToken.append(options);
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, kPath, kInterface, method);
    call.setArguments(withToken);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    const QString expected = m_requestPath;
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this, method, expected](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *finished;
            // This also happens when the Response overtakes the reply: onResponse has then already
            // sent BindShortcuts, and the late reply to CreateSession must not put the old path
            // back.
            if (expected != m_requestPath) {
                return; // superseded by a later request
            }
            if (reply.isError()) {
                logger().failed(QStringLiteral("global shortcuts: %1").arg(method), reply.error().message());
                // A failed call brings no Response, so the wait ends here; otherwise the state
                // would stay at binding.
                m_waiting = Waiting::nothing;
                setState(State::refused);
                return;
            }
            const QString handle = reply.value().path();
            if (handle != m_requestPath) {
                // A portal older than the token convention answers on a path of its own.
                m_bus.disconnect(m_service, m_requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
                m_requestPath = handle;
                m_bus.connect(m_service, m_requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
            }
        });
}

void GlobalShortcutsPortal::openSession()
{
    setState(State::binding);
    QVariantMap options;
    // This token names the session; request adds another one, under handle_token, that names the
    // request.
    options.insert(QStringLiteral("session_handle_token"), nextToken());
    request(QStringLiteral("CreateSession"), {options}, Waiting::session);
}

void GlobalShortcutsPortal::bindInSession()
{
    QVariantMap properties;
    properties.insert(QStringLiteral("description"), m_description);
    properties.insert(QStringLiteral("preferred_trigger"), m_trigger);
    const QList<PortalShortcut> shortcuts {PortalShortcut {QString::fromLatin1(kShortcutId), properties}};
    // The empty map at the end is what request takes off as options. Without it, the argument
    // before it would be taken off in its place.
    request(QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString(), QVariantMap()},
        Waiting::binding);
}

void GlobalShortcutsPortal::closeSession()
{
    if (m_session.isEmpty()) {
        return;
    }
    // Close is called on the session's own object path, not on the portal's. The reply is not
    // watched, since nothing here depends on it.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        m_service, m_session, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close"));
    m_bus.asyncCall(call);
    m_session.clear();
}

void GlobalShortcutsPortal::onResponse(uint response, const QVariantMap& results)
{
    // The expectation is cleared before it is acted on, because bindInSession sets a new one;
    // clearing it afterwards would lose the answer to BindShortcuts. A repeated Response finds
    // nothing awaited and is ignored.
    const Waiting waiting = std::exchange(m_waiting, Waiting::nothing);
    switch (waiting) {
    case Waiting::nothing:
        return;
    case Waiting::session:
        m_session = pathOf(results.value(QStringLiteral("session_handle")));
        // Answer 0 means success in the portal's requests. An answer without a handle counts as a
        // refusal too, since the binding needs the session's path.
        if (response != 0 || m_session.isEmpty()) {
            logger().notice(QStringLiteral("the global shortcuts portal opened no session (answer %1)").arg(response));
            m_session.clear();
            setState(State::refused);
            return;
        }
        bindInSession();
        return;
    case Waiting::binding:
        if (response != 0) {
            logger().notice(QStringLiteral("the desktop did not bind the shortcut (answer %1)").arg(response));
            // The session stays in m_session although the binding failed; the next bind or the
            // destructor closes it.
            setState(State::refused);
            return;
        }
        logger().info(QStringLiteral("the desktop's global shortcuts carry the hot key"));
        setState(State::bound);
        return;
    }
}

void GlobalShortcutsPortal::onActivated(
    const QDBusObjectPath& session, const QString& shortcut, qulonglong timestamp, const QVariantMap&)
{
    // The signal covers the sessions and shortcuts of the portal, so both the handle and the id
    // must match.
    if (session.path() == m_session && shortcut == QLatin1String(kShortcutId)) {
        Q_EMIT activated(timestamp);
    }
}

} // namespace tovanel
