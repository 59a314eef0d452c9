/*
 * Drives a bare PopupLayers through its setters and checks which Qt signals it emits, in which
 * order, and what state a listener can read while a signal is being delivered. Order is caught by
 * connected lambdas that append strings to one list in the fixture, which is then compared as a
 * whole. The two tables that arrange or open layers build a new PopupLayers for each case. The
 * remaining tests use the fixture's own instance, so their later expectations depend on the writes
 * made before.
 */
#include "popup/model/layers/PopupLayers.h"

#include "PopupModelTestSupport.h"

namespace tovanel::testing {
namespace {

// The layers on their own, without the model: what each write announces and in which order.
class PopupLayersTest : public ::testing::Test {
protected:
    PopupLayers layers;
    // Filled by the lambdas that a test connects. GoogleTest builds a new fixture for each test,
    // so the list starts empty there, but a test that compares it twice has to clear it in
    // between.
    QStringList events;

    void record(const char* name) { events.append(QString::fromLatin1(name)); }
};

TEST_F(PopupLayersTest, EveryWriteIsAnnouncedEvenOfAnEqualValue)
{
    const struct {
        const char* name;
        // One loop can connect to all the listed signals only because they share this signature
        // without arguments. routeSwitched carries the previous route, does not fit here and is
        // covered by the next test.
        void (PopupLayers::*signal)();
        // Writes back what the getter has just returned, so the stored value cannot differ and a
        // signal that arrives is due to the write itself.
        std::function<void(PopupLayers&)> writeCurrentValue;
    } cases[] {
        {"route", &PopupLayers::routeChanged, [](PopupLayers& l) { l.setRoute(l.route()); }},
        {"routeChangeIsHeal", &PopupLayers::routeChangeIsHealChanged,
            [](PopupLayers& l) { l.setRouteChangeIsHeal(l.routeChangeIsHeal()); }},
        {"lightboxOpen", &PopupLayers::lightboxOpenChanged,
            [](PopupLayers& l) { l.setLightboxOpen(l.lightboxOpen()); }},
        {"detailFindQuery", &PopupLayers::detailFindQueryChanged,
            [](PopupLayers& l) { l.setDetailFindQuery(l.detailFindQuery()); }},
        {"detailFindLastNeedle", &PopupLayers::detailFindLastNeedleChanged,
            [](PopupLayers& l) { l.setDetailFindLastNeedle(l.detailFindLastNeedle()); }},
        {"cheatSheetOpen", &PopupLayers::cheatSheetOpenChanged,
            [](PopupLayers& l) { l.setCheatSheetOpen(l.cheatSheetOpen()); }},
        {"cheatSheetTier", &PopupLayers::cheatSheetTierChanged,
            [](PopupLayers& l) { l.setCheatSheetTier(l.cheatSheetTier()); }},
        {"filterMenuOpen", &PopupLayers::filterMenuOpenChanged,
            [](PopupLayers& l) { l.setFilterMenuOpen(l.filterMenuOpen()); }},
        {"addPickerOpen", &PopupLayers::addPickerOpenChanged,
            [](PopupLayers& l) { l.setAddPickerOpen(l.addPickerOpen()); }},
        {"editingNoteID", &PopupLayers::editingNoteIDChanged,
            [](PopupLayers& l) { l.setEditingNoteID(l.editingNoteID()); }},
        {"collectionEditorOpen", &PopupLayers::collectionEditorOpenChanged,
            [](PopupLayers& l) { l.setCollectionEditorOpen(l.collectionEditorOpen()); }},
        {"contextEditorOpen", &PopupLayers::contextEditorOpenChanged,
            [](PopupLayers& l) { l.setContextEditorOpen(l.contextEditorOpen()); }},
        {"keepWindowOpen", &PopupLayers::keepWindowOpenChanged,
            [](PopupLayers& l) { l.setKeepWindowOpen(l.keepWindowOpen()); }},
        {"searchFocusHealRequest", &PopupLayers::searchFocusHealRequestChanged,
            [](PopupLayers& l) { l.setSearchFocusHealRequest(l.searchFocusHealRequest()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Emissions emissions(&layers, c.signal);
        c.writeCurrentValue(layers);
        // The repeat shows that no write is swallowed: a setter that compared old and new values
        // would give a count of 0 instead of 2.
        c.writeCurrentValue(layers);
        EXPECT_EQ(emissions.count(), 2);
    }
}

TEST_F(PopupLayersTest, APageSwitchIsAnnouncedAfterTheRouteAndAfterThePagesLayersClosed)
{
    // Three layers are opened first so that the switch has something to close; without them the
    // checks for closed layers would pass on the initial state.
    layers.setCheatSheetOpen(true);
    layers.setLightboxOpen(true);
    layers.setDetailFindQuery(QStringLiteral("needle"));
    // Reads the sheet's state during delivery, so the recorded text tells whether the sheet was
    // closed before or after routeChanged went out.
    QObject::connect(&layers, &PopupLayers::routeChanged,
        [this] { record(layers.cheatSheetOpen() ? "route, sheet open" : "route, sheet closed"); });
    QObject::connect(&layers, &PopupLayers::routeSwitched, [this](const PopupRoute& previous) {
        record(previous.isList() && !layers.cheatSheetOpen() && !layers.lightboxOpen() && !layers.detailFindQuery()
                ? "switched from the list, layers closed"
                : "switched, layers left");
    });
    const QUuid id = QUuid::createUuid();
    // The first text proves that the sheet is still open when routeChanged arrives, the second
    // that all three layers are gone by the time of routeSwitched. A listener that needs the
    // closed state must therefore use the later signal.
    layers.setRoute(PopupRoute::detail(id));
    EXPECT_EQ(events, (QStringList {"route, sheet open", "switched from the list, layers closed"}));

    events.clear();
    // The sheet was closed by the first switch, hence the other text now. That the list holds a
    // single entry shows that routeSwitched stayed silent.
    layers.setRoute(PopupRoute::detail(id)); // the same page: announced, no switch
    EXPECT_EQ(events, QStringList {"route, sheet closed"});
}

TEST_F(PopupLayersTest, OpeningTheFilterMenuIsAnnouncedAfterItsOwnSignalClosingIsNot)
{
    QObject::connect(&layers, &PopupLayers::filterMenuOpenChanged, [this] { record("changed"); });
    QObject::connect(&layers, &PopupLayers::filterMenuOpened, [this] { record("opened"); });
    layers.setFilterMenuOpen(true);
    // The menu is already open here, yet "opened" is expected again: the signal follows each write
    // of true, not just the change from closed to open. The three writes give 2 + 2 + 1 = 5
    // events.
    layers.setFilterMenuOpen(true);
    layers.setFilterMenuOpen(false);
    EXPECT_EQ(events, (QStringList {"changed", "opened", "changed", "opened", "changed"}));
}

TEST_F(PopupLayersTest, TheSearchFieldGetsItsFocusBackOnlyWhenNothingElseHoldsTheKeyboard)
{
    const struct {
        const char* name;
        std::function<void(PopupLayers&)> arrange;
        bool responderIsTextView, panelVisible, panelIsKey;
        // The value of the request counter after one call on a new object: 1 if the request was
        // granted, 0 if it was turned down.
        qint64 requests;
    } cases[] {
        {"nothing open", [](PopupLayers&) {}, false, true, true, 1},
        {"a text view has focus", [](PopupLayers&) {}, true, true, true, 0},
        {"panel hidden", [](PopupLayers&) {}, false, false, true, 0},
        {"panel not key", [](PopupLayers&) {}, false, true, false, 0},
        {"detail page", [](PopupLayers& l) { l.setRoute(PopupRoute::detail(QUuid::createUuid())); }, false, true, true,
            0},
        {"collection editor", [](PopupLayers& l) { l.setCollectionEditorOpen(true); }, false, true, true, 0},
        {"context editor", [](PopupLayers& l) { l.setContextEditorOpen(true); }, false, true, true, 0},
        {"picker", [](PopupLayers& l) { l.setAddPickerOpen(true); }, false, true, true, 0},
        {"filter menu", [](PopupLayers& l) { l.setFilterMenuOpen(true); }, false, true, true, 0},
        {"note", [](PopupLayers& l) { l.setEditingNoteID(QUuid::createUuid()); }, false, true, true, 0},
        {"cheat sheet", [](PopupLayers& l) { l.setCheatSheetOpen(true); }, false, true, true, 1},
    };
    // Each row after the first departs from the granted case in one condition, so a failure points
    // to that condition. The cheat sheet is the one layer in the table that does not hold the
    // focus back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PopupLayers fresh;
        c.arrange(fresh);
        fresh.requestSearchFocusHeal(c.responderIsTextView, c.panelVisible, c.panelIsKey);
        EXPECT_EQ(fresh.searchFocusHealRequest(), c.requests);
    }
}

TEST_F(PopupLayersTest, APageOrLayerWithoutItsViewIsNeverEntered)
{
    const struct {
        const char* name;
        PopupView view;
        std::function<void(PopupLayers&)> open;
        std::function<bool(const PopupLayers&)> isOpen;
    } cases[] {
        {"detail page", PopupView::detailPage,
            [](PopupLayers& l) { l.setRoute(PopupRoute::detail(QUuid::createUuid())); },
            [](const PopupLayers& l) { return !l.route().isList(); }},
        {"lightbox", PopupView::lightbox, [](PopupLayers& l) { l.setLightboxOpen(true); },
            [](const PopupLayers& l) { return l.lightboxOpen(); }},
        {"cheat sheet", PopupView::cheatSheet, [](PopupLayers& l) { l.setCheatSheetOpen(true); },
            [](const PopupLayers& l) { return l.cheatSheetOpen(); }},
        {"add picker", PopupView::addPicker, [](PopupLayers& l) { l.setAddPickerOpen(true); },
            [](const PopupLayers& l) { return l.addPickerOpen(); }},
        {"collection editor", PopupView::collectionEditor, [](PopupLayers& l) { l.setCollectionEditorOpen(true); },
            [](const PopupLayers& l) { return l.collectionEditorOpen(); }},
        {"context editor", PopupView::contextEditor, [](PopupLayers& l) { l.setContextEditorOpen(true); },
            [](const PopupLayers& l) { return l.contextEditorOpen(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PopupLayers fresh;
        // The other tests open layers without installing a view first, so the views have to be
        // taken away here to get a refusal.
        fresh.clearInstalledViews();
        int announced = 0;
        QObject::connect(&fresh, &PopupLayers::routeChanged, [&announced] { ++announced; });
        // All the layers' signals are counted, not just the one of the current case, so a refused
        // opening that announced itself through another layer would be noticed too.
        for (auto signal :
            {&PopupLayers::lightboxOpenChanged, &PopupLayers::cheatSheetOpenChanged, &PopupLayers::addPickerOpenChanged,
                &PopupLayers::collectionEditorOpenChanged, &PopupLayers::contextEditorOpenChanged})
            QObject::connect(&fresh, signal, [&announced] { ++announced; });
        c.open(fresh);
        EXPECT_FALSE(c.isOpen(fresh));
        EXPECT_EQ(announced, 0) << "a refused opening announces nothing";
        EXPECT_FALSE(fresh.hasModalOverlay());
        // Closing stays allowed, and once the view is given the same command opens the layer.
        fresh.setRoute(PopupRoute::list());
        // Just this case's view is given back while the others stay absent, which shows that an
        // opening depends on its own view alone.
        fresh.installView(c.view);
        c.open(fresh);
        EXPECT_TRUE(c.isOpen(fresh));
    }
}

TEST_F(PopupLayersTest, TheEditorsReportTheirSpansThroughTheHook)
{
    // Sent before a hook exists, this span must be dropped, not kept for later: the final list
    // holds "editor" once.
    layers.reportPerfSpan(QStringLiteral("editor")); // no hook: nothing
    layers.setPerfSpanHook([this](const QString& name) { events.append(name); });
    layers.reportPerfSpan(QStringLiteral("editor"));
    // Entering the detail page reports the span "detail" by itself, with no call to reportPerfSpan
    // in the test.
    layers.setRoute(PopupRoute::detail(QUuid::createUuid()));
    EXPECT_EQ(events, (QStringList {"editor", "detail"}));
}

} // namespace
} // namespace tovanel::testing
