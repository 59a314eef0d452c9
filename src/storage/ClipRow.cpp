#include "storage/ClipRow.h"

#include "storage/Sealing.h"

namespace tovanel {

namespace {

const char* const kColumnNames[]
    = {"id", "kind", "contentText", "preview", "ocrText", "ocrConfidence", "contentHash", "blobPath", "richBlobPath",
        "thumbnailData", "title", "note", "linkDomain", "codeLanguage", "lineCount", "pixelWidth", "pixelHeight",
        "imageFormat", "sourceApp", "sourceBundleID", "firstCopiedAt", "lastCopiedAt", "updatedAt", "editedAt",
        "copyCount", "byteSize", "isPinned", "isPrivate", "isPreviewOnly", "cloudState", "cloudRef"};

// A sealable text column: TEXT as is, a blob opened (or decoded as UTF-8 when it carries no prefix), else absent.
std::optional<QString> openText(const DatabaseValue& value, const std::optional<QByteArray>& key)
{
    if (const QString* text = value.text()) {
        return *text;
    }
    if (const QByteArray* blob = value.blob()) {
        return openSealedString(*blob, key);
    }
    return std::nullopt;
}

std::optional<QByteArray> openThumbnail(const DatabaseValue& value, const std::optional<QByteArray>& key)
{
    if (const QByteArray* blob = value.blob()) {
        return openSealedData(*blob, key);
    }
    return std::nullopt;
}

bool failsToOpen(const DatabaseValue& value, const std::optional<QByteArray>& key)
{
    const QByteArray* blob = value.blob();
    return blob && isSealedData(*blob) && !openSealedData(*blob, key);
}

std::optional<Timestamp> optionalTime(const std::optional<double>& seconds)
{
    if (!seconds) {
        return std::nullopt;
    }
    return Timestamp::fromUnixSeconds(*seconds);
}

} // namespace

QString clipIDText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QStringList clipIDTexts(const QList<QUuid>& ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (const QUuid& id : ids) {
        texts.append(clipIDText(id));
    }
    return texts;
}

QStringList clipIDTextsOfSet(const QSet<QUuid>& ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (const QUuid& id : ids) {
        texts.append(clipIDText(id));
    }
    return texts;
}

std::optional<QUuid> parseClipID(const QString& text)
{
    const QUuid id = QUuid::fromString(text);
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000")) {
        return std::nullopt;
    }
    if (text.size() != 36) {
        return std::nullopt; // only the bare 8-4-4-4-12 form, no braces
    }
    return id;
}

ClipboardEntry ClipRow::toClipboardEntry() const
{
    ClipboardEntry entry;
    entry.id = parseClipID(id).value_or(QUuid::createUuid());
    entry.kind = contentTypeFromRawValue(kind).value_or(ClipboardContentType::Text);
    entry.createdAt = Timestamp::fromUnixSeconds(firstCopiedAt);
    entry.copiedAt = Timestamp::fromUnixSeconds(lastCopiedAt);
    entry.copyCount = copyCount;
    entry.isPinned = isPinned;
    entry.sourceApp = sourceApp;
    entry.sourceAppBundleID = sourceBundleID;
    entry.text = contentText;
    entry.title = title;
    entry.note = note;
    entry.editedAt = optionalTime(editedAt);
    entry.linkDomain = linkDomain;
    entry.codeLanguage = codeLanguage;
    entry.lineCount = lineCount;
    entry.blobFilename = blobPath;
    entry.richBlobFilename = richBlobPath;
    entry.pixelWidth = pixelWidth;
    entry.pixelHeight = pixelHeight;
    entry.byteSize = byteSize;
    entry.imageFormat = imageFormat;
    entry.ocrText = ocrText;
    entry.ocrConfidence = ocrConfidence ? ocrConfidenceFromRawValue(*ocrConfidence) : std::nullopt;
    if (!blobPath) {
        entry.thumbnailData = thumbnailData;
    }
    return entry;
}

ClipRow SealedClipRow::unsealed(const std::optional<QByteArray>& key) const
{
    ClipRow row;
    row.id = id;
    row.kind = kind;
    row.contentText = openText(contentText, key).value_or(QString());
    row.preview = openText(preview, key).value_or(QString());
    row.ocrText = openText(ocrText, key);
    row.ocrConfidence = ocrConfidence;
    row.contentHash = contentHash;
    row.blobPath = blobPath;
    row.richBlobPath = richBlobPath;
    row.thumbnailData = openThumbnail(thumbnailData, key);
    row.title = openText(title, key);
    row.note = openText(note, key);
    row.linkDomain = openText(linkDomain, key);
    row.codeLanguage = openText(codeLanguage, key);
    row.lineCount = lineCount;
    row.pixelWidth = pixelWidth;
    row.pixelHeight = pixelHeight;
    row.imageFormat = imageFormat;
    row.sourceApp = openText(sourceApp, key);
    row.sourceBundleID = openText(sourceBundleID, key);
    row.firstCopiedAt = firstCopiedAt;
    row.lastCopiedAt = lastCopiedAt;
    row.updatedAt = updatedAt;
    row.editedAt = editedAt;
    row.copyCount = copyCount;
    row.byteSize = byteSize;
    row.isPinned = isPinned;
    row.isPrivate = isPrivate;
    row.isPreviewOnly = isPreviewOnly;
    row.cloudState = cloudState;
    row.cloudRef = cloudRef;
    return row;
}

bool SealedClipRow::hasUnopenableSealedValue(const std::optional<QByteArray>& key) const
{
    for (const DatabaseValue* value : {&contentText, &preview, &ocrText, &title, &note, &linkDomain, &codeLanguage,
             &sourceApp, &sourceBundleID, &thumbnailData}) {
        if (failsToOpen(*value, key)) {
            return true;
        }
    }
    return false;
}

SealedClipRowReader::SealedClipRowReader(const Statement& statement)
{
    for (int column = 0; column < ColumnCount; ++column) {
        m_index[column] = statement.columnIndex(QString::fromLatin1(kColumnNames[column]));
    }
}

StorageResult<void> SealedClipRowReader::check(const Statement& s) const
{
    for (const Column required : {Id, Kind, ContentText, Preview, ContentHash, FirstCopiedAt, LastCopiedAt, UpdatedAt,
             CopyCount, IsPinned, IsPrivate, IsPreviewOnly, CloudState}) {
        if (m_index[required] < 0 || s.isNull(m_index[required])) {
            return StorageError::database(20, // SQLITE_MISMATCH
                QStringLiteral("could not decode clip row: column %1 is missing or NULL")
                    .arg(QLatin1String(kColumnNames[required])));
        }
    }
    for (const Column optional :
        {OcrText, OcrConfidence, BlobPath, RichBlobPath, ThumbnailData, Title, Note, LinkDomain, CodeLanguage,
            LineCount, PixelWidth, PixelHeight, ImageFormat, SourceApp, SourceBundleID, EditedAt, ByteSize, CloudRef}) {
        if (m_index[optional] < 0) {
            return StorageError::database(20,
                QStringLiteral("could not decode clip row: column %1 is missing")
                    .arg(QLatin1String(kColumnNames[optional])));
        }
    }
    return {};
}

StorageResult<SealedClipRow> SealedClipRowReader::read(const Statement& s) const
{
    if (auto decodable = check(s); !decodable) {
        return decodable.error();
    }
    const auto optText = [&](Column c) -> std::optional<QString> {
        return s.isNull(m_index[c]) ? std::nullopt : std::optional<QString>(s.text(m_index[c]));
    };
    const auto optInt = [&](Column c) -> std::optional<qint64> {
        return s.isNull(m_index[c]) ? std::nullopt : std::optional<qint64>(s.integer(m_index[c]));
    };
    const auto raw = [&](Column c) { return s.value(m_index[c]); };

    SealedClipRow row;
    row.id = s.text(m_index[Id]);
    row.kind = s.text(m_index[Kind]);
    row.contentText = raw(ContentText);
    row.preview = raw(Preview);
    row.ocrText = raw(OcrText);
    row.ocrConfidence = optText(OcrConfidence);
    row.contentHash = s.text(m_index[ContentHash]);
    row.blobPath = optText(BlobPath);
    row.richBlobPath = optText(RichBlobPath);
    row.thumbnailData = raw(ThumbnailData);
    row.title = raw(Title);
    row.note = raw(Note);
    row.linkDomain = raw(LinkDomain);
    row.codeLanguage = raw(CodeLanguage);
    row.lineCount = optInt(LineCount);
    row.pixelWidth = optInt(PixelWidth);
    row.pixelHeight = optInt(PixelHeight);
    row.imageFormat = optText(ImageFormat);
    row.sourceApp = raw(SourceApp);
    row.sourceBundleID = raw(SourceBundleID);
    row.firstCopiedAt = s.real(m_index[FirstCopiedAt]);
    row.lastCopiedAt = s.real(m_index[LastCopiedAt]);
    row.updatedAt = s.real(m_index[UpdatedAt]);
    row.editedAt = s.isNull(m_index[EditedAt]) ? std::nullopt : std::optional<double>(s.real(m_index[EditedAt]));
    row.copyCount = s.integer(m_index[CopyCount]);
    row.byteSize = optInt(ByteSize);
    row.isPinned = s.integer(m_index[IsPinned]) != 0;
    row.isPrivate = s.integer(m_index[IsPrivate]) != 0;
    row.isPreviewOnly = s.integer(m_index[IsPreviewOnly]) != 0;
    row.cloudState = s.text(m_index[CloudState]);
    row.cloudRef = optText(CloudRef);
    return row;
}

} // namespace tovanel
