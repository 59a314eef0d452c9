/*
 * Draws small parts through two stored functions, one giving the size and one painting, both
 * handed the widget's current view environment on each call. Layouts reach the size function
 * through sizeHint, and paintEvent calls the paint function over the whole rectangle. The two
 * makers at the end build labels by capturing their inputs in such functions.
 */
#include "ui/PaintedView.h"

#include "ui/AccessibleTree.h"
#include "ui/SystemSymbols.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tovanel {

PaintedView::PaintedView(SizeFunction size, PaintFunction paint, QWidget* parent)
    : QWidget(parent)
    , m_size(std::move(size))
    , m_paint(std::move(paint))
{
    // Clicks pass through to the widget beneath, such as the button that holds the label.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSizeF PaintedView::naturalSize() const
{
    // Without a size function the result is the invalid size (-1, -1), which sizeHint passes on as
    // no recommendation.
    return m_size ? m_size(ViewEnvironment::of(this)) : QSizeF();
}

QSize PaintedView::sizeHint() const
{
    const QSizeF size = naturalSize();
    // The small subtraction absorbs floating-point noise: 20.0000001 stays 20, while 20.3 still
    // becomes 21.
    return {static_cast<int>(std::ceil(size.width() - 1e-6)), static_cast<int>(std::ceil(size.height() - 1e-6))};
}

void PaintedView::invalidate()
{
    updateGeometry();
    update();
}

void PaintedView::paintEvent(QPaintEvent*)
{
    if (!m_paint) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_paint(painter, QRectF(rect()), ViewEnvironment::of(this));
}

bool PaintedView::event(QEvent* e)
{
    // The size may depend on the environment, so the layout has to ask for it again.
    if (e->type() == EnvironmentChangeEvent::eventType()) {
        updateGeometry();
    }
    return QWidget::event(e);
}

PaintedView* makeTextLabel(const QString& text, const QFont& font, const SchemeColor& color, QWidget* parent)
{
    // Text, font and colour are captured by value because the functions outlive this call; another
    // text needs a new label.
    auto* label = new PaintedView(
        [text, font](const ViewEnvironment&) {
            const QFontMetricsF metrics(font);
            return QSizeF(metrics.horizontalAdvance(text), metrics.height());
        },
        [text, font, color](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setFont(font);
            painter.setPen(environment.resolve(color));
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
        },
        parent);
    // Read as the text it shows (inside a button, the button speaks for it).
    setAccessibleContainerRole(label, QAccessible::StaticText);
    label->setAccessibleName(text);
    return label;
}

PaintedView* makeSymbolLabel(const QString& symbol, double size, const SchemeColor& color, QWidget* parent)
{
    // The colour is resolved at each paint, so a changed environment shows at the next one.
    return new PaintedView([size](const ViewEnvironment&) { return QSizeF(size, size); },
        [symbol, size, color](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            drawSymbol(painter, rect, symbol, size, environment.resolve(color));
        },
        parent);
}

} // namespace tovanel
