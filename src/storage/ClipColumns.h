#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

namespace tovanel {

// The columns of "clip" that make up a clip row, in the one order that the statements, the row structs and the
// readers of the table share. sortOrder is not among them: it only orders the history page. The stored schema
// itself belongs to the migrations; this list names what they create.
enum class ClipColumn {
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
};
inline constexpr int kClipColumnCount = static_cast<int>(ClipColumn::CloudRef) + 1;

struct ClipColumnInfo {
    // How the program reads the column (booleans are integers 0 and 1).
    enum class Type { Text, Integer, Real, Boolean, Blob };

    ClipColumn column;
    const char* name;
    Type type;
    bool required; // NOT NULL: a row without a value cannot be decoded
    bool sealable; // holds a sealed BLOB when an at-rest key is set (else TEXT, or a plain BLOB for the thumbnail)
};

inline constexpr ClipColumnInfo kClipColumns[kClipColumnCount] = {
    {ClipColumn::Id, "id", ClipColumnInfo::Type::Text, true, false},
    {ClipColumn::Kind, "kind", ClipColumnInfo::Type::Text, true, false},
    {ClipColumn::ContentText, "contentText", ClipColumnInfo::Type::Text, true, true},
    {ClipColumn::Preview, "preview", ClipColumnInfo::Type::Text, true, true},
    {ClipColumn::OcrText, "ocrText", ClipColumnInfo::Type::Text, false, true},
    {ClipColumn::OcrConfidence, "ocrConfidence", ClipColumnInfo::Type::Text, false, false},
    {ClipColumn::ContentHash, "contentHash", ClipColumnInfo::Type::Text, true, false},
    {ClipColumn::BlobPath, "blobPath", ClipColumnInfo::Type::Text, false, false},
    {ClipColumn::RichBlobPath, "richBlobPath", ClipColumnInfo::Type::Text, false, false},
    {ClipColumn::ThumbnailData, "thumbnailData", ClipColumnInfo::Type::Blob, false, true},
    {ClipColumn::Title, "title", ClipColumnInfo::Type::Text, false, true},
    {ClipColumn::Note, "note", ClipColumnInfo::Type::Text, false, true},
    {ClipColumn::LinkDomain, "linkDomain", ClipColumnInfo::Type::Text, false, true},
    {ClipColumn::CodeLanguage, "codeLanguage", ClipColumnInfo::Type::Text, false, true},
    {ClipColumn::LineCount, "lineCount", ClipColumnInfo::Type::Integer, false, false},
    {ClipColumn::PixelWidth, "pixelWidth", ClipColumnInfo::Type::Integer, false, false},
    {ClipColumn::PixelHeight, "pixelHeight", ClipColumnInfo::Type::Integer, false, false},
    {ClipColumn::ImageFormat, "imageFormat", ClipColumnInfo::Type::Text, false, false},
    {ClipColumn::SourceApp, "sourceApp", ClipColumnInfo::Type::Text, false, true},
    {ClipColumn::SourceBundleID, "sourceBundleID", ClipColumnInfo::Type::Text, false, true},
    {ClipColumn::FirstCopiedAt, "firstCopiedAt", ClipColumnInfo::Type::Real, true, false},
    {ClipColumn::LastCopiedAt, "lastCopiedAt", ClipColumnInfo::Type::Real, true, false},
    {ClipColumn::UpdatedAt, "updatedAt", ClipColumnInfo::Type::Real, true, false},
    {ClipColumn::EditedAt, "editedAt", ClipColumnInfo::Type::Real, false, false},
    {ClipColumn::CopyCount, "copyCount", ClipColumnInfo::Type::Integer, true, false},
    {ClipColumn::ByteSize, "byteSize", ClipColumnInfo::Type::Integer, false, false},
    {ClipColumn::IsPinned, "isPinned", ClipColumnInfo::Type::Boolean, true, false},
    {ClipColumn::IsPrivate, "isPrivate", ClipColumnInfo::Type::Boolean, true, false},
    {ClipColumn::IsPreviewOnly, "isPreviewOnly", ClipColumnInfo::Type::Boolean, true, false},
    {ClipColumn::CloudState, "cloudState", ClipColumnInfo::Type::Text, true, false},
    {ClipColumn::CloudRef, "cloudRef", ClipColumnInfo::Type::Text, false, false},
};

constexpr const ClipColumnInfo& clipColumnInfo(ClipColumn column)
{
    return kClipColumns[static_cast<int>(column)];
}
QString clipColumnName(ClipColumn column);

// A column given a fixed SQL value in a statement instead of a parameter.
struct ClipColumnValue {
    ClipColumn column;
    const char* sql;
};

// How a statement that writes whole rows treats each column: bound to the named parameter ":<name>", given a fixed
// SQL value, or left out (so the table's default applies).
class ClipRowWrite {
public:
    ClipRowWrite(std::initializer_list<ClipColumnValue> fixed = {}, std::initializer_list<ClipColumn> omitted = {});
    // A write that binds the columns and leaves out all others (an UPDATE of those columns).
    static ClipRowWrite bindingOnly(const QList<ClipColumn>& columns);

    bool binds(ClipColumn column) const;

    // "INSERT INTO clip\n  (<columns>)\nVALUES\n  (<values>)\n" followed by the conflict clause.
    QString insertSQL(const QString& conflictClause) const;

private:
    enum class Role { Bound, Fixed, Omitted };
    Role m_roles[kClipColumnCount];
    const char* m_fixed[kClipColumnCount] = {};
};

// Every column but those excepted, in order; the sealable columns, in order.
QList<ClipColumn> clipColumnsExcept(std::initializer_list<ClipColumn> except);
QList<ClipColumn> sealableClipColumns();

// The condition on a row that holds a sealable value in plaintext: a TEXT value in a sealable text column, or a
// thumbnail that is a blob without the sealed prefix. The sealing pass looks for such rows; a history page reads it.
QString clipPlaintextCondition();

// "<column> = <prefix><column>" for each of the columns, joined by ", " (for SET clauses).
QString clipAssignments(const QString& valuePrefix, const QList<ClipColumn>& columns);

// The select list of every column, each read as itself unless an expression is given for it ("<expression> AS
// <column>").
QString clipSelectList(std::initializer_list<ClipColumnValue> expressions = {});

} // namespace tovanel
