#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace tovanel {

// The default button of a window or sheet: Return and Enter that reach the window itself (no control of it took
// them: a text field passes Return on, a focused push button presses itself) press it while it is shown and enabled,
// and the key is taken either way. Lives as long as the window.
class DefaultButtonKey final : public QObject {
    Q_OBJECT
public:
    // Makes `button` the default button of `window` (the window, or the widget that holds all of its content),
    // replacing an earlier one.
    static void set(QWidget* window, QAbstractButton* button);
    static QAbstractButton* of(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DefaultButtonKey(QWidget* window);
    QPointer<QAbstractButton> m_button;
};

} // namespace tovanel
