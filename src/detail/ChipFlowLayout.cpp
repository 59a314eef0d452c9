/*
 * Lays out widgets of differing widths in rows that wrap like words in a paragraph. Two free
 * functions do the arithmetic on plain measuring callbacks: both fit the chips first and break
 * them with buildFlowRows(), one adding up the size, the other returning frames. ChipFlowLayout
 * feeds them its items through measures(), so the height it promises in heightForWidth() and the
 * frames it assigns in setGeometry() come from the same breaks.
 */
#include "detail/ChipFlowLayout.h"

#include "ui/controls/FlowLayout.h"

#include <QWidget>

#include <cmath>
#include <limits>

namespace tovanel {

namespace {

// Each chip's size as the flow uses it: its ideal size, or, when that is wider than the width, its size measured at
// the width and no wider.
QList<QSizeF> fittedSizes(const QList<ChipMeasure>& chips, std::optional<double> width)
{
    QList<QSizeF> sizes;
    sizes.reserve(chips.size());
    for (const ChipMeasure& measure : chips) {
        // The ideal size comes first, so a chip that fits is never stretched or measured twice.
        // With a width of 100, a chip of 130 is asked again at 100, and the result is capped at
        // 100 even if it answers more.
        QSizeF size = measure(std::nullopt);
        if (width && size.width() > *width) {
            const QSizeF again = measure(*width);
            size = QSizeF(std::min(*width, again.width()), again.height());
        }
        sizes.append(size);
    }
    return sizes;
}

} // namespace

QSizeF chipFlowSize(const QList<ChipMeasure>& chips, std::optional<double> proposedWidth, double spacing)
{
    const QList<QSizeF> sizes = fittedSizes(chips, proposedWidth);
    if (!proposedWidth) {
        double width = 0;
        double height = 0;
        // The spacing is added after the last chip too: widths 40 and 60 with spacing 6 give 112,
        // not 106.
        for (const QSizeF& size : sizes) {
            width += size.width() + spacing;
            height = std::max(height, size.height());
        }
        return {width, height};
    }
    // The breaks are the kit's flow rows: a chip starts a new row when the row plus the spacing plus the chip would
    // pass the width.
    const QList<FlowRow> rows = buildFlowRows(sizes, *proposedWidth, spacing);
    // Spacing goes between rows only, so rows of 20 and 24 with spacing 6 give 50.
    double height = 0;
    for (qsizetype i = 0; i < rows.size(); ++i)
        height += rows[i].height + (i > 0 ? spacing : 0);
    return {*proposedWidth, height};
}

QList<QRectF> chipFlowPlacement(const QList<ChipMeasure>& chips, const QRectF& bounds, double spacing)
{
    // Without a finite width there is nothing to fit to, so the chips keep their ideal sizes.
    const QList<QSizeF> sizes
        = fittedSizes(chips, std::isfinite(bounds.width()) ? std::optional(bounds.width()) : std::nullopt);
    // Sized up front because frames are stored by chip index: frames[i] belongs to chips[i].
    QList<QRectF> frames(sizes.size());
    double y = bounds.top();
    for (const FlowRow& row : buildFlowRows(sizes, bounds.width(), spacing)) {
        double x = bounds.left();
        for (const int index : row.indices) {
            frames[index] = QRectF(QPointF(x, y), sizes[index]);
            x += sizes[index].width() + spacing;
        }
        y += row.height + spacing;
    }
    return frames;
}

ChipFlowLayout::ChipFlowLayout(double spacing, QWidget* parent)
    : QLayout(parent)
    , m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

ChipFlowLayout::~ChipFlowLayout()
{
    // The layout owns its items, and the base class does not know this list. Deleting a widget's
    // item leaves the widget itself alone.
    while (!m_items.isEmpty())
        delete m_items.takeFirst();
}

void ChipFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int ChipFlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* ChipFlowLayout::itemAt(int index) const
{
    // Null past the end is how QLayout's own loops know to stop.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

// Ownership of the item passes to the caller.
QLayoutItem* ChipFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

// Empty items, such as hidden widgets, take no room. The callbacks hold bare item pointers, so
// they must be used before an item is removed.
QList<ChipMeasure> ChipFlowLayout::measures() const
{
    QList<ChipMeasure> chips;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        chips.append([item](std::optional<double> width) {
            const QSize ideal = item->sizeHint();
            if (!width)
                return QSizeF(ideal);
            // Widgets have whole-pixel widths, so the width is rounded down: 100.7 is measured as
            // 100 and cannot overrun the row.
            const int w = static_cast<int>(std::floor(*width));
            return QSizeF(w, item->hasHeightForWidth() ? item->heightForWidth(w) : ideal.height());
        });
    }
    return chips;
}

int ChipFlowLayout::heightForWidth(int width) const
{
    return static_cast<int>(std::ceil(chipFlowSize(measures(), width, m_spacing).height()));
}

QSize ChipFlowLayout::sizeHint() const
{
    return chipFlowSize(measures(), std::nullopt, m_spacing).toSize();
}

QSize ChipFlowLayout::minimumSize() const
{
    // No minimum, so a parent may become narrower than a chip; the chip is then fitted to the
    // width.
    return {0, 0};
}

void ChipFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Must skip the same items as measures(), because frames are matched to items by position.
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            shown.append(item);
    }
    const QList<QRectF> frames = chipFlowPlacement(measures(), QRectF(rect), m_spacing);
    for (qsizetype i = 0; i < shown.size(); ++i)
        shown[i]->setGeometry(frames[i].toAlignedRect());
}

} // namespace tovanel
