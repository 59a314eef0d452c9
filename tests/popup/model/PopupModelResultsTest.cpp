/*
 * Exercises how the popup's list of rows is filtered and ranked: inside the read itself or in a
 * queued job, what is shown meanwhile, and when a finished ranking is published or dropped. A test
 * seeds the history, makes the model, sets a query, filter or scope, and then calls
 * filteredEntries(), the read that starts a ranking when one is needed. Queued jobs wait until
 * runJobs() runs them or a test takes one out and calls it by hand; their results come back
 * through the main thread. The cache key tells which query the shown rows belong to, so most
 * checks compare it before and after the jobs run.
 */
#include "PopupModelTestSupport.h"
#include "popup/model/results/ResultRanking.h"

#include <QRandomGenerator>

namespace tovanel::testing {
namespace {

using PopupModelResults = PopupModelFixture;

// Items whose searchable text adds up to exactly `bytes` (ASCII), in `count` items.
QList<ClipboardEntry> itemsOfBytes(qsizetype count, qint64 bytes)
{
    QList<ClipboardEntry> list;
    for (qsizetype i = 0; i < count; ++i) {
        // The remainder is spread one byte each over the first items, so the sum is exact. For
        // 2'097'153 bytes in 4 items the share is 524'288 with 1 left over: the first item gets
        // 524'289, the other three 524'288.
        const qint64 share = bytes / count + (i < bytes % count ? 1 : 0);
        list.append(item(QString(share, QLatin1Char('r'))));
    }
    return list;
}

// Tests both sides of each limit. Up to 2000 rows and 2 MiB of text, the ranking is done in the
// read; above either it goes to a job, which is parallel from 4096 rows or 8 MiB on. The byte
// cases have only 4 rows, so nothing but their size can push them over a limit.
TEST_F(PopupModelResults, TheSizeThresholdsHoldExactlyAtTheirBoundaries)
{
    struct Case {
        const char* name;
        QList<ClipboardEntry> history;
        bool inTheRead;
        bool parallel;
    };
    const std::vector<Case> cases {
        {"2000 rows", numberedItems(2000), true, false},
        {"2001 rows", numberedItems(2001), false, false},
        {"4095 rows", numberedItems(4095), false, false},
        {"4096 rows", numberedItems(4096), false, true},
        {"2 MiB", itemsOfBytes(4, 2'097'152), true, false},
        {"2 MiB and a byte", itemsOfBytes(4, 2'097'153), false, false},
        {"8 MiB less a byte", itemsOfBytes(4, 8'388'607), false, false},
        {"8 MiB", itemsOfBytes(4, 8'388'608), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setHistory(c.history);
        makeModel();
        // Publishes the rows of the empty query first. The checks below need them: while a job
        // runs, the key must still hold the empty query and the list must still show these rows.
        model->results().filteredEntries();
        // Each text in these histories contains an "r", so the row count is the same before and
        // after ranking. Only the cache key can show which of the two results is being displayed.
        model->search().setDebouncedQuery(QStringLiteral("r"));
        const PopupRows shown = model->results().filteredEntries();
        EXPECT_EQ(model->results().filteredCacheKey()->query, c.inTheRead ? QStringLiteral("r") : QString());
        EXPECT_EQ(model->results().ranking().asyncFilterRunning(), !c.inTheRead);
        EXPECT_EQ(model->results().ranking().asyncFilterIsParallel(), c.parallel);
        if (c.inTheRead)
            continue;
        EXPECT_EQ(shown.size(), c.history.size()); // the previous rows, for the empty query

        // Created after the read that queued the job, so it counts only what the landing result
        // emits.
        Emissions results(&model->results(), &PopupResults::resultsChanged);
        runJobs();
        EXPECT_EQ(results.count(), 1); // asyncFilterTick moved
        EXPECT_EQ(model->results().filteredCacheKey()->query, QStringLiteral("r"));
        EXPECT_FALSE(model->results().ranking().asyncFilterRunning());
        EXPECT_EQ(model->results().filteredEntries().size(), c.history.size());
    }
}

// The count the size thresholds read is the UTF-8 size of the item's texts, wherever in a text the wider characters
// fall (the count takes plain ASCII several units at a time).
TEST(PopupSearchableBytes, CountsTheUTF8SizeOfEveryTextWhereverItsWideCharactersFall)
{
    const QString pair = QString::fromUtf16(u"\U0001F600"); // a surrogate pair, 4 bytes
    // The lengths 0, 3, 4, 7 and more fall on and beside groups of four units, and the wide
    // characters sit at the start, in the middle and at the end of them. The text of five escapes
    // holds the code points where the UTF-8 length changes: 1 + 2 + 2 + 3 + 3 = 11 bytes.
    const std::vector<QString> texts {
        QString(),
        QStringLiteral("abc"),
        QStringLiteral("abcd"),
        QStringLiteral("abcdefg"),
        QString::fromUtf16(u"\u00e9bcdefgh"),
        QString::fromUtf16(u"abcdefg\u00e9"),
        QString::fromUtf16(u"abc\u4f1adefgh"),
        QString::fromUtf16(u"abcdefgh\u4f1a"),
        QString::fromUtf16(u"\u007f\u0080\u07ff\u0800\uffff"),
        QStringLiteral("abc") + pair + QStringLiteral("defg"), // the pair across four units
        pair + pair + pair,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        ClipboardEntry entry = item(text);
        EXPECT_EQ(ResultRanking::searchableBytes(entry), text.toUtf8().size());
        entry.ocrText = text + QStringLiteral("x");
        // The leading letter moves each wide character one unit further, so the same text is also
        // counted at a different alignment.
        entry.note = QStringLiteral("n") + text;
        entry.title = text;
        // Four fields count: text and title as they are, ocrText and note with one ASCII byte more
        // each. For "abc" that is 3 + 4 + 4 + 3 = 14, or 4 * 3 + 2.
        EXPECT_EQ(ResultRanking::searchableBytes(entry), 4 * text.toUtf8().size() + 2);
    }
}

// With 5000 rows a non-empty query would be ranked in a parallel job. The empty query has nothing
// to score, so no job may be started for it, however long the history is.
TEST_F(PopupModelResults, TheEmptyQueryIsComputedInTheReadInStoreOrderWithPinnedFirst)
{
    QList<ClipboardEntry> entries = numberedItems(5000);
    entries[10].isPinned = true;
    entries[4000].isPinned = true;
    setHistory(entries);
    makeModel();
    const PopupRows rows = model->results().filteredEntries();
    EXPECT_EQ(model->results().ranking().asyncFiltersStarted(), 0);
    ASSERT_EQ(rows.size(), 5000);
    EXPECT_EQ(rows[0].id, entries[10].id);
    EXPECT_EQ(rows[1].id, entries[4000].id);
    // Two pinned rows moved to the front push entries[0] to position 2. Rows after entry 4000 keep
    // their position, because both pinned rows were taken from before them; hence entries[4999] is
    // still last.
    EXPECT_EQ(rows[2].id, entries[0].id);
    EXPECT_EQ(rows[4999].id, entries[4999].id);
}

TEST_F(PopupModelResults, PinnedRowsLeadEvenWhenOthersScoreHigher)
{
    // Both texts contain the query, and the unpinned one equals it. It is still listed second,
    // since the pin is compared before the score.
    setHistory({item("needle", false), item("a haystack with a needle deep inside", true)});
    makeModel();
    type(QStringLiteral("needle"));
    EXPECT_EQ(
        texts(model->results().filteredEntries()), (QStringList {"a haystack with a needle deep inside", "needle"}));
}

TEST_F(PopupModelResults, AWhitespaceQueryListsTheBaseButCountsAsNonEmptyForTheThresholds)
{
    QList<ClipboardEntry> entries = numberedItems(3);
    entries[2].isPinned = true;
    setHistory(entries);
    makeModel();
    // Spaces match nothing in particular, so the rows come as for an empty query: the pinned one
    // first, the rest in store order.
    model->search().setDebouncedQuery(QStringLiteral("   "));
    EXPECT_EQ(texts(model->results().filteredEntries()), (QStringList {"row 2", "row 0", "row 1"}));

    // One row over the limit of the read. An empty query would start no job even here, so a
    // running job shows that the spaces are not treated as an empty query.
    setHistory(numberedItems(2001));
    model->results().filteredEntries();
    EXPECT_TRUE(model->results().ranking().asyncFilterRunning());
    runJobs();
    EXPECT_EQ(model->results().filteredEntries().size(), 2001);
}

TEST_F(PopupModelResults, ExtendingTheShownQueryRanksOnlyTheShownRows)
{
    setHistory(items({"apple pie", "apricot", "banana", "grape"}));
    makeModel();
    type(QStringLiteral("ap"));
    // "apple pie", "apricot" and "grape" contain "ap"; "banana" does not. These three are the
    // shown rows that a longer query may be narrowed from.
    ASSERT_EQ(model->results().filteredEntries().size(), 3);

    EXPECT_EQ(model->results().resolveRankContext(QStringLiteral("app")).base.size(), 3);
    // Shortening, the same query again, or any query after a change of the history ranks the whole base.
    EXPECT_EQ(model->results().resolveRankContext(QStringLiteral("a")).base.size(), 4);
    // The shown rows are not reused for their own query, only for one that extends it.
    EXPECT_EQ(model->results().resolveRankContext(QStringLiteral("ap")).base.size(), 4);
    // The new item is not among the shown rows but contains "ap", so narrowing from them could
    // miss a match. The base is therefore the full history again, 4 + 1 rows.
    history.insertCaptured(item("grapefruit"));
    EXPECT_EQ(model->results().resolveRankContext(QStringLiteral("app")).base.size(), 5);
}

// The queued jobs are deliberately not run here, so each ranking stays pending while the list is
// read again. A repeated read with the same key must find the pending task instead of starting
// another.
TEST_F(PopupModelResults, RepeatedReadsWhileARankingRunsStartOneTaskPerKey)
{
    setHistory(numberedItems(3000));
    makeModel();
    model->search().setDebouncedQuery(QStringLiteral("row 1"));
    for (int i = 0; i < 5; ++i)
        model->results().filteredEntries();
    EXPECT_EQ(model->results().ranking().asyncFiltersStarted(), 1);
    EXPECT_EQ(jobs.size(), 1);

    // A different query gives a different key, so the first of these two reads starts a second
    // task and the other one joins it.
    model->search().setDebouncedQuery(QStringLiteral("row 2"));
    model->results().filteredEntries();
    model->results().filteredEntries();
    EXPECT_EQ(model->results().ranking().asyncFiltersStarted(), 2);
}

TEST_F(PopupModelResults, DeletingBackToABroadQueryTakesItsRowsFromTheLadderWithoutRanking)
{
    // Every item matches "row": far more rows than a narrow query keeps, as one character does in a large history.
    setHistory(numberedItems(30'000));
    makeModel();
    model->results().filteredEntries();
    model->search().setDebouncedQuery(QStringLiteral("row"));
    model->results().filteredEntries();
    runJobs();
    const PopupRows broad = model->results().filteredEntries();
    ASSERT_EQ(broad.size(), 30'000);
    model->search().setDebouncedQuery(QStringLiteral("row 12"));
    model->results().filteredEntries();
    runJobs();
    ASSERT_EQ(model->results().filteredCacheKey()->query, QStringLiteral("row 12"));
    // Taken after both rankings. If the count is unchanged after going back to "row", the rows
    // came from a kept result.
    const qint64 started = model->results().ranking().asyncFiltersStarted();

    model->search().setDebouncedQuery(QStringLiteral("row"));
    const PopupRows back = model->results().filteredEntries();
    EXPECT_EQ(model->results().ranking().asyncFiltersStarted(), started);
    EXPECT_FALSE(model->results().ranking().asyncFilterRunning());
    EXPECT_EQ(model->results().filteredCacheKey()->query, QStringLiteral("row"));
    // Comparing the positions covers both the rows and their order, which the size alone would
    // not.
    EXPECT_EQ(back.sourcePositions(), broad.sourcePositions());
}

TEST_F(PopupModelResults, AResultForAnOlderGenerationIsDroppedAndACancelledTaskPublishesNothing)
{
    setHistory(numberedItems(3000));
    makeModel();
    model->results().filteredEntries();
    model->search().setDebouncedQuery(QStringLiteral("row 1"));
    model->results().filteredEntries();
    // Taking the job out of the queue keeps it from being run by runJobs() later. It can then be
    // called by hand once the second query has replaced it.
    const std::function<void()> first = jobs.takeFirst();
    // The query changes while the first ranking runs: it is cancelled, a new one starts.
    model->search().setDebouncedQuery(QStringLiteral("row 2"));
    model->results().filteredEntries();
    EXPECT_EQ(model->results().ranking().asyncFiltersStarted(), 2);

    first();
    drainMainThread();
    EXPECT_EQ(model->results().ranking().asyncResultsArrived(), 0); // cancelled before it finished: nothing handed back
    EXPECT_EQ(model->results().filteredCacheKey()->query, QString());

    // A late result of an older generation that did come back is dropped.
    const PopupRows shown = model->results().cachedFiltered();
    // The key is the current one, so only the generation, one too low, can cause the rejection.
    // The result is empty: if it were accepted, the size would drop to 0 and the next check would
    // fail.
    model->results().publishAsyncFilterResult(
        model->results().makeFilterKey(), model->results().ranking().asyncFilterGen() - 1, {});
    EXPECT_EQ(model->results().cachedFiltered().size(), shown.size());
    // Dropping the late result must not end the ranking for "row 2", which is still queued.
    EXPECT_TRUE(model->results().ranking().asyncFilterRunning());

    runJobs();
    EXPECT_EQ(model->results().filteredCacheKey()->query, QStringLiteral("row 2"));
    // On a list of strings, startsWith() compares the whole first element. This checks that the
    // exact match "row 2" leads the list.
    EXPECT_TRUE(texts(model->results().filteredEntries()).startsWith(QStringLiteral("row 2")));
}

// The history changes between the end of the ranking and its delivery. The generation is still the
// current one, so the changed inputs alone must make the result unusable: it was ranked without
// the new item.
TEST_F(PopupModelResults, AResultWhoseInputsChangedUnderItIsDroppedAndRankedAgain)
{
    setHistory(numberedItems(3000));
    makeModel();
    model->search().setDebouncedQuery(QStringLiteral("row 7"));
    model->results().filteredEntries();
    ASSERT_EQ(jobs.size(), 1);
    const std::function<void()> job = jobs.takeFirst();
    job(); // ranked; the hand-back waits on the main thread
    history.insertCaptured(item("row 7 again"));
    drainMainThread();
    // The result counts as arrived although it is not published, unlike one from a cancelled task,
    // which never gets this far.
    EXPECT_EQ(model->results().ranking().asyncResultsArrived(), 1);
    EXPECT_NE(model->results().filteredCacheKey()->query, QStringLiteral("row 7"));
    // Dropping the result ends the task but does not start another; the next read does that.
    EXPECT_FALSE(model->results().ranking().asyncFilterRunning());

    model->results().filteredEntries();
    EXPECT_EQ(model->results().ranking().asyncFiltersStarted(), 2);
    runJobs();
    EXPECT_EQ(model->results().filteredCacheKey()->query, QStringLiteral("row 7"));
    EXPECT_TRUE(texts(model->results().filteredEntries()).contains(QStringLiteral("row 7 again")));
}

TEST_F(PopupModelResults, ChangingTheKindFilterKeepsThePreviousRowsUntilTheResultLands)
{
    QList<ClipboardEntry> entries = numberedItems(2500);
    entries.append(item("row link", false, ClipboardContentType::Link));
    entries.append(item("row link 2", false, ClipboardContentType::Link));
    setHistory(entries);
    makeModel();
    model->search().setDebouncedQuery(QStringLiteral("row"));
    model->results().filteredEntries();
    runJobs();
    const PopupRows shown = model->results().filteredEntries();
    ASSERT_EQ(shown.size(), 2502);

    // 2502 text and link rows narrowed by kind: the candidates still exceed the instant limit for text.
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Text));
    // The old rows stay, links included, although the new filter excludes two of them. With 2500
    // text items the ranking is over the limit of 2000 and has to wait for a job.
    EXPECT_EQ(model->results().filteredEntries().size(), 2502);
    EXPECT_TRUE(model->results().ranking().asyncFilterRunning());
    runJobs();
    EXPECT_EQ(model->results().filteredEntries().size(), 2500);
}

TEST_F(PopupModelResults, ALongKindFilteredBaseIsRankedAsWhenFilteredFirst)
{
    // More than a parallel ranking's worth of text items among links and code, pinned ones scattered.
    QList<ClipboardEntry> entries;
    // Of 9000 items, 3000 are links and 857 of the rest are code, which leaves 5143 text items,
    // enough for a parallel ranking after filtering. The pinned items fall on different kinds: 1
    // is text, 501 a link, 1001 code.
    for (int i = 0; i < 9000; ++i) {
        const ClipboardContentType kind = i % 3 == 0 ? ClipboardContentType::Link
            : i % 7 == 0                             ? ClipboardContentType::Code
                                                     : ClipboardContentType::Text;
        entries.append(item(QStringLiteral("row %1").arg(i), i % 500 == 1, kind));
    }
    setHistory(entries);
    makeModel();
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Text));
    // One query that scores the rows and one that only lists them, since both must come out of a
    // parallel job in the right order.
    for (const QString& query : {QStringLiteral("row 1"), QStringLiteral("  ")}) {
        SCOPED_TRACE(query.toStdString());
        model->search().setDebouncedQuery(query);
        model->results().filteredEntries();
        ASSERT_TRUE(model->results().ranking().asyncFilterIsParallel());
        runJobs();
        ASSERT_EQ(model->results().filteredCacheKey()->query, query);
        // The expected order comes from ranking the already filtered base in a single synchronous
        // pass. Comparing ids in sequence also catches parts of a parallel ranking joined in the
        // wrong order.
        EXPECT_EQ(ids(model->results().filteredEntries()),
            ids(ResultRanking::rankSynchronously(model->results().buildRankBase(), query)));
    }
}

TEST_F(PopupModelResults, CatchingUpRanksALargeBaseAtOnceAndLeavesNoTaskRunning)
{
    setHistory(numberedItems(5000));
    makeModel();
    model->search().setDebouncedQuery(QStringLiteral("row 42"));
    model->results().filteredEntries();
    ASSERT_TRUE(model->results().ranking().asyncFilterRunning());
    // Created once the job is pending, so the single tick counted below belongs to the catch-up
    // and not to the start of the ranking.
    Emissions ticks(&model->results(), &PopupResults::asyncFilterTickChanged);

    // Ranks in this call what the pending job was meant to rank, and cancels that job. The new
    // rows are there on return, without running the queue.
    model->catchUpFilteredResults();

    EXPECT_FALSE(model->results().ranking().asyncFilterRunning());
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(model->results().filteredCacheKey()->query, QStringLiteral("row 42"));
    EXPECT_EQ(model->results().filteredEntries().first().text, QStringLiteral("row 42"));
    // The cancelled task hands nothing back.
    runJobs();
    EXPECT_EQ(model->results().ranking().asyncResultsArrived(), 0);
}

TEST_F(PopupModelResults, GoingBackToARecentQueryIsALookup)
{
    setHistory(numberedItems(3000));
    makeModel();
    // Each query is ranked to its end before the next, so results for all three have been
    // published when the loop is done.
    for (const QString& text : {QStringLiteral("r"), QStringLiteral("ro"), QStringLiteral("row")}) {
        model->search().setDebouncedQuery(text);
        model->results().filteredEntries();
        runJobs();
    }
    const qint64 started = model->results().ranking().asyncFiltersStarted();
    for (const QString& text : {QStringLiteral("ro"), QStringLiteral("r")}) {
        model->search().setDebouncedQuery(text);
        // The guard makes a missing cache key fail as 0 against 3000 instead of being
        // dereferenced. The read must come before the key is checked below, because the read is
        // what switches to the kept result.
        EXPECT_EQ(
            model->results().filteredCacheKey().has_value() ? model->results().filteredEntries().size() : 0, 3000);
        EXPECT_EQ(model->results().filteredCacheKey()->query, text);
    }
    EXPECT_EQ(model->results().ranking().asyncFiltersStarted(), started);
}

TEST_F(PopupModelResults, CollectionAndScopeNarrowTheBaseInTheirOwnOrder)
{
    const ClipboardEntry a = item("a one", false, ClipboardContentType::Text, QStringLiteral("org.example.Editor"));
    const ClipboardEntry b = item("b two", false, ClipboardContentType::Link, QStringLiteral("org.example.Mail"));
    const ClipboardEntry c = item("c three", false, ClipboardContentType::Text, QStringLiteral("org.example.Editor"));
    const ClipboardEntry d = item("d four");
    setHistory({a, b, c, d});
    SmartCollection manual;
    manual.id = QUuid::createUuid();
    manual.name = QStringLiteral("Kept");
    manual.kind = CollectionKind::manual;
    // The members are given in reverse on purpose. The expected rows are in history order, so a
    // collection selects rows but does not sort them.
    manual.members = {c.id, b.id, a.id};
    collections->add(manual);
    collections->refreshResults(manual.id, Priority::UserInitiated);
    makeModel();

    model->search().setActiveCollectionID(manual.id);
    EXPECT_EQ(texts(model->results().filteredEntries()), (QStringList {"a one", "b two", "c three"}));
    // The scope applies on top of the collection: "b two" is a member but comes from another
    // application.
    model->search().setSourceScope(
        PopupModel::SourceScope::forApp({QStringLiteral("org.example.Editor"), QStringLiteral("E")}));
    EXPECT_EQ(texts(model->results().filteredEntries()), (QStringList {"a one", "c three"}));
    model->search().setActiveCollectionID(std::nullopt);
    // The only link comes from the Mail application while the scope is still the editor, so
    // nothing passes both. Clearing the scope below brings it back.
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Link));
    EXPECT_TRUE(model->results().filteredEntries().isEmpty());
    model->search().setSourceScope(std::nullopt);
    EXPECT_EQ(texts(model->results().filteredEntries()), QStringList {"b two"});

    // Without a collection store the active collection is ignored.
    PopupModel bare(history, nullptr, nullptr);
    bare.search().setActiveCollectionID(manual.id);
    EXPECT_EQ(bare.results().filteredEntries().size(), 4);
    // Without a collection store there are no collection results whose version could change, and
    // the key holds 0.
    EXPECT_EQ(bare.results().makeFilterKey().resultsVersion, 0);
}

TEST_F(PopupModelResults, AContextScopeStillResolvingShowsNothingThenFillsIn)
{
    const QString editor = QStringLiteral("org.example.Editor");
    setHistory({item("alpha", false, ClipboardContentType::Text, editor),
        item("beta", false, ClipboardContentType::Text, editor), item("gamma")});
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = editor;
    context.appName = editor;
    context.name = editor;
    // Of the editor's two items the pattern accepts "alpha" and rejects "beta". "gamma" has no
    // matching application, so the pattern is not what excludes it.
    context.extraRule = CollectionRule::advanced(GroupOperator::all,
        {RuleCondition {QUuid::createUuid(), ConditionTest::contentRegex(QStringLiteral("^a")), false}});
    contexts->upsert(context);
    makeModel();
    model->search().setSourceScope(PopupModel::SourceScope::forContext(context.id, {editor, editor}));
    // While the rule is being evaluated the list is empty. Showing all of the application's rows
    // would briefly display "beta", which does not belong to the context.
    EXPECT_TRUE(model->results().filteredEntries().isEmpty());

    Emissions results(&model->results(), &PopupResults::resultsChanged);
    // Waits for both conditions: the context must be resolved, and the model must have announced
    // it, before the rows are read again.
    EXPECT_TRUE(testing::waitUntil([&] { return contexts->computing().isEmpty() && results.count() > 0; }));
    EXPECT_EQ(texts(model->results().filteredEntries()), QStringList {"alpha"});

    // Without a context store the scope acts as its application's scope.
    PopupModel bare(history, nullptr, nullptr);
    bare.search().setSourceScope(PopupModel::SourceScope::forContext(context.id, {editor, editor}));
    // "beta" appears here because the context's extra rule cannot be looked up; only the
    // application narrows the rows.
    EXPECT_EQ(texts(bare.results().filteredEntries()), (QStringList {"alpha", "beta"}));
}

// The narrowing relies on the search matching, for an extended query, only items the shorter one matches.
TEST_F(PopupModelResults, RowsNarrowedFromTheShownRowsEqualRowsRankedOverTheWholeBase)
{
    // Includes letters whose case mapping is irregular, such as ß, ı and İ, as well as full-width
    // forms, a space and pieces of two characters. These are where a longer query might match
    // something that the shorter one did not.
    const QStringList alphabet {"a", "b", "c", "é", "ß", "ı", "İ", "K", "k", " ", "ab", "ca", "日本", "ｂ", "Ａ", "-"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(2121);
    const auto randomText = [&](int maxPieces) {
        QString text;
        // The upper bound of bounded() is exclusive, hence the + 1: a text has 1 to maxPieces
        // pieces.
        const int pieces = random.bounded(1, maxPieces + 1);
        for (int i = 0; i < pieces; ++i)
            text += alphabet[random.bounded(alphabet.size())];
        return text;
    };
    for (int round = 0; round < 150; ++round) {
        QList<ClipboardEntry> entries;
        // At most 59 short items, far below the limits, so each ranking is done in the read and no
        // jobs have to be run.
        const int count = random.bounded(1, 60);
        for (int i = 0; i < count; ++i) {
            ClipboardEntry entry = item(randomText(12), random.bounded(6) == 0);
            if (random.bounded(5) == 0)
                entry.note = randomText(5);
            entries.append(entry);
        }
        setHistory(entries);
        // Drops the last query of the previous round, so that each round starts from a fresh one.
        model->clearQuery();

        QString query = randomText(2);
        type(query);
        for (int step = 0; step < 3; ++step) {
            const QString extended = query + randomText(2);
            // Makes sure that narrowing really applies to this step. Without it the test could
            // pass by comparing two rankings of the whole base.
            ASSERT_TRUE(model->results().narrowedBaseFromShownResults(extended).has_value());
            type(extended);
            const PopupRows narrowed = model->results().filteredEntries();
            const PopupRows whole = ResultRanking::rankSynchronously(history.entries(), extended);
            ASSERT_EQ(ids(narrowed), ids(whole))
                << "query " << extended.toStdString() << " extends " << query.toStdString();
            // The next step extends the query just shown, so its base is a result that was itself
            // narrowed, up to three times in a row.
            query = extended;
        }
    }
}

} // namespace
} // namespace tovanel::testing
