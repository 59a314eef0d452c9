#pragma once

#include "popup/views/root/PopupRootDispatch.h"
#include "popup/views/root/PopupRootPorts.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace tovanel {

class AppSettings;
class PopupModel;

// What the root view and its collaborators share: the model, the settings, the root's own state and callbacks, the
// popup actions the dispatch calls (replaced when a test gives its own), the view itself and its search field, and
// the announcement of a change of the root's state. The root view holds it, fills it in as it builds its bands, and
// outlives every collaborator that keeps a reference to it.
struct PopupRootContext {
    PopupModel& model;
    AppSettings& settings;
    PopupRootState& state;
    const PopupRootCallbacks& callbacks;
    PopupRootActions* actions = nullptr;
    QWidget* view = nullptr;
    QPointer<QLineEdit> searchField {};
    // The root view's stateChanged signal.
    std::function<void(RootStateChange)> announce {};
    // Whether the optional diagnostic lines are written.
    std::function<bool()> diagnostics {};

    // The popup panel that holds the view, or null while none does.
    QWidget* panelWindow() const;
};

} // namespace tovanel
