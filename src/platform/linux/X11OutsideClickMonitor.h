#pragma once

#include "platform/OutsideClickMonitor.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace tovanel {

class X11Connection;
class X11RawClickWorker;

// Button presses anywhere but on this process's own windows, from XInput2 raw events on the root window of a
// connection and thread of their own (raw events reach a client whatever window is under the pointer and whoever
// grabs it). While armed, each such press is reported once with the pointer position read on that thread; whether the
// window under the pointer is ours (its _NET_WM_PID, below a window manager's frame too) is read there as well.
class X11OutsideClickMonitor final : public QObject, public OutsideClickMonitor {
    Q_OBJECT

public:
    explicit X11OutsideClickMonitor(QByteArray displayName = {}, QObject* parent = nullptr);
    ~X11OutsideClickMonitor() override;

    bool isConnected() const;
    void closeConnection();

    void setClickedHandler(Clicked clicked) override { m_clicked = std::move(clicked); }
    void setArmed(bool armed) override;

private:
    Clicked m_clicked;
    std::unique_ptr<X11RawClickWorker> m_worker;
    // Declared after the worker: the thread stops before the worker is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
