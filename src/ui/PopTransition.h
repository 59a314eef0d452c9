#pragma once

#include <QObject>
#include <QPointer>

class QGraphicsOpacityEffect;
class QVariantAnimation;
class QWidget;

namespace tovanel {

class FadeSnapshot;
struct MotionCurve;
struct ViewEnvironment;

// The way overlays and optional blocks come and go: a fade together with a move from (or to) 6 points lower and a
// scale from (or to) 0.97 about the centre; a fade alone under reduce motion; nothing while the view's animations
// are not armed. What moves is a picture of the widget (its children's own button effects draw wrongly under a
// parent's effect). On entrance the widget itself is on screen from the start, keyboard focus and clicks included,
// but draws nothing until its picture has arrived (a widget with a graphics effect of its own, such as a button, is
// hidden instead and shown at the end); on exit the picture stays behind the hidden widget and goes.
class PopTransition final : public QObject {
    Q_OBJECT
public:
    // Starts the entrance of a widget just shown. Returns the transition (owned by the widget), or null when
    // nothing animates.
    static PopTransition* enter(QWidget* widget, const ViewEnvironment& environment);
    // Leaves a picture of a widget being hidden in its place and lets it go. Call before or while hiding it; nothing
    // happens when the widget's window is not on screen. The picture is owned by the widget's parent.
    static PopTransition* exit(QWidget* widget, const ViewEnvironment& environment);
    // Either of the two with the caller's own choices: whether the picture moves and scales or only fades, and the
    // curve (the ones above move unless motion is reduced, on the menu curve). An exit's widget may also stay on
    // screen, so that its old picture fades out over what it shows now.
    enum class Direction { enter, exit };
    // How a picture that moves travels: the pop's 6-point drop with its scale to 0.97, or a slide in from (out to)
    // the widget's own top edge by its whole height, clipped to where the widget stands (a strip opening under a
    // header).
    enum class Travel { pop, fromTopEdge };
    static PopTransition* play(
        QWidget* widget, Direction direction, bool moves, const MotionCurve& curve, Travel travel = Travel::pop);
    // The sideways kind, for whole pages trading places: a fade together with a move from (or to) `travelX` points
    // to the right (negative: to the left), without scaling.
    static PopTransition* slide(QWidget* widget, Direction direction, double travelX, const MotionCurve& curve);

    // The pose at a progress from 0 (away) to 1 (in place), as drawn: opacity, scale, downward offset.
    struct Pose {
        double opacity;
        double scale;
        double offsetY;
    };
    static Pose poseAt(double progress, bool reduceMotion);
    // The same for a travel; `height` is the widget's, which a slide from the top edge covers.
    static Pose poseAt(double progress, bool reduceMotion, Travel travel, double height);

    // Jumps to the end (for tests and when a newer entrance takes over).
    void finish();
    FadeSnapshot* snapshot() const { return m_shot; }

private:
    PopTransition(QWidget* widget, bool entering, bool moves, Travel travel, double travelX, const MotionCurve& curve,
        QObject* owner);
    static PopTransition* start(
        QWidget* widget, Direction direction, bool moves, Travel travel, double travelX, const MotionCurve& curve);
    void apply(double progress);
    // Ends at once; the widget is shown again only when `restore` (an exit taking over leaves it hidden).
    void end(bool restore);

    QPointer<QWidget> m_widget;
    FadeSnapshot* m_shot;
    QPointer<QGraphicsOpacityEffect> m_hiding;
    bool m_hidden = false; // the widget was hidden for the entrance
    bool m_ended = false;
    QVariantAnimation* m_animation;
    bool m_entering;
    bool m_moves;
    Travel m_travel;
    double m_travelX;
};

} // namespace tovanel
