/*
 * Writes the rows, collections and memberships of an archive into the live history, either in
 * place of what is there or merged into it. runInTransaction is the outer entry: it opens the
 * transaction and calls run, which first checks that the history still matches the fence, then
 * calls replace or merge, and bumps the content mutation stamp last. Both paths put clips and
 * collections in before the memberships that refer to them, and settle the order of the pins at
 * the end. The steps share one connection and one sealer, and an error from a step is passed
 * straight up, so they rely on the surrounding transaction to leave no half-written history.
 */
#include "storage/archive/ImportWrite.h"

#include "storage/ClipQueries.h"
#include "storage/StorageSupport.h"
#include "storage/archive/SealedRowFeed.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace tovanel {

namespace {

// The indexes of a column with a handful of values: each new row goes at the end of its value's run, as the rows
// come in table order, so keeping them through the swap costs the inserts next to nothing, where building them
// afterwards would read the whole new table once more for each.
const QStringList kKeptIndexes {QStringLiteral("clip_kind"), QStringLiteral("clip_isPinned")};

} // namespace

// Returns whether a row went in. With conflicts ignored, a clash leaves the change count at 0 and
// gives false rather than an error; in strict mode the same clash is an error.
StorageResult<bool> ImportWrite::insertRow(const ClipRow& row, bool ignoringConflicts)
{
    static const ClipRowWrite write;
    static const QString strict = write.insertSQL(QString());
    static const QString lenient = write.insertSQL(QStringLiteral("ON CONFLICT DO NOTHING"));
    // Sealed on the way in with the live key, so the restored history is never on disk in plaintext and is not
    // written a second time to seal it.
    if (auto inserted = m_db.execute(ignoringConflicts ? lenient : strict, m_sealer.arguments(row, write)); !inserted) {
        return inserted.error();
    }
    return m_db.changes() > 0;
}

// Needs a transaction around it, as it drops indexes and empties three tables before the first new
// row is in. runInTransaction also switches foreign keys off for it and checks them as a whole
// afterwards.
StorageResult<void> ImportWrite::replace(const ArchivedRows& rows, const QList<StoredCollection>& collections,
    const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result)
{
    // Counted before the deletions below, since the number reported is that of the clips being
    // replaced.
    auto before = m_db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
    if (!before) {
        return before.error();
    }
    result.replacedClipCount = before.value().toInteger().value_or(0);
    // The table's other indexes go for the length of the swap and are built again from the new rows at the end, in the
    // same transaction: one sort each instead of an insert at a random place per row and index.
    QStringList indexNames;
    QStringList indexSQL;
    // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY constraints have a NULL sql and
    // cannot be dropped, so they are left out. The names are gathered first and dropped after the
    // query has ended, because SQLite refuses to drop an index while a statement is still reading.
    auto listed = m_db.forEachRow(QStringLiteral("SELECT name, sql FROM sqlite_master\n"
                                                 "WHERE type = 'index' AND tbl_name = 'clip' AND sql IS NOT NULL"),
        {}, [&](const Statement& row) {
            if (kKeptIndexes.contains(row.text(0))) {
                return;
            }
            indexNames.append(row.text(0));
            indexSQL.append(row.text(1));
        });
    if (!listed) {
        return listed;
    }
    for (QString name : std::as_const(indexNames)) {
        name.replace(QLatin1Char('"'), QLatin1String("\"\""));
        if (auto dropped = m_db.execute(QStringLiteral("DROP INDEX \"%1\"").arg(name)); !dropped) {
            return dropped;
        }
    }
    // Memberships go first because they refer to the other two tables.
    for (const char* sql : {"DELETE FROM collectionMembership", "DELETE FROM collection", "DELETE FROM clip"}) {
        if (auto done = m_db.execute(QString::fromLatin1(sql)); !done) {
            return done;
        }
    }
    // Reading the archive's rows and sealing them need no connection of the live database: they run ahead on the
    // feed's thread and the pool, and this thread only binds and steps.
    static const ClipRowWrite write;
    static const QString strict = write.insertSQL(QString());
    auto statement = m_db.cachedStatement(strict);
    if (!statement) {
        return statement.error();
    }
    Statement& s = *statement.value();
    // Every row binds the same parameters in the same order: their indexes are looked up once.
    std::vector<int> parameters;
    // The list follows the order of kClipColumns, leaving out the columns the write does not bind.
    // The batches bind their values by position in this list, so both have to follow the same
    // column order.
    for (const ClipColumnInfo& info : kClipColumns) {
        if (write.binds(info.column)) {
            parameters.push_back(s.parameterIndex((QByteArray(":") + info.name).constData()));
        }
    }
    qint64 added = 0;
    {
        // The inner scope ends the feed, which works from the rows and the sealer on other
        // threads, before the indexes are built.
        SealedRowFeed feed(rows, m_sealer, write);
        for (;;) {
            auto batch = feed.next();
            if (!batch) {
                return batch.error();
            }
            // An empty batch pointer marks the end of the rows; a failure to read or seal arrives
            // as an error above.
            if (!batch.value()) {
                break;
            }
            const SealedRowFeed::Batch& rowsOfBatch = *batch.value();
            for (size_t row = 0; row < rowsOfBatch.rowCount(); ++row) {
                if (auto inserted = rowsOfBatch.insert(s, row, parameters); !inserted) {
                    return inserted;
                }
                ++added;
            }
        }
    }
    // Runs the saved CREATE statements unchanged, so the table ends with the same indexes it began
    // with. A unique one would report duplicate keys here and not at the insert.
    for (const QString& sql : std::as_const(indexSQL)) {
        if (auto built = m_db.execute(sql); !built) {
            return built;
        }
    }
    for (const StoredCollection& collection : collections) {
        if (auto done = upsertCollection(collection, m_db); !done) {
            return done;
        }
    }
    // A repeated pair is skipped. OR IGNORE does not cover foreign keys, so a pair naming a clip
    // that is not there goes in and is caught by the check in runInTransaction.
    for (const auto& [collectionID, clipID] : memberships) {
        if (auto done = m_db.execute(
                QStringLiteral("INSERT OR IGNORE INTO collectionMembership (collectionId, clipId) VALUES (?, ?)"),
                {collectionID, clipID});
            !done) {
            return done;
        }
    }
    if (auto placed = placeRestoredPins(rows.pinnedOrder); !placed) {
        return placed;
    }
    result.report.added = added;
    return {};
}

// Clips are matched by contentHash, not by id. An archived row without a twin is inserted under
// its own id; one with a twin changes the live row only when the merge plan asks for it. Each row
// counts once in the report, as added, updated or skipped.
StorageResult<void> ImportWrite::merge(const ArchivedRows& rows, const QList<StoredCollection>& collections,
    const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result)
{
    // SQLite evaluates every right-hand side against the row as it was, so each "blobPath IS NULL"
    // test sees the old value even though blobPath is set in the same statement. The blob
    // therefore arrives together with its thumbnail, size and format, or not at all. lastCopiedAt
    // never moves back: a live 200 against an archived 150 stays 200.
    static const QString update = QStringLiteral(
        "UPDATE clip SET note = :note, title = :title, isPinned = :isPinned, isPrivate = :isPrivate,\n"
        "  ocrText = :ocrText, updatedAt = :updatedAt, lastCopiedAt = max(lastCopiedAt, :lastCopiedAt),\n"
        "  blobPath = CASE WHEN :adoptBlob AND blobPath IS NULL THEN :blobPath ELSE blobPath END,\n"
        "  richBlobPath = CASE WHEN :adoptRich AND richBlobPath IS NULL THEN :richBlobPath ELSE richBlobPath END,\n"
        "  thumbnailData = CASE WHEN :adoptBlob AND blobPath IS NULL THEN :thumbnailData ELSE thumbnailData END,\n"
        "  isPreviewOnly = CASE WHEN :adoptBlob AND blobPath IS NULL THEN :isPreviewOnly ELSE isPreviewOnly END,\n"
        "  pixelWidth = CASE WHEN :adoptBlob AND blobPath IS NULL THEN :pixelWidth ELSE pixelWidth END,\n"
        "  pixelHeight = CASE WHEN :adoptBlob AND blobPath IS NULL THEN :pixelHeight ELSE pixelHeight END,\n"
        "  imageFormat = CASE WHEN :adoptBlob AND blobPath IS NULL THEN :imageFormat ELSE imageFormat END,\n"
        "  byteSize = CASE WHEN :adoptBlob AND blobPath IS NULL THEN :byteSize ELSE byteSize END\n"
        "WHERE contentHash = :contentHash");
    // Maps the id of an archived clip to that of its live twin, so that memberships can be pointed
    // at the clip that is really there.
    QHash<QString, QString> idMap;
    QHash<QString, qint64> archivedPlace;
    for (qsizetype place = 0; place < rows.pinnedOrder.size(); ++place) {
        archivedPlace.insert(rows.pinnedOrder.at(place), place);
    }
    // A pin the archive's order does not name (it cannot, but a row is not trusted to agree) goes after those it does.
    const auto placeOf
        = [&](const QString& archivedID) { return archivedPlace.value(archivedID, rows.pinnedOrder.size()); };
    NewPins newlyPinned;
    auto merged = rows.forEach([&](const ClipRow& archived) -> StorageResult<void> {
        auto twins = ClipQueries(m_db).sealedRows(
            QStringLiteral("SELECT * FROM clip WHERE contentHash = ?"), {archived.contentHash}, 1);
        if (!twins) {
            return twins.error();
        }
        if (twins.value().isEmpty()) {
            auto inserted = insertRow(archived, true);
            if (!inserted) {
                return inserted.error();
            }
            // The insert met a conflict although no row has this contentHash, for instance on an
            // id already in use; the live row stays as it is.
            if (!inserted.value()) {
                ++result.report.skipped;
            } else {
                ++result.report.added;
                if (archived.isPinned) {
                    newlyPinned.append({placeOf(archived.id), archived.id});
                }
            }
            return {};
        }
        // The plan compares plain values, so the live row is unsealed first, and the sealed
        // columns are sealed again when they are bound below.
        const ClipRow live = twins.value().first().unsealed(m_sealer.key());
        // Recorded before the plan is looked at, because memberships need the live id even when
        // the row itself does not change.
        idMap.insert(archived.id, live.id);
        const ImportMergePlan plan = mergedImportRow(live, archived);
        if (!plan.needsUpdate) {
            ++result.report.skipped;
            return {};
        }
        const NamedArguments arguments {
            {":note", m_sealer.sealedText(plan.note)},
            {":title", m_sealer.sealedText(plan.title)},
            {":isPinned", plan.isPinned},
            {":isPrivate", plan.isPrivate},
            {":ocrText", m_sealer.sealedText(plan.ocrText)},
            {":updatedAt", plan.updatedAt},
            {":lastCopiedAt", archived.lastCopiedAt},
            {":adoptBlob", plan.adoptBlob},
            {":blobPath", plan.blobPath},
            {":adoptRich", plan.adoptRich},
            {":richBlobPath", plan.richBlobPath},
            {":thumbnailData", m_sealer.sealedData(plan.thumbnailData)},
            {":isPreviewOnly", plan.isPreviewOnly},
            {":pixelWidth", plan.pixelWidth},
            {":pixelHeight", plan.pixelHeight},
            {":imageFormat", plan.imageFormat},
            {":byteSize", plan.byteSize},
            {":contentHash", archived.contentHash},
        };
        if (auto done = m_db.execute(update, arguments); !done) {
            return done;
        }
        ++result.report.updated;
        // Only a clip that becomes pinned through this merge gets a new place; one that was pinned
        // already keeps its own.
        if (plan.isPinned && !live.isPinned) {
            newlyPinned.append({placeOf(archived.id), live.id});
        }
        return {};
    });
    if (!merged) {
        return merged;
    }

    for (const StoredCollection& collection : collections) {
        auto existing = m_db.fetchValue(QStringLiteral("SELECT updatedAt FROM collection WHERE id = ?"),
            {collection.id.toString(QUuid::WithoutBraces).toUpper()});
        if (!existing) {
            return existing.error();
        }
        const auto liveUpdatedAt = existing.value().toReal();
        // The archived collection wins only when it is strictly newer; equal times keep the live
        // one. A collection the history does not have yields no time and is written.
        if (!liveUpdatedAt || collection.updatedAt.unixSeconds() > *liveUpdatedAt) {
            if (auto done = upsertCollection(collection, m_db); !done) {
                return done;
            }
        }
    }
    for (const auto& [collectionID, clipID] : memberships) {
        // An id without an entry in the map stands for itself, as with clips inserted under their
        // archived id. The two EXISTS tests skip a pair whose clip or collection is not in the
        // history, so collections have to be merged before this loop.
        const NamedArguments arguments {{":collectionId", collectionID}, {":clipId", idMap.value(clipID, clipID)}};
        if (auto done
            = m_db.execute(QStringLiteral("INSERT OR IGNORE INTO collectionMembership (collectionId, clipId)\n"
                                          "SELECT :collectionId, :clipId\n"
                                          "WHERE EXISTS (SELECT 1 FROM clip WHERE id = :clipId)\n"
                                          "  AND EXISTS (SELECT 1 FROM collection WHERE id = :collectionId)"),
                arguments);
            !done) {
            return done;
        }
    }
    return placeNewPins(std::move(newlyPinned));
}

// Numbers the pins from 0 in the archive's order: with B before A, B gets 0 and A gets 1. An id
// that is absent or not pinned matches no row and leaves a gap in the numbers, which does not
// disturb the order.
StorageResult<void> ImportWrite::placeRestoredPins(const QStringList& pinnedOrder)
{
    for (qsizetype place = 0; place < pinnedOrder.size(); ++place) {
        if (auto done = m_db.execute(QStringLiteral("UPDATE clip SET sortOrder = ? WHERE id = ? AND isPinned = 1"),
                {static_cast<double>(place), pinnedOrder.at(place)});
            !done) {
            return done;
        }
    }
    return {};
}

// Takes pairs of archive place and live clip id. The clips are already pinned by now, so only
// their sortOrder is set here.
StorageResult<void> ImportWrite::placeNewPins(NewPins newlyPinned)
{
    if (newlyPinned.isEmpty()) {
        return {};
    }
    QStringList ids;
    ids.reserve(newlyPinned.size());
    for (const auto& pin : std::as_const(newlyPinned)) {
        ids.append(pin.second);
    }
    // The ids travel as one JSON array, so any number of new pins stays within SQLite's parameter limit.
    const QString idArray
        = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact));
    // The new pins are already in the table with isPinned = 1, so they are left out; otherwise a
    // sortOrder of their own could push the base up.
    auto largest = m_db.fetchValue(QStringLiteral("SELECT max(sortOrder) FROM clip WHERE isPinned = 1 AND id NOT IN "
                                                  "(SELECT value FROM json_each(?))"),
        {idArray});
    if (!largest) {
        return largest.error();
    }
    // Without earlier pins the maximum is NULL and the base is -1, so the first new pin gets 0.
    // With earlier pins up to 2, two new ones get 3 and 4.
    const double base = largest.value().toReal().value_or(-1);
    // After the pins the history had, in the order the archive showed them; met order breaks a tie.
    std::stable_sort(newlyPinned.begin(), newlyPinned.end(),
        [](const auto& left, const auto& right) { return left.first < right.first; });
    double k = 0;
    for (const auto& pin : std::as_const(newlyPinned)) {
        ++k;
        if (auto done
            = m_db.execute(QStringLiteral("UPDATE clip SET sortOrder = ? WHERE id = ?"), {base + k, pin.second});
            !done) {
            return done;
        }
    }
    return {};
}

// An equal writer mark settles the question at once. A different or absent mark does not prove a
// change to what the fence covers, so the fence is then measured again and compared.
StorageResult<bool> ImportWrite::unchangedSince(const Fence& fence)
{
    if (fence.writerMark) {
        auto mark = m_db.changeMark();
        if (!mark) {
            return mark.error();
        }
        if (mark.value() == *fence.writerMark) {
            return true;
        }
    }
    auto current = HistoryMeta(m_db).liveImportFence();
    if (!current) {
        return current.error();
    }
    return current.value() == fence.measured;
}

// Has to be called inside a transaction, so that the history the fence was checked against is the
// one written to and a failure part way can be undone.
StorageResult<ImportCoreResult> ImportWrite::run(const Fence& fence, ImportMode mode, const ArchivedRows& rows,
    const QList<StoredCollection>& collections, const QList<QPair<QString, QString>>& memberships)
{
    auto unchanged = unchangedSince(fence);
    if (!unchanged) {
        return unchanged.error();
    }
    if (!unchanged.value()) {
        return StorageError::importFailed(
            QStringLiteral("history changed while the restore was being prepared; retry the restore"));
    }
    ImportCoreResult result;
    auto written = mode == ImportMode::Replace ? replace(rows, collections, memberships, result)
                                               : merge(rows, collections, memberships, result);
    if (!written) {
        return written.error();
    }
    // Reached only after the whole write has succeeded, and in the same transaction, so the stamp
    // and the new rows appear together.
    if (auto bumped = HistoryMeta(m_db).bumpContentMutationStamp(storeinternal::nowSeconds()); !bumped) {
        return bumped.error();
    }
    return result;
}

StorageResult<ImportCoreResult> ImportWrite::runInTransaction(const Fence& fence, ImportMode mode,
    const ArchivedRows& rows, const QList<StoredCollection>& collections,
    const QList<QPair<QString, QString>>& memberships)
{
    // The connection argument goes unused because run works on m_db, the connection the
    // transaction is opened on.
    const auto write = [&](DatabaseConnection&) { return run(fence, mode, rows, collections, memberships); };
    if (mode != ImportMode::Replace) {
        return m_db.inTransaction(true, write);
    }
    if (auto off = m_db.execute(QStringLiteral("PRAGMA foreign_keys = OFF")); !off) {
        return off.error();
    }
    auto result = m_db.inTransaction(true, [&](DatabaseConnection& db) -> StorageResult<ImportCoreResult> {
        auto written = write(db);
        if (!written) {
            return written;
        }
        // The check gives one row for each violation, and a null value here means there was none.
        // It runs before the commit, while the swap can still be undone, and reports the error
        // that enforced keys would have raised.
        auto violation = db.fetchValue(QStringLiteral("PRAGMA foreign_key_check"));
        if (!violation) {
            return violation.error();
        }
        if (!violation.value().isNull()) {
            return StorageError::database(
                787, QStringLiteral("FOREIGN KEY constraint failed")); // CONSTRAINT_FOREIGNKEY
        }
        return written;
    });
    if (auto on = m_db.execute(QStringLiteral("PRAGMA foreign_keys = ON")); !on) {
        // Outside a transaction this does not fail in practice; should it, the restore's outcome is settled and stands.
        storeinternal::storageLog().error(
            QStringLiteral("importArchive: foreign keys stayed off: %1").arg(on.error().description()));
    }
    return result;
}

} // namespace tovanel
