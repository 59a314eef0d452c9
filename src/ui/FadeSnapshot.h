#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace tovanel {

// A picture of a widget, drawn at an opacity where the widget stands while it fades in or out. Qt draws a widget
// wrongly when its children carry graphics effects of their own (the buttons' look) under an opacity effect of the
// widget, so fades show this picture and the real widget only at rest. Transparent for the mouse.
class FadeSnapshot final : public QWidget {
    Q_OBJECT

public:
    explicit FadeSnapshot(QWidget* parent = nullptr);

    // Takes a picture of the widget as it is laid out now (what it and its children draw, transparent elsewhere) and
    // stands in its place (in the snapshot's parent), with `room` more below it for a picture that moves down.
    void capture(QWidget* widget, int room = 0);
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    // Draws the picture scaled about its centre and moved down by `offsetY` and right by `offsetX` (1 and 0 draw it
    // where it was taken).
    void setPose(double scale, double offsetY, double offsetX = 0);
    double scale() const { return m_scale; }
    double offsetY() const { return m_offsetY; }
    double offsetX() const { return m_offsetX; }
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    double m_opacity = 1;
    double m_scale = 1;
    double m_offsetY = 0;
    double m_offsetX = 0;
};

} // namespace tovanel
