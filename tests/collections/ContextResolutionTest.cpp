/*
 * Checks how a context store turns a context's definition into a list of clipboard entries. Rules
 * without a regular expression are computed inside resolve(); a regex rule runs as a background
 * pass whose output is published later. The fixture builds a collection store and a context store
 * over one shared history, and the tests then change the history or a definition, call resolve()
 * again and wait for computing() to empty. Two things carry the evidence: the pass token counter,
 * which shows whether a new pass was started, and the resolve key, which shows whether a stored
 * list still matches its inputs.
 */
#include "ContextTestSupport.h"
#include "RuleTestSupport.h"
#include "StoreTestSupport.h"
#include "collections/ContextStore.h"

#include <latch>

using namespace tovanel;
using namespace tovanel::testsupport;

namespace {

const QString kEditor = QStringLiteral("org.example.Editor");

// Puts the pattern in an `all` group as its sole condition, so the pattern alone decides the rule.
// A valid pattern is enough to send resolve() down the background path; an invalid one is answered
// at once with an empty list.
CollectionRule regexRule(const QString& pattern)
{
    return CollectionRule::advanced(GroupOperator::all, {condition(ConditionTest::contentRegex(pattern))});
}

// Holds every regular-expression step back until released (or until the start deadline, when one is given).
class HeldRegex {
public:
    // The deadline is set before the hook, so it is already in force when the first step blocks. A
    // short one such as 0.02 runs out while the step is still held, which is how a test gets an
    // undecided pass.
    explicit HeldRegex(double startDeadline = 30)
    {
        RegexGuard::setStartDeadlineForTesting(startDeadline);
        // The lambda holds its own share of the latch, not a pointer to this object. A step that
        // is still waiting when the object is destroyed therefore keeps a valid latch.
        RegexGuard::setBeforeStartHookForTesting([latch = m_latch] { latch->wait(); });
    }
    ~HeldRegex() { release(); }
    void release()
    {
        // The destructor calls release() too, and counting a std::latch below zero is undefined
        // behavior, so a second call must do nothing.
        if (m_released)
            return;
        m_released = true;
        // The hook and the deadline are reset before the latch opens, so a step that starts after
        // the wake-up meets neither of them. Both are global settings and would otherwise leak
        // into the next test.
        RegexGuard::setBeforeStartHookForTesting({});
        RegexGuard::setStartDeadlineForTesting(-1);
        m_latch->count_down();
    }

private:
    std::shared_ptr<std::latch> m_latch = std::make_shared<std::latch>(1);
    bool m_released = false;
};

class ContextResolutionTest : public ::testing::Test {
protected:
    ContextResolutionTest()
    {
        // Two entries come from kEditor and one from another application, so a plain context for
        // kEditor selects alpha and beta but not gamma.
        history.setEntries({appItem("alpha", kEditor), appItem("beta", kEditor), appItem("gamma", "org.example.Mail")});
    }

    // Call it once per test. The collection store is built first because the context store is
    // given a plain pointer to it, and a second call would destroy that collection store while the
    // old context store still exists. With null persistence nothing is loaded or saved.
    void makeStores(QList<SmartCollection> collectionList, QList<AppContext> contexts)
    {
        collections = std::make_unique<CollectionStore>(&history, std::move(collectionList), nullptr);
        store = std::make_unique<ContextStore>(&history, collections.get(), std::move(contexts), nullptr);
    }
    // An empty computing() set says that no pass is running, not that its output was accepted: a
    // dropped output empties it as well. Tests therefore check the tokens or the list afterwards.
    bool settled()
    {
        return waitUntil([&] { return store->computing().isEmpty(); });
    }
    // Puts the new entry in front and keeps the others, so it comes first in the resolved lists
    // too. Changing the history is what makes earlier results stale.
    void addItem(const QString& text, const QString& bundleID = kEditor)
    {
        QList<ClipboardEntry> entries = history.entries().toList();
        entries.prepend(appItem(text, bundleID));
        history.setEntries(entries);
    }

    // Members are destroyed in reverse order, so the context store goes first, then the collection
    // store, then the history they both point to. Keep this order.
    ClipboardStore history;
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<ContextStore> store;
};

} // namespace

TEST_F(ContextResolutionTest, WithoutARegexTheListIsComputedAtOnceAndCached)
{
    const AppContext context = appContext(kEditor);
    const SmartCollection unbound = manualCollection("unbound");
    makeStores({unbound}, {context});

    EXPECT_FALSE(store->resolve(QUuid::createUuid()));
    // An unknown id costs no token. The counter reports the last token handed out, so it is 0
    // before the first pass and 1 after it.
    EXPECT_EQ(store->nextResolvePassToken(), 0);

    const auto first = store->resolve(context.id);
    ASSERT_TRUE(first);
    EXPECT_EQ(texts(*first), (QStringList {"alpha", "beta"}));
    EXPECT_EQ(store->allResults().value(context.id), *first);
    EXPECT_EQ(store->resolveCacheKey(context.id), store->resolveKey(context));
    EXPECT_TRUE(store->publishedTokens().isEmpty()); // only background passes publish a token
    EXPECT_FALSE(store->computing().contains(context.id));
    EXPECT_EQ(store->nextResolvePassToken(), 1);

    // The key still matches, so the stored list is returned and the counter stays at 1.
    EXPECT_EQ(store->resolve(context.id), first);
    EXPECT_EQ(store->nextResolvePassToken(), 1);
    EXPECT_EQ(store->freshResults(context.id), first);

    // A new copy makes the published list stale, though it is still there.
    addItem("delta");
    EXPECT_FALSE(store->freshResults(context.id));
    EXPECT_EQ(store->allResults().value(context.id), *first);
    EXPECT_EQ(texts(*store->resolve(context.id)), (QStringList {"delta", "alpha", "beta"}));
    EXPECT_EQ(store->nextResolvePassToken(), 2);

    // Renaming a collection the context does not bind still moves its key.
    SmartCollection renamed = unbound;
    renamed.name = "renamed";
    collections->update(renamed);
    EXPECT_FALSE(store->freshResults(context.id));
    store->resolve(context.id);
    EXPECT_EQ(store->nextResolvePassToken(), 3);
}

// Works only if the list and its key are stored before resultsChanged is emitted. Otherwise the
// nested resolve() would find nothing cached, start another pass and emit again.
TEST_F(ContextResolutionTest, AListenerThatResolvesAgainAtOnceFindsTheCachedList)
{
    const AppContext context = appContext(kEditor);
    makeStores({}, {context});
    int announced = 0;
    QObject::connect(store.get(), &ContextStore::resultsChanged, [&] {
        ++announced;
        // The limit ends a runaway recursion after ten signals, so a regression shows up as a
        // wrong count and not as a stack overflow.
        if (announced < 10)
            store->resolve(context.id); // as the popup's views do when the results change
    });
    store->resolve(context.id);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(store->nextResolvePassToken(), 1);
}

TEST_F(ContextResolutionTest, ARegexRuleResolvesInTheBackgroundAndKeepsThePreviousList)
{
    AppContext context = appContext(kEditor);
    context.extraRule = regexRule("^[ab]");
    makeStores({}, {context});
    const auto fingerprint = store->sourceFingerprint(context.id);

    EXPECT_FALSE(store->resolve(context.id));
    EXPECT_TRUE(store->computing().contains(context.id));
    // The pass is fetched while it is still in flight, because the store gives it up once it has
    // finished. The copy held here lets the test check the future afterwards.
    const auto pass = store->passInFlight(context.id);
    ASSERT_TRUE(pass);
    EXPECT_FALSE(store->resolve(context.id)); // the same inputs: no second pass
    EXPECT_EQ(store->nextResolvePassToken(), 1);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(pass->finished.isFinished());
    EXPECT_EQ(texts(store->allResults().value(context.id)), (QStringList {"alpha", "beta"}));
    EXPECT_EQ(store->publishedTokens().value(context.id), 1);
    EXPECT_FALSE(store->passInFlight(context.id));
    // A background pass publishes a token, and that moves the fingerprint. A synchronous pass
    // publishes none and leaves it alone.
    EXPECT_NE(store->sourceFingerprint(context.id), fingerprint);

    // A new item: the previous list is answered while the new pass runs.
    addItem("bravo");
    EXPECT_EQ(texts(*store->resolve(context.id)), (QStringList {"alpha", "beta"}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(texts(*store->resolve(context.id)), (QStringList {"bravo", "alpha", "beta"}));
}

TEST_F(ContextResolutionTest, ASynchronousPassLeavesTheFingerprintAlone)
{
    // The entry "gamma" comes from another application, so it can enter this context's list only
    // through the bound smart collection.
    const SmartCollection smart = smartCollection("s", CollectionRule::simple("gamma"));
    const SmartCollection manual = manualCollection("m");
    const AppContext context = appContext(kEditor, {smart.id, manual.id});
    makeStores({smart, manual}, {context});

    const auto start = store->sourceFingerprint(context.id);
    ASSERT_TRUE(start);
    store->resolve(context.id);
    EXPECT_EQ(store->sourceFingerprint(context.id), start);

    // Refreshing runs the bound collections, not the context.
    const qint64 tokens = store->nextResolvePassToken();
    const auto results = store->allResults();
    store->refreshResults(context.id);
    // Waits on the collection store and not with settled(), since the context store itself has
    // started nothing and would look settled at once.
    ASSERT_TRUE(waitUntil([&] { return collections->computing().isEmpty(); }));
    EXPECT_TRUE(collections->publishedToken(smart.id));
    EXPECT_EQ(store->nextResolvePassToken(), tokens);
    EXPECT_EQ(store->allResults(), results);
    const auto published = store->sourceFingerprint(context.id);
    EXPECT_NE(published, start);
    EXPECT_FALSE(store->freshResults(context.id)); // the smart collection's new token moved the key

    // Now the smart collection's members count.
    EXPECT_EQ(texts(*store->resolve(context.id)), (QStringList {"alpha", "beta", "gamma"}));

    // Entry 0 is "alpha", which the context lists already. The fingerprint moves all the same,
    // because it follows the membership of the bound collections and not the resulting list.
    collections->addMembers({history.entries()[0].id}, manual.id);
    EXPECT_NE(store->sourceFingerprint(context.id), published);
    EXPECT_FALSE(store->sourceFingerprint(QUuid::createUuid()));
}

TEST_F(ContextResolutionTest, AStalePassIsDropped)
{
    AppContext context = appContext(kEditor);
    // "gamma" contains an "a" as well, so its absence from the lists below is due to its
    // application and not to the rule.
    context.extraRule = regexRule("a");
    makeStores({}, {context});

    // A new copy while a pass runs: the first pass is cancelled and only the second publishes.
    {
        // Holding the first pass guarantees that the new copy arrives while it is still running.
        // Without the hold it could finish first and publish token 1.
        HeldRegex held;
        store->resolve(context.id);
        addItem("again");
        store->resolve(context.id);
        EXPECT_EQ(store->nextResolvePassToken(), 2);
    }
    ASSERT_TRUE(settled());
    // Gives a late delivery from the cancelled first pass its chance to arrive before the checks,
    // so that a wrongly accepted output would be seen.
    drainMainThread();
    EXPECT_EQ(store->publishedTokens().value(context.id), 2);
    EXPECT_EQ(texts(store->allResults().value(context.id)), (QStringList {"again", "alpha", "beta"}));

    // The context is edited while its pass runs: the output is dropped, the context leaves `computing` all the same.
    addItem("more");
    {
        HeldRegex held;
        store->resolve(context.id);
        AppContext renamed = context;
        renamed.name = "renamed";
        store->upsert(renamed);
    }
    ASSERT_TRUE(settled());
    // The dropped pass had taken token 3, so the last accepted token remains 2.
    EXPECT_EQ(store->lastAcceptedToken(context.id), 2);
    EXPECT_EQ(store->publishedTokens().value(context.id), 2);

    // An output not newer than the last accepted one is dropped.
    const AppContext current = *store->context(context.id);
    EXPECT_FALSE(store->publishResults(context.id, store->resolveKey(current), 2, {}, false, false, true));
    EXPECT_TRUE(store->publishResults(context.id, store->resolveKey(current), 9, {}, false, false, true));
}

TEST_F(ContextResolutionTest, AnInvalidRuleSelectsNothing)
{
    AppContext context = appContext(kEditor);
    // With all clips included, an empty list can come only from the rule that does not compile,
    // not from the application filter.
    context.includesAllClips = true;
    context.extraRule = regexRule("(");
    makeStores({}, {context});
    const auto list = store->resolve(context.id);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isEmpty());
    EXPECT_TRUE(store->freshResults(context.id));
    // A rule that fails to compile still yields a compiled object, whose ok() is false. An empty
    // optional is thus not the sign of an invalid pattern.
    ASSERT_TRUE(store->compiledExtraRule(context));
    EXPECT_FALSE(store->compiledExtraRule(context)->ok());
}

TEST_F(ContextResolutionTest, AnUndecidedPassIsPublishedButNotRetriedForTheSameInputs)
{
    AppContext context = appContext(kEditor);
    context.extraRule = regexRule("a");
    makeStores({}, {context});
    {
        HeldRegex held(0.02);
        store->resolve(context.id);
        // The wait stays inside the block on purpose. Leaving it would open the latch, and the
        // step could then be decided.
        ASSERT_TRUE(settled());
    }
    EXPECT_TRUE(store->allResults().contains(context.id));
    EXPECT_TRUE(store->allResults().value(context.id).isEmpty()); // stopped at the first item
    // An undecided pass leaves no cache key, so its list does not count as current. The skip key
    // records the inputs instead and stops resolve() from starting the same pass over and over.
    EXPECT_FALSE(store->resolveCacheKey(context.id));
    EXPECT_EQ(store->indeterminateSkipKey(context.id), store->resolveKey(context));

    EXPECT_EQ(store->resolve(context.id), QList<ClipboardEntry> {});
    EXPECT_FALSE(store->computing().contains(context.id));
    EXPECT_EQ(store->nextResolvePassToken(), 1);

    // The new entry changes the key, so the skip no longer applies and a pass runs with the hold
    // gone.
    addItem("after");
    store->resolve(context.id);
    ASSERT_TRUE(settled());
    EXPECT_EQ(texts(store->allResults().value(context.id)), (QStringList {"after", "alpha", "beta"}));
    EXPECT_FALSE(store->indeterminateSkipKey(context.id));
}

TEST_F(ContextResolutionTest, ATimeOutStaysUntilTheRuleIsEdited)
{
    history.setEntries({appItem(slowText(), kEditor), appItem("b", kEditor)});
    AppContext context = appContext(kEditor);
    context.extraRule = regexRule(kSlowPattern);
    makeStores({}, {context});
    store->resolve(context.id);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(store->timedOut().contains(context.id));
    EXPECT_TRUE(store->allResults().value(context.id).isEmpty());

    // Moves the key, so that the second resolve() does not merely answer from the earlier outcome.
    addItem("c");
    store->resolve(context.id);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(store->timedOut().contains(context.id)); // the same compiled rule keeps its latch

    // An edited pattern is compiled anew and starts without the time-out latch. Of the three
    // entries only "b" matches it.
    context.extraRule = regexRule("^b");
    store->upsert(context);
    store->resolve(context.id);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(store->timedOut().contains(context.id));
    EXPECT_EQ(texts(store->allResults().value(context.id)), QStringList {"b"});
}

TEST_F(ContextResolutionTest, DisplacedAndDeletedContextsLoseTheirState)
{
    const AppContext first = appContext(kEditor);
    const AppContext other = appContext("org.example.Mail");
    makeStores({}, {first, other});
    store->resolve(first.id);
    store->resolve(other.id);

    AppContext edited = other;
    edited.name = "edited";
    store->upsert(edited); // the same id: its state stays, the key tells it is stale
    EXPECT_TRUE(store->allResults().contains(other.id));
    EXPECT_FALSE(store->freshResults(other.id));

    // Has a new id but the same application as `first`, so upsert() removes that context together
    // with its results and its accepted token.
    const AppContext replacement = appContext(kEditor);
    store->upsert(replacement);
    EXPECT_FALSE(store->allResults().contains(first.id));
    EXPECT_FALSE(store->lastAcceptedToken(first.id));
    store->deleteContext(other.id);
    EXPECT_TRUE(store->allResults().isEmpty());
    EXPECT_EQ(store->nextResolvePassToken(), 2); // tokens keep rising

    // Without the collection store nothing resolves.
    ContextStore orphan(&history, nullptr, {first}, nullptr);
    EXPECT_FALSE(orphan.resolve(first.id));
    EXPECT_FALSE(orphan.sourceFingerprint(first.id));
}
