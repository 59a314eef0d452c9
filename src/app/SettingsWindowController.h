#pragma once

#include "settings/SettingsNavigation.h"
#include "settings/ui/SettingsView.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QScreen;

namespace tovanel {

class AppSettings;
class UserDefaults;

// The settings window: an ordinary decorated window of the desktop titled "Tovanel Settings", with a taskbar entry,
// made on the first show and kept after it closes. It hosts the settings root over the tab pages it is given, opens
// 560 × 560 (centred) or on the frame saved under "TovanelSettingsWindow", never smaller than 460 high and as wide as
// the tab titles need (480 to 640). A show on another screen moves it there at the same relative place; every show
// brings it to the front with the keyboard. Main thread only.
class SettingsWindowController final : public QObject {
    Q_OBJECT
public:
    struct Services {
        AppSettings& settings;
        UserDefaults& defaults;
        // The tabs the window shows, built when the window is made.
        std::function<QList<SettingsTabPage>()> pages;
        // Gives the window the keyboard as a pager would, past focus-stealing prevention (none: Qt's activation).
        std::function<void(QWidget* window)> activate;
    };

    explicit SettingsWindowController(Services services, QObject* parent = nullptr);
    ~SettingsWindowController() override;

    SettingsNavigation& navigation() { return m_navigation; }
    // The window once made (it stays made), and the root it hosts.
    QWidget* window() const { return m_window; }
    SettingsView* view() const { return m_view; }
    bool isVisible() const;

    // With a tab, selects it first; with a screen, moves the window onto it; then raises it with the keyboard.
    void show(std::optional<SettingsTab> tab, QScreen* screen);
    void bringToFront();
    // Called when the user closes the window (it is kept for the next show).
    void setOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }

    // The narrowest the window may be: the tab titles at 12 pt semibold (see settingsMinimumWidth).
    static double minimumWidth();

private:
    void makeWindow(QScreen* screen);
    void windowClosed();

    Services m_services;
    SettingsNavigation m_navigation;
    QPointer<QWidget> m_window;
    QPointer<SettingsView> m_view;
    std::function<void()> m_onClose;
};

} // namespace tovanel
