/*
 * Brings a database up to the registered list of schema steps by comparing that list with the
 * identifiers stored in the database itself. The migrate method creates the bookkeeping table,
 * reads what is recorded, and runs each remaining body in its own transaction, together with the
 * insert of its identifier. The query methods only read, so they do not create the table.
 */
#include "storage/DatabaseMigrator.h"

#include <QSet>

namespace tovanel {

namespace {

const QString kBookkeepingTable = QStringLiteral("schema_migrations");

StorageResult<bool> bookkeepingExists(DatabaseConnection& connection)
{
    auto found = connection.fetchValue(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {kBookkeepingTable});
    if (!found) {
        return found.error();
    }
    return !found.value().isNull();
}

} // namespace

// The identifier is what the database remembers, so changing one that has already been applied
// makes its body run again.
void DatabaseMigrator::registerMigration(QString identifier, Body body)
{
    m_migrations.push_back({std::move(identifier), std::move(body)});
}

QStringList DatabaseMigrator::identifiers() const
{
    QStringList list;
    for (const auto& migration : m_migrations) {
        list.append(migration.identifier);
    }
    return list;
}

StorageResult<QStringList> DatabaseMigrator::appliedIdentifiers(DatabaseConnection& connection) const
{
    auto exists = bookkeepingExists(connection);
    if (!exists) {
        return exists.error();
    }
    if (!exists.value()) {
        return QStringList {};
    }
    auto values = connection.fetchColumn(QStringLiteral("SELECT identifier FROM schema_migrations"));
    if (!values) {
        return values.error();
    }
    QStringList applied;
    for (const auto& value : values.value()) {
        applied.append(value.toText().value_or(QString()));
    }
    return applied;
}

StorageResult<bool> DatabaseMigrator::hasCompletedMigrations(DatabaseConnection& connection) const
{
    // Reading a file without the bookkeeping table means nothing was ever migrated here.
    auto values = connection.fetchColumn(QStringLiteral("SELECT identifier FROM schema_migrations"));
    if (!values) {
        return values.error();
    }
    QSet<QString> applied;
    for (const auto& value : values.value()) {
        applied.insert(value.toText().value_or(QString()));
    }
    // Identifiers recorded in the database but not registered here are ignored, and with nothing
    // registered the answer is true once the table can be read.
    for (const auto& migration : m_migrations) {
        if (!applied.contains(migration.identifier)) {
            return false;
        }
    }
    return true;
}

StorageResult<void> DatabaseMigrator::migrate(DatabaseConnection& connection) const
{
    if (auto created = connection.execute(
            QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations (identifier TEXT NOT NULL PRIMARY KEY)"));
        !created) {
        return created;
    }
    auto applied = appliedIdentifiers(connection);
    if (!applied) {
        return applied.error();
    }
    // Taken once before the loop, so an identifier registered twice and still pending runs its
    // body twice; the second insert then breaks the primary key and rolls back.
    const QSet<QString> done(applied.value().cbegin(), applied.value().cend());

    for (const auto& migration : m_migrations) {
        if (done.contains(migration.identifier)) {
            continue;
        }
        // Foreign keys cannot be switched inside a transaction: turn them off around it, check them before commit.
        if (auto off = connection.execute(QStringLiteral("PRAGMA foreign_keys = OFF")); !off) {
            return off;
        }
        auto result = connection.inTransaction(true, [&](DatabaseConnection& db) -> StorageResult<void> {
            if (auto ran = migration.body(db); !ran) {
                return ran;
            }
            auto violation = db.fetchValue(QStringLiteral("PRAGMA foreign_key_check"));
            if (!violation) {
                return violation.error();
            }
            if (!violation.value().isNull()) {
                return StorageError::database(787, // SQLITE_CONSTRAINT_FOREIGNKEY
                    QStringLiteral("FOREIGN KEY constraint violation in table %1")
                        .arg(violation.value().toText().value_or(QString())));
            }
            // Recorded in the same transaction, so the schema change and its record are committed
            // or rolled back together.
            return db.execute(QStringLiteral("INSERT INTO schema_migrations (identifier) VALUES (?)"),
                StatementArguments {migration.identifier});
        });
        // Runs before the migration's result is looked at, so enforcement is switched back on
        // after a failed migration too. If both fail, the migration's error is the one returned.
        const auto restored = connection.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        if (!result) {
            return result;
        }
        if (!restored) {
            return restored;
        }
    }
    return {};
}

} // namespace tovanel
