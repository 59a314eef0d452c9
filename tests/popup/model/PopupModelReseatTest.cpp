/*
 * Checks where the selection goes when the rows beneath it change. PopupSelectionReseat::decide
 * makes the bare choice from the current id, the previous rows and the next rows; the model tests
 * then change the history or the query and call a reseat, which moves the selection only if it has
 * to. The remaining tests cover the neighbouring steps: asking ahead of a removal, seating,
 * following a capture, leaving a vanished detail page, and the log lines and timing hooks of a
 * typed query. Histories of thousands of entries keep the ranking pending until runJobs.
 */
#include "PopupModelTestSupport.h"
#include "platform/testing/LogCapture.h"

namespace tovanel::testing {
namespace {

using PopupModelReseat = PopupModelFixture;

// Gives each name an id on first use and the same id from then on. The lists of one case must
// share a table, or "C" in the previous rows and "C" in the next rows would be different items.
QList<QUuid> idsOf(const QStringList& names, QHash<QString, QUuid>& table)
{
    QList<QUuid> out;
    for (const QString& name : names) {
        if (!table.contains(name))
            table.insert(name, QUuid::createUuid());
        out.append(table.value(name));
    }
    return out;
}

// Works on plain id lists without a model, so only the rule itself is tested.
TEST(PopupSelectionReseat, TheSelectionStaysOrGoesToItsNearestSurvivingNeighbour)
{
    struct Case {
        const char* current; // "" for none
        QStringList previous;
        QStringList next;
        const char* expected; // a name, "keep" or "clear"
    };
    const QStringList abcde {"A", "B", "C", "D", "E"};
    // With C gone, the rows after it are tried first, which gives D. When only A and B are left,
    // the search goes back from C and finds B. If no old row survives, the first new row is taken,
    // and with no rows at all the selection is cleared. A row that is still listed is kept
    // wherever it has moved. Without a selection the first row is chosen, and with no rows either
    // there is nothing to clear, hence "keep". Empty previous rows offer no neighbours, so the
    // first new row wins again.
    const std::vector<Case> cases {
        {"C", abcde, {"A", "B", "D", "E"}, "D"},
        {"C", abcde, {"A", "B"}, "B"},
        {"C", abcde, {"X", "Y"}, "X"},
        {"C", abcde, {}, "clear"},
        {"C", abcde, {"E", "D", "C"}, "keep"},
        {"", abcde, {"X", "Y"}, "X"},
        {"", abcde, {}, "keep"},
        {"C", {}, {"X", "Y"}, "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        QHash<QString, QUuid> table;
        const QList<QUuid> previous = idsOf(c.previous, table);
        const QList<QUuid> next = idsOf(c.next, table);
        const std::optional<QUuid> current
            = QString(c.current).isEmpty() ? std::nullopt : std::optional(idsOf({c.current}, table).first());
        const PopupSelectionReseat decision = PopupSelectionReseat::decide(current, previous, next);
        const QString expected = c.expected;
        // These two words stand for decisions, so no row in the table may be called by them.
        if (expected == "keep")
            EXPECT_EQ(decision, PopupSelectionReseat::keep());
        else if (expected == "clear")
            EXPECT_EQ(decision, PopupSelectionReseat::clear());
        else
            EXPECT_EQ(decision, PopupSelectionReseat::select(idsOf({expected}, table).first()));
    }
}

TEST_F(PopupModelReseat, AReseatWritesNothingWhileTheSelectionIsStillListed)
{
    const QList<ClipboardEntry> rows = items({"A", "B", "C", "D", "E"});
    setHistory(rows);
    makeModel();
    model->selection().setSelectedID(rows[2].id);
    // The previous rows must be read before the history changes. Afterwards filteredEntries
    // returns the new rows, and the old neighbours of the selection can't be found any more.
    const PopupRows previous = model->results().filteredEntries();
    Emissions selected(&model->selection(), &PopupSelection::selectedIDChanged);
    Emissions browsing(&model->selection(), &PopupSelection::keyboardBrowseArmedChanged);

    // C moves from the middle to another place and two rows disappear, but it is still listed. The
    // reseat therefore reports false and emits neither signal.
    setHistory({rows[4], rows[3], rows[2]});
    EXPECT_FALSE(model->selection().reseatSelection(previous));
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(browsing.count(), 0);

    // C goes: its next surviving neighbour in the previous rows takes over, quietly.
    const PopupRows shown = model->results().filteredEntries();
    // A value that a reseat would overwrite if it passed itself off as a move by the user.
    model->selection().setLastInteraction(PopupModel::InteractionSource::Mouse);
    setHistory({rows[0], rows[1], rows[3], rows[4]});
    EXPECT_TRUE(model->selection().reseatSelection(shown));
    EXPECT_EQ(model->selection().selectedID(), rows[3].id);
    EXPECT_EQ(model->selection().lastInteraction(), PopupModel::InteractionSource::Mouse);
    EXPECT_FALSE(model->selection().wantsScrollToSelection());
}

TEST_F(PopupModelReseat, RemovingRowsAsksWhereTheSelectionGoesFirst)
{
    const QList<ClipboardEntry> rows = items({"A", "B", "C", "D", "E"});
    setHistory(rows);
    makeModel();
    model->selection().setSelectedID(rows[1].id);
    // Turns an id back into its letter so that a failure is readable. An empty optional equals no
    // id, so it gives "none".
    const auto name = [&rows](const std::optional<QUuid>& id) {
        for (const ClipboardEntry& row : rows) {
            if (id == row.id)
                return row.text.toString();
        }
        return QStringLiteral("none");
    };
    // The answer follows the removed row and not the selection: B is selected, but removing C
    // leads to D, the row after it. E has nothing after it, so the row before it is named. An id
    // that is not listed removes nothing, and the selection B stays the answer.
    EXPECT_EQ(name(model->selection().selectionAfterRemovingEntry(rows[2].id)), "D");
    EXPECT_EQ(name(model->selection().selectionAfterRemovingEntry(rows[4].id)), "D");
    EXPECT_EQ(name(model->selection().selectionAfterRemovingEntry(QUuid::createUuid())), "B");
    // With several rows the same order holds. After B comes C, which survives; after D and E
    // nothing is left, so the search goes back to C. Removing all five leaves no row to name.
    EXPECT_EQ(name(model->selection().selectionAfterRemovingEntries({rows[1].id, rows[3].id})), "C");
    EXPECT_EQ(name(model->selection().selectionAfterRemovingEntries({rows[3].id, rows[4].id})), "C");
    EXPECT_EQ(name(model->selection().selectionAfterRemovingEntries(
                  {rows[0].id, rows[1].id, rows[2].id, rows[3].id, rows[4].id})),
        "none");
    EXPECT_EQ(name(model->selection().selectionAfterRemovingEntries({QUuid::createUuid()})), "B");

    setHistory({rows[0]});
    EXPECT_EQ(name(model->selection().selectionAfterRemovingEntry(rows[0].id)), "none");
}

TEST_F(PopupModelReseat, AReseatAfterAPublishMovesAVanishedSelectionAndLogsIt)
{
    LogCapture log;
    const QList<ClipboardEntry> rows = items({"A", "B", "C"});
    setHistory(rows);
    makeModel();
    // The log lines are written only while this probe returns true.
    model->setDiagnosticsProbe([] { return true; });
    model->selection().setSelectedID(rows[1].id);
    model->reseatSelectionAfterPublish();
    // The selected row is still there, so nothing moved and nothing is logged.
    EXPECT_TRUE(log.messages(QStringLiteral("search-publish")).isEmpty());

    // B goes, and the expected selection is A, the first remaining row, not C, which followed B.
    // This differs from reseatSelection, which is handed the previous rows and can look for a
    // neighbour.
    history.deleteEntry(rows[1].id);
    model->reseatSelectionAfterPublish();
    EXPECT_EQ(model->selection().selectedID(), rows[0].id);
    // The epoch is read from the model because only its agreement with the log matters. The id is
    // written in upper case without braces.
    EXPECT_EQ(log.messages(QStringLiteral("search-publish")),
        QStringList {QStringLiteral("resolve reseat epoch=%1 selected=%2")
                         .arg(model->results().filteredResultsEpoch())
                         .arg(rows[0].id.toString(QUuid::WithoutBraces).toUpper())});

    // Everything gone: the selection is cleared, written as "nil".
    log.clear();
    history.deleteEntries({rows[0].id, rows[2].id});
    model->reseatSelectionAfterPublish();
    EXPECT_FALSE(model->selection().selectedID().has_value());
    EXPECT_TRUE(log.messages(QStringLiteral("search-publish")).first().endsWith(QStringLiteral("selected=nil")));
}

TEST_F(PopupModelReseat, AFollowedResultStoredWithoutABackgroundPublishIsCaughtUpOnTheNextReseat)
{
    LogCapture log;
    QList<ClipboardEntry> entries = numberedItems(2500);
    entries.append(item("needle"));
    setHistory(entries);
    makeModel();
    model->setDiagnosticsProbe([] { return true; });
    model->results().filteredEntries();
    type(QStringLiteral("needle"));
    ASSERT_TRUE(model->results().selectionFollowsAsyncPublish());
    // Drops the background ranking, so no publish will ever arrive for this query. The call below
    // stores the rows instead, while the wish to follow the result dates from the typing.
    model->results().cancelAsyncFilter(false);
    model->catchUpFilteredResults();
    // With the selection emptied, the id found afterwards must have been set by the reseat.
    model->selection().setSelectedID(std::nullopt);
    model->reseatSelectionAfterPublish();
    EXPECT_EQ(model->selection().selectedID(), entries.last().id);
    EXPECT_FALSE(log.messages(QStringLiteral("search-publish")).isEmpty());
}

TEST_F(PopupModelReseat, TheBackgroundPublishLogsItsLine)
{
    LogCapture log;
    setHistory(numberedItems(3000));
    makeModel();
    model->setDiagnosticsProbe([] { return true; });
    model->results().filteredEntries();
    type(QStringLiteral("row 29"));
    runJobs();
    // Comparing the whole list also catches a second line for the same publish. Row count and
    // epoch are read after runJobs, when they describe the published rows.
    EXPECT_EQ(log.messages(QStringLiteral("search-publish")),
        QStringList {QStringLiteral("async publish rows=%1 epoch=%2 tokenAdvanced=true reseated=true")
                         .arg(model->results().cachedFiltered().size())
                         .arg(model->results().filteredResultsEpoch())});

    // Off: nothing is written.
    log.clear();
    // The probe is replaced on a model that has already logged, so the switch has to take effect
    // without a new model.
    model->setDiagnosticsProbe([] { return false; });
    type(QStringLiteral("row 1"));
    runJobs();
    EXPECT_TRUE(log.messages(QStringLiteral("search-publish")).isEmpty());
}

TEST_F(PopupModelReseat, ResettingToTheFirstRowOnEmptyRowsClearsSelectionAndMarks)
{
    const QList<ClipboardEntry> rows = items({"A", "B"});
    setHistory(rows);
    makeModel();
    model->marks().toggle(rows[1].id);
    // None of the entries is an image, so this filter leaves the list empty while the mark on B
    // still exists.
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    const qint64 epoch = model->selection().listWindowEpoch();
    model->selection().resetSelectionToFirst();
    EXPECT_FALSE(model->selection().selectedID().has_value());
    EXPECT_FALSE(model->marks().hasMarks());
    // The epoch advances and a scroll is requested even though there is no row to scroll to.
    EXPECT_EQ(model->selection().listWindowEpoch(), epoch + 1);
    EXPECT_TRUE(model->selection().wantsScrollToSelection());
}

TEST_F(PopupModelReseat, SeatingIsQuietAndDropsTheOneShotState)
{
    const QList<ClipboardEntry> rows = items({"A", "B"});
    setHistory(rows);
    makeModel();
    // Only set, not committed: that it turns up as the debounced query below is the work of
    // seatSelection.
    model->search().setQuery(QStringLiteral("typed"));
    model->selection().setHoveredID(rows[0].id);
    model->selection().setLastInteraction(PopupModel::InteractionSource::Mouse);
    model->selection().setWantsScrollToSelection(true);
    // Like the hover, the interaction source and the scroll request above, this is set away from
    // its default so that a missed reset would show.
    model->pasteFlags().verbatim = true;
    model->seatSelection(rows[1].id);
    EXPECT_EQ(model->search().debouncedQuery(), QStringLiteral("typed"));
    EXPECT_FALSE(model->selection().hoveredID().has_value());
    EXPECT_EQ(model->selection().lastInteraction(), PopupModel::InteractionSource::None);
    EXPECT_FALSE(model->selection().wantsScrollToSelection());
    EXPECT_FALSE(model->pasteFlags().verbatim);
    // Neither row contains "typed", so the id is taken as given, without asking whether the
    // current query lists it.
    EXPECT_EQ(model->selection().selectedID(), rows[1].id);
}

TEST_F(PopupModelReseat, FollowingACaptureSelectsItOrTheDefaultRowWhenItIsGone)
{
    setHistory({item("pinned", true), item("old")});
    makeModel();
    const ClipboardEntry copied = item("copied");
    history.insertCaptured(copied);
    model->followCapture();
    EXPECT_EQ(model->selection().selectedID(), copied.id);

    history.deleteEntry(copied.id);
    model->followCapture();
    // The default is the unpinned row, although the pinned one was put first in the history.
    EXPECT_EQ(model->selection().selectedEntry()->text, QStringLiteral("old"));
}

TEST_F(PopupModelReseat, HealingLeavesTheDetailPageOfAVanishedItemOnce)
{
    const QList<ClipboardEntry> rows = items({"A", "B"});
    setHistory(rows);
    makeModel();
    model->layers().setRoute(PopupModel::Route::detail(rows[1].id));
    // The item still exists, so the page stays and nothing is reported.
    EXPECT_FALSE(model->healRoute());

    // The flag is true only while the route change is being announced and is false again once
    // healRoute returns, so it has to be read inside the handler. The length of the list also
    // proves that the route changed exactly once.
    QList<bool> healFlagSeenByRoute;
    QObject::connect(&model->layers(), &PopupLayers::routeChanged,
        [this, &healFlagSeenByRoute] { healFlagSeenByRoute.append(model->layers().routeChangeIsHeal()); });
    history.deleteEntry(rows[1].id);
    EXPECT_TRUE(model->healRoute());
    EXPECT_EQ(healFlagSeenByRoute, QList<bool> {true});
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_FALSE(model->layers().routeChangeIsHeal());
    // The route is already the list, so a second call has nothing to leave.
    EXPECT_FALSE(model->healRoute());
}

// The timing of a typed query ends once, when the list takes the rows of that very query: not at a reseat while its
// background ranking still runs, nor again at a later one.
TEST_F(PopupModelReseat, ATypedQuerysTimingEndsOnceTheListHoldsItsRows)
{
    setHistory(numberedItems(3000));
    makeModel();
    model->results().filteredEntries();
    int typed = 0;
    int applied = 0;
    model->setQueryTimingHooks([&typed] { ++typed; }, [&applied] { ++applied; });

    type(QStringLiteral("row 12"));
    model->results().filteredEntries();
    ASSERT_TRUE(model->results().ranking().asyncFilterRunning());
    // The rows shown still belong to the old query, so this reseat must not end the timing.
    model->reseatSelectionAfterPublish();
    EXPECT_EQ(typed, 1);
    EXPECT_EQ(applied, 0);

    runJobs();
    // Makes sure that the stored rows are those of the typed query; otherwise the count below
    // would prove nothing.
    ASSERT_EQ(model->results().filteredCacheKey()->query, QStringLiteral("row 12"));
    model->reseatSelectionAfterPublish();
    // The second call finds no timing open, and the count stays at 1.
    model->reseatSelectionAfterPublish();
    EXPECT_EQ(applied, 1);

    // A query typed over the shown rows, narrowed on the spot.
    type(QStringLiteral("row 123"));
    model->results().filteredEntries();
    model->reseatSelectionAfterPublish();
    EXPECT_EQ(typed, 2);
    EXPECT_EQ(applied, 2);
}

} // namespace
} // namespace tovanel::testing
