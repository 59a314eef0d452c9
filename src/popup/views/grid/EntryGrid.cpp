/*
 * Shows the popup's results as a scrolling grid of tiles and turns pointer input on them into
 * selection, marks, drags, menus and row actions. Signals from the model and settings collapse
 * into one queued refreshNow, which copies their state into m_in and m_rows, rebuilds m_geometry,
 * then repaints and brings the hover probes, button strip and selected tile's anchor up to date.
 * Painting, hit testing and accessibility read that copy through renderAt and tileRect, so they
 * work on the same rows between refreshes. m_window limits how many rows get a tile and grows as
 * tiles or the end marker come on screen.
 */
#include "popup/views/grid/EntryGrid.h"

#include "collections/CollectionStore.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/model/PopupModel.h"
#include "popup/model/list/ListReloadToken.h"
#include "popup/model/list/ListRows.h"
#include "popup/model/list/RowLineCache.h"
#include "popup/model/notes/RowNoteLine.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/views/grid/GridAccessible.h"
#include "popup/views/grid/GridHoverStrip.h"
#include "popup/views/grid/GridTileActions.h"
#include "popup/views/list/ListCoordinatorSupport.h"
#include "popup/views/list/RowActionWiring.h"
#include "popup/views/rows/ClipRowAccessible.h"
#include "popup/views/rows/RowMenuTarget.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "popup/views/rows/SpokenLabels.h"
#include "settings/AppSettings.h"
#include "ui/ActiveDescendantEvent.h"
#include "ui/EasedFlag.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/hover/LogicalHoverProbe.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QWheelEvent>

#include <cmath>

namespace tovanel {

using listsupport::pointerOnScreen;
using listsupport::sameID;

namespace {

constexpr int kPreviewMaxPixel = 480;

} // namespace

EntryGrid::EntryGrid(PopupModel* model, AppSettings* settings, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_model(model)
    , m_settings(settings)
    , m_previews(new RowThumbnailSource(nullptr, nullptr, nullptr, this))
{
    m_previews->setMaxPixel(kPreviewMaxPixel);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Neither the scroll area nor its viewport fills its background; if either did, it would cover
    // what lies behind the tiles.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    // A click on the grid must not take the keyboard from the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setSingleStep(24);
    // A drag of the thumb or a step of the bar is the user's scroll; setting the value from code is not.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int) { userScrolled(); });
    m_indicator = OverlayScrollIndicator::install(this);
    // The hovered button is painted by paintEvent, not by the strip, so a change in the strip has
    // to repaint the tile it covers. The entry may have left the results by then, hence the
    // position check.
    m_strip = std::make_unique<GridHoverStrip>(viewport(), [this] {
        if (const auto tile = m_strip->tile()) {
            const qsizetype position = positionOf(*tile);
            if (position >= 0)
                viewport()->update(tileRect(position).toAlignedRect());
        }
    });
    GridAccessible::install(viewport(), this);
    // Neither connection looks at which image arrived, so the whole viewport is repainted. Using
    // the viewport as context ends the connection when the viewport is destroyed, which matters
    // for the shared source because it is not owned here.
    connect(m_previews, &RowThumbnailSource::imageReady, viewport(), [viewport = viewport()] { viewport->update(); });
    connect(&RowThumbnailSource::shared(), &RowThumbnailSource::imageReady, viewport(),
        [viewport = viewport()] { viewport->update(); });

    m_flashClock.start();
    m_flashTimer.setInterval(16);
    // The repaint is requested before the check, so the tick that finds the flash over still
    // causes one last paint, without the badge. After that the timer stops itself and
    // copyWithFlash has to start it again.
    connect(&m_flashTimer, &QTimer::timeout, this, [this] {
        viewport()->update();
        if (!m_flash.isActive(flashClock())) {
            m_flash.prune(flashClock());
            m_flashTimer.stop();
        }
    });
    // These three hooks are called without a null check, so they must hold a callable from
    // construction on. Clicks and drags go through them rather than straight to the system, which
    // lets the time, the modifiers and the drag be replaced.
    m_clock = [] { return Timestamp::fromDateTime(QDateTime::currentDateTimeUtc()); };
    m_modifiers = [] { return QGuiApplication::keyboardModifiers(); };
    m_dragStarter = [](QWidget* source, const ClipboardEntry& entry, bool rich) { startRowDrag(source, entry, rich); };
    follow();
}

EntryGrid::~EntryGrid()
{
    // The probes and the strip go first, while the viewport they were made on and the members
    // their callbacks read still exist. The accessible tiles were registered by hand, so they are
    // released by the ids kept for them.
    m_probes.clear();
    m_strip.reset();
    for (const QAccessible::Id id : std::as_const(m_accessibleTiles))
        QAccessible::deleteAccessibleInterface(id);
}

// --- Following the model ---

void EntryGrid::follow()
{
    if (!m_model)
        return;
    PopupModel* model = m_model;
    // Each of these signals only asks for a refresh; refreshNow works out what changed by
    // comparing values. A new input read there needs its signal connected here, or the tiles stay
    // stale until some other signal fires.
    for (const auto signal : {&PopupModel::listResetIDChanged, &PopupModel::relativeTimeRevalidationNonceChanged,
             &PopupModel::animationsArmedChanged})
        connect(model, signal, this, &EntryGrid::scheduleRefresh);
    for (const auto signal : {&PopupSelection::hoveredIDChanged, &PopupSelection::listWindowEpochChanged,
             &PopupSelection::lastInteractionChanged})
        connect(&model->selection(), signal, this, &EntryGrid::scheduleRefresh);
    // The keyboard's scroll request is a plain field of the model, set just before the selection changes: it is read
    // here, at the change, since the list (hidden behind the grid) may answer it first.
    connect(&model->selection(), &PopupSelection::selectedIDChanged, this, [this] {
        // The request is latched in m_scrollPending because the refresh runs later from the event
        // queue, when the model's own flag may already be cleared. While the grid is hidden
        // nothing is latched, so keyboard moves made then do not scroll it.
        if (m_model && isVisible() && m_model->selection().wantsScrollToSelection())
            m_scrollPending = true;
        scheduleRefresh();
    });
    for (const auto signal :
        {&PopupResults::resultsChanged, &PopupResults::highlightEpochChanged, &PopupResults::uiSuspendedChanged})
        connect(&model->results(), signal, this, &EntryGrid::scheduleRefresh);
    connect(&model->marks(), &MarksModel::markedIDsChanged, this, &EntryGrid::scheduleRefresh);
    connect(&model->layers(), &PopupLayers::routeChanged, this, &EntryGrid::scheduleRefresh);
    if (m_settings) {
        for (const auto signal : {&AppSettings::blurSensitiveChanged, &AppSettings::blurSensitiveLinksChanged,
                 &AppSettings::listTextWeightChanged, &AppSettings::preserveRichContentChanged})
            connect(m_settings, signal, this, &EntryGrid::scheduleRefresh);
    }
}

// Collapses a burst of signals into one refresh: a single key press may change the selection, the
// hover and the last interaction, yet refreshNow runs once. Queuing also lets the code that raised
// the signal finish its other changes first.
void EntryGrid::scheduleRefresh()
{
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &EntryGrid::refreshNow, Qt::QueuedConnection);
}

void EntryGrid::refreshNow()
{
    // Cleared before the early return as well. If a refresh skipped while hidden or suspended left
    // the flag set, scheduleRefresh would ignore every later request.
    m_refreshQueued = false;
    // Hidden, the grid waits: showing it refreshes.
    if (!m_model || !isVisible() || m_model->results().uiSuspended())
        return;
    PopupModel& model = *m_model;
    // True for the first refresh after construction or after resetViewState. It forces the rows to
    // be fetched and keeps the grid from scrolling to a selection made earlier.
    const bool initial = !m_started;
    m_started = true;

    // The inputs are gathered in a fresh value and replace m_in as a whole, so nothing from the
    // last refresh survives. Without settings, the default values of Inputs stand.
    Inputs in;
    in.selectedID = model.selection().selectedID();
    in.hoveredID = model.selection().hoveredID();
    in.query = model.results().rowHighlightQuery();
    if (m_settings) {
        in.maskSensitive = m_settings->blurSensitive();
        in.maskLinks = m_settings->blurSensitiveLinks();
        in.preserveRichContent = m_settings->preserveRichContent();
        in.titleWeight = listTitleWeight(static_cast<int>(m_settings->listTextWeight()));
    }
    in.hoverInactive = model.selection().suppressesHover();
    in.marked = model.marks().markedIDs();
    m_in = in;

    // A new epoch resets the window before relayout runs, so the geometry below is already built
    // from the reset limit.
    const qint64 epoch = model.selection().listWindowEpoch();
    if (m_lastEpoch != epoch) {
        m_lastEpoch = epoch;
        m_window.reset();
    }
    const qint64 dataVersion = model.results().visibleStoreVersion();
    const qint64 resultsEpoch = model.results().visibleResultsEpoch();
    const qint64 membership = model.results().visibleMembershipVersion();
    // The entries are fetched again only when one of the three versions moved or the grid has just
    // started. A refresh caused by hover or selection alone keeps the present m_rows and can
    // repaint just the tiles that differ.
    const bool rowsChanged = initial || dataVersion != m_lastDataVersion || resultsEpoch != m_lastResultsEpoch
        || membership != m_lastMembershipVersion;
    m_lastDataVersion = dataVersion;
    m_lastResultsEpoch = resultsEpoch;
    m_lastMembershipVersion = membership;
    if (rowsChanged) {
        m_rows = model.results().filteredEntries();
        m_leadingPinned = leadingPinnedCount(m_rows);
    }
    // Taken before relayout and growForVisibleTiles, since both may replace m_geometry and the
    // comparison further down has to cover the two together.
    const GridGeometry before = m_geometry;
    relayout();
    const qint64 resetID = model.listResetID();
    if (m_lastResetID != resetID) {
        m_lastResetID = resetID;
        // Changing the value calls scrollContentsBy at once, which repaints and syncs from inside
        // this refresh. It therefore has to come after m_in, m_rows and m_geometry have been
        // updated.
        verticalScrollBar()->setValue(0);
    }
    growForVisibleTiles();

    if (initial) {
        // Shown: no scroll to the selection, only to later keyboard moves.
        m_lastSelected = in.selectedID;
        m_scrollPending = false;
    } else if (in.selectedID != m_lastSelected) {
        m_lastSelected = in.selectedID;
        if (in.selectedID && m_scrollPending)
            scrollToSelection(*in.selectedID);
        // Dropped whether or not a scroll took place, so a request counts for one selection
        // change. Otherwise a later click, which asks for no scroll, would use up the old request
        // and move the tile from under the pointer.
        m_scrollPending = false;
        // Screen readers hear the selected tile as the grid's active descendant: the search field keeps the focus.
        if (in.selectedID && !rowsChanged && window()->isVisible())
            announceActiveDescendant(viewport(), accessibleTile(positionOf(*in.selectedID)));
    }
    // A change of layout can move tiles whose renders are equal to the last ones. Comparing
    // renders alone would leave them drawn at their old places, so a geometry change repaints
    // everything.
    const bool geometryChanged = before.width != m_geometry.width || before.tileHeight != m_geometry.tileHeight
        || before.tileCount != m_geometry.tileCount || before.columns != m_geometry.columns;
    repaintChangedTiles(rowsChanged || geometryChanged);
    syncAfterViewChange();
}

// --- Layout ---

double EntryGrid::contentTop() const
{
    return verticalScrollBar()->value();
}

// Rebuilds the geometry from the viewport's width, the scale and the number of rows the window
// admits. With a limit of 60 and 25 rows there are 25 tiles; with 500 rows there are 60. It must
// run after a change to any of these, before tile rects are read.
void EntryGrid::relayout()
{
    const double scale = ViewEnvironment::of(this).uiScale;
    const qsizetype count = m_rows.size();
    const qsizetype tiles = std::min(m_window.limit(), count);
    m_geometry = GridGeometry::make(
        viewport()->width(), scale, GridTileLayout::tileHeight(scale), tiles, m_window.showsSentinel(count));
    const int page = viewport()->height();
    const int content = static_cast<int>(std::ceil(m_geometry.contentHeight()));
    verticalScrollBar()->setPageStep(page);
    // Content 1000 high in a page of 400 scrolls from 0 to 600, and content of 300 gives 0 to 0,
    // so it does not scroll. A narrower range can clamp the value and re-enter through
    // scrollContentsBy, so m_geometry has to be assigned before this call.
    verticalScrollBar()->setRange(0, std::max(0, content - page));
    // The model hears the column count only from a visible grid with a real width, and only when
    // it differs from the last one written. showEvent clears m_writtenColumns so that the count is
    // written again on each showing.
    if (m_model && isVisible() && m_writtenColumns != m_geometry.columns && viewport()->width() > 0) {
        m_writtenColumns = m_geometry.columns;
        m_model->selection().setGridColumns(m_geometry.columns);
    }
}

QRectF EntryGrid::tileRect(qsizetype position) const
{
    // Turns content coordinates into viewport coordinates: a tile at y 500 with the bar at 320 is
    // drawn at y 180. The result goes out of date with the next scroll or layout.
    const QRectF rect = m_geometry.tileRect(position);
    return rect.isNull() ? rect : rect.translated(0, -contentTop());
}

std::pair<qsizetype, qsizetype> EntryGrid::visibleTiles() const
{
    // The range is half open: callers loop from first up to, but not including, end.
    return m_geometry.tilesIn(contentTop(), contentTop() + viewport()->height());
}

qsizetype EntryGrid::tileAtViewport(const QPointF& point) const
{
    // The inverse of tileRect: a pointer at y 180 with the bar at 320 hits content y 500. Callers
    // take a negative result as no tile.
    return m_geometry.tileAt(point + QPointF(0, contentTop()));
}

// Returns -1 when the id is not among the results. A found position can still lie beyond the
// laid-out tiles, such as row 200 while the window admits 60, so callers that need a tile also
// compare it with the tile count or the visible range.
qsizetype EntryGrid::positionOf(const QUuid& id) const
{
    // The tiles on screen first (the selected and the hovered one are almost always there), then every result.
    const auto [first, end] = visibleTiles();
    for (qsizetype i = first; i < end && i < m_rows.size(); ++i) {
        if (m_rows.at(i).id == id)
            return i;
    }
    const qsizetype count = m_rows.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (m_rows.at(i).id == id)
            return i;
    }
    return -1;
}

// Reports the marker and the visible tiles to m_window and lays out again if its limit changed.
// Returns whether it did, which tells the caller that the geometry and the scroll range may be
// different.
bool EntryGrid::growForVisibleTiles()
{
    const qsizetype count = m_rows.size();
    const qsizetype before = m_window.limit();
    // The marker counts each time it comes on screen.
    const QRectF marker = m_geometry.markerRect();
    const bool markerVisible = m_geometry.marker && isVisible() && marker.bottom() > contentTop()
        && marker.top() < contentTop() + viewport()->height();
    if (markerVisible && !m_markerOnScreen)
        m_window.sentinelAppeared();
    // Remembering the last state makes this count arrivals, not calls: a marker that stays on
    // screen through ten scroll steps is reported once. hideEvent clears it, so the marker can
    // count again on the next showing.
    m_markerOnScreen = markerVisible;
    if (isVisible()) {
        const auto [first, end] = visibleTiles();
        for (qsizetype i = first; i < end; ++i)
            m_window.rowAppeared(i, count);
    }
    if (m_window.limit() == before)
        return false;
    relayout();
    viewport()->update();
    return true;
}

// --- Tiles ---

GridTileRender EntryGrid::renderAt(qsizetype position) const
{
    // A tile's state is gathered here because repaintChangedTiles compares two of these values to
    // decide what to redraw. A new visual input that is kept out of GridTileRender would change
    // without its tile being repainted. A position outside the rows gives a default render.
    GridTileRender r;
    if (position < 0 || position >= m_rows.size())
        return r;
    const ClipboardEntry& entry = m_rows.at(position);
    const QUuid& id = entry.id;
    r.entry = entry;
    r.index = GridLayout::tileNumber(position, entry.isPinned, m_leadingPinned);
    r.selected = sameID(m_in.selectedID, id);
    r.query = m_in.query;
    r.maskSensitive = m_in.maskSensitive;
    r.maskLinks = m_in.maskLinks;
    r.hoverInactive = m_in.hoverInactive;
    r.hovered = sameID(m_in.hoveredID, id);
    r.marked = m_in.marked.contains(id);
    r.titleWeight = m_in.titleWeight;
    if (m_model) {
        if (CollectionStore* collections = m_model->collections())
            r.membershipColorIDs = collections->membershipColors(id);
        const ActionTargets::RowMarkState state
            = m_model->actionTargets().rowMarkState(entry, m_in.preserveRichContent);
        r.bulkCount = static_cast<int>(state.bulkCount);
        r.pinAllTarget = state.pinAllTarget;
        r.canCopyPlain = state.canCopyPlain;
        r.canShare = state.canShare;
    }
    return r;
}

GridTilePaintContext EntryGrid::paintContext() const
{
    // Holds only what the tiles share. The flash, the hovered button and the eased amounts differ
    // from tile to tile and are filled in by paintEvent, and layoutAt adds the one that affects
    // its layout.
    GridTilePaintContext context;
    context.environment = ViewEnvironment::of(this);
    context.now = QDateTime::currentDateTimeUtc();
    context.previews = m_previews;
    context.offersDetails = m_model && m_model->layers().hasView(PopupView::detailPage);
    return context;
}

GridTileLayout EntryGrid::layoutAt(qsizetype position) const
{
    // Has to arrive at the same layout as paintEvent, since button hits and strip hints use these
    // rects. That is why copiedShowing is set here too; only the presence of a flash matters, so
    // the reduced-motion argument is simply false.
    GridTilePaintContext context = paintContext();
    if (position >= 0 && position < m_rows.size())
        context.copiedShowing = m_flash.look(m_rows.at(position).id, flashClock(), false).has_value();
    return GridTilePainter::layout(renderAt(position), tileRect(position), context);
}

// Starts or redirects the ease of one look of one tile. With no flag and no animation there is
// nothing to do, because the tile's own state already gives the final look.
void EntryGrid::easeLook(QHash<QUuid, EasedFlag*>& flags, const QUuid& id, bool from, bool to, bool animate)
{
    EasedFlag* flag = flags.value(id);
    if (!flag) {
        if (!animate)
            return;
        // The tile's hover and mark looks ease in and out over 0.12 s.
        static const MotionCurve tileEase {MotionCurve::Kind::easeInOut, 0.12};
        flag = new EasedFlag(
            tileEase,
            [this, id] {
                // Looked up again at every step of the ease, because the rows may have been
                // reordered, or the entry removed, since it began.
                const qsizetype position = positionOf(id);
                if (position >= 0)
                    viewport()->update(tileRect(position).toAlignedRect().adjusted(-1, -1, 1, 1));
            },
            this);
        // A new flag is first put at the look last painted, without animation, so the ease starts
        // from what the user sees. A flag that is already running skips this and turns towards its
        // new target.
        flag->set(from, false);
        flags.insert(id, flag);
    }
    flag->set(to, animate);
}

std::optional<double> EntryGrid::easedValue(const QHash<QUuid, EasedFlag*>& flags, const QUuid& id) const
{
    // Gives a value only while the ease is running; at rest the tile's own hover and mark state
    // decides the look.
    const EasedFlag* flag = flags.value(id);
    return flag && flag->isAnimating() ? std::optional<double>(flag->value()) : std::nullopt;
}

void EntryGrid::repaintChangedTiles(bool everything)
{
    // Looks that have finished easing are left to the tiles' own state.
    for (auto* flags : {&m_hoverLooks, &m_markLooks}) {
        for (auto it = flags->begin(); it != flags->end();) {
            if ((*it)->isAnimating()) {
                ++it;
                continue;
            }
            (*it)->deleteLater();
            it = flags->erase(it);
        }
    }
    const bool animate = ViewEnvironment::of(this).animates();
    const auto [first, end] = visibleTiles();
    // Collects the renders of the tiles visible now and then replaces m_painted, so tiles scrolled
    // away are forgotten. One that comes back has no earlier render: it is repainted but does not
    // ease. When hover moves from one visible tile to another, both renders differ and the dirty
    // region is just those two tiles.
    QHash<QUuid, GridTileRender> painted;
    QRegion dirty;
    for (qsizetype i = first; i < end; ++i) {
        GridTileRender render = renderAt(i);
        const QUuid id = render.entry.id;
        const auto old = m_painted.constFind(id);
        if (old != m_painted.cend()) {
            if (old->showsHover() != render.showsHover())
                easeLook(m_hoverLooks, id, old->showsHover(), render.showsHover(), animate);
            if (old->marked != render.marked)
                easeLook(m_markLooks, id, old->marked, render.marked, animate);
        }
        if (everything || old == m_painted.cend() || !(*old == render))
            dirty += tileRect(i).toAlignedRect().adjusted(-1, -1, 1, 1);
        // The render is moved from here, so it must come last in the loop body; the id was copied
        // earlier for this reason.
        painted.insert(id, std::move(render));
    }
    m_painted = std::move(painted);
    if (everything)
        viewport()->update();
    else if (!dirty.isEmpty())
        viewport()->update(dirty);
}

void EntryGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const auto [first, end] = visibleTiles();
    GridTilePaintContext base = paintContext();
    // Read once, so the badges drawn in one pass belong to the same moment.
    const double clock = flashClock();
    for (qsizetype i = first; i < end; ++i) {
        const QRectF rect = tileRect(i);
        if (!rect.toAlignedRect().intersects(event->rect()))
            continue;
        const GridTileRender render = renderAt(i);
        GridTilePaintContext context = base;
        context.copiedBadge = m_flash.look(render.entry.id, clock, context.environment.reduceMotion);
        context.copiedShowing = context.copiedBadge.has_value();
        if (m_strip->tile() == render.entry.id)
            context.hoveredButton = m_strip->hoveredButton();
        context.hoverAmount = easedValue(m_hoverLooks, render.entry.id);
        context.markAmount = easedValue(m_markLooks, render.entry.id);
        const ClipRowText text
            = ClipRowText::fromCache(render.entry, render.maskSensitive, render.maskLinks, render.query);
        GridTilePainter::paint(painter, GridTilePainter::layout(render, rect, context), render, text, context);
        // Records what is now on screen. The model may have moved on since the last refresh, and
        // the next comparison must be made against what was really painted.
        m_painted.insert(render.entry.id, render);
    }
}

// --- View changes ---

void EntryGrid::syncAfterViewChange()
{
    // The probes, the strip and the anchor hold viewport rects, which go wrong whenever the grid
    // scrolls or is laid out again. This therefore follows each such change, once m_geometry and
    // the scroll value are settled.
    syncHoverProbes();
    syncStrip();
    reportSelectedAnchor();
}

void EntryGrid::syncHoverProbes()
{
    const auto [first, end] = isVisible() ? visibleTiles() : std::pair<qsizetype, qsizetype> {0, 0};
    // Probes are matched by entry id, not by position, so a tile that moves keeps its probe and
    // just gets a new rect. Probes not carried over into this map are destroyed when it replaces
    // m_probes. A hidden grid has an empty range and so drops them all.
    std::map<QUuid, std::unique_ptr<LogicalHoverProbe>> kept;
    for (qsizetype i = first; i < end; ++i) {
        const QUuid id = m_rows.at(i).id;
        auto it = m_probes.find(id);
        std::unique_ptr<LogicalHoverProbe> probe;
        if (it != m_probes.end()) {
            probe = std::move(it->second);
        } else {
            probe = std::make_unique<LogicalHoverProbe>(viewport(), [this, id](bool hovered) {
                if (m_model)
                    m_model->selection().handleRowHover(id, hovered, pointerOnScreen());
            });
        }
        probe->setRect(tileRect(i));
        kept.emplace(id, std::move(probe));
    }
    m_probes = std::move(kept);
}

void EntryGrid::syncStrip()
{
    const qsizetype position = m_in.hoveredID && isVisible() ? positionOf(*m_in.hoveredID) : -1;
    const auto [first, end] = visibleTiles();
    // Covers three cases at once: nothing hovered or a hidden grid, both given as -1, and a
    // hovered tile that has scrolled out of view.
    if (position < first || position >= end) {
        m_strip->clear();
        return;
    }
    const GridTileRender render = renderAt(position);
    if (!render.showsHover()) {
        m_strip->clear();
        return;
    }
    const GridTileLayout layout = layoutAt(position);
    std::array<GridHoverStrip::Button, 3> buttons;
    // The values 0, 1 and 2 of RowHoverAction serve as indices into both button arrays, so a new
    // or renumbered action has to be matched in the layout and here.
    for (int i = 0; i < 3; ++i) {
        const auto action = static_cast<RowHoverAction>(i);
        buttons[static_cast<std::size_t>(i)]
            = {layout.stripButtons[static_cast<std::size_t>(i)], GridTileActions::stripHelp(action, render)};
    }
    // The caption's hints: where the source has a name, the note's text, the collections counted.
    QList<GridHoverStrip::Button> caption;
    if (layout.sourceIcon)
        caption.append({*layout.sourceIcon, ClipRowActions::sourceIconHelp(render.entry)});
    if (layout.noteMark) {
        caption.append({*layout.noteMark,
            RowNoteLine::hintText(RowLineCache::note(render.entry, render.maskSensitive, render.maskLinks))});
    }
    if (layout.dotsGroup) {
        caption.append({*layout.dotsGroup,
            ClipRowActions::collectionDotsHelp(static_cast<int>(render.membershipColorIDs.size()))});
    }
    m_strip->show(render.entry.id, buttons, caption);
}

void EntryGrid::reportSelectedAnchor()
{
    if (!m_callbacks.onSelectedCellAnchor || !isVisible())
        return;
    // The anchor is withdrawn when nothing is selected or the selected row has no tile yet. A
    // laid-out tile that is scrolled out of view is still reported, with a rect that may lie
    // outside the viewport.
    const qsizetype position = m_in.selectedID ? positionOf(*m_in.selectedID) : -1;
    if (position < 0 || position >= m_geometry.tileCount) {
        m_callbacks.onSelectedCellAnchor(std::nullopt);
        return;
    }
    const QRectF rect = tileRect(position);
    const QPoint topLeft = viewport()->mapTo(window(), rect.topLeft().toPoint());
    const QRectF inWindow(QPointF(topLeft), rect.size());
    m_callbacks.onSelectedCellAnchor(inWindow);
    if (diagnosticsEnabled()) {
        // Where the selected tile is in the window, once per change: what the desktop tests aim at.
        const QString line = QStringLiteral("selected position=%1 x=%2 y=%3 w=%4 h=%5 columns=%6 tiles=%7")
                                 .arg(position)
                                 .arg(qRound(inWindow.x()))
                                 .arg(qRound(inWindow.y()))
                                 .arg(qRound(inWindow.width()))
                                 .arg(qRound(inWindow.height()))
                                 .arg(m_geometry.columns)
                                 .arg(m_geometry.tileCount);
        if (line != m_lastAnchorLine) {
            m_lastAnchorLine = line;
            static const log::Logger logger(QStringLiteral("grid"));
            logger.info(line);
        }
    }
}

// Answers one keyboard request: clears it in the model, makes sure the window reaches the row,
// lays out again if the limit grew, then scrolls. The scroll waits for the next turn of the event
// loop when ensureRendered says so.
void EntryGrid::scrollToSelection(const QUuid& id)
{
    if (!m_model)
        return;
    m_model->selection().setWantsScrollToSelection(false);
    ++m_pulse;
    m_indicator->noteActivity();
    const qsizetype before = m_window.limit();
    const bool waits = m_window.ensureRendered(positionOf(id), m_rows.size());
    if (m_window.limit() != before) {
        relayout();
        viewport()->update();
    }
    // Captures the id rather than the position, because the rows may change before a delayed
    // scroll runs. If the entry is gone or has no tile by then, nothing scrolls.
    auto scroll = [self = QPointer<EntryGrid>(this), id] {
        if (!self)
            return;
        const qsizetype position = self->positionOf(id);
        if (position >= 0 && position < self->m_geometry.tileCount)
            self->scrollTileToVisible(position);
    };
    if (waits)
        QTimer::singleShot(0, this, scroll);
    else
        scroll();
}

// Scrolls by the least amount that shows the whole tile. With a view from 100 to 500, a tile at
// 450 to 550 sets the bar to 150, one at 40 to 140 sets it to 40, and one already inside changes
// nothing. Fractional edges are rounded outwards so that no part of a pixel row is cut off.
void EntryGrid::scrollTileToVisible(qsizetype position)
{
    const QRectF rect = m_geometry.tileRect(position);
    const int top = static_cast<int>(std::floor(rect.top()));
    const int bottom = static_cast<int>(std::ceil(rect.bottom()));
    const int viewTop = verticalScrollBar()->value();
    const int viewBottom = viewTop + viewport()->height();
    if (top < viewTop)
        verticalScrollBar()->setValue(top);
    else if (bottom > viewBottom)
        verticalScrollBar()->setValue(bottom - viewport()->height());
}

void EntryGrid::scrollContentsBy(int, int)
{
    // Tiles are painted from the scroll value, so the viewport is redrawn instead of having its
    // pixels shifted. This runs for the user's scrolls and for those made by code; userScrolled is
    // what tells them apart.
    viewport()->update();
    growForVisibleTiles();
    repaintChangedTiles(false);
    syncAfterViewChange();
}

void EntryGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
    // A taller viewport can uncover more tiles or the end marker without any scroll, so growth is
    // checked here too.
    growForVisibleTiles();
    viewport()->update();
    syncAfterViewChange();
}

void EntryGrid::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    m_writtenColumns.reset();
    // Called directly instead of queued, so that the rows and the layout are current before the
    // first paint.
    refreshNow();
}

// isHidden() is true when the grid itself was hidden and stays false when only a parent was.
// Closing the popup therefore keeps the scroll position and window, while switching away from the
// grid resets them. The probes and the strip are dropped in both cases.
void EntryGrid::hideEvent(QHideEvent* event)
{
    QAbstractScrollArea::hideEvent(event);
    // Leaving the grid (not the popup hiding around it) forgets the grid's own state.
    if (isHidden())
        resetViewState();
    m_probes.clear();
    m_strip->clear();
    m_markerOnScreen = false;
    // Forgotten so that the next showing logs the anchor again even if the tile has not moved.
    m_lastAnchorLine.clear();
}

void EntryGrid::resetViewState()
{
    // Makes the next refreshNow an initial one: it fetches the rows again and takes the current
    // selection without scrolling to it.
    m_started = false;
    m_window.reset();
    m_pulse = 0;
    m_lastClick.reset();
    m_scrollPending = false;
    verticalScrollBar()->setValue(0);
}

bool EntryGrid::event(QEvent* event)
{
    // A new scheme, scale, accent or theme: everything is laid out and painted again.
    if (event->type() == EnvironmentChangeEvent::eventType() && m_started) {
        // The layout is redone at once because the scale affects tile size. The queued refresh
        // will then find the geometry unchanged, so the update here is what repaints the tiles;
        // the refresh brings the probes, strip and anchor into line.
        relayout();
        viewport()->update();
        scheduleRefresh();
    }
    return QAbstractScrollArea::event(event);
}

bool EntryGrid::viewportEvent(QEvent* event)
{
    // Hover belongs to the arbiter.
    if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverEnter
        || event->type() == QEvent::HoverLeave)
        return false;
    return QAbstractScrollArea::viewportEvent(event);
}

// --- Pointer ---

void EntryGrid::userScrolled()
{
    if (m_model)
        m_model->selection().noteUserScroll(pointerOnScreen());
}

void EntryGrid::wheelEvent(QWheelEvent* event)
{
    // Noted before the base class moves the content, so the model already knows of the user's
    // scroll when tiles start passing under a still pointer.
    if (viewport()->rect().contains(event->position().toPoint()))
        userScrolled();
    QAbstractScrollArea::wheelEvent(event);
}

// A press is tried in a fixed order: no tile, then the menu, then a strip button, then a plain
// tap. Actions happen on the press, not on the release.
void EntryGrid::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    const qsizetype position = tileAtViewport(point);
    if (position < 0 || !m_model) {
        event->accept();
        return;
    }
    // A copy, not a reference, because the handlers below change the model and may lead to m_rows
    // being replaced.
    const ClipboardEntry entry = m_rows.at(position);
    if (RowMenuTarget::opensMenu(event->button(), m_modifiers())) {
        openMenu(position, event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // The press is recorded before it is acted on, since mouseMoveEvent decides later whether it
    // becomes a drag and needs the tile it began on.
    m_drag.press(point.toPoint(), event->button());
    m_pressTile = position;
    const GridTileRender render = renderAt(position);
    // The buttons can be hit only while the tile shows its hover look. A hit returns before
    // handleTap, so pressing a button does not also select the tile.
    if (render.showsHover()) {
        if (const auto button = layoutAt(position).stripButtonAt(point)) {
            handleStripButton(entry, *button);
            event->accept();
            return;
        }
    }
    handleTap(entry);
    event->accept();
}

// Qt sends this event in place of the second press, so without forwarding it every other click of
// a quick series would be lost.
void EntryGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks are recognised by time and tile from single presses.
    mousePressEvent(event);
}

void EntryGrid::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && m_drag.moveStartsDrag(event->position().toPoint())) {
        const qsizetype position = m_pressTile;
        // Cleared before the drag starts, so the same press cannot start a second one. The
        // position is checked against the rows again because they may have shrunk since the press.
        m_pressTile = -1;
        if (position >= 0 && position < m_rows.size())
            m_dragStarter(viewport(), m_rows.at(position), m_in.preserveRichContent);
    }
    event->accept();
}

void EntryGrid::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    m_pressTile = -1;
    event->accept();
}

void EntryGrid::handleTap(const ClipboardEntry& entry)
{
    if (!m_model)
        return;
    switch (GridTileActions::clickIntent(m_modifiers())) {
    case GridTileActions::ClickIntent::toggleMark:
        // A marking click must not pair up with the plain click that follows it and open the entry
        // as a double click.
        m_lastClick.reset();
        m_model->actionTargets().toggleMark(entry.id);
        return;
    case GridTileActions::ClickIntent::markRange:
        m_lastClick.reset();
        m_model->actionTargets().extendMarksToRow(entry.id);
        return;
    case GridTileActions::ClickIntent::plainClick:
        break;
    }
    m_model->marks().clear();
    // Qt gives the interval in milliseconds and it is passed on in seconds: 400 becomes 0.4.
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    const bool isDouble = RowClick::isDoubleClick(m_lastClick, entry.id, m_clock(), interval);
    // A click never asks for a scroll: the tile stays where the pointer found it.
    m_model->selection().setSelectedID(entry.id);
    if (isDouble && m_callbacks.onActivate)
        m_callbacks.onActivate(entry);
}

void EntryGrid::handleStripButton(const ClipboardEntry& entry, RowHoverAction action)
{
    if (!m_model)
        return;
    // Ctrl and Shift mark as on the tile itself, never open, copy or pin.
    switch (GridTileActions::clickIntent(m_modifiers())) {
    case GridTileActions::ClickIntent::toggleMark:
        m_lastClick.reset();
        m_model->actionTargets().toggleMark(entry.id);
        return;
    case GridTileActions::ClickIntent::markRange:
        m_lastClick.reset();
        m_model->actionTargets().extendMarksToRow(entry.id);
        return;
    case GridTileActions::ClickIntent::plainClick:
        break;
    }
    switch (action) {
    case RowHoverAction::details:
        // The detail page opens only where it is installed.
        if (m_model->layers().hasView(PopupView::detailPage) && m_callbacks.onPreview)
            m_callbacks.onPreview(entry);
        return;
    case RowHoverAction::copy:
        copyWithFlash(entry);
        return;
    case RowHoverAction::pin:
        m_model->actionTargets().togglePinTargets(entry.id);
        return;
    }
}

void EntryGrid::openMenu(qsizetype position, const QPoint& globalPosition)
{
    const GridTileRender render = renderAt(position);
    const ClipboardEntry entry = render.entry;
    // The menu's copy action can run after the rows have changed or the grid is gone, so it holds
    // its own copy of the entry and a guarded pointer.
    const QPointer<EntryGrid> self(this);
    const RowMenuConfiguration configuration
        = GridTileActions::menuConfiguration(render, tileSettings(), tileCallbacks(entry), [self, entry] {
              if (self)
                  self->copyWithFlash(entry);
          });
    RowMenuTarget::popUp(configuration, globalPosition, this);
}

// --- Actions ---

void EntryGrid::copyWithFlash(const ClipboardEntry& entry)
{
    if (m_callbacks.onCopyEntry)
        m_callbacks.onCopyEntry(entry);
    // Starting a timer that is already running just restarts its interval, so several copies in a
    // row share one timer. It stops itself once no flash is active.
    m_flash.start(entry.id, flashClock());
    m_flashTimer.start();
    viewport()->update();
}

ClipRowSettings EntryGrid::tileSettings() const
{
    return rowActionSettings(m_settings.data(), m_model.data());
}

ClipRowCallbacks EntryGrid::tileCallbacks(const ClipboardEntry& entry)
{
    // A tile's menu has no pin moves: the grid has no order to move through.
    return rowActionCallbacks(entry, m_model, m_callbacks, false);
}

// Gives the accessible element for a tile, or null when the position has no tile. Elements are
// cached by entry id, so a screen reader keeps meeting the same object for an entry when its
// position changes.
QAccessibleInterface* EntryGrid::accessibleTile(qsizetype position)
{
    if (position < 0 || position >= m_geometry.tileCount)
        return nullptr;
    const QUuid id = m_rows.at(position).id;
    if (const auto it = m_accessibleTiles.constFind(id); it != m_accessibleTiles.cend())
        return QAccessible::accessibleInterface(*it);
    const QPointer<EntryGrid> self(this);
    auto* element = new ClipRowAccessible(viewport(), [self, id]() -> std::optional<ClipRowAccessibleState> {
        if (!self)
            return std::nullopt;
        // The state is worked out anew on each query, so the label, rect and selection follow the
        // present layout. An entry without a tile gives no state, though its element stays
        // registered.
        const qsizetype at = self->positionOf(id);
        if (at < 0 || at >= self->m_geometry.tileCount)
            return std::nullopt;
        const GridTileRender render = self->renderAt(at);
        const ClipboardEntry item = render.entry;
        ClipRowAccessibleState state;
        const QString line = RowLineCache::line(item, render.maskSensitive, render.maskLinks);
        state.label = SpokenLabels::entryRowAccessibilityLabel(
            item, line, render.maskSensitive, render.maskLinks, QDateTime::currentDateTime());
        state.selected = render.selected;
        state.identifier = GridTileActions::accessibilityIdentifier(id);
        state.rect = self->tileRect(at).toAlignedRect();
        state.actions = GridTileActions::spokenActions(render, self->tileCallbacks(item), [self, item] {
            if (self)
                self->copyWithFlash(item);
        });
        return state;
    });
    // Registering hands the element to Qt's accessibility cache. The id is kept both for finding
    // it again and for releasing it in the destructor.
    const QAccessible::Id handle = QAccessible::registerAccessibleInterface(element);
    m_accessibleTiles.insert(id, handle);
    return element;
}

} // namespace tovanel
