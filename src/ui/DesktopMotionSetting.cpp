#include "ui/DesktopMotionSetting.h"

#include "ui/ViewEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <atomic>

namespace tovanel {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kKey = QStringLiteral("enable-animations");

std::atomic_bool g_disabled {false};

// The portal wraps the value in one or two variants depending on its version.
QVariant unwrap(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

} // namespace

DesktopMotionSetting& DesktopMotionSetting::shared()
{
    static auto* instance = new DesktopMotionSetting;
    return *instance;
}

void DesktopMotionSetting::disableForTesting()
{
    g_disabled = true;
}

void DesktopMotionSetting::start()
{
    if (m_started || g_disabled) {
        return;
    }
    m_started = true;
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
        SLOT(settingChanged(QString, QString, QDBusVariant)));
    auto call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kGroup << kKey;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<QDBusVariant> reply = *w;
        w->deleteLater();
        if (reply.isError()) {
            return;
        }
        const QVariant value = unwrap(reply.value().variant());
        if (value.typeId() == QMetaType::Bool) {
            apply(value.toBool());
        }
    });
}

void DesktopMotionSetting::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != kGroup || key != kKey || g_disabled) {
        return;
    }
    const QVariant plain = unwrap(value.variant());
    if (plain.typeId() == QMetaType::Bool) {
        apply(plain.toBool());
    }
}

void DesktopMotionSetting::apply(bool enableAnimations)
{
    ViewEnvironment environment = ViewEnvironment::application();
    if (environment.reduceMotion == !enableAnimations) {
        return;
    }
    environment.reduceMotion = !enableAnimations;
    ViewEnvironment::setApplication(environment);
}

} // namespace tovanel
