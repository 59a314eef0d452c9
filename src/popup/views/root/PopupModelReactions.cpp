/*
 * Connects the model's and settings' change signals to the views around them. Each signal leads to
 * hooks that redraw the footer, pages or layers, to the focus keeper, or to the context's optional
 * callbacks for the cheat sheet, lightbox and side preview. Changes that need several steps have
 * their own methods, where shared state is reset before the views are refreshed. The last store
 * version handled is remembered, so that unchanged data does not repeat the work.
 */
#include "popup/views/root/PopupModelReactions.h"

#include "popup/model/PopupModel.h"
#include "popup/views/root/PopupRootContext.h"
#include "popup/views/root/SearchFocusKeeper.h"
#include "settings/AppSettings.h"
#include "ui/HintCenter.h"

namespace tovanel {

// The current store version is recorded as already seen, so the first results signal refreshes the
// scope only if the store has changed since construction.
PopupModelReactions::PopupModelReactions(
    const PopupRootContext& context, SearchFocusKeeper& focus, HintCenter& hints, Hooks hooks)
    : m_context(context)
    , m_focus(focus)
    , m_hints(hints)
    , m_hooks(std::move(hooks))
    , m_seenStoreVersion(context.model.results().effectiveStoreVersion())
{
    connectModel();
}

// Every connection uses this object as its context, so Qt drops them when it is destroyed and no
// lambda runs with a dead pointer.
void PopupModelReactions::connectModel()
{
    PopupModel* model = &m_context.model;
    // The search field itself reports each edit to the model (queryDidChange).
    connect(&model->results(), &PopupResults::resultsChanged, this, [this] {
        // Runs even while the UI is suspended, so the scope results and route keep up with the
        // store; only the redrawing is skipped. It comes first so that the footer and pages are
        // updated after the route has been healed.
        storeVersionChanged();
        if (!m_context.model.results().uiSuspended()) {
            m_hooks.updateFooter();
            m_hooks.updatePages();
        }
    });
    connect(&m_context.settings, &AppSettings::gridViewEnabledChanged, this, [this] {
        m_hooks.updatePages();
        m_hooks.updateFooter(); // the grid's footer names the details chord instead of →
    });
    connect(&m_context.settings, &AppSettings::popupBindingsChanged, this, [this] { m_hooks.updateFooter(); });
    connect(&model->layers(), &PopupLayers::keepWindowOpenChanged, this, [this] { m_hooks.updateFooter(); });
    // While the find field has the keyboard, Return steps to the next match and the footer says so.
    connect(&model->layers(), &PopupLayers::detailFindQueryChanged, this, [this] { m_hooks.updateFooter(); });
    connect(model, &PopupModel::dismissalSweepIDChanged, this, [this] { dismissalSwept(); });
    connect(&model->layers(), &PopupLayers::lightboxOpenChanged, this, [this] { syncLightbox(); });
    connect(&model->layers(), &PopupLayers::routeChanged, this, [this] { routeChanged(); });
    connect(&model->layers(), &PopupLayers::searchFocusHealRequestChanged, this, [this] { m_focus.healSearchFocus(); });
    // Only whether a note is being edited is passed on, so a switch from one note straight to
    // another arrives as true again.
    connect(&model->layers(), &PopupLayers::editingNoteIDChanged, this,
        [this] { m_focus.inlineNoteChanged(m_context.model.layers().editingNoteID().has_value()); });
    connect(&model->layers(), &PopupLayers::cheatSheetOpenChanged, this, [this] {
        // The callbacks are optional and tested before each use; the layers are refreshed either
        // way.
        if (m_context.callbacks.onCheatSheet)
            m_context.callbacks.onCheatSheet(m_context.model.layers().cheatSheetOpen());
        m_hooks.refreshLayers();
    });
    connect(&model->collectionEditing(), &CollectionEditing::editingChanged, this, [this] {
        m_focus.collectionEditorChanged(m_context.model.collectionEditing().editing().has_value());
        m_hooks.refreshLayers();
    });
    connect(&model->collectionEditing(), &CollectionEditing::editingContextChanged, this, [this] {
        m_focus.contextEditorChanged(m_context.model.collectionEditing().editingContext().has_value());
        m_hooks.refreshLayers();
    });
    connect(&model->layers(), &PopupLayers::addPickerOpenChanged, this, [this] {
        m_focus.addPickerChanged(m_context.model.layers().addPickerOpen());
        m_hooks.refreshLayers();
    });
    connect(&model->toasts(), &PopupToasts::toastChanged, this, [this] { m_hooks.refreshLayers(); });
}

// Results also change without a new store version, for which this returns at once: going from 7 to
// 7 does nothing, going from 7 to 8 refreshes.
void PopupModelReactions::storeVersionChanged()
{
    PopupModel& model = m_context.model;
    const qint64 version = model.results().effectiveStoreVersion();
    if (version == m_seenStoreVersion)
        return;
    // Stored before the refresh, so a results signal raised during it finds the versions equal and
    // does not start the work again.
    m_seenStoreVersion = version;
    model.search().refreshScopeResults();
    // healRoute stands first in the condition so that it runs on every new version, whether or not
    // the sheet is open. If it reports true while the sheet is open, the sheet's callback is told
    // again that it is open.
    if (model.healRoute() && model.layers().cheatSheetOpen() && m_context.callbacks.onCheatSheet)
        m_context.callbacks.onCheatSheet(true);
}

// Closes what should not outlast the dismissal: the cheat sheet, filter menu, hint and text
// editing. It needs the context's actions to be set by the time a sweep arrives.
void PopupModelReactions::dismissalSwept()
{
    PopupModel& model = m_context.model;
    if (model.layers().cheatSheetOpen())
        model.layers().setCheatSheetOpen(false);
    m_context.actions->closeFilterMenu(false, false);
    m_hints.dismiss();
    m_context.actions->endTextEditing();
}

// The callback gets the clip to show, or nothing, which stands for closed. The open flag alone is
// not enough: without a detail page there is no clip, so an open lightbox on the list also reports
// nothing.
void PopupModelReactions::syncLightbox()
{
    const PopupLayers& layers = m_context.model.layers();
    std::optional<ClipboardEntry> shown;
    if (layers.lightboxOpen() && layers.route().detailID)
        shown = m_context.model.results().detailEntry(*layers.route().detailID);
    if (m_context.callbacks.onLightbox)
        m_context.callbacks.onLightbox(shown);
}

void PopupModelReactions::routeChanged()
{
    PopupModel& model = m_context.model;
    PopupRootState& state = m_context.state;
    const bool isList = model.layers().route().isList();
    // The side preview is closed on every change of route, in either direction.
    if (m_context.callbacks.onSidePreview)
        m_context.callbacks.onSidePreview(std::nullopt, std::nullopt, false);
    state.detailNoteFieldFocused = false;
    // Each page starts on its content column. The announcement is made even if that column was
    // already active, and before the pages update.
    state.detailActiveColumn = DetailColumn::content;
    m_context.announce(RootStateChange::detailActiveColumn);
    m_hooks.updatePages();
    // Requests meant for a detail page are dropped on reaching the list, so that a leftover focus
    // or edit request does not act on the next page opened.
    if (isList) {
        state.detailFindStatus.reset();
        model.notes().setNoteFocusRequestID(std::nullopt);
        model.notes().setContentEditRequestID(std::nullopt);
    }
    // Focus is settled after the pages are updated, so the keeper works with the page that now
    // shows.
    m_focus.routeChanged(isList);
    m_hooks.refreshLayers();
}

} // namespace tovanel
