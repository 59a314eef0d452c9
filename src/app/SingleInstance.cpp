/*
 * Lets one process run per base path and passes the file paths of later starts to it over a local
 * socket. claim() tries a lock file: the winner listens, and a start that finds the lock taken
 * calls forward() until the holder answers or the patience runs out. A message is a run of UTF-8
 * paths, each ended by a line feed, and the closing of the connection marks its end.
 * acceptConnections() gathers the bytes and emits filesReceived() with the decoded paths.
 */
#include "app/SingleInstance.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

namespace tovanel {

namespace {

constexpr int kConnectWaitMs = 1000;

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("app"));
    return instance;
}

// The text "/a/x\n/a/y\n" splits into three pieces, the last one empty and skipped. Relative paths
// are dropped, as they would depend on the sender's working directory.
QStringList decodePaths(const QByteArray& message)
{
    QStringList paths;
    const QList<QByteArray> lines = message.split('\n');
    for (const QByteArray& line : lines) {
        const QString path = QString::fromUtf8(line);
        if (!path.isEmpty() && QDir::isAbsolutePath(path))
            paths.append(path);
    }
    return paths;
}

} // namespace

SingleInstance::SingleInstance(QString basePath, int patienceMs, QObject* parent)
    : QObject(parent)
    , m_basePath(std::move(basePath))
    , m_patienceMs(patienceMs)
{ }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::basePathFor(const QString& dataDirectory)
{
    const QString runtime = paths::runtimeDirectory();
    if (runtime.isEmpty())
        return QString();
    // The path is cleaned first, so "/a/b/" and "/a/b" give the same name. Sixteen hex digits of
    // the digest keep the name short, as the length of a local socket's path is limited.
    const QByteArray digest
        = QCryptographicHash::hash(QDir::cleanPath(dataDirectory).toUtf8(), QCryptographicHash::Sha256).toHex();
    return runtime + QStringLiteral("/instance-") + QString::fromLatin1(digest.left(16));
}

QStringList SingleInstance::fileArguments(const QStringList& arguments)
{
    QStringList paths;
    for (const QString& argument : arguments) {
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        // Made absolute here, in the process that was given the argument, because the receiver may
        // have another working directory.
        paths.append(QFileInfo(argument).absoluteFilePath());
    }
    return paths;
}

SingleInstance::Role SingleInstance::claim(const QStringList& paths)
{
    if (m_basePath.isEmpty())
        return Role::unavailable;
    // The lock decides who runs, so two starts at the same moment cannot both listen. A lock left by a process
    // that is gone is taken over; a live holder keeps it whatever its age.
    m_lock = std::make_unique<QLockFile>(m_basePath + QStringLiteral(".lock"));
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        const QDeadlineTimer patience(m_patienceMs);
        // A holder may have the lock and not be listening yet, so a failed try is repeated after a
        // pause. The time is checked only between tries: a patience of 0 makes no try, and a last
        // one may run past the limit by its connection wait.
        while (!patience.hasExpired()) {
            if (forward(paths))
                return Role::forwarded;
            QThread::msleep(100);
        }
        return Role::unanswered;
    }
    // Nobody else holds the lock: a socket file still there was left by a run that ended abruptly.
    QLocalServer::removeServer(m_basePath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_basePath)) {
        logger().failed(QStringLiteral("single instance: listen"), m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return Role::unavailable;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return Role::primary;
}

bool SingleInstance::forward(const QStringList& paths) const
{
    QLocalSocket socket;
    socket.connectToServer(m_basePath);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    QByteArray message;
    for (const QString& path : paths) {
        // A path with a line break could not be told apart from two paths; no archive is named like that.
        if (path.contains(QLatin1Char('\n')))
            continue;
        message += path.toUtf8();
        message += '\n';
    }
    // With no paths the connection alone serves as the answer: the caller still gets true, and the
    // receiver emits nothing.
    if (!message.isEmpty()) {
        socket.write(message);
        while (socket.bytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(kConnectWaitMs))
                break;
        }
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectWaitMs);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Both handlers of a connection share these two values, and each connection has its own.
        // Bytes can arrive in several pieces, so decoding waits for the disconnect and a path cut
        // between two reads is whole again.
        auto buffer = std::make_shared<QByteArray>();
        auto overflowed = std::make_shared<bool>(false);
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer, overflowed] {
            // The size is tested before reading, so the buffer never grows past the limit here.
            // The flag is set before abort(), which can emit disconnected straight away; that
            // handler then reads nothing more and emits no paths.
            if (*overflowed || buffer->size() + socket->bytesAvailable() > maxMessageBytes) {
                *overflowed = true;
                buffer->clear();
                socket->abort();
                return;
            }
            buffer->append(socket->readAll());
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer, overflowed] {
            if (!*overflowed)
                buffer->append(socket->readAll());
            // Deletion is deferred because this handler runs inside a signal of the socket itself.
            socket->deleteLater();
            // The size is tested again because the last read above adds to the buffer without
            // passing the check in the readyRead handler.
            const QStringList paths
                = !*overflowed && buffer->size() <= maxMessageBytes ? decodePaths(*buffer) : QStringList();
            if (!paths.isEmpty())
                Q_EMIT filesReceived(paths);
        });
    }
}

} // namespace tovanel
