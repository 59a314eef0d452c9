#pragma once

#include "popup/model/list/ListReloadToken.h"
#include "popup/model/list/ListWindow.h"
#include "popup/views/list/ListContext.h"
#include "popup/views/list/ListInputs.h"

#include <QColor>
#include <QObject>
#include <QSet>

#include <limits>
#include <memory>

namespace tovanel {

class InlineNoteField;
class InlineNotePlacement;
class ListPointerHandler;
class ListRowModel;
class ListRowPresenter;
class ListRowRefresher;
class ListTableView;
class OverlayScrollIndicator;
class PopupModel;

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
// It wires the view to its collaborators, which share the inputs of the last update (`ListContext`): the row
// presenter answers what each row shows and says, the pointer handler what a press, a drag or the hover does, the
// inline note placement lays the note field over the edited row, and the row refresher redraws the single rows
// an update names. It reports the anchors of the preview target's row and of the selected row itself.
class ListCoordinator final : public QObject {
    Q_OBJECT
public:
    using Mode = ListMode;

    ListCoordinator(PopupModel* model, ListTableView* view, Mode mode, QObject* parent = nullptr);
    ~ListCoordinator() override;

    void setCallbacks(ListCallbacks callbacks) { m_ctx.callbacks = std::move(callbacks); }
    // One update with the inputs of this moment; the first one is the initial update.
    void update(const ListInputs& inputs);

    Mode mode() const { return m_ctx.mode; }
    ListRowModel* rowModel() const { return m_ctx.rows; }
    ListTableView* view() const { return m_ctx.view; }
    const ListInputs& inputs() const { return m_ctx.in; }
    const ListReloadToken& token() const { return m_token; }
    qsizetype windowLimit() const { return m_windowLimit; }
    const StackedRenderWindow& renderWindow() const { return m_render; }
    InlineNoteField* noteField() const { return m_ctx.noteField; }

    // The collaborators: what each row shows and says, what the pointer does over the rows, and the refresh of
    // single rows.
    ListRowPresenter& presenter() const { return *m_presenter; }
    ListPointerHandler& pointer() const { return *m_pointer; }
    ListRowRefresher& refresher() const { return *m_refresher; }

    // Grows the window so that the result at `index` gets a row; true when it rebuilt.
    bool growWindow(qsizetype index);
    // Brings the item's row into view, growing the window first when it lies beyond it.
    void scrollToSelection(const std::optional<QUuid>& id);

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

    void clipBoundsDidChange();
    void userScrolled();
    void anchorsAfterWindowMove();
    void reportPreviewAnchor();
    void reportSelectedAnchor();
    // Screen readers hear the selected row as the list's active descendant: the search field keeps the focus.
    void announceSelection();
    std::optional<QRectF> rowRectInWindow(qsizetype row) const;

    qsizetype resultPosition(const QUuid& id) const;

    // Before the collaborators: they keep a reference to it.
    ListContext m_ctx;
    std::unique_ptr<ListRowPresenter> m_presenter;
    std::unique_ptr<InlineNotePlacement> m_notePlacement;
    std::unique_ptr<ListPointerHandler> m_pointer;
    std::unique_ptr<ListRowRefresher> m_refresher;
    OverlayScrollIndicator* m_indicator = nullptr;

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
    std::optional<QUuid> m_washTarget;
    QColor m_washColor = Qt::transparent;
};

} // namespace tovanel
