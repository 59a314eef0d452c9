/*
 * Draws a text-only button through a PaintedView, whose two callbacks measure and paint the
 * button's current text. Since they read the members each time, setLabel() only has to store the
 * new values and ask for a remeasure or a repaint.
 */
#include "settings/ui/SettingsLinkButton.h"

#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tovanel {

namespace {

QFont labelFont()
{
    return uiFont(12, QFont::Medium);
}

} // namespace

SettingsLinkButton::SettingsLinkButton(const QString& text, QWidget* parent, HoverArbiter* arbiter)
    : TovanelButton(ButtonStyle::compact(), parent, arbiter)
    , m_text(text)
{
    m_label = new PaintedView(
        [this](const ViewEnvironment&) {
            const QFontMetricsF metrics(labelFont());
            // Rounded up, so that an advance of 41.2 gets 42 points and not a width it overflows.
            return QSizeF(std::ceil(metrics.horizontalAdvance(m_text)), std::ceil(metrics.height()));
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
            painter.setFont(labelFont());
            painter.setPen(labelColor());
            painter.drawText(rect, Qt::AlignCenter, m_text);
        });
    setContent(m_label);
    setAccessibleName(text);
}

void SettingsLinkButton::setLabel(const QString& text, const std::optional<SchemeColor>& color)
{
    // Leaving the colour out clears an earlier one, which puts the label back in the accent.
    m_color = color;
    setAccessibleName(text);
    // A change of colour alone takes the same room, so only a new text causes a new layout.
    if (text != m_text) {
        m_text = text;
        m_label->invalidate();
        updateGeometry();
    }
    m_label->update();
}

QColor SettingsLinkButton::labelColor() const
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    return environment.resolve(m_color.value_or(environment.accent.base));
}

} // namespace tovanel
