/*
 * Drives a root view through changes of its model and checks what follows: where the keyboard
 * focus goes, which page is visible and which calls end up in log. Part of the answer comes at
 * once and part is queued, so the place of drainMainThread() in a test separates what must hold
 * immediately from what may wait for a later turn. Focus is checked both as the flag in
 * root->state() and as the widget's own hasFocus(). The tallies of source apps are tested apart
 * from this, on plain entries without a view.
 */
#include "RootViewTestSupport.h"
#include "platform/testing/LogCapture.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/views/header/FooterBar.h"
#include "popup/views/header/PopupChromeShells.h"
#include "popup/views/list/HistoryList.h"
#include "popup/views/root/SearchFocusKeeper.h"
#include "popup/views/root/SourceAppTallies.h"

#include <QCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

class RootFocusTest : public RootViewFixture { };

TEST_F(RootFocusTest, LeavingADetailPageRefocusesOnceForTheNewestReturn)
{
    show();
    const QUuid id = *model->selection().selectedID();
    model->notes().openDetail(id);
    root->searchField()->clearFocus();
    model->layers().setRoute(PopupRoute::list());
    // The generation is compared with this starting value because only its steps matter. Each
    // return to the list adds one.
    const int first = root->state().backRefocusGeneration;
    EXPECT_TRUE(root->state().pendingBackRefocus);

    // A detail page opened before the refocus runs cancels it.
    model->notes().openDetail(id);
    EXPECT_FALSE(root->state().pendingBackRefocus);
    // Cancelling leaves the number alone, so it is still one step when the page opens and two
    // after the second return. A completion that carries the old number then no longer matches the
    // newest return and must not clear its pending flag.
    EXPECT_EQ(root->state().backRefocusGeneration, first + 1);
    model->layers().setRoute(PopupRoute::list());
    EXPECT_EQ(root->state().backRefocusGeneration, first + 2);
    root->focusKeeper().completeBackRefocus(first);
    EXPECT_TRUE(root->state().pendingBackRefocus) << "a stale completion does nothing";

    drainMainThread();
    EXPECT_FALSE(root->state().pendingBackRefocus);
    EXPECT_TRUE(root->searchField()->hasFocus());
}

TEST_F(RootFocusTest, BackRefocusWaitsForTheRouteAnimation)
{
    // The three checks build on each other: arming brings the wait from 0 to 300 ms, and reduced
    // motion takes it back to 0 although the animations stay armed.
    EXPECT_EQ(root->focusKeeper().backRefocusDelayMs(), 0) << "animations not armed";
    model->setAnimationsArmed(true);
    EXPECT_EQ(root->focusKeeper().backRefocusDelayMs(), 300);
    root->state().reduceMotion = true;
    EXPECT_EQ(root->focusKeeper().backRefocusDelayMs(), 0);
}

TEST_F(RootFocusTest, SearchFocusHealGivesTheFieldTheKeyboardBackOnTheNextTurn)
{
    show();
    root->searchField()->clearFocus();
    // The request is a counter, and a new value is the signal. Adding one to the current value
    // makes sure there is a change to notice.
    model->layers().setSearchFocusHealRequest(model->layers().searchFocusHealRequest() + 1);
    // Must be read before the drain: the flag drops at once and rises again on the next turn, so a
    // later check would miss the first half.
    EXPECT_FALSE(root->state().searchFocused) << "off first";
    drainMainThread();
    EXPECT_TRUE(root->state().searchFocused);
    EXPECT_TRUE(root->searchField()->hasFocus());

    // Not on a detail page.
    model->notes().openDetail(*model->selection().selectedID());
    root->searchField()->clearFocus();
    model->layers().setSearchFocusHealRequest(model->layers().searchFocusHealRequest() + 1);
    drainMainThread();
    EXPECT_FALSE(root->searchField()->hasFocus());
}

TEST_F(RootFocusTest, DismissalSweepClosesLayersAndEndsEditing)
{
    show();
    model->layers().setCheatSheetOpen(true);
    root->menuSession().setOpenMenu(FilterMenu::types);
    auto* note = new QTextEdit(root);
    note->show();
    note->setFocus();
    // The plain QTextEdit has the real focus, and the flag is set by hand beside it, so that the
    // sweep has to end both.
    root->state().detailNoteFocused = true;
    // Drops what opening the cheat sheet logged, so the closing line checked below comes from the
    // sweep.
    log.lines.clear();

    model->setDismissalSweepID(model->dismissalSweepID() + 1);
    EXPECT_FALSE(model->layers().cheatSheetOpen());
    EXPECT_EQ(root->menuSession().openMenu(), FilterMenu::none);
    EXPECT_FALSE(root->state().detailNoteFocused);
    EXPECT_FALSE(note->hasFocus());
    EXPECT_TRUE(log.lines.contains("onCheatSheet(0)"));
}

TEST_F(RootFocusTest, EditorsAndThePickerTakeAndGiveBackTheSearchFocus)
{
    show();
    model->collectionEditing().openNewCollectionEditor(false);
    // No drain between these steps: editors and the picker must take the search focus and give it
    // back within the setter call itself.
    EXPECT_FALSE(root->state().searchFocused);
    model->collectionEditing().closeCollectionEditor();
    EXPECT_TRUE(root->state().searchFocused);
    model->layers().setAddPickerOpen(true);
    EXPECT_FALSE(root->state().searchFocused);
    model->layers().setAddPickerOpen(false);
    EXPECT_TRUE(root->state().searchFocused);
}

TEST_F(RootFocusTest, InlineNoteEndRestoresTheArrowWithOneCursorLine)
{
    show();
    panel->move(100, 100);
    bool diagnostics = true;
    // Reads the local by reference, so the assignment further down switches diagnostics off
    // without a new probe.
    root->diagnosticsProbe = [&diagnostics] { return diagnostics; };
    const QUuid id = *model->selection().selectedID();
    const auto noteAndEnd = [&] {
        model->layers().setEditingNoteID(id);
        EXPECT_FALSE(root->state().searchFocused);
        // Going from an id to no id is what ends the inline note. The drain after it lets queued
        // work finish before the cursor log is read.
        model->layers().setEditingNoteID(std::nullopt);
        drainMainThread();
    };
    const QString line = QStringLiteral("inline note ended: restored arrow (pointer over panel)");

    LogCapture capture(LogCapture::Stderr::Silence);
    QCursor::setPos(panel->frameGeometry().center());
    noteAndEnd();
    EXPECT_TRUE(root->state().searchFocused);
    // Comparing the whole list also fails on a second copy of the line, not only on a missing one.
    EXPECT_EQ(capture.messages("cursor"), QStringList {line});

    capture.clear();
    // 50 pixels right of and below the frame's corner, so outside the panel.
    QCursor::setPos(panel->frameGeometry().bottomRight() + QPoint(50, 50));
    noteAndEnd();
    EXPECT_TRUE(capture.messages("cursor").isEmpty()) << "the pointer is elsewhere";

    diagnostics = false;
    // Back over the panel, so that only the diagnostics flag differs from the first run.
    QCursor::setPos(panel->frameGeometry().center());
    noteAndEnd();
    EXPECT_TRUE(capture.messages("cursor").isEmpty()) << "never without diagnostics";
}

TEST_F(RootFocusTest, DeletedDetailClipReturnsToTheListAndShowsTheCheatSheetAgain)
{
    show();
    const QUuid id = *model->selection().selectedID();
    model->notes().openDetail(id);
    model->layers().setCheatSheetOpen(true);
    // The cheat sheet was opened on the detail page. Clearing the log here means the line checked
    // below has to come from the return to the list.
    log.lines.clear();
    history.deleteEntry(id);
    drainMainThread();
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_TRUE(log.lines.contains("onCheatSheet(1)")) << log.lines.join(" | ").toStdString();
}

TEST_F(RootFocusTest, LightboxFollowsTheFlagAndRouteChangesCloseTheSidePreview)
{
    show();
    const QUuid id = *model->selection().selectedID();
    // The checks only ask whether a status is present, so its numbers carry no weight here.
    root->state().detailFindStatus = DetailFindStatus {3, 1, false};
    log.lines.clear();
    model->notes().openDetail(id);
    // value(0) gives an empty string when nothing was logged, so a missing call fails the check
    // instead of reading past the end.
    EXPECT_EQ(log.lines.value(0), "onSidePreview(none, 0)") << "every route change closes the side preview";
    EXPECT_TRUE(root->state().detailFindStatus) << "opening a detail page keeps the find status";
    log.lines.clear();
    model->layers().setLightboxOpen(true);
    EXPECT_EQ(log.lines, QStringList {"onLightbox(alpha)"});
    log.lines.clear();
    model->layers().setRoute(PopupRoute::list());
    EXPECT_FALSE(root->state().detailFindStatus) << "leaving the detail page clears it";
    EXPECT_TRUE(log.lines.contains("onSidePreview(none, 0)"));
    log.lines.clear();
    // The same setter call as on the detail page, but the list route turns the result into none.
    model->layers().setLightboxOpen(true);
    EXPECT_EQ(log.lines, QStringList {"onLightbox(none)"}) << "no lightbox on the list";
}

TEST(SourceAppTallies, CaseInsensitiveKeysFirstSpellingCountOrderAndNames)
{
    // A null argument leaves the field untouched, while "" stores an empty string, so a missing
    // identifier and an empty one are separate cases.
    const auto from = [](const QString& bundleID, const QString& name) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        if (!bundleID.isNull())
            entry.sourceAppBundleID = bundleID;
        if (!name.isNull())
            entry.sourceApp = name;
        return entry;
    };
    // Six entries give three tallies: the two Example spellings merge into one, and the two
    // entries without a usable identifier are left out.
    const QList<SourceAppTally> tallies = tallySourceApps({
        from("org.Example.Editor", "Editor"),
        from("org.example.editor", "Other Name"),
        from("org.beta.Notes", ""),
        from("org.alpha.Mail", "mail"),
        from(QString(), "No identifier"),
        from("", "Empty identifier"),
    });
    ASSERT_EQ(tallies.size(), 3);
    // Its count of 2 puts it first. Identifier and name both come from the earlier entry, so
    // "Other Name" is dropped.
    EXPECT_EQ(tallies[0], (SourceAppTally {{"org.Example.Editor", "Editor"}, 2}));
    // Equal counts by name, case ignored: "mail" before "org.beta.Notes" (the identifier stands in for the name).
    EXPECT_EQ(tallies[1], (SourceAppTally {{"org.alpha.Mail", "mail"}, 1}));
    EXPECT_EQ(tallies[2], (SourceAppTally {{"org.beta.Notes", "org.beta.Notes"}, 1}));
    EXPECT_TRUE(tallySourceApps({from(QString(), "x")}).isEmpty());
}

} // namespace
} // namespace tovanel::testing

namespace tovanel::testing {
namespace {

class RootPagesTest : public RootViewFixture { };

TEST_F(RootPagesTest, TheRouteAndTheGridChooseWhatTheContentShows)
{
    show();
    auto* body = new QWidget;
    auto* topBar = new QWidget;
    auto* footer = new QWidget;
    root->setDetailPage({topBar, body, footer});
    auto* grid = new QWidget;
    root->setGrid(grid);
    auto* scope = new QWidget;
    bool chips = false;
    // The callback is asked again later: setting chips to true further down brings the bar up
    // without another setScopeBar call.
    root->setScopeBar(scope, [&chips] { return chips; });
    // Asks whether anything between the widget and its window hides it, so the result does not
    // depend on the window itself being on screen.
    const auto shown = [](QWidget* widget) { return widget->isVisibleTo(widget->window()); };

    EXPECT_TRUE(shown(root->list()));
    EXPECT_FALSE(shown(grid));
    EXPECT_FALSE(shown(body));
    EXPECT_FALSE(shown(scope));

    model->notes().openDetail(*model->selection().selectedID());
    EXPECT_TRUE(shown(body));
    EXPECT_TRUE(shown(topBar));
    EXPECT_TRUE(shown(footer));
    EXPECT_FALSE(shown(root->list()));
    EXPECT_FALSE(shown(root->footerBar())) << "the footer bar keeps its place, unseen";
    // The footer area stays visible while the list's own bar in it is hidden, because the detail
    // page's footer needs the room.
    EXPECT_TRUE(shown(root->footer()));

    model->layers().setRoute(PopupRoute::list());
    chips = true;
    // The grid only with the grid setting, a grid kind and some tiles: an image filter with no images keeps the list.
    settings.setGridViewEnabled(true);
    model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    drainMainThread();
    EXPECT_TRUE(shown(root->list()));
    EXPECT_FALSE(shown(grid));
    EXPECT_TRUE(shown(scope));
    // One image is enough. Setting and filter stay as they were, so the first tile alone swaps the
    // list for the grid.
    history.setEntries({item("picture", false, ClipboardContentType::Image)});
    drainMainThread();
    EXPECT_TRUE(shown(grid));
    EXPECT_FALSE(shown(root->list()));
}

} // namespace
} // namespace tovanel::testing
