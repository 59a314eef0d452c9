#include "platform/linux/ProcessLock.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tovanel {

namespace {

// A path replaced between its opening and its lock (by a start that replaced a foreign lock) is opened again; a few
// rounds are more than two starts at the same moment need.
constexpr int kOpenRounds = 4;

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("app"));
    return instance;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

// The program file of a process, without the mark of one replaced on disk since it started.
QString programPath(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    const QLatin1StringView deleted(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}

std::optional<uid_t> effectiveUser(qint64 pid)
{
    for (const QByteArray& line : readSmallFile(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
        bool ok = false;
        const uint uid = fields.size() >= 2 ? fields.at(1).toUInt(&ok) : 0;
        if (ok)
            return static_cast<uid_t>(uid);
    }
    return std::nullopt;
}

// The processes holding a flock on the file (device and inode): the kernel's table names them.
QList<qint64> flockHolders(const struct stat& file)
{
    QList<qint64> sameDevice;
    QList<qint64> sameInode;
    const QByteArray device = QByteArray::number(major(file.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(file.st_dev), 16).rightJustified(2, '0');
    for (const QByteArray& line : readSmallFile(QStringLiteral("/proc/locks")).split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 4242 08:02:1234 0 EOF"; waiters are marked "->".
        if (line.contains("->"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK")
            continue;
        const QList<QByteArray> where = fields.at(5).split(':');
        if (where.size() != 3 || where.at(2).toULongLong() != static_cast<qulonglong>(file.st_ino))
            continue;
        const qint64 pid = fields.at(4).toLongLong();
        if (pid <= 0)
            continue;
        // Some file systems report another device in the table than to stat (a subvolume's): the inode decides then.
        (where.at(0) + ':' + where.at(1) == device ? sameDevice : sameInode).append(pid);
    }
    return sameDevice.isEmpty() ? sameInode : sameDevice;
}

} // namespace

ProcessLock::ProcessLock(QString path, Kind kind)
    : m_path(std::move(path))
    , m_kind(kind)
{ }

ProcessLock::~ProcessLock()
{
    close();
}

void ProcessLock::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_held = false;
}

ProcessLock::Outcome ProcessLock::open()
{
    close();
    const QByteArray native = QFile::encodeName(m_path);
    if (m_kind == Kind::folder) {
        // The folder may be a link to the user's history elsewhere: followed.
        m_descriptor = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_descriptor < 0) {
            m_failure = errnoText(errno);
            return Outcome::unavailable;
        }
        return Outcome::held;
    }
    for (int round = 0; round < kOpenRounds; ++round) {
        m_writable = true;
        m_descriptor = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (m_descriptor < 0 && errno != ELOOP) {
            // A read-only folder or a full disk: a lock file that is there can still be locked.
            const int error = errno;
            m_writable = false;
            m_descriptor = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            struct stat named { };
            const bool foreign = m_descriptor < 0 && (errno == EACCES || errno == EPERM)
                && ::lstat(native.constData(), &named) == 0 && named.st_uid != ::geteuid();
            if (m_descriptor < 0 && errno != ELOOP && !foreign) {
                m_failure = errnoText(error);
                return Outcome::unavailable;
            }
        }
        struct stat info { };
        if (m_descriptor >= 0 && ::fstat(m_descriptor, &info) == 0 && S_ISREG(info.st_mode))
            return Outcome::held;
        // A symbolic link (even one to nowhere), a file of another user, or anything but a plain file is no lock of
        // ours: it goes, and is never followed.
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = -1;
        if (::unlink(native.constData()) != 0 && errno != ENOENT) {
            m_failure = QStringLiteral("cannot remove what lies at the lock's path: %1").arg(errnoText(errno));
            return Outcome::unavailable;
        }
        logger().notice(QStringLiteral("single instance: \"%1\" was no lock file; removed, not followed").arg(m_path));
    }
    m_failure = QStringLiteral("the lock's path kept changing");
    return Outcome::unavailable;
}

ProcessLock::Outcome ProcessLock::lock()
{
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK)
            return Outcome::busy;
        m_failure = errnoText(error);
        close();
        return Outcome::unavailable;
    }
    m_held = true;
    return Outcome::held;
}

ProcessLock::Outcome ProcessLock::tryHold()
{
    if (m_held)
        return Outcome::held;
    for (int round = 0; round < kOpenRounds; ++round) {
        if (const Outcome opened = open(); opened != Outcome::held)
            return opened;
        const Outcome locked = lock();
        if (locked != Outcome::held)
            return locked;
        // Another start may have put a new file in the place of the one opened: only the file at the path counts.
        if (m_kind == Kind::file && !paths::descriptorNamesPath(m_descriptor, m_path)) {
            close();
            continue;
        }
        if (m_kind == Kind::file)
            writeOwnerRecord();
        return Outcome::held;
    }
    m_failure = QStringLiteral("the lock's path kept changing");
    return Outcome::unavailable;
}

void ProcessLock::writeOwnerRecord()
{
    if (!m_writable)
        return;
    // The lock is the flock alone: on a full disk the record may stay empty, which changes nothing.
    ::fchmod(m_descriptor, 0600);
    const QByteArray record
        = QByteArray::number(::getpid()) + "\nTovanel\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(m_descriptor, 0) == 0)
        (void)!::pwrite(m_descriptor, record.constData(), static_cast<size_t>(record.size()), 0);
}

std::optional<ProcessLock::Holder> ProcessLock::holder() const
{
    struct stat info { };
    if (m_descriptor < 0 || ::fstat(m_descriptor, &info) != 0)
        return std::nullopt;
    const QList<qint64> holders = flockHolders(info);
    if (holders.isEmpty())
        return std::nullopt;
    Holder holder;
    holder.pid = holders.first();
    const std::optional<uid_t> uid = effectiveUser(holder.pid);
    if (!uid)
        return std::nullopt; // gone meanwhile, or hidden from us
    holder.uid = *uid;
    const QString program = programPath(holder.pid);
    holder.name = program.isEmpty()
        ? QString::fromLocal8Bit(readSmallFile(QStringLiteral("/proc/%1/comm").arg(holder.pid))).trimmed()
        : QFileInfo(program).fileName();
    const QString ours = programPath(::getpid());
    const bool sameProgram = program.isEmpty()
        // The command name is the program's file name cut to 15 bytes.
        ? holder.name == QFileInfo(ours).fileName().left(15)
        : program == ours || holder.name == QFileInfo(ours).fileName();
    holder.sameProgramOfThisUser = holder.pid == ::getpid() || (holder.uid == ::geteuid() && sameProgram);
    return holder;
}

ProcessLock::Outcome ProcessLock::replace()
{
    if (m_kind != Kind::file || m_descriptor < 0)
        return tryHold();
    const QByteArray native = QFile::encodeName(m_path);
    // Only the file this lock examined goes: one that took its place meanwhile is another start's.
    if (paths::descriptorNamesPath(m_descriptor, m_path) && ::unlink(native.constData()) != 0 && errno != ENOENT) {
        m_failure = QStringLiteral("cannot replace the lock file: %1").arg(errnoText(errno));
        close();
        return Outcome::unavailable;
    }
    close();
    return tryHold();
}

} // namespace tovanel
