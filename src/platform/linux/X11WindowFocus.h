#pragma once

#include "platform/WindowFocus.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace tovanel {

class X11Connection;
class X11WindowFocusWorker;

// Other applications' windows on an EWMH desktop, asked on a connection and thread of their own.
//
// The focused window of an application is the active window when it belongs to the application's process, else the
// window it was last seen with, while that still exists. Activation is a _NET_ACTIVE_WINDOW request as a pager makes
// it (source 2, with the user's time stamp) plus XRaiseWindow; it is verified when the server accepted both for a
// window that still exists. An application has ended when its known process has exited.
class X11WindowFocus final : public QObject, public WindowFocus {
    Q_OBJECT

public:
    explicit X11WindowFocus(QByteArray displayName = {}, QObject* parent = nullptr);
    ~X11WindowFocus() override;

    bool isConnected() const;
    // Stops the thread and closes the connection (the destructor does the same; a second call does nothing).
    void closeConnection();

    void readFocusedWindow(
        const RunningApplication& application, std::function<void(std::optional<FocusedWindow>)> done) override;
    void activate(quint64 window, quint64 time, std::function<void(bool verified)> done) override;
    void placeOnAllDesktops(quint64 window) override;
    void setKeptAbove(quint64 window, bool above) override;
    void mapAgain(quint64 window) override;
    bool hasTerminated(const RunningApplication& application) const override;

private:
    std::unique_ptr<X11WindowFocusWorker> m_worker;
    // Declared after the worker: the thread stops before the worker is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
