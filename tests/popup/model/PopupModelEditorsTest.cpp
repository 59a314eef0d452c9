/*
 * Runs the editors for collections and contexts against the stores and follows each opening, save
 * and deletion through to the layers, the search scope, the selection and the toast. An open
 * editor shows in two places, the edited value and the layer flag, and the tests expect both to
 * change together. A restore can turn an edit away at two levels. The probe on the model's toasts
 * stops it early, with a message and the editor left open, while the probe on a store refuses just
 * the write and logs it, and the popup goes on as if it had been saved.
 */
#include "PopupModelTestSupport.h"
#include "platform/testing/LogCapture.h"

namespace tovanel::testing {
namespace {

const QString editorID = QStringLiteral("org.example.Editor");
// Uses editorID, so it has to stay below it: objects in one source file are initialised in the
// order of their definitions.
const PasteTargetApp editorApp {editorID, QStringLiteral("Editor")};
const PasteTargetApp mailApp {QStringLiteral("org.example.Mail"), QStringLiteral("Mail")};

class PopupModelEditors : public PopupModelFixture {
protected:
    PopupModelEditors()
    {
        rows = numberedItems(5);
        setHistory(rows);
        kept = manualCollection(QStringLiteral("Kept"), {rows[0].id, rows[1].id});
        other = manualCollection(QStringLiteral("Other"), {rows[2].id, rows[3].id});
        collections->add(kept);
        collections->add(other);
        collections->refreshResults(kept.id, Priority::UserInitiated);
        collections->refreshResults(other.id, Priority::UserInitiated);
        context = contextFor(editorApp, true);
        // Ties the collection to the context, so it takes part in the list whenever this context
        // is the scope, even with no collection active. The deletion test relies on this.
        context.collectionIDs = {kept.id};
        // The context store receives pointers to the history and the collection store, so both
        // must exist first. The model comes last because it is made over all of them.
        contexts = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {context}, nullptr);
        makeModel();
    }

    QList<ClipboardEntry> rows;
    // These copies hold the definitions as first stored. Tests compare the stores with them to
    // show that a refused edit wrote nothing.
    SmartCollection kept;
    SmartCollection other;
    AppContext context;
};

TEST_F(PopupModelEditors, SavingAnExistingCollectionMakesItTheActiveOneOnTheFirstRow)
{
    model->search().activateCollection(kept.id);
    // Starts on the second row so that the jump to the first row after saving can be seen.
    model->selection().setSelectedID(rows[1].id);
    model->collectionEditing().openCollectionEditorForID(kept.id);
    ASSERT_TRUE(model->collectionEditing().editing().has_value());
    EXPECT_FALSE(model->collectionEditing().editing()->isNew);
    EXPECT_TRUE(model->layers().collectionEditorOpen());
    SmartCollection renamed = kept;
    renamed.name = QStringLiteral("Kept too");
    model->collectionEditing().saveCollection(renamed);
    EXPECT_FALSE(model->collectionEditing().editing().has_value());
    EXPECT_FALSE(model->layers().collectionEditorOpen());
    EXPECT_EQ(model->search().activeCollectionID(), kept.id);
    EXPECT_EQ(model->selection().selectedID(), rows[0].id);
    EXPECT_EQ(collections->collection(kept.id)->name, "Kept too");

    // This collection is not the active one when its editor opens, so saving has to switch from
    // the first collection to it and put it at the head of the recent ones.
    model->collectionEditing().openCollectionEditorForID(other.id);
    model->collectionEditing().saveCollection(other);
    EXPECT_EQ(model->search().activeCollectionID(), other.id);
    EXPECT_EQ(collections->recentIDs().value(0), other.id);
}

TEST_F(PopupModelEditors, CreatingFromTargetsAddsThemWithAToastWhoseUndoRemovesExactlyThose)
{
    struct Case {
        const char* name;
        // An empty list means that the row acted on is the only target.
        QList<int> marked;
        int actedOn;
        CollectionKind kind;
        // No value means that no toast is expected, as for a smart collection, whose members come
        // from its rule and not from the targets.
        std::optional<QString> message;
    };
    const std::vector<Case> cases {
        {"three marked", {2, 3, 4}, 3, CollectionKind::manual, QStringLiteral("Added 3 clips to New")},
        {"one item", {}, 4, CollectionKind::manual, QStringLiteral("Added to New")},
        {"a smart collection", {2, 3}, 3, CollectionKind::smart, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model drops marks and toasts of the previous case; the collections stay in the
        // store.
        makeModel();
        for (int i : c.marked)
            model->actionTargets().toggleMark(rows[i].id);
        model->collectionEditing().openNewCollectionEditorWithTargets(rows[c.actedOn].id);
        ASSERT_TRUE(model->collectionEditing().editing() && model->collectionEditing().editing()->isNew);
        // The seed already carries the id under which the collection is stored, which is why the
        // lookup by created.id further down finds it.
        SmartCollection created = model->collectionEditing().editing()->seed;
        created.name = QStringLiteral("New");
        created.kind = c.kind;
        // Row 0 is a member set in the editor and never one of the targets. It must outlive the
        // undo, which shows that undo removes the targets and does not reset the collection.
        created.members = {rows[0].id};
        model->collectionEditing().saveCollection(created);
        // Saving a collection made for targets leaves the list as it is, while saving an existing
        // one makes it active.
        EXPECT_FALSE(model->search().activeCollectionID().has_value());
        // The waiting targets are used up in every case, also for the smart collection that cannot
        // take them, so they cannot end up in a collection created later.
        EXPECT_TRUE(model->collectionEditing().pendingMembershipClips().isEmpty());
        if (!c.message) {
            EXPECT_FALSE(model->toasts().toast().has_value());
            continue;
        }
        ASSERT_TRUE(model->toasts().toast().has_value());
        EXPECT_EQ(model->toasts().toast()->message, *c.message);
        EXPECT_EQ(model->toasts().toast()->systemImage, "tray.and.arrow.down.fill");
        EXPECT_FALSE(model->marks().hasMarks());
        // In the first case the members are 0, 2, 3 and 4 before the undo and 0 alone after it.
        model->toasts().runToastUndo();
        EXPECT_EQ(collections->collection(created.id)->members, QList<QUuid> {rows[0].id});
        model->toasts().dismissToast();
    }

    // A collection the store did not take adds nothing: no toast, the marks go all the same.
    makeModel();
    model->actionTargets().toggleMark(rows[1].id);
    model->actionTargets().toggleMark(rows[2].id);
    model->collectionEditing().openNewCollectionEditorWithTargets(rows[1].id);
    SmartCollection refused = model->collectionEditing().editing()->seed;
    refused.name = QStringLiteral("Refused");
    collections->setRestoreInFlightProbe([] { return true; }); // only the store sees the restore
    model->collectionEditing().saveCollection(refused);
    EXPECT_FALSE(model->toasts().toast().has_value());
    EXPECT_FALSE(model->marks().hasMarks());
    EXPECT_FALSE(model->collectionEditing().editing().has_value());
}

TEST_F(PopupModelEditors, ANewAutoCollectionNarrowsTheListToWhatItsRuleMatchesOnceItsPassLands)
{
    setHistory(
        items({QStringLiteral("invoice march"), QStringLiteral("lunch plans"), QStringLiteral("Invoice April")}));
    makeModel();
    model->collectionEditing().openNewCollectionEditor(false);
    SmartCollection created = model->collectionEditing().editing()->seed;
    created.name = QStringLiteral("Invoices");
    created.kind = CollectionKind::smart;
    // The expected list includes "Invoice April", so the match ignores case; "lunch plans" is the
    // entry that has to drop out.
    created.rule = CollectionRule::simple(QStringLiteral("invoice"));
    model->collectionEditing().saveCollection(created);
    model->search().activateCollection(created.id);
    const QStringList expected {QStringLiteral("invoice march"), QStringLiteral("Invoice April")};
    // The rule's pass finishes some time after the activation, so the list is polled instead of
    // read once. On a timeout the texts actually shown are printed.
    EXPECT_TRUE(waitUntil([&] { return texts(model->results().filteredEntries()) == expected; }))
        << texts(model->results().filteredEntries()).join(',').toStdString();
}

TEST_F(PopupModelEditors, DeletingACollectionBoundThroughTheScopeResetsTheSelection)
{
    // The first collection is not active itself; it reaches the list only through the context
    // bound to it.
    model->search().setSourceScope(PopupModel::SourceScope::forContext(context.id, editorApp));
    model->selection().setSelectedID(rows[2].id);
    model->collectionEditing().openCollectionEditorForID(kept.id);
    model->collectionEditing().deleteEditingCollection(kept.id);
    EXPECT_FALSE(collections->collection(kept.id).has_value());
    EXPECT_FALSE(model->collectionEditing().editing().has_value());
    // The list has changed under the selection, so it moves from row 2 to the first entry now
    // shown.
    EXPECT_EQ(model->selection().selectedID(), model->results().filteredEntries().value(0).id);

    // With no scope, the second collection is neither active nor bound to one. Deleting it leaves
    // the selection alone, although row 2 was its member, and needs no open editor.
    model->search().setSourceScope(std::nullopt);
    model->selection().setSelectedID(rows[2].id);
    model->collectionEditing().deleteEditingCollection(other.id);
    EXPECT_EQ(model->selection().selectedID(), rows[2].id);
}

TEST_F(PopupModelEditors, SavingAndDeletingContextsAdjustTheScope)
{
    int closes = 0;
    model->collectionEditing().onContextEditorClosed = [&] { closes += 1; };
    // Closing when no editor is open must not call the callback, or the counts below would be off
    // by one.
    model->collectionEditing().closeContextEditor();
    EXPECT_EQ(closes, 0);

    const auto contextScope = PopupModel::SourceScope::forContext(context.id, editorApp);
    model->search().setSourceScope(contextScope);
    model->collectionEditing().openContextEditorForScope();
    ASSERT_TRUE(model->collectionEditing().editingContext().has_value());
    EXPECT_EQ(model->collectionEditing().editingContext()->id, context.id);
    EXPECT_FALSE(model->collectionEditing().isEditingNewContext());
    EXPECT_TRUE(model->layers().contextEditorOpen());

    // Only its own items now: the context scope becomes the plain application scope.
    AppContext plain = context;
    // Without all clips and without collections the context adds nothing to the application's own
    // items, so its scope would show the same as the application scope that replaces it.
    plain.includesAllClips = false;
    plain.collectionIDs.clear();
    model->collectionEditing().saveContext(plain);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(model->search().sourceScope(), PopupModel::SourceScope::forApp(editorApp));

    // Saving the wider definition again turns the application scope back into the context scope,
    // even though this save did not come from an open editor.
    model->collectionEditing().saveContext(context);
    EXPECT_EQ(closes, 1); // no editor was open
    EXPECT_EQ(model->search().sourceScope(), contextScope);

    // Deleting another context leaves the scope; deleting the scope's own clears it.
    const AppContext mail = contextFor(mailApp, true);
    // Written straight to the store, so a second context exists without becoming the scope.
    contexts->upsert(mail);
    model->collectionEditing().deleteContext(mail.id);
    EXPECT_EQ(model->search().sourceScope(), contextScope);
    model->collectionEditing().openContextEditor(context.id);
    // Deleting the context that is being edited also closes its editor, hence the second call of
    // the callback.
    model->collectionEditing().deleteContext(context.id);
    EXPECT_FALSE(model->search().sourceScope().has_value());
    EXPECT_FALSE(model->collectionEditing().editingContext().has_value());
    EXPECT_EQ(closes, 2);

    // A new context for the target: the scope follows the target first.
    model->collectionEditing().openContextEditorForTargetApp(mailApp);
    EXPECT_EQ(model->search().sourceScope(), PopupModel::SourceScope::forApp(mailApp));
    EXPECT_TRUE(model->collectionEditing().isEditingNewContext());
    // The new context is prefilled from the target: its bundle id, and its own items switched on.
    EXPECT_EQ(model->collectionEditing().editingContext()->appBundleID, mailApp.bundleID);
    EXPECT_TRUE(model->collectionEditing().editingContext()->includesOwnClips);
    model->closeTransientLayersForHide();
    EXPECT_EQ(closes, 3);
    // The first hide closed the editor and raised the count to 3. The second finds nothing open
    // and must not report a closing again.
    model->closeTransientLayersForHide();
    EXPECT_EQ(closes, 3);
}

TEST_F(PopupModelEditors, EveryEditIsRefusedWhileARestoreRuns)
{
    // This is the model's own probe. It returns true for the whole test, so the edits below are
    // stopped before they reach the stores.
    model->toasts().setRestoreInFlightProbe([] { return true; });
    model->search().setSourceScope(PopupModel::SourceScope::forContext(context.id, editorApp));
    model->collectionEditing().openCollectionEditorForID(kept.id);
    // Kept for comparison after each refused edit, to show that the editor's content was left as
    // it was.
    const std::optional<CollectionEditing::EditingCollection> editing = model->collectionEditing().editing();
    // Opening an editor is still allowed during a restore, as the later comparison of
    // editingContext with context shows. Only the writes are turned away.
    model->collectionEditing().openContextEditor(context.id);

    // All edits run on the same model without a reset in between. That works because each one must
    // leave no trace.
    const std::vector<std::pair<const char*, std::function<void()>>> edits {
        {"save collection",
            [&] {
                SmartCollection c = kept;
                c.name = "X";
                model->collectionEditing().saveCollection(c);
            }},
        {"delete collection", [&] { model->collectionEditing().deleteEditingCollection(kept.id); }},
        {"save context",
            [&] {
                AppContext c = context;
                c.name = "X";
                model->collectionEditing().saveContext(c);
            }},
        {"delete context", [&] { model->collectionEditing().deleteContext(context.id); }},
        {"add to collection", [&] { model->actionTargets().addClipsToCollection({rows[4].id}, kept.id); }},
        {"toggle membership", [&] { model->actionTargets().toggleClipMembership(rows[4].id, kept.id); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        model->toasts().dismissToast();
        edit();
        ASSERT_TRUE(model->toasts().toast().has_value());
        EXPECT_EQ(model->toasts().toast()->message, "Restoring a backup — try again in a moment.");
        // A refusal at this level keeps the editors open with their content, while a refusal by
        // the store alone, in the next test, still closes them.
        EXPECT_EQ(model->collectionEditing().editing(), editing);
        EXPECT_EQ(model->collectionEditing().editingContext(), context);
        // Whole values are compared, so a changed name "X" or an added row 4 would both show.
        EXPECT_EQ(collections->collection(kept.id), kept);
        EXPECT_EQ(contexts->context(context.id), context);
    }
}

TEST_F(PopupModelEditors, WhenOnlyTheStoresSeeARestoreTheyRefuseAndLogWhileThePopupCarriesOn)
{
    // Has to exist before the saves, so that it catches the lines the stores log during them.
    LogCapture logs(LogCapture::Stderr::Silence);
    // Both stores see a restore but the model's probe is not set, so the popup does not know about
    // it and passes the edits on.
    collections->setRestoreInFlightProbe([] { return true; });
    contexts->setRestoreInFlightProbe([] { return true; });
    int closes = 0;
    model->collectionEditing().onContextEditorClosed = [&] { closes += 1; };

    model->collectionEditing().openNewCollectionEditor(false);
    SmartCollection created = model->collectionEditing().editing()->seed;
    created.name = QStringLiteral("Refused");
    model->collectionEditing().saveCollection(created);
    // The editor closes although the store holds nothing under this id; the log line is the trace
    // of the refusal that is checked.
    EXPECT_FALSE(model->collectionEditing().editing().has_value());
    EXPECT_FALSE(collections->collection(created.id).has_value());
    EXPECT_TRUE(logs.contains("collections", "add refused: a backup restore is in flight"));

    model->search().setSourceScope(PopupModel::SourceScope::forContext(context.id, editorApp));
    model->collectionEditing().openContextEditor(context.id);
    AppContext plain = context;
    plain.includesAllClips = false;
    plain.collectionIDs.clear();
    // The store keeps the old, wider context, yet the scope falls back to the application, because
    // the decision uses the definition handed in and not the one stored.
    model->collectionEditing().saveContext(plain);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(contexts->context(context.id), context);
    EXPECT_EQ(
        model->search().sourceScope(), PopupModel::SourceScope::forApp(editorApp)); // judged on the saved definition
    EXPECT_TRUE(logs.contains("contexts", "upsert refused: a backup restore is in flight"));
}

TEST_F(PopupModelEditors, SourceApplicationsAreDedupedAndSortedAsTheLanguageSorts)
{
    // An empty argument leaves the field untouched instead of writing an empty string, which gives
    // entries without a bundle id or without a name.
    auto entry = [](const QString& bundleID, const QString& name) {
        ClipboardEntry e = item("x");
        if (!bundleID.isEmpty())
            e.sourceAppBundleID = bundleID;
        if (!name.isEmpty())
            e.sourceApp = name;
        return e;
    };
    // Seven entries shrink to four options. "org.b" and "ORG.B" are one application, and the first
    // name seen, "beta", wins. Without an id the name decides, again ignoring case, so "alpha" and
    // "ALPHA" merge. "org.c" has no name and shows its id, and the entry with neither is left out.
    const QList<ClipboardEntry> entries {entry("org.b", "beta"), entry("ORG.B", "Beta again"), entry("", "alpha"),
        entry("", "ALPHA"), entry("org.c", ""), entry("", ""), entry("org.a", "Beta")};
    const QList<SourceAppOption> options = CollectionEditing::sourceAppOptions(entries);
    // "beta" and "Beta" stay apart because their ids differ. Comparing character codes would put
    // the capital letter first, and sorting by id would put "org.a" first; the expected order does
    // neither.
    const QList<SourceAppOption> expected {{"", "alpha"}, {"org.b", "beta"}, {"org.a", "Beta"}, {"org.c", "org.c"}};
    EXPECT_EQ(options, expected);
}

TEST_F(PopupModelEditors, OpenersSpanTheirPerformanceAndSuppressHoverOnlyForKeys)
{
    QStringList spans;
    int suppressed = 0;
    bool keyEvent = false;
    model->layers().setPerfSpanHook([&](const QString& name) { spans.append(name); });
    model->collectionEditing().setSuppressHoverUntilMouseMoves([&] { suppressed += 1; });
    model->collectionEditing().setKeyEventProbe([&] { return keyEvent; });
    // Gives the first opener a hovered row to clear.
    model->selection().setHoveredID(rows[1].id);
    // The argument ends up in the seed as regexLastUsed. With no key event the hover is cleared,
    // but the suppression callback is not called.
    model->collectionEditing().openNewCollectionEditor(true);
    EXPECT_TRUE(model->collectionEditing().editing()->seed.regexLastUsed);
    EXPECT_FALSE(model->selection().hoveredID().has_value());
    EXPECT_EQ(suppressed, 0);
    // The probe captured this variable by reference, so the next opener already sees a key event
    // and asks for the suppression once.
    keyEvent = true;
    model->collectionEditing().openNewContextEditor(mailApp);
    EXPECT_EQ(suppressed, 1);
    // Without a target this opener reports no span and asks for no suppression, even though the
    // key event is still set. Both records must stay as they were.
    model->collectionEditing().openNewCollectionEditorWithTargets(std::nullopt);
    EXPECT_EQ(spans, (QStringList {"editor", "ctx-editor"}));
    EXPECT_EQ(suppressed, 1);
}

TEST_F(PopupModelEditors, HidingWithOnlyTheFindBarOpenKeepsItsTextAsTheLastNeedle)
{
    model->layers().setDetailFindQuery(QStringLiteral("needle"));
    // An absent query means that the find bar is closed, so its text cannot stay there and is
    // moved to the last needle on hiding.
    model->closeTransientLayersForHide();
    EXPECT_FALSE(model->layers().detailFindQuery().has_value());
    EXPECT_EQ(model->layers().detailFindLastNeedle(), QStringLiteral("needle"));
}

TEST_F(PopupModelEditors, WithoutTheirViewsTheEditorsAndThePickerNeverOpen)
{
    // A window without these views: the commands do nothing, so no unseen layer takes the keyboard or the mouse.
    model->layers().clearInstalledViews();
    model->collectionEditing().openNewCollectionEditor(false);
    model->collectionEditing().openCollectionEditorForID(kept.id);
    model->collectionEditing().openContextEditor(context.id);
    model->collectionEditing().openNewContextEditor(mailApp);
    model->collectionEditing().openAddPicker(rows[0].id);
    // The edited values are checked as well as the layers: a value left behind without a visible
    // editor would make the model believe that an edit is going on.
    EXPECT_FALSE(model->collectionEditing().editing().has_value());
    EXPECT_FALSE(model->collectionEditing().editingContext().has_value());
    EXPECT_FALSE(model->layers().addPickerOpen());
    EXPECT_FALSE(model->layers().hasModalOverlay());

    // One view is given back on the same model, and the command that did nothing before now opens
    // the editor.
    model->layers().installView(PopupView::collectionEditor);
    model->collectionEditing().openCollectionEditorForID(kept.id);
    EXPECT_TRUE(model->collectionEditing().editing().has_value());
}

} // namespace
} // namespace tovanel::testing
