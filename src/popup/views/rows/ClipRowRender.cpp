#include "popup/views/rows/ClipRowRender.h"

namespace tovanel {

ClipRowText ClipRowText::plain(const ClipboardEntry& entry)
{
    ClipRowText text;
    text.line = entry.rowLine();
    if (entry.note) {
        text.note = *entry.note;
        text.noteDisplay = *entry.note;
    }
    return text;
}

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
