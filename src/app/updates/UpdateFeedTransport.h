#pragma once

#include "app/updates/UpdateFeedRules.h"
#include "platform/Result.h"

#include <functional>
#include <memory>

class QSslConfiguration;

namespace tovanel {

// Reads the update feed: one GET of an https address with the given headers, answered once on the main thread with
// the body or the reason there is none.
class UpdateFeedTransport {
public:
    using Answer = std::function<void(Result<QByteArray, UpdateFeedRules::FeedError>)>;
    virtual ~UpdateFeedTransport() = default;
    virtual void fetch(const QUrl& address, const QList<UpdateFeedRules::Header>& headers, Answer answer) = 0;
};

// The transport over Qt's network access: nothing but an https address is asked for, TLS peers are verified, a
// redirect is followed only to an equally safe scheme (never from https to http), no cookie is read or stored, the
// request ends after 15 s, and a body over 64 KiB is dropped as soon as it grows past the limit. The answer never
// runs inside the call. Qt Network lives in the network module (app/updates/NetworkModule.h), opened at the first fetch
// of an https address: a launch (and most runs: automatic checks are off by default) has no use for it. Without the
// module every fetch answers `transport`.
class HttpsFeedTransport final : public UpdateFeedTransport {
public:
    // The system's TLS settings, read at the first fetch: reading them loads the TLS library and the system's
    // authorities.
    HttpsFeedTransport();
    // The TLS settings, for tests that trust a certificate of their own; `tls` must outlive the transport.
    explicit HttpsFeedTransport(const QSslConfiguration* tls);
    ~HttpsFeedTransport() override;
    void fetch(const QUrl& address, const QList<UpdateFeedRules::Header>& headers, Answer answer) override;

private:
    const QSslConfiguration* m_tls = nullptr;
    std::unique_ptr<UpdateFeedTransport> m_network;
};

} // namespace tovanel
