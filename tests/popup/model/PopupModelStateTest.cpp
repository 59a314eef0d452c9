/*
 * Checks which writes to the popup model emit signals, and what the values derived from its state
 * look like. Most properties sit in parts reached through the model, such as search, selection and
 * results, and their setters emit on every write, equal or not. Inputs of the rows feed one
 * results signal, which falls silent while the UI is suspended. Rows are brought up to date by
 * reading them, and the highlight is published from them afterwards, so the tests keep that order.
 * The last test uses a process-wide paste slot instead of model state alone.
 */
#include "PopupModelTestSupport.h"
#include "paste/BulkPasteHandoff.h"

namespace tovanel::testing {
namespace {

using PopupModelState = PopupModelFixture;

TEST_F(PopupModelState, ConstructionSelectsTheFirstItemOfTheHistoryEvenWhenPinned)
{
    // The fixture's own model stands over an empty history, so there is nothing to select.
    EXPECT_FALSE(model->selection().selectedID().has_value());

    const QList<ClipboardEntry> entries {item("pinned", true), item("recent")};
    setHistory(entries);
    // Construction takes the first item as it is and does not ask for the default row, which would
    // skip the pinned item. The two checks below differ for that reason.
    makeModel();
    EXPECT_EQ(model->selection().selectedID(), entries.first().id);
    EXPECT_EQ(model->selection().defaultSelectionID(), entries.last().id);
}

TEST_F(PopupModelState, EveryWriteOfAnObservedPropertyIsAnnouncedEvenOfAnEqualValue)
{
    // `signal` starts a recorder on the model it is given, and `writeCurrentValue` reads a
    // property and stores it back, so one loop can treat properties of different types and owners
    // alike.
    struct Property {
        const char* name;
        EmissionsOf signal;
        std::function<void(PopupModel&)> writeCurrentValue;
    };
    // Each write stores the value the property already has.
    const std::vector<Property> properties {
        {"query", emissionsOf(&PopupModel::search, &PopupSearch::queryChanged),
            [](PopupModel& m) { m.search().setQuery(m.search().query()); }},
        {"debouncedQuery", emissionsOf(&PopupModel::search, &PopupSearch::debouncedQueryChanged),
            [](PopupModel& m) { m.search().setDebouncedQuery(m.search().debouncedQuery()); }},
        {"compositionQuery", emissionsOf(&PopupModel::search, &PopupSearch::compositionQueryChanged),
            [](PopupModel& m) { m.search().setCompositionQuery(m.search().compositionQuery()); }},
        {"highlightEpoch", emissionsOf(&PopupModel::results, &PopupResults::highlightEpochChanged),
            [](PopupModel& m) { m.results().setHighlightEpoch(m.results().highlightEpoch()); }},
        {"filter", emissionsOf(&PopupModel::search, &PopupSearch::filterChanged),
            [](PopupModel& m) { m.search().setFilter(m.search().filter()); }},
        {"activeCollectionID", emissionsOf(&PopupModel::search, &PopupSearch::activeCollectionIDChanged),
            [](PopupModel& m) { m.search().setActiveCollectionID(m.search().activeCollectionID()); }},
        {"sourceScope", emissionsOf(&PopupModel::search, &PopupSearch::sourceScopeChanged),
            [](PopupModel& m) { m.search().setSourceScope(m.search().sourceScope()); }},
        {"selectedID", emissionsOf(&PopupModel::selection, &PopupSelection::selectedIDChanged),
            [](PopupModel& m) { m.selection().setSelectedID(m.selection().selectedID()); }},
        {"hoveredID", emissionsOf(&PopupModel::selection, &PopupSelection::hoveredIDChanged),
            [](PopupModel& m) { m.selection().setHoveredID(m.selection().hoveredID()); }},
        {"lastInteraction", emissionsOf(&PopupModel::selection, &PopupSelection::lastInteractionChanged),
            [](PopupModel& m) { m.selection().setLastInteraction(m.selection().lastInteraction()); }},
        {"route", emissionsOf(&PopupModel::layers, &PopupLayers::routeChanged),
            [](PopupModel& m) { m.layers().setRoute(m.layers().route()); }},
        {"routeChangeIsHeal", emissionsOf(&PopupModel::layers, &PopupLayers::routeChangeIsHealChanged),
            [](PopupModel& m) { m.layers().setRouteChangeIsHeal(m.layers().routeChangeIsHeal()); }},
        {"listWindowEpoch", emissionsOf(&PopupModel::selection, &PopupSelection::listWindowEpochChanged),
            [](PopupModel& m) { m.selection().setListWindowEpoch(m.selection().listWindowEpoch()); }},
        {"uiSuspended", emissionsOf(&PopupModel::results, &PopupResults::uiSuspendedChanged),
            [](PopupModel& m) { m.results().setUiSuspended(m.results().uiSuspended()); }},
        {"asyncFilterTick", emissionsOf(&PopupModel::results, &PopupResults::asyncFilterTickChanged),
            [](PopupModel& m) { m.results().setAsyncFilterTick(m.results().asyncFilterTick()); }},
        {"browseTick", emissionsOf(&PopupModel::selection, &PopupSelection::browseTickChanged),
            [](PopupModel& m) { m.selection().setBrowseTick(m.selection().browseTick()); }},
        {"keyboardBrowseArmed", emissionsOf(&PopupModel::selection, &PopupSelection::keyboardBrowseArmedChanged),
            [](PopupModel& m) { m.selection().setKeyboardBrowseArmed(m.selection().keyboardBrowseArmed()); }},
        {"lightboxOpen", emissionsOf(&PopupModel::layers, &PopupLayers::lightboxOpenChanged),
            [](PopupModel& m) { m.layers().setLightboxOpen(m.layers().lightboxOpen()); }},
        {"detailFindQuery", emissionsOf(&PopupModel::layers, &PopupLayers::detailFindQueryChanged),
            [](PopupModel& m) { m.layers().setDetailFindQuery(m.layers().detailFindQuery()); }},
        {"cheatSheetTier", emissionsOf(&PopupModel::layers, &PopupLayers::cheatSheetTierChanged),
            [](PopupModel& m) { m.layers().setCheatSheetTier(m.layers().cheatSheetTier()); }},
        {"keepWindowOpen", emissionsOf(&PopupModel::layers, &PopupLayers::keepWindowOpenChanged),
            [](PopupModel& m) { m.layers().setKeepWindowOpen(m.layers().keepWindowOpen()); }},
        {"listResetID", emissionsOf(&PopupModel::listResetIDChanged),
            [](PopupModel& m) { m.setListResetID(m.listResetID()); }},
        {"editingNoteText", emissionsOf(&PopupModel::notes, &PopupNotes::editingNoteTextChanged),
            [](PopupModel& m) { m.notes().setEditingNoteText(m.notes().editingNoteText()); }},
        {"previewRowTruncation", emissionsOf(&PopupModel::selection, &PopupSelection::previewRowTruncationChanged),
            [](PopupModel& m) { m.selection().setPreviewRowTruncation(m.selection().previewRowTruncation()); }},
        {"collectionEditorOpen", emissionsOf(&PopupModel::layers, &PopupLayers::collectionEditorOpenChanged),
            [](PopupModel& m) { m.layers().setCollectionEditorOpen(m.layers().collectionEditorOpen()); }},
        {"contextEditorOpen", emissionsOf(&PopupModel::layers, &PopupLayers::contextEditorOpenChanged),
            [](PopupModel& m) { m.layers().setContextEditorOpen(m.layers().contextEditorOpen()); }},
        {"toast", emissionsOf(&PopupModel::toasts, &PopupToasts::toastChanged),
            [](PopupModel& m) { m.toasts().setToast(m.toasts().toast()); }},
    };
    for (const Property& property : properties) {
        SCOPED_TRACE(property.name);
        // The model is shared by all rounds, so the recorder is made inside the loop, after the
        // writes of earlier properties have been announced.
        const auto emissions = property.signal(*model);
        property.writeCurrentValue(*model);
        property.writeCurrentValue(*model);
        // Two writes must give two signals: not 0 or 1 through suppression or merging, and not 4
        // through a setter that emits twice.
        EXPECT_EQ(emissions->count(), 2);
    }
}

TEST_F(PopupModelState, WritingAPlainFieldMakesNoReaderReadAgain)
{
    QList<int> emitted;
    // The braced list needs pointers of one type, so signals of different classes cannot share a
    // loop; the results signals get their own below.
    for (const auto signal : {&PopupSelection::selectedIDChanged, &PopupSelection::listWindowEpochChanged})
        QObject::connect(&model->selection(), signal, [&emitted] { emitted.append(1); });
    for (const auto signal : {&PopupResults::resultsChanged, &PopupResults::highlightEpochChanged})
        QObject::connect(&model->results(), signal, [&emitted] { emitted.append(1); });
    // These four writes change real state but emit none of the watched signals, so a reader that
    // depends on those signals alone keeps what it read before.
    model->results().setCachedFiltered(items({"a", "b"}));
    model->selection().setWantsScrollToSelection(true);
    model->selection().setGridColumns(6);
    model->pasteFlags().plainText = true;
    EXPECT_TRUE(emitted.isEmpty());
}

TEST_F(PopupModelState, TheEffectiveQueryIsTheCompositionWheneverOneIsPresent)
{
    model->search().setQuery(QStringLiteral("typed"));
    EXPECT_EQ(model->search().effectiveQuery(), QStringLiteral("typed"));
    // An empty composition still counts as present and hides the typed text. Only an absent one
    // falls back to the query, so testing the string for emptiness would be wrong here.
    model->search().setCompositionQuery(QString());
    EXPECT_EQ(model->search().effectiveQuery(), QString());
    model->search().setCompositionQuery(QStringLiteral("にほ"));
    EXPECT_EQ(model->search().effectiveQuery(), QStringLiteral("にほ"));
}

TEST_F(PopupModelState, TheScopeTokensNameTheScopeAndTheContextsState)
{
    const PasteTargetApp editor {QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")};
    // Without a scope neither token exists, which keeps "no scope" distinct from any scope's text.
    EXPECT_FALSE(model->search().scopeIdentityToken().has_value());
    EXPECT_FALSE(model->search().scopeResultsToken().has_value());

    model->search().setSourceScope(PopupModel::SourceScope::forApp(editor));
    EXPECT_EQ(model->search().scopeApp(), editor);
    EXPECT_EQ(model->search().scopeIdentityToken(), QStringLiteral("app:org.gnome.TextEditor"));
    // An application scope depends on nothing in the context store, so its results token needs no
    // more than its identity.
    EXPECT_EQ(model->search().scopeResultsToken(), model->search().scopeIdentityToken());

    const QUuid contextID = QUuid::fromString(QStringLiteral("{6f1e2d3c-4b5a-4978-8a9b-0c1d2e3f4a5b}"));
    model->search().setSourceScope(PopupModel::SourceScope::forContext(contextID, editor));
    // A context scope names an application, but it is not an application scope.
    EXPECT_FALSE(model->search().scopeApp().has_value());
    // The token uses upper case without braces, while QUuid prints lower case with braces, so the
    // ID has to be converted. A token built straight from toString() would not match.
    EXPECT_EQ(model->search().scopeIdentityToken(), QStringLiteral("ctx:6F1E2D3C-4B5A-4978-8A9B-0C1D2E3F4A5B"));
    // No such context: its fingerprint counts 0, the contexts version is the store's.
    EXPECT_EQ(model->search().scopeResultsToken(),
        QStringLiteral("ctx:6F1E2D3C-4B5A-4978-8A9B-0C1D2E3F4A5B:0:%1").arg(contexts->contextsVersion()));

    // This model shares the history but has no context store, so the version part falls back to 0
    // as well and the token ends in ":0:0".
    PopupModel withoutStores(history, nullptr, nullptr);
    withoutStores.search().setSourceScope(PopupModel::SourceScope::forContext(contextID, editor));
    EXPECT_EQ(
        withoutStores.search().scopeResultsToken(), QStringLiteral("ctx:6F1E2D3C-4B5A-4978-8A9B-0C1D2E3F4A5B:0:0"));
}

TEST_F(PopupModelState, ACaptureWhileAQueryIsShownGivesOneResultsSignal)
{
    setHistory(items({"alpha", "beta"}));
    type(QStringLiteral("a"));
    // Confirms the starting rows, so the query is already in effect before counting begins; the
    // signals caused by typing are not part of the measurement.
    ASSERT_EQ(texts(model->results().filteredEntries()), (QStringList {"alpha", "beta"}));

    Emissions results(&model->results(), &PopupResults::resultsChanged);
    history.insertCaptured(item("gamma"));
    // The capture alters both the history and the matching rows, yet readers must be told once.
    // The new item also does not simply go first: under this query it lands between the older two.
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(texts(model->results().filteredEntries()), (QStringList {"alpha", "gamma", "beta"}));
}

TEST_F(PopupModelState, EveryInputOfTheRowsAnnouncesTheResultsButOnlyTheSuspensionCountsWhileHidden)
{
    Emissions results(&model->results(), &PopupResults::resultsChanged);
    model->search().setDebouncedQuery(QStringLiteral("x"));
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Link));
    model->search().setActiveCollectionID(QUuid::createUuid());
    model->search().setSourceScope(std::nullopt);
    model->results().setAsyncFilterTick(1);
    history.insertCaptured(item("new"));
    // Six writes, six signals. Clearing a scope that was never set counts too, since an equal
    // value is still announced. take() also resets the count, so each later check starts from
    // zero.
    EXPECT_EQ(results.take(), 6);
    // Inputs that the rows do not depend on announce nothing.
    model->search().setQuery(QStringLiteral("typed"));
    // The typed query reaches the rows only through its debounced copy, and the selection does not
    // affect which rows exist.
    model->selection().setSelectedID(std::nullopt);
    EXPECT_EQ(results.take(), 0);

    // Suspending is itself announced once. After that the three input changes pass in silence, and
    // the single signal on resuming stands for all of them.
    model->results().setUiSuspended(true);
    EXPECT_EQ(results.take(), 1);
    model->search().setDebouncedQuery(QStringLiteral("y"));
    model->search().setFilter(ClipboardFilter::all());
    history.insertCaptured(item("while hidden"));
    EXPECT_EQ(results.take(), 0);
    model->results().setUiSuspended(false);
    EXPECT_EQ(results.take(), 1);
}

TEST_F(PopupModelState, TheContextStoreCountsOnlyWhileAContextScopeIsSet)
{
    Emissions results(&model->results(), &PopupResults::resultsChanged);
    const AppContext context {QUuid::createUuid(), QStringLiteral("org.example.App"), QStringLiteral("App"),
        QStringLiteral("App"), {}, {}, {}, std::nullopt, false, false, true, Timestamp::fromReferenceSeconds(1)};
    // No scope is set yet, so a change in the context store cannot alter the rows and must not
    // disturb their readers.
    contexts->upsert(context);
    EXPECT_EQ(results.take(), 0);

    model->search().setSourceScope(
        PopupModel::SourceScope::forContext(context.id, {QStringLiteral("org.example.App"), QStringLiteral("App")}));
    // Throws away the signals caused by setting the scope, so that only the rename is counted
    // below.
    results.take();
    AppContext renamed = context;
    renamed.name = QStringLiteral("Renamed");
    contexts->upsert(renamed);
    // A lower bound is enough: the rename has to reach the readers, and the test leaves open how
    // many signals that takes.
    EXPECT_GE(results.take(), 1);
}

TEST_F(PopupModelState, TheHighlightMovesOnlyWhenTheShownRowsQueryChanges)
{
    setHistory(items({"alpha", "alps", "beta"}));
    Emissions highlight(&model->results(), &PopupResults::highlightEpochChanged);

    // Reading the rows comes before publishing throughout this test, because the highlight is
    // taken from the query of the rows last produced. Here that query is empty, as is the
    // highlight, so nothing moves.
    model->results().filteredEntries(); // the empty query's rows: the highlight stays ""
    model->results().publishHighlight();
    EXPECT_EQ(highlight.take(), 0);

    type(QStringLiteral("al"));
    // No explicit publish is needed after type(): the epoch has already moved once for "al".
    EXPECT_EQ(highlight.take(), 1);
    EXPECT_EQ(model->results().rowHighlightQuery(), QStringLiteral("al"));
    // Publishing again for the same rows must change nothing, so callers may repeat it freely.
    model->results().publishHighlight();
    // Other inputs change the key but not its query.
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Text));
    model->results().filteredEntries();
    model->results().publishHighlight();
    // The capture adds a matching row and the filter above altered the key, but both sets of rows
    // still belong to "al". Comparing whole keys instead of queries would move the epoch each
    // time.
    history.insertCaptured(item("alpine"));
    model->results().filteredEntries();
    model->results().publishHighlight();
    EXPECT_EQ(highlight.take(), 0);

    type(QStringLiteral("alp"));
    EXPECT_EQ(highlight.take(), 1);
    EXPECT_EQ(model->results().rowHighlightQuery(), QStringLiteral("alp"));
}

TEST_F(PopupModelState, ClearingThePasteModifiersCancelsTheBulkPasteSlot)
{
    // The slot is shared by the whole process and other code may have used it already, so its
    // generation is compared with an earlier reading and not with a fixed number.
    BulkPasteHandoff& slot = BulkPasteHandoff::shared();
    slot.stash(BulkPastePayload {});
    // Read after the stash, so that only the step made by clearing is measured.
    const qint64 generation = slot.generation();
    model->pasteFlags() = OneShotPasteFlags {true, true, true};

    // One call resets the three flags, empties the slot and raises its generation by one, so a
    // holder of the earlier number can tell that its payload was cancelled.
    model->clearPasteModifiers();

    EXPECT_EQ(model->pasteFlags(), OneShotPasteFlags {});
    EXPECT_FALSE(slot.payload().has_value());
    EXPECT_EQ(slot.generation(), generation + 1);
}

} // namespace
} // namespace tovanel::testing
