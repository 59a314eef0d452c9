/*
 * Fetches the update feed with one GET and hands the caller either the body or a FeedError through
 * a callback. fetch() checks the address, then sends a request that uses neither cookies nor
 * cache, over a network manager it reuses between calls. Two handlers on the reply share a flag:
 * one aborts a download that grows too large, the other turns the outcome into the answer.
 */
#include "app/UpdateFeedTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace tovanel {

using UpdateFeedRules::FeedError;

HttpsFeedTransport::HttpsFeedTransport() = default;

HttpsFeedTransport::HttpsFeedTransport(QSslConfiguration tls)
    : m_tls(std::move(tls))
{ }

HttpsFeedTransport::~HttpsFeedTransport() = default;

QNetworkAccessManager& HttpsFeedTransport::network()
{
    // Made at the first request, so a run that never fetches builds no manager.
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        // No cookie is ever kept: the jar stays empty because no request reads or saves one.
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        m_network->setStrictTransportSecurityEnabled(true);
    }
    return *m_network;
}

void HttpsFeedTransport::fetch(const QUrl& address, const QList<UpdateFeedRules::Header>& headers, Answer answer)
{
    if (!UpdateFeedRules::mayFetch(address)) {
        // Refused from the event loop, so the callback never runs inside fetch().
        QTimer::singleShot(0, [answer] { answer(FeedError::insecureAddress); });
        return;
    }
    QNetworkRequest request(address);
    if (!m_tls)
        m_tls = QSslConfiguration::defaultConfiguration();
    QSslConfiguration tls = *m_tls;
    // Set on a copy, and even over a configuration given to the constructor.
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
    // The extra byte tells a body of exactly the limit, which passes, from a longer one.
    reply->setReadBufferSize(UpdateFeedRules::kMaximumFeedBytes + 1);
    auto oversized = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, oversized](qint64 received, qint64) {
        // The flag is set before abort(), which emits finished at once; otherwise the answer would
        // be transport instead of tooLarge.
        if (received > UpdateFeedRules::kMaximumFeedBytes && !*oversized) {
            *oversized = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, oversized, answer] {
        reply->deleteLater();
        if (*oversized) {
            answer(FeedError::tooLarge);
            return;
        }
        // Without an HTTP status this is 0, which fails the range check below.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // After redirects url() is the final address, so it is checked again.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300
            || !UpdateFeedRules::mayFetch(reply->url())) {
            answer(FeedError::transport);
            return;
        }
        const QByteArray body = reply->read(UpdateFeedRules::kMaximumFeedBytes + 1);
        // Measured on the bytes themselves, whatever the progress signals reported.
        if (body.size() > UpdateFeedRules::kMaximumFeedBytes || reply->bytesAvailable() > 0) {
            answer(FeedError::tooLarge);
            return;
        }
        answer(body);
    });
}

} // namespace tovanel
