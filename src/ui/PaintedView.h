#pragma once

#include "settings/SchemeColor.h"
#include "ui/ViewEnvironment.h"

#include <QFont>
#include <QSizeF>
#include <QWidget>

#include <functional>

class QPainter;

namespace tovanel {

// A widget whose natural size and painting are two functions of its view environment: the labels of buttons (text,
// symbol, icon or a caller's own drawing) and other small painted parts. It repaints and asks for a new layout when
// its environment changes.
class PaintedView : public QWidget {
    Q_OBJECT
public:
    using SizeFunction = std::function<QSizeF(const ViewEnvironment&)>;
    using PaintFunction = std::function<void(QPainter&, const QRectF&, const ViewEnvironment&)>;

    PaintedView(SizeFunction size, PaintFunction paint, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The natural size before rounding up to whole pixels.
    QSizeF naturalSize() const;
    // Lays out anew with the same functions (their inputs changed).
    void invalidate();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    SizeFunction m_size;
    PaintFunction m_paint;
};

// A one-line text in a font and a colour pair, at its natural width; screen readers read it as a label of that text.
PaintedView* makeTextLabel(const QString& text, const QFont& font, const SchemeColor& color, QWidget* parent = nullptr);
// A named symbol at `size` points in a colour pair, in a square of that size.
PaintedView* makeSymbolLabel(const QString& symbol, double size, const SchemeColor& color, QWidget* parent = nullptr);

} // namespace tovanel
