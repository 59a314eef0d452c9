#include "storage/archive/ExportSnapshot.h"

#include "storage/ArchiveWorkspace.h"
#include "storage/ClipQueries.h"
#include "storage/DatabaseFiles.h"
#include "storage/archive/ExportStatements.h"

#include <QFile>

namespace tovanel {

namespace {

// Rows are read in pieces of this many, in id order, so unsealing a large history never holds it all in memory.
constexpr int kUnsealBatch = 500;

const QString kBatchQuery = QStringLiteral("SELECT * FROM clip WHERE id > ? ORDER BY id LIMIT ?");

template<typename F> StorageResult<void> forEachBatch(DatabaseConnection& db, F&& body)
{
    QString after;
    for (;;) {
        auto rows = ClipQueries(db).sealedRows(kBatchQuery, {after, kUnsealBatch}, kUnsealBatch);
        if (!rows) {
            return rows.error();
        }
        if (rows.value().isEmpty()) {
            return {};
        }
        if (auto done = body(rows.value()); !done) {
            return done;
        }
        after = rows.value().last().id;
    }
}

StorageResult<void> run(DatabaseConnection& db, const ExportStatement& statement)
{
    return db.execute(statement.sql, statement.args);
}

} // namespace

StorageResult<void> ExportSnapshot::unsealRows(DatabaseConnection& db, const std::optional<QByteArray>& atRestKey)
{
    qint64 unopenable = 0;
    QSet<QString> kinds;
    auto checked = forEachBatch(db, [&](const QList<SealedClipRow>& rows) -> StorageResult<void> {
        for (const SealedClipRow& row : rows) {
            if (row.hasUnopenableSealedValue(atRestKey)) {
                ++unopenable;
                kinds.insert(row.kind);
            }
        }
        return {};
    });
    if (!checked) {
        return checked;
    }
    if (unopenable > 0) {
        return StorageError::blobMissing(missingDataFailureDetail(unopenable, kinds));
    }
    const QString update
        = QStringLiteral("UPDATE clip SET contentText = :contentText, preview = :preview, ocrText = :ocrText,\n"
                         "  title = :title, note = :note, linkDomain = :linkDomain,\n"
                         "  codeLanguage = :codeLanguage, sourceApp = :sourceApp,\n"
                         "  sourceBundleID = :sourceBundleID, thumbnailData = :thumbnailData\n"
                         "WHERE id = :id");
    return forEachBatch(db, [&](const QList<SealedClipRow>& rows) -> StorageResult<void> {
        for (const SealedClipRow& sealed : rows) {
            const ClipRow row = sealed.unsealed(atRestKey);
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
                {":id", row.id},
            };
            if (auto updated = db.execute(update, arguments); !updated) {
                return updated;
            }
        }
        return {};
    });
}

StorageResult<ExportSnapshot::Prepared> ExportSnapshot::prepare(const QString& snapshotPath, const ExportFilter& filter,
    bool metadataOnly, const std::optional<QByteArray>& atRestKey)
{
    auto opened = DatabaseConnection::open(snapshotPath, DatabaseConnection::Mode::ReadWrite);
    if (!opened) {
        return opened.error();
    }
    DatabaseConnection& db = *opened.value();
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
