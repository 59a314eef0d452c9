/*
 * Draws a line of text as a TovanelButton; a PaintedView does the measuring and painting and reads
 * the members through `this`. The ink is a function called at each paint, so a colour can follow
 * the environment.
 */
#include "backup/ui/BackupTextButton.h"

#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tovanel {

BackupTextButton::BackupTextButton(
    const QString& text, Ink ink, QFont::Weight weight, QWidget* parent, double pointSize)
    : TovanelButton(style(), parent)
    , m_text(text)
    , m_ink(std::move(ink))
    , m_weight(weight)
    , m_pointSize(pointSize)
{
    setAccessibleName(text);
    setContent(new PaintedView(
        [this](const ViewEnvironment&) {
            const QFontMetricsF metrics(uiFont(m_pointSize, m_weight));
            return QSizeF(metrics.horizontalAdvance(m_text), metrics.height());
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setFont(uiFont(m_pointSize, m_weight));
            painter.setPen(m_ink(environment));
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, m_text);
        }));
}

void BackupTextButton::setText(const QString& text)
{
    // The label's functions read m_text, so it has to be replaced before the label and the
    // geometry are asked for again.
    m_text = text;
    setAccessibleName(text);
    if (auto* label = qobject_cast<PaintedView*>(content()))
        label->invalidate();
    updateGeometry();
    update();
}

ButtonStyle BackupTextButton::style(double pressScale)
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.pressScale = pressScale;
    style.hoverBrighten = 0.1;
    return style;
}

BackupTextButton::Ink BackupTextButton::accent()
{
    return [](const ViewEnvironment& environment) { return environment.resolve(environment.accent.base); };
}

// Captures the colour by reference: it must outlive every copy of the returned ink, so never pass
// a temporary. fixed() copies its colour instead.
BackupTextButton::Ink BackupTextButton::scheme(const SchemeColor& color)
{
    return [&color](const ViewEnvironment& environment) { return environment.resolve(color); };
}

BackupTextButton::Ink BackupTextButton::fixed(const QColor& color)
{
    return [color](const ViewEnvironment&) { return color; };
}

} // namespace tovanel
