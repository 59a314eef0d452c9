#pragma once

#include "popup/model/list/RowOffsets.h"

#include <QAbstractItemView>
#include <QColor>

#include <functional>
#include <optional>

namespace tovanel {

class ListRowModel;

// A one-column list that paints its rows through its delegate and never measures them: heights come from
// `heightOf` once per model reset, laid out as cumulative offsets (RowOffsets), so laying out a hundred thousand
// rows is one pass of additions and finding the row under a point is a binary search. Rows the model puts in ask
// `heightOf` for their own heights only, and the rows after them move down; the scroll position stays in pixels, as
// it does at a reset. The hover wash is painted
// under the washed row, inset 5 on each side with corners of 7, without animation. User scrolls (wheel events over
// the viewport, scroll-bar moves made by the user) are reported; programmatic scrolls are not.
class ListTableView final : public QAbstractItemView {
    Q_OBJECT
public:
    static constexpr int contentInset = 2; // above the first row and below the last
    static constexpr double washInset = 5;
    static constexpr double washRadius = 7;

    explicit ListTableView(QWidget* parent = nullptr);

    void setListModel(ListRowModel* model);
    ListRowModel* listModel() const { return m_model; }

    std::function<double(qsizetype row)> heightOf;
    std::function<void(qsizetype row, const QPointF& pointInRow, const QRectF& rowRect, Qt::MouseButton button)>
        onRowPressed;
    // The pointer moved far enough with the left button held over a row: a drag begins.
    std::function<void(qsizetype row)> onRowDragged;
    std::function<void()> onUserScroll;
    std::function<void()> onBoundsChanged;
    std::function<void()> onWindowMoved; // shown or hidden
    std::function<void(qsizetype firstRow, qsizetype lastRow)> onRowsPainted;
    // Counts the paint events: the rows of one paint event share what the painting reads once per frame.
    quint64 paintSerial() const { return m_paintSerial; }

    // The washed row and its colour; the owner calls `setWash` when either changes.
    void setWash(std::optional<int> row, const QColor& color);
    std::optional<int> washedRow() const { return m_washRow; }

    // Row geometry in viewport coordinates.
    QRect rowRect(qsizetype row) const;
    qsizetype rowAtViewportY(int y) const;
    // The visible rows as [first, end); empty when none.
    std::pair<qsizetype, qsizetype> visibleRows() const;
    const RowOffsets& offsets() const { return m_offsets; }
    // The smallest scroll that makes the row wholly visible; nothing when it already is.
    void scrollRowToVisible(qsizetype row);
    void scrollToTop();
    // Lays the rows out again (the owner calls it after a model reset when heights changed without one).
    void relayout();
    // Repaints what is on screen from the top of this row down.
    void updateFrom(qsizetype row);

    // QAbstractItemView
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    // The rows are laid out when the model resets or moves them (relayout, rowsInserted, rowsAboutToBeRemoved), and
    // what moved is repainted then. The item view's own deferred layout, run at the first paint after a reset, would
    // only repaint the whole viewport once more: a second frame of the same rows after every new result.
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override { }
    QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }
    void updateGeometries() override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
    void reset() override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    ListRowModel* m_model = nullptr;
    RowOffsets m_offsets;
    std::optional<QPoint> m_pressPoint;
    qsizetype m_pressRow = -1;
    std::optional<int> m_washRow;
    QColor m_washColor;
    quint64 m_paintSerial = 0;
};

} // namespace tovanel
