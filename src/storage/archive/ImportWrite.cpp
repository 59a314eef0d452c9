#include "storage/archive/ImportWrite.h"

#include "storage/ClipQueries.h"
#include "storage/StorageSupport.h"

#include <QHash>

namespace tovanel {

namespace {

const ColumnSealer& plainSealer()
{
    static const ColumnSealer sealer(std::nullopt);
    return sealer;
}

} // namespace

StorageResult<bool> ImportWrite::insertRow(const ClipRow& row, bool ignoringConflicts)
{
    static const ClipRowWrite write;
    static const QString strict = write.insertSQL(QString());
    static const QString lenient = write.insertSQL(QStringLiteral("ON CONFLICT DO NOTHING"));
    if (auto inserted = m_db.execute(ignoringConflicts ? lenient : strict, plainSealer().arguments(row, write));
        !inserted) {
        return inserted.error();
    }
    return m_db.changes() > 0;
}

StorageResult<void> ImportWrite::replace(const QList<ClipRow>& rows, const QList<StoredCollection>& collections,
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
    for (const ClipRow& row : rows) {
        if (auto inserted = insertRow(row, false); !inserted) {
            return inserted.error();
        }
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
    result.report.added = rows.size();
    return {};
}

StorageResult<void> ImportWrite::merge(const QList<ClipRow>& rows, const QList<StoredCollection>& collections,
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
    for (const ClipRow& archived : rows) {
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
            continue;
        }
        const ClipRow live = twins.value().first().unsealed(m_sealer.key());
        idMap.insert(archived.id, live.id);
        const ImportMergePlan plan = mergedImportRow(live, archived);
        if (!plan.needsUpdate) {
            ++result.report.skipped;
            continue;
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

StorageResult<ImportCoreResult> ImportWrite::run(const HistoryMeta::LiveImportFence& fence, ImportMode mode,
    const QList<ClipRow>& rows, const QList<StoredCollection>& collections,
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
        auto mirror = ClipQueries(m_db).sealedRows(
            QStringLiteral(
                "SELECT * FROM clip ORDER BY isPinned DESC, sortOrder ASC, lastCopiedAt DESC, id DESC LIMIT ?"),
            {*mirrorLimit}, std::min<qsizetype>(*mirrorLimit, rows.size() + 64));
        if (!mirror) {
            return mirror.error();
        }
        result.mirrorRows = std::move(mirror).value();
    }
    return result;
}

} // namespace tovanel
