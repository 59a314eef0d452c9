/*
 * Keeps a spin box's arrows while its text editor is hidden and read-only.
 */
#include "settings/ui/IntervalStepper.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace tovanel {

IntervalStepper::IntervalStepper(QWidget* parent)
    : QSpinBox(parent)
{
    lineEdit()->hide();
    lineEdit()->setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::TabFocus);
}

QSize IntervalStepper::sizeHint() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QRect up = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    // At least 14 wide plus 2 spare: an up arrow of 10 gives 16, one of 20 gives 22.
    return {std::max(up.width(), 14) + 2, 22};
}

} // namespace tovanel
