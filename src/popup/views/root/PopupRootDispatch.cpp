/*
 * Turns one resolved key action into calls on the model port, the popup actions, the environment
 * and the controller's callbacks. perform() commits pending search text where the action asks for
 * it, then a single switch picks the case. Cases that change the root view's state write a field
 * before reporting it through changed(), so a listener reads the new value. Pastes go through
 * activateSelection(), activate() or pasteActiveEntry(), pin moves through pinMoveAllowed(), and
 * detail scrolling through scrollDetail(), which reports the column that moved.
 */
#include "popup/views/root/PopupRootDispatch.h"

namespace tovanel {

using Kind = PopupKeyAction::Kind;

// Only references are kept, so the state, the ports and the callbacks must outlive this object.
// Callbacks are looked up at the time of each action, so one filled in after construction is still
// used.
PopupRootDispatch::PopupRootDispatch(PopupRootState& state, PopupRootModelPort& model, PopupRootActions& actions,
    PopupRootEnvironment& environment, const PopupRootCallbacks& callbacks)
    : m_state(state)
    , m_model(model)
    , m_actions(actions)
    , m_environment(environment)
    , m_callbacks(callbacks)
{ }

void PopupRootDispatch::changed(RootStateChange change)
{
    // The hook may be unset; the state is changed all the same and just not announced.
    if (onStateChange)
        onStateChange(change);
}

void PopupRootDispatch::closeOpenFilterMenu()
{
    if (m_actions.filterMenuOpen())
        m_actions.closeFilterMenu(false, true);
}

void PopupRootDispatch::perform(const PopupKeyAction& action)
{
    // Act on the rows the user sees: the search text typed so far is committed first, except by the actions that
    // never read the rows (and by the detail page's find, whose field must not recompute the list under it).
    if (action.commitsPendingSearchFirst())
        m_model.flushQuery();

    // The number's meaning depends on the kind: a signed step for the moves, a position for the
    // activate cases, an amount for detail scrolling. Kinds that don't use it ignore it.
    const int n = action.number();
    switch (action.kind()) {
    // Selection and navigation.
    case Kind::moveSelectionBy:
        m_model.moveSelection(n);
        break;
    case Kind::moveGridRows:
        // A row step becomes an entry step: -2 rows in a grid of 4 columns moves by -8. The floor
        // of one column keeps the step alive when the column count is 0, and the 64-bit product
        // cannot overflow an int.
        m_model.moveSelection(qint64(n) * std::max<qint64>(1, m_model.gridColumns()));
        break;
    case Kind::gridRowEdge:
        m_model.moveGridSelectionToRowEdge(action.flag());
        break;
    case Kind::selectPrevious:
        m_model.moveSelection(-1);
        break;
    case Kind::selectNext:
        m_model.moveSelection(1);
        break;
    case Kind::jumpUpTen:
        m_model.moveSelection(-10);
        break;
    case Kind::jumpDownTen:
        m_model.moveSelection(10);
        break;
    case Kind::selectFirstTile:
        m_model.selectFirstEntry();
        break;
    case Kind::selectLastTile:
        m_model.selectLastEntry();
        break;
    case Kind::commitNote:
        m_model.commitInlineNoteEdit();
        break;
    case Kind::commitNoteMoveUp:
        // Committed before the move, so the edit is finished while the selection is still on its
        // row.
        m_model.commitInlineNoteEdit();
        m_model.moveSelection(-1);
        break;
    case Kind::commitNoteMoveDown:
        m_model.commitInlineNoteEdit();
        m_model.moveSelection(1);
        break;
    case Kind::extendMarks:
        m_actions.extendMarksFromSelection(n);
        break;
    case Kind::markAll:
        m_model.markAllFiltered();
        break;
    case Kind::clearMarks:
        m_model.clearMarks();
        break;
    case Kind::movePinned:
        moveSelectedPin(n);
        break;
    case Kind::movePinnedToEdge:
        moveSelectedPinToEnd(action.flag());
        break;

    // Detail page.
    case Kind::openDetail:
        if (const std::optional<QUuid> selected = m_model.selectedID())
            m_model.openDetail(*selected);
        break;
    case Kind::backToList:
        m_model.showList();
        break;
    case Kind::scrollDetailLines:
        scrollDetail(n, DetailScrollMode::lines);
        break;
    case Kind::scrollDetailPages:
        scrollDetail(n, DetailScrollMode::page);
        break;
    case Kind::scrollDetailToEdge:
        // In edge mode the amount is no distance: it carries the flag as 1 or 0.
        scrollDetail(action.flag() ? 1 : 0, DetailScrollMode::edge);
        break;
    case Kind::toggleDetailColumn:
        // Moving to the meta or content column also raises that column's scroll activity counter,
        // as a real scroll would. The files column has no such counter here.
        switch (nextDetailColumn()) {
        case DetailColumn::meta:
            m_state.detailActiveColumn = DetailColumn::meta;
            changed(RootStateChange::detailActiveColumn);
            m_state.detailMetaScrollActivity += 1;
            changed(RootStateChange::detailMetaScrollActivity);
            break;
        case DetailColumn::files:
            // The page gives the list the keyboard as it hears of the change.
            m_state.detailActiveColumn = DetailColumn::files;
            changed(RootStateChange::detailActiveColumn);
            break;
        case DetailColumn::content:
            m_state.detailActiveColumn = DetailColumn::content;
            changed(RootStateChange::detailActiveColumn);
            m_state.detailScrollActivity += 1;
            changed(RootStateChange::detailScrollActivity);
            break;
        }
        break;
    case Kind::openFind:
        m_actions.openDetailFind();
        break;
    case Kind::closeFind:
        m_actions.closeDetailFind();
        break;
    case Kind::findStep:
        // The nonce grows with each step, so two equal steps in a row still differ: {4, 1} is
        // followed by {5, 1}. Without it a repeated step would look like no change.
        m_state.detailFindNav = DetailFindNav {m_state.detailFindNav.nonce + 1, n};
        changed(RootStateChange::detailFindNav);
        break;
    case Kind::openLightbox:
        // The find field's focus flag is dropped and text editing ended before the lightbox opens,
        // so no field is still being edited when the model's flag goes up.
        m_state.detailFindFocused = false;
        changed(RootStateChange::detailFindFocused);
        m_actions.endTextEditing();
        m_model.setLightboxOpen(true);
        break;
    case Kind::closeLightbox:
        m_model.setLightboxOpen(false);
        break;
    case Kind::quickLookFile:
        if (const std::optional<ClipboardEntry> active = m_model.activeEntry(); active && m_callbacks.onFilePreview) {
            // A several-file item's page previews the file chosen in its list, else the first.
            const std::optional<ClipboardEntry>& chosen = m_state.detailChosenFile;
            // The ids must match, so a file chosen on another item's page is not previewed in
            // place of the active entry.
            m_callbacks.onFilePreview(chosen && chosen->id == active->id ? *chosen : *active);
        }
        break;
    case Kind::addNote:
        // The note opens in one of three places: the field of the detail page already shown, the
        // detail page opened for the selected clip when the grid is shown, or a note started on
        // the target itself in the plain list.
        if (!m_model.routeIsList()) {
            m_state.detailNoteFocusNonce += 1;
            changed(RootStateChange::detailNoteFocusNonce);
            m_state.detailNoteFocused = true;
            changed(RootStateChange::detailNoteFocused);
            // Set without an announcement: RootStateChange has no value for this field, so
            // listeners hear only of the nonce and detailNoteFocused.
            m_state.detailNoteFieldFocused = true;
        } else if (const std::optional<QUuid> selected = m_model.selectedID()) {
            if (m_environment.showsGrid())
                m_model.openNoteInDetail(*selected);
            else
                m_model.startNoteForTarget(*selected);
        }
        break;
    case Kind::editContentInDetail:
        m_state.beginContentEditNonce += 1;
        changed(RootStateChange::beginContentEditNonce);
        break;
    case Kind::editSelectedContent:
        if (const std::optional<QUuid> selected = m_model.selectedID())
            m_model.openContentEditInDetail(*selected);
        break;

    // Paste and copy. The one-shot flags are set only when there is a clip to paste: a flag set without one would
    // linger and turn the next mouse paste verbatim, plain or into a terminal image.
    case Kind::paste:
        activateSelection();
        break;
    case Kind::activateUnpinnedAt:
        // A position with no entry yields nothing, and the key then has no effect. The position is
        // looked up after the search text was flushed, so it counts in the refreshed rows.
        if (const std::optional<ClipboardEntry> entry = m_model.recentEntryAtPosition(n))
            activate(*entry);
        break;
    case Kind::activateRowAt:
        if (const std::optional<ClipboardEntry> entry = m_model.pinnedEntryAtPosition(n))
            activate(*entry);
        break;
    case Kind::pasteVerbatim:
        // pasteActiveEntry() does not look at the Return setting, so this key pastes even where
        // Return copies. The terminal image case below works the same way.
        if (m_model.activeEntry()) {
            m_model.setNextPasteVerbatim();
            pasteActiveEntry();
        }
        break;
    case Kind::pastePlainText:
        // Where Return copies, plain text is copied as well and the one-shot flag stays unset,
        // since no paste follows to use it up.
        if (m_environment.enterCopiesInsteadOfPastes()) {
            if (const std::optional<ClipboardEntry> active = m_model.activeEntry())
                m_actions.copyClipPlainText(*active);
        } else if (m_model.activeEntry()) {
            m_model.setNextPastePlainText();
            pasteActiveEntry();
        }
        break;
    case Kind::pasteImageForTerminal:
        if (m_model.activeEntry()) {
            m_model.setNextPasteTerminalImage();
            pasteActiveEntry();
        }
        break;
    case Kind::copy:
        m_actions.copySelection();
        break;
    case Kind::copyImage:
        if (const std::optional<ClipboardEntry> active = m_model.activeEntry()) {
            // With two or more targets the whole group is copied. With a single one the image path
            // is taken, which does nothing for a clip of another kind.
            if (m_model.actionTargetIDs(active->id).size() >= 2)
                m_actions.copyEntries(*active);
            else
                copyImageOfActiveEntry();
        }
        break;
    case Kind::copyPlainText:
        if (const std::optional<ClipboardEntry> active = m_model.activeEntry())
            m_actions.copyEntriesAsPlainText(*active);
        break;

    // Clip actions.
    case Kind::togglePin:
        m_actions.togglePinActiveEntry();
        break;
    case Kind::deleteItem:
        m_actions.deleteActiveEntry();
        break;
    case Kind::webSearch:
        if (const std::optional<ClipboardEntry> active = m_model.activeEntry()) {
            // A several-file item's page reveals the file chosen in its list, as Space previews it.
            const std::optional<ClipboardEntry>& chosen = m_state.detailChosenFile;
            // On the list route the chosen file is ignored, even when it belongs to the active
            // entry; it counts only while a detail page is shown.
            m_actions.searchWeb(!m_model.routeIsList() && chosen && chosen->id == active->id ? *chosen : *active);
        }
        break;
    case Kind::saveToFile:
        if (const std::optional<ClipboardEntry> active = m_model.activeEntry())
            m_actions.saveToFile(*active);
        break;
    case Kind::share:
        m_actions.shareActiveEntry();
        break;
    case Kind::showRowActions:
        m_actions.showRowActions();
        break;
    case Kind::undoDelete:
        m_model.undoFromKeyboard();
        break;
    case Kind::openAddPicker:
        // Hover is suppressed before the picker opens, so a pointer resting where it appears is
        // already being ignored. The cheat sheet follows the same order.
        m_environment.suppressHoverUntilMouseMoves();
        m_model.openAddPickerForSelection();
        break;

    // Cheat sheet, editors, pickers and menus.
    case Kind::openCheatSheet:
        m_environment.suppressHoverUntilMouseMoves();
        m_model.setCheatSheetOpen(true);
        break;
    case Kind::closeCheatSheet:
        m_model.setCheatSheetOpen(false);
        break;
    case Kind::cycleCheatSheet:
        m_model.cycleCheatSheetTier();
        // Cycling can leave the sheet closed, so the flag is read again afterwards and the
        // controller is told only when the sheet is open.
        if (m_model.cheatSheetOpen() && m_callbacks.onCheatSheet)
            m_callbacks.onCheatSheet(true);
        break;
    case Kind::closeEditor:
        // The context editor goes first: if both were open, one key press would close just that
        // one, and the next would reach the collection editor.
        if (m_model.contextEditorOpen())
            m_model.closeContextEditor();
        else
            m_model.closeCollectionEditor();
        break;
    case Kind::newCollection:
        // The menu is closed before the editor opens, so the two are not up together.
        closeOpenFilterMenu();
        m_model.openNewCollectionEditor(m_environment.collectionRegexDefault());
        break;
    case Kind::commitAddPicker:
        m_model.commitAddToCollectionPicker();
        break;
    case Kind::closeAddPicker:
        m_model.closeAddToCollectionPicker();
        break;
    case Kind::stepAddPickerHighlight:
        m_model.moveAddPickerHighlight(n);
        break;
    case Kind::toggleCollectionsMenu:
        m_actions.toggleCollectionsMenu();
        break;
    case Kind::closeMenu:
        m_actions.closeFilterMenu(true, true);
        break;
    case Kind::moveMenuHighlight:
        m_actions.moveFilterMenuHighlight(n);
        break;
    case Kind::chooseMenuEntry:
        m_actions.commitFilterMenuHighlight();
        break;
    case Kind::pickMenuEntry:
        m_actions.pickFilterMenuCollection(n);
        break;
    case Kind::cycleMenuCollection:
        m_actions.stepFilterMenuCollection(n);
        break;

    // Narrowing.
    case Kind::setTypeFilter:
        m_model.changeFilter(action.filter());
        // Closed after the filter has changed, and only if it is open: a filter key pressed
        // without the menu leaves the menu code alone.
        closeOpenFilterMenu();
        break;
    case Kind::clearQuery:
        m_model.clearQuery();
        break;
    case Kind::clearCollection:
        m_model.clearActiveCollection();
        break;
    case Kind::clearScope:
        m_model.clearSourceScope();
        break;
    case Kind::cycleCollection:
        m_model.cycleCollection(n);
        break;
    case Kind::toggleAppScope:
        m_model.toggleTargetAppScope(m_environment.pasteTarget());
        closeOpenFilterMenu();
        break;
    case Kind::editAppContext:
        m_model.openContextEditorForTargetApp(m_environment.pasteTarget());
        closeOpenFilterMenu();
        break;
    case Kind::toggleGridView:
        m_environment.toggleGridView();
        break;

    // Window and editing.
    case Kind::toggleKeepOnTop:
        m_model.setKeepWindowOpen(!m_model.keepWindowOpen());
        break;
    case Kind::openSettings:
        if (m_callbacks.onOpenSettings)
            m_callbacks.onOpenSettings(std::nullopt);
        break;
    case Kind::endTextEditing:
        m_actions.endTextEditing();
        break;
    case Kind::dismiss:
        // The session is noted and text editing ended before the callback, so both are settled by
        // the time the controller reacts to the dismissal.
        m_model.noteSessionCompleted();
        m_actions.endTextEditing();
        if (m_callbacks.onDismiss)
            m_callbacks.onDismiss();
        break;
    case Kind::consume:
        break; // the key belongs to the search field
    }
}

void PopupRootDispatch::activate(const ClipboardEntry& entry)
{
    // The setting alone picks the branch. In copy mode a missing copy callback means nothing
    // happens; it does not fall through to a paste.
    if (m_environment.enterCopiesInsteadOfPastes()) {
        if (m_callbacks.onCopyClip)
            m_callbacks.onCopyClip(entry);
    } else if (m_callbacks.onPaste) {
        m_callbacks.onPaste(entry);
    }
}

void PopupRootDispatch::activateSelection()
{
    // A Return pressed while a bulk paste is still running is dropped, so a second paste cannot
    // start in the middle of the first.
    if (m_actions.bulkPasteInFlight())
        return;
    const std::optional<ClipboardEntry> active = m_model.activeEntry();
    if (!active)
        return;
    const QList<QUuid> targets = m_model.actionTargetIDs(active->id);
    // Three marked clips are pasted in bulk, and one alone goes through activate(). In copy mode
    // activate() is used for any count, so with three marked only the active clip is copied.
    if (targets.size() < 2 || m_environment.enterCopiesInsteadOfPastes())
        activate(*active);
    else
        m_actions.bulkPaste(targets, *active);
}

void PopupRootDispatch::pasteActiveEntry()
{
    if (const std::optional<ClipboardEntry> active = m_model.activeEntry(); active && m_callbacks.onPaste)
        m_callbacks.onPaste(*active);
}

void PopupRootDispatch::copyImageOfActiveEntry()
{
    const std::optional<ClipboardEntry> active = m_model.activeEntry();
    // Clips of other kinds are passed over silently, so callers need not check the kind first.
    if (active && active->kind == ClipboardContentType::Image && m_callbacks.onCopyImage)
        m_callbacks.onCopyImage(*active);
}

// The gate shared by both pin moves: the whole history on the list route, with a selected clip
// that is still stored and pinned. The out parameter is written only on success, so a caller must
// not use it after false.
bool PopupRootDispatch::pinMoveAllowed(QUuid& selected) const
{
    if (!m_model.showsWholeHistory() || !m_model.routeIsList())
        return false;
    const std::optional<QUuid> id = m_model.selectedID();
    if (!id)
        return false;
    const std::optional<ClipboardEntry> entry = m_model.storedEntry(*id);
    if (!entry || !entry->isPinned)
        return false;
    selected = *id;
    return true;
}

// True means the move was requested, not that the clip changed place. perform() ignores the
// result.
bool PopupRootDispatch::moveSelectedPin(int offset)
{
    QUuid selected;
    if (!pinMoveAllowed(selected))
        return false;
    m_model.movePinnedSelection(selected, offset);
    // Requested after the move, so the scroll is aimed at the clip's new place.
    m_model.requestScrollToSelection();
    return true;
}

bool PopupRootDispatch::moveSelectedPinToEnd(bool toTop)
{
    QUuid selected;
    if (!pinMoveAllowed(selected))
        return false;
    if (toTop)
        m_model.movePinnedToTop(selected);
    else
        m_model.movePinnedToBottom(selected);
    m_model.requestScrollToSelection();
    return true;
}

DetailColumn PopupRootDispatch::nextDetailColumn() const
{
    // Tab goes from the content to the list of files (a several-file item's page), then to the meta column beside
    // them, then back; a page without the list keeps its two stops, and a page of one column has no meta column
    // after the list.
    const bool fileList = m_state.detailFileList && m_state.detailFileList->isVisible();
    // May be null on a page without a meta column; the files case treats that the same as a hidden
    // one.
    const QAbstractScrollArea* meta = m_state.detailScrollTarget.metaScrollView;
    switch (m_state.detailActiveColumn) {
    case DetailColumn::content:
        // With a list and a visible meta column the stops are content, files, meta, content.
        // Without a list they are content, meta, content, and the meta column's visibility is not
        // tested on that path.
        return fileList ? DetailColumn::files : DetailColumn::meta;
    case DetailColumn::files:
        return meta && meta->isVisible() ? DetailColumn::meta : DetailColumn::content;
    case DetailColumn::meta:
        break;
    }
    return DetailColumn::content;
}

void PopupRootDispatch::scrollDetail(int amount, DetailScrollMode mode)
{
    // The environment does the scrolling in the active column and answers which column moved, so
    // the activity follows the real result and not the column that was asked for.
    const DetailScrolled scrolled = m_environment.scrollDetail(
        amount, mode, m_state.detailActiveColumn, m_environment.reduceMotion(), m_environment.lineScale());
    bumpDetailScrollActivity(scrolled);
}

void PopupRootDispatch::bumpDetailScrollActivity(DetailScrolled scrolled)
{
    // Any other result changes no counter and announces nothing. The counters only grow here, so
    // each scroll gives listeners a new value even when it repeats the one before.
    if (scrolled == DetailScrolled::content) {
        m_state.detailScrollActivity += 1;
        changed(RootStateChange::detailScrollActivity);
    } else if (scrolled == DetailScrolled::meta) {
        m_state.detailMetaScrollActivity += 1;
        changed(RootStateChange::detailMetaScrollActivity);
    }
}

} // namespace tovanel
