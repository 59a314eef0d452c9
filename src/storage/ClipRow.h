#pragma once

#include "clipboard/ClipboardEntry.h"
#include "storage/ClipColumns.h"
#include "storage/DatabaseConnection.h"
#include "storage/DatabaseValue.h"
#include "storage/HistoryStoreTypes.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// The fields of a row of "clip", one per column of kClipColumns and in its order (sortOrder is not part of it).
// Times are seconds since 1970. The rows below differ only in how they hold the sealable columns: `RequiredSealable`
// for contentText and preview, `Sealable` for the other sealable texts and `SealableData` for the thumbnail.
template<typename RequiredSealable, typename Sealable, typename SealableData> struct ClipRowFields {
    QString id;
    QString kind;
    RequiredSealable contentText;
    RequiredSealable preview;
    Sealable ocrText;
    std::optional<QString> ocrConfidence;
    QString contentHash;
    std::optional<QString> blobPath;
    std::optional<QString> richBlobPath;
    SealableData thumbnailData;
    Sealable title;
    Sealable note;
    Sealable linkDomain;
    Sealable codeLanguage;
    std::optional<qint64> lineCount;
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    std::optional<QString> imageFormat;
    Sealable sourceApp;
    Sealable sourceBundleID;
    double firstCopiedAt = 0;
    double lastCopiedAt = 0;
    double updatedAt = 0;
    std::optional<double> editedAt;
    qint64 copyCount = 1;
    std::optional<qint64> byteSize;
    bool isPinned = false;
    bool isPrivate = false;
    bool isPreviewOnly = false;
    QString cloudState = QStringLiteral("none");
    std::optional<QString> cloudRef;

    // Calls visit(column, field of each row...) for every column in order, with the same field of every row given:
    // the one place that ties the fields to their columns.
    template<typename Visit, typename... Rows> static void forEachColumn(Visit&& visit, Rows&... rows)
    {
        visit(ClipColumn::Id, rows.id...);
        visit(ClipColumn::Kind, rows.kind...);
        visit(ClipColumn::ContentText, rows.contentText...);
        visit(ClipColumn::Preview, rows.preview...);
        visit(ClipColumn::OcrText, rows.ocrText...);
        visit(ClipColumn::OcrConfidence, rows.ocrConfidence...);
        visit(ClipColumn::ContentHash, rows.contentHash...);
        visit(ClipColumn::BlobPath, rows.blobPath...);
        visit(ClipColumn::RichBlobPath, rows.richBlobPath...);
        visit(ClipColumn::ThumbnailData, rows.thumbnailData...);
        visit(ClipColumn::Title, rows.title...);
        visit(ClipColumn::Note, rows.note...);
        visit(ClipColumn::LinkDomain, rows.linkDomain...);
        visit(ClipColumn::CodeLanguage, rows.codeLanguage...);
        visit(ClipColumn::LineCount, rows.lineCount...);
        visit(ClipColumn::PixelWidth, rows.pixelWidth...);
        visit(ClipColumn::PixelHeight, rows.pixelHeight...);
        visit(ClipColumn::ImageFormat, rows.imageFormat...);
        visit(ClipColumn::SourceApp, rows.sourceApp...);
        visit(ClipColumn::SourceBundleID, rows.sourceBundleID...);
        visit(ClipColumn::FirstCopiedAt, rows.firstCopiedAt...);
        visit(ClipColumn::LastCopiedAt, rows.lastCopiedAt...);
        visit(ClipColumn::UpdatedAt, rows.updatedAt...);
        visit(ClipColumn::EditedAt, rows.editedAt...);
        visit(ClipColumn::CopyCount, rows.copyCount...);
        visit(ClipColumn::ByteSize, rows.byteSize...);
        visit(ClipColumn::IsPinned, rows.isPinned...);
        visit(ClipColumn::IsPrivate, rows.isPrivate...);
        visit(ClipColumn::IsPreviewOnly, rows.isPreviewOnly...);
        visit(ClipColumn::CloudState, rows.cloudState...);
        visit(ClipColumn::CloudRef, rows.cloudRef...);
    }

    bool operator==(const ClipRowFields&) const = default;
};

// A row of "clip" with every column as a plain typed value.
struct ClipRow : ClipRowFields<QString, std::optional<QString>, std::optional<QByteArray>> {
    // The row that a whole-row write stores for the clip (cloudState "none", no cloudRef).
    static ClipRow of(const MigratedClip& clip);
    // The row that recording a capture inserts: updated when last copied, copied once, not pinned, never edited.
    static ClipRow of(const ProcessedClip& clip);

    // The history item of the row: unparsable id -> fresh UUID, unknown kind -> text, unknown confidence -> none,
    // thumbnail only when the row has no blob.
    ClipboardEntry toClipboardEntry() const;

    bool operator==(const ClipRow&) const = default;
};

// The same row with the ten sealable columns as stored: TEXT (legacy plaintext), a BLOB beginning with "TVNS1"
// (sealed), a plain BLOB (plain bytes) or NULL.
struct SealedClipRow : ClipRowFields<DatabaseValue, DatabaseValue, DatabaseValue> {
    // Every sealable column opened with the key: text as is, sealed blobs opened (contentText and preview become ""
    // and the others absent when they do not open), NULL and numbers absent.
    ClipRow unsealed(const std::optional<QByteArray>& key) const;
    // True when some sealable column holds a sealed value that does not open with the key.
    bool hasUnopenableSealedValue(const std::optional<QByteArray>& key) const;

    bool operator==(const SealedClipRow&) const = default;
};

// Stored rows as items, keeping order and count.
QList<ClipboardEntry> decodedEntries(const QList<SealedClipRow>& rows, const std::optional<QByteArray>& key);

// Reads rows of "clip" by column name, so the physical column order does not matter and "SELECT *" works. The column
// positions are looked up once per statement.
class SealedClipRowReader {
public:
    explicit SealedClipRowReader(const Statement& statement);
    // Fails (without ending the process) when a required column is missing or NULL.
    StorageResult<SealedClipRow> read(const Statement& statement) const;

    // The statement's position of the column (-1 when the statement lacks it).
    int index(ClipColumn column) const { return m_index[static_cast<int>(column)]; }
    // Succeeds when the current row can be decoded: every column is present and no required one is NULL.
    StorageResult<void> check(const Statement& statement) const;

private:
    int m_index[kClipColumnCount];
};

// Steps the bound statement to its end and hands each decoded row to `onRow`; the first failure (of a step, of a
// row's decoding, or one `onRow` returns) ends the reading and is returned. The statement is reset either way.
StorageResult<void> readSealedClipRows(
    Statement& statement, const std::function<StorageResult<void>(SealedClipRow&& row)>& onRow);

// Identifier texts used when rows are addressed by id: the upper-case 36-character UUID form.
QString clipIDText(const QUuid& id);
QStringList clipIDTexts(const QList<QUuid>& ids);
QStringList clipIDTextsOfSet(const QSet<QUuid>& ids);
// Parses an id text in either case; nothing when it is not a UUID.
std::optional<QUuid> parseClipID(const QString& text);

} // namespace tovanel
