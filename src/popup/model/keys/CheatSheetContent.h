#pragma once

#include "core/keys/PopupBindings.h"
#include "core/keys/PopupChord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace tovanel {

// One line of the cheat sheet: the action and its key caps, drawn left to right. No caps: the action has no chord
// now (the full sheet's groups leave such rows out; the essentials still show the label).
struct CheatSheetRow {
    QString label;
    QStringList caps;
    bool operator==(const CheatSheetRow&) const = default;
};

// One section of the full sheet.
struct CheatSheetGroup {
    QString title;
    QList<CheatSheetRow> rows;
    bool operator==(const CheatSheetGroup&) const = default;
};

// The popup page the sheet was opened from.
enum class CheatSheetContext { list, grid, detail };

// What the rows are made from: the user's bindings and the settings that change words or rows.
struct CheatSheetInputs {
    PopupBindings bindings;
    bool enterCopies = false; // Return copies instead of pasting
    QStringList keepOpenCaps; // the keep-on-top chord's caps, empty while unbound
    bool webSearchOff = false;
};

// The cheat sheet's text: what the keyboard does, as the user has bound it. Every cap of a rebindable action comes
// from the bindings, so the sheet names the chords the popup answers; the fixed keys (Return, arrows, Tab, Space,
// Esc, the numbered paste chords) are fixed caps. Caps are key tokens (⌘ ⌥ ⌃ ⇧ glyphs); the views show them in the
// desktop's words. Recomputed at every layout, so a changed binding shows at the next display. Main thread only.
namespace CheatSheetContent {

// Group indices: the position of each group in fullGroups.
enum Group : int { basics = 0, list = 1, findAndFilter = 2, select = 3, window = 4, details = 5, organize = 6 };

// A chord's caps: none when unbound, the one token of a bare key, else the modifiers as one cap and the key.
QStringList caps(const PopupChord& chord);
// ↑ ↓ then the move-selection chords: as a shared modifier cap and "P/N" when both share their modifiers, else one
// cap per bound chord.
QStringList moveSelectionCaps(const PopupBindings& bindings);
// → (←) and, when the right (left) move-selection chord is bound, its tokens as one cap.
QStringList detailsCaps(const PopupBindings& bindings);
QStringList backCaps(const PopupBindings& bindings);

// Always eleven rows.
QList<CheatSheetRow> essentialRows(const CheatSheetInputs& inputs);
// Always seven groups, in index order; rows of unbound shortcuts are there without caps.
QList<CheatSheetGroup> fullGroups(const CheatSheetInputs& inputs);

// The rows of one group as a page shows them: the detail page keeps the Organize group's first ten rows, without
// "Image to terminal" unless the clip is an image.
QList<CheatSheetRow> visibleRows(
    const QList<CheatSheetRow>& rows, int groupIndex, CheatSheetContext context, bool activeIsImage);
// The groups of the left and the right column, top to bottom; Basics stands in neither.
std::array<QList<int>, 2> columns(CheatSheetContext context);
// The symbol name beside a group's title.
QString groupSymbol(int groupIndex);
// The word the full sheet's title ends with.
QString titleScopeWord(CheatSheetContext context);

} // namespace CheatSheetContent

} // namespace tovanel
