/*
 * Decides what a local clip takes from its archived twin, and writes collection rows.
 * mergedImportRow settles the three texts through mergedImportText, joins the flags and then
 * compares the outcome with the local row to tell whether a write is due. It only fills in a plan
 * and touches no database; upsertCollection runs its SQL on the connection it is given.
 */
#include "storage/archive/StoreImportSupport.h"

namespace tovanel {

namespace {

bool isEmptyText(const std::optional<QString>& text)
{
    return !text || text->isEmpty();
}

// Absent equals only absent; texts compare as Unicode text (canonically equivalent forms are equal).
bool sameText(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (!a || !b) {
        return !a && !b;
    }
    return *a == *b || a->normalized(QString::NormalizationForm_C) == b->normalized(QString::NormalizationForm_C);
}

} // namespace

std::optional<QString> mergedImportText(const std::optional<QString>& local, const std::optional<QString>& archived,
    double localUpdatedAt, double archivedUpdatedAt)
{
    if (!isEmptyText(local)) {
        if (isEmptyText(archived)) {
            return local;
        }
        // A tie keeps the local text: with both rows at 100 the local one stays, with the archived
        // row at 101 its text wins.
        return archivedUpdatedAt > localUpdatedAt ? archived : local;
    }
    if (!isEmptyText(archived)) {
        return archived;
    }
    // Neither side has text here. An absent local and an archived empty string yield the empty
    // string, which sameText tells apart from absent, so the row counts as changed.
    return local ? local : archived;
}

ImportMergePlan mergedImportRow(const ClipRow& local, const ClipRow& archived)
{
    ImportMergePlan plan;
    plan.note = mergedImportText(local.note, archived.note, local.updatedAt, archived.updatedAt);
    plan.title = mergedImportText(local.title, archived.title, local.updatedAt, archived.updatedAt);
    plan.ocrText = mergedImportText(local.ocrText, archived.ocrText, local.updatedAt, archived.updatedAt);
    plan.isPinned = local.isPinned || archived.isPinned;
    plan.isPrivate = local.isPrivate || archived.isPrivate;
    plan.updatedAt = std::max(local.updatedAt, archived.updatedAt);
    plan.adoptBlob = !local.blobPath && archived.blobPath;
    plan.adoptRich = !local.richBlobPath && archived.richBlobPath;

    const bool unchanged = sameText(plan.note, local.note) && sameText(plan.title, local.title)
        && sameText(plan.ocrText, local.ocrText) && plan.isPinned == local.isPinned
        && plan.isPrivate == local.isPrivate;
    if (unchanged) {
        // Equal contents can still need a write: a local row at 100 and a twin at 200 give
        // updatedAt 200, which differs from the local time.
        plan.needsUpdate = plan.adoptBlob || plan.adoptRich || plan.updatedAt != local.updatedAt;
    } else {
        plan.needsUpdate = true;
    }

    // Without an adopted blob the plan's other image fields stay absent, so they hold no local
    // values to write back.
    plan.isPreviewOnly = local.isPreviewOnly;
    if (plan.adoptBlob) {
        plan.blobPath = archived.blobPath;
        plan.thumbnailData = archived.thumbnailData;
        plan.isPreviewOnly = archived.isPreviewOnly;
        plan.pixelWidth = archived.pixelWidth;
        plan.pixelHeight = archived.pixelHeight;
        plan.imageFormat = archived.imageFormat;
        plan.byteSize = archived.byteSize;
    }
    if (plan.adoptRich) {
        plan.richBlobPath = archived.richBlobPath;
    }
    return plan;
}

StorageResult<void> upsertCollection(const StoredCollection& collection, DatabaseConnection& db)
{
    static const QString sql = QStringLiteral(
        "INSERT INTO collection (id, name, type, ruleJSON, sortOrder, createdAt, updatedAt)\n"
        "VALUES (?, ?, ?, ?, ?, ?, ?)\n"
        "ON CONFLICT(id) DO UPDATE SET name = excluded.name, type = excluded.type,\n"
        "    ruleJSON = excluded.ruleJSON, sortOrder = excluded.sortOrder, updatedAt = excluded.updatedAt");
    // The values follow the column order of the SQL. The id gets one fixed spelling, so writing
    // the same id again meets the conflict clause.
    const StatementArguments arguments {
        DatabaseValue(collection.id.toString(QUuid::WithoutBraces).toUpper()),
        DatabaseValue(collection.name),
        DatabaseValue(storedCollectionKindRawValue(collection.kind)),
        DatabaseValue(collection.ruleJSON),
        DatabaseValue(collection.sortOrder),
        DatabaseValue(collection.createdAt.unixSeconds()),
        DatabaseValue(collection.updatedAt.unixSeconds()),
    };
    return db.execute(sql, arguments);
}

} // namespace tovanel
