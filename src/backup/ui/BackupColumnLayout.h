#pragma once

#include "settings/ThemePalette.h"

#include <QHash>
#include <QRect>
#include <QVBoxLayout>

class QVariantAnimation;

namespace tovanel {

// The column of a backup sheet, and the sheet's height with it. The rows are always laid out at their natural
// height, whatever the sheet's size, and the sheet is kept exactly as tall as they are. When rows come, go or change
// height while the sheet is on screen, the sheet's height and every row that changes place ease from where they stand
// to where they now belong, over the curve the sheet named for its latest change; under reduce motion, or off screen,
// everything takes its place at once. A row that appears sits in its place from the start (its own entrance shows
// it), and the part of the column below the sheet's edge stays hidden until the edge reaches it.
//
// Qt lays a window out synchronously when one of its rows is shown and through a posted request when one is hidden,
// so the easing starts from the geometry itself, whichever way it is reached, rather than from the show or the hide.
class BackupColumnLayout final : public QVBoxLayout {
    Q_OBJECT
public:
    explicit BackupColumnLayout(QWidget* sheet);

    // The curve of the moves that follow, until another is named.
    void setCurve(const MotionCurve& curve);
    bool isEasing() const;
    // The height the sheet is moving to (its height when nothing moves).
    int targetHeight() const { return m_toHeight; }

    void setGeometry(const QRect& rect) override;

private:
    void apply(double progress);
    void resizeSheet(int height);

    QVariantAnimation* m_animation;
    MotionCurve m_curve;
    // Where each row shown at the last layout belongs, and where the rows that move started from.
    QHash<QLayoutItem*, QRect> m_placed;
    QHash<QLayoutItem*, QPoint> m_from;
    // Where each of them stands now.
    QHash<QLayoutItem*, QPoint> m_standing;
    int m_width = 0;
    int m_fromHeight = 0;
    int m_toHeight = 0;
    bool m_resizing = false;
};

} // namespace tovanel
