/*
 * Serves canned update feeds from two loopback servers, one with TLS and one without. The
 * constructor loads the certificate and key, connects the signals and starts listening; both
 * servers then hand their sockets to the same accept routine, which records the request and
 * answers by path. Each connection carries one answer and is then closed. The counters and the
 * request list are filled from signal handlers, so they change only while the event loop runs.
 */
#include "support/LocalFeedServer.h"

#include "app/updates/UpdateFeedRules.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>

#include <memory>

namespace tovanel::testing {

// If either fixture file cannot be opened, the constructor returns before listening, and ready()
// reports false. Tests should check it first.
LocalFeedServer::LocalFeedServer()
{
    const QString fixtures = QStringLiteral(TOVANEL_FEED_FIXTURES);
    QFile certFile(fixtures + QStringLiteral("update-feed-test.crt"));
    QFile keyFile(fixtures + QStringLiteral("update-feed-test.key"));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return;
    m_certificate = QSslCertificate(certFile.readAll());
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(m_certificate);
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_https.setSslConfiguration(tls);
    // QSslServer emits this signal once encryption is established, whereas newConnection comes
    // before that, so the TLS and plain servers are connected to different signals.
    QObject::connect(&m_https, &QTcpServer::pendingConnectionAvailable, [this] { accept(m_https); });
    QObject::connect(&m_https, &QSslServer::startedEncryptionHandshake, [this] { ++handshakes; });
    QObject::connect(&m_plain, &QTcpServer::newConnection, [this] { accept(m_plain); });
    // Port 0 lets the system pick a free port, so test programs running side by side do not
    // collide; url() and respond() read the chosen port back.
    m_https.listen(QHostAddress::LocalHost, 0);
    m_plain.listen(QHostAddress::LocalHost, 0);
}

bool LocalFeedServer::ready() const
{
    return !m_certificate.isNull() && m_https.isListening() && m_plain.isListening();
}

QUrl LocalFeedServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("https://localhost:%1%2").arg(m_https.serverPort()).arg(path));
}

QSslConfiguration LocalFeedServer::trusting() const
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Replaces the default CA list instead of adding to it, so the system's roots do not count
    // under these settings.
    tls.setCaCertificates({m_certificate});
    return tls;
}

void LocalFeedServer::accept(QTcpServer& server)
{
    // Drains the queue, since more than one connection may be waiting when the signal is handled.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        ++connections;
        const bool secure = &server == &m_https;
        // Shared with the readyRead handler, so it outlives this call and collects the bytes of
        // this one connection.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, secure] {
            buffer->append(socket->readAll());
            // A request head may arrive in several reads; nothing is parsed until the blank line
            // that ends it.
            if (!buffer->contains("\r\n\r\n"))
                return;
            Request request;
            request.secure = secure;
            const QList<QByteArray> lines = buffer->left(buffer->indexOf("\r\n\r\n")).split('\n');
            // "GET /feed-newer HTTP/1.1" splits into three parts and the second is the path.
            // value() gives an empty array for a malformed line instead of asserting.
            request.path = lines.value(0).split(' ').value(1);
            for (const QByteArray& line : lines.mid(1)) {
                // Only the first colon separates, so "Host: localhost:4433" gives "host" and
                // "localhost:4433". Trimming also drops the "\r" left by splitting at "\n", and a
                // repeated header keeps its last value.
                const int colon = line.indexOf(':');
                if (colon > 0)
                    request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
            }
            requests.append(request);
            socket->write(respond(request.path));
            // Closes only after the pending answer has been written out.
            socket->disconnectFromHost();
        });
    }
}

QByteArray LocalFeedServer::respond(const QByteArray& path) const
{
    if (path == "/redirect-to-http") {
        return "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:" + QByteArray::number(m_plain.serverPort())
            + "/feed-newer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    QByteArray body;
    if (path == "/feed-newer")
        body = kNewerFeed;
    else if (path == "/feed-equal")
        body = kEqualFeed;
    else if (path == "/feed-large")
        body = QByteArray(UpdateFeedRules::kMaximumFeedBytes + 4096, ' ');
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace tovanel::testing
