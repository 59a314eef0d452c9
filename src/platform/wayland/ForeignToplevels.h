#pragma once

#include "platform/FrontmostApplication.h"
#include "platform/wayland/WaylandConnection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct wl_array;
struct wl_output;
struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

namespace tovanel {

class DesktopEntryIndex;

// The windows of native applications and which one is activated, through zwlr_foreign_toplevel_manager_v1; and the
// request that activates one. A toplevel stands for its application by its app id, named through the desktop
// entries as on X11 (the entry with that id, else the one whose StartupWMClass matches, else the app id itself).
//
// A toplevel travels in RunningApplication::window as its own number with kWindowTag set, so that the focus seam
// tells it from an X11 window (whose ids stay far below the tag). Every method but `toplevelWindow`, `isToplevel`
// and `resolve` runs on the connection's thread.
class ForeignToplevels final : public WaylandConnection::Client {
public:
    static constexpr quint64 kWindowTag = quint64 {1} << 62;

    // The application of the activated toplevel; absent when none is activated. Called on the connection's thread.
    using Changed = std::function<void(const std::optional<RunningApplication>&)>;

    // `seat` absent: toplevels are watched but cannot be activated. `applicationFolders` empty: the XDG data folders.
    ForeignToplevels(
        WaylandGlobal manager, std::optional<WaylandGlobal> seat, QStringList applicationFolders, Changed changed);
    ~ForeignToplevels() override;

    static bool isToplevel(quint64 window) { return (window & kWindowTag) != 0; }

    // The application behind an app id, by the identity rule of the frontmost application. Our own windows show
    // among the toplevels too (XWayland's windows are toplevels of the compositor), under our X11 window class (the
    // application's name) or our desktop file name: they are "io.tovanel.Tovanel", as on X11.
    static RunningApplication resolve(const QString& appId, quint64 number, const DesktopEntryIndex& index);

    // Asks the compositor to activate the toplevel; `done` hears (on the connection's thread) whether it reported
    // itself activated within the time limit. False at once for a toplevel that is gone, or without a seat.
    void activate(quint64 window, int timeLimitMs, std::function<void(bool)> done);
    // The toplevel still exists.
    bool exists(quint64 window) const;

    void attached(WaylandConnection& connection) override;
    std::optional<WaylandConnection::Clock::time_point> nextDeadline() const override;
    void handleDeadline(WaylandConnection::Clock::time_point now) override;
    void detaching() override;

private:
    using Manager = zwlr_foreign_toplevel_manager_v1;
    using Handle = zwlr_foreign_toplevel_handle_v1;

    struct Toplevel {
        Handle* handle = nullptr;
        quint64 number = 0;
        QString appId;
        // As of the last done; `pendingActivated` collects the state events before it.
        bool activated = false;
        bool pendingActivated = false;
    };
    struct Activation {
        quint64 number;
        WaylandConnection::Clock::time_point deadline;
        std::function<void(bool)> done;
        // The activate request went out (not yet for a window not told again after a reconnection).
        bool requested = false;
    };

    static void onToplevel(void* data, Manager* manager, Handle* handle);
    static void onManagerFinished(void* data, Manager* manager);
    static void onTitle(void* data, Handle* handle, const char* title);
    static void onAppId(void* data, Handle* handle, const char* appId);
    static void onOutput(void* data, Handle* handle, wl_output* output);
    static void onState(void* data, Handle* handle, wl_array* state);
    static void onDone(void* data, Handle* handle);
    static void onClosed(void* data, Handle* handle);
    static void onParent(void* data, Handle* handle, Handle* parent);

    Toplevel* find(Handle* handle);
    Toplevel* find(quint64 number);
    bool forgotten(quint64 number) const;
    void announce();
    void settleActivations();
    const DesktopEntryIndex& index();

    WaylandGlobal m_managerGlobal;
    std::optional<WaylandGlobal> m_seatGlobal;
    QStringList m_applicationFolders;
    Changed m_changed;
    WaylandConnection* m_connection = nullptr;
    Manager* m_manager = nullptr;
    wl_proxy* m_seat = nullptr;
    std::vector<Toplevel> m_toplevels;
    // The toplevels of the connection before a loss, not yet told again on the new one: a window the compositor tells
    // again with the same app id takes its number back, so that what holds it (the paste's target) still finds it.
    std::vector<std::pair<quint64, QString>> m_forgotten;
    quint64 m_nextNumber = 1;
    // The number of the toplevel last announced as activated (0: none).
    quint64 m_announced = 0;
    bool m_announcedOnce = false;
    std::vector<Activation> m_activations;
    std::unique_ptr<DesktopEntryIndex> m_index;
};

} // namespace tovanel
