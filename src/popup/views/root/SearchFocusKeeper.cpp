/*
 * Moves the keyboard between the search field and whatever else in the popup needs it. Reports
 * about the route, the editors, the add picker and inline notes come in, and nearly all of them
 * end in `setSearchFocused`, which writes the shared root state and then the field's real focus.
 * Steps that must wait run as queued calls or a timer, and those that move the focus check the
 * state again when they run or carry a generation number.
 */
#include "popup/views/root/SearchFocusKeeper.h"

#include "popup/model/PopupModel.h"
#include "popup/views/root/PopupPointerHandler.h"
#include "popup/views/root/PopupRootContext.h"
#include "popup/views/root/SearchComposition.h"
#include "settings/AppSettings.h"
#include "ui/TextViews.h"

#include <QApplication>
#include <QTimer>

namespace tovanel {

// The editors' present state is the starting point, so a first report that merely repeats it moves
// no focus.
SearchFocusKeeper::SearchFocusKeeper(
    const PopupRootContext& context, const SearchComposition& composition, PopupPointerHandler& pointer)
    : m_context(context)
    , m_composition(composition)
    , m_pointer(pointer)
    , m_collectionEditorOpen(context.model.collectionEditing().editing().has_value())
    , m_contextEditorOpen(context.model.collectionEditing().editingContext().has_value())
{ }

void SearchFocusKeeper::setSearchFocused(bool focused)
{
    // The state is written even when there is no field or the view is hidden. In those cases it
    // records only the wish, and the field's real focus is left alone.
    m_context.state.searchFocused = focused;
    if (QLineEdit* field = m_context.searchField) {
        if (focused) {
            if (m_context.view->isVisible())
                field->setFocus(Qt::OtherFocusReason);
        } else if (field->hasFocus()) {
            field->clearFocus();
        }
    }
}

void SearchFocusKeeper::endTextEditing()
{
    m_context.state.detailNoteFocused = false;
    m_context.announce(RootStateChange::detailNoteFocused);
    QWidget* focused = QApplication::focusWidget();
    // A read-only text view keeps the keyboard, and so does a widget in another window.
    if (focused && focused->window() == m_context.view->window() && isTextView(focused) && !textViewIsReadOnly(focused))
        focused->clearFocus();
}

void SearchFocusKeeper::routeChanged(bool toList)
{
    PopupRootState& state = m_context.state;
    if (toList) {
        state.pendingBackRefocus = true;
        state.backRefocusGeneration += 1;
        // Each route change takes a new number, which makes older timers stale. Back (1), a page
        // (2) and back again (3) within the delay leave the pending flag set when the first timer
        // fires, but its 1 no longer matches 3, so only the last timer can refocus.
        const int generation = state.backRefocusGeneration;
        QTimer::singleShot(backRefocusDelayMs(), this, [this, generation] { completeBackRefocus(generation); });
    } else {
        if (m_composition.composing())
            setSearchFocused(false);
        state.pendingBackRefocus = false;
        state.backRefocusGeneration += 1;
    }
}

int SearchFocusKeeper::backRefocusDelayMs() const
{
    return m_context.model.animationsArmed() && !m_context.state.reduceMotion ? 300 : 0;
}

void SearchFocusKeeper::completeBackRefocus(int generation)
{
    PopupRootState& state = m_context.state;
    if (!state.pendingBackRefocus || state.backRefocusGeneration != generation)
        return;
    // Cleared before the permission is asked, so a refused return is dropped and not tried again
    // later.
    state.pendingBackRefocus = false;
    if (m_context.actions->searchRefocusAllowed())
        m_context.actions->refocusSearch();
}

void SearchFocusKeeper::healSearchFocus()
{
    if (!m_context.model.layers().route().isList() || !m_context.actions->searchRefocusAllowed())
        return;
    setSearchFocused(false);
    // Off now and on at the next turn: the field takes the keyboard again even when the state already said so.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Asked a second time because a page may have opened, or the permission gone, since
            // the call was queued.
            if (m_context.model.layers().route().isList() && m_context.actions->searchRefocusAllowed())
                setSearchFocused(true);
        },
        Qt::QueuedConnection);
}

void SearchFocusKeeper::collectionEditorChanged(bool open)
{
    // A repeated report must not move the focus: a second "closed" would pull the keyboard into
    // the search field from whatever holds it by then.
    if (open == m_collectionEditorOpen)
        return;
    m_collectionEditorOpen = open;
    setSearchFocused(!open);
}

void SearchFocusKeeper::contextEditorChanged(bool open)
{
    if (open == m_contextEditorOpen)
        return;
    m_contextEditorOpen = open;
    setSearchFocused(!open);
    if (!open)
        return;
    // Whatever held the keyboard in the panel gives it up; the editor then gives it to its first control.
    if (QWidget* panel = m_context.panelWindow();
        panel && QApplication::focusWidget() && QApplication::focusWidget()->window() == panel)
        QApplication::focusWidget()->clearFocus();
}

void SearchFocusKeeper::addPickerChanged(bool open)
{
    // No earlier state is compared here, unlike for the two editors: a repeated report sets the
    // focus again.
    setSearchFocused(!open);
}

void SearchFocusKeeper::inlineNoteChanged(bool editing)
{
    if (editing) {
        setSearchFocused(false);
        return;
    }
    const auto restore = [this] {
        QMetaObject::invokeMethod(
            this, [this] { m_pointer.restoreArrowAfterInlineNote(); }, Qt::QueuedConnection);
    };
    // Both branches focus the field first and restore the arrow a turn later. With the table list
    // the focus itself waits a turn as well, so the arrow comes back on the second turn.
    if (m_context.settings.tableViewList()) {
        QMetaObject::invokeMethod(
            this,
            [this, restore] {
                setSearchFocused(true);
                restore();
            },
            Qt::QueuedConnection);
    } else {
        setSearchFocused(true);
        restore();
    }
}

} // namespace tovanel
