/*
 * Filters the whole application's key events for a shortcut recorder. A shortcut override is
 * settled from its target window alone, while a key press becomes a RecorderKeyPress and goes to
 * the handler, whose answer decides whether the widget still gets it. Where the press yields no
 * key code, a table of Qt keys on a US layout supplies one.
 */
#include "settings/ui/ShortcutKeyMonitor.h"

#include "platform/linux/MacKeyCodeTable.h"
#include "popup/views/root/PopupKeyRouter.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

namespace tovanel {

namespace {

RecorderKeyTarget targetOf(const QWidget* receiver)
{
    const QWidget* window = receiver ? receiver->window() : nullptr;
    if (!window || !window->isVisible())
        return RecorderKeyTarget::hiddenWindow;
    // Matched by class name, so this string has to follow a renaming of the class or its
    // namespace.
    if (window->inherits("tovanel::PopupPanel"))
        return RecorderKeyTarget::popupPanel;
    return RecorderKeyTarget::visibleWindow;
}

} // namespace

ShortcutKeyMonitor::ShortcutKeyMonitor(Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

ShortcutKeyMonitor::~ShortcutKeyMonitor()
{
    // qApp is null once the application object is gone, and then there is nothing to unregister
    // from.
    if (qApp)
        qApp->removeEventFilter(this);
}

quint32 ShortcutKeyMonitor::virtualKeyCodeOfQtKey(int qtKey)
{
    static const QHash<int, quint32> table = [] {
        QHash<int, quint32> codes {
            {Qt::Key_Return, 36},
            {Qt::Key_Tab, 48},
            {Qt::Key_Space, 49},
            {Qt::Key_Backspace, 51},
            {Qt::Key_Escape, 53},
            {Qt::Key_Enter, 76},
            {Qt::Key_Delete, 117},
            {Qt::Key_Left, 123},
            {Qt::Key_Right, 124},
            {Qt::Key_Down, 125},
            {Qt::Key_Up, 126},
            {Qt::Key_Control, 55},
            {Qt::Key_Shift, 56},
            {Qt::Key_Alt, 58},
            {Qt::Key_Meta, 59},
            {Qt::Key_Super_L, 59},
            {Qt::Key_F1, 122},
            {Qt::Key_F2, 120},
            {Qt::Key_F3, 99},
            {Qt::Key_F4, 118},
            {Qt::Key_F5, 96},
        };
        // The US layout's character keys by their positions.
        const char* characters = "asdfhgzxcv\0bqweryt123465=97-80]ou[ip\0lj'k;\\,/nm.\0\0`";
        // The index in the string is the key code: b stands at 11, so Qt::Key_B gets 11. A zero
        // byte holds the place of a code without a character, such as 36, which Return has above.
        for (quint32 code = 0; code <= 50; ++code) {
            const char c = characters[code];
            if (c == '\0')
                continue;
            // Qt numbers its letter keys from Key_A, so c becomes Key_A + 2; digits and
            // punctuation have their ASCII value as key.
            const int key = (c >= 'a' && c <= 'z') ? Qt::Key_A + (c - 'a') : static_cast<int>(c);
            codes.insert(key, code);
        }
        return codes;
    }();
    return table.value(qtKey, 0);
}

RecorderKeyPress ShortcutKeyMonitor::pressOf(const QKeyEvent& event, const QWidget* receiver)
{
    RoutedKeyPress routed;
    routed.qtKey = event.key();
    routed.modifiers = event.modifiers();
    routed.text = event.text();
    routed.nativeScanCode = event.nativeScanCode();
    RecorderKeyPress press;
    press.target = targetOf(receiver);
    press.facts = routed.facts();
    // 0 is also the code of the A key, so a zero alone does not mean unknown: the Qt key is
    // consulted only if the scan code has no entry either.
    if (press.facts.keyCode == 0 && !MacKeyCodeTable::virtualKeyCode(event.nativeScanCode()))
        press.facts.keyCode = virtualKeyCodeOfQtKey(event.key());
    return press;
}

bool ShortcutKeyMonitor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    // Qt sends a key press to the window object before the focused widget; passing over what is
    // not a widget keeps it from being heard twice.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Taking the override keeps menu entries and shortcuts from firing; the press itself comes next.
        if (targetOf(widget) != RecorderKeyTarget::visibleWindow)
            return false;
        event->accept();
        return true;
    }
    const RecorderKeyPress press = pressOf(*static_cast<QKeyEvent*>(event), widget);
    // The handler may stop recording and so delete this monitor: nothing of it is touched afterwards.
    const Handler handler = m_handler;
    return handler(press);
}

} // namespace tovanel
