/*
 * Checks the address, then passes the fetch on to a transport made by the network module, which is
 * created at the first fetch that needs it and reused afterwards.
 */
#include "app/updates/UpdateFeedTransport.h"

#include "app/updates/NetworkModule.h"

#include <QTimer>

namespace tovanel {

using UpdateFeedRules::FeedError;

HttpsFeedTransport::HttpsFeedTransport() = default;

HttpsFeedTransport::HttpsFeedTransport(const QSslConfiguration* tls)
    : m_tls(tls)
{ }

HttpsFeedTransport::~HttpsFeedTransport() = default;

void HttpsFeedTransport::fetch(const QUrl& address, const QList<UpdateFeedRules::Header>& headers, Answer answer)
{
    // An address that is not https is refused before the module is opened for it.
    if (!UpdateFeedRules::mayFetch(address)) {
        // A zero timer delivers the refusal from the event loop, so the caller has returned from
        // fetch() before its answer runs.
        QTimer::singleShot(0, [answer] { answer(FeedError::insecureAddress); });
        return;
    }
    if (!m_network) {
        const NetworkModule* module = NetworkModule::get();
        // m_tls is handed over only here, when the inner transport is made.
        if (module != nullptr)
            m_network.reset(module->makeFeedTransport(m_tls));
    }
    if (!m_network) {
        QTimer::singleShot(0, [answer] { answer(FeedError::transport); });
        return;
    }
    m_network->fetch(address, headers, std::move(answer));
}

} // namespace tovanel
