#pragma once

#include "platform/wayland/WaylandRoads.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct wl_callback;
struct wl_display;
struct wl_interface;
struct wl_proxy;
struct wl_registry;

namespace tovanel {

// How quickly a Wayland connection that no longer answers is found: after this long without an event a sync is sent,
// and a sync not answered within answerWithin makes the connection lost. Found within both together while idle.
struct WaylandIdleCheck {
    std::chrono::milliseconds idleCheck {750};
    std::chrono::milliseconds answerWithin {1000};
};

// Tovanel's own connection to the Wayland compositor, served by a thread of its own.
//
// The thread connects, reads the compositor's globals and then waits on the connection, on a wake-up descriptor and
// on the descriptors its clients watch (the pipes of clipboard transfers); it dispatches the compositor's events,
// runs the work posted to it and calls its clients back at their deadlines. Only that thread touches the display, so
// a slow compositor or a stuck transfer never holds up the GUI thread. The platform seams that take a Wayland road
// (clipboard, toplevels, virtual keyboard) are clients of this one connection.
//
// A connection that breaks once open (a compositor drops a client that falls behind its events, or one it found at
// fault) is logged with its reason at once; the clients' objects go (detaching) and the thread connects again after
// a growing pause (reconnectDelay), then gives every client its objects anew (attached). Work posted meanwhile runs
// against clients without objects, which refuse it as they do without a compositor (or keep it for the next one).
//
// A compositor may also stop sending to a client whose socket fell behind (sway, on an offer of many thousand
// types) and close it only when that client next sends a request: a client that only listens would wait forever.
// So while no event came for a moment (WaylandIdleCheck) the thread asks for a sync, which every compositor must
// answer; a connection that does not answer it within its limit is taken as lost, like a broken one.
class WaylandConnection {
public:
    using Clock = std::chrono::steady_clock;
    using Timing = WaylandIdleCheck;

    // What runs on the connection's thread.
    class Client {
    public:
        virtual ~Client() = default;
        // First call on the thread, once attached: binds what it needs through the connection.
        virtual void attached(WaylandConnection& connection) = 0;
        // The earliest time the client wants handleDeadline; absent for none.
        virtual std::optional<Clock::time_point> nextDeadline() const { return std::nullopt; }
        virtual void handleDeadline(Clock::time_point now) { Q_UNUSED(now); }
        // Last call on the thread (detached, or the connection stops or was lost): its objects go.
        virtual void detaching() { }
    };

    // Connects to the compositor (WAYLAND_DISPLAY when the name is empty; a name may be a path) and waits up to
    // `timeoutMs` for its globals. Check isOpen().
    explicit WaylandConnection(const QByteArray& displayName = {}, int timeoutMs = 2000, Timing timing = {});
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    // Connected, with the globals known.
    bool isOpen() const { return m_open; }
    // Why not, for the log (empty when open).
    const QString& failure() const { return m_failure; }
    // The compositor's globals as they were at the start.
    const QList<WaylandGlobal>& globals() const { return m_globals; }
    // The connection is broken after it was open (the compositor went away, dropped us or found a protocol error),
    // and not yet made again.
    bool lost() const { return m_lost.load(); }
    // How many times the connection was made again after a loss.
    int reconnections() const { return m_reconnections.load(); }

    // The pause before the given attempt (1, 2, …) to connect again after a loss: short at first, at most 5 s.
    static std::chrono::milliseconds reconnectDelay(int attempt);

    // Runs the client's attached() on the thread; afterwards its deadlines are asked for. Any thread.
    void attach(Client* client);
    // Runs the client's detaching() on the thread and waits for it; nothing of the client runs afterwards. At once
    // when the thread is not running.
    void detach(Client* client);
    // Detaches every client, closes the connection and ends the thread. Idempotent.
    void stop();

    // Runs the work on the connection's thread, in posting order. Any thread.
    void post(std::function<void()> work);

    // --- On the connection's thread ---
    wl_display* display() const { return m_display; }
    // Binds the global of the interface the compositor lists now (after a reconnection it may number it anew), at
    // the version WaylandRoads chose or the compositor's, whichever is older; null when it lists none any longer.
    wl_proxy* bind(const WaylandGlobal& global, const wl_interface* interface);
    // Calls `ready` with the revents whenever the descriptor is ready for `events` (POLLIN, POLLOUT), until unwatched.
    void watch(int fd, short events, std::function<void(short revents)> ready);
    void unwatch(int fd);

private:
    struct Watch {
        int fd;
        short events;
        std::function<void(short)> ready;
    };

    void run();
    QString connect();
    // Dispatches until stopped or lost.
    void serve();
    void disconnect();
    // Waits the pause, running posted work; false when stopped meanwhile.
    bool pause(std::chrono::milliseconds delay);
    bool stopping();
    void wake();
    void runPosted();
    bool pumpDisplay(int timeoutMs);
    void detachAll();
    void noteLost();
    // The idle check: when it is due next, and what it does then (false: the connection no longer answers).
    Clock::time_point nextIdleCheck() const;
    bool checkIdle(Clock::time_point now);
    void dropPing();

    static void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    static void onGlobalRemove(void* data, wl_registry* registry, uint32_t name);

    QByteArray m_displayName;
    Timing m_timing;
    int m_connectTimeoutMs;
    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    QList<WaylandGlobal> m_globals;
    bool m_open = false;
    QString m_failure;
    int m_wakeFd = -1;
    std::thread m_thread;
    // The start's outcome: empty when the globals are known, else why not.
    std::promise<QString> m_ready;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_posted;
    bool m_stopping = false;
    // The thread ran its last posted work: nothing posted later would run.
    bool m_finished = false;
    std::atomic<bool> m_lost {false};
    std::atomic<int> m_reconnections {0};
    // Thread-side state.
    QList<WaylandGlobal> m_listed;
    bool m_listComplete = false;
    std::vector<Client*> m_clients;
    // While lost: the clients' objects are gone, and attached() waits for the next connection.
    bool m_suspended = false;
    std::vector<Watch> m_watches;
    // When the compositor last sent anything, and the sync of the idle check waiting for its answer.
    Clock::time_point m_heardAt;
    wl_callback* m_ping = nullptr;
    Clock::time_point m_pingSentAt;
};

} // namespace tovanel
