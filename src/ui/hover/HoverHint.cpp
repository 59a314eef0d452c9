/*
 * Turns hover reports into hint bubbles that appear only after a delay. A report starts a
 * HintDelay; when it fires, arm() asks the hint centre to show the bubble under the hint's own id,
 * and later updates and hides use that same id. PlainHint acts on each report as it comes, while
 * ProbeHint combines hover, text and activity into one eligibility and acts when that changes. The
 * QObject classes at the end connect these to a widget through an event filter and, for ProbeHint,
 * a hover probe.
 */
#include "ui/hover/HoverHint.h"

#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tovanel {

namespace {

class TimerHintDelay final : public HintDelay {
public:
    TimerHintDelay()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kHintDelayMilliseconds);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_fire) {
                // The callback is moved out before it runs, so it may call start() or cancel()
                // without destroying the function being executed.
                auto fire = std::exchange(m_fire, nullptr);
                fire();
            }
        });
    }
    void start(std::function<void()> fire) override
    {
        m_fire = std::move(fire);
        m_timer.start();
    }
    void cancel() override
    {
        m_timer.stop();
        m_fire = nullptr;
    }
    bool isPending() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_fire;
};

// Looked up anew at each use and null when there is no centre; callers then skip the bubble but
// still update their own state.
HintCenter* centerOf(const HintAnchor& anchor)
{
    return anchor.center ? anchor.center() : nullptr;
}

} // namespace

HintDelayFactory defaultHintDelayFactory()
{
    return [] { return std::make_unique<TimerHintDelay>(); };
}

// --- Plain hint ---

PlainHint::PlainHint(HintAnchor anchor, QString text, HintDelayFactory delays)
    : m_anchor(std::move(anchor))
    , m_text(std::move(text))
    , m_delay(delays())
{ }

PlainHint::~PlainHint()
{
    // The pending callback captures this, so it must not outlive the hint.
    m_delay->cancel();
}

// A repeated enter restarts the full wait and leaves a bubble already showing in place. Entering
// with empty text takes the same path as leaving.
void PlainHint::hoverReport(bool over)
{
    m_delay->cancel();
    if (over && !m_text.isEmpty()) {
        m_delay->start([this] { arm(); });
        return;
    }
    m_armed = false;
    if (auto* center = centerOf(m_anchor)) {
        center->hide(m_id);
    }
}

void PlainHint::setText(const QString& text)
{
    m_text = text;
    if (auto* center = centerOf(m_anchor)) {
        center->updateText(m_id, text);
    }
}

void PlainHint::disappear()
{
    m_delay->cancel();
    m_armed = false;
    if (auto* center = centerOf(m_anchor)) {
        center->hide(m_id);
    }
}

void PlainHint::arm()
{
    m_armed = true;
    // The frame reader appears with the armed state and publishes once.
    if (auto* center = centerOf(m_anchor)) {
        // The frame is read when the wait ends, so a control that moved meanwhile gets its bubble
        // at the new place.
        center->show(m_id, m_text, m_anchor.frameInWindow(), HintAlignment::centered);
    }
}

// --- Probe hint ---

ProbeHint::ProbeHint(
    HintAnchor anchor, QString text, QVariant identity, bool active, HintAlignment alignment, HintDelayFactory delays)
    : m_anchor(std::move(anchor))
    , m_text(std::move(text))
    , m_identity(std::move(identity))
    , m_active(active)
    , m_alignment(alignment)
    , m_delay(delays())
{ }

ProbeHint::~ProbeHint()
{
    m_delay->cancel();
}

void ProbeHint::setProbeHovered(bool hovered)
{
    m_probeHovered = hovered;
    reevaluate(false);
}

void ProbeHint::setActive(bool active)
{
    if (active == m_active) {
        return;
    }
    m_active = active;
    reevaluate(false);
}

void ProbeHint::setIdentity(const QVariant& identity)
{
    if (identity == m_identity) {
        return;
    }
    m_identity = identity;
    // Restarts even if eligibility stays true: a row reused 200 ms into the wait shows its hint
    // 550 ms after the pointer arrived, not 350.
    reevaluate(true);
}

void ProbeHint::setText(const QString& text)
{
    if (text == m_text) {
        return;
    }
    m_text = text;
    if (auto* center = centerOf(m_anchor)) {
        center->updateText(m_id, text);
    }
    // Swapping one non-empty text for another leaves a running wait alone; going from empty to
    // non-empty while hovered and active starts one, and the reverse disarms.
    reevaluate(false);
}

void ProbeHint::disappear()
{
    // With hover cleared, a later setActive or setText cannot bring the hint back; it takes a new
    // hovered report.
    m_probeHovered = false;
    m_eligible = false;
    disarm();
}

// Without restart only a change of eligibility acts, so repeated hovered reports neither prolong
// the wait nor show the bubble again.
void ProbeHint::reevaluate(bool restart)
{
    const bool now = m_probeHovered && !m_text.isEmpty() && m_active;
    const bool before = m_eligible;
    m_eligible = now;
    if (restart) {
        disarm();
        if (now) {
            scheduleArming();
        }
        return;
    }
    if (!before && now) {
        scheduleArming();
    } else if (before && !now) {
        disarm();
    }
}

void ProbeHint::scheduleArming()
{
    m_delay->cancel();
    m_delay->start([this] { arm(); });
}

void ProbeHint::disarm()
{
    m_delay->cancel();
    m_armed = false;
    if (auto* center = centerOf(m_anchor)) {
        center->hide(m_id);
    }
}

void ProbeHint::arm()
{
    m_armed = true;
    if (auto* center = centerOf(m_anchor)) {
        center->show(m_id, m_text, m_anchor.frameInWindow(), m_alignment);
    }
}

// --- Widgets ---

HintAnchor widgetHintAnchor(QWidget* widget)
{
    // The guarded pointer lets the anchor outlive the widget: it then yields no centre and an
    // empty frame.
    QPointer<QWidget> guarded(widget);
    return HintAnchor {[guarded]() -> HintCenter* {
                           return guarded != nullptr ? ViewEnvironment::of(guarded).hintCenter.data() : nullptr;
                       },
        [guarded]() -> QRectF {
            if (guarded == nullptr) {
                return {};
            }
            return QRectF(guarded->mapTo(guarded->window(), QPoint(0, 0)), QSizeF(guarded->size()));
        }};
}

HoverHint::HoverHint(QWidget* widget, const QString& text, HintDelayFactory delays)
    : QObject(widget)
    , m_hint(widgetHintAnchor(widget), text, std::move(delays))
{
    widget->installEventFilter(this);
}

bool HoverHint::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_hint.hoverReport(true);
        break;
    case QEvent::Leave:
        m_hint.hoverReport(false);
        break;
    case QEvent::Hide:
        m_hint.disappear();
        break;
    default:
        break;
    }
    // The base filter returns false, so the widget still receives the events observed here.
    return QObject::eventFilter(watched, event);
}

HoverHintProbe::HoverHintProbe(QWidget* widget, const QString& text, const QVariant& identity, bool active,
    HintAlignment alignment, HoverArbiter* arbiter, HintDelayFactory delays)
    : QObject(widget)
    , m_hint(widgetHintAnchor(widget), text, identity, active, alignment, std::move(delays))
    , m_probe(new WidgetHoverProbe(widget, nullptr, false, arbiter))
{
    m_probe->setOnHoverChange([this](bool hovered) { m_hint.setProbeHovered(hovered); });
    widget->installEventFilter(this);
}

bool HoverHintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        m_hint.disappear();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tovanel
