#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class DesktopAnimationSetting;

// Whether the desktop asks for less motion: the settings portal's org.gnome.desktop.interface enable-animations, read
// once with an asynchronous call and followed through the portal's SettingChanged signal. Where the portal does not
// answer (no portal, or none that has the key) the fallback source speaks instead, followed as it changes: the
// desktop's XSETTINGS, which desktops without a portal still publish. Without either, motion stays on. Its answers go
// into the application's view environment.
class DesktopMotionSetting final : public QObject {
    Q_OBJECT
public:
    // Makes the fallback source; it runs on the pool (it may connect to the X server), once, when it is needed.
    using FallbackSource = std::function<std::unique_ptr<DesktopAnimationSetting>()>;

    static DesktopMotionSetting& shared();

    // On the bus (the session bus for the shared one), handing each answer to `apply` as reduce motion on or off.
    DesktopMotionSetting(QDBusConnection bus, std::function<void(bool reduceMotion)> apply, QObject* parent = nullptr);
    ~DesktopMotionSetting() override;

    // The composition root's choice of fallback; before or after `start`.
    void setFallbackSource(FallbackSource source);
    // Asks the portal (once; later calls do nothing). Never blocks.
    void start();
    // For tests: the shared one makes no portal call, and reduceMotion stays as tests set it.
    static void disableForTesting();

    // Whether the fallback speaks (the portal gave no answer).
    bool followsFallback() const { return m_portalAbsent && m_fallback != nullptr; }

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void portalAnswered(std::optional<bool> enableAnimations);
    void startFallback();
    void applyFallback();

    QDBusConnection m_bus;
    std::function<void(bool)> m_apply;
    FallbackSource m_fallbackSource;
    std::shared_ptr<DesktopAnimationSetting> m_fallback;
    bool m_isShared = false;
    bool m_started = false;
    bool m_portalAbsent = false;
    bool m_fallbackRequested = false;
};

} // namespace tovanel
