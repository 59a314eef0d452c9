/*
 * Replaces a scroll area's bars with a thin thumb that fades in while the user scrolls. The
 * vertical bar's signals lead OverlayScrollIndicator to publish its range, page step and value to
 * ScrollIndicatorState, which turns them into fractions and emits changed; ScrollIndicatorThumb
 * answers by fading or repainting. Showing is a separate path: the event filter stamps the time of
 * a wheel event, and a value change soon after it calls flash, which shows the thumb and restarts
 * the hide timer.
 */
#include "ui/controls/ScrollIndicator.h"

#include "platform/Clock.h"
#include "settings/ThemePalette.h"
#include "ui/ViewEnvironment.h"
#include "ui/hover/HoverArbiter.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double kFractionEpsilon = 0.0005;
// Overflow of half a unit or less counts as content that fits.
constexpr double kScrollableOverflow = 0.5;
constexpr double kUserScrollWindow = 0.1;

// NaN equals NaN here, unlike with ==, so writing NaN twice is not taken for movement.
bool sameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// NaN and negatives become 0, quotients above 1 become 1.
double clampUnit(double value)
{
    // The negated test also catches NaN, which a plain "value <= 0" would let through.
    if (!(value > 0)) {
        return 0;
    }
    return std::min(value, 1.0);
}

} // namespace

// An empty callback is replaced at once, so the setters and flash can call it without a check.
ScrollIndicatorState::ScrollIndicatorState(std::function<void()> noteScrollActivity, QObject* parent)
    : QObject(parent)
    , m_noteScrollActivity(
          noteScrollActivity ? std::move(noteScrollActivity) : [] { HoverArbiter::shared().noteScrollActivity(); })
{
    m_hide.setSingleShot(true);
    m_hide.setInterval(kGraceMilliseconds);
    connect(&m_hide, &QTimer::timeout, this, [this] { setVisible(false); });
}

void ScrollIndicatorState::setThumbFraction(double value)
{
    // Compared before the overwrite. The activity note goes out ahead of changed, and changed is
    // emitted even for an equal value.
    const bool differs = !sameValue(value, m_thumbFraction);
    m_thumbFraction = value;
    if (differs) {
        m_noteScrollActivity();
    }
    Q_EMIT changed();
}

void ScrollIndicatorState::setOffsetFraction(double value)
{
    const bool differs = !sameValue(value, m_offsetFraction);
    m_offsetFraction = value;
    if (differs) {
        m_noteScrollActivity();
    }
    Q_EMIT changed();
}

void ScrollIndicatorState::setScrollable(bool value)
{
    m_scrollable = value;
    Q_EMIT changed();
}

void ScrollIndicatorState::setVisible(bool value)
{
    m_visible = value;
    Q_EMIT changed();
}

// Content 1000, visible 250 and origin 375 overflow by 750, giving a thumb of 0.25 and an offset
// of 0.5. Content that fits gives 1 and 0 without dividing by zero. Each write emits its own
// changed, so one call can emit up to three.
void ScrollIndicatorState::publish(const ScrollGeometry& g)
{
    const double overflow = std::max(g.contentHeight - g.visibleHeight, 0.0);
    const double thumb = overflow > kScrollableOverflow ? clampUnit(g.visibleHeight / g.contentHeight) : 1.0;
    const double offset = overflow > 0 ? clampUnit(g.originY / overflow) : 0.0;
    const bool scrollable = overflow > kScrollableOverflow;
    if (scrollable != m_scrollable) {
        setScrollable(scrollable);
    }
    // The comparison is with the last value written, so small moves add up instead of getting
    // lost: over an overflow of 10000, single units of 0.0001 are held back until they pass
    // 0.0005. A stored NaN fails every comparison and could never be replaced without the extra
    // test.
    if (std::abs(thumb - m_thumbFraction) > kFractionEpsilon || std::isnan(m_thumbFraction)) {
        setThumbFraction(thumb);
    }
    if (std::abs(offset - m_offsetFraction) > kFractionEpsilon || std::isnan(m_offsetFraction)) {
        setOffsetFraction(offset);
    }
}

// The visible flag and a running hide timer are left alone; the thumb fades anyway, as it needs
// both flags.
void ScrollIndicatorState::publishNone()
{
    if (m_scrollable) {
        setScrollable(false);
    }
}

void ScrollIndicatorState::flash()
{
    if (!m_scrollable) {
        return;
    }
    m_noteScrollActivity();
    if (!m_visible) {
        setVisible(true);
    }
    // Starting a running timer restarts it: flashes at 0 and 500 ms hide the thumb at 1300 ms.
    m_hide.start();
}

void ScrollIndicatorState::runPendingHideForTesting()
{
    if (m_hide.isActive()) {
        m_hide.stop();
        setVisible(false);
    }
}

QRectF scrollThumbRect(const QSizeF& area, double thumbFraction, double offsetFraction, double s)
{
    const double inset = 4 * s;
    const double minLength = 28 * s;
    const double track = std::max(area.height() - 2 * inset, 0.0);
    // The track limit is applied last, so it wins over the minimum length. At scale 1 a height of
    // 208 has a track of 200: fraction 0.25 gives length 50 and, at offset 0.5, top 4 + 75 = 79.
    // Fraction 0.05 would give 10 and is raised to 28. At height 20 the thumb fills the track of
    // 12 and cannot travel.
    const double length = std::min(std::max(minLength, thumbFraction * track), track);
    const double travel = std::max(track - length, 0.0);
    const double top = inset + travel * offsetFraction;
    const double width = 3.5 * s;
    const double right = area.width() - 2.5 * s;
    return QRectF(right - width, top, width, length);
}

ScrollIndicatorThumb::ScrollIndicatorThumb(ScrollIndicatorState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    // Mouse and wheel events pass through to the content underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    connect(state, &ScrollIndicatorState::changed, this, &ScrollIndicatorThumb::stateChanged);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_opacity = v.toDouble();
        repaintThumb();
    });
    // The signal reports later changes only, so the present state is taken up here.
    stateChanged();
}

void ScrollIndicatorThumb::stateChanged()
{
    // The state can be destroyed before the thumb; the QPointer then reads null and the thumb
    // counts as hidden.
    const double target = m_state != nullptr && m_state->scrollable() && m_state->visible() ? 1.0 : 0.0;
    if (target != m_target) {
        m_target = target;
        m_fade.stop();
        const ViewEnvironment environment = ViewEnvironment::of(this);
        if (environment.animates()) {
            const MotionCurve& curve = Motion::quick();
            m_fade.setDuration(curve.durationMilliseconds());
            m_fade.setEasingCurve(curve.easingCurve());
            // Starting from the current opacity lets a fade reverse midway without a jump.
            m_fade.setStartValue(m_opacity);
            m_fade.setEndValue(target);
            m_fade.start();
        } else {
            m_opacity = target;
        }
    }
    repaintThumb();
}

void ScrollIndicatorThumb::repaintThumb()
{
    // The thumb lies see-through over the whole area: a repaint of the widget repaints every row beneath it. Only the
    // strip it covered and the one it covers now are repainted; a thumb that stays hidden repaints nothing.
    const QRect now = m_opacity > 0 || m_target > 0 ? thumbRect().toAlignedRect().adjusted(-1, -1, 1, 1) : QRect();
    // The old strip is included so that a moved or vanished thumb is erased. Once opacity and
    // target are both 0 the new strip is empty and only the old one is repainted.
    const QRect dirty = now.united(m_painted);
    m_painted = now;
    if (!dirty.isEmpty()) {
        update(dirty);
    }
}

QRectF ScrollIndicatorThumb::thumbRect() const
{
    if (m_state == nullptr) {
        return {};
    }
    return scrollThumbRect(
        size(), m_state->thumbFraction(), m_state->offsetFraction(), ViewEnvironment::of(this).uiScale);
}

void ScrollIndicatorThumb::paintEvent(QPaintEvent*)
{
    if (m_opacity <= 0 || m_state == nullptr) {
        return;
    }
    const QRectF rect = thumbRect();
    // An area no taller than the two insets leaves no track to draw on.
    if (rect.height() <= 0) {
        return;
    }
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    QPainterPath capsule;
    const double radius = std::min(rect.width(), rect.height()) / 2;
    capsule.addRoundedRect(rect, radius, radius);
    painter.fillPath(capsule, Palette::textTertiary().resolve(environment.colorScheme));
}

OverlayScrollIndicator* OverlayScrollIndicator::install(
    QAbstractScrollArea* area, std::function<void()> noteScrollActivity)
{
    // A second call returns the first indicator and ignores the new callback. Only direct children
    // are searched, so an indicator in a nested scroll area is not mistaken for this one.
    if (auto* existing = area->findChild<OverlayScrollIndicator*>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    return new OverlayScrollIndicator(area, std::move(noteScrollActivity));
}

OverlayScrollIndicator::OverlayScrollIndicator(QAbstractScrollArea* area, std::function<void()> noteScrollActivity)
    : QObject(area)
    , m_area(area)
    , m_viewport(area->viewport())
    , m_state(std::move(noteScrollActivity))
    , m_thumb(new ScrollIndicatorThumb(&m_state, area))
    , m_clock([] { return Clock::system().continuousSeconds(); })
{
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The thumb is a child of the area, beside the viewport, so it takes the viewport's geometry
    // and must be raised above it.
    m_thumb->setGeometry(area->viewport()->geometry());
    m_thumb->raise();
    QScrollBar* bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &OverlayScrollIndicator::publish);
    connect(bar, &QScrollBar::valueChanged, this, &OverlayScrollIndicator::scrolled);
    area->viewport()->installEventFilter(this);
    area->installEventFilter(this);
    publish();
}

bool OverlayScrollIndicator::eventFilter(QObject* watched, QEvent* event)
{
    // A filter runs before the watched object handles the event, so the stamp is already fresh
    // when the wheel moves the bar. The event itself is passed on.
    if (event->type() == QEvent::Wheel) {
        m_lastWheelAt = m_clock();
    } else if (watched == m_viewport && event->type() == QEvent::Resize) {
        m_thumb->setGeometry(m_viewport->geometry());
        publish();
    }
    return QObject::eventFilter(watched, event);
}

void OverlayScrollIndicator::publish()
{
    const QScrollBar* bar = m_area->verticalScrollBar();
    if (m_area->viewport() == nullptr) {
        m_state.publishNone();
        return;
    }
    const double visible = bar->pageStep();
    ScrollGeometry geometry;
    geometry.visibleHeight = visible;
    // A hidden bar still keeps its range. The range plus one page is the content height: 0 to 750
    // with a page of 250 gives 1000. Subtracting the minimum allows for ranges that do not start
    // at 0.
    geometry.contentHeight = static_cast<double>(bar->maximum() - bar->minimum()) + visible;
    geometry.originY = static_cast<double>(bar->value() - bar->minimum());
    m_state.publish(geometry);
}

void OverlayScrollIndicator::scrolled()
{
    // Publishing first matters, because flash does nothing unless the scrollable flag is up to
    // date.
    publish();
    const double since = m_clock() - m_lastWheelAt;
    // After a wheel event at 5.00 s a move at 5.04 flashes and one at 5.15 does not. A negative
    // difference, from a clock that went back, is refused.
    if (since >= 0 && since < kUserScrollWindow) {
        m_state.flash();
    }
}

} // namespace tovanel
