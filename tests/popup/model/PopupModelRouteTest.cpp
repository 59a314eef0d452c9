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
        model->setPerfSpanHook([this](const QString& name) { spans.append(name); });
    }

    QList<ClipboardEntry> entries;
    QStringList spans;
};

TEST_F(PopupModelRoute, WritingTheSameRouteChangesNothing)
{
    model->setLightboxOpen(true);
    model->setDetailFindQuery(QStringLiteral("x"));
    Emissions routes(model.get(), &PopupModel::routeChanged);
    model->setRoute(PopupModel::Route::list());
    EXPECT_EQ(routes.count(), 1); // announced all the same
    EXPECT_TRUE(spans.isEmpty());
    EXPECT_TRUE(model->lightboxOpen());
    EXPECT_EQ(model->detailFindQuery(), "x");
}

TEST_F(PopupModelRoute, PageSwitchesOpenTheirSpansAndCloseThePagesLayers)
{
    model->openDetail(entries[0].id);
    model->setDetailFindQuery(QStringLiteral("needle"));
    model->setDetailFindLastNeedle(QStringLiteral("needle"));
    model->setLightboxOpen(true);
    model->setSelectedID(entries[0].id);
    const qint64 covered = model->visibleStoreVersion();
    capture("new");

    model->openDetail(entries[1].id);
    EXPECT_EQ(spans, QStringList {"detail"}); // no span between two pages
    EXPECT_FALSE(model->detailFindQuery().has_value());
    EXPECT_FALSE(model->detailFindLastNeedle().has_value());
    EXPECT_FALSE(model->lightboxOpen());
    EXPECT_EQ(model->selectedID(), entries[0].id);
    EXPECT_EQ(model->visibleStoreVersion(), covered);

    model->setRoute(PopupModel::Route::list());
    EXPECT_EQ(spans, (QStringList {"detail", "detail-back"}));
}

TEST_F(PopupModelRoute, BackOnTheListTheClosedPagesItemIsSelectedOrTheSelectionReseated)
{
    model->setSelectedID(entries[2].id);
    model->openDetail(entries[1].id);
    model->setRoute(PopupModel::Route::list());
    EXPECT_EQ(model->selectedID(), entries[1].id);

    model->openDetail(entries[1].id);
    history.deleteEntry(entries[1].id);
    model->setRoute(PopupModel::Route::list());
    ASSERT_TRUE(model->selectedID().has_value());
    EXPECT_NE(model->selectedID(), entries[1].id);
    EXPECT_TRUE(history.containsID(*model->selectedID()));
}

TEST_F(PopupModelRoute, ARouteRepairKeepsTheCheatSheetAnyOtherChangeClosesIt)
{
    model->openDetail(entries[0].id);
    model->setCheatSheetOpen(true);
    history.deleteEntry(entries[0].id);
    EXPECT_TRUE(model->healRoute());
    EXPECT_TRUE(model->cheatSheetOpen());

    model->openDetail(entries[1].id);
    EXPECT_FALSE(model->cheatSheetOpen());
}

TEST_F(PopupModelRoute, APageChangeDropsHoverAndComposition)
{
    model->setLastInteraction(PopupModel::InteractionSource::Mouse);
    model->setHoveredID(entries[2].id);
    model->setCompositionQuery(QStringLiteral("ka"));
    model->openDetail(entries[0].id);
    EXPECT_FALSE(model->hoveredID().has_value());
    EXPECT_EQ(model->lastInteraction(), PopupModel::InteractionSource::None);
    EXPECT_FALSE(model->compositionQuery().has_value());
}

TEST_F(PopupModelRoute, TheFindTextLosesItsLineBreaks)
{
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
        Emissions writes(model.get(), &PopupModel::detailFindQueryChanged);
        model->setDetailFindQuery(c.typed);
        EXPECT_EQ(model->detailFindQuery(), c.kept);
        EXPECT_EQ(writes.count(), c.writes);
    }
}

TEST_F(PopupModelRoute, OpeningTheCheatSheetPicksTheTierFromThePage)
{
    model->openDetail(entries[0].id);
    model->setCheatSheetOpen(true);
    EXPECT_EQ(model->cheatSheetTier(), CheatSheetTier::Full);
    model->setRoute(PopupModel::Route::list()); // closes it
    model->setCheatSheetOpen(true);
    EXPECT_EQ(model->cheatSheetTier(), CheatSheetTier::Essentials);
}

using PopupModelLayers = PopupModelRoute;

TEST_F(PopupModelLayers, SwitchesWriteOnlyOnChange)
{
    const struct {
        const char* name;
        void (PopupModel::*signal)();
        std::function<void()> call;
    } cases[] {
        {"closeLightbox", &PopupModel::lightboxOpenChanged, [this] { model->closeLightbox(); }},
        {"closeCheatSheet", &PopupModel::cheatSheetOpenChanged, [this] { model->closeCheatSheet(); }},
        {"disarmAnimations", &PopupModel::animationsArmedChanged, [this] { model->disarmAnimations(); }},
        {"applyKeepWindowOpen", &PopupModel::keepWindowOpenChanged, [this] { model->applyKeepWindowOpen(false); }},
        {"cycleCheatSheetTier closed", &PopupModel::cheatSheetTierChanged, [this] { model->cycleCheatSheetTier(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Emissions writes(model.get(), c.signal);
        c.call();
        EXPECT_EQ(writes.count(), 0);
    }
    Emissions armed(model.get(), &PopupModel::animationsArmedChanged);
    model->armAnimations();
    model->armAnimations();
    EXPECT_EQ(armed.count(), 1);
    model->setShareFlowActive(true);
    model->endShareFlow();
    EXPECT_FALSE(model->shareFlowActive());
}

TEST_F(PopupModelLayers, TheTierActionTogglesOnTheListAndClosesOnAPage)
{
    model->setCheatSheetOpen(true);
    model->cycleCheatSheetTier();
    EXPECT_EQ(model->cheatSheetTier(), CheatSheetTier::Full);
    model->cycleCheatSheetTier();
    EXPECT_EQ(model->cheatSheetTier(), CheatSheetTier::Essentials);
    EXPECT_TRUE(model->cheatSheetOpen());

    model->openDetail(entries[0].id);
    model->setCheatSheetOpen(true);
    model->cycleCheatSheetTier();
    EXPECT_FALSE(model->cheatSheetOpen());
    EXPECT_EQ(model->cheatSheetTier(), CheatSheetTier::Full);
}

TEST_F(PopupModelLayers, ModalOverlays)
{
    model->setLightboxOpen(true);
    model->setShareFlowActive(true);
    EXPECT_FALSE(model->hasModalOverlay());
    model->openDetail(entries[0].id);
    model->setFilterMenuOpen(true);
    EXPECT_TRUE(model->hasModalOverlay());
}

} // namespace
} // namespace tovanel::testing
