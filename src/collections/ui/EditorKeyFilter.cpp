/*
 * Turns key presses seen across the application into EditorKeyPress values and lets the navigation
 * model decide which are swallowed. Once installed on qApp, the filter watches input method and
 * focus events only to keep its composing flag, and passes them on. A key press is described with
 * that flag, its modifiers and its window, and the model's answer becomes the filter's result.
 */
#include "collections/ui/EditorKeyFilter.h"

#include "collections/editors/EditorNav.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace tovanel {

EditorKeyFilter::EditorKeyFilter(EditorNav& nav, QWidget* anchor)
    : m_nav(nav)
    , m_anchor(anchor)
{ }

EditorKeyFilter::~EditorKeyFilter()
{
    remove();
}

void EditorKeyFilter::install()
{
    if (m_installed)
        return;
    qApp->installEventFilter(this);
    m_installed = true;
}

// Composing is cleared too: once off qApp the filter can't see the composition end, and a stale
// flag would mark presses as busy after the next install.
void EditorKeyFilter::remove()
{
    if (!m_installed)
        return;
    qApp->removeEventFilter(this);
    m_installed = false;
    m_composing = false;
}

bool EditorKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::InputMethod) {
        // A commit arrives with an empty preedit string, which ends the composition.
        m_composing = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
        return false;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (watched == QApplication::focusWidget() || event->type() == QEvent::FocusOut)
            m_composing = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress || !m_anchor)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Looked at once, as the focused widget receives it; not again as it climbs to the parents that get it next.
    const QWidget* focus = QApplication::focusWidget();
    // With no focus widget, only the press delivered to the window itself counts.
    if (!widget || (focus ? widget != focus : !widget->isWindow()))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    EditorKeyPress press;
    press.key = key->key();
    press.shift = held.testFlag(Qt::ShiftModifier);
    press.control = held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    press.inPopupWindow = widget->window() == m_anchor->window();
    const QInputMethod* method = QGuiApplication::inputMethod();
    press.inputMethodBusy = m_composing || (method && method->isVisible());
    return m_nav.filter(press);
}

} // namespace tovanel
