#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

namespace tovanel {

// An invisible strip over an empty stretch of the popup's chrome: a left drag there moves the window through the
// window manager; everything else passes to the widgets beneath.
//
// The move is handed to the window manager at the first pointer motion with the left button held, never at the
// press: a quick click's release can reach the X server before Qt has handled its press, and a move started then
// finds no button down, so the window manager keeps the pointer and the keyboard until the next click anywhere
// (and the popup, its keyboard gone, hides). The window manager moves the window from where the pointer is at that
// motion. A press and release without motion is a click, handed to `onClick` (the search field places its caret).
class WindowDragHandle final : public QWidget {
    Q_OBJECT

public:
    explicit WindowDragHandle(QWidget* parent = nullptr);

    // A left click that moved nothing, at its position in this widget.
    std::function<void(QPoint)> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A left press that has become neither a move nor a click yet.
    bool m_pressPending = false;
};

} // namespace tovanel
