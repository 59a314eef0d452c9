#pragma once

#include <QWidget>

namespace tovanel {

// An invisible strip over an empty stretch of the popup's chrome: a left press there moves the window through the
// window manager; everything else passes to the widgets beneath.
class WindowDragHandle final : public QWidget {
    Q_OBJECT

public:
    explicit WindowDragHandle(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tovanel
