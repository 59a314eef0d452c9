/*
 * Owns one X display connection and the thread that serves it. The constructor opens the display
 * and an eventfd, start() launches the thread and returns once the client's started() has
 * finished, and run() then loops until stop() or a lost display. Each pass runs posted work first,
 * then pending X events, then an expired deadline, and only then sleeps in poll(). Work given to
 * post() is queued under the mutex, and a write to the eventfd ends that sleep.
 */
#include "platform/linux/X11Connection.h"

#include "platform/Log.h"
#include "platform/linux/X11DisplayLoss.h"
#include "platform/linux/X11DisplayOpener.h"
#include "platform/linux/X11ErrorTrap.h"

#include <cerrno>
#include <cstring>
#include <future>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tovanel {

X11Connection::X11Connection(const QByteArray& displayName, QString threadName)
    : m_threadName(std::move(threadName))
{
    X11ErrorTrap::installHandler();
    // A connection the launch opened ahead is taken as it is; else this one is opened now.
    std::optional<X11DisplayOpener::Opened> opened = X11DisplayOpener::takeOpenedAhead(displayName);
    if (!opened) {
        opened = X11DisplayOpener::open(displayName);
    }
    m_display = opened->display;
    if (m_display == nullptr) {
        log::Logger(QStringLiteral("x11"))
            .failed(QStringLiteral("XOpenDisplay"), QString::fromLocal8Bit(strerror(opened->error)));
        return;
    }
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        XCloseDisplay(m_display);
        m_display = nullptr;
        return;
    }
    // A server that goes away ends this connection's loop, not the process.
    X11DisplayLoss::watch(m_display, &m_lost);
}

X11Connection::~X11Connection()
{
    stop();
    if (m_wakeFd >= 0) {
        close(m_wakeFd);
    }
}

void X11Connection::start(Client* client)
{
    if (m_display == nullptr || m_thread.joinable()) {
        return;
    }
    m_client = client;
    std::promise<void> ready;
    std::future<void> started = ready.get_future();
    m_thread = std::thread([this, &ready] {
        pthread_setname_np(pthread_self(), m_threadName.left(15).toUtf8().constData());
        m_client->started(m_display);
        ready.set_value();
        run();
        // On a lost display the client's requests return at once; it still releases what waits on it.
        m_client->stopping();
        if (!m_lost) {
            XSync(m_display, False);
        }
    });
    started.wait();
}

// Work still queued when the flag is set is dropped, and later posts are ignored. The thread is
// joined before the display closes because the client's stopping() and the last XSync still use
// it. A second call, such as the destructor's, returns at once.
void X11Connection::stop()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            return;
        }
        m_stopping = true;
    }
    if (m_thread.joinable()) {
        wake();
        m_thread.join();
    }
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

void X11Connection::post(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            return;
        }
        m_posted.push_back(std::move(work));
    }
    wake();
}

void X11Connection::wake()
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wakeFd, &one, sizeof one);
}

bool X11Connection::runPosted()
{
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) {
                return false;
            }
            if (m_posted.empty()) {
                return true;
            }
            work = std::move(m_posted.front());
            m_posted.pop_front();
        }
        // Runs with the mutex released, so the work may itself call post(); what it adds is picked
        // up by this same loop.
        work();
    }
}

void X11Connection::run()
{
    const int xfd = ConnectionNumber(m_display);
    for (;;) {
        if (m_lost || !runPosted()) {
            return;
        }
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            m_client->handleEvent(event);
        }
        const Clock::time_point now = Clock::now();
        std::optional<Clock::time_point> deadline = m_client->nextDeadline();
        if (deadline && *deadline <= now) {
            m_client->handleDeadline(now);
            continue;
        }
        XFlush(m_display);
        // Flushing can also read events into Xlib's own queue. poll() watches only the socket and
        // would sleep past them, so they are handled first.
        if (XQLength(m_display) > 0) {
            continue;
        }
        int timeoutMs = -1;
        if (deadline) {
            // Rounded up: with 0.4 ms left, poll() waits 1 ms instead of spinning on a timeout of
            // 0. A deadline beyond 60 s just takes several passes.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now).count();
            timeoutMs = static_cast<int>(std::min<long long>(wait, 60'000));
        }
        pollfd fds[2] = {{xfd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = poll(fds, 2, timeoutMs);
        if (ready > 0 && (fds[1].revents & POLLIN) != 0) {
            uint64_t count = 0;
            // One read resets the counter however many wakes were added; left unread, it would
            // make every later poll() return immediately.
            [[maybe_unused]] const ssize_t got = read(m_wakeFd, &count, sizeof count);
        }
        if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR)) != 0) {
            // Xlib has not read from the socket yet: the loss is ours to report.
            m_lost = true;
            X11DisplayLoss::note();
            return;
        }
    }
}

} // namespace tovanel
