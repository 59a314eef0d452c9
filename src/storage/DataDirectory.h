#pragma once

#include <QString>
#include <QStringList>

namespace tovanel {

class UserDefaults;

// Where the history lives. Every path is computed once per process, on first use (thread-safe), and then fixed.
struct StoragePaths {
    // $TOVANEL_DATA_DIR when set and not empty (a relative path is resolved against the current directory), else the
    // XDG data folder ($XDG_DATA_HOME, usually ~/.local/share) + "Tovanel". Created with its parents, itself with mode
    // 0700 (an existing folder with a wider mode is narrowed, with a log line); errors ignored.
    static QString dataDirectory();
    // dataDirectory() + "/blobs", created (0700, or narrowed to it) on first use.
    static QString blobsDirectory();
    static QString databasePath(); // "tovanel.sqlite"
    static QString historyPath(); // "history.json"
    static QString collectionsPath(); // "collections.json"
    static QString contextsPath(); // "contexts.json"
};

inline constexpr const char* kDatabaseFileName = "tovanel.sqlite";

// Writes an empty ".metadata_never_index" into the directory when it exists and the marker does not. (The desktop
// indexers honour it; there is no backup-exclusion attribute to set on Linux.) Never fails.
void protectDataDirectory(const QString& directory, const QStringList& files);

// The store switch: $TOVANEL_SQLITE_STORE when present decides (on only when "1"); else the user default
// "TovanelSQLiteStoreEnabled" read as a Boolean; else on. Read at each call.
bool sqliteStoreEnabled(const UserDefaults* defaults);

// The space the history takes: "history.json", "tovanel.sqlite", "tovanel.sqlite-wal" and the files of the blobs
// directory (not recursive). Missing or unreadable parts count 0. Runs on a background task.
qint64 storageFootprintBytes();
qint64 storageFootprintBytes(const QString& dataDirectory);

} // namespace tovanel
