/*
 * Builds the row value for a captured clip and converts the backup and collection enums to and
 * from their raw strings. A capture enters through fromCapture, which takes its preview from
 * derivedPreview; that picks the first non-blank line, trims it and cuts it by grapheme cluster.
 * Each parser accepts exactly the strings its counterpart returns and gives nothing for other
 * text, so the two must change together. No state is shared between the functions.
 */
#include "storage/HistoryStoreTypes.h"

#include "clipboard/ClassifiedContent.h"
#include "core/TextHelpers.h"
#include "storage/ContentHash.h"
#include "storage/ImageArtefacts.h"

#include <QHash>
#include <QTextBoundaryFinder>

namespace tovanel {

namespace {

// Folds only A to Z, by adding 32, so the result does not depend on the locale and "É" differs
// from "é". The size check also keeps b.at(i) in range.
bool equalIgnoringAsciiCase(const QString& a, const QString& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z') {
            x = static_cast<char16_t>(x + 32);
        }
        if (y >= u'A' && y <= u'Z') {
            y = static_cast<char16_t>(y + 32);
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Counted in grapheme clusters, not code units, so a preview's size() can exceed 280.
constexpr qsizetype kPreviewLimit = 280;

// Separator_Space also takes in the no-break space U+00A0 and the ideographic space U+3000. Line
// feeds and carriage returns are control characters and do not count.
bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedHorizontally(const QString& text)
{
    // The range is half-open. For blank text the first loop runs until start equals end, and the
    // result is empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isHorizontalSpace(text.at(start))) {
        ++start;
    }
    while (end > start && isHorizontalSpace(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

// At most `limit` grapheme clusters.
QString leadingCharacters(const QString& text, qsizetype limit)
{
    if (text.size() <= limit) {
        return text; // fewer code units than the limit cannot hold more clusters
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype position = 0;
    // Each step moves to the end of the next cluster. With limit 2, "e" + U+0301 + "ab" gives
    // boundaries 2 and 3, so three code units are kept and the accent stays with its letter.
    while (count < limit) {
        const qsizetype next = finder.toNextBoundary();
        // The text can have more code units than the limit but fewer clusters; the finder then
        // runs out first and the whole text fits.
        if (next < 0) {
            return text;
        }
        position = next;
        ++count;
    }
    return text.left(position);
}

} // namespace

QString importModeRawValue(ImportMode mode)
{
    // Whatever is not Replace is written as "merge", so a new enumerator needs its own case here
    // and in the parser.
    return mode == ImportMode::Replace ? QStringLiteral("replace") : QStringLiteral("merge");
}

std::optional<ImportMode> importModeFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("replace")) {
        return ImportMode::Replace;
    }
    if (raw == QLatin1String("merge")) {
        return ImportMode::Merge;
    }
    return std::nullopt;
}

QString exportAppScopeRawValue(ExportAppScope scope)
{
    return scope == ExportAppScope::ExcludeSelected ? QStringLiteral("excludeSelected")
                                                    : QStringLiteral("includeOnlySelected");
}

std::optional<ExportAppScope> exportAppScopeFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("excludeSelected")) {
        return ExportAppScope::ExcludeSelected;
    }
    if (raw == QLatin1String("includeOnlySelected")) {
        return ExportAppScope::IncludeOnlySelected;
    }
    return std::nullopt;
}

bool ExportAppRef::matches(const std::optional<QString>& itemBundleID, const std::optional<QString>& itemName) const
{
    // A reference with a bundle identifier is decided by it alone: an item of the same name but
    // without a bundle identifier does not match.
    if (!bundleID.isEmpty()) {
        return itemBundleID && equalIgnoringAsciiCase(*itemBundleID, bundleID);
    }
    if (!name.isEmpty()) {
        return itemName && equalIgnoringAsciiCase(*itemName, name);
    }
    return false;
}

size_t qHash(const ExportAppRef& ref, size_t seed) noexcept
{
    // Hashes the exact strings, in step with the defaulted operator==. References that differ only
    // in case are therefore separate set members, although matches() treats them alike.
    return qHashMulti(seed, ref.bundleID, ref.name);
}

ExportFilter ExportFilter::everything()
{
    // The member defaults carry the meaning, so a new field needs a default that excludes nothing.
    return ExportFilter {};
}

ExportFilter ExportFilter::shareable()
{
    ExportFilter filter;
    filter.includePrivate = false;
    return filter;
}

QString exportFilterModeRawValue(ExportFilter::Mode mode)
{
    return mode == ExportFilter::Mode::FullContent ? QStringLiteral("fullContent") : QStringLiteral("metadataOnly");
}

std::optional<ExportFilter::Mode> exportFilterModeFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("fullContent")) {
        return ExportFilter::Mode::FullContent;
    }
    if (raw == QLatin1String("metadataOnly")) {
        return ExportFilter::Mode::MetadataOnly;
    }
    return std::nullopt;
}

QString storedCollectionKindRawValue(StoredCollection::Kind kind)
{
    return kind == StoredCollection::Kind::Smart ? QStringLiteral("smart") : QStringLiteral("manual");
}

std::optional<StoredCollection::Kind> storedCollectionKindFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("smart")) {
        return StoredCollection::Kind::Smart;
    }
    if (raw == QLatin1String("manual")) {
        return StoredCollection::Kind::Manual;
    }
    return std::nullopt;
}

// --- The clip a capture becomes ---

std::optional<QString> firstNonBlankLine(const QString& text)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    // For " \r\nab" the first line is blank and ends at 1; the CR LF moves start to 3, and "ab" is
    // returned. An empty text makes one pass and leaves at the break below.
    while (start <= size) {
        qsizetype end = start;
        while (end < size && !isLineBreak(text.at(end))) {
            ++end;
        }
        const QString line = text.mid(start, end - start);
        if (!trimmedHorizontally(line).isEmpty()) {
            return line;
        }
        // Leaving here also guards text.at(end) below, which needs end inside the text.
        if (end >= size) {
            break;
        }
        // CR LF is one break.
        start = end + ((text.at(end) == u'\r' && end + 1 < size && text.at(end + 1) == u'\n') ? 2 : 1);
    }
    return std::nullopt;
}

QString ProcessedClip::derivedPreview(const ClassifiedContent& content)
{
    QString base
        = content.kind == ClipboardContentType::Image ? content.title.value_or(QStringLiteral("Image")) : content.text;
    if (const auto line = firstNonBlankLine(base)) {
        base = *line;
    }
    // The line arrives untrimmed. Trimming before the cut keeps leading blanks from using up the
    // limit: "\n\t foo \nbar" becomes "foo".
    return leadingCharacters(trimmedHorizontally(base), kPreviewLimit);
}

ProcessedClip ProcessedClip::fromCapture(const ClassifiedContent& content, const std::optional<QString>& sourceApp,
    const std::optional<QString>& sourceBundleID, Timestamp copiedAt, const std::optional<ImageArtifacts>& artifacts)
{
    ProcessedClip clip;
    clip.id = QUuid::createUuid();
    clip.kind = content.kind;
    clip.contentText = content.kind == ClipboardContentType::Image ? QString() : content.text;
    clip.preview = derivedPreview(content);
    // With artefacts, the hash, size and format describe the processed image, which can differ
    // from the captured bytes; without them, they are taken from the content itself.
    if (artifacts) {
        clip.contentHash = artifacts->contentHash;
        clip.thumbnailData = artifacts->thumbnail;
        clip.pixelWidth = artifacts->width;
        clip.pixelHeight = artifacts->height;
        clip.byteSize = artifacts->byteSize;
        clip.isPreviewOnly = artifacts->isPreviewOnly;
        // Once the stored bytes are the canonical PNG, the format of the source no longer applies.
        clip.imageFormat
            = artifacts->storedIsCanonicalPNG ? std::optional<QString>(QStringLiteral("PNG")) : content.imageFormat;
    } else {
        clip.contentHash = clipContentHash(content);
        clip.pixelWidth = content.pixelWidth;
        clip.pixelHeight = content.pixelHeight;
        clip.imageFormat = content.imageFormat;
        // Counts bytes as UTF-8, not code units: "é" counts 2.
        clip.byteSize = content.imageData ? content.imageData->size() : content.text.toUtf8().size();
        // A text rendered from formatting keeps only what came before the bound its rendering met.
        clip.isPreviewOnly = content.cutText.has_value();
    }
    clip.title = content.title;
    clip.linkDomain = content.linkDomain;
    clip.codeLanguage = content.codeLanguage;
    clip.lineCount = content.lineCount;
    clip.sourceApp = sourceApp;
    clip.sourceBundleID = sourceBundleID;
    clip.firstCopiedAt = copiedAt;
    clip.lastCopiedAt = copiedAt;
    return clip;
}

} // namespace tovanel
