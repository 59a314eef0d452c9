#include "ui/FadeSnapshot.h"

#include <QLayout>
#include <QPainter>

namespace tovanel {

FadeSnapshot::FadeSnapshot(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void FadeSnapshot::capture(QWidget* widget, int room)
{
    widget->ensurePolished();
    if (QLayout* layout = widget->layout())
        layout->activate();
    // What the widget draws itself, over transparency: a grab puts the palette's window colour behind a widget that
    // leaves its background to its parent (a strip, a chip), a band of another colour while it fades.
    // A widget that fills its own background (itself or by its style sheet) keeps it.
    const bool leavesBackground = !widget->autoFillBackground() && !widget->testAttribute(Qt::WA_StyledBackground)
        && !widget->testAttribute(Qt::WA_NoSystemBackground);
    if (leavesBackground)
        widget->setAttribute(Qt::WA_NoSystemBackground);
    m_picture = widget->grab();
    if (leavesBackground)
        widget->setAttribute(Qt::WA_NoSystemBackground, false);
    QWidget* parent = parentWidget();
    const QPoint topLeft
        = parent && widget->parentWidget() ? widget->parentWidget()->mapTo(parent, widget->pos()) : widget->pos();
    setGeometry(QRect(topLeft, widget->size() + QSize(0, room)));
    m_scale = 1;
    m_offsetY = 0;
    m_offsetX = 0;
    raise();
    show();
    update();
}

void FadeSnapshot::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void FadeSnapshot::setPose(double scale, double offsetY, double offsetX)
{
    m_scale = scale;
    m_offsetY = offsetY;
    m_offsetX = offsetX;
    update();
}

void FadeSnapshot::clear()
{
    m_picture = QPixmap();
    hide();
}

void FadeSnapshot::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull() || m_opacity <= 0)
        return;
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    if (m_scale != 1 || m_offsetY != 0 || m_offsetX != 0) {
        const QSizeF size = m_picture.deviceIndependentSize();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(size.width() / 2 + m_offsetX, size.height() / 2 + m_offsetY);
        painter.scale(m_scale, m_scale);
        painter.translate(-size.width() / 2, -size.height() / 2);
    }
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace tovanel
