/*
 * Carries clip rows between their forms. On the way out, a reader turns the current statement row
 * into a SealedClipRow, which is opened with the key into a ClipRow and then mapped to a history
 * item; on the way in, a clip becomes a ClipRow ready to be written. The field-by-field steps are
 * driven by forEachColumn, and the type of each field picks the readInto or unsealInto overload
 * that handles it. Decoding errors stop a read, but a sealed value that does not open merely comes
 * out empty or absent.
 */
#include "storage/ClipRow.h"

#include "storage/Sealing.h"

#include <type_traits>

namespace tovanel {

namespace {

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

// Unlike openText, this gives nothing for a TEXT value: a thumbnail is taken from a blob or not at
// all.
std::optional<QByteArray> openThumbnail(const DatabaseValue& value, const std::optional<QByteArray>& key)
{
    if (const QByteArray* blob = value.blob()) {
        return openSealedData(*blob, key);
    }
    return std::nullopt;
}

// True just for a blob that is marked as sealed and does not open with the key. TEXT, NULL,
// numbers and blobs without the mark give false, since there is nothing in them to unlock.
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

// One column of the current statement row into the field that holds it.
void readInto(const Statement& s, int i, QString& out)
{
    out = s.text(i);
}
void readInto(const Statement& s, int i, DatabaseValue& out)
{
    out = s.value(i);
}
void readInto(const Statement& s, int i, double& out)
{
    out = s.real(i);
}
void readInto(const Statement& s, int i, qint64& out)
{
    out = s.integer(i);
}
void readInto(const Statement& s, int i, bool& out)
{
    // Flags are stored as integers, and any value other than 0 reads as true.
    out = s.integer(i) != 0;
}
// NULL leaves the field empty. Otherwise emplace() creates a T inside the optional and hands it to
// the overload for T, so an optional<double> is filled by the double overload. Those overloads
// have to be declared above this template to be found.
template<typename T> void readInto(const Statement& s, int i, std::optional<T>& out)
{
    out.reset();
    if (!s.isNull(i)) {
        readInto(s, i, out.emplace());
    }
}

// A stored field into its plain form: sealable columns opened with the key, the others copied.
void unsealInto(const DatabaseValue& stored, QString& out, const std::optional<QByteArray>& key)
{
    // A required text has no absent state, so a value that does not open looks the same as a
    // stored empty text. Callers that must tell them apart ask hasUnopenableSealedValue first.
    out = openText(stored, key).value_or(QString());
}
void unsealInto(const DatabaseValue& stored, std::optional<QString>& out, const std::optional<QByteArray>& key)
{
    out = openText(stored, key);
}
void unsealInto(const DatabaseValue& stored, std::optional<QByteArray>& out, const std::optional<QByteArray>& key)
{
    out = openThumbnail(stored, key);
}
// Both sides share one type here, which holds for the columns that are not sealable. DatabaseValue
// fields go to the overloads above because their plain form has another type.
template<typename T> void unsealInto(const T& stored, T& out, const std::optional<QByteArray>&)
{
    out = stored;
}

// The columns that every written clip holds, in their stored form.
ClipRow storedContent(const ClipContent& clip)
{
    // updatedAt, editedAt, copyCount, isPinned and the cloud fields are not set here and keep the
    // defaults of ClipRowFields. The default updatedAt is 0, so both ClipRow::of overloads must
    // fill it in afterwards.
    ClipRow row;
    row.id = clipIDText(clip.id);
    row.kind = contentTypeRawValue(clip.kind);
    row.contentText = clip.contentText;
    row.preview = clip.preview;
    row.ocrText = clip.ocrText;
    row.ocrConfidence
        = clip.ocrConfidence ? std::optional<QString>(ocrConfidenceRawValue(*clip.ocrConfidence)) : std::nullopt;
    row.contentHash = clip.contentHash;
    row.blobPath = clip.blobPath;
    row.richBlobPath = clip.richBlobPath;
    row.thumbnailData = clip.thumbnailData;
    row.title = clip.title;
    row.note = clip.note;
    row.linkDomain = clip.linkDomain;
    row.codeLanguage = clip.codeLanguage;
    row.lineCount = clip.lineCount;
    row.pixelWidth = clip.pixelWidth;
    row.pixelHeight = clip.pixelHeight;
    row.imageFormat = clip.imageFormat;
    row.sourceApp = clip.sourceApp;
    row.sourceBundleID = clip.sourceBundleID;
    row.firstCopiedAt = clip.firstCopiedAt.unixSeconds();
    row.lastCopiedAt = clip.lastCopiedAt.unixSeconds();
    row.byteSize = clip.byteSize;
    row.isPrivate = clip.isPrivate;
    row.isPreviewOnly = clip.isPreviewOnly;
    return row;
}

// Accepts a list or a set. Texts from a list keep its order; those from a set come in no
// particular order.
template<typename Ids> QStringList idTexts(const Ids& ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (const QUuid& id : ids) {
        texts.append(clipIDText(id));
    }
    return texts;
}

} // namespace

QString clipIDText(const QUuid& id)
{
    // QUuid writes lower-case hex digits, while ids are stored and compared as upper-case text:
    // "3f2a..." becomes "3F2A...". SQLite compares text case-sensitively by default, so an id
    // bound in lower case would miss its row.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QStringList clipIDTexts(const QList<QUuid>& ids)
{
    return idTexts(ids);
}

QStringList clipIDTextsOfSet(const QSet<QUuid>& ids)
{
    return idTexts(ids);
}

std::optional<QUuid> parseClipID(const QString& text)
{
    const QUuid id = QUuid::fromString(text);
    // fromString returns the null UUID both for text it cannot parse and for the all-zero UUID.
    // Comparing the text keeps the second, which is a valid id.
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000")) {
        return std::nullopt;
    }
    // fromString also accepts the braced form, which has 38 characters and is turned away by this
    // length check.
    if (text.size() != 36) {
        return std::nullopt; // only the bare 8-4-4-4-12 form, no braces
    }
    return id;
}

ClipboardEntry ClipRow::toClipboardEntry() const
{
    ClipboardEntry entry;
    const std::optional<QUuid> parsed = parseClipID(id);
    // A fresh UUID differs on each call, so an item made from an unparsable id cannot be used to
    // find its row again.
    entry.id = parsed ? *parsed : QUuid::createUuid(); // drawn only when needed: see SealedClipPage::entry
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
    // The confidence is absent in two cases: the column is NULL, or its text is not a known value.
    entry.ocrConfidence = ocrConfidence ? ocrConfidenceFromRawValue(*ocrConfidence) : std::nullopt;
    entry.isPreviewOnly = isPreviewOnly;
    if (!blobPath) {
        entry.thumbnailData = thumbnailData;
    }
    return entry;
}

ClipRow ClipRow::of(const MigratedClip& clip)
{
    ClipRow row = storedContent(clip);
    row.updatedAt = clip.updatedAt.unixSeconds();
    row.editedAt = clip.editedAt ? std::optional<double>(clip.editedAt->unixSeconds()) : std::nullopt;
    row.copyCount = clip.copyCount;
    row.isPinned = clip.isPinned;
    return row;
}

ClipRow ClipRow::of(const ProcessedClip& clip)
{
    ClipRow row = storedContent(clip);
    // Relies on storedContent having set lastCopiedAt already. The other fields of a new capture,
    // such as a copyCount of 1 and isPinned false, are the struct's defaults.
    row.updatedAt = row.lastCopiedAt;
    return row;
}

ClipRow SealedClipRow::unsealed(const std::optional<QByteArray>& key) const
{
    ClipRow row;
    // Walks the stored row and the plain row side by side, so each value lands in the field of the
    // same column. A new column needs no change here as long as forEachColumn visits it and an
    // unsealInto overload fits its type.
    forEachColumn([&](ClipColumn, const auto& stored, auto& out) { unsealInto(stored, out, key); }, *this, row);
    return row;
}

bool SealedClipRow::hasUnopenableSealedValue(const std::optional<QByteArray>& key) const
{
    bool unopenable = false;
    forEachColumn(
        [&](ClipColumn, const auto& stored) {
            // The visitor is instantiated for each field type, and failsToOpen takes a
            // DatabaseValue, so the other columns are left out at compile time.
            if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, DatabaseValue>) {
                // Once one value has failed, the short circuit spares the work of opening the
                // rest.
                unopenable = unopenable || failsToOpen(stored, key);
            }
        },
        *this);
    return unopenable;
}

QList<ClipboardEntry> decodedEntries(const QList<SealedClipRow>& rows, const std::optional<QByteArray>& key)
{
    QList<ClipboardEntry> entries;
    entries.reserve(rows.size());
    for (const SealedClipRow& row : rows) {
        entries.append(row.unsealed(key).toClipboardEntry());
    }
    return entries;
}

SealedClipRowReader::SealedClipRowReader(const Statement& statement)
{
    // The positions belong to this statement's column list, so the reader must be used with the
    // same statement. A column the statement lacks gets -1, which check() looks for before
    // anything is read.
    for (const ClipColumnInfo& info : kClipColumns) {
        m_index[static_cast<int>(info.column)] = statement.columnIndex(QString::fromLatin1(info.name));
    }
}

// Runs for each row, because a required column can be NULL in one row and set in the next.
StorageResult<void> SealedClipRowReader::check(const Statement& s) const
{
    // Required columns first, so a row that lacks one reports it before any missing optional column.
    for (const ClipColumnInfo& info : kClipColumns) {
        const int i = index(info.column);
        // The position is tested first so that isNull is not asked about column -1.
        if (info.required && (i < 0 || s.isNull(i))) {
            return StorageError::database(20, // SQLITE_MISMATCH
                QStringLiteral("could not decode clip row: column %1 is missing or NULL")
                    .arg(QLatin1String(info.name)));
        }
    }
    // An optional column may be NULL but must still be in the result, since read() goes on to
    // fetch every column by its position.
    for (const ClipColumnInfo& info : kClipColumns) {
        if (!info.required && index(info.column) < 0) {
            return StorageError::database(
                20, QStringLiteral("could not decode clip row: column %1 is missing").arg(QLatin1String(info.name)));
        }
    }
    return {};
}

StorageResult<SealedClipRow> SealedClipRowReader::read(const Statement& s) const
{
    if (auto decodable = check(s); !decodable) {
        return decodable.error();
    }
    SealedClipRow row;
    // After check() each position is valid and the required columns are not NULL, so fields
    // without an empty state can be read directly.
    SealedClipRow::forEachColumn([&](ClipColumn column, auto& field) { readInto(s, index(column), field); }, row);
    return row;
}

} // namespace tovanel

namespace tovanel {

StorageResult<void> readSealedClipRows(
    Statement& statement, const std::function<StorageResult<void>(SealedClipRow&& row)>& onRow)
{
    const SealedClipRowReader reader(statement);
    for (;;) {
        auto stepped = statement.step();
        if (!stepped) {
            // Each exit from the loop resets the statement. Left unreset, a SQLite statement can
            // hold its read transaction open and cannot be bound again for the next use.
            statement.reset();
            return stepped.error();
        }
        if (stepped.value() == Statement::Step::Done) {
            break;
        }
        auto row = reader.read(statement);
        if (!row) {
            statement.reset();
            return row.error();
        }
        // The row is moved into the callback, which may keep it; the next step starts from a newly
        // decoded one.
        if (auto taken = onRow(std::move(row).value()); !taken) {
            statement.reset();
            return taken;
        }
    }
    statement.reset();
    return {};
}

} // namespace tovanel
