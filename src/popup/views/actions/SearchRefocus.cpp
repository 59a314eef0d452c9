/*
 * Keeps the host's "search field has the keyboard" state in line with the widget that really holds
 * it. Changes of the focus window are split into the popup panel losing and gaining the keyboard,
 * and a refocus can also be asked for directly. Where the state has to be set again it happens on
 * the next turn of the event loop, and the deferred step checks the page and the open editors
 * anew, because either may have changed meanwhile.
 */
#include "popup/views/actions/SearchRefocus.h"

#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/actions/PopupActionsHost.h"
#include "ui/TextViews.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace tovanel {

namespace {

// The keyboard's widget in the active window when it takes typed text (a single-line field's editor or a multi-line
// text view); none otherwise.
QWidget* focusedTextView()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->window()->isActiveWindow())
        return nullptr;
    return isTextInput(focus) ? focus : nullptr;
}

} // namespace

// `inputMethodPanelVisible` must hold a callable, as it is called without a check when the panel
// loses the keyboard.
SearchRefocus::SearchRefocus(
    PopupActionsHost& host, std::function<bool()> inputMethodPanelVisible, bool followFocusWindow, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_inputMethodPanelVisible(std::move(inputMethodPanelVisible))
{
    if (followFocusWindow) {
        // Starting from the present focus window lets the first change report a panel that was
        // already in front as losing the keyboard.
        m_keyWindow = QGuiApplication::focusWindow();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SearchRefocus::focusWindowChanged);
    }
}

// Says nothing about the page shown; callers test the route for the list themselves.
bool SearchRefocus::searchRefocusAllowed()
{
    const PopupModel& model = m_host.model();
    return !model.collectionEditing().editing() && !model.collectionEditing().editingContext()
        && !model.layers().addPickerOpen() && !model.layers().filterMenuOpen() && !model.layers().editingNoteID()
        && !model.layers().detailFindQuery();
}

void SearchRefocus::refocusSearch()
{
    QWidget* textView = focusedTextView();
    const PopupModel& model = m_host.model();
    const bool otherEditorHolds = model.layers().editingNoteID() || model.collectionEditing().editing()
        || model.collectionEditing().editingContext() || m_host.textEditorHasFocus();
    const bool blocked = otherEditorHolds || m_host.detailFindFocused();
    const bool editorReady = textView && !blocked;
    // With the selection collapsed, the next typed character is added at the end and does not
    // replace selected text.
    if (editorReady)
        collapseTextSelectionToEnd(textView);
    // If the state is false, setting it true is a real change and enough. If it is already true
    // with no usable editor, setting it again would change nothing, hence the off and on below.
    if (editorReady || !m_host.searchFocused()) {
        m_host.setSearchFocused(true);
        return;
    }
    // The state says the field has the keyboard but no usable editor holds it: off now, on again next turn.
    m_host.setSearchFocused(false);
    QPointer<SearchRefocus> self(this);
    QTimer::singleShot(0, m_host.deferralContext(), [self] {
        if (self)
            self->focusSearchIfListed();
    });
}

void SearchRefocus::focusSearchIfListed()
{
    // When the page or an editor now stands in the way, the state stays as the earlier step left
    // it.
    if (m_host.model().layers().route().isList() && searchRefocusAllowed())
        m_host.setSearchFocused(true);
}

void SearchRefocus::focusWindowChanged(QWindow* window)
{
    QWindow* previous = m_keyWindow;
    if (previous == window)
        return;
    // Stored before the handlers run, and the loss is handled before the gain, so a move from one
    // panel window to another ends with the gaining side's state. `window` is null when no window
    // of the application has the focus.
    m_keyWindow = window;
    if (previous && isPopupPanelWindow(previous))
        panelDidResignKey(previous);
    if (window && isPopupPanelWindow(window))
        panelDidBecomeKey(window);
}

void SearchRefocus::panelDidBecomeKey(QWindow* window)
{
    if (!isPopupPanelWindow(window))
        return;
    QPointer<SearchRefocus> self(this);
    // Away from the list the search field must not take the keyboard, so a single-line field that
    // got it with the activation is released on the next turn.
    if (!m_host.model().layers().route().isList()) {
        QTimer::singleShot(0, m_host.deferralContext(), [self] {
            if (self)
                self->releaseFieldEditorOnDetail();
        });
        return;
    }
    if (!searchRefocusAllowed())
        return;
    PopupPanel* panel = m_host.panel();
    // The state records whether the panel really gave the field the keyboard; without a panel it
    // is false. The next turn sets it true if the list is still shown and nothing else is being
    // edited.
    m_host.setSearchFocused(panel && panel->focusSearchField());
    QTimer::singleShot(0, m_host.deferralContext(), [self] {
        if (self)
            self->focusSearchIfListed();
    });
}

void SearchRefocus::releaseFieldEditorOnDetail()
{
    PopupPanel* panel = m_host.panel();
    const PopupModel& model = m_host.model();
    if (!panel || !panel->isKey() || model.layers().route().isList() || m_host.textEditorHasFocus())
        return;
    // The find field keeps the keyboard while its query is open.
    if (model.layers().detailFindQuery() && m_host.detailFindFocused())
        return;
    QWidget* focus = panel->focusWidget();
    if (focus && focus != panel && qobject_cast<QLineEdit*>(focus)) {
        // Clearing alone would leave no widget of the window with the focus, so the panel takes it
        // and goes on receiving key presses.
        focus->clearFocus();
        panel->setFocus(Qt::OtherFocusReason);
    }
}

void SearchRefocus::panelDidResignKey(QWindow* window)
{
    if (!isPopupPanelWindow(window))
        return;
    // Choosing among an input method's candidates takes the window system's focus for a moment; the field keeps it.
    if (m_inputMethodPanelVisible())
        return;
    if (m_host.searchFocused())
        m_host.setSearchFocused(false);
    if (PopupPanel* panel = m_host.panel())
        panel->resignSearchField();
}

bool SearchRefocus::isPopupPanelWindow(QWindow* window) const
{
    // A top-level widget without a native window has a null handle, so a null `window` would match
    // it in the loop.
    if (!window)
        return false;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (topLevel->windowHandle() == window)
            return qobject_cast<PopupPanel*>(topLevel) != nullptr;
    }
    return false;
}

} // namespace tovanel
