#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/WebSearch.h"
#include "core/keys/PopupBindings.h"
#include "detail/model/DetailFind.h"

#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// One key hint of the detail footer: the cap as glyph tokens joined, and the verb.
struct DetailFooterHint {
    QString cap;
    QString label;
    bool operator==(const DetailFooterHint&) const = default;
};

// Which groups one row of the footer holds; "← Back" closes every row.
struct DetailFooterRowSwitches {
    bool copy = false;
    bool web = false;
    bool find = false;
    bool operator==(const DetailFooterRowSwitches&) const = default;
};

// The footer's content for one item: the copy hints (a second "Copy text" hint for images), the web hint, and the
// find group (the Next match button and the counter badge) while find reports a status.
struct DetailFooterGroups {
    QList<DetailFooterHint> copy; // empty: no copy group
    std::optional<DetailFooterHint> web;
    std::optional<DetailFindStatus> findStatus; // absent: no find group
    std::optional<DetailFooterHint> nextMatch; // the button, with matches and the find field not focused
    bool operator==(const DetailFooterGroups&) const = default;

    // The hints of one row in order, Back last; the find group adds the Next match hint when it shows.
    QList<DetailFooterHint> hints(const DetailFooterRowSwitches& row) const;
};

// The "← Back" hint every row ends with.
DetailFooterHint detailFooterBackHint();

// The rows offered from widest to narrowest: (copy, web, find), (copy, find), (find), (none). The first whose width
// fits is shown, the last when none does: the web hint goes first, then the copy hints, then the find group.
const QList<DetailFooterRowSwitches>& detailFooterRows();

DetailFooterGroups detailFooterGroups(const ClipboardEntry& entry, const PopupBindings& bindings,
    bool enterCopiesInsteadOfPastes, WebSearchEngine engine, const std::optional<DetailFindStatus>& findStatus,
    bool findFieldFocused);

} // namespace tovanel
