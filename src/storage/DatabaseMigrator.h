#pragma once

#include "storage/DatabaseConnection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tovanel {

// Applies named schema migrations once each, in registration order. Each runs in its own transaction with foreign
// keys not enforced while its statements run; before it commits, the whole database is checked for foreign-key
// violations, and any violation fails and rolls back that migration. Applied identifiers are recorded in the
// bookkeeping table "schema_migrations" inside the same database.
class DatabaseMigrator {
public:
    using Body = std::function<StorageResult<void>(DatabaseConnection&)>;

    void registerMigration(QString identifier, Body body);

    // Identifiers in registration order.
    QStringList identifiers() const;

    // Whether every registered migration is recorded (fails when the bookkeeping cannot be read).
    StorageResult<bool> hasCompletedMigrations(DatabaseConnection& connection) const;
    // Identifiers recorded in the database; an absent bookkeeping table gives none.
    StorageResult<QStringList> appliedIdentifiers(DatabaseConnection& connection) const;

    // Runs the pending migrations on a connection outside any transaction. Migrations applied before a failing one
    // stay applied.
    StorageResult<void> migrate(DatabaseConnection& connection) const;

private:
    struct Migration {
        QString identifier;
        Body body;
    };
    std::vector<Migration> m_migrations;
};

} // namespace tovanel
