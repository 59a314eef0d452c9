/*
 * Paints a filled button through a PaintedView whose two callbacks, one for the size and one for
 * the drawing, read the title and geometry from the button at call time. A new title therefore
 * needs only the stored string, an invalidated view and another layout pass. The base class gets
 * the bare style, which has no fill of its own, because the view paints the background.
 */
#include "ui/controls/AccentFillButton.h"

#include "settings/AccentPalette.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tovanel {

AccentFillButton::AccentFillButton(const QString& title, Geometry geometry, QWidget* parent, HoverArbiter* arbiter)
    : TovanelButton(ButtonStyle::bare(), parent, arbiter)
    , m_title(title)
    , m_geometry(geometry)
{
    m_label = new PaintedView(
        [this](const ViewEnvironment&) {
            // Measured in the same font the drawing sets; the two must stay alike or the title no
            // longer fits. With side padding 14, an advance of 41.3 gives 42 + 28 = 70.
            const QFontMetricsF metrics(uiFont(m_geometry.fontSize, QFont::DemiBold));
            return QSizeF(
                std::ceil(metrics.horizontalAdvance(m_title)) + 2 * m_geometry.sidePadding, m_geometry.height);
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath fill;
            fill.addRoundedRect(rect, m_geometry.cornerRadius, m_geometry.cornerRadius);
            painter.fillPath(fill, environment.resolve(environment.accent.base));
            painter.setFont(uiFont(m_geometry.fontSize, QFont::DemiBold));
            painter.setPen(environment.resolve(onAccentForegroundColor(environment.accent.base)));
            painter.drawText(rect, Qt::AlignCenter, m_title);
        });
    setContent(m_label);
    setFocusRingSurface(ButtonStyle::Rounded {m_geometry.cornerRadius});
    setFocusRingOnAccent(true);
    setAccessibleName(title);
    setFixedHeight(qRound(m_geometry.height));
}

void AccentFillButton::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    setAccessibleName(title);
    m_label->invalidate();
    updateGeometry();
}

} // namespace tovanel
