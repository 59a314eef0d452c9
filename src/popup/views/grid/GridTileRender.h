#pragma once

#include "clipboard/ClipboardEntry.h"
#include "popup/views/rows/ClipRowRender.h"
#include "settings/ThemeTokens.h"

#include <QFont>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// Every value input of one grid tile. The view environment comes with the painter's call and the callbacks with the
// grid; neither is part of this value. Two values are equal when the tile draws the same: the comparison visits the
// members from `entry` to `canShare` in order and stops at the first difference; the grid repaints a tile only when
// its value changed.
struct GridTileRender {
    ClipboardEntry entry;
    // The tile's number within its part of the results: pinned items among the pinned, the rest among the rest.
    qsizetype index = 0;
    bool selected = false;
    QString query;
    bool maskSensitive = false;
    bool maskLinks = false;
    bool hoverInactive = false;
    bool hovered = false;
    QList<std::optional<QString>> membershipColorIDs;
    bool marked = false;
    int bulkCount = 1;
    bool pinAllTarget = true;
    bool canCopyPlain = false;
    bool canShare = false;

    // From the settings' list text weight; read with the environment, so not compared.
    QFont::Weight titleWeight = QFont::DemiBold;

    bool operator==(const GridTileRender& other) const;

    // The hover look is on: hovered while hover is not suppressed.
    bool showsHover() const { return hovered && !hoverInactive; }
    bool hasNote() const { return entry.note && !entry.note->isEmpty(); }
    // "⌘1" … "⌘9" for the first nine unpinned tiles, "⌃1" … "⌃9" for the first nine pinned ones; nothing beyond.
    std::optional<QString> quickKeyLabel() const;
    // The same facts as a clip row without move items, for the row's shared menu, hints and spoken actions.
    ClipRowRender asRow() const;
};

// Whether a selected tile is filled (solid or gradient selection), so its texts turn white.
bool tileFilledSelection(bool selected, const SelectionStyle& style);

// The tile's background by the first case that applies.
enum class GridTileBackground {
    selectionFill,
    selectionGradient,
    selectionRaisedCard,
    selectionTint,
    marked,
    hover,
    none
};
GridTileBackground gridTileBackground(const GridTileRender& tile, const SelectionStyle& style);

} // namespace tovanel
