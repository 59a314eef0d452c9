#pragma once

#include "platform/RunningApplications.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace tovanel {

class X11ActiveWindowWatcher;
class X11Connection;

// The running applications of an EWMH desktop, asked on a connection and thread of their own: the windows of
// _NET_CLIENT_LIST that are normal windows (or say no type) and not kept off the taskbar, each resolved to its
// application as the frontmost application is; each identity once, in the list's order.
class X11RunningApplications final : public QObject, public RunningApplications {
    Q_OBJECT
public:
    explicit X11RunningApplications(QByteArray displayName = {}, QObject* parent = nullptr);
    ~X11RunningApplications() override;

    void list(std::function<void(QList<RunningApplication>)> done) override;

private:
    std::unique_ptr<X11ActiveWindowWatcher> m_resolver;
    // Declared after the resolver: the thread stops before the resolver is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
