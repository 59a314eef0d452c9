#pragma once

#include <QRectF>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// While a note is edited in its row, the list holds back the work that would rebuild every row (a full reload, the
// growth of its window), so the row with the note field stays where it is until the edit ends.
namespace ListNoteGuard {

// Whether a full reload waits: never without an edit or on the first update; not when only the query or the epochs
// changed and the rows still show the new results; otherwise yes.
bool defersFullReload(const std::optional<QUuid>& editingNoteID, bool initial, bool onlyQueryOrEpochs, bool rowsMatch);
// Whether a growth of the window waits: during any edit.
inline bool defersWindowGrowth(const std::optional<QUuid>& editingNoteID)
{
    return editingNoteID.has_value();
}

// "note-guard: deferred <what> mid-note-edit (id=<UUID or nil>)".
QString line(const QString& what, const std::optional<QUuid>& editingNoteID);
// Writes the line to the log category "inlinenote" when TOVANEL_DEBUG_INLINENOTE is present (any value) and
// diagnostics are on; both read at each call.
void log(const QString& what, const std::optional<QUuid>& editingNoteID);

} // namespace ListNoteGuard

// The anchors the list reports for the side preview and the row actions menu, in the popup window's coordinates
// with a top-left origin, and their log lines (category "anchor", under TOVANEL_DEBUG_ANCHOR and diagnostics).
namespace ListAnchors {
QString selectedLine(const QRectF& anchor, qsizetype row, double contentHeight, bool visible);
QString missingLine(bool hasTable, const std::optional<QUuid>& selectedID, qsizetype row, bool hasWindow);
bool logEnabled();
void log(const QString& line);
} // namespace ListAnchors

} // namespace tovanel
