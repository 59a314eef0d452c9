#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

namespace tovanel {

// Resizing the frameless popup by its edges and corners. The window manager resizes a window without a frame only
// when the application asks it to: a press within a few pixels of an edge (or a corner, reached a little further
// along the edges, inside the rounded card) starts the system's resize, and hovering there shows the matching
// cursor. The window manager keeps the live size between the panel's minimum and its screen's visible area; the
// panel's owner records the size when the resize ends.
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

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    void showCursorFor(Qt::Edges edges, const QPoint& position);

    QWidget* m_panel;
    QPointer<QWindow> m_window;
    Qt::Edges m_shownEdges;
};

} // namespace tovanel
