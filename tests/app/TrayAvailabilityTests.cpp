/*
 * Checks how a system tray is looked for and what is made of the answers. Two tests give
 * TrayAvailability probes that park its callbacks in a HeldProbes, so the test decides when and in
 * which order they are answered. A refresh adds one callback to each list, and answering both
 * settles trayUnavailable in AppSettings. The last test runs the real StatusNotifier probe on the
 * session bus against a StandInWatcher, and is skipped where there is no bus or a watcher already
 * runs.
 */
#include "AppTestSupport.h"
#include "app/tray/TrayAvailability.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Probes that answer when the test says.
struct HeldProbes {
    // Callbacks lie in the order of the asks: index 1 belongs to the second refresh, which lets a
    // test answer an old ask after a newer one has begun.
    QList<std::function<void(bool)>> statusNotifier;
    QList<std::function<void(bool)>> xembed;

    // The probes capture this, so the HeldProbes has to stay in place and outlive the tray that
    // calls them. Both tests declare it before the tray, which destroys it after.
    TrayAvailability::Probes probes()
    {
        return {[this](std::function<void(bool)> answer) { statusNotifier.append(std::move(answer)); },
            [this](std::function<void(bool)> answer) { xembed.append(std::move(answer)); }};
    }
};

TEST(TrayAvailabilityTests, EitherKindOfTrayIsATrayAndTheAnswerWaitsForBoth)
{
    // One kind is enough: {false, true} leaves a tray available, and just {false, false} makes it
    // unavailable.
    const struct {
        bool statusNotifier;
        bool xembed;
        bool unavailable;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.statusNotifier) + std::to_string(c.xembed));
        testing::InMemoryUserDefaults defaults;
        AppSettings settings(defaults, {});
        HeldProbes held;
        TrayAvailability tray(settings, held.probes());
        tray.refresh();
        ASSERT_EQ(held.statusNotifier.size(), 1);
        // Even a true here, which would settle the matter by itself, leaves the result open until
        // the other probe has answered.
        held.statusNotifier.first()(c.statusNotifier);
        EXPECT_FALSE(tray.answered());
        EXPECT_FALSE(settings.trayUnavailable()) << "nothing is decided on half an answer";
        held.xembed.first()(c.xembed);
        EXPECT_TRUE(tray.answered());
        EXPECT_EQ(settings.trayUnavailable(), c.unavailable);
    }
}

TEST(TrayAvailabilityTests, ATrayThatComesLaterIsFoundByAskingAgain)
{
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    HeldProbes held;
    TrayAvailability tray(settings, held.probes());
    tray.refresh();
    // A second ask overtakes the first: the first one's late answers say nothing.
    tray.refresh();
    held.statusNotifier[0](true);
    held.xembed[0](true);
    EXPECT_FALSE(tray.answered());
    held.statusNotifier[1](false);
    held.xembed[1](false);
    EXPECT_TRUE(settings.trayUnavailable());
    // A panel starting after Tovanel.
    tray.refresh();
    held.statusNotifier[2](false);
    held.xembed[2](true);
    EXPECT_FALSE(settings.trayUnavailable());
}

// The StatusNotifierWatcher of a desktop panel, with or without a host registered.
class StandInWatcher final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered SCRIPTABLE true)

public:
    bool registered = false;
    bool hostRegistered() const { return registered; }
};

TEST(TrayAvailabilityTests, TheStatusNotifierProbeAsksTheWatcherOnTheBus)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    if (bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")))
        GTEST_SKIP() << "a watcher runs on this bus";
    const TrayAvailability::Probe probe = TrayAvailability::desktopProbes(bus).statusNotifierHost;
    // Turns the probe's asynchronous answer into a return value by waiting up to five seconds. A
    // missing answer fails the inner check and reads as true, so it fails the "no host"
    // expectations as well.
    const auto ask = [&probe] {
        std::optional<bool> answer;
        probe([&answer](bool there) { answer = there; });
        EXPECT_TRUE(testing::waitUntil([&answer] { return answer.has_value(); }, 5000));
        return answer.value_or(true);
    };
    EXPECT_FALSE(ask()) << "no watcher: no host";

    // The watcher gets a named connection of its own, so the probe on the shared one asks another
    // peer on the bus.
    QDBusConnection service
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tovanel-test-watcher"));
    StandInWatcher watcher;
    // The object is exported before the name is claimed, so whoever sees the name finds the
    // property behind it.
    ASSERT_TRUE(service.registerObject(
        QStringLiteral("/StatusNotifierWatcher"), &watcher, QDBusConnection::ExportScriptableProperties));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    EXPECT_FALSE(ask()) << "a watcher without a host is no tray";
    // No signal goes out with this change; the next ask sees it because the property is read again
    // through its getter.
    watcher.registered = true;
    EXPECT_TRUE(ask());
    // A named connection stays open in QtDBus until it is disconnected by name.
    service.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    QDBusConnection::disconnectFromBus(QStringLiteral("tovanel-test-watcher"));
}

} // namespace
} // namespace tovanel

#include "TrayAvailabilityTests.moc"
