#pragma once

#include "platform/DesktopAnimationSetting.h"

#include <QByteArray>

#include <memory>

namespace tovanel {

class X11Connection;

// The desktop's animation setting on X11: the "Gtk/EnableAnimations" integer that the XSETTINGS manager of the
// desktop (GNOME's, Xfce's, a standalone xsettingsd) publishes, followed as it changes. Animations stay on while no
// manager runs, or while it does not publish the setting.
//
// A connection of its own, served by its own thread, reads the manager's property; animationsEnabled answers from the
// last value read, so asking never waits for the X server.
class X11AnimationSetting final : public DesktopAnimationSetting {
public:
    // The display to connect to; empty for $DISPLAY.
    explicit X11AnimationSetting(const QByteArray& displayName = QByteArray());
    ~X11AnimationSetting() override;

    bool animationsEnabled() const override;
    void observe(std::function<void()> changed) override;
    bool isConnected() const;

private:
    class Watcher;
    struct State;

    std::shared_ptr<State> m_state;
    std::unique_ptr<Watcher> m_watcher;
    // Declared after the watcher: the thread stops before the watcher is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
