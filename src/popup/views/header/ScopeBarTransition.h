#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace tovanel {

// A picture of one of the scope bar's pieces that plays its entrance or exit where the piece stands: it fades, and
// unless reduce motion is on it also comes from (or goes to) 6 points lower at 0.97 of its size, about its centre.
// An entrance shows the real piece when it ends; both delete themselves then. Transparent for the mouse.
class ScopeBarTransition final : public QWidget {
    Q_OBJECT
public:
    enum class Direction { in, out };

    // Takes the piece's picture now; for an entrance the piece is hidden until the picture has arrived.
    static ScopeBarTransition* play(QWidget* piece, Direction direction, bool moves, int durationMs);
    // A picture of the whole widget that fades out over what replaced it (a change of tier).
    static ScopeBarTransition* fadeOut(QWidget* widget, int durationMs);

    double progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScopeBarTransition(QWidget* over, const QPixmap& picture, bool moves);
    void start(Direction direction, int durationMs, QWidget* revealed);

    QPixmap m_picture;
    bool m_moves;
    double m_progress = 1; // 0 away, 1 in place
    QVariantAnimation* m_animation;
};

} // namespace tovanel
