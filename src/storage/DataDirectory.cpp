/*
 * Decides where the history is kept on disk, creates its private folders, and answers two
 * questions about the store: whether SQLite is switched on and how many bytes the files take. The
 * file paths are all built on the data directory, which is resolved once and then cached. Asking
 * for a path can therefore create the folder as a side effect, while the store switch is evaluated
 * afresh at each call.
 */
#include "storage/DataDirectory.h"

#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "storage/StorageKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tovanel {

namespace {

QString resolveDataDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("TOVANEL_DATA_DIR");
    QString path;
    if (!fromEnvironment.isEmpty()) {
        // Made absolute here so that a later change of the current directory does not move the
        // history.
        path = QDir::current().absoluteFilePath(fromEnvironment);
    } else {
        QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (base.isEmpty()) {
            // Used when Qt reports no writable data location.
            base = QDir::homePath() + QStringLiteral("/.local/share");
        }
        path = base + QStringLiteral("/Tovanel");
    }
    path = QDir::cleanPath(path);
    // The history is the user's alone: the folder is made 0700, or narrowed to it when an older start left it open.
    paths::makePrivateFolder(path, QStringLiteral("Data folder"));
    return path;
}

QString inData(const char* name)
{
    return StoragePaths::dataDirectory() + QLatin1Char('/') + QLatin1String(name);
}

qint64 fileSize(const QString& path)
{
    const QFileInfo info(path);
    // A missing path or a folder counts as 0, so callers need no existence check.
    return info.isFile() ? info.size() : 0;
}

} // namespace

QString StoragePaths::dataDirectory()
{
    // A function-local static is initialised once even when several threads arrive together;
    // changing the environment variable afterwards has no effect.
    static const QString path = resolveDataDirectory();
    return path;
}

QString StoragePaths::blobsDirectory()
{
    static const QString path = [] {
        // inData resolves the data directory first, so the parent folder is dealt with before this
        // one.
        const QString blobs = inData("blobs");
        paths::makePrivateFolder(blobs, QStringLiteral("Blobs folder"));
        return blobs;
    }();
    return path;
}

QString StoragePaths::databasePath()
{
    return inData(kDatabaseFileName);
}

QString StoragePaths::historyPath()
{
    return inData("history.json");
}

QString StoragePaths::collectionsPath()
{
    return inData("collections.json");
}

QString StoragePaths::contextsPath()
{
    return inData("contexts.json");
}

void protectDataDirectory(const QString& directory, const QStringList& files)
{
    Q_UNUSED(files);
    const QFileInfo info(directory);
    if (!info.isDir()) {
        return;
    }
    const QString marker = directory + QStringLiteral("/.metadata_never_index");
    // An existing marker is left alone, with its content and permissions.
    if (!QFileInfo::exists(marker)) {
        QFile file(marker);
        if (file.open(QIODevice::WriteOnly)) {
            file.close();
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
}

bool sqliteStoreEnabled(const UserDefaults* defaults)
{
    // Presence decides, not content: a variable set to "true" or to nothing turns the store off
    // and the user default is not consulted.
    if (qEnvironmentVariableIsSet("TOVANEL_SQLITE_STORE")) {
        return qEnvironmentVariable("TOVANEL_SQLITE_STORE") == QLatin1String("1");
    }
    if (defaults) {
        // An empty optional means no usable stored value and falls through to the default of on,
        // whereas a stored false is returned as false.
        if (const auto stored = userDefaultBoolean(*defaults, QStringLiteral("TovanelSQLiteStoreEnabled"))) {
            return *stored;
        }
    }
    return true;
}

qint64 storageFootprintBytes()
{
    return storageFootprintBytes(StoragePaths::dataDirectory());
}

qint64 storageFootprintBytes(const QString& dataDirectory)
{
    qint64 total = 0;
    for (const char* name : {"history.json", "tovanel.sqlite", "tovanel.sqlite-wal"}) {
        total += fileSize(dataDirectory + QLatin1Char('/') + QLatin1String(name));
    }
    const QDir blobs(dataDirectory + QStringLiteral("/blobs"));
    // Hidden is needed because QDir leaves out dot files by default. A missing folder gives an
    // empty list and adds nothing.
    const auto entries = blobs.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        total += entry.size();
    }
    return total;
}

} // namespace tovanel
