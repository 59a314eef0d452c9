#include "popup/views/list/ListCoordinator.h"

#include "collections/CollectionStore.h"
#include "popup/model/ListNoteGuard.h"
#include "popup/model/ListRowEdits.h"
#include "popup/model/ListRows.h"
#include "popup/model/MarksModel.h"
#include "popup/model/PopupModel.h"
#include "popup/model/RowLineCache.h"
#include "popup/model/RowNoteLine.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/list/InlineNoteField.h"
#include "popup/views/list/ListAccessible.h"
#include "popup/views/list/ListCoordinatorSupport.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListTableView.h"
#include "popup/views/rows/ClipRowAccessible.h"
#include "popup/views/rows/RowDrag.h"
#include "popup/views/rows/RowMenuTarget.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "popup/views/rows/SelectionBackground.h"
#include "popup/views/rows/SpokenLabels.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/SectionHeader.h"
#include "ui/hover/HoverHint.h"
#include "ui/hover/LogicalHoverProbe.h"

#include <QAbstractItemDelegate>
#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>

namespace tovanel {

using listsupport::pointerOnScreen;
using listsupport::sameID;

namespace {

// The list's delegate: every row is painted by the coordinator, which calls the clip row painter.
class ListRowDelegate final : public QAbstractItemDelegate {
public:
    ListRowDelegate(ListCoordinator* coordinator, QObject* parent)
        : QAbstractItemDelegate(parent)
        , m_coordinator(coordinator)
    { }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_coordinator->paintRow(*painter, QRectF(option.rect), index.row());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return QSize(0, static_cast<int>(std::lround(m_coordinator->rowHeight(index.row()))));
    }

private:
    ListCoordinator* m_coordinator;
};

QList<std::optional<QUuid>> pair(const std::optional<QUuid>& a, const std::optional<QUuid>& b)
{
    return {a, b};
}

} // namespace

ListCoordinator::ListCoordinator(PopupModel* model, ListTableView* view, Mode mode, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
    , m_rows(new ListRowModel(this))
    , m_mode(mode)
{
    m_view->heightOf = [this](qsizetype row) { return rowHeight(row); };
    m_view->setItemDelegate(new ListRowDelegate(this, this));
    m_view->setListModel(m_rows);
    m_view->onRowPressed = [this](qsizetype row, const QPointF& point, const QRectF& rect, Qt::MouseButton button) {
        rowPressed(row, point, rect, button);
    };
    m_view->onRowDragged = [this](qsizetype row) { rowDragged(row); };
    m_view->onUserScroll = [this] { userScrolled(); };
    m_view->onBoundsChanged = [this] { clipBoundsDidChange(); };
    m_view->onWindowMoved = [this] { anchorsAfterWindowMove(); };
    if (m_mode == Mode::stacked)
        m_view->onRowsPainted = [this](qsizetype first, qsizetype last) { stackedRowsPainted(first, last); };
    m_indicator = OverlayScrollIndicator::install(m_view);
    ListAccessible::install(m_view->viewport(), this);
    // A thumbnail or a file's preview that arrives is painted at the next frame.
    connect(&RowThumbnailSource::shared(), &RowThumbnailSource::imageReady, m_view->viewport(),
        [viewport = m_view->viewport()] { viewport->update(); });

    m_noteField = new InlineNoteField(m_view->viewport());
    m_noteField->hide();
    m_noteField->onTextEdited = [this](const QString& text) {
        if (m_model)
            m_model->notes().setEditingNoteText(text);
    };
    m_noteField->onCommit = [this] {
        if (m_model && m_fieldEditingID)
            m_model->notes().finishInlineNoteEdit(*m_fieldEditingID);
    };

    m_flashClock.start();
    m_flashTimer.setInterval(16);
    connect(&m_flashTimer, &QTimer::timeout, this, [this] {
        m_view->viewport()->update();
        if (!m_flash.isActive(flashClock())) {
            m_flash.prune(flashClock());
            m_flashTimer.stop();
        }
    });

    m_clock = [] { return Timestamp::fromDateTime(QDateTime::currentDateTimeUtc()); };
    m_modifiers = [] { return QGuiApplication::queryKeyboardModifiers(); };
}

ListCoordinator::~ListCoordinator()
{
    for (const QAccessible::Id id : std::as_const(m_accessibleRows))
        QAccessible::deleteAccessibleInterface(id);
}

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
    const bool initial = !m_started;
    m_started = true;
    m_in = inputs;
    m_washColor = inputs.environment.scheme == ColorScheme::dark ? QColor::fromRgbF(0.1725F, 0.1725F, 0.1922F)
                                                                 : QColor::fromRgbF(0.898F, 0.898F, 0.9137F);
    if (m_mode == Mode::table)
        updateTable(inputs, initial);
    else
        updateStacked(inputs, initial);
    placeNoteField();
    syncHoverProbes();
}

namespace {

// The same rows over another list: same length, same positions, and the same items at the ends.
bool sameRowsOverAnotherList(const PopupRows& held, const PopupRows& replacement)
{
    if (held.size() != replacement.size() || held.source().constData() == replacement.source().constData())
        return false;
    if (held.isEmpty())
        return true;
    if (held.first().id != replacement.first().id || held.last().id != replacement.last().id)
        return false;
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (held.sourcePosition(i) != replacement.sourcePosition(i))
            return false;
    }
    return true;
}

} // namespace

void ListCoordinator::replaceRowsSource(const PopupRows& rows)
{
    if (sameRowsOverAnotherList(m_in.filtered, rows))
        m_in.filtered = rows;
    if (sameRowsOverAnotherList(m_lastFiltered, rows))
        m_lastFiltered = rows;
    if (sameRowsOverAnotherList(m_rows->results(), rows))
        m_rows->replaceResults(rows);
}

void ListCoordinator::updateTable(const ListInputs& in, bool initial)
{
    applyWash(in.washTargetID);
    const ListReloadToken fresh = makeToken(in);
    const bool visible = initial || (m_view->window() && m_view->window()->isVisible());

    if (fresh != m_token) {
        const bool onlyQuery = fresh.differsOnlyInQueryOrEpochs(m_token);
        bool defer = false;
        if (in.editingNoteID && !initial) {
            defer = ListNoteGuard::defersFullReload(
                in.editingNoteID, initial, onlyQuery, onlyQuery && rowsMatch(in.filtered));
            if (defer)
                ListNoteGuard::log(QStringLiteral("full reload"), in.editingNoteID);
        }
        if (!defer) {
            const bool windowReset = initial || fresh.epoch != m_token.epoch;
            if (windowReset)
                m_windowLimit = ListWindow::initialLimit;
            const bool onlyVersions = !windowReset && fresh.differsOnlyInVersions(m_token);
            const bool membershipMoved = fresh.collectionsVersion != m_token.collectionsVersion;
            m_token = fresh;
            const bool keepRows = onlyQuery && rowsMatch(in.filtered);
            const std::optional<bool> edited
                = !keepRows && onlyVersions ? updateRowsInPlace(in.filtered, in.showSections) : std::nullopt;
            if (keepRows) {
                if (in.wantsScroll && in.selectedID == m_lastSelected)
                    scrollToSelection(in.selectedID);
            } else if (edited == false) {
                // The same rows over newer versions: what changed beside them is refreshed below.
                if (membershipMoved)
                    refreshVisibleRows(); // the rows' collection markers
            } else {
                if (!edited)
                    rebuildRows(in.filtered, in.showSections);
                materializeSelection(in.selectedID, in.filtered);
                syncLastState(in);
                const qint64 newResetID = (in.resetID == m_lastResetID || visible) ? in.resetID : m_lastResetID;
                if (windowReset || in.resetID != m_lastResetID)
                    m_view->scrollToTop();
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
        m_view->scrollToTop();
        if (visible)
            m_lastResetID = in.resetID;
    }
    QList<std::optional<QUuid>> changed;
    QList<std::optional<QUuid>> plainChanged;
    const bool selectionChanged = in.selectedID != m_lastSelected;
    if (selectionChanged) {
        changed << m_lastSelected << in.selectedID;
        m_lastSelected = in.selectedID;
        if (in.wantsScroll)
            scrollToSelection(in.selectedID);
        reportSelectedAnchor();
    }
    if (in.hoveredID != m_lastHovered) {
        deferHoverRefresh(pair(m_lastHovered, in.hoveredID), {});
        m_lastHovered = in.hoveredID;
    }
    if (in.previewTargetID != m_lastPreviewTarget) {
        if (selectionChanged)
            plainChanged << m_lastPreviewTarget << in.previewTargetID;
        else
            deferHoverRefresh({}, pair(m_lastPreviewTarget, in.previewTargetID));
        m_lastPreviewTarget = in.previewTargetID;
        reportPreviewAnchor();
    }
    refreshChangedRows(changed, plainChanged);
    if (in.editingNoteID != m_lastEditingNote) {
        refreshEntryRows(pair(m_lastEditingNote, in.editingNoteID), false);
        m_lastEditingNote = in.editingNoteID;
    }
    if (in.hoverInactive != m_lastHoverInactive) {
        m_lastHoverInactive = in.hoverInactive;
        refreshVisibleRows();
    }
    if (in.markedIDs != m_lastMarks) {
        m_lastMarks = in.markedIDs;
        refreshVisibleRows();
    }
    if (in.relativeTimeToken != m_lastRelativeTimeToken) {
        m_lastRelativeTimeToken = in.relativeTimeToken;
        refreshVisibleRows();
    }
    if (in.highlightQuery != m_lastHighlightQuery) {
        m_lastHighlightQuery = in.highlightQuery;
        refreshVisibleRows();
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
    const qsizetype limit = std::min(m_render.limit(), in.filtered.size());
    bool same = fresh == m_token;
    if (same) {
        const std::vector<ListRow> wanted = EntryListLayout::rows(in.filtered, in.showSections, limit);
        const auto& current = m_rows->rows();
        same = wanted.size() == current.size();
        for (std::size_t i = 0; same && i < wanted.size(); ++i)
            same = sameListRow(wanted[i], in.filtered, current[i], m_rows->results());
    }
    m_token = fresh;
    if (!same || initial) {
        m_lastFiltered = in.filtered;
        m_rows->reset(in.filtered, EntryListLayout::rows(in.filtered, in.showSections, limit));
    } else {
        m_lastFiltered = in.filtered;
        m_view->viewport()->update();
    }
    if (resetChanged || initial)
        m_view->scrollToTop();
    m_lastResetID = in.resetID;
    if (!initial && in.selectedID != m_lastSelected)
        scrollStackedToSelection(in.selectedID);
    m_lastSelected = in.selectedID;
    m_lastPreviewTarget = in.previewTargetID;
    reportPreviewAnchor();
    reportSelectedAnchor();
}

void ListCoordinator::scrollStackedToSelection(const std::optional<QUuid>& id)
{
    if (!id || !m_in.wantsScroll)
        return;
    m_in.wantsScroll = false;
    if (m_model)
        m_model->selection().setWantsScrollToSelection(false);
    m_indicator->noteActivity();
    const qsizetype before = m_render.limit();
    const bool added = m_render.ensureRendered(resultPosition(*id), m_lastFiltered.size());
    if (m_render.limit() != before) {
        const qsizetype limit = std::min(m_render.limit(), m_lastFiltered.size());
        m_rows->reset(m_lastFiltered, EntryListLayout::rows(m_lastFiltered, m_in.showSections, limit));
    }
    const QUuid target = *id;
    auto scroll = [this, target] {
        if (const auto row = m_rows->rowOf(target))
            m_view->scrollRowToVisible(*row);
    };
    if (added)
        QTimer::singleShot(0, this, scroll);
    else
        scroll();
}

void ListCoordinator::stackedRowsPainted(qsizetype first, qsizetype last)
{
    const qsizetype before = m_render.limit();
    const qsizetype count = m_lastFiltered.size();
    for (qsizetype row = first; row <= last; ++row) {
        if (m_rows->isEntryRow(row))
            m_render.rowAppeared(m_rows->rows()[static_cast<std::size_t>(row)].result, count);
    }
    // The end sentinel stands just after the last row: it is in view when the last row is.
    if (before == m_render.limit() && last + 1 == m_rows->rowCount() && m_render.showsSentinel(count))
        m_render.sentinelAppeared();
    if (m_render.limit() != before && !m_renderGrowthQueued) {
        // Rows are never replaced in the middle of a paint.
        m_renderGrowthQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_renderGrowthQueued = false;
            const qsizetype limit = std::min(m_render.limit(), m_lastFiltered.size());
            m_rows->reset(m_lastFiltered, EntryListLayout::rows(m_lastFiltered, m_in.showSections, limit));
            syncHoverProbes();
        });
    }
}

bool ListCoordinator::rowsMatch(const PopupRows& results)
{
    const qsizetype prefix = std::min(m_windowLimit, results.size());
    const PopupRows& shown = m_rows->results();
    qsizetype k = 0;
    for (const ListRow& row : m_rows->rows()) {
        if (!row.isEntry())
            continue;
        if (k >= prefix)
            return false;
        const ClipboardEntry& a = shown.at(row.result);
        const ClipboardEntry& b = results.at(k);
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
    m_rows->reset(results, EntryListLayout::rows(results, showSections, m_windowLimit));
    const std::optional<QUuid> target = m_washTarget;
    m_view->setWash(target ? m_rows->rowOf(target) : std::nullopt, m_washColor);
}

std::optional<bool> ListCoordinator::updateRowsInPlace(const PopupRows& results, bool showSections)
{
    std::vector<ListRow> fresh = EntryListLayout::rows(results, showSections, m_windowLimit);
    const std::optional<ListRowEdits> edits = ListRowEdits::between(m_rows->rows(), m_rows->results(), fresh, results);
    if (!edits)
        return std::nullopt;
    m_lastFiltered = results;
    m_rows->update(results, std::move(fresh), *edits);
    if (edits->isEmpty())
        return false;
    const std::optional<QUuid> target = m_washTarget;
    m_view->setWash(target ? m_rows->rowOf(target) : std::nullopt, m_washColor);
    return true;
}

bool ListCoordinator::rowsShowSections() const
{
    const auto& rows = m_rows->rows();
    return !rows.empty() && rows.front().kind == ListRow::Kind::pinnedHeader;
}

qsizetype ListCoordinator::resultPosition(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_lastFiltered.size(); ++i) {
        if (m_lastFiltered.at(i).id == id)
            return i;
    }
    return -1;
}

void ListCoordinator::materializeSelection(const std::optional<QUuid>& selected, const PopupRows&)
{
    if (!selected || m_rows->rowOf(selected))
        return;
    const qsizetype position = resultPosition(*selected);
    if (position >= 0)
        growWindow(position);
}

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

bool ListCoordinator::growWindow(qsizetype index)
{
    if (m_mode != Mode::table)
        return false;
    if (ListNoteGuard::defersWindowGrowth(m_in.editingNoteID)) {
        ListNoteGuard::log(QStringLiteral("window growth"), m_in.editingNoteID);
        return false;
    }
    const auto limit = ListWindow::grownLimit(m_windowLimit, m_lastFiltered.size(), index);
    if (!limit)
        return false;
    m_windowLimit = *limit;
    rebuildRows(m_lastFiltered, rowsShowSections());
    return true;
}

void ListCoordinator::applyWash(const std::optional<QUuid>& target)
{
    if (target == m_washTarget) {
        // The colour follows the scheme even when the target stays.
        m_view->setWash(m_view->washedRow(), m_washColor);
        return;
    }
    m_washTarget = target;
    m_view->setWash(target ? m_rows->rowOf(target) : std::nullopt, m_washColor);
}

// --- Row refreshes ---

void ListCoordinator::reloadRows(QList<int> rows, bool skipEditingRow)
{
    if (skipEditingRow) {
        if (const auto editing = m_rows->rowOf(m_in.editingNoteID))
            rows.removeAll(*editing);
    }
    if (rows.isEmpty())
        return;
    m_rows->refresh(rows);
}

void ListCoordinator::refreshChangedRows(
    const QList<std::optional<QUuid>>& ids, const QList<std::optional<QUuid>>& plainIDs)
{
    const QList<int> rows = rowIndexes(ids, m_rows->indexByID());
    const QList<int> plain = rowIndexes(plainIDs, m_rows->indexByID());
    if (rows.isEmpty() && plain.isEmpty())
        return;
    QList<int> set;
    for (const int row : rows) {
        set.append(row);
        if (row > 0 && m_rows->isEntryRow(row - 1))
            set.append(row - 1);
    }
    set.append(plain);
    reloadRows(set, true);
}

void ListCoordinator::refreshEntryRows(const QList<std::optional<QUuid>>& ids, bool skipEditingRow)
{
    reloadRows(rowIndexes(ids, m_rows->indexByID()), skipEditingRow);
}

void ListCoordinator::refreshVisibleRows()
{
    const auto [first, end] = m_view->visibleRows();
    QList<int> rows;
    for (qsizetype row = first; row < end; ++row)
        rows.append(static_cast<int>(row));
    if (!rows.isEmpty())
        reloadRows(rows, true);
}

void ListCoordinator::deferHoverRefresh(
    const QList<std::optional<QUuid>>& ids, const QList<std::optional<QUuid>>& plainIDs)
{
    m_deferredIDs.append(ids);
    m_deferredPlainIDs.append(plainIDs);
    if (m_deferredScheduled)
        return;
    m_deferredScheduled = true;
    QMetaObject::invokeMethod(this, &ListCoordinator::flushDeferredHover, Qt::QueuedConnection);
}

void ListCoordinator::flushDeferredHover()
{
    if (!m_deferredScheduled)
        return;
    m_deferredScheduled = false;
    const auto ids = std::exchange(m_deferredIDs, {});
    const auto plain = std::exchange(m_deferredPlainIDs, {});
    refreshChangedRows(ids, plain);
}

// --- Scrolling and anchors ---

void ListCoordinator::scrollToSelection(const std::optional<QUuid>& id)
{
    if (!id)
        return;
    if (!m_rows->rowOf(id)) {
        const qsizetype position = resultPosition(*id);
        if (position >= 0)
            growWindow(position);
    }
    if (const auto row = m_rows->rowOf(id)) {
        m_view->scrollRowToVisible(*row);
        m_indicator->noteActivity();
        m_in.wantsScroll = false;
        if (m_model)
            m_model->selection().setWantsScrollToSelection(false);
    }
}

void ListCoordinator::clipBoundsDidChange()
{
    if (m_mode == Mode::table && m_windowLimit < m_lastFiltered.size()) {
        const auto [first, end] = m_view->visibleRows();
        if (end > first)
            growWindow(end);
    }
    reportPreviewAnchor();
    reportSelectedAnchor();
    placeNoteField();
    syncHoverProbes();
}

void ListCoordinator::userScrolled()
{
    if (m_model)
        m_model->selection().noteUserScroll(pointerOnScreen());
}

void ListCoordinator::anchorsAfterWindowMove()
{
    reportPreviewAnchor();
    reportSelectedAnchor();
    syncHoverProbes();
}

std::optional<QRectF> ListCoordinator::rowRectInWindow(qsizetype row) const
{
    if (!m_view->isVisible())
        return std::nullopt;
    const QRect rect = m_view->rowRect(row);
    const QPoint topLeft = m_view->viewport()->mapTo(m_view->window(), rect.topLeft());
    return QRectF(QPointF(topLeft), QSizeF(rect.size()));
}

void ListCoordinator::reportPreviewAnchor()
{
    if (!m_callbacks.onSelectedRowAnchor)
        return;
    const auto row = m_rows->rowOf(m_lastPreviewTarget);
    const auto rect = row ? rowRectInWindow(*row) : std::nullopt;
    if (rect)
        m_callbacks.onSelectedRowAnchor(rect->center().y());
    else if (m_mode == Mode::table)
        m_callbacks.onSelectedRowAnchor(std::nullopt);
}

void ListCoordinator::reportSelectedAnchor()
{
    if (!m_callbacks.onSelectedRowMenuAnchor)
        return;
    const auto row = m_rows->rowOf(m_in.selectedID);
    const auto rect = row ? rowRectInWindow(*row) : std::nullopt;
    const bool logging = ListAnchors::logEnabled();
    if (rect) {
        if (logging) {
            const double contentHeight = m_view->window()->height();
            ListAnchors::log(ListAnchors::selectedLine(*rect, *row, contentHeight, m_view->window()->isVisible()));
        }
        m_callbacks.onSelectedRowMenuAnchor(rect);
        return;
    }
    if (logging)
        ListAnchors::log(ListAnchors::missingLine(true, m_in.selectedID, row.value_or(-1), m_view->isVisible()));
    if (m_mode == Mode::table)
        m_callbacks.onSelectedRowMenuAnchor(std::nullopt);
}

// --- Rows for the view ---

} // namespace tovanel
