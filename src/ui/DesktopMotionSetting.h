#pragma once

#include <QDBusVariant>
#include <QObject>

namespace tovanel {

// Whether the desktop asks for less motion: the settings portal's org.gnome.desktop.interface enable-animations,
// read once with an asynchronous call and followed through the portal's SettingChanged signal. Without a portal, or
// without the key, motion stays on. Its answers go into the application's view environment.
class DesktopMotionSetting final : public QObject {
    Q_OBJECT
public:
    static DesktopMotionSetting& shared();

    // Asks the portal (once; later calls do nothing). Never blocks.
    void start();
    // For tests: no portal call is made, and reduceMotion stays as tests set it.
    static void disableForTesting();

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    DesktopMotionSetting() = default;
    void apply(bool enableAnimations);
    bool m_started = false;
};

} // namespace tovanel
