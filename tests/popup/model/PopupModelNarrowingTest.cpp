/*
 * Checks how the popup's search is narrowed by kind filter, active collection and source scope,
 * and what each change does to selection, marks and keyboard browsing. Tests place a starting
 * state with the plain setters of PopupSearch and then call the operation under test. Collections
 * and app contexts come from stores shared with the model, so a test may delete an entry there and
 * ask the model to reconcile itself. Some tests build a second model without one of the stores to
 * cover the missing case.
 */
#include "PopupModelTestSupport.h"

namespace tovanel::testing {
namespace {

// The IDs must be defined before the applications that use them: objects at namespace scope in one
// file are initialised in the order of their definitions.
const QString editorID = QStringLiteral("org.example.Editor");
const QString mailID = QStringLiteral("org.example.Mail");
const PasteTargetApp editorApp {editorID, QStringLiteral("Editor")};
const PasteTargetApp mailApp {mailID, QStringLiteral("Mail")};

class PopupModelNarrowing : public PopupModelFixture {
protected:
    // Rows come first because the collections refer to their IDs. The two collections share no
    // row, so switching between them changes the whole list. Their results are computed here,
    // since adding a collection does not do that by itself.
    PopupModelNarrowing()
    {
        rows = {item("e1", false, ClipboardContentType::Text, editorID),
            item("m1", false, ClipboardContentType::Link, mailID),
            item("e2", false, ClipboardContentType::Image, editorID), item("none")};
        setHistory(rows);
        first = manualCollection(QStringLiteral("First"), {rows[0].id, rows[1].id});
        second = manualCollection(QStringLiteral("Second"), {rows[2].id, rows[3].id});
        collections->add(first);
        collections->add(second);
        collections->refreshResults(first.id, Priority::UserInitiated);
        collections->refreshResults(second.id, Priority::UserInitiated);
        makeModel();
    }

    // Assigning the new store destroys the previous one, so the model is rebuilt right after it to
    // work with the new store.
    void useContexts(const QList<AppContext>& list)
    {
        contexts = std::make_unique<ContextStore>(&history, collections.get(), list, nullptr);
        makeModel();
    }

    // Selects a row other than the first, marks a row and arms keyboard browsing.
    void unsettle()
    {
        const PopupRows shown = model->results().filteredEntries();
        // Two rows are needed, one to select and another to mark. A failed ASSERT returns from
        // this helper only, not from the calling test.
        ASSERT_GE(shown.size(), 2);
        model->selection().setSelectedID(shown[1].id);
        // Marked on marks() directly, because toggleMark() of the action targets would also move
        // the selection set one line above.
        model->marks().toggle(shown[0].id);
        model->selection().setKeyboardBrowseArmed(true);
    }

    QList<ClipboardEntry> rows;
    SmartCollection first;
    SmartCollection second;
};

// Each narrowing is tested with an equal and with a different value. Both must write the value
// once, clear the marks and disarm keyboard browsing; the difference lies in whether the selection
// moves to the first row.
TEST_F(PopupModelNarrowing, EveryNarrowingChangeRunsOneSequenceAndMovesTheSelectionOnlyOnChange)
{
    using Signal = void (PopupSearch::*)();
    // start prepares the model and change is the call under test. signal is the one expected
    // exactly once, changes tells whether the value differs, and recordsUse whether the collection
    // must move to the front of the recent ones.
    struct Case {
        const char* name;
        std::function<void(PopupModel&)> start;
        std::function<void(PopupModel&)> change;
        Signal signal;
        bool changes;
        bool recordsUse;
    };
    const QUuid firstID = first.id;
    // Not computed yet: only a refresh asked of the store gives it results.
    const SmartCollection fresh = manualCollection(QStringLiteral("Fresh"), {rows[2].id, rows[3].id});
    // This is the ID of the collection without results, not that of the fixture's second
    // collection.
    const QUuid secondID = fresh.id;
    const auto textFilter = ClipboardFilter::ofKind(ClipboardContentType::Text);
    // Activating a collection counts as a use even when it is already active, whereas the cycling
    // variant leaves the recent order alone. In the different collection cases the list goes from
    // rows 0 and 1 to rows 2 and 3.
    const std::vector<Case> cases {
        {"filter, equal", [](PopupModel&) {}, [](PopupModel& m) { m.search().changeFilter(ClipboardFilter::all()); },
            &PopupSearch::filterChanged, false, false},
        {"filter, different", [](PopupModel&) {}, [=](PopupModel& m) { m.search().changeFilter(textFilter); },
            &PopupSearch::filterChanged, true, false},
        {"collection, equal", [=](PopupModel& m) { m.search().setActiveCollectionID(firstID); },
            [=](PopupModel& m) { m.search().activateCollection(firstID); }, &PopupSearch::activeCollectionIDChanged,
            false, true},
        {"collection, different", [=](PopupModel& m) { m.search().setActiveCollectionID(firstID); },
            [=](PopupModel& m) { m.search().activateCollection(secondID); }, &PopupSearch::activeCollectionIDChanged,
            true, true},
        {"cycling collection, equal", [=](PopupModel& m) { m.search().setActiveCollectionID(firstID); },
            [=](PopupModel& m) { m.search().activateCollectionForCycling(firstID); },
            &PopupSearch::activeCollectionIDChanged, false, false},
        {"cycling collection, different", [=](PopupModel& m) { m.search().setActiveCollectionID(firstID); },
            [=](PopupModel& m) { m.search().activateCollectionForCycling(secondID); },
            &PopupSearch::activeCollectionIDChanged, true, false},
        {"scope, equal", [](PopupModel&) {}, [](PopupModel& m) { m.search().changeSourceScope(std::nullopt); },
            &PopupSearch::sourceScopeChanged, false, false},
        {"scope, different", [](PopupModel&) {},
            [](PopupModel& m) { m.search().changeSourceScope(PopupModel::SourceScope::forApp(editorApp)); },
            &PopupSearch::sourceScopeChanged, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting and adding it again discards the results that an earlier case had computed.
        // Without this, a later case could pass with no refresh having been requested.
        collections->deleteCollection(fresh.id);
        collections->add(fresh);
        ASSERT_FALSE(collections->allResults().contains(fresh.id));
        makeModel();
        c.start(*model);
        // Runs after start, so that the selected and the marked row are taken from the list that
        // start produced.
        unsettle();
        const std::optional<QUuid> before = model->selection().selectedID();
        // The recent order and the signal counter are captured after the preparation, so the
        // checks below see the effect of change alone.
        const QList<QUuid> recency = collections->recentIDs();
        Emissions written(&model->search(), c.signal);

        c.change(*model);

        EXPECT_EQ(written.count(), 1);
        EXPECT_FALSE(model->selection().keyboardBrowseArmed());
        EXPECT_FALSE(model->marks().hasMarks());
        // The unsettled selection is on the second row, so a move to the first row is visible.
        // With the text filter, for example, it goes from row 1 to row 0, the first text.
        if (c.changes)
            EXPECT_EQ(model->selection().selectedID(), model->results().filteredEntries().first().id);
        else
            EXPECT_EQ(model->selection().selectedID(), before);
        // The results must be there as soon as the call returns; nothing here waits for them.
        if (model->search().activeCollectionID() == fresh.id) {
            EXPECT_TRUE(collections->allResults().contains(fresh.id));
        }
        if (c.recordsUse)
            EXPECT_EQ(collections->recentIDs().value(0), *model->search().activeCollectionID());
        else
            EXPECT_EQ(collections->recentIDs(), recency);
    }
}

TEST_F(PopupModelNarrowing, ClearingWithoutAnActiveCollectionDoesNothingAndResettingAlwaysSelectsTheFirstRow)
{
    // With no active collection, clearing must not run the narrowing sequence, so the mark, the
    // armed browsing and the selected second row all survive.
    unsettle();
    model->search().clearActiveCollection();
    EXPECT_TRUE(model->marks().hasMarks());
    EXPECT_TRUE(model->selection().keyboardBrowseArmed());
    EXPECT_EQ(model->selection().selectedID(), rows[1].id);

    // Nothing is narrowed at this point, yet resetting still clears the marks and selects the
    // first row.
    model->search().resetNarrowing();
    EXPECT_FALSE(model->marks().hasMarks());
    EXPECT_EQ(model->selection().selectedID(), rows[0].id);

    // The three narrowings together leave row 2, the editor's image in the second collection.
    // Resetting has to lift all of them for row 0 to be selected again.
    model->search().setActiveCollectionID(second.id);
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    model->search().setSourceScope(PopupModel::SourceScope::forApp(editorApp));
    model->search().resetNarrowing();
    EXPECT_FALSE(model->search().isNarrowed());
    EXPECT_EQ(model->selection().selectedID(), rows[0].id);
}

TEST_F(PopupModelNarrowing, AnApplicationGetsItsContextOnlyWhenTheContextChangesWhatItShows)
{
    // Variants are copied from one another and so share IDs. That does no harm, because each case
    // passes its context directly and no store looks it up.
    AppContext ownOnly = contextFor(editorApp);
    AppContext nothing = contextFor(editorApp);
    nothing.includesOwnClips = false;
    AppContext nothingBlankRule = nothing;
    // A rule made of white space counts as no rule.
    nothingBlankRule.extraRule = CollectionRule::simple(QStringLiteral(" \n\t"));
    AppContext nothingWithRule = nothing;
    nothingWithRule.extraRule = CollectionRule::simple(QStringLiteral("todo"));
    AppContext ownWithRule = ownOnly;
    ownWithRule.extraRule = CollectionRule::simple(QStringLiteral("todo"));
    AppContext bound = ownOnly;
    bound.collectionIDs = {first.id};
    AppContext kinds = nothing;
    kinds.kinds = {ClipboardContentType::Image};
    AppContext extraApp = ownOnly;
    extraApp.extraApps = {ContextAppSource {mailID, QStringLiteral("Mail")}};

    const auto app = PopupModel::SourceScope::forApp(editorApp);
    struct Case {
        const char* name;
        std::optional<PasteTargetApp> target;
        std::optional<AppContext> context;
        std::optional<PopupModel::SourceScope> expected;
    };
    // A context is chosen when it adds a rule, a collection, a kind or another application. One
    // that shows just the application's own items, or nothing, gives way to the plain application
    // scope, and without an application there is no scope even if a context is passed.
    const std::vector<Case> cases {
        {"no application", std::nullopt, contextFor(editorApp, true), std::nullopt},
        {"no context", editorApp, std::nullopt, app},
        {"own items only", editorApp, ownOnly, app},
        {"nothing", editorApp, nothing, app},
        {"nothing but a blank rule", editorApp, nothingBlankRule, app},
        {"a rule alone", editorApp, nothingWithRule,
            PopupModel::SourceScope::forContext(nothingWithRule.id, editorApp)},
        {"own items with a rule", editorApp, ownWithRule,
            PopupModel::SourceScope::forContext(ownWithRule.id, editorApp)},
        {"a bound collection", editorApp, bound, PopupModel::SourceScope::forContext(bound.id, editorApp)},
        {"a kind", editorApp, kinds, PopupModel::SourceScope::forContext(kinds.id, editorApp)},
        {"another application", editorApp, extraApp, PopupModel::SourceScope::forContext(extraApp.id, editorApp)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PopupSearch::scopeForApp(c.target, c.context), c.expected);
    }
}

TEST_F(PopupModelNarrowing, TheAppScopeShortcutClearsASetScopeAndWithoutATargetOnlyExplains)
{
    const AppContext wide = contextFor(editorApp, true);
    useContexts({wide});

    // A set scope is cleared first, whatever the target: here it belongs to another application
    // and there is no target. The message appears on the next press, when there is nothing left to
    // clear.
    model->search().setSourceScope(PopupModel::SourceScope::forApp(mailApp));
    model->search().toggleTargetAppScope(std::nullopt);
    EXPECT_FALSE(model->search().sourceScope().has_value());
    EXPECT_FALSE(model->toasts().toast().has_value());

    model->search().toggleTargetAppScope(std::nullopt);
    EXPECT_FALSE(model->search().sourceScope().has_value());
    ASSERT_TRUE(model->toasts().toast().has_value());
    EXPECT_EQ(
        model->toasts().toast()->message, "Switch to another app first — this filters by the app you'll paste into");
    EXPECT_EQ(model->toasts().toast()->systemImage, "macwindow");
    EXPECT_EQ(model->toasts().toast()->tint, ToastTint::statusGreen());
    // No undo is offered, as the press changed nothing.
    EXPECT_FALSE(model->toasts().toast()->undo);

    model->search().toggleTargetAppScope(editorApp);
    EXPECT_EQ(model->search().sourceScope(), PopupModel::SourceScope::forContext(wide.id, editorApp));
    // Pressing with a different target clears the editor's scope instead of switching to Mail; a
    // second press sets Mail. It has no context here, so it gets the application scope.
    model->search().toggleTargetAppScope(mailApp);
    EXPECT_FALSE(model->search().sourceScope().has_value());
    model->search().toggleTargetAppScope(mailApp);
    EXPECT_EQ(model->search().sourceScope(), PopupModel::SourceScope::forApp(mailApp));
}

TEST_F(PopupModelNarrowing, AScopeFollowsThePasteTargetByIdentityOnly)
{
    const AppContext wide = contextFor(editorApp, true);
    useContexts({wide});
    const auto contextScope = PopupModel::SourceScope::forContext(wide.id, editorApp);

    // No scope: a new target changes nothing.
    model->search().retargetScopeToPasteTarget(mailApp);
    EXPECT_FALSE(model->search().sourceScope().has_value());

    model->search().setSourceScope(contextScope);
    // Created after the scope was set, so that write is not counted.
    Emissions scopeWrites(&model->search(), &PopupSearch::sourceScopeChanged);
    model->search().retargetScopeToPasteTarget(std::nullopt);
    // The same ID under another name is the same target, so the scope is not even written again.
    model->search().retargetScopeToPasteTarget(PasteTargetApp {editorID, QStringLiteral("Editor (renamed)")});
    EXPECT_EQ(scopeWrites.count(), 0);
    EXPECT_EQ(model->search().sourceScope(), contextScope);

    // The scope is worked out anew for each target: Mail has no context and gets an application
    // scope, and going back to the editor finds its context again.
    model->search().retargetScopeToPasteTarget(mailApp);
    EXPECT_EQ(model->search().sourceScope(), PopupModel::SourceScope::forApp(mailApp));
    model->search().retargetScopeToPasteTarget(editorApp);
    EXPECT_EQ(model->search().sourceScope(), contextScope);
}

TEST_F(PopupModelNarrowing, AContextScopeWhoseContextVanishedFollowsTheCurrentTarget)
{
    const AppContext wide = contextFor(editorApp, true);
    const AppContext mailWide = contextFor(mailApp, true);
    useContexts({wide, mailWide});
    const auto contextScope = PopupModel::SourceScope::forContext(wide.id, editorApp);

    // An application scope and a context that still exists are left alone.
    model->search().setSourceScope(PopupModel::SourceScope::forApp(editorApp));
    // Passing no target makes the check strict: a scope taken for stale would be removed here, as
    // happens at the end for the deleted context.
    model->search().reconcileSourceScopeWithContexts(std::nullopt);
    EXPECT_EQ(model->search().sourceScope(), PopupModel::SourceScope::forApp(editorApp));
    model->search().setSourceScope(contextScope);
    model->search().reconcileSourceScopeWithContexts(std::nullopt);
    EXPECT_EQ(model->search().sourceScope(), contextScope);

    // The replacement follows the current target, not the application of the lost scope, and
    // prefers that target's own context to its application scope.
    contexts->deleteContext(wide.id);
    model->search().reconcileSourceScopeWithContexts(mailApp);
    EXPECT_EQ(model->search().sourceScope(), PopupModel::SourceScope::forContext(mailWide.id, mailApp));

    contexts->deleteContext(mailWide.id);
    model->search().reconcileSourceScopeWithContexts(std::nullopt);
    EXPECT_FALSE(model->search().sourceScope().has_value());

    // Without a context store every context scope is stale and becomes the target's application scope.
    PopupModel bare(history, collections.get(), nullptr);
    bare.search().setSourceScope(contextScope);
    bare.search().reconcileSourceScopeWithContexts(mailApp);
    EXPECT_EQ(bare.search().sourceScope(), PopupModel::SourceScope::forApp(mailApp));
    // The first call clears the scope and the second sets one. With no store to look in, the
    // editor gets its application scope.
    bare.search().toggleTargetAppScope(std::nullopt);
    bare.search().toggleTargetAppScope(editorApp);
    EXPECT_EQ(bare.search().sourceScope(), PopupModel::SourceScope::forApp(editorApp));
}

TEST_F(PopupModelNarrowing, AMissingActiveCollectionIsDropped)
{
    model->search().activateCollection(first.id);
    // Puts the selection on the second row, so that the return to row 0 after the drop can be
    // seen.
    unsettle();
    // The collection still exists, so this call must leave it active.
    model->search().dropMissingActiveCollection();
    EXPECT_EQ(model->search().activeCollectionID(), first.id);
    EXPECT_EQ(model->search().activeCollection()->name, "First");

    collections->deleteCollection(first.id);
    model->search().dropMissingActiveCollection();
    EXPECT_FALSE(model->search().activeCollectionID().has_value());
    EXPECT_EQ(model->selection().selectedID(), rows[0].id);

    // Without a collection store the ID cannot be resolved to a collection, but the search still
    // counts as narrowed, because that is judged by the ID. Dropping then removes it.
    PopupModel bare(history, nullptr, nullptr);
    bare.search().setActiveCollectionID(second.id);
    EXPECT_FALSE(bare.search().activeCollection().has_value());
    EXPECT_TRUE(bare.search().isNarrowed());
    bare.search().dropMissingActiveCollection();
    EXPECT_FALSE(bare.search().activeCollectionID().has_value());
}

TEST_F(PopupModelNarrowing, DerivedAnswers)
{
    struct Grid {
        std::optional<ClipboardContentType> kind;
        bool withCollection;
        bool eligible;
    };
    // The grid is offered for images, files and colours, and an active collection rules it out
    // even for images. No kind filter means no grid.
    const std::vector<Grid> grid {{std::nullopt, false, false}, {ClipboardContentType::Text, false, false},
        {ClipboardContentType::Link, false, false}, {ClipboardContentType::Code, false, false},
        {ClipboardContentType::Image, false, true}, {ClipboardContentType::File, false, true},
        {ClipboardContentType::Color, false, true}, {ClipboardContentType::Image, true, false}};
    for (const Grid& g : grid) {
        SCOPED_TRACE(g.kind ? contentTypeRawValue(*g.kind).toStdString() : "all");
        model->search().setFilter(g.kind ? ClipboardFilter::ofKind(*g.kind) : ClipboardFilter::all());
        model->search().setActiveCollectionID(g.withCollection ? std::optional(first.id) : std::nullopt);
        EXPECT_EQ(model->search().isGridEligible(), g.eligible);
    }

    model->search().resetNarrowing();
    EXPECT_FALSE(model->search().isNarrowed());
    // Text still being composed in an input method narrows the list before it is committed. It is
    // removed again before the scope is set, so that each is shown to narrow by itself.
    model->search().setCompositionQuery(QStringLiteral("か"));
    EXPECT_TRUE(model->search().isNarrowed());
    model->search().setCompositionQuery(std::nullopt);
    model->search().setSourceScope(PopupModel::SourceScope::forApp(mailApp));
    EXPECT_TRUE(model->search().isNarrowed());

    // This item has a source ID that is present but empty, unlike the item without any source.
    // Looking up the empty ID finds just this one, and IDs are compared with case, so the
    // upper-case form finds none.
    ClipboardEntry emptySource = item("empty source");
    emptySource.sourceAppBundleID = QString();
    setHistory({rows[0], rows[1], rows[2], rows[3], emptySource});
    EXPECT_EQ(model->search().clipCountFromApp(editorID), 2);
    EXPECT_EQ(model->search().clipCountFromApp(editorID.toUpper()), 0);
    EXPECT_EQ(model->search().clipCountFromApp(QString()), 1);
}

TEST_F(PopupModelNarrowing, CyclingFollowsTheFrozenRingAndStopsAtBothEnds)
{
    SmartCollection third = manualCollection(QStringLiteral("Third"), {rows[0].id});
    collections->add(third);
    // Used last before the freeze, so the second collection must lead the ring.
    collections->touchRecent(second.id);
    collections->freezeCycleRing();
    collections->touchRecent(first.id); // a use after the freeze does not reorder the ring
    const QList<QUuid> frozen {
        collections->cycleRing()[0].id, collections->cycleRing()[1].id, collections->cycleRing()[2].id};
    ASSERT_EQ(frozen.first(), second.id);
    // Taken after both uses above, so the later comparison shows that cycling records none.
    const QList<QUuid> recency = collections->recentIDs();

    model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Text));
    model->search().cycleCollection(1);
    EXPECT_EQ(model->search().activeCollectionID(), frozen[0]);
    EXPECT_EQ(model->selection().selectedID(), model->results().filteredEntries().value(0).id);
    // From position 0 a step of 5 would reach 5; it is held at 2, the last of three. One more step
    // from there writes nothing.
    model->search().cycleCollection(5);
    EXPECT_EQ(model->search().activeCollectionID(), frozen[2]);
    Emissions writes(&model->search(), &PopupSearch::activeCollectionIDChanged);
    model->search().cycleCollection(1);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(collections->recentIDs(), recency);

    // Back before the first: with a scope only the collection goes; without one the kind filter goes too.
    model->search().setSourceScope(PopupModel::SourceScope::forApp(editorApp));
    // From position 2 a step of -10 ends before the first collection, which means no active
    // collection rather than a wrap to the end.
    model->search().cycleCollection(-10);
    EXPECT_FALSE(model->search().activeCollectionID().has_value());
    EXPECT_FALSE(model->search().filter().isAll());
    EXPECT_TRUE(model->search().sourceScope().has_value());

    model->search().setSourceScope(std::nullopt);
    // One step forward and one back leave no collection, and with no scope set the text filter
    // from the start is removed as well.
    model->search().cycleCollection(1);
    model->search().cycleCollection(-1);
    EXPECT_FALSE(model->search().activeCollectionID().has_value());
    EXPECT_TRUE(model->search().filter().isAll());
    // Empties the counter, so the check below covers just the step back taken when no collection
    // is active.
    writes.take();
    model->search().cycleCollection(-1);
    EXPECT_EQ(writes.count(), 0);
}

} // namespace
} // namespace tovanel::testing
