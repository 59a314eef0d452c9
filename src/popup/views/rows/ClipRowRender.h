#pragma once

#include "clipboard/ClipboardEntry.h"
#include "history/HistorySearchHighlights.h"

#include <QFont>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// The texts a clip row draws, as the row line cache prepares them for the row's item, masking and query: the
// display line (or an image's recognised-text evidence) with its hit ranges, and the note line. Ranges are UTF-16
// positions in the text they belong to. Derived from the row's item, masking and query, so they take no part in the
// row's equality.
struct ClipRowText {
    // The display line, or the recognised-text evidence that stands in for it.
    QString line;
    QList<HistorySearch::HighlightRange> lineRanges;
    // The display note; absent or empty gives no note line (unless the note is being edited).
    std::optional<QString> note;
    // What the note line shows: the note, or during a search its excerpt ("…" in front when cut at the start).
    QString noteDisplay;
    QList<HistorySearch::HighlightRange> noteRanges;

    // While the note is edited in place: the field's text, which sizes the field.
    QString noteEditingText;

    bool hasNote() const { return note.has_value() && !note->isEmpty(); }
    bool operator==(const ClipRowText&) const = default;

    // From the row line cache: the recognised-text evidence of an image when only it holds a hit, else the display
    // line with its hits; the display note with its excerpt during a search.
    static ClipRowText fromCache(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks, const QString& query);
    // Without the row line cache: the item's row line and note, unmarked (tests, galleries).
    static ClipRowText plain(const ClipboardEntry& entry);
};

// Every value input of one clip row. The view environment (scheme, scale, accent, theme, reduce motion) comes with
// the painter's call, the copied flash from the list, the callbacks from the menu and the accessible interface;
// none of them is part of this value. Two values are equal when the row draws the same: the comparison visits the
// members from `entry` to `canShare` in order and stops at the first difference.
struct ClipRowRender {
    ClipboardEntry entry;
    // The accelerator position the list gives the row (0 = the first of its section): ⌘1 to ⌘9, ⌃1 to ⌃9.
    int index = 0;
    bool selected = false;
    QString query;
    bool maskSensitive = false;
    bool maskLinks = false;
    bool largeImageThumbnail = false;
    bool showTypeIcons = true;
    bool showCollectionMarkers = true;
    QFont::Weight titleWeight = QFont::Normal;
    bool canReorder = false;
    // The list suppresses hover looks (the last interaction was not the pointer, an overlay is open, a note is
    // being edited).
    bool hoverInactive = false;
    bool hovered = false;
    // The row after this one is selected, or hovered while hover is not suppressed.
    bool belowActive = false;
    bool editingNote = false;
    // The side preview follows this row: its line measures whether it is cut off.
    bool measuresTruncation = false;
    // The colour identifiers of the item's collections, in order.
    QList<std::optional<QString>> membershipColorIDs;
    bool marked = false;
    int bulkCount = 1;
    bool pinAllTarget = true;
    bool canCopyPlain = false;
    bool canShare = false;

    // Not compared: the hosting list paints the hover wash itself.
    bool washDrawnExternally = false;

    bool operator==(const ClipRowRender& other) const;

    // The pointer is over the row and hover looks are not suppressed.
    bool hoverActive() const { return hovered && !hoverInactive; }
    bool isImageOrFile() const;
};

} // namespace tovanel
