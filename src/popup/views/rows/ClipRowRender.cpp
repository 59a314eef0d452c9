/*
 * Prepares the texts a row draws and decides when two render values count as equal. The cached
 * route picks the main line first and then styles the note, so both reflect the same masking flags
 * and query. The plain route reads the entry directly and leaves the highlight ranges empty.
 */
#include "popup/views/rows/ClipRowRender.h"

#include "clipboard/EntryTexts.h"
#include "popup/model/list/RowLineCache.h"
#include "popup/model/notes/RowNoteLine.h"

namespace tovanel {

ClipRowText ClipRowText::fromCache(
    const ClipboardEntry& entry, bool maskSensitive, bool maskLinks, const QString& query)
{
    ClipRowText text;
    // Evidence, when there is some, replaces the display line together with its ranges; mixing
    // one's text with the other's ranges would mark the wrong characters.
    if (auto evidence = RowLineCache::ocrEvidence(entry, maskSensitive, maskLinks, query)) {
        text.line = evidence->display;
        text.lineRanges = evidence->highlightRanges;
    } else {
        RowLineCache::LineHighlight highlight = RowLineCache::lineHighlight(entry, maskSensitive, maskLinks, query);
        text.line = std::move(highlight.line);
        text.lineRanges = std::move(highlight.ranges);
    }
    text.note = RowLineCache::note(entry, maskSensitive, maskLinks);
    if (RowNoteLine::hasNote(text.note)) {
        // Without a query no excerpt is looked up. A missing or empty note skips this block, so
        // noteDisplay and noteRanges stay empty.
        const auto excerpt
            = query.isEmpty() ? std::nullopt : RowLineCache::rowExcerpt(entry, maskSensitive, maskLinks, query);
        RowNoteLine::Styled styled = RowNoteLine::lineStyle(text.note, excerpt, query);
        text.noteDisplay = std::move(styled.text);
        text.noteRanges = std::move(styled.ranges);
    }
    return text;
}

ClipRowText ClipRowText::plain(const ClipboardEntry& entry)
{
    ClipRowText text;
    text.line = EntryTexts::rowLine(entry);
    if (entry.note) {
        text.note = *entry.note;
        text.noteDisplay = *entry.note;
    }
    return text;
}

// The comparison is written out by hand, so a new member that affects drawing has to be added here
// too, or rows differing only in it would compare equal.
bool ClipRowRender::operator==(const ClipRowRender& other) const
{
    return entry == other.entry && index == other.index && selected == other.selected && query == other.query
        && maskSensitive == other.maskSensitive && maskLinks == other.maskLinks
        && largeImageThumbnail == other.largeImageThumbnail && showTypeIcons == other.showTypeIcons
        && showCollectionMarkers == other.showCollectionMarkers && titleWeight == other.titleWeight
        && canReorder == other.canReorder && hoverInactive == other.hoverInactive && hovered == other.hovered
        && belowActive == other.belowActive && editingNote == other.editingNote
        && measuresTruncation == other.measuresTruncation && membershipColorIDs == other.membershipColorIDs
        && marked == other.marked && bulkCount == other.bulkCount && pinAllTarget == other.pinAllTarget
        && canCopyPlain == other.canCopyPlain && canShare == other.canShare;
}

bool ClipRowRender::isImageOrFile() const
{
    return entry.kind == ClipboardContentType::Image || entry.kind == ClipboardContentType::File;
}

} // namespace tovanel
