#include "platform/Paths.h"

#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel::paths {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("paths"));
    return instance;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Sets a folder that others may enter or read to mode 0700, with one line naming its former mode.
bool narrowToOwner(const QString& path, const QString& description, mode_t mode)
{
    if ((mode & 07777) == 0700) {
        return true;
    }
    if (::chmod(QFile::encodeName(path).constData(), 0700) != 0) {
        const int error = errno;
        logger().failed(QStringLiteral("Restricting the %1 \"%2\" to mode 0700").arg(description.toLower(), path),
            errnoText(error));
        return false;
    }
    logger().notice(QStringLiteral("%1 \"%2\" had mode %3; set it to 0700")
                        .arg(description, path)
                        .arg(mode & 07777, 4, 8, QLatin1Char('0')));
    return true;
}

// Makes sure the folder exists, is a real folder (not a link) owned by us, and has mode 0700. Fixes a wrong mode;
// refuses a folder of another owner or something that is not a folder.
bool ensurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        logger().failed(QStringLiteral("Creating the runtime folder \"%1\"").arg(path), errnoText(error));
        return false;
    }
    struct stat info { };
    if (::lstat(native.constData(), &info) != 0) {
        const int error = errno;
        logger().failed(QStringLiteral("Checking the runtime folder \"%1\"").arg(path), errnoText(error));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        logger().failed(
            QStringLiteral("Checking the runtime folder \"%1\"").arg(path), QStringLiteral("it is not a folder"));
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        logger().failed(QStringLiteral("Checking the runtime folder \"%1\"").arg(path),
            QStringLiteral("it belongs to user %1, not to user %2").arg(info.st_uid).arg(::geteuid()));
        return false;
    }
    return narrowToOwner(path, QStringLiteral("Runtime folder"), info.st_mode);
}

// The same folder for every process of the user under the temporary folder, so that each launch finds (and sweeps)
// what an earlier one left there. The temporary folder is shared with other users: a folder of another owner, a link
// or anything but a folder at that name is refused, never used or changed.
QString fallbackRuntimeDirectory()
{
    const QString path = QDir::tempPath() + QStringLiteral("/tovanel-runtime-%1").arg(::geteuid());
    if (!ensurePrivateFolder(path)) {
        return QString();
    }
    static std::once_flag announced;
    std::call_once(announced,
        [&] { logger().info(QStringLiteral("No usable XDG_RUNTIME_DIR; using the private folder \"%1\"").arg(path)); });
    return path;
}

// Creates the folder and its missing parents, each with mode 0700 whatever the umask (as the XDG base directories
// are made); folders that exist are left as they are.
bool makeFolderPath(const QString& path)
{
    if (QFileInfo(path).isDir()) {
        return true;
    }
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path && !makeFolderPath(parent)) {
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) == 0) {
        // mkdir honours the umask, which may take the owner's bits too.
        ::chmod(native.constData(), 0700);
        return true;
    }
    return errno == EEXIST && QFileInfo(path).isDir();
}

} // namespace

bool makePrivateFolder(const QString& path, const QString& description)
{
    const QFileInfo info(path);
    if (!makeFolderPath(info.absolutePath())) {
        logger().failed(
            QStringLiteral("Creating the %1 \"%2\"").arg(description.toLower(), path), QStringLiteral("mkpath failed"));
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) == 0) {
        // mkdir honours the umask; the folder is the owner's alone whatever it is.
        ::chmod(native.constData(), 0700);
        return true;
    }
    if (errno != EEXIST) {
        const int error = errno;
        logger().failed(QStringLiteral("Creating the %1 \"%2\"").arg(description.toLower(), path), errnoText(error));
        return false;
    }
    // An existing folder (a link to one is followed: the user may keep the history elsewhere).
    struct stat existing { };
    if (::stat(native.constData(), &existing) != 0 || !S_ISDIR(existing.st_mode)) {
        logger().failed(QStringLiteral("Checking the %1 \"%2\"").arg(description.toLower(), path),
            QStringLiteral("it is not a folder"));
        return false;
    }
    narrowToOwner(path, description, existing.st_mode);
    return true;
}

void narrowPrivateFolder(const QString& path, const QString& description)
{
    struct stat existing { };
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
        narrowToOwner(path, description, existing.st_mode);
    }
}

QString configDirectory()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString path = base + QStringLiteral("/tovanel");
    makePrivateFolder(path, QStringLiteral("Settings folder"));
    return path;
}

QString runtimeDirectory()
{
    const QByteArray runtimeRoot = qgetenv("XDG_RUNTIME_DIR");
    if (!runtimeRoot.isEmpty()) {
        const QString root = QFile::decodeName(runtimeRoot);
        if (QFileInfo(root).isDir()) {
            const QString path = root + QStringLiteral("/tovanel");
            if (ensurePrivateFolder(path)) {
                return path;
            }
            // Refused (foreign owner, not a folder, mode cannot be fixed): never use it, fall back below.
        } else {
            logger().error(QStringLiteral("XDG_RUNTIME_DIR \"%1\" is not a folder").arg(root));
        }
    }
    return fallbackRuntimeDirectory();
}

QString displayPath(const QString& path)
{
    QString cleaned = QDir::cleanPath(path);
    const QString home = QDir::homePath();
    if (cleaned == home || cleaned.startsWith(home + u'/'))
        cleaned = u'~' + cleaned.mid(home.size());
    return cleaned;
}

bool descriptorNamesPath(int descriptor, const QString& path)
{
    struct stat opened { };
    struct stat named { };
    return ::fstat(descriptor, &opened) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace tovanel::paths
