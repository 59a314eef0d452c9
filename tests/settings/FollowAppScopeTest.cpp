/*
 * Covers when the scope applies to an application, how added applications and contexts merge into
 * one list, and the texts that describe the result. An application can qualify through either
 * source, by exact identity. The summary text is built from the parts a context includes, with
 * fixed wording for the cases that have no parts to name.
 */
#include "settings/FollowAppScope.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

AppContext contextFor(const QString& bundleID, const QString& name)
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = bundleID;
    context.appName = name;
    context.name = name;
    return context;
}

} // namespace

TEST(FollowAppScope, Applies)
{
    const QList<ContextAppSource> apps {{"org.example.Editor", "Editor"}};
    // The two lists share no identity, so each can be seen to grant the scope without the other.
    const QList<AppContext> contexts {contextFor("org.example.Mail", "Mail")};
    using M = FollowAppScopeMode;
    // This mode applies even with no known application and both lists empty.
    EXPECT_TRUE(followAppScopeApplies(M::allApps, std::nullopt, {}, {}));
    EXPECT_FALSE(followAppScopeApplies(M::onlySelected, std::nullopt, apps, contexts));
    // An empty identity is treated like a missing one.
    EXPECT_FALSE(followAppScopeApplies(M::onlySelected, QString(), apps, contexts));
    EXPECT_FALSE(followAppScopeApplies(M::onlySelected, QString("org.example.Editor"), {}, {}));
    EXPECT_TRUE(followAppScopeApplies(M::onlySelected, QString("org.example.Editor"), apps, contexts));
    // Only the case of one letter differs from the listed identity, and that is enough to miss.
    EXPECT_FALSE(followAppScopeApplies(M::onlySelected, QString("org.example.editor"), apps, contexts));
    EXPECT_TRUE(followAppScopeApplies(M::onlySelected, QString("org.example.Mail"), apps, contexts));
}

TEST(FollowAppScope, MergedListDedupesAndSortsCaseInsensitively)
{
    // The second b.id is dropped, and entries with an empty identity are left out of both lists.
    // x.id is also in the contexts, where its other name loses to the one given here.
    const QList<ContextAppSource> apps {{"b.id", "Bravo"}, {"", "Nameless"}, {"x.id", "Listed name"}, {"b.id", "Dup"}};
    const QList<AppContext> contexts {contextFor("x.id", "Context name"), contextFor("a.id", "alpha"),
        contextFor("", "Empty"), contextFor("z.id", "bravo")};
    const QList<ContextAppSource> expected {
        {"a.id", "alpha"}, {"b.id", "Bravo"}, {"z.id", "bravo"}, {"x.id", "Listed name"}};
    EXPECT_EQ(followAppScopeAppList(apps, contexts), expected);
}

TEST(FollowAppScope, Footnotes)
{
    EXPECT_EQ(followAppScopeFootnote(FollowAppScopeMode::allApps, false),
        (FollowAppScopeFootnote {"Add an app below to set up a context for it.", false}));
    EXPECT_EQ(followAppScopeFootnote(FollowAppScopeMode::onlySelected, true),
        (FollowAppScopeFootnote {"Everywhere else opens on your full history.", false}));
    // Of these three cases, this is the one that sets the flag: the mode limits the scope to
    // chosen applications, but there are none.
    EXPECT_EQ(followAppScopeFootnote(FollowAppScopeMode::onlySelected, false),
        (FollowAppScopeFootnote {"No apps yet — nothing is filtered.", true}));
}

TEST(FollowAppScope, OpensWithSummaries)
{
    // Having no context reads the same as having an untouched one.
    EXPECT_EQ(followAppScopeOpensWithText(std::nullopt), "Its own clips");
    AppContext plain = contextFor("a", "A");
    EXPECT_EQ(followAppScopeOpensWithText(plain), "Its own clips");

    AppContext nothing = plain;
    // Leaves the context with no source at all, which falls back to the same text instead of an
    // empty summary.
    nothing.includesOwnClips = false;
    EXPECT_EQ(followAppScopeOpensWithText(nothing), "Its own clips");

    AppContext all = plain;
    // Takes precedence over the collection added next, which is not mentioned in the text.
    all.includesAllClips = true;
    all.collectionIDs = {QUuid::createUuid()};
    EXPECT_EQ(followAppScopeOpensWithText(all), "All clips");

    AppContext mixed = plain;
    mixed.collectionIDs = {QUuid::createUuid()};
    // Parts are counted and joined with commas and a final "and", with the singular for 1 and the
    // plural for 2.
    mixed.kinds = {ClipboardContentType::Text, ClipboardContentType::Code};
    EXPECT_EQ(followAppScopeOpensWithText(mixed), "own clips, 1 collection, and 2 types");

    AppContext ruleOnly = nothing;
    // An extra rule counts even when its group is empty. With no other part to name, the text is
    // the general one.
    ruleOnly.extraRule = CollectionRule::advanced(GroupOperator::all, {});
    EXPECT_EQ(followAppScopeOpensWithText(ruleOnly), "Custom setup");

    AppContext apps = nothing;
    apps.extraApps = {{"x", "X"}, {"y", "Y"}};
    EXPECT_EQ(followAppScopeOpensWithText(apps), "2 more apps");
    apps.extraApps.removeLast();
    // Own clips come first in the text, and two parts are joined by "and" without a comma.
    apps.includesOwnClips = true;
    EXPECT_EQ(followAppScopeOpensWithText(apps), "own clips and 1 more app");
}
