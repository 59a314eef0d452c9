// The filter menus' commands, driven from key presses through the real key resolver where the keyboard reaches them.

#include "ActionsTestSupport.h"
#include "popup/model/KeyTestSupport.h"
#include "popup/model/keys/PopupKeyResolver.h"

using namespace tovanel;
using namespace tovanel::testing;
using namespace keytest;

namespace {

// Drives the filter menus' commands and checks what they leave behind in the session, the model
// and the host. A fixture builds collection and context stores, hangs a model on them and records
// how the menu closes. Key tests put a menu state into the session, resolve a key chord with the
// real resolver and perform the resulting action; the other tests call the menu commands directly.
// The session and the paste-target tracker outlive a rebuilt model, so what a test needs from them
// must be set again or cleared. Counts that are deferred to a later turn become visible after the
// main thread is drained.
const PasteTargetApp kEditor {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};

// Starts with three collections and no paste target set by the fixture itself. Tests that depend
// on the target row set the tracker first, because that row shifts the collections below it by
// one.
class FilterMenuTest : public ActionsFixture {
protected:
    FilterMenuTest()
    {
        useCollections({QStringLiteral("Work"), QStringLiteral("Home"), QStringLiteral("Recipes")});
        // The slot reads the model member at the moment of the signal, so it keeps working after
        // rebuildModel has replaced the model. A switch from one menu to the other is not
        // recorded, since the open menu is then not none.
        QObject::connect(&host.session, &FilterMenuSession::openMenuChanged, [this] {
            if (host.session.openMenu() == FilterMenu::none)
                closes.append(!model->showing().changeIsUnanimated());
        });
    }

    // A model over collections of these names, in this recency order (none used yet: stored order).
    void useCollections(const QStringList& names)
    {
        QList<SmartCollection> list;
        for (const QString& name : names)
            list.append(manualCollection(name));
        // The context store was given a raw pointer to the collection store, so it goes before
        // that store is replaced. The model is rebuilt last, once both new stores exist.
        contexts.reset();
        collections = std::make_unique<CollectionStore>(&history, list, nullptr);
        contexts = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, nullptr);
        rebuildModel();
    }
    // A new model has neither the test clock nor a link to the host, so both are set again each
    // time. Call this after changing the stores.
    void rebuildModel()
    {
        makeModel();
        model->setClock(clock);
        host.setModel(*model);
    }

    // Returns the first match in stored order, or a null id when no collection has the name.
    QUuid collectionNamed(const QString& name)
    {
        for (const SmartCollection& collection : collections->collections()) {
            if (collection.name == name)
                return collection.id;
        }
        return {};
    }
    // No active collection gives an empty string, which equals the empty collection column of the
    // table rows.
    QString activeCollectionName()
    {
        const std::optional<SmartCollection> active = model->search().activeCollection();
        return active ? active->name : QString();
    }

    // Resolves the key as the open menu's key state says and performs it as the root view would.
    std::optional<PopupKeyAction> press(const KeyChord& chord)
    {
        // The selection and active entry flags are set as they would be with a populated list, so
        // the open menu has to win over the list's own keys. menuOpen is read from the session and
        // not passed in, so a key pressed after a close resolves as it would without a menu.
        PopupKeyState state = list({&S::hasSelection, &S::hasActiveEntry});
        state.menuOpen = host.session.openMenu() != FilterMenu::none;
        const std::optional<PopupKeyAction> action = resolvePopupKeyAction(chord, state, PopupBindings {});
        // A chord that resolves to nothing performs nothing and leaves the state as it was.
        if (action)
            actions.filterMenu().performFilterMenuAction(*action);
        return action;
    }

    QList<bool> closes; // one entry per close: whether it animated
};

// One table row: the state before the key, the chord, then the expected state. Rows are filled by
// position, so a new field must be added to each row at the same place.
struct KeyRow {
    const char* name;
    FilterMenu open;
    int highlight;
    QString filterText;
    bool target;
    KeyChord chord;
    // After the key:
    FilterMenu menu;
    // Rows that end with a closed menu use -1, as the highlight has no meaning there.
    int highlightAfter; // -1: not checked
    ClipboardFilter filter;
    QString collection;
    bool scoped;
    bool collectionEditor;
    bool contextEditor;
    // Escape and the ⌘O that closes its own menu expect true. Picking a row, a shortcut that
    // picks, and opening an editor expect false.
    std::optional<bool> closedAnimated; // none: the menu did not close
};

} // namespace

TEST_F(FilterMenuTest, TheKeyMapDrivesTheCommands)
{
    // One-letter names keep a table row readable on a line.
    const FilterMenu T = FilterMenu::types;
    const FilterMenu C = FilterMenu::collections;
    const FilterMenu N = FilterMenu::none;
    const ClipboardFilter all = ClipboardFilter::all();
    const ClipboardFilter image = ClipboardFilter::ofKind(ClipboardContentType::Image);
    const ClipboardFilter text = ClipboardFilter::ofKind(ClipboardContentType::Text);
    // With the paste target the collections menu's rows are: 0 All, 1 target, 2 Work, 3 Home, 4 Recipes, 5 New.
    const QList<KeyRow> rows {
        {"escape closes animated", T, 0, {}, true, esc(), N, -1, all, {}, false, false, false, true},
        {"⌘O switches from types", T, 3, {}, true, ch("o", Cmd), C, 0, all, {}, false, false, false, std::nullopt},
        {"⌘O closes collections", C, 0, {}, true, ch("o", Cmd), N, -1, all, {}, false, false, false, true},
        {"⇧⌘N new collection", C, 2, {}, true, ch("n", Cmd | Shift), N, -1, all, {}, false, true, false, false},
        {"⌘1 picks the first collection", C, 0, {}, true, ch("1", Cmd), N, -1, all, "Work", false, false, false, false},
        {"⌘3 picks the third", C, 0, {}, false, ch("3", Cmd), N, -1, all, "Recipes", false, false, false, false},
        {"⌘4 past the collections", C, 0, {}, true, ch("4", Cmd), C, 0, all, {}, false, false, false, std::nullopt},
        {"⌘1 counts the filtered ones", C, 0, "rec", true, ch("1", Cmd), N, -1, all, "Recipes", false, false, false,
            false},
        {"⌘2 in the types menu", T, 0, {}, true, ch("2", Cmd), T, 0, all, {}, false, false, false, std::nullopt},
        {"⌘I filters images", C, 0, {}, true, ch("i", Cmd), N, -1, image, {}, false, false, false, false},
        {"⌘T in the types menu", T, 4, {}, true, ch("t", Cmd), N, -1, text, {}, false, false, false, false},
        {"⌘B scopes to the target", C, 0, {}, true, ch("b", Cmd), N, -1, all, {}, true, false, false, false},
        {"⇧⌘B edits its context", C, 0, {}, true, ch("b", Cmd | Shift), N, -1, all, {}, true, false, true, false},
        {"⌥→ steps to the next", C, 2, {}, true, right(Opt), C, 3, all, "Home", false, false, false, std::nullopt},
        {"⌥→ from the target row", C, 1, {}, true, right(Opt), C, 2, all, "Work", false, false, false, std::nullopt},
        {"⌥← from New Collection", C, 5, {}, true, left(Opt), C, 0, all, {}, false, false, false, std::nullopt},
        {"⌥→ from New Collection", C, 5, {}, true, right(Opt), C, 2, all, "Work", false, false, false, std::nullopt},
        {"⌥→ at the end", C, 4, {}, true, right(Opt), C, 4, all, "Recipes", false, false, false, std::nullopt},
        {"⌥← at the start", C, 0, {}, true, left(Opt), C, 0, all, {}, false, false, false, std::nullopt},
        {"⌥→ without the target row", C, 1, {}, false, right(Opt), C, 2, all, "Home", false, false, false,
            std::nullopt},
        {"⌥→ in the types menu", T, 2, {}, true, right(Opt), T, 2, all, {}, false, false, false, std::nullopt},
        {"↓ moves", T, 0, {}, true, down(), T, 1, all, {}, false, false, false, std::nullopt},
        {"↓ clamps at the last", T, 6, {}, true, down(), T, 6, all, {}, false, false, false, std::nullopt},
        {"↑ clamps at the first", C, 0, {}, true, up(), C, 0, all, {}, false, false, false, std::nullopt},
        {"⌃N moves like ↓", C, 0, {}, true, ch("n", Ctrl), C, 1, all, {}, false, false, false, std::nullopt},
        {"↓ into a shrunk list", C, 4, "rec", true, down(), C, 3, all, {}, false, false, false, std::nullopt},
        {"↩ on a type", T, 2, {}, true, ret(), N, -1, image, {}, false, false, false, false},
        {"↩ out of range in types", T, 9, {}, true, ret(), T, 9, all, {}, false, false, false, std::nullopt},
        {"↩ on All Collections", C, 0, {}, true, ret(), N, -1, all, {}, false, false, false, false},
        {"↩ on the target row", C, 1, {}, true, ret(), N, -1, all, {}, true, false, false, false},
        {"↩ on a collection", C, 3, {}, true, ret(), N, -1, all, "Home", false, false, false, false},
        {"↩ on a collection, no target", C, 1, {}, false, ret(), N, -1, all, "Work", false, false, false, false},
        {"↩ on New Collection", C, 5, {}, true, ret(), N, -1, all, {}, false, true, false, false},
        {"↩ past a shrunk list", C, 4, "rec", true, ret(), N, -1, all, {}, false, true, false, false},
        {"tab is consumed", C, 2, {}, true, tab(), C, 2, all, {}, false, false, false, std::nullopt},
        {"← goes to the field", C, 2, {}, true, left(), C, 2, all, {}, false, false, false, std::nullopt},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh model per row drops the filter, collection, scope and open editors that the
        // previous key left.
        useCollections({QStringLiteral("Work"), QStringLiteral("Home"), QStringLiteral("Recipes")});
        if (row.target)
            host.tracker.setTarget(kEditor);
        else
            host.tracker.setTarget(std::nullopt);
        // The session is written directly, not through setFilterMenu, which would compute its own
        // highlight. Rows can therefore start from highlights that opening would not give, such as
        // 9 in the types menu.
        host.session.setOpenMenu(row.open);
        host.session.setCollectionFilterText(row.filterText);
        host.session.setMenuHighlight(row.highlight);
        // Cleared so that a true value afterwards can come only from this key.
        host.search = false;
        // Drops the close recorded for the previous row.
        closes.clear();

        press(row.chord);

        EXPECT_EQ(host.session.openMenu(), row.menu);
        if (row.highlightAfter >= 0) {
            EXPECT_EQ(host.session.menuHighlight(), row.highlightAfter);
        }
        EXPECT_EQ(model->search().filter(), row.filter);
        EXPECT_EQ(activeCollectionName(), row.collection);
        // Checks that a scope exists, not which application it names.
        EXPECT_EQ(model->search().sourceScope().has_value(), row.scoped);
        EXPECT_EQ(model->layers().collectionEditorOpen(), row.collectionEditor);
        EXPECT_EQ(model->layers().contextEditorOpen(), row.contextEditor);
        if (row.closedAnimated) {
            // An ASSERT, because first() on an empty list is invalid. A failure here ends the
            // whole test, so later rows do not run.
            ASSERT_EQ(closes.size(), 1);
            EXPECT_EQ(closes.first(), *row.closedAnimated);
            EXPECT_TRUE(host.session.collectionFilterText().isEmpty());
            // Every close from the keyboard hands the keyboard to the search field.
            EXPECT_TRUE(host.search);
        } else {
            EXPECT_TRUE(closes.isEmpty());
        }
    }
}

// Return on "All Collections" resets the kind filter and the scope as well as the collection.
TEST_F(FilterMenuTest, AllCollectionsResetsEveryNarrowing)
{
    host.tracker.setTarget(kEditor);
    model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    model->search().activateCollection(collectionNamed(QStringLiteral("Home")));
    model->search().toggleTargetAppScope(kEditor);
    // The scope command is a toggle, so this makes sure it ended up on before the reset is tested.
    ASSERT_TRUE(model->search().sourceScope());
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    // Opening highlights the current row, which is not All Collections while other narrowings are
    // active.
    host.session.setMenuHighlight(0);
    press(ret());
    EXPECT_EQ(model->search().filter(), ClipboardFilter::all());
    EXPECT_FALSE(model->search().activeCollectionID());
    EXPECT_FALSE(model->search().sourceScope());
}

TEST_F(FilterMenuTest, OpeningLogsItsSpanAndStartsOnTheCurrentRow)
{
    host.tracker.setTarget(kEditor);
    model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Link));
    actions.filterMenu().setFilterMenu(FilterMenu::types);
    // The exact list also fixes the order: the span opens before the state is set.
    EXPECT_EQ(host.perfLines, (QStringList {"OPEN menu-types", "state-set"}));
    EXPECT_EQ(host.session.menuHighlight(), 3);

    // Types → collections: the active collection's row; the focus stays where it is.
    model->search().activateCollectionForCycling(collectionNamed(QStringLiteral("Recipes")));
    // Both logs are emptied so the next checks see the switch alone.
    host.perfLines.clear();
    host.searchWrites.clear();
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    EXPECT_EQ(host.perfLines, (QStringList {"OPEN menu-collections", "state-set"}));
    // Rows are All, target, Work, Home, Recipes, which puts Recipes on 4.
    EXPECT_EQ(host.session.menuHighlight(), 4);
    EXPECT_TRUE(host.searchWrites.isEmpty());

    // Again with a filter: the text stays, the highlight and the count are recomputed.
    host.session.setCollectionFilterText(QStringLiteral("rec"));
    // 99 is a value the recount cannot produce here, so the 0 below proves that the count was
    // computed again.
    host.session.setMenuTargetCount(99);
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    EXPECT_EQ(host.session.collectionFilterText(), QStringLiteral("rec"));
    // With "rec" the rows before Recipes are All and the target, so its row drops from 4 to 2.
    EXPECT_EQ(host.session.menuHighlight(), 2);
    EXPECT_EQ(host.session.menuTargetCount(), 0);

    // Collections → types: the text goes, and the keyboard leaves the collections field for the search field.
    host.collectionField = true;
    actions.filterMenu().setFilterMenu(FilterMenu::types);
    EXPECT_TRUE(host.session.collectionFilterText().isEmpty());
    EXPECT_FALSE(host.collectionField);
    EXPECT_EQ(host.searchWrites, QList<bool> {true});

    // A scope on the paste target starts on its row.
    model->search().clearActiveCollection();
    model->search().toggleTargetAppScope(kEditor);
    EXPECT_EQ(actions.filterMenu().initialMenuHighlight(FilterMenu::collections), 1);
    host.tracker.setTarget(std::nullopt);
    // The scope was not toggled off, but without a target there is no row for it and the highlight
    // falls back to the first.
    EXPECT_EQ(actions.filterMenu().initialMenuHighlight(FilterMenu::collections), 0);
}

TEST_F(FilterMenuTest, TogglingAndClosingWithoutAMenu)
{
    actions.filterMenu().toggleFilterMenu(FilterMenu::types);
    EXPECT_EQ(host.session.openMenu(), FilterMenu::types);
    actions.filterMenu().toggleFilterMenu(FilterMenu::types);
    EXPECT_EQ(host.session.openMenu(), FilterMenu::none);
    // Opening and closing each suppress hover once.
    EXPECT_EQ(loads.hoverSuppressions, 2);
    EXPECT_EQ(closes, QList<bool> {true});

    // A leftover filter text is cleared, and the search field can still be asked for.
    host.session.setCollectionFilterText(QStringLiteral("left"));
    host.collectionField = true;
    host.search = false;
    // The second argument asks for the search field: true sets it here, and false leaves it alone
    // below.
    actions.filterMenu().closeFilterMenu(false, true);
    EXPECT_TRUE(host.session.collectionFilterText().isEmpty());
    EXPECT_FALSE(host.collectionField);
    EXPECT_TRUE(host.search);
    host.search = false;
    actions.filterMenu().closeFilterMenu(true, false);
    EXPECT_FALSE(host.search);
    // Still the one close from the toggle, since closing with no menu open emits no further change
    // to none.
    EXPECT_EQ(closes.size(), 1);
}

TEST_F(FilterMenuTest, WithoutACollectionStoreTheMenuListsNoCollections)
{
    collections.reset();
    contexts.reset();
    // The model must be built again after the stores are gone, so that it is made without them.
    rebuildModel();
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    // All Collections and New Collection remain, which makes row 1 New Collection.
    EXPECT_EQ(actions.filterMenu().menuRowCount(), 2);
    host.session.setMenuHighlight(1);
    press(ret());
    EXPECT_TRUE(model->layers().collectionEditorOpen());
    EXPECT_FALSE(host.session.menuTargetCount());
}

// The paste-target row's count: at once up to 20,000 history items, on the next turn above, and only while the
// collections menu is still open then.
TEST_F(FilterMenuTest, TheTargetCountIsDeferredAboveTwentyThousandItems)
{
    // Gives the target's identifier to items 0, 4, 8 and so on. 20,000 items hold 5,000 of them;
    // 20,001 add index 20,000, the 5,001st.
    const auto fill = [this](qsizetype count) {
        QList<ClipboardEntry> entries = numberedItems(count);
        for (qsizetype i = 0; i < count; i += 4) {
            entries[i].sourceAppBundleID = kEditor.bundleID;
            entries[i].sourceApp = kEditor.bundleID;
        }
        setHistory(entries);
    };
    host.tracker.setTarget(kEditor);
    fill(20000);
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    EXPECT_EQ(host.session.menuTargetCount(), 5000);
    actions.filterMenu().closeFilterMenu(false, true);

    fill(20001);
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    // The 5,000 from the previous opening must not show while the new count is pending.
    EXPECT_FALSE(host.session.menuTargetCount());
    drainMainThread();
    EXPECT_EQ(host.session.menuTargetCount(), 5001);
    // The opening at 20,000 items was counted at once and does not add to this number.
    EXPECT_EQ(actions.filterMenu().deferredTargetCountsApplied(), 1);

    // Switched to types before the turn: nothing is stored. Closed: likewise.
    actions.filterMenu().closeFilterMenu(false, true);
    // Clears the 5,001 so that a count stored by mistake would be noticed.
    host.session.setMenuTargetCount(std::nullopt);
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    actions.filterMenu().setFilterMenu(FilterMenu::types);
    drainMainThread();
    actions.filterMenu().setFilterMenu(FilterMenu::none);
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    actions.filterMenu().closeFilterMenu(true, true);
    // Drained separately for the switched and the closed menu, so each pending count meets its own
    // state.
    drainMainThread();
    EXPECT_FALSE(host.session.menuTargetCount());
    EXPECT_EQ(actions.filterMenu().deferredTargetCountsApplied(), 1);

    // No target: no row and no count.
    host.tracker.setTarget(std::nullopt);
    // A stale count, which opening without a target has to remove.
    host.session.setMenuTargetCount(7);
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    EXPECT_FALSE(host.session.menuTargetCount());
    EXPECT_EQ(actions.filterMenu().menuRowCount(), 5);
}

TEST_F(FilterMenuTest, APasteTargetChangeRecountsOnlyInTheCollectionsMenu)
{
    setHistory({item(QStringLiteral("a"), false, ClipboardContentType::Text, QStringLiteral("org.example.Other"))});
    host.tracker.setTarget(kEditor);
    actions.filterMenu().setFilterMenu(FilterMenu::types);
    host.tracker.setTarget(PasteTargetApp {QStringLiteral("org.example.Other"), QStringLiteral("Other")});
    actions.filterMenu().filterMenuTargetChanged();
    // No count is stored, although the new target is the source of the one history item.
    EXPECT_FALSE(host.session.menuTargetCount());
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    host.tracker.setTarget(kEditor);
    actions.filterMenu().filterMenuTargetChanged();
    // Nothing in the history comes from kEditor, so the recount stores 0, which is distinct from
    // having no count.
    EXPECT_EQ(host.session.menuTargetCount(), 0);
}

TEST_F(FilterMenuTest, AContextCountsItsFreshResults)
{
    const AppContext context = contextFor(kEditor, true);
    // The context has to be in the store before the menu opens, as opening already starts a count.
    contexts->upsert(context);
    setHistory({item(QStringLiteral("a")), item(QStringLiteral("b"))});
    host.tracker.setTarget(kEditor);
    actions.filterMenu().setFilterMenu(FilterMenu::collections);
    drainMainThread();
    // Resolved at once or published later: the count is the context's results, never the source application's.
    actions.filterMenu().refreshMenuTargetCount();
    // Both history items are expected in the context's results. The fallback of -1 turns a missing
    // count into a plain mismatch.
    EXPECT_EQ(host.session.menuTargetCount().value_or(-1), 2);
}
