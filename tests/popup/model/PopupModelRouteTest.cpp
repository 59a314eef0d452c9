/*
 * Exercises the popup's route, either the list or an item's detail page, and the layers on top of
 * it: lightbox, find text, cheat sheet, share flow and filter menu. Opening a page or setting the
 * route drives the changes, and the tests check what each one closes, resets, selects or
 * announces. The fixture records the names of the performance spans in order, which shows when the
 * list is left and returned to. Many checks depend on the route at the moment a layer is opened,
 * so the order of the calls matters.
 */
#include "PopupLifecycleSupport.h"

namespace tovanel::testing {
namespace {

class PopupModelRoute : public PopupLifecycleFixture {
protected:
    PopupModelRoute()
    {
        entries = items({"a", "b", "c"});
        setHistory(entries);
        remakeModel();
        // The hook belongs to the layers of the current model, so it has to be set after
        // remakeModel().
        model->layers().setPerfSpanHook([this](const QString& name) { spans.append(name); });
    }

    // A copy of the seeded items, so their ids can still be used after a test deletes one from the
    // history.
    QList<ClipboardEntry> entries;
    QStringList spans;
};

TEST_F(PopupModelRoute, WritingTheSameRouteChangesNothing)
{
    // The route is already the list. The lightbox and the find text are set because a real change
    // of page would clear them; here they must survive.
    model->layers().setLightboxOpen(true);
    model->layers().setDetailFindQuery(QStringLiteral("x"));
    Emissions routes(&model->layers(), &PopupLayers::routeChanged);
    model->layers().setRoute(PopupModel::Route::list());
    EXPECT_EQ(routes.count(), 1); // announced all the same
    EXPECT_TRUE(spans.isEmpty());
    EXPECT_TRUE(model->layers().lightboxOpen());
    EXPECT_EQ(model->layers().detailFindQuery(), "x");
}

TEST_F(PopupModelRoute, PageSwitchesOpenTheirSpansAndCloseThePagesLayers)
{
    model->notes().openDetail(entries[0].id);
    model->layers().setDetailFindQuery(QStringLiteral("needle"));
    model->layers().setDetailFindLastNeedle(QStringLiteral("needle"));
    model->layers().setLightboxOpen(true);
    model->selection().setSelectedID(entries[0].id);
    // Noted before the capture. Going from one page to another must not bring the list up to date
    // with the new item, nor move the selection to the newly opened one.
    const qint64 covered = model->results().visibleStoreVersion();
    capture("new");

    model->notes().openDetail(entries[1].id);
    EXPECT_EQ(spans, QStringList {"detail"}); // no span between two pages
    EXPECT_FALSE(model->layers().detailFindQuery().has_value());
    EXPECT_FALSE(model->layers().detailFindLastNeedle().has_value());
    EXPECT_FALSE(model->layers().lightboxOpen());
    EXPECT_EQ(model->selection().selectedID(), entries[0].id);
    EXPECT_EQ(model->results().visibleStoreVersion(), covered);

    model->layers().setRoute(PopupModel::Route::list());
    // The closing span is recorded only on the return to the list, one for the whole stay on the
    // pages.
    EXPECT_EQ(spans, (QStringList {"detail", "detail-back"}));
}

TEST_F(PopupModelRoute, BackOnTheListTheClosedPagesItemIsSelectedOrTheSelectionReseated)
{
    // Selects a different item from the one opened, so the check below can tell that the selection
    // follows the closed page and is not just left as it was.
    model->selection().setSelectedID(entries[2].id);
    model->notes().openDetail(entries[1].id);
    model->layers().setRoute(PopupModel::Route::list());
    EXPECT_EQ(model->selection().selectedID(), entries[1].id);

    model->notes().openDetail(entries[1].id);
    // The page's item is gone when the list returns, so it cannot be selected. The selection must
    // move to an item that still exists instead of becoming empty.
    history.deleteEntry(entries[1].id);
    model->layers().setRoute(PopupModel::Route::list());
    ASSERT_TRUE(model->selection().selectedID().has_value());
    EXPECT_NE(model->selection().selectedID(), entries[1].id);
    EXPECT_TRUE(history.containsID(*model->selection().selectedID()));
}

TEST_F(PopupModelRoute, ARouteRepairKeepsTheCheatSheetAnyOtherChangeClosesIt)
{
    model->notes().openDetail(entries[0].id);
    model->layers().setCheatSheetOpen(true);
    // The page now points to a missing item. healRoute() returns true because it had to change the
    // route.
    history.deleteEntry(entries[0].id);
    EXPECT_TRUE(model->healRoute());
    EXPECT_TRUE(model->layers().cheatSheetOpen());

    model->notes().openDetail(entries[1].id);
    EXPECT_FALSE(model->layers().cheatSheetOpen());
}

// All three values are set while the list is showing. They describe the pointer and the typing
// there, so none may carry over to the page.
TEST_F(PopupModelRoute, APageChangeDropsHoverAndComposition)
{
    model->selection().setLastInteraction(PopupModel::InteractionSource::Mouse);
    model->selection().setHoveredID(entries[2].id);
    model->search().setCompositionQuery(QStringLiteral("ka"));
    model->notes().openDetail(entries[0].id);
    EXPECT_FALSE(model->selection().hoveredID().has_value());
    EXPECT_EQ(model->selection().lastInteraction(), PopupModel::InteractionSource::None);
    EXPECT_FALSE(model->search().compositionQuery().has_value());
}

TEST_F(PopupModelRoute, TheFindTextLosesItsLineBreaks)
{
    // Line breaks are removed, not replaced by spaces: "a\nb" becomes "ab". The Unicode separators
    // U+2028 and U+0085 count as line breaks too. A text that has to be changed is announced
    // twice, any other once.
    const struct {
        QString typed;
        QString kept;
        int writes;
    } cases[] {
        {QStringLiteral("a\nb"), QStringLiteral("ab"), 2},
        {QStringLiteral("a\r\nb\u2028c\u0085"), QStringLiteral("abc"), 2},
        {QStringLiteral("plain"), QStringLiteral("plain"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Emissions writes(&model->layers(), &PopupLayers::detailFindQueryChanged);
        model->layers().setDetailFindQuery(c.typed);
        EXPECT_EQ(model->layers().detailFindQuery(), c.kept);
        EXPECT_EQ(writes.count(), c.writes);
    }
}

TEST_F(PopupModelRoute, OpeningTheCheatSheetPicksTheTierFromThePage)
{
    // The card is built when the opening is announced: the tier must be the page's by then.
    std::optional<CheatSheetTier> announced;
    // The signal is also emitted on closing; that case is skipped so that announced keeps the tier
    // seen at the last opening.
    QObject::connect(&model->layers(), &PopupLayers::cheatSheetOpenChanged, [&] {
        if (model->layers().cheatSheetOpen())
            announced = model->layers().cheatSheetTier();
    });
    model->notes().openDetail(entries[0].id);
    model->layers().setCheatSheetOpen(true);
    EXPECT_EQ(model->layers().cheatSheetTier(), CheatSheetTier::Full);
    EXPECT_EQ(announced, CheatSheetTier::Full);
    model->layers().setRoute(PopupModel::Route::list()); // closes it
    // The tier was Full until now, so Essentials shows that it is chosen anew at each opening and
    // not remembered.
    model->layers().setCheatSheetOpen(true);
    EXPECT_EQ(model->layers().cheatSheetTier(), CheatSheetTier::Essentials);
    EXPECT_EQ(announced, CheatSheetTier::Essentials);
}

using PopupModelLayers = PopupModelRoute;

TEST_F(PopupModelLayers, SwitchesWriteOnlyOnChange)
{
    // Each case pairs a call with the signal it must not emit. The switches are all in their
    // initial state, so closing, disarming or cycling has nothing to change.
    const struct {
        const char* name;
        EmissionsOf signal;
        std::function<void()> call;
    } cases[] {
        {"closeLightbox", emissionsOf(&PopupModel::layers, &PopupLayers::lightboxOpenChanged),
            [this] { model->layers().closeLightbox(); }},
        {"closeCheatSheet", emissionsOf(&PopupModel::layers, &PopupLayers::cheatSheetOpenChanged),
            [this] { model->layers().closeCheatSheet(); }},
        {"disarmAnimations", emissionsOf(&PopupModel::animationsArmedChanged), [this] { model->disarmAnimations(); }},
        {"applyKeepWindowOpen", emissionsOf(&PopupModel::layers, &PopupLayers::keepWindowOpenChanged),
            [this] { model->layers().applyKeepWindowOpen(false); }},
        {"cycleCheatSheetTier closed", emissionsOf(&PopupModel::layers, &PopupLayers::cheatSheetTierChanged),
            [this] { model->layers().cycleCheatSheetTier(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The watcher must exist before the call, or an emission would go unnoticed.
        const auto writes = c.signal(*model);
        c.call();
        EXPECT_EQ(writes->count(), 0);
    }
    Emissions armed(model.get(), &PopupModel::animationsArmedChanged);
    model->armAnimations();
    // The second call finds the animations already armed and stays silent, which leaves one
    // emission in total.
    model->armAnimations();
    EXPECT_EQ(armed.count(), 1);
    model->layers().setShareFlowActive(true);
    model->layers().endShareFlow();
    EXPECT_FALSE(model->layers().shareFlowActive());
}

// On the list the action switches between Essentials and Full and leaves the sheet open. On a page
// the sheet opens as Full, so the same action closes it and the tier stays Full.
TEST_F(PopupModelLayers, TheTierActionTogglesOnTheListAndClosesOnAPage)
{
    model->layers().setCheatSheetOpen(true);
    model->layers().cycleCheatSheetTier();
    EXPECT_EQ(model->layers().cheatSheetTier(), CheatSheetTier::Full);
    model->layers().cycleCheatSheetTier();
    EXPECT_EQ(model->layers().cheatSheetTier(), CheatSheetTier::Essentials);
    EXPECT_TRUE(model->layers().cheatSheetOpen());

    model->notes().openDetail(entries[0].id);
    model->layers().setCheatSheetOpen(true);
    model->layers().cycleCheatSheetTier();
    EXPECT_FALSE(model->layers().cheatSheetOpen());
    EXPECT_EQ(model->layers().cheatSheetTier(), CheatSheetTier::Full);
}

TEST_F(PopupModelLayers, ModalOverlays)
{
    model->layers().setLightboxOpen(true);
    model->layers().setShareFlowActive(true);
    // An open lightbox and an active share flow do not count as modal while the list is the route.
    EXPECT_FALSE(model->layers().hasModalOverlay());
    model->notes().openDetail(entries[0].id);
    model->layers().setFilterMenuOpen(true);
    EXPECT_TRUE(model->layers().hasModalOverlay());
}

} // namespace
} // namespace tovanel::testing
