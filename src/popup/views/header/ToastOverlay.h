#pragma once

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace tovanel {

class AppSettings;
class FadeSnapshot;
class PopupModel;
class ToastView;

// Shows the popup model's toast over the root view's content: bottom centre, 48 points above the bottom edge. A toast
// that appears while none was shown moves up from the bottom edge while it fades in, and leaves the same way; under
// reduce motion it only fades, and while animations are not armed it comes and goes at once. A toast that replaces
// the shown one updates it in place. Undo and the action go to the model (which does nothing while a restore runs).
//
// It is a child of the content that follows the content's size; only the capsule takes the mouse.
class ToastOverlay final : public QObject {
    Q_OBJECT

public:
    static constexpr double kBottomPadding = 48;

    ToastOverlay(PopupModel& model, AppSettings& settings, QWidget* content);

    ToastView* view() const { return m_view; }
    // Whether a toast is on screen (also while it comes or leaves).
    bool isShowing() const;
    // The opacity the toast is drawn at now.
    double opacity() const;
    // Where the capsule rests when fully in.
    QRect restingGeometry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toastChanged();
    void place(double progress);

    PopupModel& m_model;
    AppSettings& m_settings;
    QPointer<QWidget> m_content;
    ToastView* m_view;
    // The toast's picture while it comes or goes; the toast itself only at rest.
    FadeSnapshot* m_shot;
    QVariantAnimation* m_animation;
    bool m_entering = false;
};

} // namespace tovanel
