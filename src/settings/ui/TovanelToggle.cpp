/*
 * A switch whose value lives behind a pair of read and write functions. A click writes the
 * opposite of the value read, then valueChanged reads it back and brings the checked state, the
 * knob and the accessible name into line. Owners call valueChanged, or connect a signal to it,
 * when the value changes elsewhere. m_on remembers the last value seen, so the slide starts only
 * on a real change.
 */
#include "settings/ui/TovanelToggle.h"

#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SegmentedControl.h"

#include <QPainter>
#include <QVariantAnimation>

namespace tovanel {

namespace {

QColor offTrack(const ViewEnvironment& environment)
{
    return colorAt(
        environment.resolve(Palette::textPrimary()), environment.colorScheme == ColorScheme::dark ? 0.22 : 0.14);
}

} // namespace

TovanelToggle::TovanelToggle(ToggleBinding binding, QWidget* parent, HoverArbiter* arbiter)
    : TovanelButton(ButtonStyle::settingsControl(), parent, arbiter)
    , m_binding(std::move(binding))
    , m_slide(new QVariantAnimation(this))
{
    setCheckable(true);
    setAccessibleRole(QAccessible::CheckBox);
    setFocusRingSurface(ButtonStyle::Capsule {});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A binding without a read function counts as off. The initial value is taken over directly,
    // with no slide.
    m_on = m_binding.read && m_binding.read();
    setChecked(m_on);
    setContent(new PaintedView([](const ViewEnvironment&) { return QSizeF(trackWidth, trackHeight); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            const double t = knobPosition();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            // The green fades in over the off track, so the two colours cross-fade.
            const double radius = rect.height() / 2;
            painter.setBrush(offTrack(environment));
            painter.drawRoundedRect(rect, radius, radius);
            painter.setBrush(colorAt(Palette::success(), t));
            painter.drawRoundedRect(rect, radius, radius);
            const double inset = (trackHeight - knobDiameter) / 2;
            // The knob travels the track's width less its height, which leaves the same inset at
            // both ends. For instance, a 36 by 20 track with a knob of 16 has an inset of 2, and
            // the knob's left edge moves from 2 to 18.
            const QRectF knob(
                rect.left() + inset + t * (trackWidth - trackHeight), rect.top() + inset, knobDiameter, knobDiameter);
            // Two faint ellipses, the wider one first, overlap into a soft shadow half a pixel
            // below the knob. They must be drawn before the white knob that covers their middle.
            for (const double spread : {0.5, 0.0}) {
                painter.setBrush(colorAt(Qt::black, 0.1));
                painter.drawEllipse(knob.translated(0, 0.5).adjusted(-spread, -spread, spread, spread));
            }
            painter.setBrush(Qt::white);
            painter.drawEllipse(knob);
        }));

    const MotionCurve& slide = Motion::slide();
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setEasingCurve(slide.easingCurve());
    m_slide->setDuration(slide.durationMilliseconds());
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this] {
        if (content())
            content()->update();
    });
    // The button has already flipped its own checked state when clicked arrives, so the current
    // value is read from the binding instead.
    connect(this, &QAbstractButton::clicked, this, [this] {
        const bool current = m_binding.read && m_binding.read();
        if (m_binding.write)
            m_binding.write(!current);
        valueChanged();
    });
    updateAccessibility();
}

void TovanelToggle::setAccessibilityLabel(const std::optional<QString>& label)
{
    m_accessibilityLabel = label;
    updateAccessibility();
}

void TovanelToggle::valueChanged()
{
    const bool on = m_binding.read && m_binding.read();
    // Done even when the value is unchanged: if a write had no effect, this undoes the flip the
    // click made to the checked state.
    setChecked(on);
    if (on == m_on)
        return;
    m_on = on;
    // Starting an animation that is already running does nothing, so it is stopped first. If no
    // new slide follows, the knob rests at its end position and the update below draws it there.
    m_slide->stop();
    if (isVisible() && ViewEnvironment::of(this).animates())
        m_slide->start();
    updateAccessibility();
    if (content())
        content()->update();
}

bool TovanelToggle::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

// The slide always runs from 0 to 1, so it is mirrored when turning off: at 0.25 the knob is at
// 0.25 on the way on and at 0.75 on the way off.
double TovanelToggle::knobPosition() const
{
    if (!isSliding())
        return m_on ? 1.0 : 0.0;
    const double t = m_slide->currentValue().toDouble();
    return m_on ? t : 1.0 - t;
}

bool TovanelToggle::event(QEvent* event)
{
    // The accessible name draws on the environment's control label, so it is worked out again when
    // the environment changes.
    if (event->type() == EnvironmentChangeEvent::eventType())
        updateAccessibility();
    return TovanelButton::event(event);
}

void TovanelToggle::updateAccessibility()
{
    // A check box: screen readers say "checked" or "not checked" from its state.
    setAccessibleName(segmentedAccessibleName(m_accessibilityLabel, ViewEnvironment::of(this).controlLabel));
}

} // namespace tovanel
