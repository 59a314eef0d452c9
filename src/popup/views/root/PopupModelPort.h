/*
 * Declares the adapter through which the key dispatch reaches the popup model. The dispatch works
 * against the abstract PopupRootModelPort, and this class answers each of its calls from the real
 * PopupModel, so the dispatch need not know how the model is divided into parts. The static helper
 * offers the active clip to code that has a model but no port.
 */
#pragma once

#include "popup/views/root/PopupRootPorts.h"

namespace tovanel {

// A forward declaration is enough because the header only refers to the model by reference; the
// source file includes the full type.
class PopupModel;

// The dispatch's view of the real popup model.
class PopupModelPort final : public PopupRootModelPort {
public:
    // Keeps a reference and takes no ownership, so the model must outlive the port. Explicit, so
    // that a model is not silently turned into a port.
    explicit PopupModelPort(PopupModel& model)
        : m_model(model)
    { }

    // The clip of the detail page on a detail page, else the selected clip among the shown rows.
    static std::optional<ClipboardEntry> activeEntryOf(PopupModel& model);

    // A new operation of the interface needs an override here as well: the class is final, and a
    // pure virtual left out would keep it from being created.
    void flushQuery() override;
    void moveSelection(qint64 delta) override;
    qint64 gridColumns() const override;
    void moveGridSelectionToRowEdge(bool toStart) override;
    void selectFirstEntry() override;
    void selectLastEntry() override;
    void commitInlineNoteEdit() override;
    void markAllFiltered() override;
    void clearMarks() override;
    bool showsWholeHistory() const override;
    bool routeIsList() const override;
    std::optional<QUuid> selectedID() const override;
    std::optional<ClipboardEntry> storedEntry(const QUuid& id) const override;
    void movePinnedSelection(const QUuid& id, qint64 places) override;
    void movePinnedToTop(const QUuid& id) override;
    void movePinnedToBottom(const QUuid& id) override;
    void requestScrollToSelection() override;
    void openDetail(const QUuid& id) override;
    void showList() override;
    void setLightboxOpen(bool open) override;
    void openNoteInDetail(const QUuid& id) override;
    void startNoteForTarget(const QUuid& id) override;
    void openContentEditInDetail(const QUuid& id) override;
    std::optional<ClipboardEntry> activeEntry() override;
    QList<QUuid> actionTargetIDs(const QUuid& id) override;
    std::optional<ClipboardEntry> recentEntryAtPosition(qint64 position) override;
    std::optional<ClipboardEntry> pinnedEntryAtPosition(qint64 position) override;
    void setNextPasteVerbatim() override;
    void setNextPastePlainText() override;
    void setNextPasteTerminalImage() override;
    void undoFromKeyboard() override;
    void openAddPickerForSelection() override;
    bool cheatSheetOpen() const override;
    void setCheatSheetOpen(bool open) override;
    void cycleCheatSheetTier() override;
    bool contextEditorOpen() const override;
    void closeContextEditor() override;
    void closeCollectionEditor() override;
    void openNewCollectionEditor(bool regexDefault) override;
    void commitAddToCollectionPicker() override;
    void closeAddToCollectionPicker() override;
    void moveAddPickerHighlight(qint64 delta) override;
    void changeFilter(ClipboardFilter filter) override;
    void clearQuery() override;
    void clearActiveCollection() override;
    void clearSourceScope() override;
    void cycleCollection(qint64 step) override;
    void toggleTargetAppScope(const std::optional<PasteTargetApp>& target) override;
    void openContextEditorForTargetApp(const std::optional<PasteTargetApp>& target) override;
    bool keepWindowOpen() const override;
    void setKeepWindowOpen(bool value) override;
    void noteSessionCompleted() override;

private:
    // A const method may still call non-const members of the model, since constness of the port
    // does not extend through a reference. Const here promises only that the port itself stays the
    // same.
    PopupModel& m_model;
};

} // namespace tovanel
