#pragma once

#include "platform/FrontmostApplication.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

namespace tovanel {

class X11Connection;
class X11ActiveWindowWatcher;

// The application in front on an EWMH desktop: the window named by the root window's _NET_ACTIVE_WINDOW.
//
// Its identity stands in for a bundle identifier, taken in this order: the GTK application id
// (_GTK_APPLICATION_ID); the id of the desktop entry whose StartupWMClass or file name matches the window's
// WM_CLASS; the WM_CLASS class name. The display name is the desktop entry's Name, else the class name. A window of
// this process is "io.tovanel.Tovanel".
//
// A connection of its own, served by its own thread, follows the root window's property and resolves each new
// active window there; the GUI thread reads the last result and hears `activated` when the application changes.
class X11FrontmostApplication final : public FrontmostApplication {
    Q_OBJECT

public:
    struct Options {
        // The display to connect to; empty for $DISPLAY.
        QByteArray displayName;
        // Folders of desktop entries; empty for the XDG data folders.
        QStringList applicationFolders;
    };

    explicit X11FrontmostApplication(QObject* parent = nullptr);
    explicit X11FrontmostApplication(const Options& options, QObject* parent = nullptr);
    ~X11FrontmostApplication() override;

    bool isConnected() const;
    // Stops the connection's thread and closes the connection (the destructor does the same; a second call does
    // nothing). Used when the X server has gone away and the process ends without destroying this object.
    void closeConnection();
    std::optional<RunningApplication> frontmost() const override { return m_frontmost; }
    std::optional<DisplayTime> activationTime() const override { return m_activationTime; }

private:
    void adopt(const std::optional<RunningApplication>& application, DisplayTime changedAt);

    std::optional<RunningApplication> m_frontmost;
    std::optional<RunningApplication> m_lastAnnounced;
    std::optional<DisplayTime> m_activationTime;
    std::unique_ptr<X11ActiveWindowWatcher> m_watcher;
    // Declared after the watcher: the thread stops before the watcher is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
