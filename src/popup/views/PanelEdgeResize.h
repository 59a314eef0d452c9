#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;
class QWindow;

namespace tovanel {

// Resizing the frameless popup by its edges and corners. The window manager resizes a window without a frame only
// when the application asks it to, and not every one does: a press within a few pixels of an edge (or a corner,
// reached a little further along the edges, inside the rounded card) and the drag that follows resize the panel
// here, and hovering there shows the matching cursor. The live size stays between the panel's minimum and its
// screen's visible area; the panel's owner records the size when the resize ends.
class PanelEdgeResize final : public QObject {
    Q_OBJECT

public:
    // How close to an edge a press starts a resize, and how far along the edges a corner reaches.
    static constexpr int kEdgeMargin = 6;
    static constexpr int kCornerReach = 16;

    explicit PanelEdgeResize(QWidget* panel);

    // The edges a point of a window of that size grabs; none inside.
    static Qt::Edges edgesAt(const QPoint& position, const QSize& size);
    static Qt::CursorShape cursorFor(Qt::Edges edges);
    // The frame after the pointer moved by `delta` from the press, with the size between `minimum` and `bounds`.
    static QRect resizedFrame(
        const QRect& start, Qt::Edges edges, const QPoint& delta, const QSize& minimum, const QRect& bounds);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    void showCursorFor(Qt::Edges edges, const QPoint& position);

    QWidget* m_panel;
    QPointer<QWindow> m_window;
    Qt::Edges m_shownEdges;
    Qt::Edges m_pressedEdges; // the edges the held press drags
    QPoint m_pressGlobal;
    QRect m_startFrame;
};

} // namespace tovanel
