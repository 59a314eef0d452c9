/*
 * Follows the compositor's toplevels to tell which application is in front, and asks the
 * compositor to bring a chosen window forward. A toplevel's activated state is held back until its
 * done event, which then tells a change of the front window and settles the activations waiting
 * for one. Each toplevel has a number which, with a tag added, identifies the window to callers.
 * When the connection goes, numbers and app ids are kept aside, so that a window announced again
 * on the next one can take its number back and an activation can wait for it.
 */
#include "platform/wayland/ForeignToplevels.h"

#include "platform/Log.h"
#include "platform/linux/DesktopEntryIndex.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <QCoreApplication>

#include <algorithm>
#include <wayland-client.h>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("workspace"));
    return instance;
}

} // namespace

ForeignToplevels::ForeignToplevels(
    WaylandGlobal manager, std::optional<WaylandGlobal> seat, QStringList applicationFolders, Changed changed)
    : m_managerGlobal(std::move(manager))
    , m_seatGlobal(std::move(seat))
    , m_applicationFolders(std::move(applicationFolders))
    , m_changed(std::move(changed))
{ }

ForeignToplevels::~ForeignToplevels() = default;

// Looks for a desktop entry by id first, then by window class, and falls back on the app id
// itself: without an entry, the app id foo gives foo as both identifier and name. An entry with an
// empty name still gives its id. The process id is filled in for our own application only.
RunningApplication ForeignToplevels::resolve(const QString& appId, quint64 number, const DesktopEntryIndex& index)
{
    RunningApplication application;
    application.window = kWindowTag | number;
    if (appId.isEmpty()) {
        return application; // a toplevel that names no application: known as a window only
    }
    if (appId == QCoreApplication::applicationName() || appId == FrontmostApplication::ownBundleIdentifier()) {
        application.bundleIdentifier = FrontmostApplication::ownBundleIdentifier();
        application.localizedName = QCoreApplication::applicationName();
        application.processId = QCoreApplication::applicationPid();
        return application;
    }
    std::optional<DesktopEntry> entry = index.byId(appId);
    if (!entry) {
        entry = index.forWindowClass(appId, appId);
    }
    application.bundleIdentifier = entry ? entry->id : appId;
    application.localizedName = entry && !entry->name.isEmpty() ? entry->name : appId;
    return application;
}

const DesktopEntryIndex& ForeignToplevels::index()
{
    if (!m_index) {
        m_index = std::make_unique<DesktopEntryIndex>(
            m_applicationFolders.isEmpty() ? DesktopEntryIndex::defaultApplicationFolders() : m_applicationFolders);
    }
    return *m_index;
}

void ForeignToplevels::attached(WaylandConnection& connection)
{
    m_connection = &connection;
    // Read before the first toplevel is announced, on this thread rather than the GUI's.
    index();
    m_manager
        = reinterpret_cast<Manager*>(connection.bind(m_managerGlobal, &zwlr_foreign_toplevel_manager_v1_interface));
    if (m_manager == nullptr) {
        logger().error(QStringLiteral("the compositor no longer lists its toplevels: the application in front is "
                                      "known for X11 windows only"));
        return;
    }
    // Only activation needs the seat: without one the toplevels are still followed, but no window
    // can be asked to the front.
    if (m_seatGlobal) {
        m_seat = connection.bind(*m_seatGlobal, &wl_seat_interface);
    }
    static const zwlr_foreign_toplevel_manager_v1_listener listener {
        &ForeignToplevels::onToplevel,
        &ForeignToplevels::onManagerFinished,
    };
    zwlr_foreign_toplevel_manager_v1_add_listener(m_manager, &listener, this);
    logger().info(QStringLiteral("the application in front is followed through the compositor's toplevels"));
}

// Answers the waiting activations with false, then remembers each toplevel's number and app id
// before the list is cleared. m_announced and m_nextNumber keep their values, so a window that
// takes its number back is compared with what was last told, and new numbers do not repeat those
// of the earlier connection.
void ForeignToplevels::detaching()
{
    for (Activation& activation : m_activations) {
        activation.done(false);
    }
    m_activations.clear();
    // Those of an earlier connection that this one never told again stay forgotten beside its own.
    for (const Toplevel& toplevel : m_toplevels) {
        zwlr_foreign_toplevel_handle_v1_destroy(toplevel.handle);
        m_forgotten.emplace_back(toplevel.number, toplevel.appId);
    }
    // Windows closed meanwhile are never told again: the oldest go beyond a desktop's worth.
    constexpr std::size_t kForgottenKept = 64;
    // New entries are added at the end, so the oldest are at the front: of 70 entries the first 6
    // are erased.
    if (m_forgotten.size() > kForgottenKept) {
        m_forgotten.erase(m_forgotten.begin(), m_forgotten.end() - kForgottenKept);
    }
    m_toplevels.clear();
    if (m_manager != nullptr) {
        // Stopping asks for a finished event no one would hear: the proxy simply goes.
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(m_manager));
        m_manager = nullptr;
    }
    if (m_seat != nullptr) {
        wl_proxy_destroy(m_seat);
        m_seat = nullptr;
    }
}

ForeignToplevels::Toplevel* ForeignToplevels::find(Handle* handle)
{
    const auto found = std::find_if(m_toplevels.begin(), m_toplevels.end(),
        [handle](const Toplevel& toplevel) { return toplevel.handle == handle; });
    return found == m_toplevels.end() ? nullptr : &*found;
}

ForeignToplevels::Toplevel* ForeignToplevels::find(quint64 number)
{
    const auto found = std::find_if(m_toplevels.begin(), m_toplevels.end(),
        [number](const Toplevel& toplevel) { return toplevel.number == number; });
    return found == m_toplevels.end() ? nullptr : &*found;
}

void ForeignToplevels::onToplevel(void* data, Manager*, Handle* handle)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    // The positions follow the protocol's event order; onOutput stands twice, for entering and for
    // leaving an output.
    static const zwlr_foreign_toplevel_handle_v1_listener listener {
        &ForeignToplevels::onTitle,
        &ForeignToplevels::onAppId,
        &ForeignToplevels::onOutput,
        &ForeignToplevels::onOutput,
        &ForeignToplevels::onState,
        &ForeignToplevels::onDone,
        &ForeignToplevels::onClosed,
        &ForeignToplevels::onParent,
    };
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, self);
    Toplevel toplevel;
    toplevel.handle = handle;
    toplevel.number = self->m_nextNumber++;
    self->m_toplevels.push_back(toplevel);
}

// Clearing m_manager keeps detaching from destroying the proxy a second time. The toplevels
// already known keep their handles, which onClosed or detaching destroys.
void ForeignToplevels::onManagerFinished(void* data, Manager*)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    logger().notice(QStringLiteral("the compositor stopped telling its toplevels"));
    wl_proxy_destroy(reinterpret_cast<wl_proxy*>(self->m_manager));
    self->m_manager = nullptr;
}

// libwayland aborts on an event whose listener entry is null, so events of no interest still need
// an empty function.
void ForeignToplevels::onTitle(void*, Handle*, const char*) { }

void ForeignToplevels::onOutput(void*, Handle*, wl_output*) { }

void ForeignToplevels::onParent(void*, Handle*, Handle*) { }

// Only the first app id looks for a remembered number; later ones just replace the text. If window
// 7 of foo was remembered and foo is now told as number 12, the toplevel becomes 7 again. The
// entry is then removed, so that a second foo window cannot take 7 as well; among several entries
// for foo the oldest is taken first.
void ForeignToplevels::onAppId(void* data, Handle* handle, const char* appId)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    Toplevel* toplevel = self->find(handle);
    if (toplevel == nullptr) {
        return;
    }
    const bool first = toplevel->appId.isEmpty();
    toplevel->appId = QString::fromUtf8(appId);
    if (!first) {
        return;
    }
    // Told before its first done: nobody has seen the number it was given yet.
    const auto before = std::find_if(self->m_forgotten.begin(), self->m_forgotten.end(),
        [&](const std::pair<quint64, QString>& window) { return window.second == toplevel->appId; });
    if (before != self->m_forgotten.end()) {
        toplevel->number = before->first;
        self->m_forgotten.erase(before);
    }
}

// The array is the whole set of states, not a change to it: 8 bytes hold two states. A set without
// the activated state, even an empty one, clears the pending flag.
void ForeignToplevels::onState(void* data, Handle* handle, wl_array* state)
{
    Toplevel* toplevel = static_cast<ForeignToplevels*>(data)->find(handle);
    if (toplevel == nullptr) {
        return;
    }
    const auto* values = static_cast<const uint32_t*>(state->data);
    const std::size_t count = state->size / sizeof(uint32_t);
    toplevel->pendingActivated
        = std::find(values, values + count, static_cast<uint32_t>(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED))
        != values + count;
}

// The order matters to listeners: announce tells the new application in front before
// settleActivations answers whoever asked for it.
void ForeignToplevels::onDone(void* data, Handle* handle)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    Toplevel* toplevel = self->find(handle);
    if (toplevel == nullptr) {
        return;
    }
    toplevel->activated = toplevel->pendingActivated;
    self->announce();
    self->settleActivations();
}

// A closed window is not remembered, so exists turns false for it and an activation waiting for it
// is answered with false. If it was in front, announce tells another activated toplevel, or none.
void ForeignToplevels::onClosed(void* data, Handle* handle)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
    std::erase_if(self->m_toplevels, [handle](const Toplevel& toplevel) { return toplevel.handle == handle; });
    self->announce();
    self->settleActivations();
}

void ForeignToplevels::announce()
{
    // One toplevel is activated at a time; between the done of the one left and of the one entered, none or two may
    // show as activated: the newest activation wins, and none is told only once no toplevel is activated.
    const Toplevel* active = nullptr;
    for (const Toplevel& toplevel : m_toplevels) {
        // A candidate gives way only if it is the one already told. With 3 told and both 3 and 5
        // activated, 5 wins in either list order: it replaces 3, or is found first and stays. With
        // 3 alone activated, 3 stays and nothing is told.
        if (toplevel.activated && (active == nullptr || active->number == m_announced)) {
            active = &toplevel;
        }
    }
    const quint64 number = active != nullptr ? active->number : 0;
    // 0 stands for no active toplevel, so no toplevel may have that number. The flag lets the
    // first result through even when it is none.
    if (m_announcedOnce && number == m_announced) {
        return;
    }
    m_announcedOnce = true;
    m_announced = number;
    if (m_changed) {
        m_changed(active != nullptr ? std::optional(resolve(active->appId, active->number, index())) : std::nullopt);
    }
}

// A window remembered from an earlier connection still counts as existing, as it may yet be
// announced again.
bool ForeignToplevels::exists(quint64 window) const
{
    const quint64 number = window & ~kWindowTag;
    return forgotten(number)
        || std::any_of(m_toplevels.cbegin(), m_toplevels.cend(),
            [number](const Toplevel& toplevel) { return toplevel.number == number; });
}

bool ForeignToplevels::forgotten(quint64 number) const
{
    return std::any_of(m_forgotten.cbegin(), m_forgotten.cend(),
        [number](const std::pair<quint64, QString>& window) { return window.first == number; });
}

// Answers at once when the window is unknown, cannot be asked for or is already in front;
// otherwise done is kept and called later by settleActivations, handleDeadline or detaching,
// whichever comes first.
void ForeignToplevels::activate(quint64 window, int timeLimitMs, std::function<void(bool)> done)
{
    const quint64 number = window & ~kWindowTag;
    Toplevel* toplevel = find(number);
    if (toplevel == nullptr && forgotten(number)) {
        // A connection made again tells its toplevels in a moment: the window is waited for within the limit.
        m_activations.push_back(Activation {
            number, WaylandConnection::Clock::now() + std::chrono::milliseconds(timeLimitMs), std::move(done)});
        return;
    }
    if (toplevel == nullptr || m_seat == nullptr) {
        done(false);
        return;
    }
    if (toplevel->activated) {
        done(true);
        return;
    }
    zwlr_foreign_toplevel_handle_v1_activate(toplevel->handle, reinterpret_cast<wl_seat*>(m_seat));
    // The request has already gone out, so the last value keeps settleActivations from sending it
    // again.
    m_activations.push_back(Activation {toplevel->number,
        WaylandConnection::Clock::now() + std::chrono::milliseconds(timeLimitMs), std::move(done), true});
}

void ForeignToplevels::settleActivations()
{
    std::erase_if(m_activations, [this](Activation& activation) {
        const Toplevel* toplevel = find(activation.number);
        if (toplevel == nullptr) {
            if (forgotten(activation.number)) {
                return false; // not told again yet
            }
            activation.done(false);
            return true;
        }
        if (toplevel->activated) {
            activation.done(true);
            return true;
        }
        if (!activation.requested && m_seat != nullptr) {
            // Told again on the new connection: now it can be asked for.
            activation.requested = true;
            zwlr_foreign_toplevel_handle_v1_activate(toplevel->handle, reinterpret_cast<wl_seat*>(m_seat));
        }
        // The entry stays until the activated state arrives or its first deadline passes; a
        // request sent late does not extend the time limit.
        return false;
    });
}

std::optional<WaylandConnection::Clock::time_point> ForeignToplevels::nextDeadline() const
{
    std::optional<WaylandConnection::Clock::time_point> earliest;
    for (const Activation& activation : m_activations) {
        if (!earliest || activation.deadline < *earliest) {
            earliest = activation.deadline;
        }
    }
    return earliest;
}

// A deadline equal to now counts as passed: at 100, an activation due at 100 is answered with
// false and one due at 101 stays.
void ForeignToplevels::handleDeadline(WaylandConnection::Clock::time_point now)
{
    std::erase_if(m_activations, [now](Activation& activation) {
        if (activation.deadline > now) {
            return false;
        }
        activation.done(false);
        return true;
    });
}

} // namespace tovanel
