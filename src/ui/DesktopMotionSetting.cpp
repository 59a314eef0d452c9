/*
 * Turns the desktop's animation switch into a reduce-motion flag handed to m_apply. A start
 * subscribes and sends one read; its reply and later change signals both end in portalAnswered,
 * which applies a value or, without one, marks the portal absent and turns to the fallback. The
 * fallback is made on the pool and handed back to the main thread, so the pool task works only on
 * copies. m_portalAbsent decides who speaks: fallback values are applied only while it is set.
 */
#include "ui/DesktopMotionSetting.h"

#include "platform/ConcurrentPool.h"
#include "platform/DesktopAnimationSetting.h"
#include "platform/MainThread.h"
#include "ui/ViewEnvironment.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

#include <atomic>

namespace tovanel {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kKey = QStringLiteral("enable-animations");

// Tested only together with m_isShared, so an instance made on a bus of its own still works when
// this is set.
std::atomic_bool g_disabled {false};

// The portal wraps the value in one or two variants depending on its version.
QVariant unwrap(QVariant value)
{
    // Peels until the type is no longer QDBusVariant; the callers test for a plain bool, which a
    // remaining wrapper would fail.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

void applyToApplication(bool reduceMotion)
{
    ViewEnvironment environment = ViewEnvironment::application();
    // An answer equal to the current state stops here, so the application's environment is not set
    // again for nothing.
    if (environment.reduceMotion == reduceMotion) {
        return;
    }
    environment.reduceMotion = reduceMotion;
    ViewEnvironment::setApplication(environment);
}

} // namespace

DesktopMotionSetting& DesktopMotionSetting::shared()
{
    // Made on first use and never deleted, so its destructor does not run during static
    // destruction.
    static auto* instance = [] {
        auto* made = new DesktopMotionSetting(QDBusConnection::sessionBus(), applyToApplication);
        made->m_isShared = true;
        return made;
    }();
    return *instance;
}

DesktopMotionSetting::DesktopMotionSetting(QDBusConnection bus, std::function<void(bool)> apply, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_apply(std::move(apply))
{ }

DesktopMotionSetting::~DesktopMotionSetting()
{
    // Takes the observer back, as a pending task may still share ownership of the fallback.
    if (m_fallback)
        m_fallback->observe({});
}

void DesktopMotionSetting::disableForTesting()
{
    g_disabled = true;
}

void DesktopMotionSetting::setFallbackSource(FallbackSource source)
{
    m_fallbackSource = std::move(source);
    // The portal may have been found absent before a source was set; startFallback then returned
    // without marking the request, so it can go ahead now.
    if (m_portalAbsent)
        startFallback();
}

void DesktopMotionSetting::start()
{
    if (m_started || (g_disabled && m_isShared)) {
        return;
    }
    m_started = true;
    // Without a bus there is nobody to ask, which counts as an absent portal.
    if (!m_bus.isConnected()) {
        portalAnswered(std::nullopt);
        return;
    }
    // Subscribed before the read is sent, so a change made while the reply is under way is not
    // missed.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
        SLOT(settingChanged(QString, QString, QDBusVariant)));
    auto call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kGroup << kKey;
    // After 2000 ms without a reply the call finishes as an error, which leads to the fallback.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<QDBusVariant> reply = *w;
        w->deleteLater();
        std::optional<bool> value;
        if (!reply.isError()) {
            const QVariant read = unwrap(reply.value().variant());
            // A value of another type leaves the answer empty, the same as an error.
            if (read.typeId() == QMetaType::Bool)
                value = read.toBool();
        }
        portalAnswered(value);
    });
}

void DesktopMotionSetting::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != kGroup || key != kKey || (g_disabled && m_isShared)) {
        return;
    }
    const QVariant plain = unwrap(value.variant());
    // A value that is not a bool is ignored rather than passed on as empty, which would switch to
    // the fallback.
    if (plain.typeId() == QMetaType::Bool) {
        portalAnswered(plain.toBool());
    }
}

void DesktopMotionSetting::portalAnswered(std::optional<bool> enableAnimations)
{
    if (enableAnimations) {
        // A portal that speaks (even one that came up late) is the desktop's own word: the fallback falls silent.
        m_portalAbsent = false;
        // The sense is inverted: enable-animations false gives reduce motion true.
        m_apply(!*enableAnimations);
        return;
    }
    m_portalAbsent = true;
    startFallback();
}

void DesktopMotionSetting::startFallback()
{
    if (m_fallback) {
        applyFallback();
        return;
    }
    // The source is tested first, so a call without one leaves m_fallbackRequested false for a
    // later try.
    if (!m_fallbackSource || std::exchange(m_fallbackRequested, true))
        return;
    QPointer<DesktopMotionSetting> self(this);
    FallbackSource make = m_fallbackSource;
    ConcurrentPool::shared().post(Priority::Utility, [self, make] {
        std::shared_ptr<DesktopAnimationSetting> fallback = make();
        // Only here, on the main thread, is self looked into; the object may have gone while the
        // source was being made.
        postToMain([self, fallback] {
            if (!self || !fallback)
                return;
            self->m_fallback = fallback;
            fallback->observe([self] {
                postToMain([self] {
                    if (self)
                        self->applyFallback();
                });
            });
            // Applies the present value at once instead of waiting for the first change.
            self->applyFallback();
        });
    });
}

void DesktopMotionSetting::applyFallback()
{
    // Checked on each call, since the portal may have spoken after the fallback was made.
    if (m_portalAbsent && m_fallback)
        m_apply(!m_fallback->animationsEnabled());
}

} // namespace tovanel
