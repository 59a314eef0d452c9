/*
 * Keeps the list's rows and view in step with each set of inputs. update stores the inputs in the
 * context shared with the presenter, pointer handler, refresher and note placement, then takes the
 * table or the stacked path. The table path compares a token to choose between keeping, editing
 * and rebuilding the rows, then refreshes single changes; the stacked path resets the rows unless
 * they are equal. Both show a first part of the results, which grows as scrolling or the selection
 * needs it. Anchors of the selected and previewed rows go out through callbacks.
 */
#include "popup/views/list/ListCoordinator.h"

#include "popup/model/PopupModel.h"
#include "popup/model/list/ListRowEdits.h"
#include "popup/model/list/ListRows.h"
#include "popup/model/notes/ListNoteGuard.h"
#include "popup/views/list/InlineNotePlacement.h"
#include "popup/views/list/ListAccessible.h"
#include "popup/views/list/ListCoordinatorSupport.h"
#include "popup/views/list/ListPointerHandler.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListRowPresenter.h"
#include "popup/views/list/ListRowRefresher.h"
#include "popup/views/list/ListTableView.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "ui/ActiveDescendantEvent.h"
#include "ui/controls/ScrollIndicator.h"

#include <QAbstractItemDelegate>
#include <QTimer>

namespace tovanel {

using listsupport::pointerOnScreen;

namespace {

// The list's delegate: every row is painted by the row presenter, which calls the clip row painter.
class ListRowDelegate final : public QAbstractItemDelegate {
public:
    ListRowDelegate(ListRowPresenter* presenter, QObject* parent)
        : QAbstractItemDelegate(parent)
        , m_presenter(presenter)
    { }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_presenter->paintRow(*painter, QRectF(option.rect), index.row());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Rounds to whole pixels: a height of 43.5 gives 44.
        return QSize(0, static_cast<int>(std::lround(m_presenter->rowHeight(index.row()))));
    }

private:
    ListRowPresenter* m_presenter;
};

QList<std::optional<QUuid>> pair(const std::optional<QUuid>& a, const std::optional<QUuid>& b)
{
    return {a, b};
}

} // namespace

ListCoordinator::ListCoordinator(PopupModel* model, ListTableView* view, Mode mode, QObject* parent)
    : QObject(parent)
{
    // The context is filled before the collaborators are made: they keep references to it, and the
    // note placement creates its field over the view's viewport in its constructor.
    m_ctx.model = model;
    m_ctx.view = view;
    m_ctx.rows = new ListRowModel(this);
    m_ctx.mode = mode;
    m_presenter = std::make_unique<ListRowPresenter>(m_ctx);
    m_notePlacement = std::make_unique<InlineNotePlacement>(m_ctx, *m_presenter);
    m_ctx.noteField = m_notePlacement->field();
    m_pointer = std::make_unique<ListPointerHandler>(m_ctx, *m_presenter);
    m_refresher = std::make_unique<ListRowRefresher>(m_ctx);

    ListTableView* v = m_ctx.view;
    // The height source and the delegate are in place before the model, so whatever the view asks
    // for once it has rows can be answered.
    v->heightOf = [presenter = m_presenter.get()](qsizetype row) { return presenter->rowHeight(row); };
    v->setItemDelegate(new ListRowDelegate(m_presenter.get(), this));
    v->setListModel(m_ctx.rows);
    v->onRowPressed = [pointer = m_pointer.get()](qsizetype row, const QPointF& point, const QRectF& rect,
                          Qt::MouseButton button) { pointer->rowPressed(row, point, rect, button); };
    v->onRowDragged = [pointer = m_pointer.get()](qsizetype row) { pointer->rowDragged(row); };
    v->onUserScroll = [this] { userScrolled(); };
    v->onBoundsChanged = [this] { clipBoundsDidChange(); };
    v->onWindowMoved = [this] { anchorsAfterWindowMove(); };
    // Only the stacked form grows from painting; the table grows in clipBoundsDidChange.
    if (m_ctx.mode == Mode::stacked)
        v->onRowsPainted = [this](qsizetype first, qsizetype last) { stackedRowsPainted(first, last); };
    m_indicator = OverlayScrollIndicator::install(v);
    ListAccessible::install(v->viewport(), this);
    // A thumbnail or a file's preview that arrives is painted at the next frame.
    connect(&RowThumbnailSource::shared(), &RowThumbnailSource::imageReady, v->viewport(),
        [viewport = v->viewport()] { viewport->update(); });
}

ListCoordinator::~ListCoordinator() = default;

// Collects the inputs that can change which rows exist or how they look as a whole. A difference
// sends updateTable to its reload branch and makes updateStacked reset the rows. Selection, hover,
// marks, the edited note and the highlight query are left out, so moving the selection alone does
// not rebuild the list.
ListReloadToken ListCoordinator::makeToken(const ListInputs& in) const
{
    ListReloadToken t;
    t.dataVersion = in.dataVersion;
    t.collectionsVersion = in.collectionsVersion;
    t.epoch = in.epoch;
    t.showSections = in.showSections;
    t.maskSensitive = in.maskSensitive;
    t.maskLinks = in.maskLinks;
    t.largeImageThumbnails = in.largeImageThumbnails;
    t.showTypeIcons = in.showTypeIcons;
    t.showCollectionMarkers = in.showCollectionMarkers;
    t.titleWeight = in.titleWeight;
    t.scheme = in.environment.scheme;
    t.uiScale = in.environment.uiScale;
    t.theme = in.environment.theme;
    t.accent = in.environment.accent;
    t.filter = in.activeFilter;
    t.collectionID = in.activeCollectionID;
    t.query = in.activeQuery;
    t.scope = in.activeScope;
    t.resultsEpoch = in.resultsEpoch;
    return t;
}

void ListCoordinator::update(const ListInputs& inputs)
{
    const bool initial = !m_ctx.started;
    m_ctx.started = true;
    // Stored before the update runs, because the collaborators, growWindow and the anchor reports
    // read the inputs from the context.
    m_ctx.in = inputs;
    m_washColor = inputs.environment.scheme == ColorScheme::dark ? QColor::fromRgbF(0.1725F, 0.1725F, 0.1922F)
                                                                 : QColor::fromRgbF(0.898F, 0.898F, 0.9137F);
    if (m_ctx.mode == Mode::table)
        updateTable(inputs, initial);
    else
        updateStacked(inputs, initial);
    // The field is laid over a row's rectangle, so it is placed once the rows have been updated.
    m_notePlacement->place();
    m_pointer->syncHoverProbes();
}

// Reloads when the token differs. If the token is equal, the reload is deferred or the rows turn
// out the same, control falls through to the single comparisons below; only the branch that edits
// or rebuilds the rows returns early.
void ListCoordinator::updateTable(const ListInputs& in, bool initial)
{
    // Sets the tint on the rows as they are now; rebuildRows and updateRowsInPlace look up its row
    // again when the rows change.
    applyWash(in.washTargetID);
    const ListReloadToken fresh = makeToken(in);
    const bool visible = initial || (m_ctx.view->window() && m_ctx.view->window()->isVisible());

    if (fresh != m_token) {
        const bool onlyQuery = fresh.differsOnlyInQueryOrEpochs(m_token);
        bool defer = false;
        if (in.editingNoteID && !initial) {
            // While a note is edited, the guard may hold the reload back. m_token then keeps its
            // old value, so the next update sees the difference and asks again, until the reload
            // goes through.
            defer = ListNoteGuard::defersFullReload(
                in.editingNoteID, initial, onlyQuery, onlyQuery && rowsMatch(in.filtered));
            if (defer)
                ListNoteGuard::log(QStringLiteral("full reload"), in.editingNoteID);
        }
        if (!defer) {
            // The window goes back to its first size before the rows are compared, since rowsMatch
            // and updateRowsInPlace measure against m_windowLimit.
            const bool windowReset = initial || fresh.epoch != m_token.epoch;
            if (windowReset)
                m_windowLimit = ListWindow::initialLimit;
            // This and the next value are worked out against the old token, so they must come
            // before the assignment that follows them.
            const bool onlyVersions = !windowReset && fresh.differsOnlyInVersions(m_token);
            const bool membershipMoved = fresh.collectionsVersion != m_token.collectionsVersion;
            m_token = fresh;
            const bool keepRows = onlyQuery && rowsMatch(in.filtered);
            // Unless the rows are kept, no value means they must be rebuilt, false that they are
            // the same rows, and true that they were edited in place.
            const std::optional<bool> edited
                = !keepRows && onlyVersions ? updateRowsInPlace(in.filtered, in.showSections) : std::nullopt;
            if (keepRows) {
                // Serves a request to scroll to the same selection again. A changed selection is
                // left to the comparison below, which does its own scrolling.
                if (in.wantsScroll && in.selectedID == m_lastSelected)
                    scrollToSelection(in.selectedID);
            } else if (edited == false) {
                // The same rows over newer versions: what changed beside them is refreshed below.
                if (membershipMoved)
                    m_refresher->refreshVisible(); // the rows' collection markers
            } else {
                if (!edited)
                    rebuildRows(in.filtered, in.showSections);
                // A selected item beyond the window gets a row before anything scrolls to it.
                materializeSelection(in.selectedID, in.filtered);
                // The remembered values are brought level with the inputs together, since the
                // early return skips the comparisons that would set them one by one.
                syncLastState(in);
                // While the window is hidden the old identifier is kept, so the list goes to the
                // top again later: with 3 remembered and 4 arriving hidden, 3 stays, and the first
                // update in a visible window sees the difference, scrolls and stores 4.
                const qint64 newResetID = (in.resetID == m_lastResetID || visible) ? in.resetID : m_lastResetID;
                if (windowReset || in.resetID != m_lastResetID)
                    m_ctx.view->scrollToTop();
                // Comes after the jump to the top, so a requested selection has the last word on
                // the position.
                if (in.wantsScroll)
                    scrollToSelection(in.selectedID);
                m_lastResetID = newResetID;
                reportPreviewAnchor();
                reportSelectedAnchor();
                return;
            }
        }
    }

    if (in.resetID != m_lastResetID) {
        m_ctx.view->scrollToTop();
        if (visible)
            m_lastResetID = in.resetID;
    }
    QList<std::optional<QUuid>> changed;
    QList<std::optional<QUuid>> plainChanged;
    const bool selectionChanged = in.selectedID != m_lastSelected;
    if (selectionChanged) {
        // Both the row losing the selection and the one gaining it have to be drawn again.
        changed << m_lastSelected << in.selectedID;
        m_lastSelected = in.selectedID;
        if (in.wantsScroll)
            scrollToSelection(in.selectedID);
        reportSelectedAnchor();
        announceSelection();
    }
    if (in.hoveredID != m_lastHovered) {
        m_refresher->deferHover(pair(m_lastHovered, in.hoveredID), {});
        m_lastHovered = in.hoveredID;
    }
    if (in.previewTargetID != m_lastPreviewTarget) {
        // A preview target that moves along with the selection is refreshed in the same pass; one
        // that moves alone takes the deferred way, as hover does.
        if (selectionChanged)
            plainChanged << m_lastPreviewTarget << in.previewTargetID;
        else
            m_refresher->deferHover({}, pair(m_lastPreviewTarget, in.previewTargetID));
        // Stored first, since reportPreviewAnchor reads the remembered target.
        m_lastPreviewTarget = in.previewTargetID;
        reportPreviewAnchor();
    }
    m_refresher->refreshChanged(changed, plainChanged);
    if (in.editingNoteID != m_lastEditingNote) {
        m_refresher->refreshItems(pair(m_lastEditingNote, in.editingNoteID), false);
        m_lastEditingNote = in.editingNoteID;
    }
    // From here on a change can touch any row, so the visible ones are all refreshed instead of a
    // named pair.
    if (in.hoverInactive != m_lastHoverInactive) {
        m_lastHoverInactive = in.hoverInactive;
        m_refresher->refreshVisible();
    }
    if (in.markedIDs != m_lastMarks) {
        m_lastMarks = in.markedIDs;
        m_refresher->refreshVisible();
    }
    if (in.relativeTimeToken != m_lastRelativeTimeToken) {
        m_lastRelativeTimeToken = in.relativeTimeToken;
        m_refresher->refreshVisible();
    }
    if (in.highlightQuery != m_lastHighlightQuery) {
        m_lastHighlightQuery = in.highlightQuery;
        m_refresher->refreshVisible();
    }
}

void ListCoordinator::updateStacked(const ListInputs& in, bool initial)
{
    // The render window starts over at every window epoch or reset identifier change; a new reset identifier also
    // brings the list back to the top.
    const bool resetChanged = !initial && in.resetID != m_lastResetID;
    if (resetChanged || (!initial && in.epoch != m_lastEpoch))
        m_render.reset();
    m_lastEpoch = in.epoch;
    const ListReloadToken fresh = makeToken(in);
    // The render limit may exceed the results: a limit of 60 over 12 results gives 12.
    const qsizetype limit = std::min(m_render.limit(), in.filtered.size());
    bool same = fresh == m_token;
    // Equal tokens are not taken as proof of equal rows: the wanted rows are compared with the
    // shown ones too. The sizes are compared first, which keeps the index within both lists.
    if (same) {
        const std::vector<ListRow> wanted = EntryListLayout::rows(in.filtered, in.showSections, limit);
        const auto& current = m_ctx.rows->rows();
        same = wanted.size() == current.size();
        for (std::size_t i = 0; same && i < wanted.size(); ++i)
            same = sameListRow(wanted[i], in.filtered, current[i], m_ctx.rows->results());
    }
    m_token = fresh;
    if (!same || initial) {
        m_lastFiltered = in.filtered;
        m_ctx.rows->reset(in.filtered, EntryListLayout::rows(in.filtered, in.showSections, limit));
    } else {
        // Equal rows need no reset, but selection, hover or marks may have changed. This path does
        // not track single rows, so it repaints the viewport.
        m_lastFiltered = in.filtered;
        m_ctx.view->viewport()->update();
    }
    if (resetChanged || initial)
        m_ctx.view->scrollToTop();
    m_lastResetID = in.resetID;
    // The first update neither scrolls to the selection nor announces it.
    const bool moved = !initial && in.selectedID != m_lastSelected;
    if (moved)
        scrollStackedToSelection(in.selectedID);
    m_lastSelected = in.selectedID;
    if (moved)
        announceSelection();
    m_lastPreviewTarget = in.previewTargetID;
    reportPreviewAnchor();
    reportSelectedAnchor();
}

void ListCoordinator::scrollStackedToSelection(const std::optional<QUuid>& id)
{
    if (!id || !m_ctx.in.wantsScroll)
        return;
    // The request is cleared here and in the model, so the next update does not scroll again.
    m_ctx.in.wantsScroll = false;
    if (m_ctx.model)
        m_ctx.model->selection().setWantsScrollToSelection(false);
    m_indicator->noteActivity();
    const qsizetype before = m_render.limit();
    const bool added = m_render.ensureRendered(resultPosition(*id), m_lastFiltered.size());
    if (m_render.limit() != before) {
        const qsizetype limit = std::min(m_render.limit(), m_lastFiltered.size());
        m_ctx.rows->reset(m_lastFiltered, EntryListLayout::rows(m_lastFiltered, m_ctx.in.showSections, limit));
    }
    // A copy, so the delayed call does not depend on the caller's reference. The row is looked up
    // only when the lambda runs, as the rows may have been replaced in the meantime.
    const QUuid target = *id;
    auto scroll = [this, target] {
        if (const auto row = m_ctx.rows->rowOf(target))
            m_ctx.view->scrollRowToVisible(*row);
    };
    // Newly added rows get a turn of the event loop before the scroll.
    if (added)
        QTimer::singleShot(0, this, scroll);
    else
        scroll();
}

// Grows the render window from what was just painted. Headers are skipped, and entries are told by
// their position in the results, not by their row: with one header above it, row 5 holds result 4.
void ListCoordinator::stackedRowsPainted(qsizetype first, qsizetype last)
{
    const qsizetype before = m_render.limit();
    const qsizetype count = m_lastFiltered.size();
    for (qsizetype row = first; row <= last; ++row) {
        if (m_ctx.rows->isEntryRow(row))
            m_render.rowAppeared(m_ctx.rows->rows()[static_cast<std::size_t>(row)].result, count);
    }
    // The end sentinel stands just after the last row: it is in view when the last row is.
    if (before == m_render.limit() && last + 1 == m_ctx.rows->rowCount() && m_render.showsSentinel(count))
        m_render.sentinelAppeared();
    if (m_render.limit() != before && !m_renderGrowthQueued) {
        // Rows are never replaced in the middle of a paint.
        m_renderGrowthQueued = true;
        // Runs once however many paints ask for it, and reads the limit and the results at that
        // moment, so it builds the newest state.
        QTimer::singleShot(0, this, [this] {
            m_renderGrowthQueued = false;
            const qsizetype limit = std::min(m_render.limit(), m_lastFiltered.size());
            m_ctx.rows->reset(m_lastFiltered, EntryListLayout::rows(m_lastFiltered, m_ctx.in.showSections, limit));
            m_pointer->syncHoverProbes();
        });
    }
}

// Checks that the entries shown are exactly the first results of the window, leaving headers out.
// With a limit of 3, three shown entries match ten results if results 0 to 2 equal them; against
// two results the third entry fails. A match also has a side effect: the new results become
// m_lastFiltered, which later growth and position lookups use.
bool ListCoordinator::rowsMatch(const PopupRows& results)
{
    const qsizetype prefix = std::min(m_windowLimit, results.size());
    const PopupRows& shown = m_ctx.rows->results();
    qsizetype k = 0;
    for (const ListRow& row : m_ctx.rows->rows()) {
        if (!row.isEntry())
            continue;
        if (k >= prefix)
            return false;
        const ClipboardEntry& a = shown.at(row.result);
        const ClipboardEntry& b = results.at(k);
        // The addresses are compared first, which spares the full comparison when both lists share
        // the entry.
        if (&a != &b && !(a == b))
            return false;
        ++k;
    }
    if (k != prefix)
        return false;
    m_lastFiltered = results;
    return true;
}

void ListCoordinator::rebuildRows(const PopupRows& results, bool showSections)
{
    m_lastFiltered = results;
    m_ctx.rows->reset(results, EntryListLayout::rows(results, showSections, m_windowLimit));
    // The view knows the tint by row number, and a reset can move the item, so the number is
    // looked up anew.
    const std::optional<QUuid> target = m_washTarget;
    m_ctx.view->setWash(target ? m_ctx.rows->rowOf(target) : std::nullopt, m_washColor);
}

std::optional<bool> ListCoordinator::updateRowsInPlace(const PopupRows& results, bool showSections)
{
    std::vector<ListRow> fresh = EntryListLayout::rows(results, showSections, m_windowLimit);
    // Worked out while the row model still holds the old rows and results, which the update below
    // replaces.
    const std::optional<ListRowEdits> edits
        = ListRowEdits::between(m_ctx.rows->rows(), m_ctx.rows->results(), fresh, results);
    if (!edits)
        return std::nullopt;
    m_lastFiltered = results;
    // Runs for empty edits too, so the row model gets the new results even when no row changes.
    m_ctx.rows->update(results, std::move(fresh), *edits);
    if (edits->isEmpty())
        return false;
    const std::optional<QUuid> target = m_washTarget;
    m_ctx.view->setWash(target ? m_ctx.rows->rowOf(target) : std::nullopt, m_washColor);
    return true;
}

// Reads the form from the rows on screen, so that growing the window keeps it; an empty list
// counts as having no sections.
bool ListCoordinator::rowsShowSections() const
{
    const auto& rows = m_ctx.rows->rows();
    return !rows.empty() && rows.front().kind == ListRow::Kind::pinnedHeader;
}

// Searches the whole results, also beyond the window, and counts entries only, not header rows. It
// gives -1 for an absent item, which the table's callers take as nothing to grow to.
qsizetype ListCoordinator::resultPosition(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_lastFiltered.size(); ++i) {
        if (m_lastFiltered.at(i).id == id)
            return i;
    }
    return -1;
}

// Stays silent while the window is hidden or the selected item has no row.
void ListCoordinator::announceSelection()
{
    if (!m_ctx.view->window() || !m_ctx.view->window()->isVisible())
        return;
    if (const auto row = m_ctx.rows->rowOf(m_ctx.in.selectedID))
        announceActiveDescendant(m_ctx.view->viewport(), m_presenter->accessibleRow(static_cast<int>(*row)));
}

void ListCoordinator::materializeSelection(const std::optional<QUuid>& selected, const PopupRows&)
{
    if (!selected || m_ctx.rows->rowOf(selected))
        return;
    const qsizetype position = resultPosition(*selected);
    if (position >= 0)
        growWindow(position);
}

// Has to cover the values updateTable compares one by one: one left out would count as changed at
// the next update. The reset identifier is kept apart, as it depends on the window being visible.
void ListCoordinator::syncLastState(const ListInputs& in)
{
    m_lastSelected = in.selectedID;
    m_lastHovered = in.hoveredID;
    m_lastPreviewTarget = in.previewTargetID;
    m_lastEditingNote = in.editingNoteID;
    m_lastHoverInactive = in.hoverInactive;
    m_lastMarks = in.markedIDs;
    m_lastRelativeTimeToken = in.relativeTimeToken;
    m_lastHighlightQuery = in.highlightQuery;
}

// Asks for a larger limit for the given index and returns whether the rows were rebuilt. Nothing
// happens in stacked mode, while the guard defers growth for an edited note, or when grownLimit
// gives no value.
bool ListCoordinator::growWindow(qsizetype index)
{
    if (m_ctx.mode != Mode::table)
        return false;
    if (ListNoteGuard::defersWindowGrowth(m_ctx.in.editingNoteID)) {
        ListNoteGuard::log(QStringLiteral("window growth"), m_ctx.in.editingNoteID);
        return false;
    }
    const auto limit = ListWindow::grownLimit(m_windowLimit, m_lastFiltered.size(), index);
    if (!limit)
        return false;
    // Raised before the rebuild, so a bounds change arriving during it already sees the new limit.
    m_windowLimit = *limit;
    rebuildRows(m_lastFiltered, rowsShowSections());
    return true;
}

void ListCoordinator::applyWash(const std::optional<QUuid>& target)
{
    if (target == m_washTarget) {
        // The colour follows the scheme even when the target stays.
        m_ctx.view->setWash(m_ctx.view->washedRow(), m_washColor);
        return;
    }
    m_washTarget = target;
    m_ctx.view->setWash(target ? m_ctx.rows->rowOf(target) : std::nullopt, m_washColor);
}

// --- Scrolling and anchors ---

void ListCoordinator::scrollToSelection(const std::optional<QUuid>& id)
{
    if (!id)
        return;
    // The item may lie beyond the window, so the window is grown first. The row is then looked up
    // again, since the growth can be refused.
    if (!m_ctx.rows->rowOf(id)) {
        const qsizetype position = resultPosition(*id);
        if (position >= 0)
            growWindow(position);
    }
    if (const auto row = m_ctx.rows->rowOf(id)) {
        m_ctx.view->scrollRowToVisible(*row);
        m_indicator->noteActivity();
        // The request is cleared only once a row was found; otherwise it stays set in the model.
        m_ctx.in.wantsScroll = false;
        if (m_ctx.model)
            m_ctx.model->selection().setWantsScrollToSelection(false);
    }
}

void ListCoordinator::clipBoundsDidChange()
{
    if (m_ctx.mode == Mode::table && m_windowLimit < m_lastFiltered.size()) {
        const auto [first, end] = m_ctx.view->visibleRows();
        if (end > first)
            growWindow(end);
    }
    reportPreviewAnchor();
    reportSelectedAnchor();
    // The field has to follow its row, and is hidden once the row has left the viewport.
    m_notePlacement->place();
    m_pointer->syncHoverProbes();
}

void ListCoordinator::userScrolled()
{
    if (m_ctx.model)
        m_ctx.model->selection().noteUserScroll(pointerOnScreen());
}

void ListCoordinator::anchorsAfterWindowMove()
{
    // The note field is not placed again here: as a child of the viewport it moves with the
    // window.
    reportPreviewAnchor();
    reportSelectedAnchor();
    m_pointer->syncHoverProbes();
}

// Maps a row to window coordinates: with the viewport at (10, 60) in the window, a row at (0, 120)
// gives (10, 180). The rectangle is not clipped to the viewport here; a hidden view gives no
// value.
std::optional<QRectF> ListCoordinator::rowRectInWindow(qsizetype row) const
{
    if (!m_ctx.view->isVisible())
        return std::nullopt;
    const QRect rect = m_ctx.view->rowRect(row);
    const QPoint topLeft = m_ctx.view->viewport()->mapTo(m_ctx.view->window(), rect.topLeft());
    return QRectF(QPointF(topLeft), QSizeF(rect.size()));
}

// Reports the vertical centre of the previewed row. Without a rectangle the table reports an empty
// value, while the stacked list makes no call, so the last reported value stands.
void ListCoordinator::reportPreviewAnchor()
{
    if (!m_ctx.callbacks.onSelectedRowAnchor)
        return;
    const auto row = m_ctx.rows->rowOf(m_lastPreviewTarget);
    const auto rect = row ? rowRectInWindow(*row) : std::nullopt;
    if (rect)
        m_ctx.callbacks.onSelectedRowAnchor(rect->center().y());
    else if (m_ctx.mode == Mode::table)
        m_ctx.callbacks.onSelectedRowAnchor(std::nullopt);
}

void ListCoordinator::reportSelectedAnchor()
{
    if (!m_ctx.callbacks.onSelectedRowMenuAnchor)
        return;
    // Takes the selection from the current inputs, so the report does not depend on when
    // m_lastSelected is updated.
    const auto row = m_ctx.rows->rowOf(m_ctx.in.selectedID);
    const auto rect = row ? rowRectInWindow(*row) : std::nullopt;
    const bool logging = ListAnchors::logEnabled();
    if (rect) {
        if (logging) {
            const double contentHeight = m_ctx.view->window()->height();
            ListAnchors::log(ListAnchors::selectedLine(*rect, *row, contentHeight, m_ctx.view->window()->isVisible()));
        }
        m_ctx.callbacks.onSelectedRowMenuAnchor(rect);
        return;
    }
    if (logging)
        ListAnchors::log(
            ListAnchors::missingLine(true, m_ctx.in.selectedID, row.value_or(-1), m_ctx.view->isVisible()));
    if (m_ctx.mode == Mode::table)
        m_ctx.callbacks.onSelectedRowMenuAnchor(std::nullopt);
}

} // namespace tovanel
