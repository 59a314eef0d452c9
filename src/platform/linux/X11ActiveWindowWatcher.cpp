/*
 * Works out which application stands behind an X11 window, and reports it each time the root
 * window's active-window property changes. started has to run first, since it sets the display,
 * atoms and host name that the rest reads. The first reading and every later event go through
 * readActive to resolve, which tries our own process id, then the GTK application id, then a
 * desktop entry matching the window class, and last the bare class name. The desktop entry index
 * is built at first need and kept.
 */
#include "platform/linux/X11ActiveWindowWatcher.h"

#include "platform/linux/X11WindowProperties.h"

#include <X11/Xatom.h>
#include <unistd.h>

namespace tovanel {

namespace {
// The display name of this application's own windows.
constexpr const char* kOwnName = "Tovanel";
} // namespace

X11ActiveWindowWatcher::X11ActiveWindowWatcher(QStringList applicationFolders, Changed changed)
    : m_applicationFolders(std::move(applicationFolders))
    , m_changed(std::move(changed))
{ }

void X11ActiveWindowWatcher::started(Display* display)
{
    m_display = display;
    m_root = DefaultRootWindow(display);
    m_activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    m_pid = XInternAtom(display, "_NET_WM_PID", False);
    m_clientMachine = XInternAtom(display, "WM_CLIENT_MACHINE", False);
    m_clientLeader = XInternAtom(display, "WM_CLIENT_LEADER", False);
    m_gtkApplicationId = XInternAtom(display, "_GTK_APPLICATION_ID", False);
    m_windowType = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    m_typeDesktop = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    m_typeDock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    char host[256] = {};
    // One byte less than the buffer is offered, so even a truncated name ends in a zero.
    if (gethostname(host, sizeof host - 1) == 0) {
        m_hostName = QString::fromLocal8Bit(host);
    }
    if (!m_changed) {
        // Nobody follows the active window: resolving it now would only hold up the start.
        return;
    }
    XSelectInput(display, m_root, PropertyChangeMask);
    // Read after the events are selected: a change between the two steps still arrives as an
    // event, where the reverse order could miss it.
    m_initial = readActive();
}

void X11ActiveWindowWatcher::handleEvent(XEvent& event)
{
    if (m_changed && event.type == PropertyNotify && event.xproperty.window == m_root
        && event.xproperty.atom == m_activeWindow) {
        // Also called with no application, when no window is active.
        m_changed(readActive(), DisplayTime {static_cast<quint32>(event.xproperty.time)});
    }
}

const DesktopEntryIndex& X11ActiveWindowWatcher::index()
{
    if (!m_index) {
        m_index.emplace(
            m_applicationFolders.isEmpty() ? DesktopEntryIndex::defaultApplicationFolders() : m_applicationFolders);
    }
    return *m_index;
}

std::optional<RunningApplication> X11ActiveWindowWatcher::readActive()
{
    const std::optional<unsigned long> window = x11_properties::first32(m_display, m_root, m_activeWindow);
    // A missing property and a window of None both mean that nothing is active.
    if (!window || *window == None) {
        return std::nullopt;
    }
    return resolve(static_cast<Window>(*window));
}

RunningApplication X11ActiveWindowWatcher::resolve(Window window)
{
    RunningApplication application;
    application.window = window;

    // Dialogs and secondary windows may leave the identifying properties to their group's leader.
    Window source = window;
    std::optional<std::pair<QString, QString>> windowClass = x11_properties::windowClass(m_display, window);
    if (!windowClass) {
        if (const auto leader = x11_properties::first32(m_display, window, m_clientLeader); leader && *leader != None) {
            // From here the process id, machine and GTK id come from the leader, even if it has no
            // class either. The window type below is still read from the window itself.
            source = static_cast<Window>(*leader);
            windowClass = x11_properties::windowClass(m_display, source);
        }
    }

    // A process id is only meaningful on this host.
    const std::optional<unsigned long> pid = x11_properties::first32(m_display, source, m_pid);
    const std::optional<QString> machine = x11_properties::text(m_display, source, m_clientMachine);
    // A window that names no machine counts as local. With host name "desk", a process id from a
    // window naming "other" is ignored, since the same number here would be an unrelated process.
    if (pid && (!machine || machine->isEmpty() || *machine == m_hostName)) {
        application.processId = static_cast<qint64>(*pid);
    }

    if (const auto types = x11_properties::items32(m_display, window, m_windowType)) {
        // Desktops and docks are not regular applications; a window without the type property
        // keeps the default of `regular`.
        application.regular = !types->contains(m_typeDesktop) && !types->contains(m_typeDock);
    }

    // Comes after the machine check, so a remote process that happens to share our number is not
    // taken for us. Zero stands for no known process.
    if (application.processId != 0 && application.processId == static_cast<qint64>(getpid())) {
        application.bundleIdentifier = FrontmostApplication::ownBundleIdentifier();
        application.localizedName = QString::fromLatin1(kOwnName);
        return application;
    }

    const QString instance = windowClass ? windowClass->first : QString();
    const QString className = windowClass ? windowClass->second : QString();
    // With instance "editor" and class "Editor" the name is "Editor"; the instance serves only
    // when the class is empty.
    const QString fallbackName = !className.isEmpty() ? className : instance;

    const std::optional<QString> gtkId = x11_properties::text(m_display, source, m_gtkApplicationId);
    if (gtkId && !gtkId->isEmpty()) {
        // The id is kept even when no desktop entry has it; the entry only supplies a better name
        // than the class.
        application.bundleIdentifier = *gtkId;
        const std::optional<DesktopEntry> entry = index().byId(*gtkId);
        if (entry && !entry->name.isEmpty()) {
            application.localizedName = entry->name;
        } else if (!fallbackName.isEmpty()) {
            application.localizedName = fallbackName;
        }
        return application;
    }
    if (const std::optional<DesktopEntry> entry = index().forWindowClass(instance, className)) {
        application.bundleIdentifier = entry->id;
        application.localizedName = entry->name.isEmpty() ? fallbackName : entry->name;
        return application;
    }
    // With no class or instance either, the result carries just the window and what was set above,
    // without identifier or name.
    if (!fallbackName.isEmpty()) {
        application.bundleIdentifier = fallbackName;
        application.localizedName = fallbackName;
    }
    return application;
}

} // namespace tovanel
