#include "storage/archive/ExportSnapshot.h"

#include "platform/ConcurrentPool.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/ClipQueries.h"
#include "storage/DatabaseFiles.h"
#include "storage/archive/ExportStatements.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <vector>

namespace tovanel {

namespace {

// Rows are read in pieces of this many, so unsealing a large history never holds it all in memory, and in table
// order: each page of the table is then read once and written once, where the order of the id index would meet them
// at random, over and over.
constexpr int kUnsealBatch = 4096;
constexpr qsizetype kUnsealPieceRows = 256;

const QString kBatchQuery = QStringLiteral("SELECT rowid, * FROM clip WHERE rowid > ? ORDER BY rowid LIMIT ?");

struct NumberedRow {
    qint64 rowid = 0;
    SealedClipRow row;
};

template<typename F> StorageResult<void> forEachBatch(DatabaseConnection& db, F&& body)
{
    qint64 after = std::numeric_limits<qint64>::min();
    QList<NumberedRow> rows;
    rows.reserve(kUnsealBatch);
    for (;;) {
        rows.clear();
        auto statement = db.cachedStatement(kBatchQuery);
        if (!statement) {
            return statement.error();
        }
        Statement* s = statement.value();
        if (auto bound = s->bind(StatementArguments {DatabaseValue(after), DatabaseValue(qint64 {kUnsealBatch})});
            !bound) {
            s->reset();
            return bound;
        }
        auto read = readSealedClipRows(*s, [&](SealedClipRow&& row) -> StorageResult<void> {
            rows.append({s->integer(0), std::move(row)});
            return {};
        });
        if (!read) {
            return read;
        }
        if (rows.isEmpty()) {
            return {};
        }
        if (auto done = body(std::as_const(rows)); !done) {
            return done;
        }
        after = rows.last().rowid;
    }
}

StorageResult<void> run(DatabaseConnection& db, const ExportStatement& statement)
{
    return db.execute(statement.sql, statement.args);
}

} // namespace

StorageResult<void> ExportSnapshot::unsealRows(DatabaseConnection& db, const std::optional<QByteArray>& atRestKey)
{
    // One pass: a row with a value that does not open is counted and left as it is, and the export fails at the end,
    // which rolls back what the pass wrote.
    qint64 unopenable = 0;
    QSet<QString> kinds;
    const QString update
        = QStringLiteral("UPDATE clip SET contentText = :contentText, preview = :preview, ocrText = :ocrText,\n"
                         "  title = :title, note = :note, linkDomain = :linkDomain,\n"
                         "  codeLanguage = :codeLanguage, sourceApp = :sourceApp,\n"
                         "  sourceBundleID = :sourceBundleID, thumbnailData = :thumbnailData\n"
                         "WHERE rowid = :rowid");
    // Opening the values needs no connection: a batch is opened across the pool, then written here in order.
    std::vector<std::optional<ClipRow>> opened;
    auto unsealed = forEachBatch(db, [&](const QList<NumberedRow>& rows) -> StorageResult<void> {
        opened.assign(static_cast<size_t>(rows.size()), std::nullopt);
        const int pieces = static_cast<int>((rows.size() + kUnsealPieceRows - 1) / kUnsealPieceRows);
        ConcurrentPool::shared().parallelFor(pieces, [&](int piece) {
            const qsizetype end = std::min(rows.size(), (piece + 1) * kUnsealPieceRows);
            for (qsizetype i = piece * kUnsealPieceRows; i < end; ++i) {
                const SealedClipRow& sealed = rows.at(i).row;
                if (!sealed.hasUnopenableSealedValue(atRestKey)) {
                    opened[static_cast<size_t>(i)] = sealed.unsealed(atRestKey);
                }
            }
        });
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const qint64 rowid = rows.at(i).rowid;
            if (!opened[static_cast<size_t>(i)]) {
                ++unopenable;
                kinds.insert(rows.at(i).row.kind);
                continue;
            }
            if (unopenable > 0) {
                continue; // the export fails; only the rest of the count matters now
            }
            const ClipRow& row = *opened[static_cast<size_t>(i)];
            const NamedArguments arguments {
                {":contentText", row.contentText},
                {":preview", row.preview},
                {":ocrText", row.ocrText},
                {":title", row.title},
                {":note", row.note},
                {":linkDomain", row.linkDomain},
                {":codeLanguage", row.codeLanguage},
                {":sourceApp", row.sourceApp},
                {":sourceBundleID", row.sourceBundleID},
                {":thumbnailData", row.thumbnailData},
                {":rowid", rowid},
            };
            if (auto updated = db.execute(update, arguments); !updated) {
                return updated;
            }
        }
        return {};
    });
    if (!unsealed) {
        return unsealed;
    }
    if (unopenable > 0) {
        return StorageError::blobMissing(missingDataFailureDetail(unopenable, kinds));
    }
    return {};
}

StorageResult<ExportSnapshot::Prepared> ExportSnapshot::prepare(const QString& snapshotPath, const ExportFilter& filter,
    bool metadataOnly, const std::optional<QByteArray>& atRestKey)
{
    auto opened = DatabaseConnection::open(snapshotPath, DatabaseConnection::Mode::ReadWrite);
    if (!opened) {
        return opened.error();
    }
    DatabaseConnection& db = *opened.value();
    // A working copy that nothing reads after a failure: no rollback journal (a copy of every page the cut and the
    // unsealing change) and no syncs.
    for (const char* pragma : {"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF"}) {
        if (auto set = db.forEachRow(QString::fromLatin1(pragma), {}, [](const Statement&) {}); !set) {
            return set.error();
        }
    }
    auto prepared = db.inTransaction(true, [&](DatabaseConnection& c) -> StorageResult<Prepared> {
        for (const ExportStatement& statement : exportFilterStatements(filter)) {
            if (auto done = run(c, statement); !done) {
                return done.error();
            }
        }
        if (metadataOnly) {
            if (auto done = c.execute(QStringLiteral("UPDATE clip SET contentText = '', preview = '', ocrText = NULL, "
                                                     "blobPath = NULL, richBlobPath = NULL, thumbnailData = NULL"));
                !done) {
                return done.error();
            }
        }
        if (auto done = unsealRows(c, atRestKey); !done) {
            return done.error();
        }
        for (const ExportStatement& statement : exportAppScopeStatements(filter)) {
            if (auto done = run(c, statement); !done) {
                return done.error();
            }
        }
        if (auto done
            = c.execute(QStringLiteral("DELETE FROM collectionMembership WHERE clipId NOT IN (SELECT id FROM clip)"));
            !done) {
            return done.error();
        }
        Prepared result;
        auto fetched = c.forEachRow(
            QStringLiteral("SELECT id, kind, blobPath, richBlobPath FROM clip"), {}, [&](const Statement& row) {
                const QString id = row.text(0);
                const QString kind = row.text(1);
                for (int column : {2, 3}) {
                    if (!row.isNull(column)) {
                        result.blobs.append({row.text(column), id, kind});
                    }
                }
            });
        if (!fetched) {
            return fetched.error();
        }
        auto count = c.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
        if (!count) {
            return count.error();
        }
        result.clipCount = count.value().toInteger().value_or(0);
        return result;
    });
    if (!prepared) {
        return prepared;
    }
    // Compacted into a fresh file beside it rather than by VACUUM in place: this SQLite keeps temporary databases in
    // memory, so an in-place VACUUM would hold the whole plaintext snapshot in memory (and a file-backed temporary
    // store would put it in the shared temporary folder).
    const QString compact = snapshotPath + QStringLiteral("-compact");
    removeDatabaseFiles(compact);
    if (auto created = ArchiveWorkspace::createPrivateFile(compact); !created) {
        return created.error();
    }
    if (auto vacuumed = db.execute(QStringLiteral("VACUUM INTO ?"), {compact}); !vacuumed) {
        removeDatabaseFiles(compact);
        return vacuumed.error();
    }
    opened.value().reset();
    removeDatabaseFiles(snapshotPath);
    if (!QFile::rename(compact, snapshotPath)) {
        return StorageError::importFailed(QStringLiteral("couldn't move the compacted snapshot into place"));
    }
    return prepared;
}

} // namespace tovanel
