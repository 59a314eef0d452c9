/*
 * Shows one column of rows of differing heights and reports presses, drags and scrolling through
 * optional callbacks. Row positions live in one table of offsets, filled by `relayout` and kept in
 * step by the insert and remove handlers; painting, hit testing and scrolling all read it. The
 * offsets start at 0 with the first row, contentInset pushes them down, and the value of the
 * hidden scroll bar turns them into viewport positions. Whenever the offsets or the viewport
 * height change, updateGeometries has to follow so that the scroll range fits.
 */
#include "popup/views/list/ListTableView.h"

#include "popup/views/list/ListRowModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace tovanel {

ListTableView::ListTableView(QWidget* parent)
    : QAbstractItemView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden, yet still in use: its value is the scroll position that verticalOffset returns.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setMouseTracking(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setSingleStep(24);
    // This signal comes from actions on the bar, not from setValue, so scrollRowToVisible and
    // scrollToTop do not count as the user scrolling.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int) {
        if (onUserScroll)
            onUserScroll();
    });
}

void ListTableView::setListModel(ListRowModel* model)
{
    // Set before setModel, which resets the view: the override of `reset` lays the rows out from
    // m_model.
    m_model = model;
    setModel(model);
    relayout();
}

void ListTableView::setWash(std::optional<int> row, const QColor& color)
{
    if (m_washRow == row && m_washColor == color)
        return;
    const std::optional<int> old = m_washRow;
    m_washRow = row;
    m_washColor = color;
    // Both the row that loses the wash and the one that gains it need painting. A row number no
    // longer in the offsets gives an empty rectangle.
    if (old)
        viewport()->update(rowRect(*old));
    if (row)
        viewport()->update(rowRect(*row));
}

QRect ListTableView::rowRect(qsizetype row) const
{
    if (row < 0 || row >= m_offsets.count())
        return {};
    // With an inset of 4 and a scroll position of 60, a row whose offset is 100 stands at 100 + 4
    // - 60 = 44.
    return QRect(0, m_offsets.top(row) + contentInset - verticalOffset(), viewport()->width(), m_offsets.height(row));
}

// The reverse of rowRect's sum; callers take a negative result as no row.
qsizetype ListTableView::rowAtViewportY(int y) const
{
    return m_offsets.rowAt(y + verticalOffset() - contentInset);
}

// Gives a half-open range, the end being one past the last visible row. With three rows of 32, an
// inset of 4, a viewport of 60 and no scrolling, the view covers -4 to 55, which gives {0, 2}.
std::pair<qsizetype, qsizetype> ListTableView::visibleRows() const
{
    if (m_offsets.count() == 0)
        return {0, 0};
    const int top = verticalOffset() - contentInset;
    const int bottom = top + viewport()->height() - 1;
    // At the top of the list the inset makes `top` negative, so it is raised to the first row's
    // start; likewise `bottom` is held to the last pixel of the rows below.
    qsizetype first = m_offsets.rowAt(std::max(top, 0));
    if (first < 0)
        return {0, 0};
    qsizetype last = m_offsets.rowAt(std::min(bottom, m_offsets.total() - 1));
    if (last < 0)
        last = m_offsets.count() - 1;
    if (bottom < 0)
        return {0, 0};
    return {first, last + 1};
}

// Scrolls by the least that is needed and not at all for a row in full view. In a viewport of 200
// scrolled to 100, a row from 290 to 322 ends 22 too low, so the position becomes 122.
void ListTableView::scrollRowToVisible(qsizetype row)
{
    if (row < 0 || row >= m_offsets.count())
        return;
    const int top = m_offsets.top(row) + contentInset;
    const int bottom = top + m_offsets.height(row);
    const int viewTop = verticalOffset();
    const int viewBottom = viewTop + viewport()->height();
    if (top < viewTop)
        verticalScrollBar()->setValue(top);
    else if (bottom > viewBottom)
        verticalScrollBar()->setValue(bottom - viewport()->height());
}

void ListTableView::scrollToTop()
{
    verticalScrollBar()->setValue(0);
}

// Asks for the height of every row, which is why insertions and removals adjust the offsets
// themselves instead of coming here.
void ListTableView::relayout()
{
    std::vector<double> heights;
    const qsizetype count = m_model ? m_model->rowCount() : 0;
    heights.reserve(static_cast<std::size_t>(count));
    for (qsizetype row = 0; row < count; ++row)
        heights.push_back(heightOf ? heightOf(row) : 32.0);
    m_offsets.assign(heights);
    updateGeometries();
    viewport()->update();
}

QRect ListTableView::visualRect(const QModelIndex& index) const
{
    return index.isValid() ? rowRect(index.row()) : QRect();
}

void ListTableView::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (index.isValid())
        scrollRowToVisible(index.row());
}

QModelIndex ListTableView::indexAt(const QPoint& point) const
{
    const qsizetype row = rowAtViewportY(point.y());
    return row >= 0 && m_model ? m_model->index(static_cast<int>(row)) : QModelIndex();
}

// A layout requested by Qt measures no rows again; it only renews the scroll range.
void ListTableView::doItemsLayout()
{
    updateGeometries();
}

QModelIndex ListTableView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // The popup's keys move the model's selection; the list never moves a cursor of its own.
    return {};
}

int ListTableView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

void ListTableView::updateGeometries()
{
    // The inset counts above and below the rows. Rows of 960 with an inset of 4 make 968, so a
    // page of 400 scrolls from 0 to 568; content shorter than the page gives a range of 0.
    const int content = m_offsets.total() + 2 * contentInset;
    const int page = viewport()->height();
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setRange(0, std::max(0, content - page));
}

void ListTableView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>&)
{
    // The rows of one call are consecutive: one rectangle from the first one's top to the last one's bottom.
    const qsizetype first = std::max(topLeft.row(), 0);
    // Held to the rows the offsets know, so an empty table or a range past its end repaints
    // nothing.
    const qsizetype last = std::min<qsizetype>(bottomRight.row(), m_offsets.count() - 1);
    if (first > last)
        return;
    const int top = m_offsets.top(first) + contentInset - verticalOffset();
    const int bottom = m_offsets.top(last + 1) + contentInset - verticalOffset();
    const QRect dirty = QRect(0, top, viewport()->width(), bottom - top).intersected(viewport()->rect());
    if (!dirty.isEmpty())
        viewport()->update(dirty);
}

void ListTableView::reset()
{
    QAbstractItemView::reset();
    relayout();
}

void ListTableView::rowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || last < first)
        return;
    std::vector<double> heights;
    heights.reserve(static_cast<std::size_t>(last - first + 1));
    for (int row = first; row <= last; ++row)
        heights.push_back(heightOf ? heightOf(row) : 32.0);
    // The offsets come first, since both the scroll range and the area to repaint are worked out
    // from them.
    m_offsets.insert(first, heights);
    updateGeometries();
    updateFrom(first);
}

void ListTableView::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || last < first)
        return;
    // Nothing paints between now and the removal: the offsets may describe the rows that stay already.
    updateFrom(first);
    m_offsets.remove(first, last - first + 1);
    // A shorter list can pull the scroll position back, and scrollContentsBy then repaints the
    // whole viewport.
    updateGeometries();
}

void ListTableView::updateFrom(qsizetype row)
{
    // The rows from there on moved; those above stand where they stood.
    const int top = row < m_offsets.count() ? rowRect(row).top() : m_offsets.total() + contentInset - verticalOffset();
    // Rows that moved below the viewport need no paint, and a start above it is cut to its top
    // edge.
    if (top < viewport()->height())
        viewport()->update(QRect(0, std::max(top, 0), viewport()->width(), viewport()->height() - std::max(top, 0)));
}

void ListTableView::paintEvent(QPaintEvent* event)
{
    if (!m_model)
        return;
    // Marks a new frame: ListRowPresenter builds its paint context again when this number has
    // changed.
    m_paintSerial += 1;
    QPainter painter(viewport());
    const auto [first, end] = visibleRows();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (qsizetype row = first; row < end; ++row) {
        const QRect rect = rowRect(row);
        if (!rect.intersects(event->rect()))
            continue;
        // Drawn before the delegate so that it lies under the row's content. The wash is held by
        // row number, and the check keeps it off a header that stands at that number.
        if (m_washRow && *m_washRow == row && m_model->isEntryRow(row)) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_washColor);
            painter.drawRoundedRect(QRectF(rect).adjusted(washInset, 0, -washInset, 0), washRadius, washRadius);
            painter.restore();
        }
        option.rect = rect;
        itemDelegate()->paint(&painter, option, m_model->index(static_cast<int>(row)));
    }
    // Reports the whole visible range with its last row included, even when only part of it was
    // repainted.
    if (onRowsPainted && end > first)
        onRowsPainted(first, end - 1);
}

void ListTableView::mousePressEvent(QMouseEvent* event)
{
    const qsizetype row = rowAtViewportY(event->position().toPoint().y());
    if (row < 0 || !onRowPressed)
        return;
    const QRect rect = rowRect(row);
    // Only the left button arms a drag. This happens before the callback, which gets the position
    // relative to the row: a press at 50 on a row starting at 44 is passed as 6.
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = event->position().toPoint();
        m_pressRow = row;
    }
    onRowPressed(row, event->position() - rect.topLeft(), QRectF(rect), event->button());
    event->accept();
}

void ListTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks are recognised by time and row from single presses.
    mousePressEvent(event);
}

void ListTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressPoint && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - *m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        const qsizetype row = m_pressRow;
        // Disarmed before the callback, so one press starts at most one drag. The row passed on is
        // the one pressed, not the one now under the pointer.
        m_pressPoint.reset();
        if (onRowDragged)
            onRowDragged(row);
    }
    event->accept();
}

void ListTableView::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPoint.reset();
    event->accept();
}

void ListTableView::wheelEvent(QWheelEvent* event)
{
    // Told before the base class moves the scroll bar, and also when the list is already at its
    // end.
    if (onUserScroll && viewport()->rect().contains(event->position().toPoint()))
        onUserScroll();
    QAbstractItemView::wheelEvent(event);
}

// Each change of the scroll position arrives here, whether by the user or by setValue. The repaint
// is requested before the listener hears of the new bounds.
void ListTableView::scrollContentsBy(int, int)
{
    viewport()->update();
    if (onBoundsChanged)
        onBoundsChanged();
}

void ListTableView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    // The range depends on the viewport's height, so it is renewed before the new bounds are
    // reported.
    updateGeometries();
    if (onBoundsChanged)
        onBoundsChanged();
}

// Showing and hiding are both reported through onWindowMoved, after the base class has dealt with
// them.
void ListTableView::showEvent(QShowEvent* event)
{
    QAbstractItemView::showEvent(event);
    if (onWindowMoved)
        onWindowMoved();
}

void ListTableView::hideEvent(QHideEvent* event)
{
    QAbstractItemView::hideEvent(event);
    if (onWindowMoved)
        onWindowMoved();
}

bool ListTableView::viewportEvent(QEvent* event)
{
    // The item view's own hover and tool-tip handling has nothing to do here: hover belongs to the arbiter.
    if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverEnter
        || event->type() == QEvent::HoverLeave)
        return false;
    return QAbstractItemView::viewportEvent(event);
}

} // namespace tovanel
