#include "app/startup/SingleInstance.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/linux/UnixMessageServer.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

namespace tovanel {

namespace {

constexpr int kConnectWaitMs = 1000;

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("app"));
    return instance;
}

// QLockFile makes its file as the umask allows; like every file of Tovanel's, it is the user's alone.
void makeOwnersAlone(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

const QByteArray kToggleLine = "--toggle";
const QByteArray kShowLine = "--show";

} // namespace

SingleInstance::SingleInstance(QString basePath, int patienceMs, QObject* parent)
    : QObject(parent)
    , m_basePath(std::move(basePath))
    , m_patienceMs(patienceMs)
{ }

SingleInstance::SingleInstance(QString basePath, QString historyLockPath, int patienceMs, QObject* parent)
    : QObject(parent)
    , m_basePath(std::move(basePath))
    , m_historyLockPath(std::move(historyLockPath))
    , m_patienceMs(patienceMs)
{ }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::historyLockPathFor(const QString& dataDirectory)
{
    return QDir::cleanPath(dataDirectory) + QStringLiteral("/instance.lock");
}

QString SingleInstance::basePathFor(const QString& dataDirectory)
{
    const QString runtime = paths::runtimeDirectory();
    if (runtime.isEmpty())
        return QString();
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
        paths.append(QFileInfo(argument).absoluteFilePath());
    }
    return paths;
}

std::optional<SingleInstance::Command> SingleInstance::commandArgument(const QStringList& arguments)
{
    std::optional<Command> command;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String(kToggleLine)) {
            command = Command::toggle;
        } else if (argument == QLatin1String(kShowLine)) {
            command = Command::show;
        }
    }
    return command;
}

QByteArray SingleInstance::message(const QStringList& paths, std::optional<Command> command)
{
    QByteArray message;
    for (const QString& path : paths) {
        // A path with a line break could not be told apart from two paths; no archive is named like that.
        if (path.contains(QLatin1Char('\n')))
            continue;
        message += path.toUtf8();
        message += '\n';
    }
    if (command) {
        message += (*command == Command::toggle ? kToggleLine : kShowLine) + '\n';
    }
    return message;
}

SingleInstance::Received SingleInstance::parse(const QByteArray& message)
{
    Received received;
    const QList<QByteArray> lines = message.split('\n');
    for (const QByteArray& line : lines) {
        if (line == kToggleLine) {
            received.command = Command::toggle;
            continue;
        }
        if (line == kShowLine) {
            received.command = Command::show;
            continue;
        }
        const QString path = QString::fromUtf8(line);
        if (!path.isEmpty() && QDir::isAbsolutePath(path))
            received.paths.append(path);
    }
    return received;
}

SingleInstance::Role SingleInstance::claim(const QStringList& paths, std::optional<Command> command)
{
    const QByteArray outgoing = message(paths, command);
    // The history's own lock comes first: the runtime folder may be refused (or differ between two starts), and the
    // history must never have two writers. A lock left by a process that is gone is taken over; a live holder keeps
    // it whatever its age. One that cannot be made at all (a read-only data folder) leaves the runtime folder's lock
    // to decide, as before.
    if (!m_historyLockPath.isEmpty()) {
        m_historyLock = std::make_unique<QLockFile>(m_historyLockPath);
        if (!m_historyLock->tryLock(0)) {
            const QLockFile::LockError error = m_historyLock->error();
            m_historyLock.reset();
            if (error == QLockFile::LockFailedError)
                return m_basePath.isEmpty() ? Role::unanswered : forwardWithPatience(outgoing);
            logger().failed(QStringLiteral("single instance: locking \"%1\"").arg(m_historyLockPath),
                error == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                    : QStringLiteral("unknown error"));
        } else {
            makeOwnersAlone(m_historyLockPath);
        }
    }
    if (m_basePath.isEmpty())
        return Role::unavailable;
    // The lock decides who listens, so two starts at the same moment cannot both listen (an older Tovanel, which
    // holds only this one, included).
    m_lock = std::make_unique<QLockFile>(m_basePath + QStringLiteral(".lock"));
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return forwardWithPatience(outgoing);
    }
    makeOwnersAlone(m_basePath + QStringLiteral(".lock"));
    // Nobody else holds the lock: a socket file still there was left by a run that ended abruptly.
    UnixMessageServer::removeSocketFile(m_basePath);
    m_server = new UnixMessageServer(maxMessageBytes, this);
    QString failure;
    if (!m_server->listen(m_basePath, failure)) {
        logger().failed(QStringLiteral("single instance: listen"), failure);
        delete m_server;
        m_server = nullptr;
        return Role::unavailable;
    }
    connect(m_server, &UnixMessageServer::messageReceived, this, [this](const QByteArray& bytes) {
        const Received received = parse(bytes);
        if (!received.paths.isEmpty())
            Q_EMIT filesReceived(received.paths);
        if (received.command)
            Q_EMIT commandReceived(*received.command);
        else if (bytes.isEmpty())
            Q_EMIT startedAgain();
    });
    return Role::primary;
}

SingleInstance::Role SingleInstance::forwardWithPatience(const QByteArray& message) const
{
    const QDeadlineTimer patience(m_patienceMs);
    while (!patience.hasExpired()) {
        if (forward(message))
            return Role::forwarded;
        QThread::msleep(100);
    }
    return Role::unanswered;
}

bool SingleInstance::forward(const QByteArray& message) const
{
    return UnixMessageServer::send(m_basePath, message, kConnectWaitMs);
}

} // namespace tovanel
