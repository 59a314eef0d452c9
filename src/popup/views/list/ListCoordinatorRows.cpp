/*
 * Answers what the view asks about a row: its height, whether it can be selected, how it is
 * painted and what a screen reader hears. For an entry row, renderFor gathers the state, textFor
 * the masked and highlighted text, and paintContext the surroundings; ClipRowPainter turns these
 * into a layout and paints it. Selection, hover and editing are not stored per row but found by
 * comparing ids with the last inputs, so a redraw is enough to show a change. Accessible elements
 * go through renderFor and textFor again on each query, which keeps speech in step with the
 * painted rows. Until m_started is set, heights use a scale of 1 and nothing is painted.
 */
#include "collections/CollectionStore.h"
#include "popup/model/ListNoteGuard.h"
#include "popup/model/ListRows.h"
#include "popup/model/MarksModel.h"
#include "popup/model/PopupModel.h"
#include "popup/model/RowLineCache.h"
#include "popup/model/RowNoteLine.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/list/InlineNoteField.h"
#include "popup/views/list/ListAccessible.h"
#include "popup/views/list/ListCoordinator.h"
#include "popup/views/list/ListCoordinatorSupport.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListTableView.h"
#include "popup/views/rows/ClipRowAccessible.h"
#include "popup/views/rows/RowDrag.h"
#include "popup/views/rows/RowMenuTarget.h"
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

// --- Rows for the view ---

double ListCoordinator::rowHeight(qsizetype row) const
{
    const double scale = m_started ? m_in.environment.uiScale : 1.0;
    // A row outside the model gets a plain height instead of reading past the end of the rows. At
    // a scale of 1.25 this is 40, and a pinned header is 30.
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
    // An entry's height depends on its content, the thumbnail setting and the scale, so a change
    // in any of them can make the heights the view holds stale.
    return ClipRowMetrics::metrics(m_rows->results().at(r.result), m_in.largeImageThumbnails, scale).rowHeight;
}

// Section headers occupy row numbers too, but cannot be selected.
bool ListCoordinator::isSelectableRow(qsizetype row) const
{
    return m_rows->isEntryRow(row);
}

// A header or a row out of range yields a default render with no entry, so callers check the row
// first when that matters.
ClipRowRender ListCoordinator::renderFor(qsizetype row)
{
    ClipRowRender r;
    const ClipboardEntry* entry = m_rows->entryAt(row);
    if (!entry)
        return r;
    const QUuid& id = entry->id;
    r.entry = *entry;
    // Indexing is fine here because entryAt has already found an entry at this row.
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
    // The table form looks for the neighbour above among the rows, where headers have rows of
    // their own. The stacked form works from the position in the results, so it also needs to know
    // whether sections show and how many pinned entries lead.
    if (m_mode == Mode::table) {
        r.belowActive = isBelowActive(
            m_rows->rows(), m_rows->results(), row, m_in.selectedID, m_in.hoveredID, m_in.hoverInactive);
    } else {
        const qsizetype position = m_rows->rows()[static_cast<std::size_t>(row)].result;
        r.belowActive = isBelowActiveAt(m_rows->results(), position, m_in.showSections,
            leadingPinnedCount(m_rows->results()), m_in.selectedID, m_in.hoveredID, m_in.hoverInactive);
    }
    r.editingNote = sameID(m_in.editingNoteID, id);
    // Only the preview target's row has its line measured; paintRow reports the result.
    r.measuresTruncation = sameID(m_in.previewTargetID, id);
    r.marked = m_in.markedIDs.contains(id);
    // Without a model the membership colours and the bulk and copy state keep their defaults.
    if (m_model) {
        if (CollectionStore* collections = m_model->collections())
            r.membershipColorIDs = collections->membershipColors(id);
        const ActionTargets::RowMarkState state
            = m_model->actionTargets().rowMarkState(*entry, m_in.preserveRichContent);
        r.bulkCount = static_cast<int>(state.bulkCount);
        r.pinAllTarget = state.pinAllTarget;
        r.canCopyPlain = state.canCopyPlain;
        r.canShare = state.canShare;
    }
    // In the table form the row painter is told that the wash is drawn outside it; in the stacked
    // form it is not.
    r.washDrawnExternally = m_mode == Mode::table;
    return r;
}

// Line, evidence and note are all fetched with the same two masking flags, so one setting covers
// every text of the row.
ClipRowText ListCoordinator::textFor(const ClipboardEntry& entry) const
{
    const bool ms = m_in.maskSensitive;
    const bool ml = m_in.maskLinks;
    const QString& query = m_in.highlightQuery;
    ClipRowText text;
    const RowLineCache::LineHighlight line = RowLineCache::lineHighlight(entry, ms, ml, query);
    text.line = line.line;
    text.lineRanges = line.ranges;
    // Evidence replaces the line and its ranges together, because ranges only fit the string they
    // were computed for.
    if (const auto evidence = RowLineCache::ocrEvidence(entry, ms, ml, query)) {
        text.line = evidence->display;
        text.lineRanges = evidence->highlightRanges;
    }
    text.note = RowLineCache::note(entry, ms, ml);
    // text.note stays as the cache returned it, and the hover hint is built from it; noteDisplay
    // and noteRanges are the styled form for the row's note line.
    const RowNoteLine::Styled note
        = RowNoteLine::lineStyle(text.note, RowLineCache::rowExcerpt(entry, ms, ml, query), query);
    text.noteDisplay = note.text;
    text.noteRanges = note.ranges;
    // The note field is sized by what it shows: the text typed so far, else its placeholder.
    if (sameID(m_in.editingNoteID, entry.id)) {
        text.noteEditingText = !m_in.editingNoteText.isEmpty() ? m_in.editingNoteText
            : m_noteField                                      ? m_noteField->placeholderText()
                                                               : QString();
    }
    return text;
}

// Starts from the view's own environment and then overrides scheme, scale, accent and theme with
// those of the last update, so rows are drawn with the same values their heights and texts were
// computed from.
ClipRowPaintContext ListCoordinator::paintContext() const
{
    ClipRowPaintContext context;
    context.environment = ViewEnvironment::of(m_view);
    context.environment.colorScheme = m_in.environment.scheme;
    context.environment.uiScale = m_in.environment.uiScale;
    context.environment.accent = m_in.environment.accent;
    context.environment.theme = m_in.environment.theme;
    context.environment.showsPointerHandCursor = false;
    // Read once per context, so the layout and the painting of a row that share a context also
    // share one time.
    context.now = QDateTime::currentDateTime();
    // Details are offered when there is no model to ask, and otherwise only if the model has the
    // detail page.
    context.offersDetails = !m_model || m_model->layers().hasView(PopupView::detailPage);
    return context;
}

// Headers take a short path of their own. For an entry one layout serves both the painting and the
// truncation measurement, so what is reported matches what was drawn.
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
    ClipRowPaintContext context = paintContext();
    // One reading of the clock for both calls, so that whether the badge shows and how it looks
    // belong to the same instant.
    const double now = flashClock();
    context.copiedShowing = m_flash.isShowing(render.entry.id, now);
    context.copiedBadge = m_flash.look(render.entry.id, now, context.environment.reduceMotion);
    const ClipRowLayout layout = ClipRowPainter::layout(render, text, rect, context);
    ClipRowPainter::paint(painter, layout, render, text, context);
    // Measured while painting because the layout holds both widths: a line that needs 320 in a
    // space of 250 is cut short. The callback passes this on with the entry's id.
    if (render.measuresTruncation) {
        m_truncation.measure(
            render.entry.id, layout.lineNaturalWidth, layout.line.width(), [this](const QUuid& id, bool truncated) {
                if (m_callbacks.onRowTruncation)
                    m_callbacks.onRowTruncation(id, truncated);
            });
    }
}

// The second text given to tr is context for translators and does not appear on screen.
QString ListCoordinator::sectionTitle(bool pinned)
{
    return sectionHeaderText(pinned ? tr("Pinned", "List section header for pinned clips.")
                                    : tr("Recent", "List section header for recent (non-pinned) clips."),
        true);
}

// The title hangs from the bottom of the row, so extra height becomes space above it. With text 12
// high, a row of 32 puts its top at 17 (32 - 3 - 12) and a row of 24 puts it at 9.
void ListCoordinator::paintHeader(QPainter& painter, const QRectF& rect, bool pinned) const
{
    const double s = m_in.environment.uiScale;
    const QColor ink = Palette::textQuaternary().resolve(m_in.environment.scheme);
    const QString title = sectionTitle(pinned);
    const QFont font = sectionHeaderFont(10 * s);
    const QFontMetricsF metrics(font);
    const double bottom = rect.bottom() - 3;
    const double textTop = bottom - metrics.height();
    double x = rect.left() + 11;
    // The painter is handed in by the caller, so its font, pen and hints are restored at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The pin is centred on the height of the text and pushes the title right: at scale 1 the
    // title starts 24.5 from the row's left edge (11 + 8.5 + 5) instead of 11.
    if (pinned) {
        const double size = 8.5 * s;
        const QRectF glyph(x, textTop + (metrics.height() - size) / 2, size, size);
        drawSymbol(painter, glyph, u"pin.fill", size, ink);
        x = glyph.right() + 5;
    }
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(
        QRectF(x, textTop, rect.right() - x - 11, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();
}

// --- Pointer ---

// --- Accessible rows ---

QList<int> ListCoordinator::visibleItemRows() const
{
    // The visible range excludes its end, and headers within it are left out.
    QList<int> rows;
    const auto [first, end] = m_view->visibleRows();
    for (qsizetype row = first; row < end; ++row) {
        if (m_rows->isEntryRow(row))
            rows.append(static_cast<int>(row));
    }
    return rows;
}

// Elements are kept by item id and not by row number, so an item keeps its element when rows shift
// around it. A header has none and gives null.
QAccessibleInterface* ListCoordinator::accessibleRow(int row)
{
    const ClipboardEntry* entry = m_rows->entryAt(row);
    if (!entry)
        return nullptr;
    const QUuid id = entry->id;
    // The map holds ids instead of pointers, since QAccessible owns a registered interface and
    // finds it by id.
    if (const auto it = m_accessibleRows.constFind(id); it != m_accessibleRows.cend())
        return QAccessible::accessibleInterface(*it);
    // The element can outlive the coordinator, so its callbacks go through a guarded pointer and
    // report no state once the coordinator is gone.
    const QPointer<ListCoordinator> self(this);
    auto* element = new ClipRowAccessible(m_view->viewport(), [self, id]() -> std::optional<ClipRowAccessibleState> {
        if (!self)
            return std::nullopt;
        // The row is looked up on each query, since it may have moved; an item without a row has
        // no state.
        const auto at = self->m_rows->rowOf(id);
        if (!at)
            return std::nullopt;
        const ClipRowRender render = self->renderFor(*at);
        const ClipRowText text = self->textFor(render.entry);
        const ClipRowSettings settings = self->rowSettings();
        // Copied, because the spoken actions capture it and may run after this render is gone.
        const ClipboardEntry item = render.entry;
        ClipRowAccessibleState state;
        state.label = SpokenLabels::entryRowAccessibilityLabel(
            item, text.line, render.maskSensitive, render.maskLinks, QDateTime::currentDateTime());
        state.hint = SpokenLabels::entryRowAccessibilityHint(settings.bindings);
        state.selected = render.selected;
        state.identifier = ClipRowActions::accessibilityIdentifier(id);
        state.rect = self->m_view->rowRect(*at);
        state.actions = ClipRowActions::spokenActions(
            render, ClipRowActions::webVerb(item, settings.webSearchEngine), self->rowCallbacks(item), [self, item] {
                if (self)
                    self->copyWithFlash(item);
            });
        // The field is exposed as part of the row only while this row's note is edited and the
        // field is on screen.
        if (render.editingNote && self->m_noteField->isVisible())
            state.noteField = self->m_noteField;
        return state;
    });
    // Registering hands the element over to QAccessible; the returned id is what later calls look
    // up.
    const QAccessible::Id handle = QAccessible::registerAccessibleInterface(element);
    m_accessibleRows.insert(id, handle);
    return element;
}

// --- Update ---

} // namespace tovanel
