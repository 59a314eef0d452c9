#include "platform/wayland/GlobalShortcutsPortal.h"

#include "app/AppTestSupport.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

const QString kDesktop = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// The desktop portal's global shortcuts as a desktop would offer them, on a bus connection of its own: the version
// property, sessions, bindings answered through request objects, and the presses of a bound shortcut.
class PortalStandIn final : public QDBusVirtualObject {
public:
    // What the version query gets: none answers with an error, version0 with the number 0,
    // version1 with 1. Only the last should make the client usable.
    enum class Offer { none, version0, version1 };

    struct Binding {
        QString session;
        QString id;
        QString trigger;
        QString description;
    };

    explicit PortalStandIn(Offer offer)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal-stand-in")))
        , m_offer(offer)
    {
        m_bus.registerVirtualObject(kDesktop, this, QDBusConnection::SubPath);
    }

    ~PortalStandIn() override
    {
        m_bus.unregisterObject(kDesktop, QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-stand-in"));
    }

    // The connection's unique name, such as ":1.42". Tests hand it to the client as the service,
    // so no well-known name has to be claimed and a real portal on the bus stays out of the way.
    QString service() const { return m_bus.baseService(); }
    // Response code for later bindings: 0 is success, anything else a failure. CreateSession is
    // not affected and still answers 0.
    void setBindAnswer(uint answer) { m_bindAnswer = answer; }
    const QList<Binding>& bindings() const { return m_bindings; }
    const QStringList& closedSessions() const { return m_closed; }

    // A press of the bound shortcut, as the desktop tells every client.
    void press(const QString& session, const QString& shortcut)
    {
        // A signal carries no destination, so it reaches whoever listens. The client itself has to
        // compare session and shortcut id.
        QDBusMessage activated = QDBusMessage::createSignal(kDesktop, kShortcuts, QStringLiteral("Activated"));
        activated << QVariant::fromValue(QDBusObjectPath(session)) << shortcut << qulonglong(1234) << QVariantMap();
        m_bus.send(activated);
    }

    QString introspect(const QString&) const override { return QString(); }

    // Returning true says a reply was sent or will do; false leaves the call to Qt, which answers
    // it with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get")) {
            if (m_offer == Offer::none) {
                connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                    QStringLiteral("no such interface")));
            } else {
                // Properties.Get returns a variant, hence the QDBusVariant around the number; the
                // uint cast fixes the type on the wire.
                connection.send(
                    message.createReply(QVariant::fromValue(QDBusVariant(uint(m_offer == Offer::version1 ? 1 : 0)))));
            }
            return true;
        }
        // Close has no arguments naming the session: the path it is called on is the session.
        if (message.interface() == QLatin1String("org.freedesktop.portal.Session")
            && member == QLatin1String("Close")) {
            m_closed.append(message.path());
            connection.send(message.createReply());
            return true;
        }
        // Other interfaces must be turned away before the arguments are read, as last() below
        // needs a non-empty list.
        if (message.interface() != kShortcuts) {
            return false;
        }
        // The portal's path convention: sender ":1.42" becomes "1_42", and with the token "t1" the
        // request is .../request/1_42/t1. A client can work this path out beforehand and listen on
        // it before it calls.
        const QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().last());
        const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                    .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        if (member == QLatin1String("CreateSession")) {
            const QString session = QStringLiteral("/org/freedesktop/portal/desktop/session/%1/%2")
                                        .arg(sender, options.value(QStringLiteral("session_handle_token")).toString());
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            // The session handle travels as a plain string here, not as an object path.
            respond(request, 0, {{QStringLiteral("session_handle"), session}});
            return true;
        }
        if (member == QLatin1String("BindShortcuts")) {
            const QString session = qdbus_cast<QDBusObjectPath>(message.arguments().at(0)).path();
            // Must stay const: on a non-const QDBusArgument, beginStructure() picks the overload
            // for writing. The list is an array of (id, properties) structures, unpacked by hand.
            const QDBusArgument list = message.arguments().at(1).value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                QString id;
                QVariantMap properties;
                list.beginStructure();
                list >> id >> properties;
                list.endStructure();
                // Recorded whatever the answer will be, and kept over later calls, so a second
                // bind of one shortcut makes the size 2.
                m_bindings.append({session, id, properties.value(QStringLiteral("preferred_trigger")).toString(),
                    properties.value(QStringLiteral("description")).toString()});
            }
            list.endArray();
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            respond(request, m_bindAnswer, {});
            return true;
        }
        return false;
    }

private:
    // Answers a request once its call has been replied to, as the portal does.
    void respond(const QString& request, uint answer, const QVariantMap& results)
    {
        QTimer::singleShot(10, [bus = m_bus, request, answer, results] {
            QDBusMessage response = QDBusMessage::createSignal(
                request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response << answer << results;
            QDBusConnection(bus).send(response);
        });
    }

    QDBusConnection m_bus;
    Offer m_offer;
    uint m_bindAnswer = 0;
    QList<Binding> m_bindings;
    QStringList m_closed;
};

using State = GlobalShortcutsPortal::State;

class GlobalShortcutsPortalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running.
        if (!QDBusConnection::sessionBus().isConnected()) {
            GTEST_SKIP() << "needs a session bus (run under scripts/with-desktop.sh)";
        }
    }
};

TEST_F(GlobalShortcutsPortalTest, OnlyAPortalThatSpeaksAVersionOfGlobalShortcutsIsUsed)
{
    struct Case {
        PortalStandIn::Offer offer;
        State state;
    };
    for (const Case& example : {Case {PortalStandIn::Offer::none, State::unavailable},
             Case {PortalStandIn::Offer::version0, State::unavailable},
             Case {PortalStandIn::Offer::version1, State::idle}}) {
        PortalStandIn portal(example.offer);
        GlobalShortcutsPortal shortcuts(QDBusConnection::sessionBus(), portal.service());
        EXPECT_EQ(shortcuts.state(), State::checking);
        shortcuts.start();
        ASSERT_TRUE(testing::waitUntil([&] { return shortcuts.state() != State::checking; }));
        EXPECT_EQ(shortcuts.state(), example.state);
        // Asked to bind, a portal that is not there binds nothing.
        shortcuts.bind(QStringLiteral("CTRL+SHIFT+v"), QStringLiteral("Show or hide Tovanel"));
        testing::spinFor(50);
        // One comparison covers the three cases: with version1 both sides are false, otherwise
        // both are true. The wait before it leaves room for the delayed session answer and the
        // bind that follows.
        EXPECT_EQ(portal.bindings().isEmpty(), example.state == State::unavailable);
    }
}

TEST_F(GlobalShortcutsPortalTest, TheBoundShortcutsPressesComeThroughAndOnlyThose)
{
    PortalStandIn portal(PortalStandIn::Offer::version1);
    GlobalShortcutsPortal shortcuts(QDBusConnection::sessionBus(), portal.service());
    int presses = 0;
    QObject::connect(&shortcuts, &GlobalShortcutsPortal::activated, [&] { ++presses; });
    // Asked before the version is known: bound once it is.
    shortcuts.bind(QStringLiteral("CTRL+SHIFT+v"), QStringLiteral("Show or hide Tovanel"));
    shortcuts.start();
    ASSERT_TRUE(testing::waitUntil([&] { return shortcuts.state() == State::bound; }));
    ASSERT_EQ(portal.bindings().size(), 1);
    // A copy, since the second bind below appends to the list this element lives in.
    const PortalStandIn::Binding bound = portal.bindings().first();
    EXPECT_EQ(bound.id, QLatin1String(GlobalShortcutsPortal::kShortcutId));
    EXPECT_EQ(bound.trigger, QStringLiteral("CTRL+SHIFT+v"));
    EXPECT_EQ(bound.description, QStringLiteral("Show or hide Tovanel"));

    portal.press(bound.session, bound.id);
    ASSERT_TRUE(testing::waitUntil([&] { return presses == 1; }));
    // Another shortcut, or another client's session, is not ours.
    portal.press(bound.session, QStringLiteral("something-else"));
    portal.press(QStringLiteral("/org/freedesktop/portal/desktop/session/other/s1"), bound.id);
    // That nothing arrives can't be waited for as a condition, so a wrongly accepted press gets
    // 100 ms to show up.
    testing::spinFor(100);
    EXPECT_EQ(presses, 1);

    // A new combo: the old session is closed and the new one carries it.
    shortcuts.bind(QStringLiteral("ALT+space"), QStringLiteral("Show or hide Tovanel"));
    // The state was already bound before this call, so it proves nothing alone; the second
    // recorded binding shows that the new request arrived.
    ASSERT_TRUE(testing::waitUntil([&] { return portal.bindings().size() == 2 && shortcuts.state() == State::bound; }));
    EXPECT_EQ(portal.closedSessions(), QStringList {bound.session});
    EXPECT_EQ(portal.bindings().last().trigger, QStringLiteral("ALT+space"));
    // The old session's press goes first. With the count at 1, only the new session's press may
    // raise it, to 2; accepting both would give 3, which the pause below lets surface.
    portal.press(bound.session, bound.id);
    portal.press(portal.bindings().last().session, bound.id);
    ASSERT_TRUE(testing::waitUntil([&] { return presses == 2; }));
    testing::spinFor(100);
    EXPECT_EQ(presses, 2);
}

TEST_F(GlobalShortcutsPortalTest, ABindingTheDesktopRefusesIsToldAsRefused)
{
    PortalStandIn portal(PortalStandIn::Offer::version1);
    // Set before binding, because the answer is read when the BindShortcuts call arrives. The
    // session is still created normally, so the refusal comes from the binding itself.
    portal.setBindAnswer(1);
    GlobalShortcutsPortal shortcuts(QDBusConnection::sessionBus(), portal.service());
    shortcuts.start();
    shortcuts.bind(QStringLiteral("CTRL+SHIFT+v"), QStringLiteral("Show or hide Tovanel"));
    ASSERT_TRUE(testing::waitUntil([&] { return shortcuts.state() == State::refused; }));
}

} // namespace
} // namespace tovanel
