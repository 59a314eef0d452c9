/*
 * Closes a window from the keyboard by two routes. A window-wide shortcut takes Ctrl+W before the
 * focused control sees it, while an event filter on the window handles the presses that its
 * controls passed up. Both end in QWidget::close(), and both helper objects are children of the
 * window, so they are destroyed with it.
 */
#include "ui/WindowCloseKeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace tovanel {

namespace {

// Sees the key presses that reach the window itself: those of the window and those its controls left to it.
class CloseOnKey final : public QObject {
public:
    explicit CloseOnKey(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress
            && WindowCloseKeys::closesWindow(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            m_window->close();
            return true;
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

void WindowCloseKeys::install(QWidget* window)
{
    if (!window)
        return;
    auto* closing = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_W), window);
    closing->setContext(Qt::WindowShortcut);
    QObject::connect(closing, &QShortcut::activated, window, &QWidget::close);
    new CloseOnKey(window);
}

bool WindowCloseKeys::closesWindow(const QKeyEvent& event)
{
    // The keypad flag is masked out because the modifiers are compared exactly: Ctrl+Shift+W fails
    // the Ctrl+W test, but a keypad flag alone changes nothing.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Escape && held == Qt::NoModifier)
        || (event.key() == Qt::Key_W && held == Qt::ControlModifier) || event.matches(QKeySequence::Close);
}

} // namespace tovanel
