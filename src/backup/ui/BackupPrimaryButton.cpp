/*
 * Paints an accent-filled button through a label view set as the button's content, while the base
 * button is given the hover and press feedback. The title determines both the label's width and
 * its drawing, so changing it must refresh the size as well. Enabling or disabling moves an eased
 * value that the label reads as its opacity on each repaint.
 */
#include "backup/ui/BackupPrimaryButton.h"

#include "settings/AccentPalette.h"
#include "ui/EasedFlag.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tovanel {

namespace {

// No surface is requested because the label paints the rounded fill itself.
ButtonStyle primaryStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::NoSurface {};
    style.hoverScale = 1.02;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.06;
    return style;
}

QFont titleFont()
{
    return uiFont(12, QFont::DemiBold);
}

} // namespace

BackupPrimaryButton::BackupPrimaryButton(const QString& title, QWidget* parent, HoverArbiter* arbiter)
    : TovanelButton(primaryStyle(), parent, arbiter)
    , m_title(title)
{
    m_dimmed = new EasedFlag(
        Motion::hover(),
        [this] {
            // The easing is created before the label, so its callback has to tolerate a label that
            // is still null.
            if (m_label)
                m_label->update();
        },
        this);
    // The extra 28 is the 14 of padding on both sides: a title 40 wide gives a label 68 wide.
    m_label = new PaintedView(
        [this](
            const ViewEnvironment&) { return QSizeF(QFontMetricsF(titleFont()).horizontalAdvance(m_title) + 28, 30); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setRenderHint(QPainter::Antialiasing);
            // Set before the fill and the text, so both fade together.
            painter.setOpacity(labelOpacity());
            QPainterPath fill;
            fill.addRoundedRect(rect, 7, 7);
            painter.fillPath(fill, environment.resolve(environment.accent.base));
            painter.setFont(titleFont());
            painter.setPen(environment.resolve(onAccentForegroundColor(environment.accent.base)));
            painter.drawText(rect.adjusted(14, 0, -14, 0), Qt::AlignCenter, m_title);
        });
    setContent(m_label);
    // Uses the same radius as the painted fill, so the ring follows its corners.
    setFocusRingSurface(ButtonStyle::Rounded {7});
    setFocusRingOnAccent(true);
    setAccessibleName(title);
    setFixedHeight(30);
}

void BackupPrimaryButton::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    setAccessibleName(title);
    // The label measures the stored title, so this comes after the assignment.
    m_label->invalidate();
    updateGeometry();
}

double BackupPrimaryButton::labelOpacity() const
{
    // For example, a dimming of 0.4 gives 1 - 0.5 * 0.4 = 0.8.
    return 1.0 - 0.5 * m_dimmed->value();
}

void BackupPrimaryButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        m_dimmed->set(!isEnabled(), ViewEnvironment::of(this).animates() && isVisible());
    TovanelButton::changeEvent(event);
}

} // namespace tovanel
