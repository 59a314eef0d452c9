/*
 * Checks how a collection's results are computed, published and kept fresh. A refresh compares the
 * collection's cache key, made of history version, rule and members, with what is published or
 * already being computed, and starts a pass only when they differ. Smart passes finish later, so
 * tests start a refresh, wait until nothing is computing and then read the results and counters.
 * Those counters separate passes started, results landed and landings that stayed indeterminate,
 * which is how skipped or dropped work becomes visible.
 */
#include "RuleTestSupport.h"
#include "StoreTestSupport.h"
#include "collections/PublishedMembership.h"

#include <latch>

using namespace tovanel;
using namespace tovanel::testsupport;

namespace {

// The history starts empty, and tests fill it before building a store, so the first pass sees the
// intended entries. It outlives the stores, which are locals holding a pointer to it.
class CollectionStoreResultsTest : public ::testing::Test {
protected:
    bool settled(const CollectionStore& store)
    {
        // This is also true when no pass was ever started, so call it after a refresh and check
        // the results or the pass count as well.
        return waitUntil([&] { return store.computing().isEmpty(); });
    }

    ClipboardStore history;
};

// Keeps the order of the entries, so comparisons built on it check the sequence as well as the
// set.
QList<QUuid> ids(const QList<ClipboardEntry>& entries)
{
    QList<QUuid> out;
    for (const ClipboardEntry& entry : entries)
        out.append(entry.id);
    return out;
}

} // namespace

TEST_F(CollectionStoreResultsTest, ManualResultsFollowHistoryOrder)
{
    const ClipboardEntry a = historyItem("a"), b = historyItem("b"), c = historyItem("c");
    history.setEntries({a, b, c});
    // The members are stored as c, a, an id absent from the history, then b. The results follow
    // the history instead, a, b, c, and the unknown id drops out without an error.
    const SmartCollection manual = manualCollection("m", {c.id, a.id, QUuid::createUuid(), b.id});
    CollectionStore store(&history, {manual}, nullptr);
    store.refreshResults(manual.id, Priority::UserInitiated);
    // There is no waiting here: a manual collection needs no rule pass, and its results are there
    // when `refreshResults` returns.
    EXPECT_EQ(ids(store.results(manual.id)), (QList<QUuid> {a.id, b.id, c.id}));
    EXPECT_TRUE(store.isResultFresh(manual.id));
    EXPECT_TRUE(store.results(QUuid::createUuid()).isEmpty());
    EXPECT_FALSE(store.publishedToken(QUuid::createUuid()));
}

TEST_F(CollectionStoreResultsTest, SmartPassRunsOncePerKey)
{
    const ClipboardEntry hit = historyItem("apple"), miss = historyItem("pear");
    history.setEntries({miss, hit});
    const SmartCollection smart = smartCollection("s", CollectionRule::simple("APP"));
    CollectionStore store(&history, {smart}, nullptr);
    store.refreshResults(smart.id, Priority::UserInitiated);
    // The second call has the same key as the pass under way, so it joins that pass. After the
    // pass lands, a third call finds a fresh result and starts nothing either.
    store.refreshResults(smart.id, Priority::UserInitiated);
    EXPECT_EQ(store.computePasses(), 1);
    ASSERT_TRUE(settled(store));
    EXPECT_EQ(ids(store.results(smart.id)), QList<QUuid> {hit.id});
    const qint64 results = store.resultsVersion();
    store.refreshResults(smart.id, Priority::UserInitiated);
    EXPECT_EQ(store.computePasses(), 1);

    // A history change makes the key stale; the stale refresh recomputes.
    history.setEntries({hit});
    EXPECT_FALSE(store.isResultFresh(smart.id));
    store.refreshStaleResults(Priority::Utility);
    EXPECT_EQ(store.computePasses(), 2);
    ASSERT_TRUE(settled(store));
    // The matches are the same single entry as before, yet the version still moves by one: it
    // counts landings, not changes in content.
    EXPECT_EQ(store.resultsVersion(), results + 1);
}

TEST_F(CollectionStoreResultsTest, StaleTokensAndChangedRulesAreDropped)
{
    const SmartCollection smart = smartCollection("s", CollectionRule::simple("x"));
    CollectionStore store(&history, {smart}, nullptr);
    // The key a pass would have computed under, built by hand so that `publishResults` can be
    // called directly with chosen tokens.
    const CollectionStore::CacheKey key {history.version(), smart.rule, smart.members};
    EXPECT_EQ(store.publishResults(smart.id, key, 7, {}, false, false, false, std::nullopt, false), false);
    // Token 5 is older than the published 7, so a slow early pass cannot overwrite a newer result.
    EXPECT_FALSE(store.publishResults(smart.id, key, 5, {}, false, false, false, std::nullopt, false));
    CollectionStore::CacheKey otherRule = key;
    otherRule.rule = CollectionRule::simple("y");
    // Token 9 is newer, but it was computed for rule "y" while the collection now has rule "x", so
    // it is dropped as well. The published token staying at 7 shows both that the first call
    // landed and that the other two did not.
    EXPECT_FALSE(store.publishResults(smart.id, otherRule, 9, {}, false, false, false, std::nullopt, false));
    EXPECT_EQ(store.publishedToken(smart.id), 7);
}

TEST_F(CollectionStoreResultsTest, InvalidRuleAndTimedOutRegex)
{
    history.setEntries({historyItem(slowText()), historyItem("b")});
    // An unclosed group does not compile. The collection then gets an empty result that counts as
    // fresh, so automatic refreshes do not keep trying it.
    const SmartCollection invalid = smartCollection(
        "bad", CollectionRule::advanced(GroupOperator::all, {condition(ConditionTest::contentRegex("("))}));
    // For the slow text the expression times out, while the entry "b" is matched by the second
    // condition. The result keeps that one match, is marked as timed out and still counts as
    // fresh.
    const SmartCollection slow = smartCollection("slow",
        CollectionRule::advanced(GroupOperator::any,
            {condition(ConditionTest::contentRegex(kSlowPattern)), condition(ConditionTest::contentContains("b"))}));
    CollectionStore store(&history, {invalid, slow}, nullptr);
    store.refreshStaleResults(Priority::UserInitiated);
    ASSERT_TRUE(settled(store));
    EXPECT_TRUE(store.results(invalid.id).isEmpty());
    EXPECT_TRUE(store.isResultFresh(invalid.id));
    EXPECT_EQ(store.results(slow.id).size(), 1);
    EXPECT_TRUE(store.timedOut().contains(slow.id));
    EXPECT_TRUE(store.isResultFresh(slow.id));
}

TEST_F(CollectionStoreResultsTest, UnstartedRegexPublishesIndeterminate)
{
    history.setEntries({historyItem("a1"), historyItem("a2")});
    SmartCollection smart = smartCollection(
        "s", CollectionRule::advanced(GroupOperator::all, {condition(ConditionTest::contentRegex("a"))}));
    smart.colorID = "red";
    CollectionStore store(&history, {smart}, nullptr);
    const qint64 results = store.resultsVersion();
    {
        // The hook holds the regex back until its start deadline of 0.02 has passed, so it never
        // starts. The latch is shared and captured by value because the blocked thread may still
        // use it after this block has ended.
        auto release = std::make_shared<std::latch>(1);
        RegexGuard::setStartDeadlineForTesting(0.02);
        RegexGuard::setBeforeStartHookForTesting([release] { release->wait(); });
        store.refreshResults(smart.id, Priority::UserInitiated);
        const bool done = settled(store);
        // The global hook and deadline are put back and the latch released before the assertion. A
        // failed assertion leaves the test at once, and would otherwise leave a thread blocked and
        // later tests running with the hook.
        RegexGuard::setBeforeStartHookForTesting({});
        RegexGuard::setStartDeadlineForTesting(-1);
        release->count_down();
        ASSERT_TRUE(done);
    }
    // An indeterminate landing moves its own counter and leaves `resultsVersion` alone. The result
    // is not fresh, unlike after a timeout, because the regex never ran at all.
    EXPECT_EQ(store.indeterminateLandingVersion(), 1);
    EXPECT_EQ(store.resultsVersion(), results);
    EXPECT_FALSE(store.isResultFresh(smart.id));
    EXPECT_TRUE(store.results(smart.id).isEmpty()); // stopped at the first item

    // Automatic refreshes leave it alone at this history version; a direct one retries.
    store.refreshStaleResults(Priority::Utility);
    store.refreshColoredSmartResults(smart.id);
    EXPECT_EQ(store.computePasses(), 1);
    std::pair<bool, bool> answer
        = publishedMembership(QUuid::createUuid(), std::nullopt, false, false, history.version(), history.version());
    EXPECT_FALSE(answer.second);
    store.refreshResults(smart.id, Priority::UserInitiated);
    EXPECT_EQ(store.computePasses(), 2);
    ASSERT_TRUE(settled(store));
    EXPECT_EQ(store.results(smart.id).size(), 2);
}

TEST_F(CollectionStoreResultsTest, LiveMembership)
{
    const ClipboardEntry item = historyItem("alpha");
    history.setEntries({item});
    const SmartCollection simple = smartCollection("simple", CollectionRule::simple("alp"));
    const SmartCollection regex = smartCollection(
        "regex", CollectionRule::advanced(GroupOperator::all, {condition(ConditionTest::contentRegex("^al"))}));
    const SmartCollection manual = manualCollection("manual", {item.id});
    CollectionStore store(&history, {regex, simple, manual}, nullptr);

    for (int i = 0; i < 10; ++i) {
        // The simple rule and the manual membership are answered on the spot. The regex collection
        // is left out until a pass has published its result, so `live[0]` is the simple one
        // although the regex one is stored first.
        const auto live = store.liveCollectionsContaining(item);
        ASSERT_EQ(live.size(), 2);
        EXPECT_EQ(live[0].id, simple.id);
    }
    EXPECT_EQ(store.computePasses(), 0);
    // Runs the event loop so that the deferred refresh can start. The ten calls above share one
    // such task, and none of them starts a pass itself.
    pumpFor(20);
    EXPECT_EQ(store.computePasses(), 1); // one deferred task, one refresh
    ASSERT_TRUE(settled(store));
    EXPECT_EQ(store.liveCollectionsContaining(item).size(), 3);
}

TEST_F(CollectionStoreResultsTest, WarmingPublishesTheBatchOnce)
{
    const ClipboardEntry a = historyItem("a"), b = historyItem("b");
    history.setEntries({a, b});
    const SmartCollection m1 = manualCollection("m1", {b.id, a.id}), m2 = manualCollection("m2", {b.id}),
                          m3 = manualCollection("m3");
    CollectionStore store(&history, {m1, m2, m3}, nullptr);
    const qint64 results = store.resultsVersion();
    store.refreshStaleResults(Priority::Utility);
    store.refreshStaleResults(Priority::Utility); // same inputs under way: no second job
    ASSERT_TRUE(waitUntil([&] { return store.resultsVersion() != results; }));
    // Leaves time for a second job to land, if one had been started; the exact count below would
    // then be off.
    pumpFor(50);
    EXPECT_EQ(store.resultsVersion(), results + 1);
    EXPECT_EQ(ids(store.results(m1.id)), (QList<QUuid> {a.id, b.id}));
    // The three collections took the tokens 1, 2 and 3 in stored order. A second batch would have
    // taken more, so 3 on the last one confirms that the repeated refresh did nothing.
    EXPECT_EQ(store.publishedToken(m3.id), 3);
    EXPECT_TRUE(store.isResultFresh(m2.id));
}
