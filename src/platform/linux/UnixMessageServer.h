#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <unordered_map>

class QSocketNotifier;

namespace tovanel {

// A listening AF_UNIX stream socket that takes whole messages: each client connects, writes its message and closes;
// the message is what it wrote until it closed. Plain sockets and socket notifiers on the event loop, so that the
// program does not load Qt's network library (and the dozen libraries it brings: Kerberos, the proxy resolver) at
// every start for a socket in the runtime folder. Main thread only.
class UnixMessageServer final : public QObject {
    Q_OBJECT

public:
    // A message larger than `maxMessageBytes` is dropped unread and its client cut off.
    explicit UnixMessageServer(qint64 maxMessageBytes, QObject* parent = nullptr);
    // Stops listening and removes the socket file it made.
    ~UnixMessageServer() override;

    // Listens at `path`, a socket file that only this user may connect to; false, with the reason in `failure`, when
    // it cannot (the file exists, the folder is not writable, the path is too long for a socket).
    bool listen(const QString& path, QString& failure);

    // Connects to the server at `path`, writes `message` and closes; false when nobody accepts the connection within
    // `timeoutMs`. True once connected, even if the message could not be written whole in that time.
    static bool send(const QString& path, const QByteArray& message, int timeoutMs);

    // Removes a socket file left at `path`, by a run that ended abruptly.
    static void removeSocketFile(const QString& path);

Q_SIGNALS:
    void messageReceived(const QByteArray& message);

private:
    struct Client;

    void acceptClients();
    void readClient(int descriptor);
    void dropClient(int descriptor);

    qint64 m_maxMessageBytes;
    int m_descriptor = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
    std::unordered_map<int, std::unique_ptr<Client>> m_clients;
};

} // namespace tovanel
