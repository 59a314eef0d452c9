#pragma once

#include <QByteArray>
#include <QString>

#include <X11/Xlib.h>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace tovanel {

// A connection to the X server served by a thread of its own.
//
// The thread waits on the connection and on a wake-up descriptor, hands every event to the client, runs the work
// posted to it and calls the client back at its deadlines. Only that thread touches the Display after start(), so
// a slow or stuck selection owner never holds up the GUI thread.
class X11Connection {
public:
    using Clock = std::chrono::steady_clock;

    // What runs on the connection's thread.
    class Client {
    public:
        virtual ~Client() = default;
        // First call on the thread, before any event.
        virtual void started(Display* display) = 0;
        virtual void handleEvent(XEvent& event) = 0;
        // The earliest time the client wants handleDeadline; absent for none.
        virtual std::optional<Clock::time_point> nextDeadline() const = 0;
        virtual void handleDeadline(Clock::time_point now) = 0;
        // Last call on the thread, before the display is closed.
        virtual void stopping() = 0;
    };

    // Opens the display (the DISPLAY variable when the name is empty). Check isOpen().
    X11Connection(const QByteArray& displayName, QString threadName);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    // Starts the thread and waits until the client's started() has returned; while an X11StartGroup is open, only
    // starts it.
    void start(Client* client);
    // Waits until the client's started() has returned (at once when it has, or when the thread never started): for a
    // component that reads what its client found at the start, inside an X11StartGroup.
    void waitStarted();
    // Stops the thread (client's stopping() runs on it), then closes the display. Idempotent, and the only place the
    // display is closed, so a stop during a lost display and the destructor cannot close it twice.
    void stop();
    // The X server went away under this connection: its thread has ended its loop, or is about to.
    bool lost() const { return m_lost.load(); }

    // Runs the work on the connection's thread, in posting order.
    void post(std::function<void()> work);

private:
    void run();
    void wake();
    bool runPosted();

    Display* m_display = nullptr;
    QString m_threadName;
    Client* m_client = nullptr;
    int m_wakeFd = -1;
    std::shared_future<void> m_started;
    std::thread m_thread;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_posted;
    bool m_stopping = false;
    std::atomic<bool> m_lost {false};
};

} // namespace tovanel
