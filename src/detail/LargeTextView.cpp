/*
 * Shows and edits one long plain text by cutting it into pieces and laying out a piece only when
 * it is painted, clicked or measured. m_pieces says where the pieces lie in m_exact, m_state holds
 * a height and perhaps a layout for each in the same order, and m_offsets is their running sum of
 * heights. Heights start as estimates and become exact on layout, so offsets are recomputed before
 * they are read. Edits pass through replace, which changes the text, splices the pieces and raises
 * m_revision; publishText or flushText then hands the text to the owner. Large copies run on the
 * pool, under locks shared with this thread.
 */
#include "detail/LargeTextView.h"

#include "detail/EditorTextView.h"
#include "detail/model/ContentEditorRules.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "ui/controls/ScrollIndicator.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovanel {

namespace {

// The units drawn about an em wide: Han, kana, Hangul and the full-width forms. Counted as Latin letters, a page of
// Japanese was estimated at half its height and the thumb jumped as the pieces were laid out.
qsizetype wideUnitCount(QStringView text)
{
    // Each test yields 0 or 1, so the sum counts units: a text of two Latin letters and one kana
    // gives 1. Surrogates lie outside these ranges, so a character made of a pair counts as two
    // narrow units.
    qsizetype wide = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        wide += (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
            || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
            || (u >= 0xFFE0 && u <= 0xFFE6);
    }
    return wide;
}

// Whether any unit lies at or above U+1100, where the wide scripts begin: a text of Latin letters of megabytes is
// told in one fast pass that it has no wide units, instead of testing each of its pieces.
bool mayHaveWideUnits(QStringView text)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Saturating subtraction turns each unit up to 0x10FF into 0 and leaves at least 1 for the
    // rest (0x1100 gives 1). A block of eight narrow units therefore compares equal to zero
    // everywhere and its mask is 0xFFFF. The unsigned form matters: units from 0x8000 up would be
    // negative in a signed comparison.
    const __m128i below = _mm_set1_epi16(short(0x10FF));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(block, below), zero)) != 0xFFFF)
            return true;
    }
#endif
    // The last units that do not fill a block of eight, or the whole text where SSE2 is not
    // available.
    for (; i < size; ++i)
        if (units[i] >= 0x1100)
            return true;
    return false;
}

QScrollArea* outerScrollArea(const QWidget* widget)
{
    // An area without a content widget is passed over, because resolveHeight maps this view's
    // position into that widget.
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent); area && area->widget())
            return area;
    }
    return nullptr;
}

// The boundary of the given kind next to `position` in one direction (the text's edge when there is none), found in
// a window around the position that grows until the answer lies inside it: a finder over the whole of a text of
// megabytes would cost a pass over all of it for one step. `accept` picks which boundaries count.
template<typename Accept>
qsizetype nextBoundary(
    const QString& text, qsizetype position, int direction, QTextBoundaryFinder::BoundaryType type, Accept accept)
{
    const qsizetype size = text.size();
    // The window reaches 256 units to each side, then 1024, then 4096. Each round starts again
    // from the position, and the loop ends at the latest when the window touches the text's edge
    // in the direction asked for.
    for (qsizetype reach = 256;; reach *= 4) {
        const qsizetype from = std::max<qsizetype>(0, position - reach);
        const qsizetype to = std::min(size, position + reach);
        // The finder counts from the window's start: positions go in less `from` and come out plus
        // `from`.
        QTextBoundaryFinder finder(type, text.constData() + from, to - from);
        finder.setPosition(position - from);
        for (qsizetype next = direction > 0 ? finder.toNextBoundary() : finder.toPreviousBoundary(); next >= 0;
             next = direction > 0 ? finder.toNextBoundary() : finder.toPreviousBoundary()) {
            const qsizetype at = from + next;
            // A boundary at a window's cut may be the cut's own: only the text's edges are certain there.
            const bool atCut = (next == 0 && from > 0) || (next == to - from && to < size);
            if (atCut)
                break;
            if (accept(finder.boundaryReasons()))
                return at;
        }
        // The window already held everything on this side and no boundary was accepted, so the
        // edge itself is the answer. Otherwise a wider window is tried.
        if ((direction < 0 && from == 0) || (direction > 0 && to == size))
            return direction > 0 ? size : 0;
    }
}

// One character (a grapheme cluster; "\r\n" is one) on from the position.
qsizetype nextCharacter(const QString& text, qsizetype position, int direction)
{
    return nextBoundary(text, position, direction, QTextBoundaryFinder::Grapheme,
        [](QTextBoundaryFinder::BoundaryReasons) { return true; });
}

// The start of the next word (forwards) or of this or the previous word (backwards), as text editors move by word.
qsizetype nextWordStart(const QString& text, qsizetype position, int direction)
{
    return nextBoundary(
        text, position, direction, QTextBoundaryFinder::Word, [](QTextBoundaryFinder::BoundaryReasons reasons) {
            // Ends of words are boundaries too and are skipped here: in "one two" a step forwards
            // from 1 passes 3 and stops at 4, and a step from 4 finds no further start and ends at
            // 7.
            return reasons.testFlag(QTextBoundaryFinder::StartOfItem);
        });
}

} // namespace

LargeTextView::LargeTextView(const ContentEditorInputs& inputs, ContentEditorCallbacks callbacks, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_callbacks(std::move(callbacks))
    , m_resolvedHeight(kLargeDocumentDefaultHeight)
{
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_InputMethodEnabled, inputs.editing);
    m_indicator = OverlayScrollIndicator::install(this);
    m_publishTimer.setSingleShot(true);
    m_publishTimer.setInterval(kPublishPause);
    connect(&m_publishTimer, &QTimer::timeout, this, &LargeTextView::publishText);
    m_font = inputs.font;
    m_textColor = inputs.textColor;
    m_lineSpacing = inputs.lineSpacing;
    m_averageCharWidth = std::max(1.0, QFontMetricsF(m_font).averageCharWidth());
    m_wideCharWidth = std::max(1, QFontInfo(m_font).pixelSize());
    m_editing = inputs.editing;
    // The token present at construction counts as handled; a later, different one makes update
    // take the focus.
    m_lastRefocusToken = inputs.refocusToken;
    setText(inputs.displayedText());
    m_lastSetText = inputs.displayedText();
    setFixedHeight(static_cast<int>(m_resolvedHeight));
    // Forced, since there is no earlier highlight to compare with. It follows setText because the
    // ranges are checked against the text's size.
    applyFind(inputs.find, true, inputs.editing);
    if (inputs.editing)
        QTimer::singleShot(0, this, &LargeTextView::focusAtEnd);
}

LargeTextView::~LargeTextView()
{
    // The delivery posted to the main thread tests its token before it touches this object, so the
    // token has to be cancelled before the members go. The pool's own part works on the shared
    // source and not on the view.
    withdrawPublication();
    m_publishJob.cancel();
    dropOwnCopy();
}

ScrollIndicatorState* LargeTextView::scrollState() const
{
    return m_indicator->state();
}

void LargeTextView::update(const ContentEditorInputs& inputs)
{
    // Both edges are taken before m_editing changes. When an edit stops, its last letters are
    // flushed first, so m_lastSetText already holds the typed text when the new inputs are
    // compared with it.
    const bool started = inputs.editing && !m_editing;
    const bool stopped = !inputs.editing && m_editing;
    if (stopped)
        flushText();
    m_editing = inputs.editing;
    setAttribute(Qt::WA_InputMethodEnabled, inputs.editing);
    // An edit starts from the text as last saved: its undo history begins there.
    if (started || stopped) {
        m_undo.clear();
        m_redo.clear();
    }
    const bool replaced = needsTextReplacement(m_lastSetText, inputs.displayedText());
    if (replaced) {
        setText(inputs.displayedText());
        m_lastSetText = inputs.displayedText();
    }
    // After any exchange of the text, because ranges are validated against m_exact. A replaced
    // text forces the repaint and the reveal check even when the highlight itself is the same.
    applyFind(inputs.find, replaced, inputs.editing);
    // Layouts and heights both depend on the font and the spacing, so everything is cut and
    // estimated again. The two widths must be renewed first, as the estimates read them.
    if (m_font != inputs.font || m_lineSpacing != inputs.lineSpacing) {
        m_font = inputs.font;
        m_lineSpacing = inputs.lineSpacing;
        m_averageCharWidth = std::max(1.0, QFontMetricsF(m_font).averageCharWidth());
        m_wideCharWidth = std::max(1, QFontInfo(m_font).pixelSize());
        rebuildPieces();
    }
    // The colour is the painter's pen and is in no layout, so a repaint is enough.
    if (m_textColor != inputs.textColor) {
        m_textColor = inputs.textColor;
        viewport()->update();
    }
    if (started) {
        QTimer::singleShot(0, this, &LargeTextView::focusAtEnd);
        // Comes after setText, which drops a copy under way and raises the revision that the copy
        // must match to be adopted.
        takeOwnCopy();
    }
    if (stopped && hasFocus())
        clearFocus();
    // Remembering the token makes one request act once, however often update runs with it.
    if (inputs.editing && inputs.refocusToken != m_lastRefocusToken) {
        m_lastRefocusToken = inputs.refocusToken;
        if (window()->isVisible() && !hasFocus())
            setFocus(Qt::OtherFocusReason);
    }
}

void LargeTextView::setText(const QString& text)
{
    // Whatever still works on the old text is stopped before the text is exchanged: the
    // publication, the prepared copy and the pause timer.
    withdrawPublication();
    m_publishJob.cancel();
    dropOwnCopy();
    m_publishTimer.stop();
    // The text came from the owner, so its revision counts as published already and is not sent
    // back.
    m_publishedRevision = ++m_revision;
    m_exact = text;
    m_undo.clear();
    m_redo.clear();
    // The cursor keeps its place where the new text is long enough: 500 becomes 120 in a text of
    // 120 units. The selection collapses there, since its other end need not fit the new text.
    m_cursor = m_anchor = std::min(m_cursor, m_exact.size());
    rebuildPieces();
}

double LargeTextView::lineHeight() const
{
    // Builds font metrics on each call, so loops over many pieces ask once and pass the result on.
    return QFontMetricsF(m_font).lineSpacing() + m_lineSpacing;
}

double LargeTextView::estimatedHeight(const TextPiece& piece, qsizetype wideUnits, double line) const
{
    // With an average width of 7, a wide width of 14 and a view 400 wide, 100 units of which 20
    // are wide advance 80 * 7 + 20 * 14 = 840, which is 2.1 lines and rounds up to 3. An empty
    // piece still counts as one line. Until the first resize the width is taken as 400.
    const double width = std::max(1.0, m_layoutWidth > 0 ? m_layoutWidth : 400.0);
    const double advance = static_cast<double>(piece.length - wideUnits) * m_averageCharWidth
        + static_cast<double>(wideUnits) * m_wideCharWidth;
    const double lines = std::max(1.0, std::ceil(advance / width));
    return lines * line;
}

void LargeTextView::rebuildPieces()
{
    // The lists and the indexing marks are reset together, since they describe one cut of one
    // text. m_indexingScheduled stays as it is: a timer already queued simply goes on with the new
    // text.
    m_pieces.clear();
    m_state.clear();
    m_offsets.clear();
    m_offsetsDirty = true;
    m_indexedTo = 0;
    m_indexComplete = false;
    // The head at once (a few screens); the rest a stretch at a time between events, or when something needs it.
    indexMore(kIndexHead);
    updateScrollRange();
    viewport()->update();
    scheduleIndexing();
}

void LargeTextView::indexMore(qsizetype budget)
{
    if (m_indexComplete)
        return;
    // Pieces are only appended here, so what lies before `from` keeps its index, layout and
    // height.
    const qsizetype from = m_pieces.size();
    const qsizetype textFrom = m_indexedTo;
    if (from == 0)
        m_pieces.reserve(m_exact.size() / 64 + 1);
    // The budget is a stretch of text units, not a number of pieces. No value back means the end
    // of the text was reached; otherwise the value is where the next call goes on.
    const std::optional<qsizetype> next = appendLargeTextPieces(m_pieces, m_exact, m_indexedTo, m_indexedTo + budget);
    m_indexComplete = !next.has_value();
    m_indexedTo = next.value_or(m_exact.size());
    // m_state must stay as long as m_pieces, as the two are read with the same index.
    m_state.resize(static_cast<size_t>(m_pieces.size()));
    // Only the newly cut stretch is scanned for wide units. When it has none, the count for each
    // piece is skipped.
    estimatePieces(
        from, m_pieces.size(), mayHaveWideUnits(QStringView(m_exact).sliced(textFrom, m_indexedTo - textFrom)));
}

void LargeTextView::scheduleIndexing()
{
    if (m_indexComplete || m_indexingScheduled)
        return;
    // The flag keeps a single timer in flight, although rebuildPieces and the timer's own step
    // both ask for one.
    m_indexingScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_indexingScheduled = false;
        // ensureIndexed may have cut the rest while the timer was waiting.
        if (m_indexComplete)
            return;
        indexMore(kIndexStep);
        updateScrollRange();
        scheduleIndexing();
    });
}

void LargeTextView::ensureIndexed(qsizetype position)
{
    // A position equal to m_indexedTo belongs to a piece not cut yet, hence the `<=`. Asking for
    // the text's size therefore cuts everything, which replace relies on.
    while (!m_indexComplete && m_indexedTo <= position)
        indexMore(kIndexStep);
}

void LargeTextView::ensureIndexedToOffset(double y)
{
    // `y` is in document coordinates, counted from the top of the text. The height compared here
    // is that of the cut pieces, not the projected one.
    while (!m_indexComplete && indexedHeight() <= y)
        indexMore(kIndexStep);
}

qsizetype LargeTextView::pieceIndexAt(qsizetype position)
{
    // May cut more text and so append to m_pieces and m_state; cursorPiece only looks and answers
    // -1 instead.
    ensureIndexed(position);
    return pieceAt(m_pieces, position);
}

qsizetype LargeTextView::cursorPiece() const
{
    // A cursor beyond what is cut so far lies in no piece yet.
    if (m_pieces.isEmpty() || (!m_indexComplete && m_cursor >= m_indexedTo))
        return -1;
    return pieceAt(m_pieces, m_cursor);
}

void LargeTextView::estimatePieces(qsizetype from, qsizetype to, bool wide)
{
    // One font measurement for all the pieces: a hundred thousand lines made as many font metrics.
    const double line = lineHeight();
    // The wide count is kept in the piece so that a change of width can estimate again without
    // reading the text.
    for (qsizetype i = from; i < to; ++i) {
        Piece& piece = m_state[static_cast<size_t>(i)];
        piece.wideUnits = wide ? wideUnitCount(QStringView(m_exact).mid(m_pieces[i].start, m_pieces[i].length)) : 0;
        piece.height = estimatedHeight(m_pieces[i], piece.wideUnits, line);
    }
    // Pieces appended after the known offsets extend them; anything else counts them again.
    if (!m_offsetsDirty && from + 1 == qsizetype(m_offsets.size()) && to >= from) {
        // n pieces have n + 1 offsets, the last being the total. With offsets 0, 20, 40, 60 a
        // fourth piece of 40 only adds 100. This keeps indexing in steps from summing all earlier
        // pieces each time.
        m_offsets.resize(static_cast<size_t>(to) + 1);
        for (qsizetype i = from; i < to; ++i)
            m_offsets[static_cast<size_t>(i) + 1]
                = m_offsets[static_cast<size_t>(i)] + m_state[static_cast<size_t>(i)].height;
    } else {
        m_offsetsDirty = true;
    }
}

void LargeTextView::applySplice(const LargeTextSplice& splice)
{
    // The pieces after the edit keep their layouts and heights; only their places move.
    for (qsizetype i = splice.last; i < m_pieces.size(); ++i)
        m_pieces[i].start += splice.shift;
    // `first` to `last` is the half-open stretch of old pieces to be replaced, so the shift above
    // had to run while `last` still counted in the old list. With first 5, last 6 and two new
    // pieces, old piece 5 goes and old piece 6 becomes piece 7.
    const qsizetype added = splice.pieces.size();
    m_pieces.remove(splice.first, splice.last - splice.first);
    m_pieces.insert(splice.first, added, TextPiece {});
    std::copy(splice.pieces.cbegin(), splice.pieces.cend(), m_pieces.begin() + splice.first);
    const auto first = m_state.begin() + splice.first;
    m_state.erase(first, m_state.begin() + splice.last);
    // A Piece owns its layout through a unique pointer and cannot be copied, so the fresh entries
    // are moved in.
    std::vector<Piece> fresh(static_cast<size_t>(added));
    m_state.insert(
        m_state.begin() + splice.first, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    // Only the new pieces are scanned; the others keep the count they have.
    bool wide = false;
    for (const TextPiece& piece : splice.pieces)
        wide = wide || mayHaveWideUnits(QStringView(m_exact).mid(piece.start, piece.length));
    // Set before estimatePieces, so that it does not extend offsets that stopped being true at the
    // splice.
    m_offsetsDirty = true;
    estimatePieces(splice.first, splice.first + added, wide);
    updateScrollRange();
    viewport()->update();
}

void LargeTextView::layoutPiece(qsizetype index)
{
    // Does nothing when a layout exists, so callers ask freely. Whoever wants this piece laid out
    // anew resets the layout first, and whoever reads m_offsets afterwards calls recomputeOffsets
    // first, because the height may change here.
    Piece& piece = m_state[static_cast<size_t>(index)];
    if (piece.layout)
        return;
    const TextPiece& range = m_pieces[index];
    piece.layout = std::make_unique<QTextLayout>(m_exact.mid(range.start, range.length), m_font);
    QTextOption option;
    // Breaks between words where it can and inside a word that is wider than the view, so no line
    // runs out at the side.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    piece.layout->setTextOption(option);
    piece.layout->setCacheEnabled(true);
    // The composing text is in this layout but not in m_exact, which is why formatsFor shifts its
    // ranges behind the cursor.
    if (!m_preeditText.isEmpty() && cursorPiece() == index)
        piece.layout->setPreeditArea(static_cast<int>(m_cursor - range.start), m_preeditText);
    piece.layout->beginLayout();
    // Line positions count from the piece's top. Three lines of 18 with a spacing of 4 lie at 0,
    // 22 and 44, and the piece is 66 high.
    double y = 0;
    for (QTextLine line = piece.layout->createLine(); line.isValid(); line = piece.layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max(1.0, m_layoutWidth));
        line.setPosition(QPointF(0, y));
        y += line.height() + m_lineSpacing;
    }
    piece.layout->endLayout();
    // The piece is at least one line high, so it always has a place to click and to show the
    // caret.
    const double height = std::max(y, lineHeight());
    // An estimate that was right leaves the offsets valid and saves a sum over all the pieces.
    if (std::abs(height - piece.height) > 0.01)
        m_offsetsDirty = true;
    piece.height = height;
    piece.exact = true;
}

void LargeTextView::recomputeOffsets() const
{
    if (!m_offsetsDirty)
        return;
    // Offset i is the top of piece i, and one more entry at the end holds the total height. The
    // sum runs over every piece, so it is done only when something has marked it stale.
    m_offsets.resize(m_state.size() + 1);
    double y = 0;
    for (size_t i = 0; i < m_state.size(); ++i) {
        m_offsets[i] = y;
        y += m_state[i].height;
    }
    m_offsets[m_state.size()] = y;
    m_offsetsDirty = false;
}

double LargeTextView::indexedHeight() const
{
    recomputeOffsets();
    return m_offsets.empty() ? 0 : m_offsets.back();
}

double LargeTextView::documentHeight() const
{
    // The text not cut yet counts as tall per unit as what is cut so far.
    const double known = indexedHeight();
    // If the first 10000 of 50000 units are 4000 high, the rest is put at 4000 * 40000 / 10000 =
    // 16000 and the whole at 20000. The scroll range thus starts near its final size instead of
    // growing with each step.
    if (m_indexComplete || m_indexedTo <= 0)
        return known;
    return known + known * double(m_exact.size() - m_indexedTo) / double(m_indexedTo);
}

int LargeTextView::laidOutPieceCount() const
{
    return static_cast<int>(
        std::count_if(m_state.begin(), m_state.end(), [](const Piece& p) { return p.layout != nullptr; }));
}

qsizetype LargeTextView::firstPieceAtOffset(double y) const
{
    recomputeOffsets();
    // Finds the first top beyond `y` and goes one back. With offsets 0, 20, 40, 60 a `y` of 20
    // gives piece 1. The total is left out of the search, so a `y` of 500 gives piece 2, the last;
    // a negative one is held at 0.
    const auto after = std::upper_bound(m_offsets.begin(), m_offsets.end() - 1, y);
    return std::max<qsizetype>(0, (after - m_offsets.begin()) - 1);
}

void LargeTextView::updateScrollRange()
{
    const int viewportHeight = viewport()->height();
    // The range is what does not fit: a document of 1000 in a view of 300 scrolls from 0 to 700.
    // setRange also pulls a value beyond the new end back into it.
    const int range = std::max(0, static_cast<int>(std::ceil(documentHeight())) - viewportHeight);
    verticalScrollBar()->setPageStep(std::max(1, viewportHeight));
    verticalScrollBar()->setSingleStep(static_cast<int>(std::ceil(lineHeight())));
    verticalScrollBar()->setRange(0, range);
}

void LargeTextView::publishScrollMetrics()
{
    updateScrollRange();
    m_indicator->noteActivity();
}

void LargeTextView::scrollByPage(int direction)
{
    // Moves the view and leaves the caret where it is; the bar limits the value to its range.
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + direction * bar->pageStep());
}

QList<QTextLayout::FormatRange> LargeTextView::formatsFor(qsizetype index) const
{
    QList<QTextLayout::FormatRange> formats;
    const TextPiece& piece = m_pieces[index];
    const qsizetype pieceEnd = piece.start + piece.length;
    // Cuts a range to the piece and makes it relative to it: in a piece from 100 to 150, a match
    // at 140 of length 20 becomes start 40, length 10. The part beyond is drawn by the next piece,
    // which clips the same match for itself.
    const auto clipped = [&](qsizetype start, qsizetype length, const QTextCharFormat& format) {
        const qsizetype from = std::max(start, piece.start);
        const qsizetype to = std::min(start + length, pieceEnd);
        if (to > from)
            formats.append({static_cast<int>(from - piece.start), static_cast<int>(to - from), format});
    };
    if (m_find) {
        const auto& ranges = m_find->ranges;
        // The matches are ascending: start at the first one that may reach into the piece.
        auto it = std::lower_bound(ranges.cbegin(), ranges.cend(), piece.start,
            [](const TextRange& range, qsizetype start) { return range.location + range.length < start; });
        for (; it != ranges.cend() && it->location <= pieceEnd; ++it) {
            // The highlight may have been made for another state of the text, so a range that does
            // not fit is left undrawn.
            if (!isUsableRange(*it, m_exact.size()))
                continue;
            QTextCharFormat format;
            const bool current = m_find->current == (it - ranges.cbegin());
            format.setBackground(current ? m_find->currentFill : m_find->wash);
            if (current)
                format.setForeground(m_find->currentText);
            clipped(it->location, it->length, format);
        }
    }
    // Added after the matches, so that the selection is drawn over them where they overlap.
    if (m_cursor != m_anchor) {
        QTextCharFormat selection;
        selection.setBackground(palette().color(QPalette::Highlight));
        selection.setForeground(palette().color(QPalette::HighlightedText));
        clipped(std::min(m_cursor, m_anchor), std::abs(m_cursor - m_anchor), selection);
    }
    if (!m_preeditText.isEmpty() && cursorPiece() == index) {
        // The layout's text holds the composing text at the cursor: what lies after it moves along, and the
        // composing text itself is underlined.
        const int at = static_cast<int>(m_cursor - piece.start);
        const int inserted = static_cast<int>(m_preeditText.size());
        // With the cursor at 10 and three composing units, a range from 5 to 15 is split into 5 to
        // 10 and 13 to 18; one that starts at 12 moves to 15.
        QList<QTextLayout::FormatRange> shifted;
        for (const QTextLayout::FormatRange& range : formats) {
            if (range.start >= at) {
                shifted.append({range.start + inserted, range.length, range.format});
            } else if (range.start + range.length > at) {
                shifted.append({range.start, at - range.start, range.format});
                shifted.append({at + inserted, range.start + range.length - at, range.format});
            } else {
                shifted.append(range);
            }
        }
        QTextCharFormat composing;
        composing.setFontUnderline(true);
        shifted.append({at, inserted, composing});
        formats = shifted;
    }
    return formats;
}

void LargeTextView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setPen(m_textColor);
    // Only the lines in the region asked for are drawn: a step of the find repaints two matches, not the screen.
    const QRect dirty = event->rect();
    // `top` and `bottom` are document coordinates; painting subtracts `top` again. Text down to
    // `bottom` must be cut first, or the region's lower part would have no pieces to draw.
    const double top = verticalScrollBar()->value();
    const double bottom = top + dirty.bottom() + 1;
    ensureIndexedToOffset(bottom);
    const qsizetype cursorAt = cursorPiece();
    qsizetype index = firstPieceAtOffset(top + std::max(0, dirty.top()));
    bool corrected = false;
    for (; index < m_pieces.size(); ++index) {
        // Read before the layout, which sets it: only a piece that had an estimate until now can
        // have moved what lies below it.
        const bool wasExact = m_state[static_cast<size_t>(index)].exact;
        layoutPiece(index);
        corrected = corrected || !wasExact;
        recomputeOffsets();
        // Laying out the pieces above may have pushed this one down, so its top is read after the
        // recount and can now lie below the region.
        const double y = m_offsets[static_cast<size_t>(index)];
        if (y >= bottom)
            break;
        Piece& piece = m_state[static_cast<size_t>(index)];
        const QPointF origin(0, y - top);
        piece.layout->draw(&painter, origin, formatsFor(index), QRectF(dirty));
        const TextPiece& range = m_pieces[index];
        if (m_editing && hasFocus() && cursorAt == index) {
            // While composing, the caret stands inside the composing text, which the layout holds
            // at the cursor.
            const int preeditOffset = m_preeditText.isEmpty() ? 0 : m_preeditCursor;
            piece.layout->drawCursor(&painter, origin, static_cast<int>(m_cursor - range.start) + preeditOffset, 1);
        }
    }
    if (corrected) {
        // Heights became exact: what lies below them moved, also outside this region.
        if (dirty != viewport()->rect())
            viewport()->update();
        // Setting the range can move the bar and so scroll the view; that waits until this paint
        // is over.
        QTimer::singleShot(0, this, [this] { updateScrollRange(); });
    }
}

void LargeTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const double width = viewport()->width();
    // Only a new width changes how lines wrap, so a change of height keeps all layouts. The new
    // estimates use the stored wide counts and a single line measurement, which keeps a resize
    // from reading the whole text.
    if (std::abs(width - m_layoutWidth) > kLayoutTolerance) {
        m_layoutWidth = width;
        const double line = lineHeight();
        for (size_t i = 0; i < m_state.size(); ++i) {
            m_state[i].layout.reset();
            m_state[i].exact = false;
            m_state[i].height = estimatedHeight(m_pieces[static_cast<qsizetype>(i)], m_state[i].wideUnits, line);
        }
        m_offsetsDirty = true;
    }
    updateScrollRange();
    // The fixed height may in turn cause another resize; the tolerance in resolveHeight ends that
    // exchange.
    resolveHeight();
}

void LargeTextView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // The enclosing area is known only once the view sits in it. If the view was moved to another
    // area, the old viewport is let go first, so that only one is watched.
    if (QScrollArea* area = outerScrollArea(this); area && area->viewport() != m_watchedViewport) {
        if (m_watchedViewport)
            m_watchedViewport->removeEventFilter(this);
        m_watchedViewport = area->viewport();
        m_watchedViewport->installEventFilter(this);
    }
    resolveHeight();
}

void LargeTextView::moveEvent(QMoveEvent* event)
{
    QAbstractScrollArea::moveEvent(event);
    // The height depends on how far down the content this view begins, so a move alone can change
    // it.
    resolveHeight();
}

bool LargeTextView::eventFilter(QObject* watched, QEvent* event)
{
    // A filter sees the resize before the viewport has handled it, so the height is worked out
    // when the event loop comes back. The event itself is passed on.
    if (watched == m_watchedViewport && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { resolveHeight(); });
    return QAbstractScrollArea::eventFilter(watched, event);
}

void LargeTextView::resolveHeight()
{
    QScrollArea* area = outerScrollArea(this);
    if (!area || !parentWidget())
        return;
    const double visible = area->viewport()->height();
    if (visible <= 0)
        return;
    // Measured in the scrolled content and not on screen, so scrolling the page does not change
    // the height.
    const double top = mapTo(area->widget(), QPoint(0, 0)).y();
    const double height = largeDocumentHeight(visible, top);
    // Small differences are ignored, because setting the height triggers a resize, which comes
    // back here.
    if (!movedBeyondTolerance(m_resolvedHeight, height))
        return;
    m_resolvedHeight = height;
    setFixedHeight(static_cast<int>(height));
    // The size hints follow m_resolvedHeight, and the surrounding layout has to be told to ask for
    // them again.
    updateGeometry();
}

QSize LargeTextView::sizeHint() const
{
    return {400, static_cast<int>(m_resolvedHeight)};
}

QSize LargeTextView::minimumSizeHint() const
{
    return {0, static_cast<int>(m_resolvedHeight)};
}

void LargeTextView::scrollContentsBy(int, int)
{
    // No pixels are moved: the next paint reads the scroll bar's value and draws the pieces at
    // their new places.
    viewport()->update();
}

qsizetype LargeTextView::positionAt(const QPointF& viewportPoint)
{
    // The point comes in viewport coordinates; adding the scroll value gives the place in the
    // document, where the offsets count.
    const double y = viewportPoint.y() + verticalScrollBar()->value();
    ensureIndexedToOffset(y);
    const qsizetype index = firstPieceAtOffset(std::max(0.0, y));
    layoutPiece(index);
    recomputeOffsets();
    const TextPiece& range = m_pieces[index];
    QTextLayout* layout = m_state[static_cast<size_t>(index)].layout.get();
    const double local = y - m_offsets[static_cast<size_t>(index)];
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // The spacing below a line belongs to that line: with lines of 18 and a spacing of 4, a
        // click at 20 still hits the first. The last line takes everything below it.
        if (local < line.y() + line.height() + m_lineSpacing || i == layout->lineCount() - 1)
            return range.start + line.xToCursor(viewportPoint.x());
    }
    return range.start;
}

QRectF LargeTextView::rangeRect(qsizetype start, qsizetype length)
{
    // The result is in document coordinates, and callers subtract the scroll value to get to the
    // viewport. A length of 0 gives the caret's place, one pixel wide.
    const qsizetype index = pieceIndexAt(start);
    layoutPiece(index);
    recomputeOffsets();
    const TextPiece& range = m_pieces[index];
    QTextLayout* layout = m_state[static_cast<size_t>(index)].layout.get();
    // Both ends are held inside the piece where the range starts, so a range that runs on into
    // later pieces is measured to the end of this one.
    const int local = static_cast<int>(std::clamp<qsizetype>(start - range.start, 0, range.length));
    const int localEnd = static_cast<int>(std::clamp<qsizetype>(start + length - range.start, 0, range.length));
    const QTextLine first = layout->lineForTextPosition(local);
    const QTextLine last = layout->lineForTextPosition(localEnd);
    if (!first.isValid())
        return QRectF(0, m_offsets[static_cast<size_t>(index)], 1, lineHeight());
    const double y = m_offsets[static_cast<size_t>(index)];
    if (last.isValid() && last.lineNumber() == first.lineNumber()) {
        const double left = first.cursorToX(local);
        const double right = first.cursorToX(localEnd);
        return QRectF(left, y + first.y(), std::max(1.0, right - left), first.height());
    }
    // A range over several lines gets the full width, from the top of its first line to the bottom
    // of its last. In a piece at 100 with lines of 18 at 0 and 22, that is 100 to 140.
    const double bottom = last.isValid() ? last.y() + last.height() : first.y() + first.height();
    return QRectF(0, y + first.y(), viewport()->width(), bottom - first.y());
}

void LargeTextView::scrollRectToVisible(const QRectF& documentRect)
{
    QScrollBar* bar = verticalScrollBar();
    // The range is brought up to date first: the bar would cut the new value to the old range if
    // layouts had just made the document taller.
    updateScrollRange();
    if (const auto offset
        = detailFindScrollOffset(documentRect.top(), documentRect.bottom(), bar->value(), viewport()->height()))
        bar->setValue(*offset);
}

void LargeTextView::repaintMatch(const DetailFindHighlight& find, std::optional<qsizetype> index)
{
    if (!isUsableIndex(index, find.ranges.size()))
        return;
    const TextRange range = find.ranges[*index];
    if (!isUsableRange(range, m_exact.size()))
        return;
    // A piece that was never laid out was never painted: it shows the match's new look when it comes into view.
    if (!m_indexComplete && range.location >= m_indexedTo)
        return;
    // Looked up directly instead of through pieceIndexAt, so that a repaint never cuts or lays out
    // anything new.
    const auto piece = static_cast<size_t>(pieceAt(m_pieces, range.location));
    if (piece >= m_state.size() || !m_state[piece].layout)
        return;
    const QRectF rect = rangeRect(range.location, range.length).translated(0, -verticalScrollBar()->value());
    // Two pixels are added around the match so that its edges are repainted too. Cut to the
    // viewport, a match off screen leaves nothing and costs no repaint.
    const QRect dirty = rect.toAlignedRect().adjusted(-2, -2, 2, 2) & viewport()->rect();
    if (!dirty.isEmpty())
        viewport()->update(dirty);
}

void LargeTextView::applyFind(const std::optional<DetailFindHighlight>& find, bool force, bool editing)
{
    // Kept because m_find is overwritten at once: the drawing reads m_find, while the comparisons
    // below need the old highlight.
    const std::optional<DetailFindHighlight> previous = m_find;
    m_find = find;
    if (!force && ((!previous && !find) || (previous && find && *previous == *find)))
        return;
    // A step keeps every range and colour: only the match that was current and the one that is now change their look.
    // While editing a step also moves the selection, so the whole view is repainted then.
    const bool stepOnly = !force && !editing && previous && find && previous->ranges == find->ranges
        && previous->wash == find->wash && previous->currentFill == find->currentFill
        && previous->currentText == find->currentText;
    // When the current match is the same as before, nothing on screen differs and no repaint is
    // asked for.
    if (stepOnly) {
        if (previous->current != find->current) {
            repaintMatch(*find, previous->current);
            repaintMatch(*find, find->current);
        }
    } else {
        viewport()->update();
    }
    if (!find || !isUsableIndex(find->current, find->ranges.size()))
        return;
    const TextRange current = find->ranges[*find->current];
    if (!isUsableRange(current, m_exact.size()))
        return;
    if (DetailFindHighlight::needsReveal(previous, *find, editing)) {
        // Reads m_find afresh and captures nothing of this call, since it may run later, when the
        // highlight or the text has changed.
        const auto revealCurrent = [this] {
            if (!m_find || !isUsableIndex(m_find->current, m_find->ranges.size()))
                return;
            const TextRange range = m_find->ranges[*m_find->current];
            if (!isUsableRange(range, m_exact.size()))
                return;
            // Measuring lays out the match's piece, so its place within the piece is exact before
            // the view scrolls to it.
            const QRectF match = rangeRect(range.location, range.length);
            const QRectF visible(0, verticalScrollBar()->value(), viewport()->width(), viewport()->height());
            if (const auto target = detailFindRevealRect(match, visible, m_find->occlusion)) {
                scrollRectToVisible(*target);
                m_indicator->noteActivity();
            }
        };
        // Not laid out on screen yet: once more when the event loop comes back, with the highlight of that moment.
        if (m_layoutWidth > 0 && window()->isVisible())
            revealCurrent();
        else
            QTimer::singleShot(0, this, [this, revealCurrent] {
                if (m_layoutWidth > 0 && window()->isVisible())
                    revealCurrent();
            });
    }
    // The match is selected only when the token is new. Without that test, a highlight changed for
    // another reason would take the caret away from where the user is typing. A match at 40 of
    // length 5 puts the anchor at 40 and the cursor at 45.
    if (editing && (!previous || previous->navToken != find->navToken)) {
        m_anchor = current.location;
        m_cursor = current.location + current.length;
    }
}

void LargeTextView::replace(qsizetype start, qsizetype length, const QString& inserted, bool recordUndo)
{
    if (!m_editing)
        return;
    // The removed text is taken while m_exact still has it; the undo entry needs it. An edit that
    // neither removes nor inserts stops here and leaves no entry and no new revision.
    const QString removed = m_exact.mid(start, length);
    if (removed.isEmpty() && inserted.isEmpty())
        return;
    // undoOrRedo passes false and moves its entries between the lists itself. A new edit clears
    // the redo list, whose positions belong to a text that is no longer there.
    if (recordUndo) {
        recordEdit({start, removed, inserted});
        m_redo.clear();
    }
    // An edit is cut into the complete index (typing starts at the end of the text, which needs it anyway).
    ensureIndexed(m_exact.size());
    // A publication under way shares the text's buffer, and a change to a shared QString copies it
    // whole. It is withdrawn first, then the prepared copy is adopted; that has to happen before
    // the text changes and before the revision rises, as the copy holds the text of the present
    // revision.
    withdrawPublication();
    adoptOwnCopy();
    m_exact.replace(start, length, inserted);
    m_cursor = m_anchor = start + inserted.size();
    // Runs on the text after the edit, with the old pieces as its starting point.
    applySplice(largeTextPiecesAfterEdit(m_pieces, m_exact, start, length, inserted.size()));
    ensureCursorVisible();
    ++m_revision;
    // A small text goes to the owner with each edit. A large one waits for a pause in typing,
    // since each edit starts the timer again.
    if (m_exact.size() < kPublishOnThePoolFrom)
        flushText();
    else
        m_publishTimer.start();
}

void LargeTextView::takeOwnCopy()
{
    dropOwnCopy();
    if (m_exact.size() < kPublishOnThePoolFrom)
        return;
    // The text shown is the item's own buffer: the first letter would copy all of it on this thread. The copy, with
    // room to grow, is made on the pool; the first edit takes it (waiting for the rest of it when it has begun).
    auto copy = std::make_shared<OwnCopy>();
    // Ties the copy to the text it is made from; adoptOwnCopy refuses it when the revision has
    // moved on.
    copy->revision = m_revision;
    m_ownCopy = copy;
    ConcurrentPool::shared().post(Priority::UserInitiated, [copy, shared = m_exact]() mutable {
        // Moved out of the closure so that this reference can be given up at a known moment,
        // before the copy is reported as finished.
        QString source = std::exchange(shared, QString());
        {
            // `abandoned` and `started` are read and set under one lock, so the job either sees
            // that it is not wanted or is known to have begun; adoptOwnCopy never waits for a job
            // that gave up.
            std::lock_guard guard(copy->lock);
            if (copy->abandoned)
                return;
            copy->started = true;
        }
        // Copied without the lock, so dropOwnCopy does not have to wait for it. The reserved room
        // lets the first edits grow the text without moving it.
        QString own;
        own.reserve(source.size() + kEditRoom);
        own.append(source);
        source = QString();
        std::lock_guard guard(copy->lock);
        copy->text = std::move(own);
        copy->finished = true;
        copy->done.notify_all();
    });
}

void LargeTextView::adoptOwnCopy()
{
    const std::shared_ptr<OwnCopy> copy = std::exchange(m_ownCopy, nullptr);
    if (!copy)
        return;
    // Taken out of m_ownCopy above, so only the first edit deals with it. A copy of another
    // revision holds a different text and is refused as well.
    std::unique_lock guard(copy->lock);
    // A copy not begun yet is abandoned: making it here costs no more than waiting for it.
    if (copy->revision != m_revision || !copy->started) {
        copy->abandoned = true;
        return;
    }
    // The job has begun and runs to its end from there, so this wait ends. It releases the lock
    // meanwhile, which the job needs to deliver.
    copy->done.wait(guard, [&] { return copy->finished; });
    m_exact = std::move(copy->text);
}

void LargeTextView::dropOwnCopy()
{
    // Does not wait for a copy in progress: a job not yet begun sees the flag and returns, and a
    // running one leaves its text in the shared object, which goes with the last reference.
    if (const std::shared_ptr<OwnCopy> copy = std::exchange(m_ownCopy, nullptr)) {
        std::lock_guard guard(copy->lock);
        copy->abandoned = true;
        copy->text = QString();
    }
}

void LargeTextView::publishText()
{
    if (m_publishedRevision == m_revision)
        return;
    // The owner gets a copy of its own, made on the pool: a text shared with the owner would be copied whole on this
    // thread by the next letter typed. The copy goes slice by slice, so that the next edit, which takes the text
    // back (withdrawPublication), waits for one slice at most.
    withdrawPublication();
    // A fresh token for this job, as the one before may be cancelled and would stop the delivery.
    m_publishJob = CancellationToken();
    const CancellationToken token = m_publishJob;
    const quint64 revision = m_revision;
    auto source = std::make_shared<PublishSource>();
    // Shares the buffer and copies nothing on this thread; the job makes the real copy.
    source->text = m_exact;
    m_publishSource = source;
    ConcurrentPool::shared().post(Priority::UserInitiated, [this, token, revision, source] {
        // 1,048,576 units, or 2 MB of text, between two looks at the flag.
        constexpr qsizetype kSlice = qsizetype(1) << 20;
        QString copy;
        {
            // Held for the whole copy, so withdrawPublication cannot return while a slice is still
            // being read.
            std::lock_guard guard(source->lock);
            if (source->withdrawn.load())
                return;
            const qsizetype size = source->text.size();
            copy.resize(size);
            for (qsizetype at = 0; at < size; at += kSlice) {
                if (source->withdrawn.load())
                    return;
                std::copy_n(source->text.constData() + at, std::min(kSlice, size - at), copy.data() + at);
            }
            // Given up as soon as the copy is complete, so an edit that comes before the delivery
            // finds the text unshared.
            source->text = QString();
        }
        postToMain([this, token, revision, copy = std::move(copy)]() mutable {
            // The token is tested first, because after a cancel the view may be gone. A text
            // edited since then is not delivered; the edit has started the timer for a newer one.
            if (token.isCancelled() || revision != m_revision)
                return;
            m_publishedRevision = revision;
            // Shares the owner's copy and not m_exact, so m_exact stays free to be edited in
            // place. update compares the next inputs with it.
            m_lastSetText = copy;
            if (m_callbacks.textChanged)
                m_callbacks.textChanged(copy);
        });
    });
}

void LargeTextView::withdrawPublication()
{
    const std::shared_ptr<PublishSource> source = std::exchange(m_publishSource, nullptr);
    if (!source)
        return;
    // Covers a delivery that is already posted, for which the flag comes too late.
    m_publishJob.cancel();
    // Set before the lock is asked for: the job reads it between slices and lets go early. The
    // other way round, this thread would wait for the whole copy.
    source->withdrawn.store(true);
    std::lock_guard guard(source->lock);
    source->text = QString();
}

void LargeTextView::flushText()
{
    m_publishTimer.stop();
    if (m_publishedRevision == m_revision)
        return;
    // A publication of an older revision must not arrive after this one.
    withdrawPublication();
    m_publishJob.cancel();
    // Both marks are set before the callback, so a flush called from inside it finds nothing left
    // to do.
    m_publishedRevision = m_revision;
    m_lastSetText = m_exact;
    if (m_callbacks.textChanged)
        m_callbacks.textChanged(m_exact);
}

void LargeTextView::recordEdit(const Edit& edit)
{
    // Typing runs and runs of deletions are undone together, as the normal mode's text edit does: a letter typed
    // where the previous edit's text ended joins it, and a character deleted next to the previous deletion joins it.
    if (!m_undo.isEmpty()) {
        Edit& last = m_undo.last();
        const bool insertion = edit.removed.isEmpty() && !edit.inserted.isEmpty();
        const bool deletion = edit.inserted.isEmpty() && !edit.removed.isEmpty();
        const bool lastDeletion = last.inserted.isEmpty() && !last.removed.isEmpty();
        // After "bc" typed at 3, a letter at 3 + 2 = 5 joins it and one undo takes all three away.
        // The previous edit may also have replaced something; its removed text is kept.
        if (insertion && !last.inserted.isEmpty() && edit.start == last.start + last.inserted.size()) {
            last.inserted += edit.inserted;
            return;
        }
        // Backspace: after "c" was deleted at 5, deleting "b" at 4 ends where the last one began,
        // so the entry becomes "bc" at 4.
        if (deletion && lastDeletion && edit.start + edit.removed.size() == last.start) {
            last.start = edit.start;
            last.removed.prepend(edit.removed);
            return;
        }
        // Delete: the caret stays and the text moves up to it, so the same start means the next
        // character, which is added at the end.
        if (deletion && lastDeletion && edit.start == last.start) {
            last.removed += edit.removed;
            return;
        }
    }
    m_undo.append(edit);
}

void LargeTextView::undoOrRedo(bool undo)
{
    QList<Edit>& from = undo ? m_undo : m_redo;
    if (from.isEmpty())
        return;
    // An entry that replaced "ab" by "xyz" at 3 is undone by putting "ab" over 3 units there, and
    // redone by putting "xyz" over 2. It moves to the other list unchanged, so it can go back and
    // forth.
    const Edit edit = from.takeLast();
    if (undo) {
        replace(edit.start, edit.inserted.size(), edit.removed, false);
        m_redo.append(edit);
    } else {
        replace(edit.start, edit.removed.size(), edit.inserted, false);
        m_undo.append(edit);
    }
}

void LargeTextView::moveCursor(qsizetype position, bool keepAnchor)
{
    // Positions from callers may lie outside the text and are held to its ends. Keeping the anchor
    // extends the selection; otherwise it collapses at the cursor.
    m_cursor = std::clamp<qsizetype>(position, 0, m_exact.size());
    if (!keepAnchor)
        m_anchor = m_cursor;
    ensureCursorVisible();
    viewport()->update();
}

void LargeTextView::moveVertically(int lines, bool keepAnchor)
{
    // Aims from the middle of the caret's line, one line height up or down, so that small
    // differences in height still land in the neighbouring line. The scroll value is subtracted
    // because positionAt expects a viewport point.
    const QRectF caret = rangeRect(m_cursor, 0);
    const QPointF target(caret.left(), caret.center().y() + lines * lineHeight() - verticalScrollBar()->value());
    moveCursor(positionAt(target), keepAnchor);
}

void LargeTextView::ensureCursorVisible()
{
    scrollRectToVisible(rangeRect(m_cursor, 0));
}

void LargeTextView::focusAtEnd()
{
    // Runs from a timer, by which time the window may not be shown. Moving to the end also cuts
    // the whole text, since the caret's place has to be measured there.
    if (!window()->isVisible())
        return;
    setFocus(Qt::OtherFocusReason);
    moveCursor(m_exact.size(), false);
    publishScrollMetrics();
}

void LargeTextView::deleteToLineStart()
{
    const qsizetype start = std::min(m_cursor, m_anchor);
    const qsizetype length = std::abs(m_cursor - m_anchor);
    if (lineStartDeletion(m_exact, start, length) == LineStartDeletion::joinWithPreviousLine) {
        // Steps back by one character, so a "\r\n" goes as a whole.
        const qsizetype previous = nextCharacter(m_exact, start, -1);
        replace(previous, start - previous, QString());
    } else if (length > 0) {
        replace(start, length, QString());
    } else {
        // Without a selection, everything from the start of the caret's piece to the caret goes,
        // however many rows it wraps into. At the piece's start the length is 0 and replace does
        // nothing.
        const TextPiece& piece = m_pieces[pieceIndexAt(m_cursor)];
        replace(piece.start, m_cursor - piece.start, QString());
    }
}

void LargeTextView::keyPressEvent(QKeyEvent* event)
{
    // Keys on the number pad carry an extra modifier, which is taken off so that they act like the
    // others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const int key = event->key();
    // The owner gets the latest text before it is told to commit. While text is being composed the
    // key is not taken as a commit.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && control && !m_preedit) {
        flushText();
        if (m_callbacks.commit)
            m_callbacks.commit();
        return;
    }
    const qsizetype selectionStart = std::min(m_cursor, m_anchor);
    const qsizetype selectionLength = std::abs(m_cursor - m_anchor);
    // Copying, selecting and moving come before the test of m_editing, so they work in a text that
    // is only shown.
    if (event->matches(QKeySequence::Copy)) {
        copyTextSelection();
        return;
    }
    // Sets the ends directly instead of through moveCursor, which would scroll to the end of the
    // text.
    if (event->matches(QKeySequence::SelectAll)) {
        m_anchor = 0;
        m_cursor = m_exact.size();
        viewport()->update();
        return;
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int direction = key == Qt::Key_Left ? -1 : 1;
        moveCursor(
            control ? nextWordStart(m_exact, m_cursor, direction) : nextCharacter(m_exact, m_cursor, direction), shift);
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveVertically(key == Qt::Key_Up ? -1 : 1, shift);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        scrollByPage(key == Qt::Key_PageUp ? -1 : 1);
        return;
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (control) {
            moveCursor(key == Qt::Key_Home ? 0 : m_exact.size(), shift);
            return;
        }
        // The edges of the whole piece, not of the wrapped row the caret is in.
        const TextPiece& piece = m_pieces[pieceIndexAt(m_cursor)];
        moveCursor(key == Qt::Key_Home ? piece.start : piece.start + piece.length, shift);
        return;
    }
    default:
        break;
    }
    if (!m_editing) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        undoOrRedo(true);
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        undoOrRedo(false);
        return;
    }
    // Cut and paste as the normal mode's text edit does them: plain text only.
    if (event->matches(QKeySequence::Cut)) {
        if (selectionLength > 0) {
            copyTextSelection();
            replace(selectionStart, selectionLength, QString());
        }
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (!pasted.isEmpty())
            replace(selectionStart, selectionLength, pasted);
        return;
    }
    // Tested before the plain Backspace below, which would otherwise take the key.
    if (key == Qt::Key_Backspace && control) {
        deleteToLineStart();
        return;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        if (selectionLength > 0) {
            replace(selectionStart, selectionLength, QString());
        } else if (key == Qt::Key_Backspace && m_cursor > 0) {
            // Removes a whole grapheme, so a letter goes together with its combining marks.
            const qsizetype previous = nextCharacter(m_exact, m_cursor, -1);
            replace(previous, m_cursor - previous, QString());
        } else if (key == Qt::Key_Delete && m_cursor < m_exact.size()) {
            replace(m_cursor, nextCharacter(m_exact, m_cursor, 1) - m_cursor, QString());
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        replace(selectionStart, selectionLength, QStringLiteral("\n"));
        return;
    }
    const QString text = event->text();
    // A tab is not a printable character and is named on its own. With Control held nothing is
    // typed, so shortcuts not handled above go to the base class.
    if (!text.isEmpty() && !control && (text.at(0).isPrint() || text == QStringLiteral("\t"))) {
        replace(selectionStart, selectionLength, text);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void LargeTextView::copyTextSelection()
{
    const qsizetype start = std::min(m_cursor, m_anchor);
    const qsizetype length = std::abs(m_cursor - m_anchor);
    // Without a selection the clipboard keeps what it has.
    if (length > 0)
        QGuiApplication::clipboard()->setText(m_exact.mid(start, length));
}

void LargeTextView::collapseTextSelectionToEnd()
{
    if (m_cursor == m_anchor)
        return;
    m_cursor = m_anchor = m_exact.size();
    viewport()->update();
}

void LargeTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    moveCursor(positionAt(event->position()), event->modifiers().testFlag(Qt::ShiftModifier));
}

void LargeTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        moveCursor(positionAt(event->position()), true);
}

void LargeTextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The caret is drawn only with the focus, so gaining or losing it needs a repaint.
    viewport()->update();
}

void LargeTextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
    // The last edits reach the owner before it hears of the blur. A popup, such as a menu, takes
    // the focus only for a while and is not reported.
    flushText();
    if (event->reason() != Qt::PopupFocusReason && m_callbacks.blur)
        m_callbacks.blur();
}

void LargeTextView::inputMethodEvent(QInputMethodEvent* event)
{
    // Noted before the commit, which can move the cursor into another piece: the old piece may
    // still have the composing text in its layout and must lose it.
    const qsizetype before = pieceIndexAt(m_cursor);
    if (!event->commitString().isEmpty() && m_editing)
        replace(std::min(m_cursor, m_anchor), std::abs(m_cursor - m_anchor), event->commitString());
    const QString preedit = m_editing ? event->preeditString() : QString();
    // The caret stands at the end of the composing text unless the input method names a place,
    // which is held inside that text.
    int preeditCursor = preedit.size();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            preeditCursor = std::clamp(attribute.start, 0, int(preedit.size()));
    }
    m_preedit = !preedit.isEmpty();
    if (preedit != m_preeditText || preeditCursor != m_preeditCursor) {
        m_preeditText = preedit;
        m_preeditCursor = preeditCursor;
        // The composing text is drawn inside the line it is typed into: that line is laid out again with it.
        for (const qsizetype index : {before, pieceIndexAt(m_cursor)}) {
            // The committed text may have changed the number of pieces, so the index noted before
            // it is checked again.
            if (index >= 0 && index < qsizetype(m_state.size()))
                m_state[size_t(index)].layout.reset();
        }
        viewport()->update();
    }
    event->accept();
}

QVariant LargeTextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle) {
        // Measuring the caret may cut and lay out pieces, which changes what is cached but not the
        // text; hence the cast in a const query. The rectangle is given in viewport coordinates.
        auto* self = const_cast<LargeTextView*>(this);
        return self->rangeRect(m_cursor, 0).translated(0, -verticalScrollBar()->value()).toRect();
    }
    if (query == Qt::ImEnabled)
        return m_editing;
    return QAbstractScrollArea::inputMethodQuery(query);
}

bool LargeTextView::event(QEvent* event)
{
    // Leaving the window drops the edits that could still be undone.
    if (event->type() == QEvent::ParentAboutToChange) {
        m_undo.clear();
        m_redo.clear();
    }
    return QAbstractScrollArea::event(event);
}

} // namespace tovanel
