#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QAbstractScrollArea;

namespace tovanel {

// The geometry of a scrolling area as its vertical scroll bar gives it, in points.
struct ScrollGeometry {
    double contentHeight = 0;
    double visibleHeight = 0;
    double originY = 0; // how far the content is scrolled down
};

// The thumb of one scrolling area: its length and position as fractions of the track, whether the content scrolls
// and whether the thumb shows. Every write of a fraction that changes it tells the hover arbiter that content moved
// under the pointer; an equal write tells nothing. Main thread only.
class ScrollIndicatorState final : public QObject {
    Q_OBJECT
public:
    // How long the thumb stays after the last flash.
    static constexpr int kGraceMilliseconds = 800;

    // `noteScrollActivity` defaults to the shared hover arbiter's.
    explicit ScrollIndicatorState(std::function<void()> noteScrollActivity = {}, QObject* parent = nullptr);

    double thumbFraction() const { return m_thumbFraction; }
    double offsetFraction() const { return m_offsetFraction; }
    bool scrollable() const { return m_scrollable; }
    bool visible() const { return m_visible; }

    void setThumbFraction(double value);
    void setOffsetFraction(double value);
    void setScrollable(bool value);

    // Writes the state from a scrolling area's geometry: a fraction only when it moves by more than 0.0005, the flag
    // only when it changes. Without geometry (no content) the area stops being scrollable and the fractions stay.
    void publish(const ScrollGeometry& geometry);
    void publishNone();

    // Shows the thumb for the grace period when the content scrolls; restarts the grace while flashes keep coming.
    void flash();

    // For tests: the pending hide runs now.
    void runPendingHideForTesting();
    bool hidePending() const { return m_hide.isActive(); }

Q_SIGNALS:
    void changed();

private:
    void setVisible(bool value);

    double m_thumbFraction = 1.0;
    double m_offsetFraction = 0;
    bool m_scrollable = false;
    bool m_visible = false;
    QTimer m_hide;
    std::function<void()> m_noteScrollActivity;
};

// The thumb's rectangle in an area of the given size at interface scale s: a capsule 3.5 s wide whose trailing edge
// lies 2.5 s in from the area's, on a track 4 s from the top and bottom; at least 28 s long but never longer than the
// track.
QRectF scrollThumbRect(const QSizeF& area, double thumbFraction, double offsetFraction, double uiScale);

// Draws the thumb of a state over a scrolling area; takes no clicks. Its opacity follows scrollable and visible
// with a 0.12 s ease-in-out (none when motion is reduced); fraction changes draw at once.
class ScrollIndicatorThumb final : public QWidget {
    Q_OBJECT
public:
    ScrollIndicatorThumb(ScrollIndicatorState* state, QWidget* parent);
    double opacity() const { return m_opacity; }
    QRectF thumbRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void stateChanged();
    void repaintThumb();

    QPointer<ScrollIndicatorState> m_state;
    // What the last repaint covered, in the widget's coordinates.
    QRect m_painted;
    double m_opacity = 0;
    double m_target = 0;
    QVariantAnimation m_fade;
};

// Gives a scroll area the kit's thumb instead of scroll bars: both bars always off, the thumb laid over the viewport
// and fed from the vertical bar's range, page step and value. Wheel scrolling (a wheel event within 0.1 s before the
// move) flashes the thumb; programmatic scrolls never do. The returned object lives as long as the area.
class OverlayScrollIndicator final : public QObject {
    Q_OBJECT
public:
    static OverlayScrollIndicator* install(QAbstractScrollArea* area, std::function<void()> noteScrollActivity = {});

    ScrollIndicatorState* state() { return &m_state; }
    ScrollIndicatorThumb* thumb() { return m_thumb; }
    // The caller's activity signal: each call flashes the thumb.
    void noteActivity() { m_state.flash(); }
    // For tests: the clock that judges "within 0.1 s", in seconds.
    void setClockForTesting(std::function<double()> clock) { m_clock = std::move(clock); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OverlayScrollIndicator(QAbstractScrollArea* area, std::function<void()> noteScrollActivity);
    void publish();
    void scrolled();

    QAbstractScrollArea* m_area;
    // The area's viewport, compared by address: while the area is being destroyed it is no longer a scroll area, and
    // the events its children still get must not call into it.
    QWidget* m_viewport;
    ScrollIndicatorState m_state;
    ScrollIndicatorThumb* m_thumb;
    double m_lastWheelAt = -1e9;
    std::function<double()> m_clock;
};

} // namespace tovanel
