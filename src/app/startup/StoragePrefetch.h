#pragma once

#include "app/startup/StorageKeyFetch.h"
#include "clipboard/ClipboardEntry.h"
#include "history/ClipboardStore.h"
#include "storage/HistoryStore.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace tovanel {

class SecretStore;
class SQLiteHistoryStore;
class UserDefaults;

// What the database half of the storage start-up does away from the main thread: open (setting a corrupt file aside)
// and migrate an old JSON history.
struct OpenedDatabase {
    std::shared_ptr<SQLiteHistoryStore> store;
    bool setAside = false;
    bool lost = false; // the database file was missing or empty beside blob files of a history
    std::optional<QString> failure;
    bool failureLogged = false; // the migration step writes the fallback line itself
    // The history is there but could not be opened for writing: it is open to be read (the store refuses writes),
    // and this says why the open for writing failed.
    std::optional<StorageError> writeRefusal;
};

OpenedDatabase openAndMigrate(const QString& dataDirectory, const std::optional<QByteArray>& atRestKey,
    const std::optional<QByteArray>& dbFileKey, bool diagnostics);

// The history's rows as the start-up reads them: the items with their identifier counts, and what the read saw of
// the table.
struct LaunchRows {
    ClipboardStore::LoadedHistory history;
    bool holdsEveryRow = false; // the items are every row of the table
    bool anyPlaintext = false; // a row holds a sealable value in plaintext
    QSet<QString> blobNames; // the blob files the items name, when they are every row
};
// The rows are handed over through a shared holder that the main thread empties: a copy left in the future's own
// result store would be the last to hold them once the limits have removed most of them, and would destroy them on
// the main thread.
using LaunchRowsFuture = QFuture<std::shared_ptr<StorageResult<LaunchRows>>>;

// Reads the first `limit` rows in page order on the pool; the identifier counts and blob names are taken there too.
LaunchRowsFuture readLaunchRows(SQLiteHistoryStore& store, int limit);

// The database opened, with the read of its rows begun, before the application asked for them.
struct PrefetchedDatabase {
    // Empty when the read-ahead declined (see StoragePrefetch): the start-up then opens the database itself.
    std::optional<OpenedDatabase> opened;
    // The rows being read, when the database opened.
    std::optional<LaunchRowsFuture> rows;
};

// The part of the storage start-up that needs nothing of the application: the storage keys, opening the history
// database and beginning to read its rows. Begun as soon as this process owns the history (after the single-instance
// claim), it runs while the X connections, the tray and the popup are built, and the storage start-up takes its
// results instead of asking again. Only the usual case is read ahead: the database on, encryption at rest on, both
// keys given, an existing database that is not taken as lost, and no JSON history waiting to be migrated. Whatever
// else a launch meets (or a database the read-ahead could not open) the start-up handles itself, as without it.
// Main thread, but for the work it hands to the fetch thread and the pool.
class StoragePrefetch final {
public:
    StoragePrefetch(const UserDefaults& defaults, SecretStore& secrets, bool sessionBus, int keyStoreTimeLimitMs,
        int firstPageEntries);
    ~StoragePrefetch();
    StoragePrefetch(const StoragePrefetch&) = delete;
    StoragePrefetch& operator=(const StoragePrefetch&) = delete;

    // The key fetch; started only while encryption at rest is on.
    StorageKeyFetch& keyFetch() { return m_keyFetch; }
    // The read-ahead database, once, for a start-up that adopted exactly the keys it was read with; else nothing.
    std::optional<QFuture<PrefetchedDatabase>> takeDatabase(
        const std::optional<QByteArray>& atRestKey, const std::optional<QByteArray>& dbFileKey);

private:
    struct Ahead;

    StorageKeyFetch m_keyFetch;
    std::shared_ptr<Ahead> m_ahead;
};

} // namespace tovanel
