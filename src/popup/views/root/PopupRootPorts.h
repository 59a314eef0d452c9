#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/ClipboardFilter.h"
#include "paste/PasteTargetApp.h"
#include "popup/views/root/PopupRootState.h"

#include <QList>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// What the root view's dispatch asks of the popup model. PopupModelPort forwards to the real model; the dispatch's
// table test records the calls instead. Reads are taken at the moment of the call.
class PopupRootModelPort {
public:
    virtual ~PopupRootModelPort() = default;

    virtual void flushQuery() = 0;
    // Selection and navigation.
    virtual void moveSelection(qint64 delta) = 0;
    virtual qint64 gridColumns() const = 0;
    virtual void moveGridSelectionToRowEdge(bool toStart) = 0;
    virtual void selectFirstEntry() = 0;
    virtual void selectLastEntry() = 0;
    virtual void commitInlineNoteEdit() = 0;
    virtual void markAllFiltered() = 0;
    virtual void clearMarks() = 0;
    // Pinned moves.
    virtual bool showsWholeHistory() const = 0;
    virtual bool routeIsList() const = 0;
    virtual std::optional<QUuid> selectedID() const = 0;
    virtual std::optional<ClipboardEntry> storedEntry(const QUuid& id) const = 0;
    virtual void movePinnedSelection(const QUuid& id, qint64 places) = 0;
    virtual void movePinnedToTop(const QUuid& id) = 0;
    virtual void movePinnedToBottom(const QUuid& id) = 0;
    virtual void requestScrollToSelection() = 0;
    // Pages and layers.
    virtual void openDetail(const QUuid& id) = 0;
    virtual void showList() = 0;
    virtual void setLightboxOpen(bool open) = 0;
    virtual void openNoteInDetail(const QUuid& id) = 0;
    virtual void startNoteForTarget(const QUuid& id) = 0;
    virtual void openContentEditInDetail(const QUuid& id) = 0;
    // The detail page's clip on a detail page, else the selected clip among the shown rows.
    virtual std::optional<ClipboardEntry> activeEntry() = 0;
    virtual QList<QUuid> actionTargetIDs(const QUuid& id) = 0;
    virtual std::optional<ClipboardEntry> recentEntryAtPosition(qint64 position) = 0;
    virtual std::optional<ClipboardEntry> pinnedEntryAtPosition(qint64 position) = 0;
    // The one-shot paste modifiers.
    virtual void setNextPasteVerbatim() = 0;
    virtual void setNextPastePlainText() = 0;
    virtual void setNextPasteTerminalImage() = 0;
    virtual void undoFromKeyboard() = 0;
    virtual void openAddPickerForSelection() = 0;
    // Cheat sheet, editors, picker.
    virtual bool cheatSheetOpen() const = 0;
    virtual void setCheatSheetOpen(bool open) = 0;
    virtual void cycleCheatSheetTier() = 0;
    virtual bool contextEditorOpen() const = 0;
    virtual void closeContextEditor() = 0;
    virtual void closeCollectionEditor() = 0;
    virtual void openNewCollectionEditor(bool regexDefault) = 0;
    virtual void commitAddToCollectionPicker() = 0;
    virtual void closeAddToCollectionPicker() = 0;
    virtual void moveAddPickerHighlight(qint64 delta) = 0;
    // Narrowing.
    virtual void changeFilter(ClipboardFilter filter) = 0;
    virtual void clearQuery() = 0;
    virtual void clearActiveCollection() = 0;
    virtual void clearSourceScope() = 0;
    virtual void cycleCollection(qint64 step) = 0;
    virtual void toggleTargetAppScope(const std::optional<PasteTargetApp>& target) = 0;
    virtual void openContextEditorForTargetApp(const std::optional<PasteTargetApp>& target) = 0;
    // Window.
    virtual bool keepWindowOpen() const = 0;
    virtual void setKeepWindowOpen(bool value) = 0;
    virtual void noteSessionCompleted() = 0;
};

// The popup actions the root view dispatches to: filter menus, find, marks, copies, bulk paste, sending out, and the
// search field's focus. PopupActionsPort hands them to the popup actions; the dispatch's tests record them.
class PopupRootActions {
public:
    virtual ~PopupRootActions() = default;

    // Filter menus.
    virtual bool filterMenuOpen() const = 0;
    virtual void closeFilterMenu(bool animated, bool refocusSearch) = 0;
    virtual void toggleCollectionsMenu() = 0;
    virtual void moveFilterMenuHighlight(int delta) = 0;
    virtual void commitFilterMenuHighlight() = 0;
    virtual void pickFilterMenuCollection(int position) = 0;
    virtual void stepFilterMenuCollection(int step) = 0;
    // Detail find.
    virtual void openDetailFind() = 0;
    virtual void closeDetailFind() = 0;
    // Marks and copies.
    virtual void extendMarksFromSelection(int step) = 0;
    virtual void copySelection() = 0;
    virtual void copyEntries(const ClipboardEntry& entry) = 0;
    virtual void copyEntriesAsPlainText(const ClipboardEntry& entry) = 0;
    virtual void copyClipPlainText(const ClipboardEntry& entry) = 0;
    virtual void bulkPaste(const QList<QUuid>& targets, const ClipboardEntry& active) = 0;
    virtual bool bulkPasteInFlight() const = 0;
    // Clip actions.
    virtual void searchWeb(const ClipboardEntry& entry) = 0;
    virtual void saveToFile(const ClipboardEntry& entry) = 0;
    virtual void shareActiveEntry() = 0;
    virtual void togglePinActiveEntry() = 0;
    virtual void deleteActiveEntry() = 0;
    virtual void showRowActions() = 0;
    // Focus.
    virtual void endTextEditing() = 0;
    virtual bool searchRefocusAllowed() const = 0;
    virtual void refocusSearch() = 0;
};

// Which of the detail page's scroll views a keyboard scroll moved.
enum class DetailScrolled { none, content, meta, contentEditor };
enum class DetailScrollMode { lines = 0, page = 1, edge = 2 };

// What the dispatch reads from the settings, the hover arbiter, the paste target and the detail page.
class PopupRootEnvironment {
public:
    virtual ~PopupRootEnvironment() = default;

    virtual bool enterCopiesInsteadOfPastes() const = 0;
    virtual bool collectionRegexDefault() const = 0;
    // Flips the grid setting (an observed change) and stores it.
    virtual void toggleGridView() = 0;
    // compact 0.9, standard 1.0, large 1.15.
    virtual double lineScale() const = 0;
    virtual bool reduceMotion() const = 0;
    virtual bool showsGrid() const = 0;
    virtual std::optional<PasteTargetApp> pasteTarget() const = 0;
    virtual void suppressHoverUntilMouseMoves() = 0;
    // Scrolls the detail page: amount is the lines, the page direction, or for an edge 1 (start) or 0 (end).
    virtual DetailScrolled scrollDetail(
        int amount, DetailScrollMode mode, DetailColumn column, bool reduceMotion, double lineScale)
        = 0;
};

// The controller's ten callbacks. The controller builds them around a QPointer to itself (`guarded`), so a call after
// the controller is gone does nothing.
struct PopupRootCallbacks {
    std::function<void(const ClipboardEntry&)> onPaste;
    std::function<void(const ClipboardEntry&)> onCopyClip;
    std::function<void(const ClipboardEntry&)> onRecognize;
    std::function<void(const ClipboardEntry&)> onCopyImage;
    std::function<void(const std::optional<ClipboardEntry>&, std::optional<double> anchorY, bool grid)> onSidePreview;
    std::function<void(const std::optional<ClipboardEntry>&)> onLightbox;
    std::function<void(const ClipboardEntry&)> onFilePreview;
    std::function<void(std::optional<int> settingsTab)> onOpenSettings;
    std::function<void()> onDismiss;
    std::function<void(bool)> onCheatSheet;

    // A callback that runs `call` with the owner while it lives and does nothing after.
    template<typename Owner, typename... Args, typename Call>
    static std::function<void(Args...)> guarded(Owner* owner, Call call)
    {
        return [owner = QPointer<Owner>(owner), call](Args... args) {
            if (owner)
                call(*owner, args...);
        };
    }
};

} // namespace tovanel
