/*
 * Lets Return and Enter click a window's chosen button. The filter object is a direct child of the
 * window and is found again by its type, so no separate registry is needed and set reuses the one
 * already there. It acts on presses that reach the window itself.
 */
#include "ui/controls/DefaultButtonKey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace tovanel {

DefaultButtonKey::DefaultButtonKey(QWidget* window)
    : QObject(window)
{
    window->installEventFilter(this);
}

void DefaultButtonKey::set(QWidget* window, QAbstractButton* button)
{
    auto* key = window->findChild<DefaultButtonKey*>(QString(), Qt::FindDirectChildrenOnly);
    if (!key)
        key = new DefaultButtonKey(window);
    // Replaces the earlier button; a null one leaves the filter installed but idle.
    key->m_button = button;
}

QAbstractButton* DefaultButtonKey::of(const QWidget* window)
{
    const auto* key = window->findChild<DefaultButtonKey*>(QString(), Qt::FindDirectChildrenOnly);
    return key ? key->m_button.data() : nullptr;
}

bool DefaultButtonKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != parent())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || held != Qt::NoModifier || !m_button)
        return false;
    if (!m_button->isVisibleTo(static_cast<QWidget*>(watched)) || !m_button->isVisible())
        return false;
    // A disabled button is not clicked, yet the key still counts as handled and goes no further.
    if (m_button->isEnabled())
        m_button->click();
    return true;
}

} // namespace tovanel
