/*
 * Stores, edits and seals rows of the clip table. The SQL texts are built once from the shared
 * column list, and each is paired with a ClipRowWrite, so that the arguments the sealer produces
 * match the placeholders of the statement. Inserts rest on two unique keys, id and contentHash:
 * which of them a statement names in ON CONFLICT decides whether an existing row is refreshed,
 * replaced or left alone. Several steps run inside the caller's transaction, so an error midway
 * leaves earlier changes for that transaction to undo.
 */
#include "storage/ClipWrites.h"

#include "storage/ClipQueries.h"
#include "storage/ContentHash.h"
#include "storage/HistoryMeta.h"
#include "storage/Sealing.h"
#include "storage/StorageSupport.h"

#include <QStringList>

namespace tovanel {

using namespace storeinternal;

namespace {

// A whole row as the program writes it in one piece: not yet known to any cloud.
const ClipRowWrite kWholeRow({{ClipColumn::CloudState, "'none'"}, {ClipColumn::CloudRef, "NULL"}});
// A captured row: copied once, not pinned, never edited.
const ClipRowWrite kCapturedRow({{ClipColumn::CopyCount, "1"}, {ClipColumn::IsPinned, "0"},
                                    {ClipColumn::CloudState, "'none'"}, {ClipColumn::CloudRef, "NULL"}},
    {ClipColumn::EditedAt});

// One row per content hash: a repeated copy refreshes the row that holds it.
const QString kRecordCopy = kCapturedRow.insertSQL(QStringLiteral(
    "ON CONFLICT(contentHash) DO UPDATE SET\n"
    "  lastCopiedAt = max(clip.lastCopiedAt, excluded.lastCopiedAt),\n"
    "  copyCount = clip.copyCount + 1,\n"
    "  blobPath = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.blobPath ELSE clip.blobPath END,\n"
    "  -- A re-copied text with an image carries a rich payload but no image blob: the freshest payload wins.\n"
    "  richBlobPath = CASE WHEN excluded.richBlobPath IS NOT NULL THEN excluded.richBlobPath ELSE clip.richBlobPath "
    "END,\n"
    "  thumbnailData = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.thumbnailData ELSE clip.thumbnailData "
    "END,\n"
    "  isPreviewOnly = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.isPreviewOnly ELSE clip.isPreviewOnly "
    "END,\n"
    "  -- A row that adopts another blob must describe that image (sizes, format, byte count for pruning).\n"
    "  pixelWidth = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.pixelWidth ELSE clip.pixelWidth END,\n"
    "  pixelHeight = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.pixelHeight ELSE clip.pixelHeight END,\n"
    "  imageFormat = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.imageFormat ELSE clip.imageFormat END,\n"
    "  byteSize = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.byteSize ELSE clip.byteSize END"));

// Just a clash on contentHash is passed over. A row with the same id but other content still fails
// the statement.
const QString kInsertMigrated = kWholeRow.insertSQL(QStringLiteral("ON CONFLICT(contentHash) DO NOTHING"));

// When the id exists, its columns take the new values except cloudState and cloudRef, so what the
// row knows of the cloud survives. The 'none' and NULL of kWholeRow apply to a newly inserted row.
const QString kUpsert = kWholeRow.insertSQL(QStringLiteral("ON CONFLICT(id) DO UPDATE SET\n  ")
    + clipAssignments(QStringLiteral("excluded."),
        clipColumnsExcept({ClipColumn::Id, ClipColumn::CloudState, ClipColumn::CloudRef})));

// The rows after the cursor id that hold a sealable value in plaintext, in id order.
const QString kPlaintextRows = QStringLiteral("SELECT * FROM clip\nWHERE id > ? AND (\n   ") + clipPlaintextCondition()
    + QStringLiteral(")\nORDER BY id\nLIMIT ?");

// Whether any row holds one, read in table order (no index walk).
const QString kAnyPlaintextRow
    = QStringLiteral("SELECT EXISTS (SELECT 1 FROM clip WHERE\n   ") + clipPlaintextCondition() + QStringLiteral(")");

// Binds the sealable columns and the id, exactly the names that kSealRow uses. Sealing therefore
// leaves times, hash and counters as they were.
const ClipRowWrite kSealedColumns = ClipRowWrite::bindingOnly(sealableClipColumns() << ClipColumn::Id);
const QString kSealRow = QStringLiteral("UPDATE clip SET ")
    + clipAssignments(QStringLiteral(":"), sealableClipColumns()) + QStringLiteral("\nWHERE id = :id");

} // namespace

// A new content hash inserts a row; a known one refreshes the row that holds it. For a row with
// copyCount 3 and lastCopiedAt 100, a copy stamped 90 gives copyCount 4 and keeps 100, because the
// later time wins. The text, title and note of the existing row stay.
StorageResult<QUuid> ClipWrites::record(const ProcessedClip& clip)
{
    if (auto inserted = m_db.execute(kRecordCopy, m_sealer.arguments(ClipRow::of(clip), kCapturedRow)); !inserted) {
        return inserted.error();
    }
    if (auto stamped = HistoryMeta(m_db).bumpContentMutationStamp(nowSeconds()); !stamped) {
        return stamped.error();
    }
    // After a conflict the row keeps its old id and clip.id is not in the table, so the id is
    // looked up by hash. If row A already holds the content of clip B, the answer is A.
    auto holder = m_db.fetchValue(QStringLiteral("SELECT id FROM clip WHERE contentHash = ?"), {clip.contentHash});
    if (!holder) {
        return holder.error();
    }
    if (const auto text = holder.value().toText()) {
        if (const auto id = parseClipID(*text)) {
            return *id;
        }
    }
    // Reached when the stored id is missing or does not parse as a UUID.
    return clip.id;
}

StorageResult<qint64> ClipWrites::insertMigrated(const QList<MigratedClip>& rows)
{
    qint64 changed = 0;
    for (const MigratedClip& clip : rows) {
        if (auto ran = m_db.execute(kInsertMigrated, m_sealer.arguments(ClipRow::of(clip), kWholeRow)); !ran) {
            return ran.error();
        }
        // changes() tells about the latest statement, so it is read before the next insert. Three
        // clips of which one is already held add 1, 0 and 1, giving 2.
        changed += m_db.changes();
    }
    // One stamp covers the whole batch, and a batch that inserted nothing leaves the stamp alone.
    if (changed > 0) {
        if (auto stamped = HistoryMeta(m_db).bumpContentMutationStamp(nowSeconds()); !stamped) {
            return stamped.error();
        }
    }
    return changed;
}

StorageResult<void> ClipWrites::upsert(const MigratedClip& clip)
{
    // Content another row already holds (copied again after a deletion) wins: the item yields to it.
    auto other = m_db.fetchValue(QStringLiteral("SELECT id FROM clip WHERE contentHash = ? AND id <> ?"),
        {clip.contentHash, clipIDText(clip.id)});
    if (!other) {
        return other.error();
    }
    // ON CONFLICT(id) does not catch a clash on contentHash, so without this check the insert
    // would fail. Yielding counts as success, and the caller is not told that nothing was written.
    // The query leaves out the item's own row, so rewriting unchanged content still goes ahead.
    if (!other.value().isNull()) {
        return {};
    }
    if (auto ran = m_db.execute(kUpsert, m_sealer.arguments(ClipRow::of(clip), kWholeRow)); !ran) {
        return ran;
    }
    if (m_db.changes() > 0) {
        return HistoryMeta(m_db).bumpContentMutationStamp(nowSeconds());
    }
    return {};
}

// Works in a fixed order: choose a hash no other row holds, note the rich payload, update the row,
// then see whether that payload is still in use. With an id that has no row, the update matches
// nothing and the call still succeeds.
StorageResult<void> ClipWrites::setContent(
    const ContentEdit& edit, const QUuid& id, std::optional<QString>* droppedRichBlob)
{
    const QString idText = clipIDText(id);
    // Without an edit time this is NULL, which clears any editedAt the row had.
    const DatabaseValue editedAt = edit.editedAt ? DatabaseValue(edit.editedAt->unixSeconds()) : DatabaseValue();
    const double updatedAt = nowSeconds();

    QString hash;
    if (edit.editedAt) {
        // An edited row's hash also takes in its id, so the lookup for another holder is made just
        // for the unedited case.
        hash = editedContentHash(edit.text, edit.kind, id);
    } else {
        hash = textContentHash(edit.text, edit.kind);
        auto other
            = m_db.fetchValue(QStringLiteral("SELECT id FROM clip WHERE contentHash = ? AND id <> ?"), {hash, idText});
        if (!other) {
            return other.error();
        }
        // contentHash is unique, so storing the plain hash while another row has it would make the
        // UPDATE fail.
        if (!other.value().isNull()) {
            hash = editedContentHash(edit.text, edit.kind, id); // never merge two rows
        }
    }

    // Must be read before the UPDATE, which sets richBlobPath to NULL and so loses the name.
    auto rich = m_db.fetchValue(QStringLiteral("SELECT richBlobPath FROM clip WHERE id = ?"), {idText});
    if (!rich) {
        return rich.error();
    }
    const std::optional<QString> richName = rich.value().toText();

    if (auto ran
        = m_db.execute(QStringLiteral("UPDATE clip SET\n"
                                      "  contentText = :contentText, kind = :kind, contentHash = :contentHash,\n"
                                      "  preview = :preview, title = :title, linkDomain = :linkDomain,\n"
                                      "  codeLanguage = :codeLanguage, lineCount = :lineCount, richBlobPath = NULL,\n"
                                      "  editedAt = :editedAt, updatedAt = :updatedAt\n"
                                      "WHERE id = :id"),
            NamedArguments {
                {":contentText", m_sealer.sealedText(edit.text)},
                {":kind", contentTypeRawValue(edit.kind)},
                {":contentHash", hash},
                {":preview", m_sealer.sealedText(edit.preview)},
                {":title", m_sealer.sealedText(edit.title)},
                {":linkDomain", m_sealer.sealedText(edit.linkDomain)},
                {":codeLanguage", m_sealer.sealedText(edit.codeLanguage)},
                {":lineCount", edit.lineCount},
                {":editedAt", editedAt},
                {":updatedAt", updatedAt},
                {":id", idText},
            });
        !ran) {
        return ran;
    }

    // The dropped payload goes only when no other row names it; when that cannot be read, the file stays.
    if (richName && !richName->isEmpty()) {
        // Asked after the UPDATE, when this row no longer names the payload in richBlobPath; asked
        // earlier, the row would count as its own reference.
        auto referenced = ClipQueries(m_db).referencedBlobNames({*richName});
        // `droppedRichBlob` is written in this one case and otherwise keeps what it held, so the
        // caller must pass a valid pointer to an optional it has set up.
        if (referenced && !referenced.value().contains(*richName)) {
            *droppedRichBlob = richName;
        }
    }
    return {};
}

StorageResult<ClipWrites::SealedBatch> ClipWrites::sealPlaintext(const QString& after, int limit)
{
    // The whole batch is read into memory and its SELECT is finished before the first UPDATE, so
    // rows are not changed under a running scan.
    auto rows = ClipQueries(m_db).sealedRows(kPlaintextRows, {after, static_cast<qint64>(limit)});
    if (!rows) {
        return rows.error();
    }
    SealedBatch result;
    // Counts skipped rows too. With 5 rows selected and 2 of them skipped, selected is 5 and
    // updated is 3.
    result.selected = rows.value().size();
    for (const SealedClipRow& row : rows.value()) {
        // Set before the skip below, so the cursor also moves past rows that cannot be sealed;
        // otherwise the next batch would select them again. It stays empty when nothing was
        // selected.
        result.greatestID = row.id; // rows come in id order
        if (row.hasUnopenableSealedValue(m_sealer.key())) {
            continue; // kept as it is, so the key that sealed it can still open it later
        }
        // kSealRow rewrites all sealable columns, those already sealed included, so each must have
        // opened. A value that had not would arrive here empty or absent and overwrite the stored
        // one.
        const ClipRow plain = row.unsealed(m_sealer.key());
        auto written = m_db.execute(kSealRow, m_sealer.arguments(plain, kSealedColumns));
        if (!written) {
            return written.error();
        }
        ++result.updated;
    }
    return result;
}

StorageResult<bool> ClipWrites::hasPlaintext()
{
    auto found = m_db.fetchValue(kAnyPlaintextRow);
    if (!found) {
        return found.error();
    }
    // EXISTS yields 1 or 0 and can stop at the first match, so the scan covers the whole table
    // just when no plaintext is left.
    return found.value().toInteger().value_or(0) != 0;
}

} // namespace tovanel
