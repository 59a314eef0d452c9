#pragma once

#include "ui/HintCenter.h"
#include "ui/hover/CursorOnHover.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace tovanel {

// The 350 ms a pointer rests on something before its hint shows.
inline constexpr int kHintDelayMilliseconds = 350;

// One pending delay. The application's runs on a monotonic QTimer; tests fire it by hand.
class HintDelay {
public:
    virtual ~HintDelay() = default;
    virtual void start(std::function<void()> fire) = 0;
    virtual void cancel() = 0;
    virtual bool isPending() const = 0;
};

using HintDelayFactory = std::function<std::unique_ptr<HintDelay>()>;
// Single-shot precise QTimers of kHintDelayMilliseconds.
HintDelayFactory defaultHintDelayFactory();

// Where a hint finds its popup's hint centre and the frame it describes, read when it is armed.
struct HintAnchor {
    std::function<HintCenter*()> center;
    std::function<QRectF()> frameInWindow;
};

// The plain hint of a control, driven by Qt's own enter and leave: 350 ms after the pointer enters (with text) the
// bubble shows; leaving, empty text or disappearing withdraws it.
class PlainHint {
public:
    PlainHint(HintAnchor anchor, QString text, HintDelayFactory delays = defaultHintDelayFactory());
    ~PlainHint();

    const QUuid& id() const { return m_id; }
    bool isArmed() const { return m_armed; }
    void hoverReport(bool over);
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void disappear();

private:
    void arm();

    HintAnchor m_anchor;
    QString m_text;
    QUuid m_id = QUuid::createUuid();
    std::unique_ptr<HintDelay> m_delay;
    bool m_armed = false;
};

// The probe hint of rows, tiles and note lines: hover comes from the hover arbiter, and the hint is eligible only
// while hovered, with text, and active. A change of identity (a reused row showing another item) restarts the wait.
class ProbeHint {
public:
    ProbeHint(HintAnchor anchor, QString text, QVariant identity, bool active, HintAlignment alignment,
        HintDelayFactory delays = defaultHintDelayFactory());
    ~ProbeHint();

    const QUuid& id() const { return m_id; }
    bool isArmed() const { return m_armed; }
    bool isEligible() const { return m_eligible; }

    void setProbeHovered(bool hovered);
    void setActive(bool active);
    void setIdentity(const QVariant& identity);
    void setText(const QString& text);
    void disappear();

private:
    void reevaluate(bool restart);
    void scheduleArming();
    void disarm();
    void arm();

    HintAnchor m_anchor;
    QString m_text;
    QVariant m_identity;
    bool m_active;
    HintAlignment m_alignment;
    QUuid m_id = QUuid::createUuid();
    std::unique_ptr<HintDelay> m_delay;
    bool m_probeHovered = false;
    bool m_eligible = false;
    bool m_armed = false;
};

// The frame of a widget in its window's coordinates, and its window's hint centre from the view environment.
HintAnchor widgetHintAnchor(QWidget* widget);

// A plain hint attached to a widget (its enter, leave and hide events).
class HoverHint final : public QObject {
    Q_OBJECT
public:
    HoverHint(QWidget* widget, const QString& text, HintDelayFactory delays = defaultHintDelayFactory());
    void setText(const QString& text) { m_hint.setText(text); }
    PlainHint& hint() { return m_hint; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlainHint m_hint;
};

// A probe hint attached to a widget: a hover probe on the widget feeds it.
class HoverHintProbe final : public QObject {
    Q_OBJECT
public:
    HoverHintProbe(QWidget* widget, const QString& text, const QVariant& identity, bool active, HintAlignment alignment,
        HoverArbiter* arbiter = nullptr, HintDelayFactory delays = defaultHintDelayFactory());
    ProbeHint& hint() { return m_hint; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProbeHint m_hint;
    WidgetHoverProbe* m_probe;
};

} // namespace tovanel
