/*
 * Paints and animates one selectable colour dot on top of QAbstractButton. Mouse and hover events
 * set the state flags, targetScale() turns those into a wanted scale, and animateScale() moves the
 * drawn scale there, repainting on each step. A click only runs the action: the dot does not
 * select itself, so its owner has to answer with setSelected(), which keeps the ring and the
 * checked state equal.
 */
#include "collections/ui/ColorDot.h"

#include "settings/CollectionColorNames.h"
#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace tovanel {

ColorDot::ColorDot(const std::optional<QString>& colorID, bool selected, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
    , m_colorID(colorID)
    , m_action(std::move(action))
    , m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("colorPicker.dot.") + colorID.value_or(QStringLiteral("none")));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setCheckable(true);
    setAccessibleName(CollectionColor::dotAccessibleName(colorID));
    setSelected(selected);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_scale = value.toDouble();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
}

void ColorDot::setSelected(bool selected)
{
    m_selected = selected;
    setChecked(selected);
    update();
}

double ColorDot::targetScale() const
{
    // Pressed wins over hovering: a hovered dot goes from 1.18 to 0.9 on the press and back to
    // 1.18 on release, or to 1.0 if the pointer has left.
    if (m_pressed)
        return 0.9;
    return m_hovering ? 1.18 : 1.0;
}

QSize ColorDot::sizeHint() const
{
    // 17 + 2 × 5 gives a square of 27 points.
    const int side = int(std::ceil(kDiameter + 2 * kMargin));
    return {side, side};
}

bool ColorDot::hitButton(const QPoint& pos) const
{
    // The radius is that of the unscaled dot, 8.5, so the clickable area does not grow or shrink
    // with the animation. In a 27-point square the centre is 13.5: a press at (6, 13) lies about
    // 7.5 away and hits, one at (2, 2) about 16 away and misses.
    const QPointF centre = QRectF(rect()).center();
    const QPointF d = QPointF(pos) - centre;
    return std::hypot(d.x(), d.y()) <= kDiameter / 2;
}

void ColorDot::animateScale(int durationMs, QEasingCurve::Type curve)
{
    const double target = targetScale();
    // A running animation has to stop first, or its next step would overwrite the scale set below.
    m_animation->stop();
    if (ViewEnvironment::of(this).reduceMotion || !ViewEnvironment::of(this).animationsArmed) {
        m_scale = target;
        update();
        return;
    }
    // Starting from the scale drawn now lets a press in the middle of a hover animation continue
    // without a jump.
    m_animation->setStartValue(m_scale);
    m_animation->setEndValue(target);
    m_animation->setDuration(durationMs);
    m_animation->setEasingCurve(curve);
    m_animation->start();
}

void ColorDot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint()) && !m_pressed) {
        m_pressed = true;
        animateScale(100, QEasingCurve::OutCubic);
    }
    // Called for presses outside the circle as well; the base class asks hitButton() itself.
    QAbstractButton::mousePressEvent(event);
}

void ColorDot::mouseReleaseEvent(QMouseEvent* event)
{
    // The position is not tested, so a release outside the circle also ends the pressed look. The
    // base class comes last because it emits clicked, and the action then finds the flag already
    // cleared.
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        animateScale(100, QEasingCurve::OutCubic);
    }
    QAbstractButton::mouseReleaseEvent(event);
}

bool ColorDot::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        // The flag has to change before animateScale(), which reads it through targetScale().
        m_hovering = event->type() == QEvent::Enter;
        animateScale(120, QEasingCurve::InOutQuad);
        break;
    default:
        if (event->type() == EnvironmentChangeEvent::eventType())
            update();
        break;
    }
    return QAbstractButton::event(event);
}

void ColorDot::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const bool dark = env.colorScheme == ColorScheme::dark;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(m_scale, m_scale);
    const double r = kDiameter / 2;
    const QRectF disc(-r, -r, kDiameter, kDiameter);
    const std::optional<QColor> colour = CollectionColor::color(m_colorID);
    if (colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*colour);
        painter.drawEllipse(disc);
    } else {
        const QColor border
            = dark ? QColor::fromRgbF(1, 1, 1, 0.16f) : QColor::fromRgbF(0.102f, 0.102f, 0.1216f, 0.12f);
        painter.setPen(QPen(border, 1));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen's width, so the one-point border stays inside the 17-point disc.
        painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
        drawSymbol(painter, disc, u"slash.circle", 13, env.resolve(Palette::textQuaternary()));
    }
    if (m_selected) {
        // Two points wide, its outer edge 3 points outside the dot.
        const QColor ring
            = dark ? QColor::fromRgbF(0.949f, 0.949f, 0.9686f) : QColor::fromRgbF(0.102f, 0.102f, 0.1216f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles its path: radius 8.5 + 3 - 1 = 10.5 with a width of 2 covers 9.5 to
        // 11.5, leaving a one-point gap around the dot.
        const double ringRadius = r + 3 - 1;
        painter.drawEllipse(QPointF(0, 0), ringRadius, ringRadius);
    }
    if (hasFocus()) {
        // The keyboard's ring in the accent, around the selection's.
        painter.setPen(QPen(env.resolve(env.accent.base), 1.5));
        painter.setBrush(Qt::NoBrush);
        // Radius 12.75 with a 1.5 pen covers 12 to 13.5, half a point clear of the selection ring
        // and, at scale 1, ending at the edge of the 27-point square.
        painter.drawEllipse(QPointF(0, 0), r + 4.25, r + 4.25);
    }
}

} // namespace tovanel
