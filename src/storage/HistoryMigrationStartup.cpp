/*
 * Moves a JSON history into the database at startup and deletes the leftover JSON files once the
 * move is old enough. Both public functions read the same metadata key: the migration goes ahead
 * only while it has no value, the clean-up only when it holds a completion time. Database and copy
 * errors during the migration go through one helper, which logs them and asks for the JSON store.
 */
#include "storage/HistoryMigrationStartup.h"

#include "platform/Log.h"
#include "storage/HistoryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger instance(QStringLiteral("storage"));
    return instance;
}

JSONMigrationStartupResult fallBack(const QString& reason)
{
    storageLog().error(QStringLiteral("storage: SQLite activation failed (%1) — falling back to JSON").arg(reason));
    return JSONMigrationStartupResult {true, std::nullopt};
}

} // namespace

JSONMigrationStartupResult migrateJSONHistoryAtStartup(const QString& dataDirectory, HistoryStore& store,
    const BlobStore& blobStore, const std::optional<QByteArray>& atRestKey, bool diagnosticLogging, const Clock& clock)
{
    const QDir directory(dataDirectory);
    const QString history = directory.filePath(QStringLiteral("history.json"));
    const QString source = directory.filePath(QStringLiteral("history.migration-source.json"));

    const auto meta = store.metaValueBlocking(QString::fromLatin1(kJSONMigrationMetaKey));
    if (!meta) {
        return fallBack(meta.error().description());
    }
    // A recorded migration or a missing "history.json" gives the default result: no fallback and
    // no outcome.
    if (meta.value() || !QFileInfo::exists(history)) {
        return {};
    }

    // QFile::copy does not overwrite, so a copy left by an interrupted run would make this one
    // fail and force the fallback.
    QFile::remove(source);
    QFile original(history);
    if (!original.copy(source)) {
        return fallBack(original.errorString());
    }

    const StorageResult<JSONMigrationOutcome> outcome
        = migrateJSONHistoryBlocking(source, store, blobStore, atRestKey, clock);
    // Both removals come before the error check, so a failed migration leaves no working copies
    // either.
    QFile::remove(source);
    QFile::remove(source + QStringLiteral(".pre-sqlite-backup"));
    if (!outcome) {
        return fallBack(outcome.error().description());
    }

    // An unreadable source is not a fallback: the caller still gets useJSONFallback false. The
    // error is logged even without diagnostic logging.
    if (outcome.value().unreadable) {
        storageLog().error(QStringLiteral("storage: JSON→SQLite migration FAILED — history.json present but unreadable "
                                          "(sealed without its key, or corrupt); will retry next launch"));
    } else if (diagnosticLogging) {
        storageLog().notice(QStringLiteral("storage: JSON→SQLite migration imported=%1 verified=%2")
                                .arg(outcome.value().insertedCount)
                                .arg(outcome.value().verified ? QStringLiteral("yes") : QStringLiteral("no")));
    }
    return JSONMigrationStartupResult {false, outcome.value()};
}

QStringList cleanUpMigratedJSONWhenDue(
    const QString& dataDirectory, HistoryStore& store, bool diagnosticLogging, const Clock& clock)
{
    const auto meta = store.metaValueBlocking(QString::fromLatin1(kJSONMigrationMetaKey));
    // A failed read counts like a missing record, so nothing is deleted on doubt.
    if (!meta || !meta.value()) {
        return {};
    }
    // toDouble takes "nan" and "inf" as numbers; neither is a time, and "nan" would compare as long past.
    bool isNumber = false;
    const double completedAt = meta.value()->toDouble(&isNumber);
    // With seven days (604800 s), a stamp of 1000000 is due from 1604800 on. A stamp in the future
    // gives a negative age and keeps the files.
    if (!isNumber || !std::isfinite(completedAt)
        || !(clock.now().unixSeconds() - completedAt >= kMigratedJSONRetentionSeconds)) {
        return {};
    }
    const QStringList removed = cleanUpMigratedJSON(dataDirectory);
    if (diagnosticLogging) {
        for (const QString& name : removed) {
            storageLog().info(QStringLiteral("jsonCleanup: removed %1").arg(name));
        }
    }
    return removed;
}

} // namespace tovanel
