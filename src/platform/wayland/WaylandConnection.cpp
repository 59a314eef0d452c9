/*
 * Keeps one Wayland connection alive on its own thread and lets other threads hand it work. The
 * constructor starts run(), which calls connect() and reports the outcome through a promise;
 * serve() then loops over posted work, display events, the idle check and client deadlines until a
 * stop or a loss. After a loss run() detaches the clients, pauses, connects again and attaches
 * them anew. The mutex guards the work queue and the stop and finished flags, while an eventfd
 * ends a poll early for new work or a stop. Clients, watches and the display are used on the
 * thread without a lock.
 */
#include "platform/wayland/WaylandConnection.h"

#include "platform/Log.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <wayland-client.h>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("wayland"));
    return instance;
}

// A connection that lasted this long was no drop at its first events: the next loss starts the pauses afresh.
constexpr std::chrono::seconds kLastingConnection {10};

QString errnoText(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

} // namespace

void WaylandConnection::onGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version)
{
    auto* self = static_cast<WaylandConnection*>(data);
    // Once connect() has seen its sync answered the list is frozen, so globals announced later in
    // the same connection are ignored here.
    if (!self->m_listComplete) {
        self->m_listed.append(WaylandGlobal {name, QString::fromUtf8(interface), version});
    }
}

void WaylandConnection::onGlobalRemove(void*, wl_registry*, uint32_t name)
{
    // A global that goes away during the run (a seat, an output) is not taken back: its objects get their own
    // events, and the roads were chosen once.
    logger().info(QStringLiteral("the compositor withdrew its global %1").arg(name));
}

WaylandConnection::WaylandConnection(const QByteArray& displayName, int timeoutMs, Timing timing)
    : m_displayName(displayName)
    , m_timing(timing)
    , m_connectTimeoutMs(timeoutMs)
{
    // Non-blocking, so that reading a counter that is already zero returns at once instead of
    // hanging the thread.
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        m_failure = errnoText(errno);
        return;
    }
    std::future<QString> ready = m_ready.get_future();
    // Started in the body rather than the initializer list: the thread uses members declared after
    // m_thread, which must exist by then.
    m_thread = std::thread([this] { run(); });
    if (ready.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready) {
        m_failure = QStringLiteral("the compositor did not list its globals within %1 ms").arg(timeoutMs);
        // Sets the flag that connect() checks between its waits, then joins; the constructor
        // returns with no thread left behind.
        stop();
        return;
    }
    m_failure = ready.get();
    m_open = m_failure.isEmpty();
    if (m_open) {
        // A copy for the callers of globals(); the thread refills m_listed at each reconnection.
        m_globals = m_listed;
    } else {
        stop();
    }
}

WaylandConnection::~WaylandConnection()
{
    // The thread polls m_wakeFd until it is joined, so the descriptor may be closed only after the
    // stop.
    stop();
    if (m_wakeFd >= 0) {
        close(m_wakeFd);
    }
}

// Returns an empty string on success, else the reason. A failed attempt may leave the display and
// registry open; run() releases them through disconnect().
QString WaylandConnection::connect()
{
    m_listed.clear();
    m_listComplete = false;
    m_display = wl_display_connect(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
    if (m_display == nullptr) {
        return QStringLiteral("no Wayland compositor answers at %1 (%2)")
            .arg(m_displayName.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY")
                                         : QString::fromLocal8Bit(m_displayName),
                errnoText(errno));
    }
    m_registry = wl_display_get_registry(m_display);
    // libwayland keeps the pointer to a listener and does not copy it, hence the static storage
    // here and for the callbacks below.
    static const wl_registry_listener listener {&WaylandConnection::onGlobal, &WaylandConnection::onGlobalRemove};
    wl_registry_add_listener(m_registry, &listener, this);
    // The globals are all listed once the compositor answers a sync sent after the registry request. Waited for in
    // the thread's own loop, so that a stop (a compositor that never answers) ends the wait.
    wl_callback* sync = wl_display_sync(m_display);
    static const wl_callback_listener syncListener {[](void* data, wl_callback* callback, uint32_t) {
        static_cast<WaylandConnection*>(data)->m_listComplete = true;
        wl_callback_destroy(callback);
    }};
    wl_callback_add_listener(sync, &syncListener, this);
    // A compositor that took the connection but never answers (hung, or dropping us again) is not waited for
    // longer than the first start waits.
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(m_connectTimeoutMs);
    while (!m_listComplete) {
        if (stopping()) {
            return QStringLiteral("stopped");
        }
        // Rounded up, so that a remaining 0.4 ms waits 1 ms instead of ending the attempt before
        // its time.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) {
            return QStringLiteral("the compositor did not list its globals within %1 ms").arg(m_connectTimeoutMs);
        }
        if (!pumpDisplay(static_cast<int>(left))) {
            return QStringLiteral("the connection broke while the globals were read");
        }
    }
    m_heardAt = Clock::now();
    return QString();
}

bool WaylandConnection::stopping()
{
    std::lock_guard lock(m_mutex);
    return m_stopping;
}

void WaylandConnection::run()
{
    // Linux takes at most 15 characters for a thread name, which this one fills exactly; a longer
    // name would be refused.
    pthread_setname_np(pthread_self(), "tovanel-wayland");
    // A transfer's reader that went away must not end the process when we write our data to it.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // Blocked for this thread alone; a write to a closed pipe then fails with EPIPE, which the
    // writer can handle.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    QString failure = connect();
    // A promise takes one value, so just the first attempt reports here; later failures are logged
    // in the loop.
    m_ready.set_value(failure);
    if (failure.isEmpty()) {
        // The attempts since the last connection that lasted: one dropped again at once (by the same offer, say)
        // waits longer each time.
        int attempt = 0;
        // True from serve() until its loss has been handled. A failed reconnection comes round the
        // loop with it false, so clients do not get detaching() twice for one loss.
        bool served = false;
        Clock::time_point connectedAt = Clock::now();
        for (;;) {
            if (!m_lost) {
                serve();
                served = true;
            }
            if (stopping()) {
                break;
            }
            if (served) {
                served = false;
                // The first loss waits 250 ms. If the next connection breaks after 3 s, the
                // attempt count goes on to 2 and the pause is 500 ms; if it breaks after 11 s, the
                // count restarts and the pause is 250 ms again.
                if (Clock::now() - connectedAt > kLastingConnection) {
                    attempt = 0;
                }
                // Lost: its reason is logged. The clients' objects go with the connection, and the clients stay for
                // the next one.
                m_suspended = true;
                for (Client* client : m_clients) {
                    client->detaching();
                }
                m_watches.clear();
            }
            disconnect();
            const std::chrono::milliseconds delay = reconnectDelay(++attempt);
            logger().info(QStringLiteral("connecting to the Wayland compositor again in %1 ms").arg(delay.count()));
            if (!pause(delay)) {
                break;
            }
            // m_lost is still true during this call, so noteLost() logs nothing for a break in it;
            // the returned reason is logged instead.
            failure = connect();
            if (!failure.isEmpty()) {
                logger().error(QStringLiteral("no new Wayland connection: %1").arg(failure));
                m_lost = true;
                continue;
            }
            logger().info(QStringLiteral("connected to the Wayland compositor again (attempt %1)").arg(attempt));
            connectedAt = Clock::now();
            m_suspended = false;
            // Cleared before the clients bind their objects, so that a loss noticed from here on
            // is recorded and logged as a new one.
            m_lost = false;
            m_reconnections.fetch_add(1);
            // Iterates over a copy, since a callback that led to a change of m_clients would
            // invalidate the iterators.
            const std::vector<Client*> clients = m_clients;
            for (Client* client : clients) {
                client->attached(*this);
            }
        }
    }
    // Work posted until now still runs (a detach waits for its own); nothing is posted afterwards.
    std::deque<std::function<void()>> left;
    {
        std::lock_guard lock(m_mutex);
        // Set under the same lock as the swap: work is either in the queue taken here or refused
        // by post() and detach(), so none is accepted and then forgotten.
        m_finished = true;
        left.swap(m_posted);
    }
    for (std::function<void()>& work : left) {
        work();
    }
    // When suspended, the clients already had their detaching() at the loss and hold no objects of
    // this connection.
    if (!m_suspended) {
        detachAll();
    }
    m_clients.clear();
    m_watches.clear();
    disconnect();
}

void WaylandConnection::serve()
{
    for (;;) {
        if (stopping()) {
            return;
        }
        runPosted();
        if (m_lost) {
            return;
        }
        std::optional<Clock::time_point> deadline;
        for (Client* client : m_clients) {
            const std::optional<Clock::time_point> next = client->nextDeadline();
            if (next && (!deadline || *next < *deadline)) {
                deadline = next;
            }
        }
        const Clock::time_point idleCheck = nextIdleCheck();
        // The idle check bounds the wait even when no client has a deadline, so a silent
        // connection is still examined.
        const Clock::time_point wakeAt = deadline ? std::min(*deadline, idleCheck) : idleCheck;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Clock::now()).count();
        // A deadline already past gives a negative rest, which becomes 0: poll looks once without
        // waiting. Passed on unclamped, a negative value would mean waiting without limit.
        if (!pumpDisplay(static_cast<int>(std::clamp<qint64>(left, 0, 60'000)))) {
            return;
        }
        const Clock::time_point now = Clock::now();
        if (!checkIdle(now)) {
            return;
        }
        // Each client is called once the earliest deadline is reached, not just the one that set
        // it, so handleDeadline() must compare its own time with now.
        if (deadline && now >= *deadline) {
            const std::vector<Client*> clients = m_clients;
            for (Client* client : clients) {
                client->handleDeadline(now);
            }
        }
    }
}

WaylandConnection::Clock::time_point WaylandConnection::nextIdleCheck() const
{
    // With the default timing and the last data at 0 ms, the check is due at 750 ms; a sync sent
    // then must be answered by 1750 ms.
    return m_ping != nullptr ? m_pingSentAt + m_timing.answerWithin : m_heardAt + m_timing.idleCheck;
}

bool WaylandConnection::checkIdle(Clock::time_point now)
{
    if (m_ping == nullptr) {
        if (now - m_heardAt >= m_timing.idleCheck) {
            // Sent with the next flush, at the top of the next turn.
            m_ping = wl_display_sync(m_display);
            static const wl_callback_listener listener {
                [](void* data, wl_callback*, uint32_t) { static_cast<WaylandConnection*>(data)->dropPing(); }};
            wl_callback_add_listener(m_ping, &listener, this);
            m_pingSentAt = now;
        }
        return true;
    }
    if (now - m_pingSentAt < m_timing.answerWithin) {
        return true;
    }
    // The exchange lets just the first finder of a loss log it, here as in noteLost().
    if (!m_lost.exchange(true)) {
        logger().error(QStringLiteral("the Wayland connection no longer answers: the compositor left a sync "
                                      "unanswered for %1 ms (it stops sending to a client that fell behind its "
                                      "events)")
                           .arg(m_timing.answerWithin.count()));
    }
    return false;
}

void WaylandConnection::dropPing()
{
    if (m_ping != nullptr) {
        wl_callback_destroy(m_ping);
        m_ping = nullptr;
    }
}

// Does nothing without a display, so run() can call it after any outcome. The callback and
// registry proxies must be destroyed before wl_display_disconnect() frees the display they belong
// to.
void WaylandConnection::disconnect()
{
    if (m_display == nullptr) {
        return;
    }
    dropPing();
    // Sends the requests still buffered, such as those made by clients while detaching; a lost
    // connection has nobody to take them.
    if (!m_lost) {
        wl_display_flush(m_display);
    }
    if (m_registry != nullptr) {
        wl_registry_destroy(m_registry);
        m_registry = nullptr;
    }
    wl_display_disconnect(m_display);
    m_display = nullptr;
}

bool WaylandConnection::pause(std::chrono::milliseconds delay)
{
    const Clock::time_point until = Clock::now() + delay;
    for (;;) {
        if (stopping()) {
            return false;
        }
        // Posted work goes on during the pause, so a detach() from another thread need not wait
        // until it is over.
        runPosted();
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) {
            return true;
        }
        pollfd wake {m_wakeFd, POLLIN, 0};
        if (poll(&wake, 1, static_cast<int>(left)) > 0) {
            eventfd_t value = 0;
            // Resets the counter; otherwise the next poll would return at once and the pause would
            // become a busy loop.
            eventfd_read(m_wakeFd, &value);
        }
    }
}

std::chrono::milliseconds WaylandConnection::reconnectDelay(int attempt)
{
    // 250 ms, then doubling up to 5 s: a compositor that dropped us takes us back at once, one that restarts needs a
    // moment. Capture waits for the connection, so the longest pause stays short; a try costs one connect.
    const int doublings = std::clamp(attempt - 1, 0, 5);
    return std::min(std::chrono::milliseconds(250 << doublings), std::chrono::milliseconds(5'000));
}

// Does one turn of waiting and dispatching, for connect() and serve() alike. False means the
// connection is lost and noteLost() has run; a timeout or an interrupted poll returns true.
bool WaylandConnection::pumpDisplay(int timeoutMs)
{
    // Preparing fails while events are still queued, so these are dispatched first. Once it
    // succeeds, each path below must either read the events or cancel the read.
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0) {
            noteLost();
            return false;
        }
    }
    bool wantWrite = false;
    if (wl_display_flush(m_display) < 0) {
        if (errno != EAGAIN) {
            wl_display_cancel_read(m_display);
            noteLost();
            return false;
        }
        wantWrite = true; // the socket is full: the rest goes once the compositor has read some
    }
    std::vector<pollfd> descriptors;
    descriptors.reserve(2 + m_watches.size());
    // POLLOUT is asked for only with data left to send: a socket is writable nearly all the time,
    // and poll would otherwise return at once on each turn.
    descriptors.push_back({wl_display_get_fd(m_display), static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0});
    descriptors.push_back({m_wakeFd, POLLIN, 0});
    for (const Watch& watched : m_watches) {
        descriptors.push_back({watched.fd, watched.events, 0});
    }
    const int ready = poll(descriptors.data(), descriptors.size(), timeoutMs);
    if (ready < 0 && errno != EINTR) {
        wl_display_cancel_read(m_display);
        logger().failed(QStringLiteral("poll"), errnoText(errno));
        noteLost();
        return false;
    }
    const short displayEvents = ready > 0 ? descriptors[0].revents : 0;
    if ((displayEvents & POLLIN) != 0) {
        if (wl_display_read_events(m_display) < 0) {
            noteLost();
            return false;
        }
        m_heardAt = Clock::now();
    } else {
        wl_display_cancel_read(m_display);
        // Looked at only without POLLIN: when data and a hang-up arrive together the data is read
        // first, so a final protocol error from the compositor is not missed.
        if ((displayEvents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            noteLost();
            return false;
        }
    }
    if (wl_display_dispatch_pending(m_display) < 0) {
        noteLost();
        return false;
    }
    if (ready <= 0) {
        return true;
    }
    if ((descriptors[1].revents & POLLIN) != 0) {
        eventfd_t value = 0;
        eventfd_read(m_wakeFd, &value);
    }
    // Slots 0 and 1 are the display and the wake-up descriptor; the watches follow from 2. The
    // loop uses this fixed list because callbacks may change m_watches.
    for (std::size_t index = 2; index < descriptors.size(); ++index) {
        if (descriptors[index].revents == 0) {
            continue;
        }
        // A callback may unwatch this or another descriptor: look each one up again.
        const auto found = std::find_if(m_watches.begin(), m_watches.end(),
            [&](const Watch& watched) { return watched.fd == descriptors[index].fd; });
        if (found != m_watches.end()) {
            // Copied before the call: a callback that unwatches its own descriptor would otherwise
            // destroy the function while it runs.
            const std::function<void(short)> callback = found->ready;
            callback(descriptors[index].revents);
        }
    }
    return true;
}

void WaylandConnection::noteLost()
{
    if (m_lost.exchange(true)) {
        return;
    }
    const int error = m_display != nullptr ? wl_display_get_error(m_display) : 0;
    // EPROTO means the compositor sent an error event, whose code, interface and object id tell
    // more than an errno text.
    if (error == EPROTO) {
        const wl_interface* interface = nullptr;
        uint32_t id = 0;
        const uint32_t code = wl_display_get_protocol_error(m_display, &interface, &id);
        logger().error(QStringLiteral("the Wayland compositor ended our connection: protocol error %1 on %2@%3")
                           .arg(code)
                           .arg(interface != nullptr ? QString::fromUtf8(interface->name) : QStringLiteral("?"))
                           .arg(id));
        return;
    }
    const QString reason = errnoText(error != 0 ? error : errno);
    if (m_ping != nullptr) {
        // Our idle check's sync made the compositor close a connection it had stopped serving.
        logger().error(
            QStringLiteral("the Wayland connection was lost: %1, at the sync sent after %2 ms without an "
                           "event (the compositor had stopped sending to us, as it does to a client that "
                           "fell behind its events)")
                .arg(reason)
                .arg(std::chrono::duration_cast<std::chrono::milliseconds>(m_pingSentAt - m_heardAt).count()));
        return;
    }
    logger().error(QStringLiteral("the Wayland connection was lost: %1").arg(reason));
}

void WaylandConnection::runPosted()
{
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(m_mutex);
            if (m_posted.empty()) {
                return;
            }
            work = std::move(m_posted.front());
            m_posted.pop_front();
        }
        // Runs outside the lock, so the work may itself call post(); what it adds is run by this
        // same loop.
        work();
    }
}

void WaylandConnection::detachAll()
{
    const std::vector<Client*> clients = std::move(m_clients);
    m_clients.clear();
    for (Client* client : clients) {
        client->detaching();
    }
    m_watches.clear();
}

void WaylandConnection::wake()
{
    // Several wakes before a read add up in the counter and are cleared together, so the reader
    // must look at all the state, not count wakes.
    if (m_wakeFd >= 0) {
        eventfd_write(m_wakeFd, 1);
    }
}

void WaylandConnection::post(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        // Without a running thread the work is dropped silently; callers get no notice.
        if (m_finished || !m_thread.joinable()) {
            return;
        }
        m_posted.push_back(std::move(work));
    }
    wake();
}

void WaylandConnection::attach(Client* client)
{
    // The raw pointer is kept until detach() or the end of the thread, so the client must live at
    // least that long.
    post([this, client] {
        m_clients.push_back(client);
        // While the connection is lost the client gets its objects with the next one.
        if (!m_suspended) {
            client->attached(*this);
        }
    });
}

// Must not be called from the connection's thread, which would wait for work that it alone can
// run.
void WaylandConnection::detach(Client* client)
{
    // Shared because std::function needs a copyable callable, and a promise can only be moved.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> detached = done->get_future();
    {
        std::lock_guard lock(m_mutex);
        if (m_finished || !m_thread.joinable()) {
            return;
        }
        // Queued directly under the lock that checked m_finished: post() could drop the work
        // between check and queueing, and the wait below would never end.
        m_posted.push_back([this, client, done] {
            const auto found = std::find(m_clients.begin(), m_clients.end(), client);
            if (found != m_clients.end()) {
                m_clients.erase(found);
                // While the connection is lost its objects are gone already.
                if (!m_suspended) {
                    client->detaching();
                }
            }
            done->set_value();
        });
    }
    wake();
    detached.wait();
}

// Not for the connection's own thread, which cannot join itself. After the first call the thread
// is no longer joinable, and a repeat just sets the flag again.
void WaylandConnection::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    wake();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

wl_proxy* WaylandConnection::bind(const WaylandGlobal& global, const wl_interface* interface)
{
    const auto listed = std::find_if(m_listed.cbegin(), m_listed.cend(),
        [&global](const WaylandGlobal& offered) { return offered.interface == global.interface; });
    if (m_registry == nullptr || listed == m_listed.cend()) {
        logger().error(QStringLiteral("the compositor no longer offers %1").arg(global.interface));
        return nullptr;
    }
    // Asking for a version above the listed one is a protocol error, so a chosen 4 against a
    // listed 3 binds 3.
    return static_cast<wl_proxy*>(
        wl_registry_bind(m_registry, listed->name, interface, std::min(global.version, listed->version)));
}

void WaylandConnection::watch(int fd, short events, std::function<void(short revents)> ready)
{
    // Keeps one watch per descriptor, since pumpDisplay() finds a watch by its descriptor alone.
    unwatch(fd);
    m_watches.push_back(Watch {fd, events, std::move(ready)});
}

void WaylandConnection::unwatch(int fd)
{
    std::erase_if(m_watches, [fd](const Watch& watched) { return watched.fd == fd; });
}

} // namespace tovanel
