#pragma once

#include <QSpinBox>

namespace tovanel {

// The up and down arrows beside the custom interval's number field: a spin box that shows no text of its own, so
// the field beside it stays the one place the number is typed.
class IntervalStepper final : public QSpinBox {
    Q_OBJECT
public:
    explicit IntervalStepper(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace tovanel
