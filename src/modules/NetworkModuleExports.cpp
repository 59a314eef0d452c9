// The network module: Qt's network access behind the function app/updates/NetworkModule.h names, so that the program
// itself does not load Qt Network and its libraries at start.
#include "app/updates/NetworkModule.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

#include <optional>
#include <type_traits>

namespace {

using tovanel::UpdateFeedRules::FeedError;
namespace UpdateFeedRules = tovanel::UpdateFeedRules;

// The transport HttpsFeedTransport hands its fetches to (app/updates/UpdateFeedTransport.h says what it guarantees).
class NetworkFeedTransport final : public tovanel::UpdateFeedTransport {
public:
    // The configuration is copied, so the caller's object may go away afterwards. Null leaves
    // m_tls empty until the first fetch fills it.
    explicit NetworkFeedTransport(const QSslConfiguration* tls)
    {
        if (tls != nullptr)
            m_tls = *tls;
    }
    void fetch(const QUrl& address, const QList<UpdateFeedRules::Header>& headers, Answer answer) override;

private:
    // Makes the manager on the first fetch that passes the address check and reuses it for later
    // ones.
    QNetworkAccessManager& network();

    std::optional<QSslConfiguration> m_tls;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

QNetworkAccessManager& NetworkFeedTransport::network()
{
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        // No cookie is ever kept: the jar stays empty because no request reads or saves one.
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        m_network->setStrictTransportSecurityEnabled(true);
    }
    return *m_network;
}

void NetworkFeedTransport::fetch(const QUrl& address, const QList<UpdateFeedRules::Header>& headers, Answer answer)
{
    if (!UpdateFeedRules::mayFetch(address)) {
        // The refusal comes from the event loop, not from inside fetch, so the caller has returned
        // from its call before the answer arrives.
        QTimer::singleShot(0, [answer] { answer(FeedError::insecureAddress); });
        return;
    }
    QNetworkRequest request(address);
    if (!m_tls)
        m_tls = QSslConfiguration::defaultConfiguration();
    QSslConfiguration tls = *m_tls;
    // Set on a copy after the configuration is chosen, so the server's certificate is checked even
    // if the one passed in says otherwise.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    request.setTransferTimeout(UpdateFeedRules::kRequestTimeLimitMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    for (const UpdateFeedRules::Header& header : headers)
        request.setRawHeader(header.first, header.second);

    QNetworkReply* reply = network().get(request);
    // The buffer holds one byte more than the limit, so a body that is too long can show itself:
    // if it stopped at the limit, the count could not pass it and the check below would not fire.
    reply->setReadBufferSize(UpdateFeedRules::kMaximumFeedBytes + 1);
    // Shared by both handlers, because an aborted reply also finishes and its error alone would
    // not tell that the size was the cause.
    auto oversized = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, oversized](qint64 received, qint64) {
        if (received > UpdateFeedRules::kMaximumFeedBytes && !*oversized) {
            *oversized = true;
            // The flag has to be set before this call: abort emits finished, whose handler reads
            // it.
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, oversized, answer] {
        // Deferred, because the reply is still emitting the signal that runs this handler.
        reply->deleteLater();
        if (*oversized) {
            answer(FeedError::tooLarge);
            return;
        }
        // Without an HTTP status this is 0, which the range check below turns into a transport
        // error.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The address is checked again because redirects may have led away from the one that was
        // asked for.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300
            || !UpdateFeedRules::mayFetch(reply->url())) {
            answer(FeedError::transport);
            return;
        }
        // Asking for one byte over the limit tells a body of exactly the limit, which is accepted,
        // from a longer one, even if no progress signal caught it.
        const QByteArray body = reply->read(UpdateFeedRules::kMaximumFeedBytes + 1);
        if (body.size() > UpdateFeedRules::kMaximumFeedBytes || reply->bytesAvailable() > 0) {
            answer(FeedError::tooLarge);
            return;
        }
        answer(body);
    });
}

} // namespace

// C linkage keeps the name unmangled, so it can be found by name. The caller owns the returned
// transport.
extern "C" __attribute__((visibility("default"))) tovanel::UpdateFeedTransport* tovanel_make_feed_transport(
    const QSslConfiguration* tls)
{
    return new NetworkFeedTransport(tls);
}

// A lookup by name checks no types, so a signature that drifts from the header's must fail the
// build here.
static_assert(std::is_same_v<decltype(&tovanel_make_feed_transport), tovanel::NetworkModule::MakeFeedTransport>);
