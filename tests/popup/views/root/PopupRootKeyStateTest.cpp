/*
 * Checks the snapshot of popup state that popupRootKeyState builds from two sources: the model,
 * and a set of facts about focus, menus and the input method that the caller passes in. Each test
 * puts clips in the history, sets selection, route or layers, and then takes a snapshot. A
 * snapshot does not follow later changes, so a new one is taken after each step. Several tests set
 * a fact that the model's route or find bar must overrule.
 */
#include "popup/views/root/PopupRootKeyState.h"

#include "popup/model/PopupModelTestSupport.h"

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

class RootKeyStateTest : public PopupModelFixture {
protected:
    // Without an argument the facts keep their defaults, so whatever the snapshot then reports is
    // due to the model.
    PopupKeyState snapshot(KeyStateFocusFacts facts = {}) { return popupRootKeyState(*model, facts); }

    // Appends to what the history already holds, so clips from earlier calls survive. The entry is
    // returned with its id, ready for select() or a route.
    ClipboardEntry add(ClipboardEntry entry)
    {
        QList<ClipboardEntry> all = history.entries().toList();
        all.append(entry);
        setHistory(all);
        return entry;
    }

    // Sets the id only and does not look the clip up, so a clip that the current query hides can
    // be selected too.
    void select(const ClipboardEntry& entry) { model->selection().setSelectedID(entry.id); }
};

TEST_F(RootKeyStateTest, ListWithoutSelectionKnowsNothingOfAnActiveClip)
{
    // A clip exists but is not selected, which shows that the active clip comes from the selection
    // and not from the first row.
    add(item("a"));
    const PopupKeyState state = snapshot();
    EXPECT_TRUE(state.isList);
    EXPECT_TRUE(state.queryIsEmpty);
    EXPECT_TRUE(state.canReorderPins);
    EXPECT_FALSE(state.hasSelection);
    EXPECT_FALSE(state.hasActiveEntry);
    EXPECT_FALSE(state.activeEditable);
    EXPECT_FALSE(state.selectedEditableViaCommandE);
    EXPECT_FALSE(state.selectionIsPinned);
    EXPECT_FALSE(state.activeFindable);
    EXPECT_FALSE(state.detailFindOpen);
    EXPECT_TRUE(state.detailFindQueryIsEmpty);
}

TEST_F(RootKeyStateTest, ClipKindsDecideEditingFindingAndZoom)
{
    ClipboardEntry colour = item("#ff0000", false, ClipboardContentType::Color);
    ClipboardEntry bareImage = item("", false, ClipboardContentType::Image);
    // Has a picture file but no recognised text, which makes it the one row that can be zoomed and
    // yet not edited.
    bareImage.blobFilename = QStringLiteral("blob.png");
    ClipboardEntry readImage = item("", false, ClipboardContentType::Image);
    readImage.ocrText = QStringLiteral("words");
    ClipboardEntry emptyRead = item("", false, ClipboardContentType::Image);
    // Empty recognised text must count like none: the image can be neither edited nor searched. It
    // has no picture file either, so it cannot be zoomed.
    emptyRead.ocrText = QString();
    // The only pinned clip in the table, so selectionIsPinned is seen both true and false.
    ClipboardEntry file = item("/tmp/x", true, ClipboardContentType::File);
    ClipboardEntry link = item("https://example.org", false, ClipboardContentType::Link);
    setHistory({colour, bareImage, readImage, emptyRead, file, link});

    struct Row {
        const char* name;
        ClipboardEntry entry;
        // The rows fill these by position, so a new column has to be added at the same place in
        // each row. The image with recognised text reads true, true, true, false, false, false: an
        // image, editable, findable, and neither zoomable, a file nor pinned.
        bool image, editable, findable, zoomable, isFile, pinned;
    };
    const Row rows[] = {
        {"colour", colour, false, true, false, false, false, false},
        {"image without text, with a file", bareImage, true, false, false, true, false, false},
        {"image with recognised text", readImage, true, true, true, false, false, false},
        {"image with empty recognised text", emptyRead, true, false, false, false, false, false},
        {"file", file, false, false, false, false, true, true},
        {"link", link, false, true, true, false, false, false},
    };
    for (const Row& row : rows) {
        select(row.entry);
        const PopupKeyState state = snapshot();
        EXPECT_TRUE(state.hasActiveEntry) << row.name;
        EXPECT_EQ(state.activeIsImage, row.image) << row.name;
        EXPECT_EQ(state.activeEditable, row.editable) << row.name;
        // On the list the active clip is the selected one, so both flags are expected from the
        // same column. They can part on a detail page.
        EXPECT_EQ(state.selectedEditableViaCommandE, row.editable) << row.name;
        EXPECT_EQ(state.activeFindable, row.findable) << row.name;
        EXPECT_EQ(state.activeImageZoomable, row.zoomable) << row.name;
        EXPECT_EQ(state.activeIsFile, row.isFile) << row.name;
        EXPECT_EQ(state.selectionIsPinned, row.pinned) << row.name;
    }
}

TEST_F(RootKeyStateTest, DetailPageWithTheGridOnIsNeverTheGrid)
{
    const ClipboardEntry shown = add(item("shown"));
    const ClipboardEntry image = add(item("", false, ClipboardContentType::Image));
    // Keeps the image among the results and makes the grid eligible, which the checks below need
    // even though a detail page is open.
    model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    select(image);
    model->layers().setRoute(PopupRoute::detail(shown.id));
    KeyStateFocusFacts facts;
    facts.showsGrid = true;
    facts.readOnlyTextHasSelection = true;
    const PopupKeyState state = snapshot(facts);
    EXPECT_FALSE(state.isList);
    // The caller reports a visible grid, but the route has the last word. Eligibility is a
    // separate flag and stays true.
    EXPECT_FALSE(state.isGrid);
    EXPECT_TRUE(state.gridEligible);
    EXPECT_TRUE(state.typeFilterActive);
    EXPECT_FALSE(state.canReorderPins);
    // The active clip is the detail page's, not the selected image.
    EXPECT_FALSE(state.activeIsImage);
    EXPECT_TRUE(state.activeEditable);
    EXPECT_TRUE(state.previewSelectionActive);

    model->layers().setRoute(PopupRoute::list());
    // Only the route has changed since the last snapshot. The same facts now give a grid, and the
    // text selection no longer counts.
    const PopupKeyState onList = snapshot(facts);
    EXPECT_TRUE(onList.isGrid);
    EXPECT_FALSE(onList.previewSelectionActive);
}

TEST_F(RootKeyStateTest, FindBarFlags)
{
    const ClipboardEntry shown = add(item("shown"));
    model->layers().setRoute(PopupRoute::detail(shown.id));
    KeyStateFocusFacts facts;
    facts.detailFindFocused = true;
    EXPECT_FALSE(snapshot(facts).detailFindFocused) << "a closed find bar is never focused";

    // A query that is set but empty opens the find bar, so open and empty are two separate flags.
    model->layers().setDetailFindQuery(QString());
    PopupKeyState state = snapshot(facts);
    EXPECT_TRUE(state.detailFindOpen);
    EXPECT_TRUE(state.detailFindQueryIsEmpty);
    EXPECT_TRUE(state.detailFindFocused);

    model->layers().setDetailFindQuery(QStringLiteral("needle"));
    EXPECT_FALSE(snapshot(facts).detailFindQueryIsEmpty);
}

TEST_F(RootKeyStateTest, NarrowingAndComposition)
{
    add(item("a", false, ClipboardContentType::Text, "org.example.Editor"));
    model->search().changeSourceScope(PopupSourceScope::forApp(PasteTargetApp {"org.example.Editor", "Editor"}));
    EXPECT_TRUE(snapshot().contextActive);
    // Removes the scope so that it cannot be the reason for the result of the composition check
    // below.
    model->search().changeSourceScope(std::nullopt);

    KeyStateFocusFacts candidates;
    candidates.inputMethodPanelVisible = true;
    EXPECT_TRUE(snapshot(candidates).isComposing) << "a candidate window alone counts";

    // The composition is kept apart from the query: the query decides queryIsEmpty, the composition still narrows.
    model->search().setCompositionQuery(QStringLiteral("にほ"));
    const PopupKeyState composing = snapshot();
    EXPECT_TRUE(composing.queryIsEmpty);
    // Pins can be reordered on a plain list, so here the composition alone prevents it.
    EXPECT_FALSE(composing.canReorderPins);
}

TEST_F(RootKeyStateTest, SelectedClipDeletedFromTheStore)
{
    const ClipboardEntry pinned = add(item("pinned", true));
    select(pinned);
    history.deleteEntry(pinned.id);
    const PopupKeyState state = snapshot();
    // The selected id outlives its clip. Having a selection therefore does not promise an entry,
    // and the flags that need one must fall back to false.
    EXPECT_TRUE(state.hasSelection);
    EXPECT_FALSE(state.selectedEditableViaCommandE);
    EXPECT_FALSE(state.selectionIsPinned);
    EXPECT_FALSE(state.hasActiveEntry);
}

// The selected clip is read as the history holds it now, among the shown rows or not: rows read before a change of
// the history do not answer for it.
TEST_F(RootKeyStateTest, SelectedClipIsReadAsTheHistoryHoldsItNow)
{
    const ClipboardEntry shown = add(item("shown"));
    const ClipboardEntry other = add(item("other"));
    select(shown);
    // The result is not used: the call makes the model read its rows before the pin changes, so
    // that they are out of date afterwards.
    model->results().filteredEntries();
    EXPECT_FALSE(snapshot().selectionIsPinned);
    history.togglePin(shown.id);
    EXPECT_TRUE(snapshot().selectionIsPinned) << "rows read before the pin";
    model->results().filteredEntries();
    EXPECT_TRUE(snapshot().selectionIsPinned) << "rows read after it";

    // The query leaves "other" out of the rows, so its pin can only be found in the history
    // itself.
    type(QStringLiteral("shown"));
    history.togglePin(other.id);
    model->results().filteredEntries();
    select(other);
    const PopupKeyState narrowedAway = snapshot();
    EXPECT_TRUE(narrowedAway.selectionIsPinned);
    EXPECT_TRUE(narrowedAway.selectedEditableViaCommandE);
}

TEST_F(RootKeyStateTest, LayersAndMarks)
{
    const ClipboardEntry a = add(item("a"));
    model->layers().setCheatSheetOpen(true);
    model->layers().setLightboxOpen(true);
    model->marks().toggle(a.id);
    KeyStateFocusFacts facts;
    facts.menuOpen = true;
    // Focus in a text editor sets detailTextFocused only. It must not pass for editing a clip or a
    // note, as the last two checks show.
    facts.textEditorHasFocus = true;
    const PopupKeyState state = snapshot(facts);
    EXPECT_TRUE(state.cheatSheetOpen);
    EXPECT_TRUE(state.lightboxOpen);
    EXPECT_TRUE(state.hasMarks);
    EXPECT_TRUE(state.menuOpen);
    EXPECT_TRUE(state.detailTextFocused);
    EXPECT_FALSE(state.isEditing);
    EXPECT_FALSE(state.editingNote);
}

} // namespace
} // namespace tovanel::testing
