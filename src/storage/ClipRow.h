#pragma once

#include "clipboard/ClipboardEntry.h"
#include "storage/DatabaseConnection.h"
#include "storage/DatabaseValue.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tovanel {

// A row of "clip" with every column as a plain typed value (sortOrder is not part of it). Times are seconds since
// 1970.
struct ClipRow {
    QString id;
    QString kind;
    QString contentText;
    QString preview;
    std::optional<QString> ocrText;
    std::optional<QString> ocrConfidence;
    QString contentHash;
    std::optional<QString> blobPath;
    std::optional<QString> richBlobPath;
    std::optional<QByteArray> thumbnailData;
    std::optional<QString> title;
    std::optional<QString> note;
    std::optional<QString> linkDomain;
    std::optional<QString> codeLanguage;
    std::optional<qint64> lineCount;
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    std::optional<QString> imageFormat;
    std::optional<QString> sourceApp;
    std::optional<QString> sourceBundleID;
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

    // The history item of the row: unparsable id -> fresh UUID, unknown kind -> text, unknown confidence -> none,
    // thumbnail only when the row has no blob.
    ClipboardEntry toClipboardEntry() const;

    bool operator==(const ClipRow&) const = default;
};

// The same row with the ten sealable columns as stored: TEXT (legacy plaintext), a BLOB beginning with "TVNS1"
// (sealed), a plain BLOB (plain bytes) or NULL.
struct SealedClipRow {
    QString id;
    QString kind;
    DatabaseValue contentText;
    DatabaseValue preview;
    DatabaseValue ocrText;
    std::optional<QString> ocrConfidence;
    QString contentHash;
    std::optional<QString> blobPath;
    std::optional<QString> richBlobPath;
    DatabaseValue thumbnailData;
    DatabaseValue title;
    DatabaseValue note;
    DatabaseValue linkDomain;
    DatabaseValue codeLanguage;
    std::optional<qint64> lineCount;
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    std::optional<QString> imageFormat;
    DatabaseValue sourceApp;
    DatabaseValue sourceBundleID;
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

    // Every sealable column opened with the key: text as is, sealed blobs opened (contentText and preview become ""
    // and the others absent when they do not open), NULL and numbers absent.
    ClipRow unsealed(const std::optional<QByteArray>& key) const;
    // True when some sealable column holds a sealed value that does not open with the key.
    bool hasUnopenableSealedValue(const std::optional<QByteArray>& key) const;

    bool operator==(const SealedClipRow&) const = default;
};

// Reads rows of "clip" by column name, so the physical column order does not matter and "SELECT *" works. The column
// positions are looked up once per statement.
class SealedClipRowReader {
public:
    explicit SealedClipRowReader(const Statement& statement);
    // Fails (without ending the process) when a required column is missing or NULL.
    StorageResult<SealedClipRow> read(const Statement& statement) const;

    enum Column {
        Id,
        Kind,
        ContentText,
        Preview,
        OcrText,
        OcrConfidence,
        ContentHash,
        BlobPath,
        RichBlobPath,
        ThumbnailData,
        Title,
        Note,
        LinkDomain,
        CodeLanguage,
        LineCount,
        PixelWidth,
        PixelHeight,
        ImageFormat,
        SourceApp,
        SourceBundleID,
        FirstCopiedAt,
        LastCopiedAt,
        UpdatedAt,
        EditedAt,
        CopyCount,
        ByteSize,
        IsPinned,
        IsPrivate,
        IsPreviewOnly,
        CloudState,
        CloudRef,
        ColumnCount
    };
    // The statement's position of the column (-1 when the statement lacks it).
    int index(Column column) const { return m_index[column]; }
    // Succeeds when the current row can be decoded: every column is present and no required one is NULL.
    StorageResult<void> check(const Statement& statement) const;

private:
    int m_index[ColumnCount];
};

// Identifier texts used when rows are addressed by id: the upper-case 36-character UUID form.
QString clipIDText(const QUuid& id);
QStringList clipIDTexts(const QList<QUuid>& ids);
QStringList clipIDTextsOfSet(const QSet<QUuid>& ids);
// Parses an id text in either case; nothing when it is not a UUID.
std::optional<QUuid> parseClipID(const QString& text);

} // namespace tovanel
