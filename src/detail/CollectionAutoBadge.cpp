/*
 * Measures and draws a small capsule with a translated word in capitals. naturalSize() and paint()
 * are static and share badgeFont(), so a caller can draw the pill without a widget; the widget's
 * own sizeHint() and paintEvent() go through the same two.
 */
#include "detail/CollectionAutoBadge.h"

#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kHorizontalPadding = 5;
constexpr double kVerticalPadding = 1.5;

QFont badgeFont()
{
    QFont font = monospacedFont(9, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    font.setCapitalization(QFont::AllUppercase);
    return font;
}

} // namespace

CollectionAutoBadge::CollectionAutoBadge(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    //: VoiceOver label for the AUTO tag: this collection auto-collects by a rule.
    setAccessibleName(QCoreApplication::translate("CollectionAutoBadge", "Auto", "spoken"));
}

QString CollectionAutoBadge::text()
{
    //: Kind tag on a rule-based collection — rendered as an 'AUTO' pill in the collections list and detail chips.
    return QCoreApplication::translate("CollectionAutoBadge", "Auto");
}

QSizeF CollectionAutoBadge::naturalSize()
{
    // Measured in capitals because the font draws them, and they are usually wider than the
    // translated text as written.
    const QFontMetricsF metrics(badgeFont());
    return {
        metrics.horizontalAdvance(text().toUpper()) + 2 * kHorizontalPadding, metrics.height() + 2 * kVerticalPadding};
}

QSize CollectionAutoBadge::sizeHint() const
{
    const QSizeF size = naturalSize();
    // Rounded up so the pill is never clipped: a natural width of 34.3 asks for 35.
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

void CollectionAutoBadge::paint(QPainter& painter, const QRectF& frame, ColorScheme scheme)
{
    const bool dark = scheme == ColorScheme::dark;
    // The painter may be the caller's, so its font, pen and hints are restored at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    // A radius of half the height makes the ends full half circles.
    capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
    painter.fillPath(capsule, dark ? QColor::fromRgbF(1, 1, 1, 0.13f) : QColor::fromRgbF(0, 0, 0, 0.10f));
    painter.setFont(badgeFont());
    painter.setPen(dark ? QColor::fromRgbF(1, 1, 1, 0.64f) : QColor::fromRgbF(0, 0, 0, 0.56f));
    painter.drawText(frame, Qt::AlignCenter, text());
    painter.restore();
}

void CollectionAutoBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Kept at its natural size, at the left edge and centred vertically when the widget is taller.
    paint(painter, QRectF(QPointF(0, (height() - naturalSize().height()) / 2), naturalSize()),
        ViewEnvironment::of(this).colorScheme);
}

bool CollectionAutoBadge::event(QEvent* event)
{
    // A repaint is enough: the colours depend on the environment, the size does not.
    if (event->type() == EnvironmentChangeEvent::eventType())
        update();
    return QWidget::event(event);
}

} // namespace tovanel
