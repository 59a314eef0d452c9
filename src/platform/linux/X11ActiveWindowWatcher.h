#pragma once

#include "platform/DisplayTime.h"
#include "platform/FrontmostApplication.h"
#include "platform/linux/DesktopEntryIndex.h"
#include "platform/linux/X11Connection.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace tovanel {

// The X thread's side of the frontmost application: follows _NET_ACTIVE_WINDOW on the root window and resolves the
// active window to its application. Every method runs on the connection's thread.
class X11ActiveWindowWatcher final : public X11Connection::Client {
public:
    // The active window's application, and the server time at which the window became active.
    using Changed = std::function<void(const std::optional<RunningApplication>&, DisplayTime)>;

    // `applicationFolders` empty: the XDG data folders. The desktop entries are read at the first resolution. Without
    // `changed` the watcher only resolves the windows it is asked about: it neither reads nor follows the active one.
    X11ActiveWindowWatcher(QStringList applicationFolders, Changed changed);

    // The application in front when the thread started (valid once X11Connection::start has returned).
    const std::optional<RunningApplication>& initial() const { return m_initial; }

    void started(Display* display) override;
    void handleEvent(XEvent& event) override;
    std::optional<X11Connection::Clock::time_point> nextDeadline() const override { return std::nullopt; }
    void handleDeadline(X11Connection::Clock::time_point) override { }
    void stopping() override { }

    // The application behind a window, by the identity rule of the frontmost application (on the thread, after
    // started()).
    RunningApplication resolve(Window window);
    Display* display() const { return m_display; }

private:
    std::optional<RunningApplication> readActive();
    const DesktopEntryIndex& index();

    QStringList m_applicationFolders;
    Changed m_changed;
    std::optional<DesktopEntryIndex> m_index;
    std::optional<RunningApplication> m_initial;
    Display* m_display = nullptr;
    Window m_root = None;
    Atom m_activeWindow = None;
    Atom m_pid = None;
    Atom m_clientMachine = None;
    Atom m_clientLeader = None;
    Atom m_gtkApplicationId = None;
    Atom m_windowType = None;
    Atom m_typeDesktop = None;
    Atom m_typeDock = None;
    QString m_hostName;
};

} // namespace tovanel
