#pragma once

#include <QLayout>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

namespace tovanel {

// How a chip measures itself: its size for a proposed width (none: its ideal size).
using ChipMeasure = std::function<QSizeF(std::optional<double> width)>;

// The size a flow of chips needs for a proposed width: lines filled from the left, a chip starting a new line when it
// would cross the right edge (touching it still fits); a chip wider than the width is measured again at that width.
// With a width the result is that width and the lines' height; without one, every chip on one line and the width
// with a spacing after each chip.
QSizeF chipFlowSize(const QList<ChipMeasure>& chips, std::optional<double> proposedWidth, double spacing);

// Where each chip goes in the bounds, by the same breaks; chips on a line share its top edge.
QList<QRectF> chipFlowPlacement(const QList<ChipMeasure>& chips, const QRectF& bounds, double spacing);

// The layout of the detail page's collection chips: the flow above over its widgets (their size hints, and their
// height for a width when they are too wide).
class ChipFlowLayout final : public QLayout {
    Q_OBJECT
public:
    explicit ChipFlowLayout(double spacing, QWidget* parent = nullptr);
    ~ChipFlowLayout() override;

    double chipSpacing() const { return m_spacing; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<ChipMeasure> measures() const;

    double m_spacing;
    QList<QLayoutItem*> m_items;
};

} // namespace tovanel
