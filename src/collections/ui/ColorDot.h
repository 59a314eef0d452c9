#pragma once

#include <QAbstractButton>
#include <QEasingCurve>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace tovanel {

// One dot of the collection colour picker, 17 points across: a disc of the colour (clear with a slashed circle for
// no colour, with a thin border), the selection ring 3 points outside it, scaled to 1.18 while hovered and 0.9 while
// pressed. Only the circle is hit; the pressed look lasts from the mouse press to its release wherever the pointer
// goes. Its spoken name is the colour's name ("None" for no colour), and it reads as checked while selected.
class ColorDot final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double kDiameter = 17;
    // Room around the dot for the ring and the hover scale.
    static constexpr double kMargin = 5;

    ColorDot(
        const std::optional<QString>& colorID, bool selected, std::function<void()> action, QWidget* parent = nullptr);

    const std::optional<QString>& colorID() const { return m_colorID; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool hovering() const { return m_hovering; }
    bool pressedLook() const { return m_pressed; }
    // The scale the state asks for, and the one drawn now.
    double targetScale() const;
    double shownScale() const { return m_scale; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override { }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void animateScale(int durationMs, QEasingCurve::Type curve);

    std::optional<QString> m_colorID;
    bool m_selected = false;
    bool m_hovering = false;
    bool m_pressed = false;
    double m_scale = 1;
    std::function<void()> m_action;
    QVariantAnimation* m_animation;
};

} // namespace tovanel
