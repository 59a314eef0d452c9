#include "popup/views/list/ListCoordinator.h"

#include "collections/CollectionStore.h"
#include "popup/model/ListNoteGuard.h"
#include "popup/model/ListRows.h"
#include "popup/model/MarksModel.h"
#include "popup/model/PopupModel.h"
#include "popup/model/RowLineCache.h"
#include "popup/model/RowNoteLine.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/list/InlineNoteField.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListTableView.h"
#include "popup/views/rows/SelectionBackground.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/LogicalHoverProbe.h"
#include "ui/ScrollIndicator.h"
#include "ui/SectionHeader.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"

#include <QAbstractItemDelegate>
#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>

namespace tovanel {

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

bool sameID(const std::optional<QUuid>& a, const QUuid& b)
{
    return a && *a == b;
}

PopupScreenPoint pointerOnScreen()
{
    const QPointF p = QtScreenLayout().mouseLocation();
    return {p.x(), p.y()};
}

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
    m_view->onUserScroll = [this] { userScrolled(); };
    m_view->onBoundsChanged = [this] { clipBoundsDidChange(); };
    m_view->onWindowMoved = [this] { anchorsAfterWindowMove(); };
    if (m_mode == Mode::stacked)
        m_view->onRowsPainted = [this](qsizetype first, qsizetype last) { stackedRowsPainted(first, last); };
    m_indicator = OverlayScrollIndicator::install(m_view);

    m_noteField = new InlineNoteField(m_view->viewport());
    m_noteField->hide();
    m_noteField->onTextEdited = [this](const QString& text) {
        if (m_model)
            m_model->setEditingNoteText(text);
    };
    m_noteField->onCommit = [this] {
        if (m_model && m_fieldEditingID)
            m_model->finishInlineNoteEdit(*m_fieldEditingID);
    };

    m_clock = [] { return Timestamp::fromDateTime(QDateTime::currentDateTimeUtc()); };
    m_modifiers = [] { return QGuiApplication::queryKeyboardModifiers(); };
}

ListCoordinator::~ListCoordinator() = default;

// --- Update ---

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
            m_token = fresh;
            if (onlyQuery && rowsMatch(in.filtered)) {
                if (in.wantsScroll && in.selectedID == m_lastSelected)
                    scrollToSelection(in.selectedID);
            } else {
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
        m_model->setWantsScrollToSelection(false);
    m_indicator->noteActivity();
    const bool added = m_render.ensureRendered(resultPosition(*id), m_lastFiltered.size());
    const qsizetype limit = std::min(m_render.limit(), m_lastFiltered.size());
    if (static_cast<qsizetype>(m_rows->rows().size()) < limit + 2 && limit != m_rows->results().size())
        m_rows->reset(m_lastFiltered, EntryListLayout::rows(m_lastFiltered, m_in.showSections, limit));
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
            m_model->setWantsScrollToSelection(false);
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
        m_model->noteUserScroll(pointerOnScreen());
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

double ListCoordinator::rowHeight(qsizetype row) const
{
    const double scale = m_started ? m_in.environment.uiScale : 1.0;
    if (row < 0 || row >= static_cast<qsizetype>(m_rows->rows().size()))
        return 32 * scale;
    const ListRow& r = m_rows->rows()[static_cast<std::size_t>(row)];
    switch (r.kind) {
    case ListRow::Kind::pinnedHeader:
        return 24 * scale;
    case ListRow::Kind::recentHeader:
        return 32 * scale;
    case ListRow::Kind::entry:
        break;
    }
    return ClipRowMetrics::metrics(m_rows->results().at(r.result), m_in.largeImageThumbnails, scale).rowHeight;
}

bool ListCoordinator::isSelectableRow(qsizetype row) const
{
    return m_rows->isEntryRow(row);
}

ClipRowRender ListCoordinator::renderFor(qsizetype row)
{
    ClipRowRender r;
    const ClipboardEntry* entry = m_rows->entryAt(row);
    if (!entry)
        return r;
    const QUuid& id = entry->id;
    r.entry = *entry;
    r.index = m_rows->rows()[static_cast<std::size_t>(row)].accel;
    r.selected = sameID(m_in.selectedID, id);
    r.query = m_in.highlightQuery;
    r.maskSensitive = m_in.maskSensitive;
    r.maskLinks = m_in.maskLinks;
    r.largeImageThumbnail = m_in.largeImageThumbnails;
    r.showTypeIcons = m_in.showTypeIcons;
    r.showCollectionMarkers = m_in.showCollectionMarkers;
    r.titleWeight = m_in.titleWeight;
    r.canReorder = m_in.canReorder;
    r.hoverInactive = m_in.hoverInactive;
    r.hovered = sameID(m_in.hoveredID, id);
    if (m_mode == Mode::table) {
        r.belowActive = isBelowActive(
            m_rows->rows(), m_rows->results(), row, m_in.selectedID, m_in.hoveredID, m_in.hoverInactive);
    } else {
        const qsizetype position = m_rows->rows()[static_cast<std::size_t>(row)].result;
        r.belowActive = isBelowActiveAt(m_rows->results(), position, m_in.showSections,
            leadingPinnedCount(m_rows->results()), m_in.selectedID, m_in.hoveredID, m_in.hoverInactive);
    }
    r.editingNote = sameID(m_in.editingNoteID, id);
    r.measuresTruncation = sameID(m_in.previewTargetID, id);
    r.marked = m_in.markedIDs.contains(id);
    if (m_model) {
        if (CollectionStore* collections = m_model->collections())
            r.membershipColorIDs = collections->membershipColors(id);
        const PopupModel::RowMarkState state = m_model->rowMarkState(*entry, m_in.preserveRichContent);
        r.bulkCount = static_cast<int>(state.bulkCount);
        r.pinAllTarget = state.pinAllTarget;
        r.canCopyPlain = state.canCopyPlain;
        r.canShare = state.canShare;
    }
    r.washDrawnExternally = m_mode == Mode::table;
    return r;
}

ClipRowText ListCoordinator::textFor(const ClipboardEntry& entry) const
{
    const bool ms = m_in.maskSensitive;
    const bool ml = m_in.maskLinks;
    const QString& query = m_in.highlightQuery;
    ClipRowText text;
    const RowLineCache::LineHighlight line = RowLineCache::lineHighlight(entry, ms, ml, query);
    text.line = line.line;
    text.lineRanges = line.ranges;
    if (const auto evidence = RowLineCache::ocrEvidence(entry, ms, ml, query)) {
        text.line = evidence->display;
        text.lineRanges = evidence->highlightRanges;
    }
    text.note = RowLineCache::note(entry, ms, ml);
    const RowNoteLine::Styled note
        = RowNoteLine::lineStyle(text.note, RowLineCache::rowExcerpt(entry, ms, ml, query), query);
    text.noteDisplay = note.text;
    text.noteRanges = note.ranges;
    return text;
}

ClipRowPaintContext ListCoordinator::paintContext() const
{
    ClipRowPaintContext context;
    context.environment = ViewEnvironment::of(m_view);
    context.environment.colorScheme = m_in.environment.scheme;
    context.environment.uiScale = m_in.environment.uiScale;
    context.environment.accent = m_in.environment.accent;
    context.environment.theme = m_in.environment.theme;
    context.environment.showsPointerHandCursor = false;
    context.now = QDateTime::currentDateTime();
    return context;
}

void ListCoordinator::paintRow(QPainter& painter, const QRectF& rect, qsizetype row)
{
    if (!m_started || row < 0 || row >= static_cast<qsizetype>(m_rows->rows().size()))
        return;
    const ListRow& r = m_rows->rows()[static_cast<std::size_t>(row)];
    if (!r.isEntry()) {
        paintHeader(painter, rect, r.kind == ListRow::Kind::pinnedHeader);
        return;
    }
    const ClipRowRender render = renderFor(row);
    const ClipRowText text = textFor(render.entry);
    const ClipRowPaintContext context = paintContext();
    const ClipRowLayout layout = ClipRowPainter::layout(render, text, rect, context);
    ClipRowPainter::paint(painter, layout, render, text, context);
    if (render.measuresTruncation && m_callbacks.onRowTruncation) {
        const bool truncated = truncationReading(layout.lineNaturalWidth, layout.line.width());
        const std::pair<QUuid, bool> reading {render.entry.id, truncated};
        if (m_lastTruncation != reading) {
            m_lastTruncation = reading;
            m_callbacks.onRowTruncation(reading.first, reading.second);
        }
    }
}

void ListCoordinator::paintHeader(QPainter& painter, const QRectF& rect, bool pinned) const
{
    const double s = m_in.environment.uiScale;
    const QColor ink = Palette::textQuaternary().resolve(m_in.environment.scheme);
    const QString title = pinned ? tr("Pinned", "List section header for pinned clips.")
                                 : tr("Recent", "List section header for recent (non-pinned) clips.");
    const QFont font = sectionHeaderFont(10 * s);
    const QFontMetricsF metrics(font);
    const double bottom = rect.bottom() - 3;
    const double textTop = bottom - metrics.height();
    double x = rect.left() + 11;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (pinned) {
        const double size = 8.5 * s;
        const QRectF glyph(x, textTop + (metrics.height() - size) / 2, size, size);
        drawSymbol(painter, glyph, u"pin.fill", size, ink);
        x = glyph.right() + 5;
    }
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(x, textTop, rect.right() - x - 11, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
        sectionHeaderText(title, true));
    painter.restore();
}

// --- Pointer ---

void ListCoordinator::rowPressed(qsizetype row, const QPointF& point, const QRectF& rect, Qt::MouseButton button)
{
    const ClipboardEntry* entry = m_rows->entryAt(row);
    if (!entry || button != Qt::LeftButton)
        return;
    const ClipboardEntry e = *entry;
    const ClipRowRender render = renderFor(row);
    const ClipRowLayout layout
        = ClipRowPainter::layout(render, textFor(e), QRectF(QPointF(0, 0), rect.size()), paintContext());
    if (layout.front == ClipRowLayout::Front::actions) {
        if (const auto action = layout.actionAt(point)) {
            switch (*action) {
            case RowHoverAction::details:
                if (m_callbacks.onPreview)
                    m_callbacks.onPreview(e);
                return;
            case RowHoverAction::copy:
                if (m_callbacks.onCopyEntry)
                    m_callbacks.onCopyEntry(e);
                return;
            case RowHoverAction::pin:
                if (m_model)
                    m_model->togglePinTargets(e.id);
                return;
            }
        }
    }
    handleTap(e);
}

void ListCoordinator::handleTap(const ClipboardEntry& entry)
{
    if (!m_model)
        return;
    if (m_model->editingNoteID())
        m_model->commitInlineNoteEdit(false);
    const Qt::KeyboardModifiers modifiers = m_modifiers();
    if (modifiers & Qt::ControlModifier) {
        m_lastClick.reset();
        m_model->toggleMark(entry.id);
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        m_lastClick.reset();
        m_model->extendMarksToRow(entry.id);
        return;
    }
    m_model->marks().clear();
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    const bool isDouble = RowClick::isDoubleClick(m_lastClick, entry.id, m_clock(), interval);
    m_model->setSelectedID(entry.id);
    if (isDouble && m_callbacks.onActivate)
        m_callbacks.onActivate(entry);
}

void ListCoordinator::syncHoverProbes()
{
    const auto [first, end] = m_view->isVisible() ? m_view->visibleRows() : std::pair<qsizetype, qsizetype> {0, 0};
    std::map<QUuid, std::unique_ptr<LogicalHoverProbe>> kept;
    for (qsizetype row = first; row < end; ++row) {
        const ClipboardEntry* entry = m_rows->entryAt(row);
        if (!entry)
            continue;
        const QUuid id = entry->id;
        auto it = m_probes.find(id);
        std::unique_ptr<LogicalHoverProbe> probe;
        if (it != m_probes.end()) {
            probe = std::move(it->second);
        } else {
            probe = std::make_unique<LogicalHoverProbe>(m_view->viewport(), [this, id](bool hovered) {
                if (m_model)
                    m_model->handleRowHover(id, hovered, pointerOnScreen());
            });
        }
        probe->setRect(QRectF(m_view->rowRect(row)));
        kept.emplace(id, std::move(probe));
    }
    m_probes = std::move(kept);
}

// --- Inline note ---

void ListCoordinator::placeNoteField()
{
    const auto row = m_rows->rowOf(m_in.editingNoteID);
    std::optional<QRectF> field;
    if (row) {
        const QRect rect = m_view->rowRect(*row);
        if (rect.intersects(m_view->viewport()->rect())) {
            const ClipRowRender render = renderFor(*row);
            const ClipRowLayout layout = ClipRowPainter::layout(render, textFor(render.entry), rect, paintContext());
            if (layout.note && layout.note->field)
                field = layout.note->field;
        }
    }
    if (!field) {
        m_fieldEditingID.reset();
        if (m_noteField->isVisible())
            m_noteField->hide();
        return;
    }
    const bool starting = m_fieldEditingID != m_in.editingNoteID;
    m_fieldEditingID = m_in.editingNoteID;
    const bool selLight
        = sameID(m_in.selectedID, *m_fieldEditingID) && selectionIsFilled(m_in.environment.theme.selection);
    m_noteField->setTextColor(RowNoteLine::colors(m_in.environment.scheme, m_in.environment.theme, selLight).fieldText);
    if (starting)
        m_noteField->setFontSize(RowNoteLine::metrics(m_in.environment.uiScale).fontSize);
    m_noteField->setBoundText(m_in.editingNoteText);
    m_noteField->setGeometry(field->toAlignedRect());
    if (!m_noteField->isVisible())
        m_noteField->show();
    if (starting)
        m_noteField->requestFocus();
}

} // namespace tovanel
