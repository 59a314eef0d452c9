#pragma once

// A local update feed over HTTPS with the update checker's test certificate (tests/app/fixtures), and a plain HTTP
// one for redirects to a less safe scheme. Nothing trusts the certificate unless a test's own TLS settings do
// (`trusting`). Runs on the calling thread's event loop.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QUrl>

namespace tovanel::testing {

// The feeds the server answers with: "/feed-newer" (9.0.0), "/feed-equal" (1.0.0); "/feed-large" is a body over the
// checker's limit, "/redirect-to-http" sends the client to the plain server's "/feed-newer"; anything else is an empty
// body.
inline constexpr const char* kNewerFeed = R"({"version":"9.0.0","page":"https://tovanel.io/releases/9.0.0"})";
inline constexpr const char* kEqualFeed = R"({"version":"1.0.0","page":"https://tovanel.io/releases/1.0.0"})";
inline constexpr const char* kOlderFeed = R"({"version":"0.9.0","page":"https://tovanel.io/releases/0.9.0"})";

class LocalFeedServer {
public:
    LocalFeedServer();

    bool ready() const;
    // "https://localhost:<port><path>".
    QUrl url(const QString& path) const;
    // TLS settings that trust the test certificate, for a transport made by the test itself.
    QSslConfiguration trusting() const;

    struct Request {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        bool secure = false;
    };
    // Every request whose head arrived, on either server.
    QList<Request> requests;
    // Every connection accepted (over HTTPS: once its handshake succeeded), whether or not a request followed.
    int connections = 0;
    // Every TLS handshake the HTTPS server began, whether or not the client went on with it.
    int handshakes = 0;

private:
    void accept(QTcpServer& server);
    QByteArray respond(const QByteArray& path) const;

    QSslCertificate m_certificate;
    QSslServer m_https;
    QTcpServer m_plain;
};

} // namespace tovanel::testing
