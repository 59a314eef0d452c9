#pragma once

#include "app/updates/UpdateFeedTransport.h"

#include <QString>

#include <optional>

class QSslConfiguration;

namespace tovanel {

// The function of the network module (libtovanel-network.so, built from src/modules), which reads the update feed
// through Qt's network access. The program does not load Qt Network at start: loaded then, it would bring its own
// libraries (Kerberos, the proxy resolver, the resolver library) into every launch for an update check that is off
// unless the user turns it on. The module is opened at the first check and kept; it is found like a shared library
// (next to the build's programs, or in the installed library folder).
struct NetworkModule {
    // A transport that verifies TLS peers against a copy of `tls` (null: the system's settings, read at its first
    // fetch), owned by the caller. Main thread only.
    using MakeFeedTransport = UpdateFeedTransport* (*)(const QSslConfiguration* tls);

    MakeFeedTransport makeFeedTransport = nullptr;

    static constexpr const char* kFileName = "libtovanel-network.so";
    static constexpr const char* kMakeFeedTransportName = "tovanel_make_feed_transport";

    // The module's function, or null when it cannot be opened (then every check fails as unanswered; the reason is
    // logged once).
    static const NetworkModule* get();

    // Opens the named module and finds its function; nothing, with the reason in `failure`, when it cannot.
    static std::optional<NetworkModule> load(const char* fileName, QString& failure);
};

} // namespace tovanel
