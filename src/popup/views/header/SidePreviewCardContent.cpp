/*
 * Works out what a side preview card shows for one history entry. The entry's kind picks the body,
 * which decides how many lines of main text there are, whether the query steers them and which
 * typeface they get; the recognised text, the note and the footer follow. Texts are masked and
 * windowed before they are searched for highlights, so the ranges refer to the text as shown and
 * not to the entry's own.
 */
#include "popup/views/header/SidePreviewCardContent.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/FileContentPreviewPolicy.h"
#include "clipboard/SensitiveMask.h"
#include "popup/model/list/RowLineCache.h"
#include "ui/SidePreviewText.h"

#include <algorithm>

namespace tovanel {

namespace {

const QString kInsidePrefix = QStringLiteral("\u2026 ");

bool hasNote(const ClipboardEntry& entry)
{
    // An empty note counts as none, so it takes no lines from the main text.
    return entry.note && !entry.note->isEmpty();
}

// Only spaces and tabs count as blank; an empty query is blank too, as the loop finds nothing
// against it.
bool blankQuery(const QString& query)
{
    for (const QChar c : query) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

// The window's text, with "… " in front when it begins below the text's first line.
QString framed(const SidePreviewTextWindow& shown)
{
    // The highlights are searched in the framed text, so their positions already include the two
    // characters of the prefix.
    return shown.startsInside ? kInsidePrefix + shown.text : shown.text;
}

} // namespace

double SidePreviewCardContent::imageHeight(
    std::optional<qint64> pixelWidth, std::optional<qint64> pixelHeight, double uiScale)
{
    // Missing, zero or negative sizes are treated as 4:3. With an inner width of 240, an unknown
    // size gives a height of 180 and a picture of 1920 × 1080 gives 135, before the limits apply.
    double aspect = 4.0 / 3.0;
    if (pixelWidth && pixelHeight && *pixelWidth > 0 && *pixelHeight > 0)
        aspect = double(*pixelWidth) / double(*pixelHeight);
    const double inner = kCardWidth * uiScale - 2 * kContentPadding * uiScale;
    return std::min(std::max(inner / aspect, kImageMinHeight * uiScale), kImageMaxHeight * uiScale);
}

QString SidePreviewCardContent::window(
    const QString& text, const QString& query, int lines, bool maskSensitive, bool maskLinks)
{
    return framed(sidePreviewTextWindow(text, query, lines, maskSensitive, maskLinks));
}

QString SidePreviewCardContent::window(
    const CompactText& text, const QString& query, int lines, bool maskSensitive, bool maskLinks)
{
    return framed(sidePreviewTextWindow(text, query, lines, maskSensitive, maskLinks));
}

QList<HistorySearch::HighlightRange> SidePreviewCardContent::highlights(const QString& text, const QString& query)
{
    if (query.isEmpty() || text.isEmpty())
        return {};
    return HistorySearch::highlightRanges(text, query, 0, true, HistorySearch::HighlightMatchMode::Tokens);
}

std::optional<QString> SidePreviewCardContent::noteExcerpt(
    const ClipboardEntry& entry, const QString& query, bool maskSensitive, bool maskLinks)
{
    if (!hasNote(entry))
        return std::nullopt;
    const RowLineCache::Value cached = RowLineCache::value(entry, maskSensitive, maskLinks);
    // The cached note is the first choice, but with a query the cached head replaces it if there
    // is one, and isHead tells cardNoteText which of the two it was given.
    std::optional<QString> source = cached.note;
    bool isHead = false;
    if (!query.isEmpty() && cached.cardNoteHead) {
        source = cached.cardNoteHead;
        isHead = true;
    }
    // With nothing cached, the whole note is masked here under the same settings, so the excerpt
    // follows them on this path as well.
    if (!source)
        source = maskSensitive ? SensitiveMask::mask(*entry.note, maskLinks) : *entry.note;
    const QString excerpt = RowLineCache::cardNoteText(*source, query, 3, isHead);
    // An empty excerpt is reported as no note, so the caller has one case to test.
    if (excerpt.isEmpty())
        return std::nullopt;
    return excerpt;
}

SidePreviewCardContent SidePreviewCardContent::make(const Inputs& inputs)
{
    const ClipboardEntry& entry = inputs.entry;
    const bool ms = inputs.maskSensitive;
    const bool ml = inputs.maskLinks;
    SidePreviewCardContent content;
    switch (entry.kind) {
    case ClipboardContentType::Text:
        content.body = Body::text;
        break;
    case ClipboardContentType::Code:
        content.body = Body::code;
        break;
    case ClipboardContentType::Link:
        content.body = Body::link;
        break;
    case ClipboardContentType::Image:
        content.body = Body::image;
        break;
    case ClipboardContentType::Color:
        content.body = Body::colour;
        break;
    case ClipboardContentType::File:
        content.body = FileContentPreviewPolicy::isImageOrMovie(entry.text) ? Body::mediaFile : Body::plainFile;
        break;
    }
    // The other kinds get no title. This one is masked like the main text, or it could show what
    // the body hides.
    if (entry.kind == ClipboardContentType::Link || entry.kind == ClipboardContentType::Color
        || entry.kind == ClipboardContentType::File) {
        const QString title = EntryTexts::displayTitle(entry);
        content.title = ms ? SensitiveMask::mask(title, ml) : title;
    }

    const bool noted = hasNote(entry);
    switch (content.body) {
    case Body::text:
    case Body::code:
    case Body::plainFile:
        // A note takes the room of three lines.
        content.mainLines = noted ? 11 : 14;
        content.mainText = window(entry.text, inputs.query, content.mainLines, ms, ml);
        content.mainHighlights = highlights(content.mainText, inputs.query);
        content.monospaced = content.body != Body::text;
        break;
    case Body::link:
        content.mainLines = 2;
        // A link is windowed without the query, so a match neither moves the window nor is
        // highlighted.
        content.mainText = window(entry.text, QString(), 2, ms, ml);
        content.monospaced = true;
        break;
    case Body::mediaFile:
        content.mainLines = 2;
        content.mainText = window(entry.text, inputs.query, 2, ms, ml);
        content.mainHighlights = highlights(content.mainText, inputs.query);
        content.monospaced = true;
        break;
    case Body::image:
    case Body::colour:
        content.mainLines = 0;
        break;
    }

    // The recognised text is shown only as evidence of a match: a blank query adds no line, and
    // neither does a window in which no highlight is found after masking.
    if (entry.kind == ClipboardContentType::Image && !blankQuery(inputs.query) && entry.ocrText
        && !entry.ocrText->isEmpty()) {
        const QString line = window(*entry.ocrText, inputs.query, 2, ms, ml);
        const QList<HistorySearch::HighlightRange> hits = highlights(line, inputs.query);
        if (!hits.isEmpty()) {
            content.ocrLine = line;
            content.ocrHighlights = hits;
        }
    }

    content.note = noteExcerpt(entry, inputs.query, ms, ml);
    if (content.note)
        content.noteHighlights = highlights(*content.note, inputs.query);
    content.meta = sidePreviewFooterMeta(entry.sourceApp.optional(), entry.copiedAt);
    // Only text and code are held to the size limit. Above it the stats stay unset and the flag
    // says so; a text of exactly the limit is still counted here.
    const bool counted = entry.kind == ClipboardContentType::Text || entry.kind == ClipboardContentType::Code;
    if (counted && entry.text.size() > kInlineStatsLimit)
        content.statsDeferred = true;
    else
        content.stats = sidePreviewFooterStats(entry);
    return content;
}

} // namespace tovanel
