#include "collections/BatchMatching.h"

#include "RuleTestSupport.h"
#include "StoreTestSupport.h"
#include "collections/PublishedMembership.h"

#include <latch>

using namespace tovanel;
using namespace tovanel::testsupport;

TEST(BatchMatching, EmptyInputsAndCancellation)
{
    const auto rule = compiled(CollectionRule::simple(""));
    CancellationToken token;
    EXPECT_TRUE(matchingEntries({}, *rule, 256, token)->isEmpty());
    EXPECT_TRUE(matchingIDs({textItem("a")}, {}, 256, token)->isEmpty());
    token.cancel();
    EXPECT_FALSE(matchingEntries({textItem("a")}, *rule, 256, token));
    EXPECT_FALSE(matchingIDs({textItem("a")}, {rule}, 256, token));
}

TEST(BatchMatching, TimedOutRuleKeepsGoingAndUndecidedItemsAreTaken)
{
    QList<ClipboardEntry> items;
    for (int i = 0; i < 12; ++i)
        items.append(textItem(i == 10 ? slowText() : (i % 2 ? QStringLiteral("odd") : QStringLiteral("even"))));
    const auto slow = compiledAdvanced(GroupOperator::any,
        {condition(ConditionTest::contentRegex(kSlowPattern)), condition(ConditionTest::contentContains("odd"))});
    const auto never = compiled(CollectionRule::simple("nothing"));
    const auto taken = matchingIDs(items, {never, slow}, 256, CancellationToken());
    ASSERT_TRUE(taken);
    for (int i = 0; i < 12; ++i) {
        const bool expected = i % 2 == 1 || i >= 10; // matched, or undecided from the time-out on
        EXPECT_EQ(taken->contains(items[i].id), expected) << i;
    }
    // The single-rule matcher goes on after a time-out with the expression counted as not matching.
    const auto slow2 = compiledAdvanced(GroupOperator::any,
        {condition(ConditionTest::contentRegex(kSlowPattern)), condition(ConditionTest::contentContains("odd"))});
    const auto matches = matchingEntries(items, *slow2, 256, CancellationToken());
    ASSERT_TRUE(matches);
    EXPECT_EQ(matches->size(), 6);
    EXPECT_TRUE(slow2->didTimeOut());
}

TEST(BatchMatching, UnstartedRegexEndsTheSingleRulePass)
{
    QList<ClipboardEntry> items {textItem("a"), textItem("a"), textItem("a")};
    const auto rule = compiledAdvanced(GroupOperator::any, {condition(ConditionTest::contentRegex("a"))});
    auto release = std::make_shared<std::latch>(1);
    RegexGuard::setStartDeadlineForTesting(0.02);
    RegexGuard::setBeforeStartHookForTesting([release] { release->wait(); });
    const auto matches = matchingEntries(items, *rule, 256, CancellationToken());
    RegexGuard::setBeforeStartHookForTesting({});
    RegexGuard::setStartDeadlineForTesting(-1);
    release->count_down();
    ASSERT_TRUE(matches);
    EXPECT_TRUE(matches->isEmpty());
    EXPECT_TRUE(rule->wasIndeterminate());
}

TEST(BatchMatching, AsyncEntryPointSkipsRulesThatDoNotCompile)
{
    const QList<ClipboardEntry> items {textItem("keep me"), textItem("other")};
    EXPECT_TRUE(awaitFuture(matchingIDsAsync(items, {}, Priority::UserInitiated)).isEmpty());
    const CollectionRule broken
        = CollectionRule::advanced(GroupOperator::all, {condition(ConditionTest::contentRegex("["))});
    EXPECT_TRUE(awaitFuture(matchingIDsAsync(items, {broken}, Priority::UserInitiated)).isEmpty());
    EXPECT_EQ(awaitFuture(matchingIDsAsync(items, {broken, CollectionRule::simple("keep")}, Priority::UserInitiated)),
        QSet<QUuid> {items[0].id});
}

TEST(BatchMatching, PublishedMembership)
{
    const QUuid id = QUuid::createUuid();
    ClipboardEntry member;
    member.id = id;
    const auto fresh = publishedMembership(id, std::nullopt, true, false, std::nullopt, 4);
    EXPECT_EQ(fresh, std::make_pair(false, false));
    EXPECT_EQ(publishedMembership(id, QList<ClipboardEntry> {member}, false, false, std::nullopt, 4),
        std::make_pair(true, true));
    EXPECT_EQ(publishedMembership(id, std::nullopt, false, true, std::nullopt, 4).second, false);
    EXPECT_EQ(publishedMembership(id, std::nullopt, false, false, 3, 4).second, true);
    EXPECT_EQ(publishedMembership(id, std::nullopt, false, false, 4, 4).second, false);
}
