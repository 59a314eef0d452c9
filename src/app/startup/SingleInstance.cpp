#include "app/startup/SingleInstance.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/linux/UnixMessageServer.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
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

const QByteArray kToggleLine = "--toggle";
const QByteArray kShowLine = "--show";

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
    if (m_basePath.isEmpty())
        return Role::unavailable;
    // The lock decides who runs, so two starts at the same moment cannot both listen. A lock left by a process
    // that is gone is taken over; a live holder keeps it whatever its age.
    m_lock = std::make_unique<QLockFile>(m_basePath + QStringLiteral(".lock"));
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        const QDeadlineTimer patience(m_patienceMs);
        while (!patience.hasExpired()) {
            if (forward(outgoing))
                return Role::forwarded;
            QThread::msleep(100);
        }
        return Role::unanswered;
    }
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

bool SingleInstance::forward(const QByteArray& message) const
{
    return UnixMessageServer::send(m_basePath, message, kConnectWaitMs);
}

} // namespace tovanel
