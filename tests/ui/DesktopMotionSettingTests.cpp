/*
 * Checks where the reduced motion setting comes from: the settings portal on D-Bus when it
 * answers, otherwise a fallback source. The fixture gives the setting a callback that collects the
 * applied values and a factory that counts the fallbacks made. A test starts the setting and then
 * runs the event loop until a value arrives. The meaning is inverted on the way: animations off is
 * applied as true, for reduce.
 */
#include "platform/DesktopAnimationSetting.h"
#include "ui/DesktopMotionSetting.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QDeadlineTimer>

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace tovanel {
namespace {

// Keeps handling events while it waits, because D-Bus replies and calls queued to this thread are
// delivered by its event loop; a plain sleep would hold them back. A condition that already holds
// returns at once, and false means the time ran out.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The desktop's XSETTINGS as the test sets it; changes are told from another thread, as the X connection's are.
class FakeAnimationSetting final : public DesktopAnimationSetting {
public:
    // The flag is shared with the fixture, so a value stored later is seen here, and it stays
    // valid for as long as either side holds it.
    explicit FakeAnimationSetting(std::shared_ptr<std::atomic<bool>> enabled)
        : m_enabled(std::move(enabled))
    { }
    bool animationsEnabled() const override { return m_enabled->load(); }
    void observe(std::function<void()> changed) override
    {
        // The observer is static, one for the whole process: the latest call replaces the one
        // before, and tell() needs no instance.
        const std::lock_guard lock(mutex());
        observer() = std::move(changed);
    }
    static void tell()
    {
        std::function<void()> changed;
        {
            const std::lock_guard lock(mutex());
            // Copied under the lock and called after it is released. If tell() held the mutex
            // while joining the thread, a callback that called observe() would wait for it
            // forever.
            changed = observer();
        }
        // The join means that the callback has returned when tell() does; whatever it queued for
        // the main thread still needs the event loop. An empty function is skipped, since calling
        // it would throw inside the thread and end the process.
        std::thread([changed] {
            if (changed)
                changed();
        }).join();
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex instance;
        return instance;
    }
    static std::function<void()>& observer()
    {
        static std::function<void()> instance;
        return instance;
    }
    std::shared_ptr<std::atomic<bool>> m_enabled;
};

struct Fixture {
    // Starts as false, a desktop with animations off, so the first value applied from the fallback
    // is true.
    std::shared_ptr<std::atomic<bool>> desktopAnimates = std::make_shared<std::atomic<bool>>(false);
    QList<bool> applied;

    std::unique_ptr<DesktopMotionSetting> make(const QDBusConnection& bus)
    {
        auto setting = std::make_unique<DesktopMotionSetting>(bus, [this](bool reduce) { applied.append(reduce); });
        // The factory takes its own share of the flag but only a plain pointer to the counter, and
        // the callback above captures the fixture. The fixture must therefore outlive the setting,
        // as it does in the tests by being declared first.
        std::shared_ptr<std::atomic<bool>> enabled = desktopAnimates;
        std::atomic<int>* made = &madeCount;
        setting->setFallbackSource([enabled, made] {
            made->fetch_add(1);
            return std::make_unique<FakeAnimationSetting>(enabled);
        });
        return setting;
    }
    std::atomic<int> madeCount {0};
};

// The settings portal, answering enable-animations with the value it is given.
class StandInPortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    bool enableAnimations = true;

public Q_SLOTS:
    Q_SCRIPTABLE QDBusVariant Read(const QString& group, const QString& key)
    {
        // The value sits in a variant inside another variant, so a reader has to unwrap it twice
        // to reach the bool.
        if (group == QLatin1String("org.gnome.desktop.interface") && key == QLatin1String("enable-animations"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(enableAnimations)));
        return QDBusVariant(QString());
    }
};

TEST(DesktopMotionSetting, WithoutAPortalTheDesktopsXSettingsSpeakAndAreFollowed)
{
    // No bus at all, and a bus on which no portal runs: both leave the word to the fallback.
    QList<QDBusConnection> buses {QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/tovanel-no-bus"), QStringLiteral("tovanel-test-no-bus"))};
    // The session bus joins the list only when nobody owns the portal's name there; a running
    // portal could answer and the fallback would not be asked. The loop thus runs once or twice,
    // depending on the machine.
    if (QDBusConnection::sessionBus().isConnected()
        && !QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.portal.Desktop")))
        buses.append(QDBusConnection::sessionBus());
    for (const QDBusConnection& bus : buses) {
        SCOPED_TRACE(bus.isConnected() ? "session bus without a portal" : "no bus");
        Fixture f;
        auto setting = f.make(bus);
        setting->start();
        ASSERT_TRUE(waitUntil([&] { return !f.applied.isEmpty(); }));
        EXPECT_EQ(f.applied, QList<bool> {true}) << "the desktop turned animations off";
        EXPECT_TRUE(setting->followsFallback());
        EXPECT_EQ(f.madeCount.load(), 1);

        // Stored before the notice is given, because the notice carries no value and the setting
        // has to read the flag again.
        f.desktopAnimates->store(true);
        FakeAnimationSetting::tell();
        ASSERT_TRUE(waitUntil([&] { return f.applied.size() == 2; }));
        EXPECT_EQ(f.applied.last(), false);
    }
}

TEST(DesktopMotionSetting, APortalThatAnswersIsFollowedAndNoFallbackIsMade)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    QDBusConnection service
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tovanel-test-portal"));
    StandInPortal portal;
    portal.enableAnimations = false;
    if (!service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        GTEST_SKIP() << "a portal runs on this bus";
    ASSERT_TRUE(service.registerObject(
        QStringLiteral("/org/freedesktop/portal/desktop"), &portal, QDBusConnection::ExportScriptableSlots));
    Fixture f;
    auto setting = f.make(bus);
    setting->start();
    ASSERT_TRUE(waitUntil([&] { return !f.applied.isEmpty(); }));
    EXPECT_EQ(f.applied, QList<bool> {true});
    EXPECT_FALSE(setting->followsFallback());
    EXPECT_EQ(f.madeCount.load(), 0);
    service.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    QDBusConnection::disconnectFromBus(QStringLiteral("tovanel-test-portal"));
}

} // namespace
} // namespace tovanel

#include "DesktopMotionSettingTests.moc"
