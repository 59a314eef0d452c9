/*
 * Wraps items into rows and stacks the rows from top to bottom. The geometry sits in free
 * functions that see only sizes: one pass groups item indices into rows, and both measuring and
 * placing start from that grouping, so the height reported for a width matches the wraps made at
 * that width. The layout class feeds them the size hints of its non-empty items and caches no
 * rows, so a changed hint counts at the next pass.
 */
#include "ui/controls/FlowLayout.h"

#include <QWidget>

#include <cmath>
#include <limits>

namespace tovanel {

QList<FlowRow> buildFlowRows(const QList<QSizeF>& sizes, double maxWidth, double spacing)
{
    QList<FlowRow> rows;
    FlowRow current;
    for (int index = 0; index < sizes.size(); ++index) {
        const QSizeF size = sizes[index];
        // With maxWidth 100, spacing 8 and three items 40 wide, the second makes 88 and stays,
        // while the third would make 136 and opens a new row. The emptiness test lets in an item
        // wider than maxWidth and keeps an empty row from being appended.
        if (!current.indices.isEmpty() && current.width + spacing + size.width() > maxWidth) {
            rows.append(current);
            current = FlowRow();
        }
        current.width = current.indices.isEmpty() ? size.width() : current.width + spacing + size.width();
        current.height = std::max(current.height, size.height());
        current.indices.append(index);
    }
    if (!current.indices.isEmpty()) {
        rows.append(current);
    }
    return rows;
}

QSizeF flowSize(const QList<FlowRow>& rows, double lineSpacing)
{
    // Without this return the height would come out as minus one lineSpacing.
    if (rows.isEmpty()) {
        return {0, 0};
    }
    double width = 0;
    double height = lineSpacing * static_cast<double>(rows.size() - 1);
    for (const FlowRow& row : rows) {
        width = std::max(width, row.width);
        height += row.height;
    }
    return {width, height};
}

QList<QRectF> flowPlacement(const QList<QSizeF>& sizes, const QRectF& bounds, double spacing, double lineSpacing)
{
    // Sized up front so that slots can be written by index; each index lies in exactly one row, so
    // each slot gets filled.
    QList<QRectF> placed(sizes.size());
    double y = bounds.top();
    for (const FlowRow& row : buildFlowRows(sizes, bounds.width(), spacing)) {
        double x = bounds.left();
        for (const int index : row.indices) {
            placed[index] = QRectF(QPointF(x, y), sizes[index]);
            x += sizes[index].width() + spacing;
        }
        y += row.height + lineSpacing;
    }
    return placed;
}

FlowLayout::FlowLayout(double spacing, double lineSpacing, QWidget* parent)
    : QLayout(parent)
    , m_spacing(spacing)
    , m_lineSpacing(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// Deletes the layout items, which the layout owns; a widget held by a QWidgetItem is not deleted
// with it. takeAt returns null once the list is empty, which ends the loop.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) {
        return nullptr;
    }
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

// Keeps the order of m_items but closes the gaps, so the indices in a FlowRow count positions in
// this list, not in m_items.
QList<QLayoutItem*> FlowLayout::shownItems() const
{
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items) {
        if (!item->isEmpty()) {
            shown.append(item);
        }
    }
    return shown;
}

QList<QSizeF> FlowLayout::itemSizes() const
{
    QList<QSizeF> sizes;
    for (QLayoutItem* item : shownItems()) {
        sizes.append(QSizeF(item->sizeHint()));
    }
    return sizes;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const QSizeF size
        = flowSize(buildFlowRows(itemSizes(), width - margins.left() - margins.right(), m_spacing), m_lineSpacing);
    // Rounded up, since a fractional spacing can leave a fraction of a pixel that would otherwise
    // be cut.
    return static_cast<int>(std::ceil(size.height())) + margins.top() + margins.bottom();
}

QSize FlowLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSizeF size
        = flowSize(buildFlowRows(itemSizes(), std::numeric_limits<double>::max(), m_spacing), m_lineSpacing);
    return QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())))
        + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const
{
    // The widest item alone on its row.
    double widest = 0;
    // Items 50 and 80 wide give a width of 80 and the height of the two rows they wrap into there.
    for (const QSizeF& size : itemSizes()) {
        widest = std::max(widest, size.width());
    }
    const QMargins margins = contentsMargins();
    const int width = static_cast<int>(std::ceil(widest)) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRectF bounds = QRectF(rect).marginsRemoved(QMarginsF(contentsMargins()));
    // Filtered and ordered exactly as in itemSizes, so shown and placed match index by index.
    const QList<QLayoutItem*> shown = shownItems();
    // The sizes are asked for again when placing, as each pass asks anew.
    const QList<QRectF> placed = flowPlacement(itemSizes(), bounds, m_spacing, m_lineSpacing);
    for (int index = 0; index < shown.size(); ++index) {
        shown[index]->setGeometry(placed[index].toRect());
    }
}

} // namespace tovanel
