// The root view's reactions to the model, its appearance and disappearance, the mouse monitor, the input-method
// mirror and the focus rules of the search field.

#include "history/ClipboardStore.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/actions/PopupActions.h"
#include "popup/views/root/PopupActionsPort.h"
#include "popup/views/root/PopupEventMonitors.h"
#include "popup/views/root/PopupRootView.h"
#include "popup/views/root/SidePreviewArmer.h"
#include "settings/AppSettings.h"
#include "ui/HintCenter.h"
#include "ui/hover/HoverArbiter.h"
#include "ui/hover/QtHoverPlatform.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace tovanel {

namespace {

bool isTextView(QWidget* widget)
{
    return qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
}

// Unlike isTextView, this leaves out read-only views, so ending text editing does not take the
// keyboard from a view that only shows text.
bool isEditableTextView(QWidget* widget)
{
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return !edit->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return false;
}

} // namespace

// Each connection has this view as its context, so the slots stop with the view. Most reactions
// end in refreshLayers, updateFooter or updatePages, which bring the widgets in line with the
// model.
void PopupRootView::connectModel()
{
    PopupModel* model = &m_model;
    // The search field itself reports each edit to the model (queryDidChange).
    connect(&model->results(), &PopupResults::resultsChanged, this, [this] {
        // Runs even while the UI is suspended, so the seen version and the route keep up with the
        // store; just the footer and the pages are skipped then.
        handleStoreVersionChange();
        if (!m_model.results().uiSuspended()) {
            updateFooter();
            updatePages();
        }
    });
    connect(&m_settings, &AppSettings::gridViewEnabledChanged, this, [this] { updatePages(); });
    connect(&model->layers(), &PopupLayers::keepWindowOpenChanged, this, [this] { updateFooter(); });
    // While the find field has the keyboard, Return steps to the next match and the footer says so.
    connect(&model->layers(), &PopupLayers::detailFindQueryChanged, this, [this] { updateFooter(); });
    connect(this, &PopupRootView::stateChanged, this, [this](RootStateChange change) {
        if (change == RootStateChange::detailFindFocused)
            updateFooter();
    });
    connect(model, &PopupModel::dismissalSweepIDChanged, this, [this] { handleDismissalSweep(); });
    connect(&model->layers(), &PopupLayers::lightboxOpenChanged, this, [this] { syncLightbox(); });
    connect(&model->layers(), &PopupLayers::routeChanged, this, [this] { handleRouteChange(); });
    connect(&model->layers(), &PopupLayers::searchFocusHealRequestChanged, this, [this] { handleSearchFocusHeal(); });
    connect(&model->layers(), &PopupLayers::editingNoteIDChanged, this, [this] { handleInlineNoteChange(); });
    connect(&model->layers(), &PopupLayers::cheatSheetOpenChanged, this, [this] {
        if (m_callbacks.onCheatSheet)
            m_callbacks.onCheatSheet(m_model.layers().cheatSheetOpen());
        refreshLayers();
    });
    connect(&model->collectionEditing(), &CollectionEditing::editingChanged, this, [this] {
        const bool open = m_model.collectionEditing().editing().has_value();
        // The signal can also come while an editor stays open. Comparing with the last seen state
        // moves the focus only at opening and closing, not at each change in between.
        if (open != m_editingWasOpen) {
            m_editingWasOpen = open;
            setSearchFocused(!open);
        }
        refreshLayers();
    });
    connect(&model->collectionEditing(), &CollectionEditing::editingContextChanged, this, [this] {
        const bool open = m_model.collectionEditing().editingContext().has_value();
        // Same edge test as for the collection editor, with its own flag, since the two editors
        // open and close independently.
        if (open != m_contextEditorWasOpen) {
            m_contextEditorWasOpen = open;
            setSearchFocused(!open);
            if (open) {
                // The editor's fields start without a focused field: the panel itself takes the keyboard.
                if (QWidget* panel = panelWindow();
                    panel && QApplication::focusWidget() && QApplication::focusWidget()->window() == panel)
                    QApplication::focusWidget()->clearFocus();
            }
        }
        refreshLayers();
    });
    connect(&model->layers(), &PopupLayers::addPickerOpenChanged, this, [this] {
        setSearchFocused(!m_model.layers().addPickerOpen());
        refreshLayers();
    });
    connect(&model->toasts(), &PopupToasts::toastChanged, this, [this] { refreshLayers(); });
}

// Null when the view sits in a window that is not a PopupPanel, so callers must test the result.
QWidget* PopupRootView::panelWindow() const
{
    QWidget* window = this->window();
    return qobject_cast<PopupPanel*>(window) ? window : nullptr;
}

// --- Appearance ---

void PopupRootView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setSearchFocused(true);
    m_model.seatDefaultSelection();
    installEventMonitors();
    updateWindowShape();
}

void PopupRootView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // An armed preview is cancelled before the open one is closed; otherwise it could still fire
    // after the view is hidden.
    m_sidePreviewArmer->cancel();
    if (m_callbacks.onSidePreview)
        m_callbacks.onSidePreview(std::nullopt, std::nullopt, false);
    if (m_callbacks.onLightbox)
        m_callbacks.onLightbox(std::nullopt);
    removeEventMonitors();
}

void PopupRootView::installEventMonitors()
{
    m_monitors->install();
    m_state.monitorsInstalled = true;
}

void PopupRootView::removeEventMonitors()
{
    m_monitors->remove();
    m_state.monitorsInstalled = false;
}

// --- Model reactions ---

void PopupRootView::handleStoreVersionChange()
{
    // Results can change without a new store version; those calls stop here and spare the scope
    // refresh and the route healing.
    const qint64 version = m_model.results().effectiveStoreVersion();
    if (version == m_seenStoreVersion)
        return;
    m_seenStoreVersion = version;
    m_model.search().refreshScopeResults();
    // healRoute comes first in the condition because it must run for each new version, whether or
    // not the cheat sheet is open. The callback repeats only when healing reports true and the
    // sheet is showing.
    if (m_model.healRoute() && m_model.layers().cheatSheetOpen() && m_callbacks.onCheatSheet)
        m_callbacks.onCheatSheet(true);
}

void PopupRootView::handleDismissalSweep()
{
    if (m_model.layers().cheatSheetOpen())
        m_model.layers().setCheatSheetOpen(false);
    // Neither animated nor followed by a search refocus: the popup is being dismissed, so the
    // focus should not be pulled back to the field.
    m_actions->closeFilterMenu(false, false);
    m_hintCenter->dismiss();
    m_actions->endTextEditing();
}

void PopupRootView::syncLightbox()
{
    // Stays empty unless the lightbox is open on a detail page, and the callback gets that empty
    // value as the sign to show nothing.
    std::optional<ClipboardEntry> shown;
    if (m_model.layers().lightboxOpen() && m_model.layers().route().detailID)
        shown = m_model.results().detailEntry(*m_model.layers().route().detailID);
    if (m_callbacks.onLightbox)
        m_callbacks.onLightbox(shown);
}

int PopupRootView::backRefocusDelayMs() const
{
    // Zero still goes through a timer, so the refocus runs on a later turn of the event loop and
    // never inside the route change itself.
    return m_model.animationsArmed() && !m_state.reduceMotion ? 300 : 0;
}

// Each route change raises the generation, which makes timers from earlier changes stale. Say
// going back to the list gives 5 and starts a timer; opening a clip gives 6 and going back again
// gives 7. When the first timer fires with 5 it finds 7 and does nothing, and only the second one
// refocuses.
void PopupRootView::handleRouteChange()
{
    const bool isList = m_model.layers().route().isList();
    if (m_callbacks.onSidePreview)
        m_callbacks.onSidePreview(std::nullopt, std::nullopt, false);
    m_state.detailNoteFieldFocused = false;
    m_state.detailActiveColumn = DetailColumn::content;
    Q_EMIT stateChanged(RootStateChange::detailActiveColumn);
    updatePages();
    if (isList) {
        m_state.detailFindStatus.reset();
        m_model.notes().setNoteFocusRequestID(std::nullopt);
        m_model.notes().setContentEditRequestID(std::nullopt);
        m_state.pendingBackRefocus = true;
        m_state.backRefocusGeneration += 1;
        const int generation = m_state.backRefocusGeneration;
        QTimer::singleShot(backRefocusDelayMs(), this, [this, generation] { completeBackRefocus(generation); });
    } else {
        // Only a field in the middle of a composition gives up the focus here.
        if (searchFieldComposing())
            setSearchFocused(false);
        m_state.pendingBackRefocus = false;
        m_state.backRefocusGeneration += 1;
    }
    refreshLayers();
}

void PopupRootView::completeBackRefocus(int generation)
{
    if (!m_state.pendingBackRefocus || m_state.backRefocusGeneration != generation)
        return;
    // Cleared before the permission is asked, so a refused refocus is dropped and not tried again.
    // The permission is read now and not when the timer started, as the focus may have moved
    // during the delay.
    m_state.pendingBackRefocus = false;
    if (m_actions->searchRefocusAllowed())
        m_actions->refocusSearch();
}

void PopupRootView::handleSearchFocusHeal()
{
    if (!m_model.layers().route().isList() || !m_actions->searchRefocusAllowed())
        return;
    setSearchFocused(false);
    // Off now and on at the next turn: the field takes the keyboard again even when the state already said so.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Both conditions are tested again because the route or the focus may have changed
            // before this queued call runs.
            if (m_model.layers().route().isList() && m_actions->searchRefocusAllowed())
                setSearchFocused(true);
        },
        Qt::QueuedConnection);
}

void PopupRootView::handleInlineNoteChange()
{
    if (m_model.layers().editingNoteID()) {
        setSearchFocused(false);
        return;
    }
    // Queued so that the cursor is looked at after the focus change has been handled. The lambda
    // is copied into the table branch below, which runs after this function has returned.
    const auto restore = [this] {
        QMetaObject::invokeMethod(
            this, [this] { restoreArrowAfterInlineNote(); }, Qt::QueuedConnection);
    };
    // The table list gets the focus one turn later, and the arrow follows a further turn after
    // that; the other list focuses at once and queues only the arrow.
    if (m_settings.tableViewList()) {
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

void PopupRootView::restoreArrowAfterInlineNote()
{
    PopupPanel* panel = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<PopupPanel*>(widget)) {
            panel = candidate;
            break;
        }
    }
    if (!panel || !panel->isVisible())
        return;
    const QPoint pointer = QCursor::pos();
    // Both values are in global coordinates. With the pointer outside the panel the cursor belongs
    // to something else and is left alone.
    if (!panel->frameGeometry().contains(pointer))
        return;
    const std::optional<QRectF> textRect
        = HoverArbiter::shared().focusedTextViewScreenRect(QtHoverPlatform::idOf(panel));
    if (textRect && textRect->contains(pointer))
        return;
    // The pointer over the panel but not over a text view: the arrow, whatever the note field left behind.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // The loop has also removed the blank cursor set by keyboardTakesOverFromPointer. Were the
    // flag left on, the next mouse move would restore an override that is no longer there.
    m_pointerHidden = false;
    if (diagnosticsProbe ? diagnosticsProbe() : diagnosticLoggingEnabled()) {
        static const log::Logger logger(QStringLiteral("cursor"));
        logger.info(QStringLiteral("inline note ended: restored arrow (pointer over panel)"));
    }
}

// --- Focus ---

void PopupRootView::setSearchFocused(bool focused)
{
    // The wanted state is recorded even when the field is missing or the view hidden; the real
    // focus is then set by the call in showEvent. The signal goes out on each call, also when the
    // value is the same.
    m_state.searchFocused = focused;
    if (m_searchField) {
        if (focused) {
            if (isVisible())
                m_searchField->setFocus(Qt::OtherFocusReason);
        } else if (m_searchField->hasFocus()) {
            // Reached only when the field itself has the keyboard, so turning the search focus off
            // never takes it from another widget.
            m_searchField->clearFocus();
        }
    }
    Q_EMIT searchFocusedChanged(focused);
}

void PopupRootView::endTextEditing()
{
    m_state.detailNoteFocused = false;
    Q_EMIT stateChanged(RootStateChange::detailNoteFocused);
    QWidget* focused = QApplication::focusWidget();
    // The focus widget is application-wide, so the window is compared to leave an editor in
    // another window untouched.
    if (focused && focused->window() == window() && isEditableTextView(focused))
        focused->clearFocus();
}

void PopupRootView::onFocusWindowChanged()
{
    // The key-window handlers act only for the popup panel's window.
    m_actionsPort->handlers().searchRefocus().focusWindowChanged(QGuiApplication::focusWindow());
}

// --- Mouse and keyboard ---

void PopupRootView::keyboardTakesOverFromPointer()
{
    // Done before the pointer test, so a remembered click is forgotten even when the pointer is
    // outside the panel. The rest applies only with the pointer over it.
    HoverArbiter::shared().forgetPrimaryClick();
    QWidget* panel = panelWindow();
    if (!panel || !panel->frameGeometry().contains(QCursor::pos()))
        return;
    // Hidden until the pointer moves: a blank cursor taken back at the next move.
    if (!m_pointerHidden) {
        // Qt keeps override cursors on a stack, and each one set needs one restore. The flag
        // limits a run of key presses to a single entry, which the next mouse move takes off
        // again.
        QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        m_pointerHidden = true;
    }
    // Parked where the show recorded the resting pointer: y-up, as every popup point.
    const QPointF pointer = QtScreenLayout().mouseLocation();
    m_model.selection().noteKeyboardInput(PopupModel::ScreenPoint {pointer.x(), pointer.y()});
    QToolTip::hideText();
}

void PopupRootView::handlePanelMouseMove()
{
    if (m_pointerHidden) {
        m_pointerHidden = false;
        QApplication::restoreOverrideCursor();
    }
    // The cursor comes back in any case, but under a modal overlay the selection is not told of
    // the mouse.
    if (!m_model.layers().hasModalOverlay())
        m_model.selection().noteMouseInteraction();
}

// Returns true only for a press that closed the cheat sheet. A press that takes the focus from a
// text view still returns false.
bool PopupRootView::handlePanelMousePress(const QPoint& windowPos)
{
    if (m_model.layers().cheatSheetOpen()) {
        m_model.layers().setCheatSheetOpen(false);
        return true;
    }
    if (!m_model.layers().route().isList() && (textEditorHasFocus() || m_state.detailFindFocused)) {
        QWidget* focused = QApplication::focusWidget();
        if (isTextView(focused) && focused->window() == window()) {
            // The view's rectangle in window coordinates, to match windowPos. A view at (20, 60)
            // sized 300 by 100 covers x 20 to 319 and y 60 to 159, so a press at (10, 80) clears
            // its focus and one at (30, 80) does not.
            const QRect bounds(focused->mapTo(focused->window(), QPoint(0, 0)), focused->size());
            if (!bounds.contains(windowPos))
                focused->clearFocus();
        }
    }
    return false;
}

void PopupRootView::handleSearchComposition(const QString& preedit)
{
    // Kept in a member and read again in the queued call, so if two events arrive before it runs,
    // both calls use the newer preedit.
    m_searchPreedit = preedit;
    // The field applies the event after this monitor has seen it: read its text on the next turn.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_searchField)
                return;
            QString text = m_searchField->text();
            // QLineEdit's text() leaves out the preedit, so it is put in at the cursor: "abc" with
            // the cursor at 2 and the preedit "x" gives "abxc".
            text.insert(m_searchField->cursorPosition(), m_searchPreedit);
            PopupModel::FieldEditorState field;
            field.hasMarkedText = !m_searchPreedit.isEmpty();
            field.isFieldEditor = true;
            field.text = text;
            m_model.updateCompositionFromFieldEditor(field, m_settings.searchWhileConverting());
        },
        Qt::QueuedConnection);
}

QList<SourceAppTally> PopupRootView::historyAppTallies() const
{
    // Counts over all entries of the store, not the filtered rows, and anew at each call.
    return tallySourceApps(m_model.store().entries());
}

} // namespace tovanel
