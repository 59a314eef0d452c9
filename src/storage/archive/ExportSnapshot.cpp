#include "storage/archive/ExportSnapshot.h"

#include "storage/ArchiveWorkspace.h"
#include "storage/DatabaseFiles.h"
#include "storage/archive/ExportRowFeed.h"
#include "storage/archive/ExportStatements.h"

#include <QFile>

#include <vector>

namespace tovanel {

namespace {

QString quotedName(QString name)
{
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Holds the id index of the rows written so far, which every row's insert goes through at a place of its own.
constexpr int kSnapshotCacheKiB = 16 * 1024;

// A large history's snapshot is written with SQLite's largest pages: fewer pages to split and to fill for the
// indexes each row goes into at a place of its own (an export of 100,000 items took some 10 % less time than with the
// live file's 4 KiB pages; its restore took as long). Each table and index takes at least one page, so a small history
// keeps the live file's size rather than growing its archive by a megabyte.
constexpr qint64 kLargeSnapshotPageSize = 65536;
constexpr qint64 kLargePagesFromBytes = 4 * 1024 * 1024;

qint64 snapshotPageSize(const ExportRowFeed::Schema& live)
{
    return live.pageSize * live.pageCount >= kLargePagesFromBytes ? kLargeSnapshotPageSize : live.pageSize;
}

struct ClipPositions {
    int id = -1;
    int kind = -1;
    int blobPath = -1;
    int richBlobPath = -1;
};

QString textOf(const RowBatch& batch, const RowBatch::Value& value)
{
    return value.type == DatabaseValue::Type::Text || value.type == DatabaseValue::Type::Blob
        ? QString::fromUtf8(batch.bytes(value))
        : QString();
}

StorageResult<void> insertTableRows(
    DatabaseConnection& db, const QString& table, const QList<QList<DatabaseValue>>& rows)
{
    for (const QList<DatabaseValue>& row : rows) {
        QStringList marks(row.size(), QStringLiteral("?"));
        if (auto inserted = db.execute(
                QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(quotedName(table), marks.join(QLatin1Char(','))),
                StatementArguments(row.cbegin(), row.cend()));
            !inserted) {
            return inserted;
        }
    }
    return {};
}

StorageResult<ExportSnapshot::Prepared> blobsAndCount(DatabaseConnection& db)
{
    ExportSnapshot::Prepared result;
    auto fetched = db.forEachRow(
        QStringLiteral("SELECT id, kind, blobPath, richBlobPath FROM clip"), {}, [&](const Statement& row) {
            const QString id = row.text(0);
            const QString kind = row.text(1);
            for (int column : {2, 3}) {
                if (!row.isNull(column)) {
                    result.blobs.append({row.text(column), id, kind});
                }
            }
            ++result.clipCount;
        });
    if (!fetched) {
        return fetched.error();
    }
    return result;
}

// The rows of "clip" as the feed hands them over, with the references of their blob files.
StorageResult<ExportSnapshot::Prepared> insertClips(
    DatabaseConnection& db, ExportRowFeed& feed, const ExportRowFeed::Schema& schema)
{
    QStringList names;
    QStringList marks;
    std::vector<int> parameters;
    ClipPositions at;
    for (qsizetype i = 0; i < schema.clipColumns.size(); ++i) {
        const QString& name = schema.clipColumns.at(i);
        names.append(quotedName(name));
        marks.append(QStringLiteral("?%1").arg(i + 1));
        parameters.push_back(static_cast<int>(i + 1));
        const auto position = static_cast<int>(i);
        if (name == QStringLiteral("id")) {
            at.id = position;
        } else if (name == QStringLiteral("kind")) {
            at.kind = position;
        } else if (name == QStringLiteral("blobPath")) {
            at.blobPath = position;
        } else if (name == QStringLiteral("richBlobPath")) {
            at.richBlobPath = position;
        }
    }
    auto statement = db.cachedStatement(QStringLiteral("INSERT INTO clip (%1) VALUES (%2)")
                                            .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    if (!statement) {
        return statement.error();
    }
    ExportSnapshot::Prepared result;
    for (;;) {
        auto next = feed.next();
        if (!next) {
            return next.error();
        }
        const RowBatch* batch = next.value();
        if (!batch) {
            break;
        }
        for (size_t row = 0; row < batch->rowCount(); ++row) {
            if (auto inserted = batch->insert(*statement.value(), row, parameters); !inserted) {
                return inserted.error();
            }
            const RowBatch::Value* values = batch->row(row);
            for (const int column : {at.blobPath, at.richBlobPath}) {
                if (column >= 0 && values[column].type != DatabaseValue::Type::Null) {
                    result.blobs.append({textOf(*batch, values[column]), textOf(*batch, values[at.id]),
                        textOf(*batch, values[at.kind])});
                }
            }
            ++result.clipCount;
        }
    }
    if (feed.unopenableRows() > 0) {
        return StorageError::blobMissing(missingDataFailureDetail(feed.unopenableRows(), feed.unopenableKinds()));
    }
    return result;
}

} // namespace

StorageResult<ExportSnapshot::Prepared> ExportSnapshot::write(DatabasePool& live, const QString& snapshotPath,
    const ExportFilter& filter, bool metadataOnly, const std::optional<QByteArray>& atRestKey)
{
    auto opened = DatabaseConnection::open(snapshotPath, DatabaseConnection::Mode::ReadWrite);
    if (!opened) {
        return opened.error();
    }
    DatabaseConnection& db = *opened.value();
    // A working copy that nothing reads after a failure: no rollback journal and no syncs.
    for (const QString& pragma :
        {QStringLiteral("PRAGMA journal_mode = OFF"), QStringLiteral("PRAGMA synchronous = OFF"),
            QStringLiteral("PRAGMA cache_size = -%1").arg(kSnapshotCacheKiB)}) {
        if (auto set = db.forEachRow(pragma, {}, [](const Statement&) {}); !set) {
            return set.error();
        }
    }
    ExportRowFeed feed(live, filter, metadataOnly, atRestKey);
    auto schema = feed.schema();
    if (!schema) {
        return schema.error();
    }
    if (auto sized = db.execute(QStringLiteral("PRAGMA page_size = %1").arg(snapshotPageSize(*schema.value())));
        !sized) {
        return sized.error();
    }
    bool compact = false;
    auto prepared = db.inTransaction(true, [&](DatabaseConnection& c) -> StorageResult<Prepared> {
        for (const ExportRowFeed::SchemaObject& table : schema.value()->tables) {
            if (auto made = c.execute(table.sql); !made) {
                return made.error();
            }
        }
        for (const auto& [table, rows] : schema.value()->tableRows) {
            if (auto inserted = insertTableRows(c, table, rows); !inserted) {
                return inserted.error();
            }
        }
        auto result = insertClips(c, feed, *schema.value());
        if (!result) {
            return result;
        }
        for (const auto& [collectionID, clipID] : schema.value()->memberships) {
            if (auto inserted
                = c.execute(QStringLiteral("INSERT INTO collectionMembership (collectionId, clipId) "
                                           "SELECT ?1, ?2 WHERE EXISTS (SELECT 1 FROM clip WHERE id = ?2)"),
                    {collectionID, clipID});
                !inserted) {
                return inserted.error();
            }
        }
        // The source columns are sealed in the live database: their cut is made on the plain rows written here.
        for (const ExportStatement& statement : exportAppScopeStatements(filter)) {
            if (auto done = c.execute(statement.sql, statement.args); !done) {
                return done.error();
            }
            compact = compact || c.changes() > 0;
        }
        if (compact) {
            if (auto done = c.execute(
                    QStringLiteral("DELETE FROM collectionMembership WHERE clipId NOT IN (SELECT id FROM clip)"));
                !done) {
                return done.error();
            }
            result = blobsAndCount(c);
            if (!result) {
                return result;
            }
        }
        // The indexes are built once the rows are in, each by one sort of its keys, where each row's insert would go
        // into every index at a place of its own. Then the triggers and views, which no row may meet on its way in.
        for (const bool indexes : {true, false}) {
            for (const ExportRowFeed::SchemaObject& object : schema.value()->others) {
                if ((object.type == QStringLiteral("index")) == indexes) {
                    if (auto made = c.execute(object.sql); !made) {
                        return made.error();
                    }
                }
            }
        }
        return result;
    });
    if (!prepared || !compact) {
        return prepared;
    }
    // Compacted into a fresh file beside it rather than by VACUUM in place: this SQLite keeps temporary databases in
    // memory, so an in-place VACUUM would hold the whole plaintext snapshot in memory (and a file-backed temporary
    // store would put it in the shared temporary folder).
    const QString compacted = snapshotPath + QStringLiteral("-compact");
    removeDatabaseFiles(compacted);
    if (auto created = ArchiveWorkspace::createPrivateFile(compacted); !created) {
        return created.error();
    }
    if (auto vacuumed = db.execute(QStringLiteral("VACUUM INTO ?"), {compacted}); !vacuumed) {
        removeDatabaseFiles(compacted);
        return vacuumed.error();
    }
    opened.value().reset();
    removeDatabaseFiles(snapshotPath);
    if (!QFile::rename(compacted, snapshotPath)) {
        return StorageError::importFailed(QStringLiteral("couldn't move the compacted snapshot into place"));
    }
    return prepared;
}

} // namespace tovanel
