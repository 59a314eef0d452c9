#include "storage/archive/ImportWrite.h"

#include "storage/ClipQueries.h"
#include "storage/StorageSupport.h"

#include <QHash>

#include <vector>

namespace tovanel {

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

StorageResult<void> ImportWrite::replace(const ArchivedRows& rows, const QList<StoredCollection>& collections,
    const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result)
{
    auto before = m_db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
    if (!before) {
        return before.error();
    }
    result.replacedClipCount = before.value().toInteger().value_or(0);
    for (const char* sql : {"DELETE FROM collectionMembership", "DELETE FROM collection", "DELETE FROM clip"}) {
        if (auto done = m_db.execute(QString::fromLatin1(sql)); !done) {
            return done;
        }
    }
    qint64 added = 0;
    if (auto inserted = rows.forEach([&](const ClipRow& row) -> StorageResult<void> {
            if (auto one = insertRow(row, false); !one) {
                return one.error();
            }
            ++added;
            return {};
        });
        !inserted) {
        return inserted;
    }
    for (const StoredCollection& collection : collections) {
        if (auto done = upsertCollection(collection, m_db); !done) {
            return done;
        }
    }
    for (const auto& [collectionID, clipID] : memberships) {
        if (auto done = m_db.execute(
                QStringLiteral("INSERT OR IGNORE INTO collectionMembership (collectionId, clipId) VALUES (?, ?)"),
                {collectionID, clipID});
            !done) {
            return done;
        }
    }
    if (auto done = m_db.execute(QStringLiteral(
            "WITH ranked AS (\n  SELECT id, (ROW_NUMBER() OVER (ORDER BY firstCopiedAt DESC, id DESC) - 1) AS rn\n"
            "  FROM clip WHERE isPinned = 1\n)\nUPDATE clip SET sortOrder = (SELECT rn FROM ranked WHERE ranked.id = "
            "clip.id)\nWHERE isPinned = 1"));
        !done) {
        return done;
    }
    result.report.added = added;
    return {};
}

StorageResult<void> ImportWrite::merge(const ArchivedRows& rows, const QList<StoredCollection>& collections,
    const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result)
{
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
    QHash<QString, QString> idMap;
    QStringList newlyPinned;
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
            if (!inserted.value()) {
                ++result.report.skipped;
            } else {
                ++result.report.added;
                if (archived.isPinned) {
                    newlyPinned.append(archived.id);
                }
            }
            return {};
        }
        const ClipRow live = twins.value().first().unsealed(m_sealer.key());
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
        if (plan.isPinned && !live.isPinned) {
            newlyPinned.append(live.id);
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
        if (!liveUpdatedAt || collection.updatedAt.unixSeconds() > *liveUpdatedAt) {
            if (auto done = upsertCollection(collection, m_db); !done) {
                return done;
            }
        }
    }
    for (const auto& [collectionID, clipID] : memberships) {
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
    return placeNewPins(newlyPinned);
}

StorageResult<void> ImportWrite::placeNewPins(const QStringList& newlyPinned)
{
    if (newlyPinned.isEmpty()) {
        return {};
    }
    // The ids travel as one JSON array, so any number of new pins stays within SQLite's parameter limit.
    const QString idArray
        = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(newlyPinned)).toJson(QJsonDocument::Compact));
    auto largest = m_db.fetchValue(QStringLiteral("SELECT max(sortOrder) FROM clip WHERE isPinned = 1 AND id NOT IN "
                                                  "(SELECT value FROM json_each(?))"),
        {idArray});
    if (!largest) {
        return largest.error();
    }
    const qint64 base = largest.value().toInteger().value_or(-1);
    auto ordered = m_db.fetchColumn(QStringLiteral("SELECT id FROM clip WHERE id IN (SELECT value FROM json_each(?)) "
                                                   "ORDER BY firstCopiedAt DESC, id DESC"),
        {idArray});
    if (!ordered) {
        return ordered.error();
    }
    qint64 k = 0;
    for (const DatabaseValue& id : ordered.value()) {
        ++k;
        if (auto done = m_db.execute(QStringLiteral("UPDATE clip SET sortOrder = ? WHERE id = ?"), {base + k, id});
            !done) {
            return done;
        }
    }
    return {};
}

StorageResult<QList<SealedClipRow>> ImportWrite::firstRows(int limit)
{
    // Only the order keys are sorted; the rows are then read in table order and put in their places. Sorting the
    // whole rows, sealed bytes and all, would send a large history through SQLite's external sorter.
    QHash<qint64, qsizetype> positions;
    auto ordered = m_db.forEachRow(
        QStringLiteral(
            "SELECT rowid FROM clip ORDER BY isPinned DESC, sortOrder ASC, lastCopiedAt DESC, id DESC LIMIT ?"),
        {qint64 {limit}}, [&](const Statement& row) { positions.insert(row.integer(0), positions.size()); });
    if (!ordered) {
        return ordered.error();
    }
    QList<SealedClipRow> rows;
    rows.reserve(positions.size());
    std::vector<qsizetype> places;
    places.reserve(static_cast<size_t>(positions.size()));
    auto statement = m_db.cachedStatement(QStringLiteral("SELECT rowid, * FROM clip"));
    if (!statement) {
        return statement.error();
    }
    Statement* s = statement.value();
    auto read = readSealedClipRows(*s, [&](SealedClipRow&& row) -> StorageResult<void> {
        if (const auto found = positions.constFind(s->integer(0)); found != positions.cend()) {
            rows.append(std::move(row));
            places.push_back(*found);
        }
        return {};
    });
    if (!read) {
        return read.error();
    }
    if (rows.size() != positions.size()) { // one transaction reads both: never, short of a broken database
        return StorageError::importFailed(QStringLiteral("the restored history changed while it was read"));
    }
    // Each row goes to its place along the cycles of the permutation, by swaps: no second list of rows.
    SealedClipRow* data = rows.data();
    for (size_t i = 0; i < places.size(); ++i) {
        while (places[i] != static_cast<qsizetype>(i)) {
            const auto j = static_cast<size_t>(places[i]);
            std::swap(data[i], data[j]);
            std::swap(places[i], places[j]);
        }
    }
    return rows;
}

StorageResult<ImportCoreResult> ImportWrite::run(const HistoryMeta::LiveImportFence& fence, ImportMode mode,
    const ArchivedRows& rows, const QList<StoredCollection>& collections,
    const QList<QPair<QString, QString>>& memberships, std::optional<int> mirrorLimit)
{
    auto current = HistoryMeta(m_db).liveImportFence();
    if (!current) {
        return current.error();
    }
    if (!(current.value() == fence)) {
        return StorageError::importFailed(
            QStringLiteral("history changed while the restore was being prepared; retry the restore"));
    }
    ImportCoreResult result;
    auto written = mode == ImportMode::Replace ? replace(rows, collections, memberships, result)
                                               : merge(rows, collections, memberships, result);
    if (!written) {
        return written.error();
    }
    if (auto bumped = HistoryMeta(m_db).bumpContentMutationStamp(storeinternal::nowSeconds()); !bumped) {
        return bumped.error();
    }
    if (mirrorLimit) {
        auto mirror = firstRows(*mirrorLimit);
        if (!mirror) {
            return mirror.error();
        }
        result.mirrorRows = std::move(mirror).value();
    }
    return result;
}

} // namespace tovanel
