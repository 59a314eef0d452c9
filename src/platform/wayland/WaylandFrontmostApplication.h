#pragma once

#include "platform/FrontmostApplication.h"
#include "platform/wayland/WaylandRoads.h"

#include <QStringList>

#include <memory>

namespace tovanel {

class ForeignToplevels;
class WaylandConnection;

// The application in front in a Wayland session: XWayland's active window while one has the keyboard (our own
// windows among them), else the activated native toplevel where the compositor tells of its toplevels
// (ForeignToplevels), else none. XWayland names no active window while a native one has the keyboard, so the two
// never disagree for long; between their announcements the X window's answer stands.
//
// Main thread only, but for the toplevels' own thread behind it.
class WaylandFrontmostApplication final : public FrontmostApplication {
    Q_OBJECT

public:
    // `xwayland` emits frontmostChanged and outlives this object, and so does the connection. Without a toplevel
    // manager in `roads` the X window's answer is all there is.
    WaylandFrontmostApplication(FrontmostApplication& xwayland, WaylandConnection& connection,
        const WaylandRoads& roads, QStringList applicationFolders = {}, QObject* parent = nullptr);
    ~WaylandFrontmostApplication() override;

    std::optional<RunningApplication> frontmost() const override { return m_front; }

    // The last application in front that was not this process: the one a stroke typed after our windows hide goes
    // to. Absent before any.
    const std::optional<RunningApplication>& lastOtherApplication() const { return m_lastOther; }

    // The toplevels behind the native answers (null without them), for activating one.
    ForeignToplevels* toplevels() const { return m_toplevels.get(); }
    WaylandConnection& connection() const { return m_connection; }

private:
    void nativeChanged(const std::optional<RunningApplication>& application);
    void recompute();

    FrontmostApplication& m_xwayland;
    WaylandConnection& m_connection;
    std::optional<RunningApplication> m_native;
    std::optional<RunningApplication> m_front;
    std::optional<RunningApplication> m_lastAnnounced;
    std::optional<RunningApplication> m_lastOther;
    std::unique_ptr<ForeignToplevels> m_toplevels;
};

} // namespace tovanel
