#pragma once

#include "settings/HotKeyRoute.h"

#include <QObject>
#include <QString>

#include <functional>

namespace tovanel {

class AppSettings;
class GlobalShortcutsPortal;

// The popup's hot key in a Wayland session, through the desktop's global-shortcuts portal where it offers one,
// beside the X grab (PopupHotKeyBinding), which still hears the key while an XWayland window has the keyboard.
//
// The stored combo is bound at start and again whenever it changes (its trigger worked out on the pool, which
// reads the keyboard's data files), and given back while a hot-key recorder listens, so that the recorder hears the
// chord. The settings learn which road carries the key: the portal once it has bound it, else the grab with the
// toggle command to bind in the desktop's own settings. Main thread only.
class PortalHotKeyBinding final : public QObject {
    Q_OBJECT

public:
    // `portal` null: the desktop offers none. Both outlive this object.
    PortalHotKeyBinding(AppSettings& settings, GlobalShortcutsPortal* portal, QString toggleCommand,
        std::function<void()> pressed, QObject* parent = nullptr);
    ~PortalHotKeyBinding() override;

    // Starts the portal's version check and the first binding.
    void start();

    // The route as the state of the portal makes it.
    static HotKeyRoute::Kind routeFor(bool portalBound);

    // The description the desktop shows beside the shortcut.
    static QString shortcutDescription();

private:
    void rebind();
    void updateRoute();

    AppSettings& m_settings;
    GlobalShortcutsPortal* m_portal;
    QString m_toggleCommand;
    std::function<void()> m_pressed;
    // Counts the bindings asked for: a trigger worked out for an older combo is dropped.
    quint64 m_generation = 0;
};

} // namespace tovanel
