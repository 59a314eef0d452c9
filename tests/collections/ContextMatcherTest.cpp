/*
 * Tests which history entries a context selects. A context and its compiled extra rule are turned
 * into a resolve plan, which looks up bound collections and decides on the fallback; the matcher
 * then walks the entries with that plan alone. Sources such as own clips, kinds, applications and
 * collections are joined as a union, and the extra rule narrows the result. The synchronous and
 * asynchronous walks must select the same entries, but the asynchronous one can also be cancelled.
 */
#include "collections/ContextMatcher.h"

#include "ContextTestSupport.h"
#include "RuleTestSupport.h"
#include "StoreTestSupport.h"
#include "collections/ContextStore.h"

#include <functional>
#include <latch>

using namespace tovanel;
using namespace tovanel::testsupport;

namespace {

const QString kEditor = QStringLiteral("org.example.Editor");

// `store` points into `collections`, and both point to `history`. The order of the members below
// makes them go in reverse, so no pointer outlives its target.
class ContextMatcherTest : public ::testing::Test {
protected:
    ContextMatcherTest()
    {
        // The entries vary in application id, letter case and content type so that each source
        // picks a different subset. The positions matter: the manual collection below takes its
        // members by index.
        const QList<ClipboardEntry> items {
            appItem("own text", kEditor),
            appItem("own image", kEditor, ClipboardContentType::Image),
            appItem("upper", "ORG.EXAMPLE.EDITOR"),
            appItem("mail", "org.example.Mail"),
            appItem("anon link", "", ClipboardContentType::Link),
            appItem("member", "org.example.Chat"),
            appItem("foo chat", "org.example.Chat"),
            appItem("anon image", "", ClipboardContentType::Image),
        };
        history.setEntries(items);
        // "member" is put before "own text", the reverse of the history, so that the expected
        // results can show that the walk keeps history order.
        members = manualCollection("members", {items[5].id, items[0].id});
        empty = manualCollection("empty");
        collections = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {members, empty}, nullptr);
        store = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, nullptr);
    }

    ContextResolvePlan planFor(const AppContext& context)
    {
        // The rule is compiled first and handed in, so the plan carries it along and the walk need
        // not go back to the context.
        return store->makeResolvePlan(context, store->compiledExtraRule(context));
    }

    ClipboardStore history;
    SmartCollection members;
    SmartCollection empty;
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<ContextStore> store;
};

} // namespace

TEST_F(ContextMatcherTest, WhatEachSettingSelects)
{
    const QList<ClipboardEntry> all = history.entries().toList();
    const QUuid missing = QUuid::createUuid();
    const CollectionRule badRegex
        = CollectionRule::advanced(GroupOperator::all, {condition(ConditionTest::contentRegex("["))});
    // `configure` changes a fresh context for the editor application. Such a context already
    // includes its own clips, as the first row shows, so rows that look at another source switch
    // them off first.
    struct Case {
        const char* label;
        std::function<void(AppContext&)> configure;
        QStringList expected;
    };
    const QList<Case> cases {
        {"own clips, exact application id", [](AppContext&) {}, {"own text", "own image"}},
        {"all clips", [](AppContext& c) { c.includesAllClips = true; }, texts(all)},
        {"all clips narrowed by the rule",
            [](AppContext& c) {
                c.includesAllClips = true;
                c.extraRule = CollectionRule::simple("foo");
            },
            {"foo chat"}},
        {"own clips and a kind", [](AppContext& c) { c.kinds = {ClipboardContentType::Image}; },
            {"own text", "own image", "anon image"}},
        {"an extra application, by id only",
            [](AppContext& c) {
                c.includesOwnClips = false;
                // The display name "Editor" is there to mislead. If names were compared, the
                // editor's own clips might turn up here as well.
                c.extraApps = {{"org.example.Mail", "Editor"}};
            },
            {"mail"}},
        {"an extra application in another letter case",
            [](AppContext& c) {
                c.includesOwnClips = false;
                c.extraApps = {{"org.example.mail", "Mail"}};
            },
            {}},
        {"a kind only",
            [](AppContext& c) {
                c.includesOwnClips = false;
                c.kinds = {ClipboardContentType::Link};
            },
            {"anon link"}},
        {"a bound manual collection",
            [&](AppContext& c) {
                c.includesOwnClips = false;
                c.collectionIDs = {members.id};
            },
            {"own text", "member"}},
        {"an item selected twice is listed once",
            [&](AppContext& c) {
                c.collectionIDs = {members.id, members.id};
            },
            {"own text", "own image", "member"}},
        {"only a collection that no longer exists: the own clips stand in",
            [&](AppContext& c) {
                c.includesOwnClips = false;
                c.collectionIDs = {missing};
            },
            {"own text", "own image"}},
        {"only an empty collection selects nothing",
            [&](AppContext& c) {
                c.includesOwnClips = false;
                c.collectionIDs = {empty.id};
            },
            {}},
        {"only an extra rule, over the whole history",
            [](AppContext& c) {
                c.includesOwnClips = false;
                // With no source but a rule, the rule runs over all entries. "upper" stays out
                // although its application id contains an O, because the rule looks at the entry's
                // text.
                c.extraRule = CollectionRule::simple("o");
            },
            {"own text", "anon link", "foo chat"}}, // an image's rule text is its recognised text
        {"nothing at all: the own clips", [](AppContext& c) { c.includesOwnClips = false; }, {"own text", "own image"}},
        {"an extra rule that does not compile selects nothing",
            [&](AppContext& c) {
                c.includesAllClips = true;
                c.extraRule = badRegex;
            },
            {}},
        {"the rule filters the union",
            [](AppContext& c) {
                c.kinds = {ClipboardContentType::Link};
                // The union is "own text", "own image" and "anon link". The rule then removes the
                // image, which has no recognised text containing "n", while "anon image" was never
                // in the union.
                c.extraRule = CollectionRule::simple("n");
            },
            {"own text", "anon link"}},
    };
    for (const Case& row : cases) {
        AppContext context = appContext(kEditor);
        row.configure(context);
        const ContextResolvePlan plan = planFor(context);
        // Both forms run on one plan, so a difference between them points to the walk and not to
        // how the plan was built.
        const auto sync = collectMatches(all, plan, 256);
        ASSERT_TRUE(sync) << row.label;
        EXPECT_EQ(texts(*sync), row.expected) << row.label;
        const auto async = collectMatchesAsync(all, plan, 256, CancellationToken());
        ASSERT_TRUE(async) << row.label;
        EXPECT_EQ(texts(*async), row.expected) << row.label;
    }
}

TEST_F(ContextMatcherTest, PlanOfAContext)
{
    AppContext context = appContext(kEditor, {members.id, QUuid::createUuid()});
    // Applications are told apart by id alone, so these two entries with different names become
    // one id in the plan.
    context.extraApps = {{"org.example.Mail", "Mail"}, {"org.example.Mail", "Other name"}};
    ContextResolvePlan plan = planFor(context);
    // The second bound id does not exist and is skipped, so the set holds just the members of the
    // first collection.
    EXPECT_EQ(plan.unionIDs, (QSet<QUuid>(members.members.cbegin(), members.members.cend())));
    EXPECT_EQ(plan.ownBundleID, kEditor);
    EXPECT_EQ(plan.extraBundleIDs, QSet<QString> {"org.example.Mail"});
    EXPECT_FALSE(plan.fallbackBundleID);

    // The fallback is only for a context without any source and without an extra rule; all clips play no part.
    AppContext bare = appContext(kEditor, {QUuid::createUuid()});
    bare.includesOwnClips = false;
    bare.includesAllClips = true;
    plan = planFor(bare);
    EXPECT_FALSE(plan.unionIDs);
    EXPECT_EQ(plan.fallbackBundleID, kEditor);
    // A rule without conditions is still an extra rule. It gives a compiled rule in the plan and
    // switches the fallback off.
    bare.extraRule = CollectionRule::advanced(GroupOperator::all, {});
    plan = planFor(bare);
    EXPECT_FALSE(plan.fallbackBundleID);
    EXPECT_TRUE(plan.rule);
}

TEST(ContextMatcher, CancellationIsLookedAtOnlyWhenThereIsWork)
{
    const QList<ClipboardEntry> items {appItem("a", kEditor), appItem("b", kEditor)};
    CancellationToken cancelled;
    cancelled.cancel();
    // The plan is filled in by hand, which keeps stores and rule compilation out of the test.
    ContextResolvePlan plan;
    plan.allClips = true;
    // A cancelled walk gives no value, so it cannot be mistaken for a walk that finished and found
    // nothing.
    EXPECT_FALSE(collectMatchesAsync(items, plan, 256, cancelled));
    // The synchronous form is never interrupted.
    EXPECT_EQ(collectMatches(items, plan, 256)->size(), 2);
    // A rule that does not compile answers an empty list before any look at the cancellation.
    plan.ruleUncompilable = true;
    const auto none = collectMatchesAsync(items, plan, 256, cancelled);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
}

TEST(ContextMatcher, ARegexThatCannotStartEndsTheWalkAfterThatItem)
{
    const QList<ClipboardEntry> items {
        appItem("keep 1", kEditor), appItem("keep 2", kEditor), appItem("other", kEditor), appItem("keep 3", kEditor)};
    ContextResolvePlan plan;
    plan.ownBundleID = kEditor;
    // "keep" decides the first two without the expression; "other" needs it, and it never starts.
    plan.rule = compiledAdvanced(GroupOperator::any,
        {condition(ConditionTest::contentContains("keep")), condition(ConditionTest::contentRegex("zzz"))});
    auto release = std::make_shared<std::latch>(1);
    RegexGuard::setStartDeadlineForTesting(0.02);
    // The hook blocks the expression past its start deadline of 0.02. The shared latch stays alive
    // for the blocked thread even if this function has already returned.
    RegexGuard::setBeforeStartHookForTesting([release] { release->wait(); });
    const auto matches = collectMatchesAsync(items, plan, 256, CancellationToken());
    RegexGuard::setBeforeStartHookForTesting({});
    RegexGuard::setStartDeadlineForTesting(-1);
    // Released after the hook is cleared and before the assertion, so that a failure cannot leave
    // the thread waiting.
    release->count_down();
    ASSERT_TRUE(matches);
    // "keep 3" would match on its text alone, so its absence shows that the walk stopped at
    // "other" instead of skipping it.
    EXPECT_EQ(texts(*matches), (QStringList {"keep 1", "keep 2"}));
    // The list looks like a normal result, so this flag on the rule is how a caller can tell that
    // it may be incomplete.
    EXPECT_TRUE(plan.rule->wasIndeterminate());
}
