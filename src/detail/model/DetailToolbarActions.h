#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/WebSearch.h"
#include "core/keys/PopupBindings.h"

#include <QList>
#include <QString>

namespace tovanel {

// What one button of the detail page's top bar does; the view maps it onto the popup's actions.
enum class DetailActionVerb { copy, saveToFile, share, copyImage, web, find };

// One button of the detail top bar as the bar shows it: its symbol, its label, the key caps of its shortcut (glyph
// tokens joined, empty when unbound) and its identifier, unique within the bar.
struct DetailActionSpec {
    DetailActionVerb verb = DetailActionVerb::copy;
    QString symbol;
    QString label;
    QString caps;
    QString identifier;
    bool disabled = false;
    // The sharing picker opens under this button (the bar registers it as the picker's anchor).
    bool shareAnchor = false;

    // The hover hint: the label alone without caps, else "Label (caps)".
    QString help() const;
    bool operator==(const DetailActionSpec&) const = default;
};

// The caps of a shortcut's effective chord, tokens joined with no separator; empty when unbound.
QString detailChordCaps(const PopupBindings& bindings, PopupShortcut shortcut);

// The caps of the image's "Copy text" chord: the copy chord with Shift, empty when that chord already acts on a
// detail page (tested against the two representative detail-page states).
QString detailCopyTextCaps(const PopupBindings& bindings);

// The buttons of the top bar for one item, in their order: Copy (or Copy text), Save to file, Share (the picker's
// anchor), Copy image (images), the web verb when the item has one, Find in clip when find is offered (disabled under
// the lightbox).
QList<DetailActionSpec> detailToolbarActions(const ClipboardEntry& entry, const PopupBindings& bindings,
    WebSearchEngine engine, bool findOffered, bool lightboxOpen);

} // namespace tovanel
