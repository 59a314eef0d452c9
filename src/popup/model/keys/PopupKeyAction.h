#pragma once

#include "core/ClipboardFilter.h"

#include <QString>

namespace tovanel {

// What one key press in the popup does. Resolution turns a key press into at most one action (no action is an empty
// std::optional, never a case); the root view performs it. The set is closed: 18 cases carry a payload, 58 are plain.
// Two actions are equal when they are the same case with equal payloads.
class PopupKeyAction {
public:
    enum class Kind {
        // Cases with a payload: number() for the Int payloads, flag() for the Bool ones, filter() for setTypeFilter.
        moveSelectionBy, // rows, negative = up
        moveGridRows, // grid rows (× the grid's column count items)
        gridRowEdge, // toStart: first (true) or last (false) tile of the selected tile's grid row
        scrollDetailLines, // step −1 up, +1 down
        scrollDetailPages, // step −1 up, +1 down
        scrollDetailToEdge, // toTop
        movePinned, // places among the pinned items, negative = up
        movePinnedToEdge, // toTop
        activateUnpinnedAt, // position 1 to 9 among the unpinned rows
        activateRowAt, // position 1 to 9 among the pinned rows
        findStep, // direction +1 next, −1 previous
        cycleCollection, // step −1 previous, +1 next
        setTypeFilter, // the filter
        moveMenuHighlight, // step −1 up, +1 down
        pickMenuEntry, // position 1 to 9 in the collections menu
        cycleMenuCollection, // step −1 previous, +1 next
        stepAddPickerHighlight, // step −1 up, +1 down
        extendMarks, // step −1 up, +1 down

        // Plain cases.
        closeCheatSheet,
        openCheatSheet,
        cycleCheatSheet,
        closeEditor,
        commitNote,
        commitNoteMoveUp,
        commitNoteMoveDown,
        selectPrevious,
        selectNext,
        selectFirstTile,
        selectLastTile,
        jumpUpTen,
        jumpDownTen,
        openDetail,
        backToList,
        openLightbox,
        closeLightbox,
        quickLookFile,
        toggleDetailColumn,
        togglePin,
        paste,
        pasteVerbatim,
        pastePlainText,
        pasteImageForTerminal,
        copy,
        copyImage,
        copyPlainText,
        openFind,
        closeFind,
        webSearch,
        saveToFile,
        share,
        undoDelete,
        addNote,
        editContentInDetail,
        editSelectedContent,
        newCollection,
        showRowActions,
        deleteItem,
        toggleAppScope,
        editAppContext,
        toggleGridView,
        toggleCollectionsMenu,
        closeMenu,
        chooseMenuEntry,
        openAddPicker,
        commitAddPicker,
        closeAddPicker,
        clearMarks,
        markAll,
        clearQuery,
        clearScope,
        clearCollection,
        endTextEditing,
        toggleKeepOnTop,
        openSettings,
        dismiss,
        consume, // does nothing, but the key press counts as handled and is swallowed
    };
    static constexpr int kPayloadCaseCount = 18;
    static constexpr int kPlainCaseCount = 58;
    static constexpr int kCaseCount = kPayloadCaseCount + kPlainCaseCount;

    enum class Payload { none, number, flag, filter };
    static constexpr Payload payloadOf(Kind kind)
    {
        switch (kind) {
        case Kind::gridRowEdge:
        case Kind::scrollDetailToEdge:
        case Kind::movePinnedToEdge:
            return Payload::flag;
        case Kind::setTypeFilter:
            return Payload::filter;
        default:
            return static_cast<int>(kind) < kPayloadCaseCount ? Payload::number : Payload::none;
        }
    }

    // A plain case. Implicit, so that `return PopupKeyAction::Kind::paste;` reads as the action it is; a case with a
    // payload is made only through its factory below.
    constexpr PopupKeyAction(Kind kind)
        : m_kind(kind)
    {
        Q_ASSERT(payloadOf(kind) == Payload::none);
    }

    static constexpr PopupKeyAction moveSelectionBy(int rows) { return {Kind::moveSelectionBy, rows}; }
    static constexpr PopupKeyAction moveGridRows(int rows) { return {Kind::moveGridRows, rows}; }
    static constexpr PopupKeyAction gridRowEdge(bool toStart) { return {Kind::gridRowEdge, toStart}; }
    static constexpr PopupKeyAction scrollDetailLines(int step) { return {Kind::scrollDetailLines, step}; }
    static constexpr PopupKeyAction scrollDetailPages(int step) { return {Kind::scrollDetailPages, step}; }
    static constexpr PopupKeyAction scrollDetailToEdge(bool toTop) { return {Kind::scrollDetailToEdge, toTop}; }
    static constexpr PopupKeyAction movePinned(int places) { return {Kind::movePinned, places}; }
    static constexpr PopupKeyAction movePinnedToEdge(bool toTop) { return {Kind::movePinnedToEdge, toTop}; }
    static constexpr PopupKeyAction activateUnpinnedAt(int position) { return {Kind::activateUnpinnedAt, position}; }
    static constexpr PopupKeyAction activateRowAt(int position) { return {Kind::activateRowAt, position}; }
    static constexpr PopupKeyAction findStep(int direction) { return {Kind::findStep, direction}; }
    static constexpr PopupKeyAction cycleCollection(int step) { return {Kind::cycleCollection, step}; }
    static constexpr PopupKeyAction setTypeFilter(ClipboardFilter filter) { return {Kind::setTypeFilter, filter}; }
    static constexpr PopupKeyAction moveMenuHighlight(int step) { return {Kind::moveMenuHighlight, step}; }
    static constexpr PopupKeyAction pickMenuEntry(int position) { return {Kind::pickMenuEntry, position}; }
    static constexpr PopupKeyAction cycleMenuCollection(int step) { return {Kind::cycleMenuCollection, step}; }
    static constexpr PopupKeyAction stepAddPickerHighlight(int step) { return {Kind::stepAddPickerHighlight, step}; }
    static constexpr PopupKeyAction extendMarks(int step) { return {Kind::extendMarks, step}; }

    constexpr Kind kind() const { return m_kind; }
    // The Int payload (rows, step, places, position or direction); 0 for the other cases.
    constexpr int number() const { return m_number; }
    // The Bool payload (toStart or toTop); false for the other cases.
    constexpr bool flag() const { return m_flag; }
    // The filter of setTypeFilter; all kinds for the other cases.
    constexpr ClipboardFilter filter() const { return m_filter; }

    // Whether the root view brings a search that is still being typed up to date before performing the action, so
    // that an action reading the results acts on the rows the user sees. The cheat sheet, editor, detail-column,
    // scrolling and find actions, keep on top and consume leave it pending.
    bool commitsPendingSearchFirst() const;

    // The case and its payload, such as "moveSelectionBy(-5)", "setTypeFilter(image)" or "paste", for logs and
    // test messages.
    QString description() const;

    // Unused payload fields keep their defaults, so comparing them all compares case and payload.
    constexpr bool operator==(const PopupKeyAction&) const = default;

private:
    constexpr PopupKeyAction(Kind kind, int number)
        : m_kind(kind)
        , m_number(number)
    { }
    constexpr PopupKeyAction(Kind kind, bool flag)
        : m_kind(kind)
        , m_flag(flag)
    { }
    constexpr PopupKeyAction(Kind kind, ClipboardFilter filter)
        : m_kind(kind)
        , m_filter(filter)
    { }

    Kind m_kind;
    int m_number = 0;
    bool m_flag = false;
    ClipboardFilter m_filter;
};

// The name of a case ("moveSelectionBy", "paste").
QString popupKeyActionKindName(PopupKeyAction::Kind kind);

} // namespace tovanel
