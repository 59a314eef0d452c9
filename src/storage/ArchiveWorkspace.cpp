/*
 * Gives an export or import a private folder for its working files and deletes it afterwards. The
 * data directory's path is hashed into a root under the runtime folder, create makes a uniquely
 * named folder inside it, and the destructor removes that folder with its contents.
 * removeLeftovers computes the same root again and clears what no destructor reached, so it must
 * run while no export or import of that data directory is at work. The root override is shared by
 * all threads and guarded by a mutex.
 */
#include "storage/ArchiveWorkspace.h"

#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel {

namespace {

QMutex g_rootMutex;
QString g_testRoot;

bool makePrivateFolder(const QString& path)
{
    // The result of mkpath is not looked at because chmod fails on a missing path, so one check
    // covers both steps.
    QDir().mkpath(path);
    // mkdir honours the umask; the folder must be the owner's alone whatever it is.
    return ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

} // namespace

QString ArchiveWorkspace::rootFor(const QString& dataDirectory)
{
    QString base;
    {
        QMutexLocker lock(&g_rootMutex);
        base = g_testRoot;
    }
    if (base.isEmpty()) {
        base = paths::runtimeDirectory();
    }
    if (base.isEmpty()) {
        return {};
    }
    // cleanPath makes "/d/x/" and "/d//x" hash alike. Relative paths and links are not resolved,
    // so callers must keep to one spelling.
    const QByteArray digest
        = QCryptographicHash::hash(QDir::cleanPath(dataDirectory).toUtf8(), QCryptographicHash::Sha256).toHex();
    return base + QStringLiteral("/archive-") + QString::fromLatin1(digest.left(16));
}

StorageResult<ArchiveWorkspace> ArchiveWorkspace::create(const QString& dataDirectory, const QString& prefix)
{
    const QString root = rootFor(dataDirectory);
    if (root.isEmpty() || !makePrivateFolder(root)) {
        return StorageError::importFailed(QStringLiteral("no private runtime folder for the archive's working files"));
    }
    // The prefix must begin with one of the two patterns in removeLeftovers, or a folder left by a
    // crash is not found again.
    const QString path
        = root + QLatin1Char('/') + prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (!QDir().mkdir(path) || ::chmod(QFile::encodeName(path).constData(), 0700) != 0) {
        QDir(path).removeRecursively();
        return StorageError::importFailed(QStringLiteral("couldn't create the working directory ") + path);
    }
    return ArchiveWorkspace(path);
}

ArchiveWorkspace::ArchiveWorkspace(ArchiveWorkspace&& other) noexcept
    : m_path(std::move(other.m_path))
{
    // A moved-from string may still hold its value; clearing it leaves one owner, so the folder is
    // not deleted while the new object uses it.
    other.m_path.clear();
}

ArchiveWorkspace::~ArchiveWorkspace()
{
    // An empty path marks a moved-from object. QDir takes an empty path as the current directory,
    // which must not be removed.
    if (!m_path.isEmpty()) {
        QDir(m_path).removeRecursively(); // a failure to remove is ignored
    }
}

void ArchiveWorkspace::restrict(const QString& filePath)
{
    QFile::setPermissions(filePath, QFile::ReadOwner | QFile::WriteOwner);
}

StorageResult<void> ArchiveWorkspace::createPrivateFile(const QString& filePath)
{
    const int descriptor = ::open(QFile::encodeName(filePath).constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        if (StorageError::isDiskFullErrno(errno)) {
            return StorageError::diskFull(QFileInfo(filePath).absolutePath());
        }
        return StorageError::importFailed(
            QStringLiteral("couldn't create the working file %1: %2").arg(filePath, qt_error_string(errno)));
    }
    ::close(descriptor);
    return {};
}

void ArchiveWorkspace::removeLeftovers(const QString& dataDirectory)
{
    const QString root = rootFor(dataDirectory);
    if (root.isEmpty()) {
        return;
    }
    QDir folder(root);
    const QStringList names = folder.entryList(
        {QStringLiteral("tovanel-export-*"), QStringLiteral("tovanel-import-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        QDir(folder.filePath(name)).removeRecursively();
    }
}

void ArchiveWorkspace::setRootForTesting(const QString& root)
{
    QMutexLocker lock(&g_rootMutex);
    g_testRoot = root;
}

} // namespace tovanel
