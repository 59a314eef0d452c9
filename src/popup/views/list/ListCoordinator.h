#pragma once

#include "popup/model/ListReloadToken.h"
#include "popup/model/ListWindow.h"
#include "popup/model/RowClick.h"
#include "popup/views/list/ListInputs.h"
#include "popup/views/rows/ClipRowActions.h"
#include "popup/views/rows/ClipRowLayout.h"
#include "popup/views/rows/ClipRowPainter.h"
#include "popup/views/rows/ClipRowRender.h"
#include "popup/views/rows/CopiedFlash.h"
#include "popup/views/rows/RowTruncationProbe.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>

namespace tovanel {

class InlineNoteField;
class ListRowModel;
class ListTableView;
class LogicalHoverProbe;
class OverlayScrollIndicator;
class PopupModel;
class ProbeHint;

// Drives one painted list: turns each update of the inputs into the least work that shows them. In the table form
// it rebuilds every row (a model reset) only when the reload token changed and the rows no longer show the results;
// when only the versions moved (a capture, a deletion) it removes and inserts the rows of the items that went and
// came, which leaves every other row, the scroll position and the row heights as a rebuild would; and otherwise it
// refreshes single rows: those of the old and new selection and the item row above each, of the old
// and new hovered item (merged into one queued refresh per turn of the event loop), of the preview target, of the
// note being edited, and every visible row when hover suppression, the marks or the relative times changed. Rows
// exist for a window of the results (3,000 at first) that grows as the user nears its end; while a note is edited
// in its row, full reloads and window growth wait. The stacked form lays out a smaller render window (60 rows,
// growing by 150) and repaints instead of refreshing rows.
//
// It also answers the view: row heights (from the row metrics and the header constants, never measured), the paint
// of each row through the clip row painter, clicks (select, double click activates, Ctrl toggles a mark, Shift
// extends the marks), hover through one probe per visible row, and the anchors of the preview target's row and of
// the selected row.
class ListCoordinator final : public QObject {
    Q_OBJECT
public:
    enum class Mode { table, stacked };

    ListCoordinator(PopupModel* model, ListTableView* view, Mode mode, QObject* parent = nullptr);
    ~ListCoordinator() override;

    void setCallbacks(ListCallbacks callbacks) { m_callbacks = std::move(callbacks); }
    // One update with the inputs of this moment; the first one is the initial update.
    void update(const ListInputs& inputs);
    // The model's rows now stand on a copy of the history's list: every kept copy of the same rows takes it, so the
    // history's next change copies nothing on this thread.
    void replaceRowsSource(const PopupRows& rows);

    Mode mode() const { return m_mode; }
    ListRowModel* rowModel() const { return m_rows; }
    ListTableView* view() const { return m_view; }
    const ListInputs& inputs() const { return m_in; }
    const ListReloadToken& token() const { return m_token; }
    qsizetype windowLimit() const { return m_windowLimit; }
    const StackedRenderWindow& renderWindow() const { return m_render; }
    InlineNoteField* noteField() const { return m_noteField; }

    // Row answers for the view and its delegate.
    double rowHeight(qsizetype row) const;
    bool isSelectableRow(qsizetype row) const;
    ClipRowRender renderFor(qsizetype row);
    ClipRowText textFor(const ClipboardEntry& entry) const;
    ClipRowPaintContext paintContext() const;
    // A section header's title as drawn: "PINNED" or "RECENT" in English.
    static QString sectionTitle(bool pinned);
    void paintRow(QPainter& painter, const QRectF& rect, qsizetype row);

    // What a row's hover buttons, menu and accessible element do with its item.
    ClipRowCallbacks rowCallbacks(const ClipboardEntry& entry);
    ClipRowSettings rowSettings() const;
    // The row's own copy: the copy, then the "Copied" flash on its row.
    void copyWithFlash(const ClipboardEntry& entry);

    // The accessible elements: the visible item rows, and the element of one row (made once per item).
    QList<int> visibleItemRows() const;
    QAccessibleInterface* accessibleRow(int row);

    // Grows the window so that the result at `index` gets a row; true when it rebuilt.
    bool growWindow(qsizetype index);
    // A click on an item row: commits an open note edit, then marks, extends or selects (and activates on the
    // second click of a double click).
    void handleTap(const ClipboardEntry& entry);
    // Brings the item's row into view, growing the window first when it lies beyond it.
    void scrollToSelection(const std::optional<QUuid>& id);

    // For tests: the clock and the modifier keys a click reads, and the queued hover refresh run at once.
    void setClockForTesting(std::function<Timestamp()> clock) { m_clock = std::move(clock); }
    void setModifiersForTesting(std::function<Qt::KeyboardModifiers()> probe) { m_modifiers = std::move(probe); }
    void flushDeferredHover();
    bool hoverRefreshPending() const { return m_deferredScheduled; }

private:
    ListReloadToken makeToken(const ListInputs& in) const;
    bool rowsMatch(const PopupRows& results);
    void rebuildRows(const PopupRows& results, bool showSections);
    // Brings the rows to the results by removing and inserting the rows of the items that went and came: true when
    // rows moved, false when the same rows stand over the new results, nothing when that cannot be told item by item
    // (and then nothing changed).
    std::optional<bool> updateRowsInPlace(const PopupRows& results, bool showSections);
    bool rowsShowSections() const;
    void materializeSelection(const std::optional<QUuid>& selected, const PopupRows& results);
    void syncLastState(const ListInputs& in);
    void applyWash(const std::optional<QUuid>& target);
    void updateTable(const ListInputs& in, bool initial);
    void updateStacked(const ListInputs& in, bool initial);
    void scrollStackedToSelection(const std::optional<QUuid>& id);
    void stackedRowsPainted(qsizetype first, qsizetype last);

    void reloadRows(QList<int> rows, bool skipEditingRow);
    void refreshChangedRows(const QList<std::optional<QUuid>>& ids, const QList<std::optional<QUuid>>& plainIDs);
    void refreshEntryRows(const QList<std::optional<QUuid>>& ids, bool skipEditingRow);
    void refreshVisibleRows();
    void deferHoverRefresh(const QList<std::optional<QUuid>>& ids, const QList<std::optional<QUuid>>& plainIDs);

    void clipBoundsDidChange();
    void userScrolled();
    void anchorsAfterWindowMove();
    void reportPreviewAnchor();
    void reportSelectedAnchor();
    std::optional<QRectF> rowRectInWindow(qsizetype row) const;

    void rowPressed(qsizetype row, const QPointF& point, const QRectF& rect, Qt::MouseButton button);
    void rowDragged(qsizetype row);
    double flashClock() const { return static_cast<double>(m_flashClock.nsecsElapsed()) / 1e9; }
    void syncHoverProbes();
    void syncNoteHint();
    void placeNoteField();
    void paintHeader(QPainter& painter, const QRectF& rect, bool pinned) const;
    qsizetype resultPosition(const QUuid& id) const;

    QPointer<PopupModel> m_model;
    ListTableView* m_view;
    ListRowModel* m_rows;
    Mode m_mode;
    OverlayScrollIndicator* m_indicator = nullptr;
    InlineNoteField* m_noteField = nullptr;
    std::optional<QUuid> m_fieldEditingID;
    ListCallbacks m_callbacks;

    bool m_started = false;
    ListInputs m_in;
    ListReloadToken m_token = ListReloadToken::initial();
    PopupRows m_lastFiltered;
    qsizetype m_windowLimit = ListWindow::initialLimit;
    StackedRenderWindow m_render;
    bool m_renderGrowthQueued = false;

    std::optional<QUuid> m_lastSelected;
    std::optional<QUuid> m_lastHovered;
    std::optional<QUuid> m_lastPreviewTarget;
    std::optional<QUuid> m_lastEditingNote;
    bool m_lastHoverInactive = false;
    QSet<QUuid> m_lastMarks;
    // The hits the shown rows mark: a query change that keeps the same rows redraws them in place.
    QString m_lastHighlightQuery;
    qint64 m_lastResetID = std::numeric_limits<qint64>::min();
    qint64 m_lastRelativeTimeToken = std::numeric_limits<qint64>::min();
    qint64 m_lastEpoch = std::numeric_limits<qint64>::min();
    std::optional<RowClick::Previous> m_lastClick;
    std::optional<QUuid> m_washTarget;
    QColor m_washColor = Qt::transparent;

    QList<std::optional<QUuid>> m_deferredIDs;
    QList<std::optional<QUuid>> m_deferredPlainIDs;
    bool m_deferredScheduled = false;

    RowTruncationProbe m_truncation;
    QHash<QUuid, QAccessible::Id> m_accessibleRows;
    CopiedFlash m_flash;
    QElapsedTimer m_flashClock;
    QTimer m_flashTimer;
    std::map<QUuid, std::unique_ptr<LogicalHoverProbe>> m_probes;
    // The hovered row's note line shows the whole note as a hint.
    std::optional<QUuid> m_noteHintID;
    std::unique_ptr<ProbeHint> m_noteHint;
    std::unique_ptr<LogicalHoverProbe> m_noteHintProbe;
    QRectF m_noteHintRect;

    std::function<Timestamp()> m_clock;
    std::function<Qt::KeyboardModifiers()> m_modifiers;
};

} // namespace tovanel
