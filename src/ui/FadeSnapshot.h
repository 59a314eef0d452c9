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

    // Takes a picture of the widget as it is laid out now and stands in its place (in the snapshot's parent).
    void capture(QWidget* widget);
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    double m_opacity = 1;
};

} // namespace tovanel
