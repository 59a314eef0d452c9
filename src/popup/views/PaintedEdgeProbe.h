#pragma once

#include "paste/ScreenGeometry.h"

#include <QWidget>

#include <optional>
#include <utility>

namespace tovanel {

// Where the popup's painted card is on screen (y-up), for windows placed against it: the panel is wider than its
// card. One value for the process, written by the probe in the popup.
namespace PopupPaintedEdge {
std::optional<UpRect> paintedRect();
void setPaintedRect(std::optional<UpRect> rect);
// The card's left and right x within the window frame: the painted rectangle's, clamped into the frame; the frame's
// own without a painted rectangle.
std::pair<double, double> horizontalSpan(const UpRect& windowFrame);
} // namespace PopupPaintedEdge

// Laid over its parent (the card): publishes the parent's rectangle in y-up screen coordinates after every layout
// and every move of its window.
class PaintedEdgeProbe final : public QWidget {
    Q_OBJECT

public:
    explicit PaintedEdgeProbe(QWidget* card);

    void publish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_watchedWindow = nullptr;
};

} // namespace tovanel
