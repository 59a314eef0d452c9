#pragma once

#include "platform/Clock.h"
#include "storage/BlobStore.h"
#include "storage/HistoryMigration.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

class HistoryStore;

// The storage bootstrap's two steps around the JSON migration, once the database store is open.

struct JSONMigrationStartupResult {
    // The migration could not run (a failed copy or a database error): use the JSON fallback store for this run.
    bool useJSONFallback = false;
    std::optional<JSONMigrationOutcome> outcome; // when a migration ran
};

// When no migration is recorded and "history.json" exists: copies it to "history.migration-source.json", migrates
// the copy, then removes the copy and its set-aside form. "history.json" itself is never touched here. Logs the
// outcome in the category "storage" (the imported count only with diagnostic logging).
JSONMigrationStartupResult migrateJSONHistoryAtStartup(const QString& dataDirectory, HistoryStore& store,
    const BlobStore& blobStore, const std::optional<QByteArray>& atRestKey, bool diagnosticLogging,
    const Clock& clock = Clock::system());

// Removes the migrated JSON files once the recorded migration is at least seven days old. Result: the names
// removed (each logged with diagnostic logging).
QStringList cleanUpMigratedJSONWhenDue(
    const QString& dataDirectory, HistoryStore& store, bool diagnosticLogging, const Clock& clock = Clock::system());

} // namespace tovanel
