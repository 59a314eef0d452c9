/*
 * Finds the panel by type: an unparented view is its own window, which the cast rejects.
 */
#include "popup/views/root/PopupRootContext.h"

#include "popup/views/PopupPanel.h"

namespace tovanel {

QWidget* PopupRootContext::panelWindow() const
{
    QWidget* window = view ? view->window() : nullptr;
    return qobject_cast<PopupPanel*>(window) ? window : nullptr;
}

} // namespace tovanel
