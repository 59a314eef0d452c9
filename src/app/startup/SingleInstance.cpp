#include "app/startup/SingleInstance.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/linux/ProcessLock.h"
#include "platform/linux/UnixMessageServer.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    const auto refused = [this, &outgoing] {
        m_historyLock.reset();
        m_historyFolderLock.reset();
        return m_basePath.isEmpty() ? Role::unanswered : forwardWithPatience(outgoing);
    };
    // The history's own lock comes first: the runtime folder may be refused (or differ between two starts), and the
    // history must never have two writers.
    if (!m_historyLockPath.isEmpty() && !claimHistory())
        return refused();
    if (m_basePath.isEmpty())
        return Role::unavailable;
    // The lock decides who listens, so two starts at the same moment cannot both listen (an older Tovanel, which
    // holds only this one, included).
    m_lock = std::make_unique<ProcessLock>(m_basePath + QStringLiteral(".lock"), ProcessLock::Kind::file);
    switch (m_lock->tryHold()) {
    case ProcessLock::Outcome::held:
        break;
    case ProcessLock::Outcome::busy:
        m_holder = describedHolder(*m_lock);
        m_lock.reset();
        return refused();
    case ProcessLock::Outcome::unavailable:
        logger().failed(QStringLiteral("single instance: locking \"%1\"").arg(m_lock->path()), m_lock->failure());
        m_lock.reset();
        // Without the history's lock nothing else tells two starts apart: ask whoever may listen.
        if (!m_historyLock && !m_historyFolderLock)
            return refused();
        return Role::unavailable;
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

std::optional<ProcessLock::Holder> SingleInstance::describedHolder(const ProcessLock& lock)
{
    std::optional<ProcessLock::Holder> holder = lock.holder();
    logger().notice(holder
            ? QStringLiteral("single instance: \"%1\" is held by process %2 (%3, user %4)")
                  .arg(lock.path())
                  .arg(holder->pid)
                  .arg(holder->name)
                  .arg(holder->uid)
            : QStringLiteral("single instance: \"%1\" is held by a process the system does not name").arg(lock.path()));
    return holder;
}

bool SingleInstance::claimHistory()
{
    // The history's folder is locked through a descriptor of its own, which needs no room on its disk and works on a
    // read-only one: two starts for one history meet there even where the lock file cannot be made. Only a start of
    // this program takes it; a lock of any other process on the folder says nothing about Tovanel.
    const QString folder = QFileInfo(m_historyLockPath).absolutePath();
    m_historyFolderLock = std::make_unique<ProcessLock>(folder, ProcessLock::Kind::folder);
    switch (m_historyFolderLock->tryHold()) {
    case ProcessLock::Outcome::held:
        break;
    case ProcessLock::Outcome::busy: {
        const std::optional<ProcessLock::Holder> holder = describedHolder(*m_historyFolderLock);
        m_historyFolderLock.reset();
        if (!holder || holder->sameProgramOfThisUser) {
            m_holder = holder;
            return false;
        }
        break;
    }
    case ProcessLock::Outcome::unavailable:
        logger().notice(QStringLiteral("single instance: the folder \"%1\" takes no lock (%2); its lock file decides")
                            .arg(folder, m_historyFolderLock->failure()));
        m_historyFolderLock.reset();
        break;
    }
    // The lock file, which older starts hold as well. It is never trusted on what it says: a file no live process
    // locks is taken over whatever it holds, and one locked by a process that is not this program of this user is
    // replaced. One that cannot be made at all (a read-only data folder without one, a full disk) leaves the folder's
    // lock and the runtime folder's to decide.
    m_historyLock = std::make_unique<ProcessLock>(m_historyLockPath, ProcessLock::Kind::file);
    ProcessLock::Outcome outcome = m_historyLock->tryHold();
    if (outcome == ProcessLock::Outcome::busy) {
        const std::optional<ProcessLock::Holder> holder = describedHolder(*m_historyLock);
        if (!holder || holder->sameProgramOfThisUser) {
            m_holder = holder;
            return false;
        }
        logger().notice(QStringLiteral("single instance: replacing the lock of process %1, no Tovanel of this user")
                            .arg(holder->pid));
        outcome = m_historyLock->replace();
        if (outcome == ProcessLock::Outcome::busy) {
            m_holder = describedHolder(*m_historyLock);
            return false;
        }
    }
    if (outcome == ProcessLock::Outcome::unavailable) {
        logger().failed(
            QStringLiteral("single instance: locking \"%1\"").arg(m_historyLockPath), m_historyLock->failure());
        m_historyLock.reset();
    }
    return true;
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
