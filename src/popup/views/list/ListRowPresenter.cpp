/*
 * Turns a row of the list into what is drawn and what is spoken for it. Painting goes from
 * paintRow through renderFor, which gathers the row's state, and textFor, which gathers its
 * strings, to the clip row painter; the accessible elements use the same two, so speech follows
 * what is drawn. Rows, inputs and callbacks are read from the shared list context at the time of
 * each call. Kept between calls are the copied flash with its clock and timer, the paint context
 * of one frame, the truncation probe, and the accessible handles by item identifier.
 */
#include "popup/views/list/ListRowPresenter.h"

#include "collections/CollectionStore.h"
#include "popup/model/PopupModel.h"
#include "popup/model/list/ListRows.h"
#include "popup/model/list/RowLineCache.h"
#include "popup/model/notes/RowNoteLine.h"
#include "popup/views/list/InlineNoteField.h"
#include "popup/views/list/ListContext.h"
#include "popup/views/list/ListCoordinatorSupport.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListTableView.h"
#include "popup/views/list/RowActionWiring.h"
#include "popup/views/rows/ClipRowAccessible.h"
#include "popup/views/rows/SpokenLabels.h"
#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SectionHeader.h"

#include <QDateTime>
#include <QPainter>

namespace tovanel {

using listsupport::sameID;

ListRowPresenter::ListRowPresenter(const ListContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{
    // Flashes are started and looked up in seconds on this one clock, so it has to run before the
    // first copy.
    m_flashClock.start();
    m_flashTimer.setInterval(16);
    // The repaint is requested before the check, and it runs after this handler: the tick that
    // finds the flash over still gets the row drawn once more without its badge, and only then
    // does the timer rest.
    connect(&m_flashTimer, &QTimer::timeout, this, [this] {
        m_context.view->viewport()->update();
        if (!m_flash.isActive(flashClock())) {
            m_flash.prune(flashClock());
            m_flashTimer.stop();
        }
    });
}

ListRowPresenter::~ListRowPresenter()
{
    // The elements belong to Qt's accessibility cache, not to this object, so they are given back
    // by handle.
    for (const QAccessible::Id id : std::as_const(m_accessibleRows))
        QAccessible::deleteAccessibleInterface(id);
}

// Heights are plain numbers times the interface scale: at a scale of 1.5 the pinned header takes
// 24 * 1.5 = 36. Until the list has started its inputs are not consulted and the scale is 1. A row
// outside the model gets 32 times the scale, as the recent header does.
double ListRowPresenter::rowHeight(qsizetype row) const
{
    const double scale = m_context.started ? m_context.in.environment.uiScale : 1.0;
    if (row < 0 || row >= static_cast<qsizetype>(m_context.rows->rows().size()))
        return 32 * scale;
    const ListRow& r = m_context.rows->rows()[static_cast<std::size_t>(row)];
    switch (r.kind) {
    case ListRow::Kind::pinnedHeader:
        return 24 * scale;
    case ListRow::Kind::recentHeader:
        return 32 * scale;
    case ListRow::Kind::entry:
        break;
    }
    // An item's height depends on the item, the thumbnail setting and the scale alone. Selection
    // and hover play no part, so a row can be redrawn for them without a new layout.
    return ClipRowMetrics::metrics(m_context.rows->results().at(r.result), m_context.in.largeImageThumbnails, scale)
        .rowHeight;
}

// Gathers everything about an item row except its strings. A header or a row outside the model
// gives a default render, and entryAt has ruled both out before the rows are indexed further down.
ClipRowRender ListRowPresenter::renderFor(qsizetype row) const
{
    const ListInputs& in = m_context.in;
    ClipRowRender r;
    const ClipboardEntry* entry = m_context.rows->entryAt(row);
    if (!entry)
        return r;
    const QUuid& id = entry->id;
    r.entry = *entry;
    r.index = m_context.rows->rows()[static_cast<std::size_t>(row)].accel;
    r.selected = sameID(in.selectedID, id);
    r.query = in.highlightQuery;
    r.maskSensitive = in.maskSensitive;
    r.maskLinks = in.maskLinks;
    r.largeImageThumbnail = in.largeImageThumbnails;
    r.showTypeIcons = in.showTypeIcons;
    r.showCollectionMarkers = in.showCollectionMarkers;
    r.titleWeight = in.titleWeight;
    r.canReorder = in.canReorder;
    r.hoverInactive = in.hoverInactive;
    r.hovered = sameID(in.hoveredID, id);
    // The table asks by row number, the other mode by position in the results. The two differ as
    // headers take up rows but no results: with a header at row 0, the item at row 1 can be result
    // 0.
    if (m_context.mode == ListMode::table) {
        r.belowActive = isBelowActive(
            m_context.rows->rows(), m_context.rows->results(), row, in.selectedID, in.hoveredID, in.hoverInactive);
    } else {
        const qsizetype position = m_context.rows->rows()[static_cast<std::size_t>(row)].result;
        r.belowActive = isBelowActiveAt(m_context.rows->results(), position, in.showSections,
            leadingPinnedCount(m_context.rows->results()), in.selectedID, in.hoveredID, in.hoverInactive);
    }
    r.editingNote = sameID(in.editingNoteID, id);
    r.measuresTruncation = sameID(in.previewTargetID, id);
    r.marked = in.markedIDs.contains(id);
    // Without a popup model the collection colours, the bulk count and the copy and share flags
    // keep their defaults.
    if (m_context.model) {
        if (CollectionStore* collections = m_context.model->collections())
            r.membershipColorIDs = collections->membershipColors(id);
        const ActionTargets::RowMarkState state
            = m_context.model->actionTargets().rowMarkState(*entry, in.preserveRichContent);
        r.bulkCount = static_cast<int>(state.bulkCount);
        r.pinAllTarget = state.pinAllTarget;
        r.canCopyPlain = state.canCopyPlain;
        r.canShare = state.canShare;
    }
    // In table mode ListTableView::paintEvent lays the wash under the row before the delegate
    // paints, so the row painter is told not to draw it as well.
    r.washDrawnExternally = m_context.mode == ListMode::table;
    return r;
}

ClipRowText ListRowPresenter::textFor(const ClipboardEntry& entry) const
{
    const ListInputs& in = m_context.in;
    const bool ms = in.maskSensitive;
    const bool ml = in.maskLinks;
    const QString& query = in.highlightQuery;
    ClipRowText text;
    const RowLineCache::LineHighlight line = RowLineCache::lineHighlight(entry, ms, ml, query);
    text.line = line.line;
    text.lineRanges = line.ranges;
    // Evidence from recognised text takes the place of the ordinary line. String and ranges are
    // replaced together, because the ranges are positions in the string that is shown.
    if (const auto evidence = RowLineCache::ocrEvidence(entry, ms, ml, query)) {
        text.line = evidence->display;
        text.lineRanges = evidence->highlightRanges;
    }
    text.note = RowLineCache::note(entry, ms, ml);
    // The styled note may differ from the full one, so the full text stays in `note`, while the
    // ranges go with `noteDisplay`.
    const RowNoteLine::Styled note
        = RowNoteLine::lineStyle(text.note, RowLineCache::rowExcerpt(entry, ms, ml, query), query);
    text.noteDisplay = note.text;
    text.noteRanges = note.ranges;
    // The note field is sized by what it shows: the text typed so far, else its placeholder.
    if (sameID(in.editingNoteID, entry.id)) {
        text.noteEditingText = !in.editingNoteText.isEmpty() ? in.editingNoteText
            : m_context.noteField                            ? m_context.noteField->placeholderText()
                                                             : QString();
    }
    return text;
}

// Starts from the view's own environment and lays the list's inputs over it. Whatever is not
// overwritten here, such as reduceMotion, is still the view's.
ClipRowPaintContext ListRowPresenter::paintContext() const
{
    const ListInputs& in = m_context.in;
    ClipRowPaintContext context;
    context.environment = ViewEnvironment::of(m_context.view);
    context.environment.colorScheme = in.environment.scheme;
    context.environment.uiScale = in.environment.uiScale;
    context.environment.accent = in.environment.accent;
    context.environment.theme = in.environment.theme;
    context.environment.showsPointerHandCursor = false;
    context.now = QDateTime::currentDateTimeUtc();
    context.offersDetails = !m_context.model || m_context.model->layers().hasView(PopupView::detailPage);
    return context;
}

const ClipRowPaintContext& ListRowPresenter::framePaintContext()
{
    // Reading the clock and the environment costs more than a row's own layout; the rows of one frame share both.
    const quint64 serial = m_context.view->paintSerial();
    // The view raises its serial at the start of each paint event, so a new number means a new
    // frame. The empty optional makes the first call build a context even if the serial equals the
    // initial 0.
    if (!m_frameContext || m_frameSerial != serial) {
        m_frameContext = paintContext();
        m_frameSerial = serial;
    }
    return *m_frameContext;
}

void ListRowPresenter::paintRow(QPainter& painter, const QRectF& rect, qsizetype row)
{
    if (!m_context.started || row < 0 || row >= static_cast<qsizetype>(m_context.rows->rows().size()))
        return;
    const ListRow& r = m_context.rows->rows()[static_cast<std::size_t>(row)];
    if (!r.isEntry()) {
        paintHeader(painter, rect, r.kind == ListRow::Kind::pinnedHeader);
        return;
    }
    const ClipRowRender render = renderFor(row);
    const ClipRowText text = textFor(render.entry);
    // A copy, since the two flash fields set below belong to this row and must not reach the other
    // rows of the frame through the shared context.
    ClipRowPaintContext context = framePaintContext();
    // Read once, so that both questions to the flash are answered for the same moment.
    const double now = flashClock();
    context.copiedShowing = m_flash.isShowing(render.entry.id, now);
    context.copiedBadge = m_flash.look(render.entry.id, now, context.environment.reduceMotion);
    const ClipRowLayout layout = ClipRowPainter::layout(render, text, rect, context);
    ClipRowPainter::paint(painter, layout, render, text, context);
    // Only the row of the preview target is measured. The probe gets the width the line would like
    // and the width it was given, for instance 340 against 300 for a line that is cut.
    if (render.measuresTruncation) {
        m_truncation.measure(
            render.entry.id, layout.lineNaturalWidth, layout.line.width(), [this](const QUuid& id, bool truncated) {
                if (m_context.callbacks.onRowTruncation)
                    m_context.callbacks.onRowTruncation(id, truncated);
            });
    }
}

QString ListRowPresenter::sectionTitle(bool pinned)
{
    return sectionHeaderText(pinned ? tr("Pinned", "List section header for pinned clips.")
                                    : tr("Recent", "List section header for recent (non-pinned) clips."),
        true);
}

void ListRowPresenter::paintHeader(QPainter& painter, const QRectF& rect, bool pinned) const
{
    const double s = m_context.in.environment.uiScale;
    const QColor ink = Palette::textQuaternary().resolve(m_context.in.environment.scheme);
    const QString title = sectionTitle(pinned);
    const QFont font = sectionHeaderFont(10 * s);
    const QFontMetricsF metrics(font);
    // The title is placed from the bottom up, so a taller header leaves its extra room above the
    // text. In a header 32 high with text 12 high, the text runs from 17 to 29. The 3, 11 and 5
    // pixel gaps stay fixed, while font and glyph grow with the scale.
    const double bottom = rect.bottom() - 3;
    const double textTop = bottom - metrics.height();
    double x = rect.left() + 11;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (pinned) {
        const double size = 8.5 * s;
        // Centres the glyph on the text: with text 12 high and a glyph of 8.5 it starts 1.75 below
        // the top of the text.
        const QRectF glyph(x, textTop + (metrics.height() - size) / 2, size, size);
        drawSymbol(painter, glyph, u"pin.fill", size, ink);
        x = glyph.right() + 5;
    }
    painter.setFont(font);
    painter.setPen(ink);
    // Ends 11 short of the right edge to match the left inset, wherever the glyph has moved `x`.
    painter.drawText(
        QRectF(x, textTop, rect.right() - x - 11, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();
}

void ListRowPresenter::copyWithFlash(const ClipboardEntry& entry)
{
    if (m_context.callbacks.onCopyEntry)
        m_context.callbacks.onCopyEntry(entry);
    // The flash follows the request: it starts whether or not a copy callback is set, and no
    // result is waited for. Starting a timer that already runs just restarts it, so copies in
    // quick succession share one.
    m_flash.start(entry.id, flashClock());
    m_flashTimer.start();
    // Shows the badge without waiting for the first tick.
    m_context.view->viewport()->update();
}

ClipRowSettings ListRowPresenter::rowSettings() const
{
    return rowActionSettings(m_context.in.environment.settings, m_context.model);
}

ClipRowCallbacks ListRowPresenter::rowCallbacks(const ClipboardEntry& entry) const
{
    return rowActionCallbacks(entry, m_context.model, m_context.callbacks, true);
}

QList<int> ListRowPresenter::visibleItemRows() const
{
    QList<int> rows;
    const auto [first, end] = m_context.view->visibleRows();
    for (qsizetype row = first; row < end; ++row) {
        if (m_context.rows->isEntryRow(row))
            rows.append(static_cast<int>(row));
    }
    return rows;
}

// Elements are kept by item, not by row, so one stays with its item when rows above come and go.
// It stores no state: each question runs the closure below, which finds the item's present row and
// builds the answer anew.
QAccessibleInterface* ListRowPresenter::accessibleRow(int row)
{
    const ClipboardEntry* entry = m_context.rows->entryAt(row);
    if (!entry)
        return nullptr;
    // Copied because `entry` points into the model's results, which can be replaced while the
    // element lives on.
    const QUuid id = entry->id;
    if (const auto it = m_accessibleRows.constFind(id); it != m_accessibleRows.cend())
        return QAccessible::accessibleInterface(*it);
    const QPointer<ListRowPresenter> self(this);
    auto* element
        = new ClipRowAccessible(m_context.view->viewport(), [self, id]() -> std::optional<ClipRowAccessibleState> {
              if (!self)
                  return std::nullopt;
              // An item that has left the list has no row, and its element then reports no state.
              const auto at = self->m_context.rows->rowOf(id);
              if (!at)
                  return std::nullopt;
              const ClipRowRender render = self->renderFor(*at);
              const ClipRowText text = self->textFor(render.entry);
              const ClipRowSettings settings = self->rowSettings();
              const ClipboardEntry item = render.entry;
              ClipRowAccessibleState state;
              state.label = SpokenLabels::entryRowAccessibilityLabel(
                  item, text.line, render.maskSensitive, render.maskLinks, QDateTime::currentDateTime());
              state.hint = SpokenLabels::entryRowAccessibilityHint(settings.bindings);
              state.selected = render.selected;
              state.identifier = ClipRowActions::accessibilityIdentifier(id);
              state.rect = self->m_context.view->rowRect(*at);
              // The actions hold their own copy of the item and so act on it as it was when the
              // state was read. A spoken copy goes through copyWithFlash and flashes the row too.
              state.actions = ClipRowActions::spokenActions(render,
                  ClipRowActions::webVerb(item, settings.webSearchEngine), self->rowCallbacks(item), [self, item] {
                      if (self)
                          self->copyWithFlash(item);
                  });
              return state;
          });
    // Registration hands the element to Qt's cache; the handle kept here is what later calls and
    // the destructor reach it by.
    const QAccessible::Id handle = QAccessible::registerAccessibleInterface(element);
    m_accessibleRows.insert(id, handle);
    return element;
}

} // namespace tovanel
