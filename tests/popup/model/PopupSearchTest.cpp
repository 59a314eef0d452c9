/*
 * Checks what the popup's search announces when its text, kind, collection or source scope
 * changes, and in which order. A plain setter emits the property's signal, followed by
 * rowsInputChanged if the rows depend on that property. The narrowing operations build on such
 * writes and then emit narrowingChanged with a value that tells the rest of the popup what to do
 * next. The fixture keeps the two apart: property signals go to events by name, follow-ups go to
 * followUps.
 */
#include "popup/model/results/PopupSearch.h"

#include "PopupOwnersTestSupport.h"

#include <vector>

namespace tovanel::testing {
namespace {

// Two applications, so that a scope or a count for one can be told from the other.
const PasteTargetApp editorApp {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};
const PasteTargetApp mailApp {QStringLiteral("org.example.Mail"), QStringLiteral("Mail")};
using After = PopupSearch::AfterNarrowing;

// The search on its own, over real stores and without the model: what each write and each narrowing operation
// announces, and in which order.
class PopupSearchTest : public PopupStoresTest {
protected:
    PopupSearchTest()
    {
        // Two items from the editor and one from the mail application, each of a different kind;
        // the counts by application and by kind below rely on this mix.
        history.setEntries({item("e1", false, ClipboardContentType::Text, editorApp.bundleID),
            item("m1", false, ClipboardContentType::Link, mailApp.bundleID),
            item("e2", false, ClipboardContentType::Image, editorApp.bundleID)});
        // The members are ids read back from the store, so the entries have to be set before the
        // collections are built.
        first = manualCollection(QStringLiteral("First"), {history.entries().at(0).id});
        second = manualCollection(QStringLiteral("Second"), {history.entries().at(1).id});
        collections->add(first);
        collections->add(second);
        // Called once both collections are in the store, as the cycling cases below step from no
        // collection onto one and back off again.
        collections->freezeCycleRing();
        // Connected last, so nothing from the setup ends up in the recorded lists.
        connectRecorder();
    }

    void connectRecorder()
    {
        // Makes one slot for each signal. The name is captured as a pointer, which holds because
        // string literals live as long as the program.
        const auto record
            = [this](const char* name) { return [this, name] { events.append(QString::fromLatin1(name)); }; };
        QObject::connect(&search, &PopupSearch::queryChanged, record("query"));
        QObject::connect(&search, &PopupSearch::debouncedQueryChanged, record("debouncedQuery"));
        QObject::connect(&search, &PopupSearch::compositionQueryChanged, record("compositionQuery"));
        QObject::connect(&search, &PopupSearch::filterChanged, record("filter"));
        QObject::connect(&search, &PopupSearch::activeCollectionIDChanged, record("activeCollectionID"));
        QObject::connect(&search, &PopupSearch::sourceScopeChanged, record("sourceScope"));
        QObject::connect(&search, &PopupSearch::rowsInputChanged, record("rowsInput"));
        // Kept out of events, so the expected lists of property signals stay free of follow-ups.
        QObject::connect(&search, &PopupSearch::narrowingChanged, [this](After after) { followUps.append(after); });
    }

    PopupSearch search {history, collections.get(), contexts.get(), toasts};
    SmartCollection first;
    SmartCollection second;
    QStringList events;
    QList<After> followUps;
};

TEST_F(PopupSearchTest, EveryWriteIsAnnouncedAndAnInputOfTheRowsIsFollowedByRowsInputChanged)
{
    // Each case writes back the value already held, which shows that the setters announce without
    // comparing. The typed and the composing text do not feed the rows directly, so no rowsInput
    // follows them.
    const struct {
        std::function<void(PopupSearch&)> writeCurrentValue;
        QStringList expected;
    } cases[] {
        {[](PopupSearch& s) { s.setQuery(s.query()); }, {"query"}},
        {[](PopupSearch& s) { s.setCompositionQuery(s.compositionQuery()); }, {"compositionQuery"}},
        {[](PopupSearch& s) { s.setDebouncedQuery(s.debouncedQuery()); }, {"debouncedQuery", "rowsInput"}},
        {[](PopupSearch& s) { s.setFilter(s.filter()); }, {"filter", "rowsInput"}},
        {[](PopupSearch& s) { s.setActiveCollectionID(s.activeCollectionID()); }, {"activeCollectionID", "rowsInput"}},
        {[](PopupSearch& s) { s.setSourceScope(s.sourceScope()); }, {"sourceScope", "rowsInput"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.first().toStdString());
        events.clear();
        c.writeCurrentValue(search);
        EXPECT_EQ(events, c.expected);
        // followUps is not cleared between the cases, so a follow-up from an earlier one would
        // show here as well.
        EXPECT_TRUE(followUps.isEmpty()); // the plain setters are the writes alone
    }
}

TEST_F(PopupSearchTest, EachNarrowingOperationNamesWhatFollowsAfterItsWrite)
{
    // Local copies, so the lambdas below capture the ids by value and not the fixture through
    // this.
    const QUuid firstID = first.id;
    const QUuid secondID = second.id;
    // An id that no stored collection has, standing for one deleted while it was active.
    const QUuid goneID = QUuid::createUuid();
    const auto text = ClipboardFilter::ofKind(ClipboardContentType::Text);
    // start brings the search into position and may be empty; change is the operation under test.
    // Setting an equal filter or collection again gives EndBrowse alone, a different one gives
    // EndBrowseAndReset. Some operations emit two follow-ups, and their order is part of the
    // expectation.
    const struct {
        const char* name;
        std::function<void(PopupSearch&)> start;
        std::function<void(PopupSearch&)> change;
        QList<After> expected;
    } cases[] {
        {"filter, equal", {}, [](PopupSearch& s) { s.changeFilter(ClipboardFilter::all()); }, {After::EndBrowse}},
        {"filter, different", {}, [=](PopupSearch& s) { s.changeFilter(text); }, {After::EndBrowseAndReset}},
        {"collection, equal", [=](PopupSearch& s) { s.setActiveCollectionID(firstID); },
            [=](PopupSearch& s) { s.activateCollection(firstID); }, {After::EndBrowse}},
        {"collection, different", {}, [=](PopupSearch& s) { s.activateCollection(secondID); },
            {After::EndBrowseAndReset}},
        {"cycling collection, different", {}, [=](PopupSearch& s) { s.activateCollectionForCycling(firstID); },
            {After::EndBrowseAndReset}},
        {"clear without a collection", {}, [](PopupSearch& s) { s.clearActiveCollection(); }, {}},
        {"clear a collection", [=](PopupSearch& s) { s.setActiveCollectionID(firstID); },
            [](PopupSearch& s) { s.clearActiveCollection(); }, {After::EndBrowseAndReset}},
        {"scope, different", {}, [](PopupSearch& s) { s.changeSourceScope(PopupSourceScope::forApp(editorApp)); },
            {After::EndBrowseAndReset}},
        {"reset without a scope", {}, [](PopupSearch& s) { s.resetNarrowing(); },
            {After::EndBrowse, After::ClearMarksAndReset}},
        {"reset with a scope", [](PopupSearch& s) { s.setSourceScope(PopupSourceScope::forApp(mailApp)); },
            [](PopupSearch& s) { s.resetNarrowing(); }, {After::EndBrowseAndReset, After::ClearMarksAndReset}},
        {"cycle onto a collection", {}, [](PopupSearch& s) { s.cycleCollection(1); }, {After::Reset}},
        {"cycle before the first, no scope", [=](PopupSearch& s) { s.cycleCollection(1); },
            [](PopupSearch& s) { s.cycleCollection(-1); }, {After::EndBrowse, After::ClearMarksAndReset}},
        {"cycle before the first, with a scope",
            [=](PopupSearch& s) {
                // With a scope set, stepping back off the first collection gives a single
                // EndBrowseAndReset, where the same step without a scope gives EndBrowse and then
                // ClearMarksAndReset.
                s.setSourceScope(PopupSourceScope::forApp(mailApp));
                s.cycleCollection(1);
            },
            [](PopupSearch& s) { s.cycleCollection(-1); }, {After::EndBrowseAndReset}},
        {"drop a collection still there", [=](PopupSearch& s) { s.setActiveCollectionID(firstID); },
            [](PopupSearch& s) { s.dropMissingActiveCollection(); }, {}},
        {"drop a collection gone", [=](PopupSearch& s) { s.setActiveCollectionID(goneID); },
            [](PopupSearch& s) { s.dropMissingActiveCollection(); }, {After::Reset}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain setters bring every case back to an unnarrowed search without emitting a
        // follow-up.
        search.setFilter(ClipboardFilter::all());
        search.setActiveCollectionID(std::nullopt);
        search.setSourceScope(std::nullopt);
        // Calling an empty std::function throws, so cases without a preparation skip this step.
        if (c.start)
            c.start(search);
        // Cleared after start, because some preparations cycle onto a collection and emit a
        // follow-up of their own.
        followUps.clear();
        c.change(search);
        // As vectors: Qt's comparison of two empty lists hands memcmp null pointers, which the sanitizer reports.
        EXPECT_EQ(std::vector<After>(followUps.cbegin(), followUps.cend()),
            std::vector<After>(c.expected.cbegin(), c.expected.cend()));
    }
}

TEST_F(PopupSearchTest, TheFollowUpComesAfterThePropertysSignalAndTheRowsInput)
{
    // Writes into the same list as the property signals, so one comparison gives the order across
    // all three.
    QObject::connect(&search, &PopupSearch::narrowingChanged, [this] { events.append(QStringLiteral("follow")); });
    search.activateCollection(first.id);
    EXPECT_EQ(events, (QStringList {"activeCollectionID", "rowsInput", "follow"}));
    // The use is recorded and the results asked for before the rest of the popup follows.
    EXPECT_EQ(collections->recentIDs().value(0), first.id);
    EXPECT_TRUE(collections->allResults().contains(first.id));
}

TEST_F(PopupSearchTest, TheComposingTextCountsAsNarrowingButNotAsASearchToReset)
{
    search.setQuery(QStringLiteral("typed"));
    EXPECT_EQ(search.effectiveQuery(), QStringLiteral("typed"));
    // A composition that is present but empty wins over the typed text. The effective query is
    // then empty, so the search does not count as narrowed, while "typed" is still in the field
    // and leaves something to reset.
    search.setCompositionQuery(QString());
    EXPECT_EQ(search.effectiveQuery(), QString()); // an empty composition still stands for the text
    EXPECT_FALSE(search.isNarrowed());
    EXPECT_TRUE(search.hasNarrowingOrSearch());

    search.setQuery(QString());
    // The reverse case: the composing text alone narrows, but the field is empty, so there is no
    // search to reset.
    search.setCompositionQuery(QStringLiteral("かな"));
    EXPECT_TRUE(search.isNarrowed());
    EXPECT_FALSE(search.hasNarrowingOrSearch());
}

TEST_F(PopupSearchTest, TheScopeNamesItsApplicationOnlyForAnApplicationScope)
{
    EXPECT_FALSE(search.scopeApp().has_value());
    EXPECT_FALSE(search.scopeIdentityToken().has_value());
    search.setSourceScope(PopupSourceScope::forApp(editorApp));
    EXPECT_EQ(search.scopeApp(), editorApp);
    // The token is the prefix "app:" followed by the bundle identifier. For an application scope
    // the same token also stands for its results.
    EXPECT_EQ(search.scopeIdentityToken(), QStringLiteral("app:org.example.Editor"));
    EXPECT_EQ(search.scopeResultsToken(), search.scopeIdentityToken());
    // Counts "e1" and "e2"; "m1" came from the mail application.
    EXPECT_EQ(search.clipCountFromApp(editorApp.bundleID), 2);

    // This scope carries the editor as well, yet scopeApp stays empty, so code that needs an
    // application scope cannot mistake a context for one. Its results token also differs from its
    // identity token.
    search.setSourceScope(PopupSourceScope::forContext(QUuid::createUuid(), editorApp));
    EXPECT_FALSE(search.scopeApp().has_value());
    EXPECT_NE(search.scopeResultsToken(), search.scopeIdentityToken());
}

TEST_F(PopupSearchTest, TheCountsByKindFollowTheHistorysVersion)
{
    QHash<ClipboardFilter, qint64> counts = search.countsByFilter();
    EXPECT_EQ(counts.value(ClipboardFilter::all()), 3);
    EXPECT_EQ(counts.value(ClipboardFilter::ofKind(ClipboardContentType::Image)), 1);
    // value() gives 0 for a kind without items, whether or not the table has an entry for it.
    EXPECT_EQ(counts.value(ClipboardFilter::ofKind(ClipboardContentType::Color)), 0);

    // Replacing the history must bring fresh counts: the image counted above is gone, so a table
    // kept from the first call would still say 1.
    history.setEntries({item("only")});
    counts = search.countsByFilter();
    EXPECT_EQ(counts.value(ClipboardFilter::all()), 1);
    EXPECT_EQ(counts.value(ClipboardFilter::ofKind(ClipboardContentType::Image)), 0);
}

TEST_F(PopupSearchTest, TheAppFilterWithoutATargetExplainsItselfInAToast)
{
    // With neither a target nor a scope there is nothing to filter by, so the scope stays unset
    // and the toast is the only effect checked.
    search.toggleTargetAppScope(std::nullopt);
    ASSERT_TRUE(toasts.toast().has_value());
    EXPECT_FALSE(search.sourceScope().has_value());

    search.toggleTargetAppScope(mailApp);
    EXPECT_EQ(search.sourceScope(), PopupSourceScope::forApp(mailApp));
    // The scope is for the mail application and the toggle names the editor, but the scope is
    // taken off and not switched.
    search.toggleTargetAppScope(editorApp); // a scope set: the toggle takes it off
    EXPECT_FALSE(search.sourceScope().has_value());
}

} // namespace
} // namespace tovanel::testing
