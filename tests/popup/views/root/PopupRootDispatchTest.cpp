/*
 * Checks what the popup does for each keyboard action by running PopupRootDispatch against
 * recording fakes. The fakes for model, actions and environment, and the callbacks, write their
 * calls as text into one shared log, so a test can compare both the calls and their order across
 * all of them. A table pairs actions and situations with the expected log, and two tests walk it
 * with fresh objects for each row. Effects that only change PopupRootState leave no line in the
 * log, so the remaining tests read its counters and focus flags after running actions on one
 * lasting fixture.
 */
#include "RootRecordingFakes.h"

#include <gtest/gtest.h>
#include <set>

namespace tovanel::testing {
namespace {

using Kind = PopupKeyAction::Kind;

// One action in one situation and everything it calls, in order ("flushQuery" first unless exempt).
struct DispatchCase {
    const char* name;
    PopupKeyAction action;
    // Called after the dispatcher is built and just before the action, to put the fakes into the
    // situation the row describes. Fields it leaves alone keep the fakes' defaults.
    std::function<void(RecordingModel&, RecordingActions&, RecordingEnvironment&)> setup;
    // Compared as a whole, so a row that lists only the flush also proves that nothing else was
    // called.
    QStringList expected;
};

// One dispatcher with lasting state, for tests in which a later action depends on what an earlier
// one left behind. The table tests build their own objects instead.
class DispatchFixture : public ::testing::Test {
protected:
    DispatchFixture()
        : model(log)
        , actions(log)
        , environment(log)
        , callbacks(recordingCallbacks(log))
        , dispatch(state, model, actions, environment, callbacks)
    {
        // Counts notifications whatever kind of change they carry, so tests can tell that the view
        // was told at all.
        dispatch.onStateChange = [this](RootStateChange) { stateChanges += 1; };
        text.id = QUuid::createUuid();
    }

    // Clears the log first, so the result holds this action's calls alone, while the state and the
    // fakes carry over from one run to the next. A bare Kind can be passed because it converts to
    // an action.
    QStringList run(const PopupKeyAction& action)
    {
        log.lines.clear();
        dispatch.perform(action);
        return log.lines;
    }

    // Members are initialised in the order they are declared, so the log has to come before the
    // fakes that take it, and the dispatcher after everything it is given.
    RecordingLog log;
    PopupRootState state;
    RecordingModel model;
    RecordingActions actions;
    RecordingEnvironment environment;
    PopupRootCallbacks callbacks;
    PopupRootDispatch dispatch;
    int stateChanges = 0;
    ClipboardEntry text = clip("hello");
};

// These clips are shared constants so that a row can name the same id as the active clip and as a
// marked target. Their texts are what appears in the expected log lines.
const ClipboardEntry kText = clip("text");
const ClipboardEntry kImage = clip("image", ClipboardContentType::Image);
const ClipboardEntry kPinned = clip("pinned", ClipboardContentType::Text, true);
const ClipboardEntry kFirst = clip("first");
const ClipboardEntry kSecond = clip("second");

// Makes the clip active, selected and the only one in the store, so the three agree. Rows that
// need them to disagree, or need another condition to fail, change one field after this call.
void withActive(RecordingModel& m, const ClipboardEntry& e)
{
    m.active = e;
    m.selected = e.id;
    m.stored = {e};
}

// Builds the table afresh on each call. Where an action has a condition, there is usually one row
// in which it holds and others that each break it in a single way, so a failing row points at the
// condition concerned.
std::vector<DispatchCase> dispatchCases()
{
    const auto none = [](RecordingModel&, RecordingActions&, RecordingEnvironment&) {};
    // The clip is captured by value because the returned setup runs long after this helper has
    // finished.
    const auto active = [](const ClipboardEntry& e) {
        return [e](RecordingModel& m, RecordingActions&, RecordingEnvironment&) { withActive(m, e); };
    };
    // Exempt actions leave this out of their expected list. The flush comes first even when the
    // action then finds nothing to do, so a row of {flush} means the search text was committed and
    // the action stopped there.
    const QString flush = "flushQuery";
    // The fake grid has four columns unless a row says otherwise, which is why moving one grid row
    // logs moveSelection(4). With the column count at 0 the step falls back to a single entry
    // instead of not moving.
    return {
        // Selection and navigation.
        {"moveSelection", PopupKeyAction::moveSelectionBy(-3), none, {flush, "moveSelection(-3)"}},
        {"moveGridRows by the column count", PopupKeyAction::moveGridRows(1), none, {flush, "moveSelection(4)"}},
        {"moveGridRows with no columns moves one", PopupKeyAction::moveGridRows(-1),
            [](RecordingModel& m, auto&, auto&) { m.columns = 0; }, {flush, "moveSelection(-1)"}},
        {"gridRowEdge", PopupKeyAction::gridRowEdge(true), none, {flush, "moveGridSelectionToRowEdge(1)"}},
        {"selectPrevious", Kind::selectPrevious, none, {flush, "moveSelection(-1)"}},
        {"selectNext", Kind::selectNext, none, {flush, "moveSelection(1)"}},
        {"jumpUpTen", Kind::jumpUpTen, none, {flush, "moveSelection(-10)"}},
        {"jumpDownTen", Kind::jumpDownTen, none, {flush, "moveSelection(10)"}},
        {"selectFirstTile", Kind::selectFirstTile, none, {flush, "selectFirstEntry"}},
        {"selectLastTile", Kind::selectLastTile, none, {flush, "selectLastEntry"}},
        {"commitNote", Kind::commitNote, none, {flush, "commitInlineNoteEdit"}},
        {"commitNoteMoveUp", Kind::commitNoteMoveUp, none, {flush, "commitInlineNoteEdit", "moveSelection(-1)"}},
        {"commitNoteMoveDown", Kind::commitNoteMoveDown, none, {flush, "commitInlineNoteEdit", "moveSelection(1)"}},
        {"extendMarks", PopupKeyAction::extendMarks(-1), none, {flush, "extendMarksFromSelection(-1)"}},
        {"markAll", Kind::markAll, none, {flush, "markAllFiltered"}},
        {"clearMarks", Kind::clearMarks, none, {flush, "clearMarks"}},
        {"movePinned on the whole history", PopupKeyAction::movePinned(-1), active(kPinned),
            {flush, "movePinnedSelection(pinned,-1)", "requestScrollToSelection"}},
        {"movePinned while narrowed does nothing", PopupKeyAction::movePinned(1),
            [](RecordingModel& m, auto&, auto&) {
                // The clip is pinned and stored, so the narrowed view is the only thing that can
                // stop the move.
                withActive(m, kPinned);
                m.wholeHistory = false;
            },
            {flush}},
        {"movePinned on the detail page does nothing", PopupKeyAction::movePinned(1),
            [](RecordingModel& m, auto&, auto&) {
                // Here the history is whole and the clip is pinned, which leaves the open detail
                // page as the one reason not to move.
                withActive(m, kPinned);
                m.list = false;
            },
            {flush}},
        {"movePinned of an unpinned clip does nothing", PopupKeyAction::movePinned(1), active(kText), {flush}},
        {"movePinned of a clip gone from the store does nothing", PopupKeyAction::movePinned(1),
            [](RecordingModel& m, auto&, auto&) {
                // The active copy still says it is pinned, but the store no longer has the clip.
                // The move must therefore depend on the store, not on the copy alone.
                withActive(m, kPinned);
                m.stored.clear();
            },
            {flush}},
        {"movePinnedToEdge top", PopupKeyAction::movePinnedToEdge(true), active(kPinned),
            {flush, "movePinnedToTop(pinned)", "requestScrollToSelection"}},
        {"movePinnedToEdge bottom", PopupKeyAction::movePinnedToEdge(false), active(kPinned),
            {flush, "movePinnedToBottom(pinned)", "requestScrollToSelection"}},

        // Detail page.
        {"openDetail", Kind::openDetail, active(kText), {flush, "openDetail(text)"}},
        {"openDetail without a selection keeps the list", Kind::openDetail, none, {flush}},
        {"backToList does not flush", Kind::backToList, none, {"showList"}},
        {"scrollDetailLines", PopupKeyAction::scrollDetailLines(1),
            [](auto&, auto&, RecordingEnvironment& e) { e.scale = 1.15; },
            {"scrollDetail(1, mode 0, content, reduce 0, scale 1.15)"}},
        {"scrollDetailPages", PopupKeyAction::scrollDetailPages(-1),
            [](auto&, auto&, RecordingEnvironment& e) { e.reduce = true; },
            {"scrollDetail(-1, mode 1, content, reduce 1, scale 1)"}},
        {"scrollDetailToEdge", PopupKeyAction::scrollDetailToEdge(false), none,
            {"scrollDetail(0, mode 2, content, reduce 0, scale 1)"}},
        {"toggleDetailColumn", Kind::toggleDetailColumn, none, {}},
        {"openFind", Kind::openFind, none, {"openDetailFind"}},
        {"closeFind", Kind::closeFind, none, {"closeDetailFind"}},
        {"findStep does not flush", PopupKeyAction::findStep(-1), none, {}},
        {"openLightbox", Kind::openLightbox, none, {flush, "endTextEditing", "setLightboxOpen(1)"}},
        {"closeLightbox", Kind::closeLightbox, none, {flush, "setLightboxOpen(0)"}},
        {"quickLookFile", Kind::quickLookFile, active(kText), {flush, "onFilePreview(text)"}},
        {"quickLookFile without an active clip", Kind::quickLookFile, none, {flush}},
        {"addNote on the detail page", Kind::addNote, [](RecordingModel& m, auto&, auto&) { m.list = false; }, {flush}},
        {"addNote on the grid opens the detail note", Kind::addNote,
            [](RecordingModel& m, auto&, RecordingEnvironment& e) {
                // Compared with the list row that follows, only the grid flag differs, and it
                // sends the note to the detail page instead of the inline field.
                withActive(m, kText);
                e.grid = true;
            },
            {flush, "openNoteInDetail(text)"}},
        {"addNote on the list starts the inline note", Kind::addNote, active(kText),
            {flush, "startNoteForTarget(text)"}},
        {"addNote without a selection", Kind::addNote, none, {flush}},
        {"editContentInDetail", Kind::editContentInDetail, none, {flush}},
        {"editSelectedContent", Kind::editSelectedContent, active(kText), {flush, "openContentEditInDetail(text)"}},
        {"editSelectedContent without a selection", Kind::editSelectedContent, none, {flush}},

        // Paste and copy.
        {"paste one clip", Kind::paste, active(kText), {flush, "onPaste(text)"}},
        {"paste copies when Return copies", Kind::paste,
            [](RecordingModel& m, auto&, RecordingEnvironment& e) {
                withActive(m, kText);
                e.enterCopies = true;
            },
            {flush, "onCopyClip(text)"}},
        {"paste of several marked clips", Kind::paste,
            [](RecordingModel& m, auto&, auto&) {
                // Three targets turn a single paste into a bulk one. The active clip is passed
                // along although it is the second target, not the first.
                withActive(m, kText);
                m.targets = {kFirst.id, kText.id, kSecond.id};
            },
            {flush, "bulkPaste(3 targets, text)"}},
        {"paste of several marked clips copies only the active one when Return copies", Kind::paste,
            [](RecordingModel& m, auto&, RecordingEnvironment& e) {
                // The setting that makes Return copy wins over the marks: two targets are present,
                // yet neither a bulk paste nor a bulk copy starts.
                withActive(m, kText);
                m.targets = {kFirst.id, kText.id};
                e.enterCopies = true;
            },
            {flush, "onCopyClip(text)"}},
        {"paste while a bulk paste runs does nothing", Kind::paste,
            [](RecordingModel& m, RecordingActions& a, auto&) {
                // A running bulk paste swallows the key even though there is an active clip that
                // could be pasted. The search text is still committed.
                withActive(m, kText);
                a.bulkInFlight = true;
            },
            {flush}},
        {"paste without an active clip", Kind::paste, none, {flush}},
        {"activateUnpinnedAt", PopupKeyAction::activateUnpinnedAt(2),
            [](RecordingModel& m, auto&, auto&) {
                // Positions count from 1, so 2 picks the second of the two recent clips.
                m.recent = {kFirst, kSecond};
            },
            {flush, "onPaste(second)"}},
        {"activateUnpinnedAt out of range", PopupKeyAction::activateUnpinnedAt(3),
            [](RecordingModel& m, auto&, auto&) {
                // Position 3 is one past the end of two clips and must be ignored, not clamped to
                // the last one.
                m.recent = {kFirst, kSecond};
            },
            {flush}},
        {"activateRowAt", PopupKeyAction::activateRowAt(1),
            [](RecordingModel& m, auto&, RecordingEnvironment& e) {
                // Rows are counted from 1 as well, and this count reaches pinned clips, which
                // activateUnpinnedAt passes over. The Return setting applies here too, so the clip
                // is copied.
                m.pinned = {kPinned};
                e.enterCopies = true;
            },
            {flush, "onCopyClip(pinned)"}},
        {"activateRowAt out of range", PopupKeyAction::activateRowAt(2),
            [](RecordingModel& m, auto&, auto&) { m.pinned = {kPinned}; }, {flush}},
        {"pasteVerbatim", Kind::pasteVerbatim, active(kText), {flush, "nextPasteVerbatim", "onPaste(text)"}},
        {"pasteVerbatim without a clip sets no flag", Kind::pasteVerbatim, none, {flush}},
        {"pastePlainText", Kind::pastePlainText, active(kText), {flush, "nextPastePlainText", "onPaste(text)"}},
        {"pastePlainText without a clip sets no flag", Kind::pastePlainText, none, {flush}},
        {"pastePlainText copies plain text when Return copies", Kind::pastePlainText,
            [](RecordingModel& m, auto&, RecordingEnvironment& e) {
                // Copying as plain text has its own call, so nextPastePlainText must not be set:
                // with no paste following, the flag would have nothing to act on here.
                withActive(m, kText);
                e.enterCopies = true;
            },
            {flush, "copyClipPlainText(text)"}},
        {"pastePlainText copying without a clip", Kind::pastePlainText,
            [](auto&, auto&, RecordingEnvironment& e) { e.enterCopies = true; }, {flush}},
        {"pasteImageForTerminal", Kind::pasteImageForTerminal, active(kImage),
            {flush, "nextPasteTerminalImage", "onPaste(image)"}},
        {"pasteImageForTerminal without a clip sets no flag", Kind::pasteImageForTerminal, none, {flush}},
        {"copy", Kind::copy, none, {flush, "copySelection"}},
        {"copyImage of an image", Kind::copyImage, active(kImage), {flush, "onCopyImage(image)"}},
        {"copyImage of a text copies nothing", Kind::copyImage, active(kText), {flush}},
        {"copyImage of two marked clips copies both", Kind::copyImage,
            [](RecordingModel& m, auto&, auto&) {
                // A second target switches the call from onCopyImage to copyEntries, although the
                // active clip is an image that could be copied by itself.
                withActive(m, kImage);
                m.targets = {kImage.id, kText.id};
            },
            {flush, "copyEntries(image)"}},
        {"copyImage without a clip", Kind::copyImage, none, {flush}},
        {"copyPlainText", Kind::copyPlainText, active(kText), {flush, "copyEntriesAsPlainText(text)"}},
        {"copyPlainText without a clip", Kind::copyPlainText, none, {flush}},

        // Clip actions.
        {"togglePin", Kind::togglePin, none, {flush, "togglePinActiveEntry"}},
        {"deleteItem", Kind::deleteItem, none, {flush, "deleteActiveEntry"}},
        {"webSearch", Kind::webSearch, active(kText), {flush, "searchWeb(text)"}},
        {"webSearch without a clip", Kind::webSearch, none, {flush}},
        {"saveToFile", Kind::saveToFile, active(kText), {flush, "saveToFile(text)"}},
        {"saveToFile without a clip", Kind::saveToFile, none, {flush}},
        {"share", Kind::share, none, {flush, "shareActiveEntry"}},
        {"showRowActions", Kind::showRowActions, none, {flush, "showRowActions"}},
        {"undoDelete", Kind::undoDelete, none, {flush, "undoFromKeyboard"}},
        {"openAddPicker", Kind::openAddPicker, none,
            {flush, "suppressHoverUntilMouseMoves", "openAddPickerForSelection"}},

        // Cheat sheet, editors, pickers and menus.
        {"openCheatSheet", Kind::openCheatSheet, none, {"suppressHoverUntilMouseMoves", "setCheatSheetOpen(1)"}},
        {"closeCheatSheet", Kind::closeCheatSheet, none, {"setCheatSheetOpen(0)"}},
        {"cycleCheatSheet while open shows the new tier", Kind::cycleCheatSheet,
            [](RecordingModel& m, auto&, auto&) { m.cheatSheet = true; }, {"cycleCheatSheetTier", "onCheatSheet(1)"}},
        {"cycleCheatSheet that closes it (detail page)", Kind::cycleCheatSheet,
            [](RecordingModel& m, auto&, auto&) {
                // The new tier is announced only if the sheet is still open after the cycle. This
                // row lets the cycle close it, so onCheatSheet must be absent.
                m.cheatSheet = true;
                m.cheatSheetStaysOpenOnCycle = false;
            },
            {"cycleCheatSheetTier"}},
        {"closeEditor of a context", Kind::closeEditor, [](RecordingModel& m, auto&, auto&) { m.contextEditor = true; },
            {"closeContextEditor"}},
        {"closeEditor of a collection", Kind::closeEditor, none, {"closeCollectionEditor"}},
        {"newCollection", Kind::newCollection, none, {flush, "openNewCollectionEditor(1)"}},
        {"newCollection closes an open menu first", Kind::newCollection,
            [](auto&, RecordingActions& a, RecordingEnvironment& e) {
                // The menu has to close before the editor opens, and without animation. The regex
                // default is turned off to show that it is handed to the editor: 0 here, 1 in the
                // row before.
                a.menuOpen = true;
                e.regexDefault = false;
            },
            {flush, "closeFilterMenu(animated 0, refocus 1)", "openNewCollectionEditor(0)"}},
        {"commitAddPicker", Kind::commitAddPicker, none, {flush, "commitAddToCollectionPicker"}},
        {"closeAddPicker", Kind::closeAddPicker, none, {flush, "closeAddToCollectionPicker"}},
        {"stepAddPickerHighlight", PopupKeyAction::stepAddPickerHighlight(1), none,
            {flush, "moveAddPickerHighlight(1)"}},
        {"toggleCollectionsMenu", Kind::toggleCollectionsMenu, none, {flush, "toggleCollectionsMenu"}},
        {"closeMenu animates", Kind::closeMenu, none, {flush, "closeFilterMenu(animated 1, refocus 1)"}},
        {"moveMenuHighlight", PopupKeyAction::moveMenuHighlight(-1), none, {flush, "moveFilterMenuHighlight(-1)"}},
        {"chooseMenuEntry", Kind::chooseMenuEntry, none, {flush, "commitFilterMenuHighlight"}},
        {"pickMenuEntry", PopupKeyAction::pickMenuEntry(3), none, {flush, "pickFilterMenuCollection(3)"}},
        {"cycleMenuCollection", PopupKeyAction::cycleMenuCollection(1), none, {flush, "stepFilterMenuCollection(1)"}},

        // Narrowing.
        {"setTypeFilter", PopupKeyAction::setTypeFilter(ClipboardFilter::ofKind(ClipboardContentType::Link)), none,
            {flush, "changeFilter(link)"}},
        {"setTypeFilter closes the open menu without animation", PopupKeyAction::setTypeFilter(ClipboardFilter::all()),
            [](auto&, RecordingActions& a, auto&) { a.menuOpen = true; },
            {flush, "changeFilter(all)", "closeFilterMenu(animated 0, refocus 1)"}},
        {"clearQuery", Kind::clearQuery, none, {flush, "clearQuery"}},
        {"clearCollection", Kind::clearCollection, none, {flush, "clearActiveCollection"}},
        {"clearScope", Kind::clearScope, none, {flush, "clearSourceScope"}},
        {"cycleCollection", PopupKeyAction::cycleCollection(-1), none, {flush, "cycleCollection(-1)"}},
        {"toggleAppScope with a target", Kind::toggleAppScope,
            [](auto&, RecordingActions& a, RecordingEnvironment& e) {
                // The target app's identifier is passed on, not its display name. An open menu is
                // closed after the scope changes, whereas for a new collection it closes first.
                e.target = PasteTargetApp {"org.example.Editor", "Editor"};
                a.menuOpen = true;
            },
            {flush, "toggleTargetAppScope(org.example.Editor)", "closeFilterMenu(animated 0, refocus 1)"}},
        {"toggleAppScope without a target", Kind::toggleAppScope, none, {flush, "toggleTargetAppScope(none)"}},
        {"editAppContext", Kind::editAppContext, none, {flush, "openContextEditorForTargetApp(none)"}},
        {"toggleGridView", Kind::toggleGridView, none, {flush, "toggleGridView"}},

        // Window and editing.
        {"toggleKeepOnTop", Kind::toggleKeepOnTop, none, {"setKeepWindowOpen(1)"}},
        {"openSettings", Kind::openSettings, none, {flush, "onOpenSettings"}},
        {"endTextEditing", Kind::endTextEditing, none, {"endTextEditing"}},
        {"dismiss", Kind::dismiss, none, {flush, "sessionCompletedPending", "endTextEditing", "onDismiss"}},
        {"consume does nothing", Kind::consume, none, {}},
    };
}

// Runs the whole table and then checks that the table is complete. Each row gets new state, fakes
// and dispatcher, so no row can depend on the one before it and rows may be reordered freely.
TEST_F(DispatchFixture, EveryActionCallsWhatItsSituationAsks)
{
    std::set<Kind> covered;
    for (const DispatchCase& c : dispatchCases()) {
        RecordingLog caseLog;
        PopupRootState caseState;
        RecordingModel caseModel(caseLog);
        RecordingActions caseActions(caseLog);
        RecordingEnvironment caseEnvironment(caseLog);
        const PopupRootCallbacks caseCallbacks = recordingCallbacks(caseLog);
        PopupRootDispatch caseDispatch(caseState, caseModel, caseActions, caseEnvironment, caseCallbacks);
        // The dispatcher exists already at this point, so it has to read the situation when the
        // action runs and not when it is constructed.
        c.setup(caseModel, caseActions, caseEnvironment);
        // Drops whatever construction or setup may have logged, so that only the calls made by
        // perform are compared.
        caseLog.lines.clear();
        caseDispatch.perform(c.action);
        // The name and the joined log go into the failure message, because a row of the table has
        // no test name of its own.
        EXPECT_EQ(caseLog.lines, c.expected) << c.name << ": " << caseLog.lines.join(" | ").toStdString();
        covered.insert(c.action.kind());
    }
    // Several rows for one kind count once in the set. A kind added to the action set without a
    // row here makes this check fail.
    EXPECT_EQ(int(covered.size()), PopupKeyAction::kCaseCount) << "every case of the action set is in the table";
}

// Guards the list of exempt actions separately from the table, so that a change to a row's
// expected calls cannot quietly move an action from one group to the other.
TEST_F(DispatchFixture, FifteenActionsLeaveThePendingSearchAlone)
{
    // Run each case with its setup and note whether the search text was committed first.
    std::set<Kind> flushing, leaving;
    for (const DispatchCase& c : dispatchCases()) {
        RecordingLog caseLog;
        PopupRootState caseState;
        RecordingModel caseModel(caseLog);
        RecordingActions caseActions(caseLog);
        RecordingEnvironment caseEnvironment(caseLog);
        const PopupRootCallbacks caseCallbacks = recordingCallbacks(caseLog);
        PopupRootDispatch caseDispatch(caseState, caseModel, caseActions, caseEnvironment, caseCallbacks);
        // The log is not cleared afterwards here, so setups should only set fields: a line logged
        // by one would take the place of the first call below.
        c.setup(caseModel, caseActions, caseEnvironment);
        // Actions that log nothing, such as consume and findStep, count as leaving the search
        // alone, since value(0) of an empty list is an empty string.
        caseDispatch.perform(c.action);
        (caseLog.lines.value(0) == "flushQuery" ? flushing : leaving).insert(c.action.kind());
    }
    const std::set<Kind> expectedLeaving {Kind::scrollDetailLines, Kind::scrollDetailPages, Kind::scrollDetailToEdge,
        Kind::findStep, Kind::closeCheatSheet, Kind::openCheatSheet, Kind::cycleCheatSheet, Kind::closeEditor,
        Kind::backToList, Kind::toggleDetailColumn, Kind::openFind, Kind::closeFind, Kind::endTextEditing,
        Kind::toggleKeepOnTop, Kind::consume};
    // Exact equality catches both an exempt kind that begins to flush and another kind that stops.
    EXPECT_EQ(leaving, expectedLeaving);
    // The 15 is the size of the set above and has to change with it. A kind that flushed in one
    // situation but not in another would be in both sets, and one of these two checks would fail.
    EXPECT_EQ(int(flushing.size()), PopupKeyAction::kCaseCount - 15);
}

// These counters live in the state and log nothing, which is why the table expects an empty list
// for toggleDetailColumn.
TEST_F(DispatchFixture, DetailColumnSwitchesBackAndBumpsEachColumnOnce)
{
    // The content column is active at the start. Switching bumps the column that becomes active,
    // not the one that is left, so each counter stands at 1 after two switches.
    run(Kind::toggleDetailColumn);
    EXPECT_EQ(state.detailActiveColumn, DetailColumn::meta);
    EXPECT_EQ(state.detailMetaScrollActivity, 1);
    EXPECT_EQ(state.detailScrollActivity, 0);
    run(Kind::toggleDetailColumn);
    EXPECT_EQ(state.detailActiveColumn, DetailColumn::content);
    EXPECT_EQ(state.detailMetaScrollActivity, 1);
    EXPECT_EQ(state.detailScrollActivity, 1);

    // Scrolling bumps the column that moved; the content editor's own scroll and no scroll bump nothing.
    environment.scrolls = DetailScrolled::meta;
    // The fake reports which column moved, and that report decides the counter, not the active
    // column: content is active here, yet the meta counter goes from 1 to 2.
    run(PopupKeyAction::scrollDetailLines(1));
    EXPECT_EQ(state.detailMetaScrollActivity, 2);
    environment.scrolls = DetailScrolled::contentEditor;
    run(PopupKeyAction::scrollDetailLines(1));
    environment.scrolls = DetailScrolled::none;
    run(PopupKeyAction::scrollDetailLines(1));
    // Still 2 and 1 after the two scrolls that must not count.
    EXPECT_EQ(state.detailMetaScrollActivity, 2);
    EXPECT_EQ(state.detailScrollActivity, 1);
}

TEST_F(DispatchFixture, DetailRequestsAreCountersAndFocus)
{
    // Starting from {5, 1} shows both halves of the request: the counter goes up by one to 6 and
    // the direction is replaced by -1. Since the counter changes each time, two steps in the same
    // direction remain distinct requests.
    state.detailFindNav = {5, 1};
    run(PopupKeyAction::findStep(-1));
    EXPECT_EQ(state.detailFindNav, (DetailFindNav {6, -1}));

    // On the detail page addNote works through the state alone: it raises a counter and sets both
    // focus flags, where the table could see no more than the flush.
    model.list = false;
    run(Kind::addNote);
    EXPECT_EQ(state.detailNoteFocusNonce, 1);
    EXPECT_TRUE(state.detailNoteFocused);
    EXPECT_TRUE(state.detailNoteFieldFocused);

    // Asking twice must count twice, so a second request is noticed even though nothing else about
    // it differs.
    run(Kind::editContentInDetail);
    run(Kind::editContentInDetail);
    EXPECT_EQ(state.beginContentEditNonce, 2);

    // Set beforehand so that the check after opening the lightbox proves the find field's focus
    // was taken away.
    state.detailFindFocused = true;
    run(Kind::openLightbox);
    EXPECT_FALSE(state.detailFindFocused);
    // Asks only that some change was announced during these actions. The exact number is left
    // open, so merging or splitting notifications does not break the test.
    EXPECT_GT(stateChanges, 0);
}

// The table covers only the first press, which turns the setting on. This one needs the lasting
// fixture, because the second press must see what the first one did and ask for 0.
TEST_F(DispatchFixture, KeepOnTopFlipsEachTime)
{
    run(Kind::toggleKeepOnTop);
    EXPECT_EQ(run(Kind::toggleKeepOnTop), QStringList {"setKeepWindowOpen(0)"});
}

} // namespace
} // namespace tovanel::testing
