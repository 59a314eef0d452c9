#pragma once

#include <QLayout>
#include <QList>
#include <QRectF>
#include <QSizeF>

namespace tovanel {

// One row of a flow: the items' positions in order, the sum of their widths with the spacing between neighbours,
// and the tallest of their heights.
struct FlowRow {
    QList<int> indices;
    double width = 0;
    double height = 0;
    bool operator==(const FlowRow&) const = default;
};

// Rows of items of the given ideal sizes, left to right in order: an item starts a new row when the current row
// holds at least one item and adding the spacing and the item would pass maxWidth (equal still fits). An item wider
// than maxWidth stands alone on its row. No items, no rows.
QList<FlowRow> buildFlowRows(const QList<QSizeF>& sizes, double maxWidth, double spacing);

// The size the rows need: the widest row (which may pass the width offered), and the heights of the rows with
// lineSpacing between them only. Nothing for no rows.
QSizeF flowSize(const QList<FlowRow>& rows, double lineSpacing);

// Where each item goes inside `bounds`: rows built on the width of `bounds`, each starting at its left edge, the
// items of a row sharing its top edge at their ideal sizes. One rectangle per item, in item order.
QList<QRectF> flowPlacement(const QList<QSizeF>& sizes, const QRectF& bounds, double spacing, double lineSpacing);

// A layout that sets its items side by side and wraps to a new row when the next would not fit, each item at its
// ideal size (its size hint): nothing is stretched, shrunk or cut. Used for rows of chips.
class FlowLayout final : public QLayout {
    Q_OBJECT
public:
    FlowLayout(double spacing, double lineSpacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    double horizontalSpacing() const { return m_spacing; }
    double lineSpacing() const { return m_lineSpacing; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Everything on one row, as when no width is offered.
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The items that take part (hidden widgets do not) and their ideal sizes.
    QList<QLayoutItem*> shownItems() const;
    QList<QSizeF> itemSizes() const;

    double m_spacing;
    double m_lineSpacing;
    QList<QLayoutItem*> m_items;
};

} // namespace tovanel
