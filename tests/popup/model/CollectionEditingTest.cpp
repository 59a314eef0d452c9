/*
 * Drives CollectionEditing over real stores, layers and marks, while the selection and the action
 * targets are closures that write to string logs. Signals, performance spans and hover calls land
 * in one list, events, so a single comparison checks both what was announced and in which order.
 * What a picker commit does to items lands in calls instead. The closures read the fixture's
 * fields when they are called, so a test steers them by assigning selected or targets before it
 * acts.
 */
#include "popup/model/collections/CollectionEditing.h"

#include "PopupModelTestSupport.h"
#include "platform/testing/ManualClock.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/results/PopupResults.h"
#include "popup/model/results/PopupSearch.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/model/toasts/PopupToasts.h"

namespace tovanel::testing {
namespace {

// The picker and the editors on their own, over real stores and owners, with the selection and the action targets
// recorded: what each write announces and in which order, and which way a commit of the picker reaches the items.
class CollectionEditingTest : public ::testing::Test {
protected:
    // Sets up four history items and one manual collection, "Ideas", then connects the recorders.
    // The clock is replaced before a test creates anything, which is what lets creation dates be
    // compared with clock.now() exactly.
    CollectionEditingTest()
    {
        // The entries go in before the ids are gathered: ids[n] is the row n that the tests and
        // the "toggle n" log lines speak of.
        history.setEntries(numberedItems(4));
        for (const ClipboardEntry& entry : history.entries())
            ids.append(entry.id);
        ideas = manualCollection(QStringLiteral("Ideas"));
        collections->add(ideas);
        editing.setClock(clock);
        // Builds a slot that appends a fixed name. The name is captured as a bare pointer, which
        // is fine for the string literals passed below but not for a temporary string.
        const auto record
            = [this](const char* name) { return [this, name] { events.append(QString::fromLatin1(name)); }; };
        QObject::connect(&editing, &CollectionEditing::addPickerQueryChanged, record("addPickerQuery"));
        QObject::connect(&editing, &CollectionEditing::addPickerHighlightChanged, record("addPickerHighlight"));
        QObject::connect(&editing, &CollectionEditing::editingChanged, record("editing"));
        QObject::connect(&editing, &CollectionEditing::editingContextChanged, record("editingContext"));
        QObject::connect(&layers, &PopupLayers::addPickerOpenChanged, record("addPickerOpen"));
        QObject::connect(&layers, &PopupLayers::collectionEditorOpenChanged, record("collectionEditorOpen"));
        QObject::connect(&layers, &PopupLayers::contextEditorOpenChanged, record("contextEditorOpen"));
        // Spans share the list with the signals, so "span editor" standing first in an expectation
        // means the span is reported before the hover is dropped and the editor announced.
        layers.setPerfSpanHook([this](const QString& name) { events.append(QStringLiteral("span ") + name); });
        editing.setSuppressHoverUntilMouseMoves([this] { events.append(QStringLiteral("suppressHover")); });
    }

    // The hover recorder ignores the id it is given, so the tests pin when the hover is written
    // and not its value. A reset of the selection would show up as an extra entry and fail the
    // comparison.
    PopupSelectionAccess recordedSelection()
    {
        PopupSelectionAccess access;
        access.selectedID = [this] { return selected; };
        access.setHoveredID = [this](std::optional<QUuid>) { events.append(QStringLiteral("hovered")); };
        access.resetSelectionToFirst = [this] { events.append(QStringLiteral("resetSelection")); };
        return access;
    }

    // Stands in for the item actions and changes no membership and no marks. Any mark that
    // disappears during a commit was therefore removed by the commit itself. The toggle also logs
    // whether marks exist at the moment of the call, which tells clearing them afterwards from
    // clearing them too early.
    PopupActionTargetsAccess recordedTargets()
    {
        PopupActionTargetsAccess access;
        access.actionTargetIDs = [this](const QUuid& id) { return targets.isEmpty() ? QList<QUuid> {id} : targets; };
        access.toggleClipMembership = [this](const QUuid& id, const QUuid& collection) {
            calls.append(QStringLiteral("toggle %1 %2 marked=%3")
                             .arg(ids.indexOf(id))
                             .arg(nameOf(collection))
                             .arg(marks.hasMarks() ? 1 : 0));
        };
        access.addClipsToCollection = [this](const QList<QUuid>& clips, const QUuid& collection) {
            calls.append(QStringLiteral("add %1 to %2").arg(clips.size()).arg(nameOf(collection)));
        };
        return access;
    }

    // Looks the name up in the store at call time. A collection that is not stored yet comes out
    // as "?", so a logged "Trip" proves it was added before the item action ran.
    QString nameOf(const QUuid& collectionID) const
    {
        const std::optional<SmartCollection> collection = collections->collection(collectionID);
        return collection ? collection->name : QStringLiteral("?");
    }

    // Declaration order matters from here on: later members take references or raw pointers to
    // earlier ones, so they must be built after them and destroyed before them. The editing object
    // uses nearly all the others and has to stay below them.
    ClipboardStore history;
    std::unique_ptr<CollectionStore> collections
        = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {}, nullptr);
    std::unique_ptr<ContextStore> contexts
        = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, nullptr);
    ManualClock clock;
    MarksModel marks;
    PopupLayers layers;
    PopupToasts toasts {history};
    PopupSearch search {history, collections.get(), contexts.get(), toasts};
    PopupResults results {history, collections.get(), contexts.get(), search, layers};
    std::optional<QUuid> selected;
    QList<QUuid> targets; // what an action on a row applies to; the row alone when empty
    QStringList events;
    QStringList calls;
    CollectionEditing editing {history, collections.get(), contexts.get(), {layers, toasts, search, results, marks},
        recordedSelection(), recordedTargets()};
    QList<QUuid> ids;
    SmartCollection ideas;
};

// Runs the cases on one fixture, in table order, so a case starts from what the previous ones left
// open. The first two write back the value already held and still expect an announcement: these
// setters do not swallow equal writes.
TEST_F(CollectionEditingTest, EachWriteIsAnnouncedBeforeTheLayersHearOfIt)
{
    const struct {
        const char* name;
        std::function<void()> write;
        // The full sequence, compared as a whole: a missing, extra or swapped announcement fails
        // the case. For the editors the value's own signal must come before the layer's, so a
        // listener to the layer already finds the new value.
        QStringList expected;
    } cases[] {
        {"picker text", [this] { editing.setAddPickerQuery(editing.addPickerQuery()); }, {"addPickerQuery"}},
        {"picker highlight", [this] { editing.setAddPickerHighlight(editing.addPickerHighlight()); },
            {"addPickerHighlight"}},
        {"no collection editor", [this] { editing.setEditing(std::nullopt); }, {"editing", "collectionEditorOpen"}},
        {"no context editor", [this] { editing.setEditingContext(std::nullopt); },
            {"editingContext", "contextEditorOpen"}},
        {"the picker opens with its text and highlight reset, the hover off", [this] { editing.openAddPicker(ids[1]); },
            {"hovered", "addPickerQuery", "addPickerHighlight", "addPickerOpen"}},
        {"a new collection", [this] { editing.openNewCollectionEditor(false); },
            {"span editor", "hovered", "editing", "collectionEditorOpen"}},
        {"a new context",
            [this] {
                editing.openNewContextEditor({QStringLiteral("org.example.Mail"), QStringLiteral("Mail")});
            },
            {"span ctx-editor", "hovered", "editingContext", "contextEditorOpen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what earlier cases logged, leaving just the announcements of this one write.
        events.clear();
        c.write();
        EXPECT_EQ(events, c.expected);
    }
    // A collection made in an editor is dated by the owner's clock.
    EXPECT_EQ(editing.editing()->seed.createdAt, clock.now());
    // Both dates are read from what the last two cases left in the editors. A case added after
    // them that closes an editor would leave an empty optional to dereference here.
    EXPECT_EQ(editing.editingContext()->createdAt, clock.now());
}

// Commits the picker opened on row 1 and follows which action it reaches: a single target is
// toggled, several go through the bulk add. With rows 1 and 2 as targets the log must read "add 2
// to Ideas" and hold no toggle.
TEST_F(CollectionEditingTest, ACommitReachesTheItemsThroughTheActionTargets)
{
    const struct {
        const char* name;
        QList<int> marked; // rows marked before the commit
        QList<int> targeted; // what an action on row 1 applies to; row 1 alone when empty
        // An empty text commits the highlighted collection; "  Trip " must yield a collection
        // named "Trip", without the surrounding spaces.
        QString query;
        QStringList expected;
        // The marks go after a toggle but survive the bulk add, where the commit leaves them to
        // the action it calls.
        bool marksAfter;
    } cases[] {
        {"one item toggles its membership", {}, {}, "", {"toggle 1 Ideas marked=0"}, false},
        {"the only marked item toggles, then the marks go", {1}, {}, "", {"toggle 1 Ideas marked=1"}, false},
        {"several go through the bulk add", {1, 2}, {1, 2}, "", {"add 2 to Ideas"}, true},
        {"the create row makes the collection first", {}, {}, "  Trip ", {"toggle 1 Trip marked=0"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The bulk case leaves its marks and targets behind. Without clearing both, the create
        // case after it would add two items instead of toggling one.
        marks.clear();
        targets.clear();
        for (int row : c.marked)
            marks.toggle(ids[row]);
        for (int row : c.targeted)
            targets.append(ids[row]);
        // Opening resets the text and the highlight, so both have to be set after it or they would
        // be lost.
        editing.openAddPicker(ids[1]);
        editing.setAddPickerQuery(c.query);
        // Ideas is the sole collection until the create case runs, so at most row 0 is a
        // collection and 1 lies past it, whether or not the text filters Ideas out. The create
        // case stays last because Trip adds a second row.
        editing.setAddPickerHighlight(c.query.isEmpty() ? 0 : 1); // past the rows: the create row
        editing.commitAddToCollectionPicker();
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(marks.hasMarks(), c.marksAfter);
        EXPECT_FALSE(layers.addPickerOpen());
        EXPECT_FALSE(editing.addPickerClip().has_value());
    }
    // Kept in a local list because the iterators below point into it; two separate calls to
    // collections() could give the search ends of different lists.
    const QList<SmartCollection> all = collections->collections();
    const auto trip = std::find_if(
        all.cbegin(), all.cend(), [](const SmartCollection& c) { return c.name == QStringLiteral("Trip"); });
    // Stops the test here when nothing was found, before the end iterator is dereferenced.
    ASSERT_NE(trip, all.cend());
    EXPECT_EQ(trip->createdAt, clock.now()); // dated by the owner's clock
}

// Tries the three states of the selection in turn: none, an id the history does not know, and a
// real row. The first two must leave the picker closed, and the third must open it for that very
// item.
TEST_F(CollectionEditingTest, ThePickerForTheSelectionNeedsASelectedItemOfTheHistory)
{
    editing.openAddPickerForSelection();
    EXPECT_FALSE(layers.addPickerOpen());
    selected = QUuid::createUuid(); // not in the history
    editing.openAddPickerForSelection();
    EXPECT_FALSE(layers.addPickerOpen());
    selected = ids[2];
    editing.openAddPickerForSelection();
    EXPECT_TRUE(layers.addPickerOpen());
    EXPECT_EQ(editing.addPickerClip(), ids[2]);
}

} // namespace
} // namespace tovanel::testing
