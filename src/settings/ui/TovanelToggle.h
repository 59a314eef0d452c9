#pragma once

#include "ui/controls/TovanelButton.h"

#include <functional>
#include <optional>

class QVariantAnimation;

namespace tovanel {

// The setting a switch shows and writes.
struct ToggleBinding {
    std::function<bool()> read;
    std::function<void(bool)> write;
};

// The settings' switch: a 38 × 22 track with an 18-point knob, green when on. A click writes the negation of the
// bound value; the owner calls valueChanged() when the value changes from elsewhere, and the knob slides either way
// (0.2 s on the standard curve, at once under reduce motion). The hit area is the track itself. Screen readers meet a
// check box, checked while on, named by its own label when present and not empty, else the row's title, else nothing.
class TovanelToggle final : public TovanelButton {
    Q_OBJECT
public:
    static constexpr double trackWidth = 38;
    static constexpr double trackHeight = 22;
    static constexpr double knobDiameter = 18;

    explicit TovanelToggle(ToggleBinding binding, QWidget* parent = nullptr, HoverArbiter* arbiter = nullptr);

    void setAccessibilityLabel(const std::optional<QString>& label);
    // Re-reads the binding and moves the knob.
    void valueChanged();
    bool isOn() const { return m_on; }
    // Where the knob is drawn now: 0 at the left end, 1 at the right.
    double knobPosition() const;
    bool isSliding() const;

protected:
    bool event(QEvent* event) override;

private:
    void updateAccessibility();

    ToggleBinding m_binding;
    std::optional<QString> m_accessibilityLabel;
    bool m_on = false;
    QVariantAnimation* m_slide;
};

} // namespace tovanel
