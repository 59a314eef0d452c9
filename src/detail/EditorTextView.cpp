#include "detail/EditorTextView.h"

#include "detail/model/ContentEditorRules.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <cmath>

namespace tovanel {

namespace {

QScrollArea* enclosingScrollArea(const QWidget* widget)
{
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent); area && area->widget())
            return area;
    }
    return nullptr;
}

} // namespace

void scrollIntoEnclosingArea(QWidget* widget, const QRectF& rect)
{
    QScrollArea* area = enclosingScrollArea(widget);
    if (!area)
        return;
    const QPoint origin = widget->mapTo(area->widget(), QPoint(0, 0));
    const QRectF target = rect.translated(origin);
    QScrollBar* bar = area->verticalScrollBar();
    if (const auto offset
        = detailFindScrollOffset(target.top(), target.bottom(), bar->value(), area->viewport()->height()))
        bar->setValue(*offset);
}

QRectF visibleRectInEnclosingArea(const QWidget* widget)
{
    QScrollArea* area = enclosingScrollArea(widget);
    if (!area)
        return QRectF(widget->rect());
    const QPoint origin = widget->mapFrom(area->viewport(), QPoint(0, 0));
    return QRectF(QRect(origin, area->viewport()->size()).intersected(widget->rect()));
}

EditorTextView::EditorTextView(const ContentEditorInputs& inputs, ContentEditorCallbacks callbacks, QWidget* parent)
    : QTextEdit(parent)
    , m_callbacks(std::move(callbacks))
{
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(false);
    document()->setDocumentMargin(0);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QTextEdit::textChanged, this, &EditorTextView::documentChanged);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
        &EditorTextView::layoutProgressed);

    applyFormat(inputs, true);
    m_editing = inputs.editing;
    setReadOnly(!inputs.editing);
    setTextInteractionFlags(
        inputs.editing ? Qt::TextEditorInteraction : Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A text that is only read shows no caret, even while it has the keyboard for selecting.
    setCursorWidth(inputs.editing ? 1 : 0);
    setExactText(inputs.displayedText());
    m_lastSetText = inputs.displayedText();
    applyFind(inputs.find, true, inputs.editing);
    m_lastRefocusToken = inputs.refocusToken;
    if (inputs.editing)
        QTimer::singleShot(0, this, &EditorTextView::focusAtEnd);
}

void EditorTextView::update(const ContentEditorInputs& inputs)
{
    const bool started = inputs.editing && !m_editing;
    const bool stopped = !inputs.editing && m_editing;
    if (isReadOnly() == inputs.editing) {
        setReadOnly(!inputs.editing);
        setTextInteractionFlags(
            inputs.editing ? Qt::TextEditorInteraction : Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setCursorWidth(inputs.editing ? 1 : 0);
    }
    m_editing = inputs.editing;
    // An edit starts from the text as last saved: what was typed before the save is no longer the edit's to take
    // back (and a run typed at the same place would join the new one in one undo step).
    if (started || stopped)
        document()->clearUndoRedoStacks();
    const QString& displayed = inputs.displayedText();
    const bool replaced = needsTextReplacement(m_lastSetText, displayed);
    if (replaced) {
        setExactText(displayed);
        m_lastSetText = displayed;
    }
    applyFind(inputs.find, replaced, inputs.editing);
    applyFormat(inputs, false);
    if (started)
        QTimer::singleShot(0, this, &EditorTextView::focusAtEnd);
    if (stopped && hasFocus())
        clearFocus();
    if (inputs.editing && inputs.refocusToken != m_lastRefocusToken) {
        m_lastRefocusToken = inputs.refocusToken;
        if (window()->isVisible() && !hasFocus())
            setFocus(Qt::OtherFocusReason);
    }
}

void EditorTextView::applyFormat(const ContentEditorInputs& inputs, bool force)
{
    bool geometryChanged = false;
    if (force || font() != inputs.font) {
        setFont(inputs.font);
        document()->setDefaultFont(inputs.font);
        geometryChanged = true;
    }
    if (force || palette().color(QPalette::Text) != inputs.textColor) {
        QPalette colours = palette();
        colours.setColor(QPalette::Text, inputs.textColor);
        colours.setColor(QPalette::Base, Qt::transparent);
        setPalette(colours);
    }
    if (force || m_lineSpacing != inputs.lineSpacing) {
        m_lineSpacing = inputs.lineSpacing;
        const bool wasSetting = m_settingText;
        m_settingText = true;
        const bool undo = document()->isUndoRedoEnabled();
        document()->setUndoRedoEnabled(false);
        QTextBlockFormat format;
        format.setLineHeight(m_lineSpacing, QTextBlockFormat::LineDistanceHeight);
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(format);
        document()->setUndoRedoEnabled(undo);
        m_settingText = wasSetting;
        geometryChanged = true;
    }
    if (force || m_centerVertically != inputs.centerVertically) {
        m_centerVertically = inputs.centerVertically;
        geometryChanged = true;
    }
    if (geometryChanged) {
        m_cachedRevision = -1;
        updateGeometry();
        updateCentring();
    }
}

void EditorTextView::setExactText(const QString& text)
{
    m_exact = text;
    m_index = CrLfIndex(text);
    m_settingText = true;
    document()->setUndoRedoEnabled(false);
    // The line spacing goes on the first block before the text, so every block the text makes inherits it: one pass
    // instead of formatting each block again afterwards.
    document()->clear();
    QTextBlockFormat format;
    format.setLineHeight(m_lineSpacing, QTextBlockFormat::LineDistanceHeight);
    QTextCursor cursor(document());
    cursor.setBlockFormat(format);
    cursor.insertText(documentTextFor(text));
    // The text edit's own cursor was pushed along to the end by the insertion; a text that is only read keeps it at
    // the top, so that showing it (which brings the cursor into view) lays out no more than its start.
    if (!m_editing)
        moveCursor(QTextCursor::Start);
    document()->setUndoRedoEnabled(true);
    m_settingText = false;
    m_cachedRevision = -1;
    m_lastFind.reset();
    updateGeometry();
    updateCentring();
}

void EditorTextView::documentChanged()
{
    if (m_settingText || isReadOnly())
        return;
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    const QString updated = applyDocumentEdit(m_exact, all.selectedText());
    m_cachedRevision = -1;
    updateGeometry();
    updateCentring();
    if (updated == m_exact)
        return;
    m_exact = updated;
    m_index = CrLfIndex(m_exact);
    m_lastSetText = m_exact;
    if (m_callbacks.textChanged)
        m_callbacks.textChanged(m_exact);
}

void EditorTextView::applyFind(const std::optional<DetailFindHighlight>& find, bool force, bool editing)
{
    const std::optional<DetailFindHighlight> previous = m_lastFind;
    m_lastFind = find;
    if (!force && ((!previous && !find) || (previous && find && *previous == *find)))
        return;
    const qsizetype length = m_exact.size();
    const auto selectionFor = [&](const TextRange& range, const QColor& background, const QColor& foreground) {
        const TextRange inDocument = m_index.documentRange(range);
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(static_cast<int>(inDocument.location));
        selection.cursor.setPosition(
            static_cast<int>(inDocument.location + inDocument.length), QTextCursor::KeepAnchor);
        selection.format.setBackground(background);
        if (foreground.isValid())
            selection.format.setForeground(foreground);
        return selection;
    };
    const bool sameRangesAndColours = !force && previous && find && previous->ranges == find->ranges
        && previous->wash == find->wash && previous->currentFill == find->currentFill
        && previous->currentText == find->currentText && m_selections.size() == find->ranges.size();
    if (sameRangesAndColours) {
        if (previous->current != find->current) {
            if (isUsableIndex(previous->current, find->ranges.size())
                && isUsableRange(find->ranges[*previous->current], length))
                m_selections[*previous->current] = selectionFor(find->ranges[*previous->current], find->wash, QColor());
            if (isUsableIndex(find->current, find->ranges.size())
                && isUsableRange(find->ranges[*find->current], length))
                m_selections[*find->current]
                    = selectionFor(find->ranges[*find->current], find->currentFill, find->currentText);
            setExtraSelections(m_selections);
            ++m_currentPaints;
        }
    } else {
        m_selections.clear();
        if (find) {
            // One selection per range, kept in range order so the current match can be repainted alone; a range past
            // the end of the text is an empty selection that paints nothing.
            m_selections.reserve(find->ranges.size());
            for (qsizetype i = 0; i < find->ranges.size(); ++i) {
                const TextRange& range = find->ranges[i];
                if (!isUsableRange(range, length)) {
                    m_selections.append(QTextEdit::ExtraSelection {QTextCursor(document()), QTextCharFormat()});
                    continue;
                }
                const bool current = find->current == i;
                m_selections.append(selectionFor(
                    range, current ? find->currentFill : find->wash, current ? find->currentText : QColor()));
            }
        }
        setExtraSelections(m_selections);
        ++m_fullPaints;
    }
    if (!find || !find->current)
        return;
    reveal(previous, *find, editing);
    if (editing && (!previous || previous->navToken != find->navToken)
        && isUsableIndex(find->current, find->ranges.size()) && isUsableRange(find->ranges[*find->current], length)) {
        const TextRange inDocument = m_index.documentRange(find->ranges[*find->current]);
        QTextCursor cursor = textCursor();
        cursor.setPosition(static_cast<int>(inDocument.location));
        cursor.setPosition(static_cast<int>(inDocument.location + inDocument.length), QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
}

QRectF EditorTextView::rangeRect(const TextRange& exactRange) const
{
    const TextRange inDocument = m_index.documentRange(exactRange);
    QTextCursor start(document());
    start.setPosition(static_cast<int>(inDocument.location));
    QTextCursor end(document());
    end.setPosition(static_cast<int>(inDocument.location + inDocument.length));
    QRectF rect = QRectF(cursorRect(start)).united(QRectF(cursorRect(end)));
    if (cursorRect(start).top() != cursorRect(end).top()) {
        rect.setLeft(0);
        rect.setRight(viewport()->width());
    }
    return rect.translated(viewport()->pos());
}

void EditorTextView::reveal(
    const std::optional<DetailFindHighlight>& previous, const DetailFindHighlight& next, bool editing)
{
    if (!DetailFindHighlight::needsReveal(previous, next, editing))
        return;
    if (!isUsableIndex(next.current, next.ranges.size()) || !isUsableRange(next.ranges[*next.current], m_exact.size()))
        return;
    if (window()->isVisible()) {
        scrollToCurrentMatch();
        return;
    }
    // Not on screen yet: try once when the event loop comes back, with the highlight of that moment.
    QTimer::singleShot(0, this, [this] {
        if (window()->isVisible())
            scrollToCurrentMatch();
    });
}

void EditorTextView::scrollToCurrentMatch(int retriesLeft)
{
    QObject::disconnect(m_revealRetry);
    if (!m_lastFind || !isUsableIndex(m_lastFind->current, m_lastFind->ranges.size()))
        return;
    const TextRange range = m_lastFind->ranges[*m_lastFind->current];
    if (!isUsableRange(range, m_exact.size()))
        return;
    // The match may lie past the estimated height: the rest is laid out now (finding the match's place may have done
    // it already), and the exact height replaces the estimate.
    if (!layoutReachesTheEnd())
        document()->documentLayout()->documentSize();
    const bool heightCorrected = layoutProgressed();
    const QRectF match = rangeRect(range);
    const auto target = detailFindRevealRect(match, visibleRectInEnclosingArea(this), m_lastFind->occlusion);
    if (!target)
        return;
    scrollIntoEnclosingArea(this, *target);
    // Until the exact height has reached the enclosing scroll area the scroll can stop short of the match: it is taken
    // again when the area's range next changes, a few times at most.
    if (!heightCorrected && retriesLeft == kRevealRetries)
        return;
    QScrollArea* area = enclosingScrollArea(this);
    if (!area || retriesLeft <= 0
        || !detailFindRevealRect(match, visibleRectInEnclosingArea(this), m_lastFind->occlusion))
        return;
    m_revealRetry = connect(
        area->verticalScrollBar(), &QScrollBar::rangeChanged, this,
        [this, retriesLeft] { scrollToCurrentMatch(retriesLeft - 1); }, Qt::SingleShotConnection);
}

void EditorTextView::focusAtEnd()
{
    if (!window()->isVisible())
        return;
    setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

void EditorTextView::keyPressEvent(QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && event->modifiers().testFlag(Qt::ControlModifier) && !m_preedit) {
        if (m_callbacks.commit)
            m_callbacks.commit();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
        deleteToLineStart();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void EditorTextView::deleteToLineStart()
{
    QTextCursor cursor = textCursor();
    const qsizetype start = m_index.exactPosition(cursor.selectionStart());
    const qsizetype end = m_index.exactPosition(cursor.selectionEnd());
    if (lineStartDeletion(m_exact, start, end - start) == LineStartDeletion::joinWithPreviousLine) {
        cursor.deletePreviousChar();
    } else if (cursor.hasSelection()) {
        cursor.removeSelectedText();
    } else {
        cursor.movePosition(QTextCursor::StartOfLine, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    setTextCursor(cursor);
}

void EditorTextView::inputMethodEvent(QInputMethodEvent* event)
{
    m_preedit = !event->preeditString().isEmpty();
    QTextEdit::inputMethodEvent(event);
}

void EditorTextView::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // A context menu of the field takes the focus for a moment; that is not leaving the field.
    if (event->reason() != Qt::PopupFocusReason && m_callbacks.blur)
        m_callbacks.blur();
}

void EditorTextView::resizeEvent(QResizeEvent* event)
{
    // The text edit lays the whole document out again for a new width, down to its full height, even at a width it
    // was just measured at. With the scroll bars off there is nothing else for it to do: the document takes the new
    // width, if it has not got it, and lays itself out from the top as far as painting needs, the rest between events.
    if (event->size().width() != event->oldSize().width()) {
        if (document()->textWidth() != viewport()->width())
            document()->setTextWidth(viewport()->width());
        QAbstractScrollArea::resizeEvent(event);
        viewport()->update();
    } else {
        QTextEdit::resizeEvent(event);
    }
    updateCentring();
}

bool EditorTextView::event(QEvent* event)
{
    // Leaving the window drops the edits that could still be undone: they belong to the view that showed them.
    if (event->type() == QEvent::ParentAboutToChange)
        document()->clearUndoRedoStacks();
    return QTextEdit::event(event);
}

double EditorTextView::documentHeightAt(double width, bool* estimated) const
{
    auto* doc = const_cast<QTextDocument*>(document());
    const double previous = doc->textWidth();
    if (previous == width)
        return laidOutOrEstimatedHeight(estimated);
    // Unheard by the text edit, which would otherwise answer the new size by laying the document out again at its
    // own viewport's width while it is being measured.
    const QSignalBlocker quiet(doc->documentLayout());
    doc->setTextWidth(width);
    const double height = laidOutOrEstimatedHeight(estimated);
    // Until the view is shown the document keeps the measured width: the view is usually given that width next, and
    // a second layout of a long text is then saved.
    if (previous > 0 && isVisible())
        doc->setTextWidth(previous);
    return height;
}

bool EditorTextView::layoutReachesTheEnd() const
{
    // The text edit lays blocks out in order and drops every block's lines when the width changes: the last block
    // has lines once the layout has reached the end.
    const QTextBlock last = document()->lastBlock();
    return !last.isValid() || (last.layout() != nullptr && last.layout()->lineCount() > 0);
}

double EditorTextView::laidOutOrEstimatedHeight(bool* estimated) const
{
    QTextDocument* doc = document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    if (estimated)
        *estimated = false;
    if (!layoutReachesTheEnd()) {
        // Down to the first screenful only (a hit test lays the text out to the point asked about).
        const QScreen* shown = screen();
        const double screenful = shown ? shown->availableGeometry().height() : 1080.0;
        layout->hitTest(QPointF(0, screenful), Qt::FuzzyHit);
    }
    if (layoutReachesTheEnd())
        return doc->size().height();
    QTextBlock block = doc->begin();
    QTextBlock lastLaidOut;
    while (block.isValid() && block.layout() != nullptr && block.layout()->lineCount() > 0) {
        lastLaidOut = block;
        block = block.next();
    }
    if (!lastLaidOut.isValid())
        return doc->size().height();
    // The rest as tall per character as what is laid out.
    const double known = layout->blockBoundingRect(lastLaidOut).bottom();
    const double knownCharacters = lastLaidOut.position() + lastLaidOut.length();
    if (estimated)
        *estimated = true;
    return known * doc->characterCount() / std::max(1.0, knownCharacters);
}

bool EditorTextView::layoutProgressed()
{
    if (!layoutReachesTheEnd() || document()->revision() != m_cachedRevision)
        return false;
    const int laidOutWidth = static_cast<int>(std::lround(document()->textWidth()));
    bool corrected = false;
    for (MeasuredHeight& measured : m_measured) {
        if (measured.estimated && std::max(1, measured.width) == laidOutWidth) {
            measured = {};
            corrected = true;
        }
    }
    if (!corrected)
        return false;
    updateGeometry();
    updateCentring();
    return true;
}

int EditorTextView::heightForWidth(int width) const
{
    const int revision = document()->revision();
    if (revision != m_cachedRevision) {
        m_measured.fill({});
        m_cachedRevision = revision;
    }
    for (const MeasuredHeight& measured : m_measured) {
        if (measured.width == width)
            return measured.height;
    }
    bool estimated = false;
    const double used = m_exact.isEmpty() ? 0 : documentHeightAt(std::max(1, width), &estimated);
    const int height = static_cast<int>(std::ceil(intrinsicTextHeight(QFontMetricsF(font()).height(), used)));
    m_measured[m_nextMeasured] = {width, height, estimated};
    m_nextMeasured = (m_nextMeasured + 1) % int(m_measured.size());
    return height;
}

QSize EditorTextView::sizeHint() const
{
    // Before the view is shown its width is a default of no meaning: the width last measured stands for it.
    int width = this->width() > 0 ? this->width() : 320;
    const int size = int(m_measured.size());
    const MeasuredHeight& last = m_measured[(m_nextMeasured + size - 1) % size];
    if (!isVisible() && m_cachedRevision == document()->revision() && last.width > 0)
        width = last.width;
    return {width, heightForWidth(width)};
}

QSize EditorTextView::minimumSizeHint() const
{
    return {0, static_cast<int>(std::ceil(QFontMetricsF(font()).height()))};
}

void EditorTextView::updateCentring()
{
    int inset = 0;
    if (m_centerVertically) {
        const double used = m_exact.isEmpty() ? QFontMetricsF(font()).height() : documentHeightAt(viewport()->width());
        inset = static_cast<int>(centringInset(height(), used));
    }
    if (movedBeyondTolerance(m_topInset, inset)) {
        m_topInset = inset;
        setViewportMargins(0, inset, 0, 0);
    }
}

} // namespace tovanel
