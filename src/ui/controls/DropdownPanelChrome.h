#pragma once

#include "settings/SchemeColor.h"

#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QWidget>

class QVBoxLayout;

namespace tovanel {

// The floating panel of a dropdown: a fixed width (the given width × scale), the theme's panel background in a
// rectangle with 12-point corners, a 1-point border shaded from top to bottom, and a drop shadow. The widget is larger
// than the panel by the shadow's margins, so whoever places it sets the panel's own rectangle (setPanelGeometry).
// Content goes into its layout.
class DropdownPanelChrome : public QWidget {
    Q_OBJECT

public:
    static constexpr double kCornerRadius = 12;
    static constexpr double kShadowBlur = 16;
    static constexpr double kShadowOffsetY = 8;

    DropdownPanelChrome(double width, QWidget* parent = nullptr);

    QVBoxLayout* contentLayout() const { return m_layout; }
    // The panel's width at the current scale.
    double panelWidth() const;
    // Room the shadow takes around the panel.
    static QMargins shadowMargins();
    // The panel's rectangle in the parent's coordinates.
    QRect panelGeometry() const;
    // Places the panel's top-left corner and its height (the widget grows by the shadow's margins).
    void setPanelGeometry(const QPoint& topLeft, int height);
    // The panel's natural height for its content.
    int panelHeightHint() const;

    static SchemeColor borderTop();
    static SchemeColor borderBottom();
    static SchemeColor shadowColor();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applyWidth();
    // The shadow's rings for the widget's current size, painted once per size and colour.
    QPixmap shadowPicture(const QColor& shadow);

    struct CachedShadow {
        QSize size;
        QRgb rgba;
        qreal ratio;
        QPixmap picture;
    };

    double m_width;
    QVBoxLayout* m_layout;
    QList<CachedShadow> m_shadows; // the few last sizes, newest first: a filtered menu changes its height per key
};

} // namespace tovanel
