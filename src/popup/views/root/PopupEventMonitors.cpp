/*
 * Watches the whole application's events while installed and hands on those that matter to the
 * popup. Keys go to the root's router with the role of the window they were addressed to, left
 * presses and moves over the panel go to the pointer handler, and preedit text of the search field
 * goes to the composition. Returning true from the filter stops an event; false lets it travel on.
 * Installing and removing may be repeated without harm.
 */
#include "popup/views/root/PopupEventMonitors.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupPointerHandler.h"
#include "popup/views/root/PopupRootView.h"
#include "popup/views/root/SearchComposition.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

#include <memory>

namespace tovanel {

namespace {

// Qt gives no direct way from a window to its widget, so the top-level widgets are searched. Null
// also when the window belongs to no widget.
QWidget* widgetOf(QWindow* window)
{
    if (!window)
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

} // namespace

PopupEventMonitors::PopupEventMonitors(PopupRootView& root)
    : m_root(root)
{ }

PopupEventMonitors::~PopupEventMonitors()
{
    remove();
}

void PopupEventMonitors::install()
{
    // The guard keeps the install count to real installations: two calls in a row count as one.
    if (m_installed)
        return;
    qApp->installEventFilter(this);
    m_installed = true;
    m_installCount += 1;
}

void PopupEventMonitors::remove()
{
    if (!m_installed)
        return;
    qApp->removeEventFilter(this);
    m_installed = false;
}

KeyWindowRole PopupEventMonitors::roleOf(QWindow* window)
{
    if (!window)
        return KeyWindowRole::none;
    QWidget* widget = widgetOf(window);
    if (qobject_cast<PopupPanel*>(widget))
        return KeyWindowRole::popupPanel;
    // The role is read from the widget when there is one, otherwise from the window itself, so
    // windows without widgets can carry it too.
    const QString role = (widget ? widget->property("tovanelRole") : window->property("tovanelRole")).toString();
    if (role == QLatin1String("lightbox"))
        return KeyWindowRole::lightbox;
    if (role == QLatin1String("filePreview"))
        return KeyWindowRole::filePreview;
    return KeyWindowRole::other;
}

QWindow* PopupEventMonitors::panelForKeyOfGoneImageWindow(QWindow* window) const
{
    // A lightbox still on screen keeps its keys; only a hidden one has them passed on, and only to
    // a visible panel.
    if (window->isVisible() || roleOf(window) != KeyWindowRole::lightbox)
        return nullptr;
    auto* panel = qobject_cast<PopupPanel*>(m_root.window());
    return panel && panel->isVisible() ? panel->windowHandle() : nullptr;
}

bool PopupEventMonitors::eventFilter(QObject* watched, QEvent* event)
{
    // Window-system events reach the window first and the widgets after it: each press is seen once, here.
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* window = qobject_cast<QWindow*>(watched);
        // The same press arrives again for the widgets; letting those copies through keeps the
        // router from handling one key twice.
        if (!window)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (QWindow* panel = panelForKeyOfGoneImageWindow(window)) {
            // The image window never takes the keyboard, yet the window system can still address a key to it after
            // it has gone (its focus change not read yet): the key was the popup's, as every key while it was up.
            if (diagnosticLoggingEnabled()) {
                static const log::Logger logger(QStringLiteral("keys"));
                logger.info(QStringLiteral("a key for the gone image window goes to the popup"));
            }
            const std::unique_ptr<QKeyEvent> forwarded(key->clone());
            // Sending runs this filter again with the panel's window as the target. Its role is
            // popupPanel, so the second pass does not forward but reaches the router below. The
            // original is then swallowed, or the key would count twice.
            QCoreApplication::sendEvent(panel, forwarded.get());
            return true;
        }
        RoutedKeyPress press;
        press.window = roleOf(window);
        press.qtKey = key->key();
        press.modifiers = key->modifiers();
        press.text = key->text();
        press.nativeScanCode = key->nativeScanCode();
        return m_root.router().handleKeyDown(press);
    }
    case QEvent::MouseButtonPress: {
        auto* window = qobject_cast<QWindow*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!window || mouse->button() != Qt::LeftButton || roleOf(window) != KeyWindowRole::popupPanel)
            return false;
        // The position is relative to the panel's window, because the event was addressed to that
        // window.
        return m_root.pointer().pressed(mouse->position().toPoint());
    }
    case QEvent::MouseMove: {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && roleOf(window) == KeyWindowRole::popupPanel)
            m_root.pointer().moved();
        // Moves are only noted, never consumed, so hovering and dragging in the widgets go on
        // working.
        return false;
    }
    case QEvent::InputMethod: {
        // Unlike the cases above, this one looks at the widget: unfinished input is delivered to
        // the field, and its text() does not contain it until it is committed.
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && field == m_root.searchField())
            m_root.composition().update(static_cast<QInputMethodEvent*>(event)->preeditString());
        return false;
    }
    default:
        return false;
    }
}

} // namespace tovanel
