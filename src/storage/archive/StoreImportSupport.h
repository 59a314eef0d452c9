#pragma once

#include "storage/ClipRow.h"
#include "storage/DatabaseConnection.h"
#include "storage/DatabaseValue.h"
#include "storage/HistoryStoreTypes.h"
#include "storage/SealedClipPage.h"
#include "storage/StorageError.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// The pieces of a backup restore that know the live clip and collection tables: the rule that merges an archived
// clip into its local twin (same content hash), the upsert of one collection row, and the values an import and an
// export filter exchange with the backup engine. Everything here runs inside the import's one write transaction.

// What the local row takes from its archived twin. The image-derived fields travel together under adoptBlob, so a
// row that takes over an image blob also describes that image; the rich blob is taken on its own (a text clip with
// an image carries a rich blob but no image blob).
struct ImportMergePlan {
    std::optional<QString> note;
    std::optional<QString> title;
    std::optional<QString> ocrText;
    bool isPinned = false;
    bool isPrivate = false;
    double updatedAt = 0; // seconds since 1970
    bool needsUpdate = false;
    bool adoptBlob = false; // the local row has no image blob and the archived twin has one
    bool adoptRich = false; // the local row has no rich blob and the archived twin has one
    std::optional<QString> blobPath;
    std::optional<QString> richBlobPath;
    std::optional<QByteArray> thumbnailData;
    bool isPreviewOnly = false;
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    std::optional<QString> imageFormat;
    std::optional<qint64> byteSize;

    bool operator==(const ImportMergePlan&) const = default;
};

// One optional text column: a non-empty value beats an empty or absent one; between two non-empty values the
// archived one wins only when its row was updated strictly later. Two empty sides keep the local empty text, or take
// the archived value when the local one is absent.
std::optional<QString> mergedImportText(const std::optional<QString>& local, const std::optional<QString>& archived,
    double localUpdatedAt, double archivedUpdatedAt);

// The plan for a local row (unsealed) and its archived twin. Pins and the private flag are only ever added; the
// update time is the later one; needsUpdate is false only when nothing would change.
ImportMergePlan mergedImportRow(const ClipRow& local, const ClipRow& archived);

// Writes one collection row: a new row is inserted; an existing one takes every archived value but keeps its
// creation time. Database errors come back unchanged.
StorageResult<void> upsertCollection(const StoredCollection& collection, DatabaseConnection& db);

// One SQL fragment of an export filter with the arguments bound, in order, to its "?" placeholders.
struct ExportStatement {
    QString sql;
    QList<DatabaseValue> args;
};

// The result of the transactional core of an import.
struct ImportCoreResult {
    ImportReport report;
    // The rows the in-memory history mirrors afterwards, in page order, packed as stored (a history of 100,000 rows
    // held as separate row values would take more than twice the memory).
    SealedClipPage mirrorRows;
    qint64 replacedClipCount = 0; // rows a replace removed; 0 for a merge
};

} // namespace tovanel
