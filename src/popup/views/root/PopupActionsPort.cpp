/*
 * Joins the root view to the two objects that carry out popup commands, PopupActions and
 * PopupSendingOut. Calls from the dispatch are handed to one of them, and while they work they
 * call back into the host methods here for the model, focus, callbacks and clipboard writes. The
 * detail find is the exception: its opening and closing are handled here, on the model's layers
 * and the root's state. Service closures may be empty, so each is tested before it is called.
 */
#include "popup/views/root/PopupActionsPort.h"

#include "paste/BulkPasteHandoff.h"
#include "paste/PasteTargetTracker.h"
#include "popup/model/PopupModel.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/actions/PopupActions.h"
#include "popup/views/root/PopupModelPort.h"
#include "popup/views/root/PopupRootView.h"
#include "popup/views/root/SearchFocusKeeper.h"
#include "popup/views/send/PopupSendingOut.h"

namespace tovanel {

// Both helpers receive this object while it is still being built. The root, session and services
// are initialised before them, so the accessors that read those already have their values. The
// cast hands over the SendHost side of this object, which has three bases.
PopupActionsPort::PopupActionsPort(PopupRootView& root, FilterMenuSession& session, PopupRootServices services)
    : m_root(root)
    , m_session(session)
    , m_services(std::move(services))
    , m_actions(std::make_unique<PopupActions>(*this))
    , m_sending(std::make_unique<PopupSendingOut>(static_cast<SendHost&>(*this)))
{ }

// Defaulted here rather than in the header because the unique_ptr members need the full
// PopupActions and PopupSendingOut types to delete them.
PopupActionsPort::~PopupActionsPort() = default;

// --- What the dispatch calls ---

bool PopupActionsPort::filterMenuOpen() const
{
    return m_session.openMenu() != FilterMenu::none;
}
void PopupActionsPort::closeFilterMenu(bool animated, bool refocusSearch)
{
    m_actions->filterMenu().closeFilterMenu(animated, refocusSearch);
}
void PopupActionsPort::toggleCollectionsMenu()
{
    m_actions->filterMenu().toggleFilterMenu(FilterMenu::collections);
}
void PopupActionsPort::moveFilterMenuHighlight(int delta)
{
    m_actions->filterMenu().moveMenuHighlight(delta);
}
void PopupActionsPort::commitFilterMenuHighlight()
{
    m_actions->filterMenu().commitMenuHighlight();
}
void PopupActionsPort::pickFilterMenuCollection(int position)
{
    m_actions->filterMenu().pickMenuCollection(position);
}
void PopupActionsPort::stepFilterMenuCollection(int step)
{
    m_actions->filterMenu().cycleMenuCollection(step);
}

// Calling this while a find is open leaves its text alone but still raises the nonce, so the bar
// takes the keyboard again and selects everything.
void PopupActionsPort::openDetailFind()
{
    // The field opens with the page's last needle or the trimmed search text; an open find keeps its text. Each
    // open asks the bar once to take the keyboard and select the whole text.
    // The request is raised before the bar appears, so the bar that opening makes arms for this request.
    PopupLayers& layers = m_root.model().layers();
    // A counter rather than a flag: going from 4 to 5 marks a new request even when the previous
    // one was never reset.
    m_root.state().detailFindSelectAllNonce += 1;
    if (!layers.detailFindQuery())
        layers.setDetailFindQuery(
            detailFindInitialQuery(layers.detailFindLastNeedle(), m_root.model().search().query()));
    // The search field gives up its focus mark before the signal goes out, so listeners do not
    // find both fields claiming the keyboard.
    m_root.focusKeeper().setSearchFocused(false);
    Q_EMIT m_root.stateChanged(RootStateChange::detailFindSelectAllNonce);
}

// Does nothing when no find is open, so a repeated close neither overwrites the stored needle nor
// moves the focus.
void PopupActionsPort::closeDetailFind()
{
    PopupLayers& layers = m_root.model().layers();
    // A copy, because the layer's query is cleared further down while the needle is still taken
    // from it. Closing with "abc" stores "abc"; closing with an empty field stores nothing.
    const std::optional<QString> query = layers.detailFindQuery();
    if (!query)
        return;
    // An empty find forgets the needle, so the next open starts from the search text again.
    layers.setDetailFindLastNeedle(query->isEmpty() ? std::nullopt : query);
    layers.setDetailFindQuery(std::nullopt);
    // The state is changed before the signal, so a listener that reads it back sees the find
    // without focus.
    m_root.state().detailFindFocused = false;
    Q_EMIT m_root.stateChanged(RootStateChange::detailFindFocused);
    // On an item's page no field takes the keyboard.
    if (layers.route().isList() && searchRefocusAllowed())
        refocusSearch();
}

void PopupActionsPort::extendMarksFromSelection(int step)
{
    m_actions->extendMarksByStep(step);
}
void PopupActionsPort::copySelection()
{
    m_actions->copying().copyActiveClip();
}
void PopupActionsPort::copyEntries(const ClipboardEntry& entry)
{
    // An item's Copy (its menu, its hover button, the actions menu) puts a lone picture on the clipboard as the
    // picture, as Ctrl+C does: the single-item copy writes an image's recognised text, which has an entry of its own.
    const PopupRootCallbacks& callbacks = m_root.callbacks();
    // All the conditions must hold: an image, a stored blob, a callback to take it, and fewer than
    // two targets. With three marked items that include this picture, the count is 3 and the copy
    // goes to copyTargets below. An image without a blob goes there too.
    if (entry.kind == ClipboardContentType::Image && entry.blobFilename && callbacks.onCopyImage
        && m_root.model().actionTargets().actionTargetIDs(entry.id).size() < 2) {
        // Returning here keeps copyTargets from writing to the clipboard a second time.
        callbacks.onCopyImage(entry);
        return;
    }
    m_actions->copying().copyTargets(entry);
}
void PopupActionsPort::copyEntriesAsPlainText(const ClipboardEntry& entry)
{
    m_actions->copying().copyTargetsAsPlainText(entry);
}
void PopupActionsPort::copyClipPlainText(const ClipboardEntry& entry)
{
    m_actions->copying().copyClipAsPlainText(entry);
}

// The id list passed in is not used. The targets are worked out again from the active entry's id,
// so the model's present marks decide what is pasted, not the caller's list.
void PopupActionsPort::bulkPaste(const QList<QUuid>&, const ClipboardEntry& active)
{
    m_actions->copying().bulkPaste(m_root.model().actionTargets().actionTargetEntries(active.id), active);
}

// The answer comes from the shared handoff object, not from this port, so it is not tied to one
// popup root.
bool PopupActionsPort::bulkPasteInFlight() const
{
    return BulkPasteHandoff::shared().assembling();
}

void PopupActionsPort::searchWeb(const ClipboardEntry& entry)
{
    m_sending->searchWeb(entry);
}
void PopupActionsPort::saveToFile(const ClipboardEntry& entry)
{
    m_sending->saveToFile(entry);
}
void PopupActionsPort::shareActiveEntry()
{
    m_sending->shareActive();
}
void PopupActionsPort::togglePinActiveEntry()
{
    m_sending->togglePinActive();
}
void PopupActionsPort::deleteActiveEntry()
{
    m_sending->deleteActive();
}
void PopupActionsPort::showRowActions()
{
    m_sending->openRowActionsForSelection();
}

void PopupActionsPort::endTextEditing()
{
    m_root.focusKeeper().endTextEditing();
}
bool PopupActionsPort::searchRefocusAllowed() const
{
    return m_actions->searchRefocus().searchRefocusAllowed();
}
void PopupActionsPort::refocusSearch()
{
    m_actions->searchRefocus().refocusSearch();
}

// --- The host ---

PopupModel& PopupActionsPort::model()
{
    return m_root.model();
}
AppSettings& PopupActionsPort::settings()
{
    return m_root.settings();
}
FilterMenuSession& PopupActionsPort::menuSession()
{
    return m_session;
}
PasteTargetTracker* PopupActionsPort::pasteTracker()
{
    return m_root.state().pasteTracker;
}
// Null when the root view's top-level window is not a PopupPanel, for example while the view has
// not been put into one. Callers must check it.
PopupPanel* PopupActionsPort::panel()
{
    return qobject_cast<PopupPanel*>(m_root.window());
}
// The root view serves as the context object for deferred work: Qt drops a queued call or timer
// whose context has been destroyed, so such work does not run after the root is gone.
QObject* PopupActionsPort::deferralContext()
{
    return &m_root;
}
std::optional<ClipboardEntry> PopupActionsPort::activeEntry()
{
    return PopupModelPort::activeEntryOf(m_root.model());
}
bool PopupActionsPort::searchFocused() const
{
    return m_root.state().searchFocused;
}
// Goes through the focus keeper, whereas the collection menu's flag below is written straight into
// the state. Writing `searchFocused` directly would bypass the keeper.
void PopupActionsPort::setSearchFocused(bool focused)
{
    m_root.focusKeeper().setSearchFocused(focused);
}
bool PopupActionsPort::collectionMenuFocused() const
{
    return m_root.state().collectionMenuFocused;
}
void PopupActionsPort::setCollectionMenuFocused(bool focused)
{
    m_root.state().collectionMenuFocused = focused;
}
bool PopupActionsPort::detailFindFocused() const
{
    return m_root.state().detailFindFocused;
}
bool PopupActionsPort::textEditorHasFocus() const
{
    return m_root.textEditorHasFocus();
}

// The root's callbacks are read at call time, so a callback replaced after construction takes
// effect at once.
void PopupActionsPort::onPaste(const ClipboardEntry& entry)
{
    if (m_root.callbacks().onPaste)
        m_root.callbacks().onPaste(entry);
}

void PopupActionsPort::onDismiss()
{
    if (m_root.callbacks().onDismiss)
        m_root.callbacks().onDismiss();
}

void PopupActionsPort::pasteboardWriteString(const QString& text)
{
    if (m_services.pasteboardWriteString)
        m_services.pasteboardWriteString(text);
}

void PopupActionsPort::pasteboardWriteObjects(const QList<PasteboardItemData>& items)
{
    if (m_services.pasteboardWriteObjects)
        m_services.pasteboardWriteObjects(items);
}

void PopupActionsPort::pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>& objects)
{
    if (m_services.pasteboardWriteAnyObjects)
        m_services.pasteboardWriteAnyObjects(objects);
}

// Without a service the answer is "no target", the same as when the service remembers none;
// callers cannot tell the two apart.
std::optional<RunningApplication> PopupActionsPort::rememberedPasteTarget()
{
    return m_services.rememberedPasteTarget ? m_services.rememberedPasteTarget() : std::nullopt;
}

// Without a service the application counts as still running.
bool PopupActionsPort::applicationHasEnded(const RunningApplication& application)
{
    return m_services.applicationHasEnded ? m_services.applicationHasEnded(application) : false;
}

void PopupActionsPort::perfLogOpen(const QString& name)
{
    if (m_services.perfLogOpen)
        m_services.perfLogOpen(name);
}

void PopupActionsPort::perfLogMark(const QString& step)
{
    if (m_services.perfLogMark)
        m_services.perfLogMark(step);
}

// --- Sending out ---

bool PopupActionsPort::showsGrid()
{
    return m_root.showsGrid();
}

// Returns a copy of the anchor's values, so the caller's snapshot stays the same when the store is
// updated later. Each rectangle travels with the id stored beside it.
RowAnchorSnapshot PopupActionsPort::rowAnchor()
{
    const RowAnchorStore& anchor = m_root.state().rowAnchor;
    return RowAnchorSnapshot {anchor.y, anchor.selectedRect, anchor.selectedRectID, anchor.gridRect, anchor.gridRectID};
}

// Handed out by reference, unlike the row anchor: what is written through it stays in this port
// for the next reader.
ShareAnchorStore& PopupActionsPort::detailShareAnchor()
{
    return m_detailShareAnchor;
}
// Routed through copyEntries so that copying from the sending side follows the same lone-picture
// rule as the dispatch's copy.
void PopupActionsPort::copyTargets(const ClipboardEntry& entry)
{
    copyEntries(entry);
}
// Text has no picture case, so this goes straight to the handler that copyEntriesAsPlainText uses.
void PopupActionsPort::copyTargetsAsPlainText(const ClipboardEntry& entry)
{
    m_actions->copying().copyTargetsAsPlainText(entry);
}

} // namespace tovanel
