/*
 * Checks which clips a choice of collections keeps out of a backup, and when a change to the
 * definitions counts as a change. The helpers build entries and collections with fresh ids, and
 * the scope function turns them into the set of clip ids to leave out, or an empty optional when
 * there is nothing to leave out. Where membership can't be decided, the clip has to stay in the
 * backup. The fingerprint test works on definitions alone, without entries.
 */
#include "backup/CollectionScope.h"
#include "core/rules/CollectionRule.h"
#include "core/rules/ConditionTest.h"
#include "core/rules/RuleCondition.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

ClipboardEntry item(const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.text = text;
    return entry;
}

SmartCollection manual(QList<QUuid> members)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = QStringLiteral("Manual");
    collection.kind = CollectionKind::manual;
    collection.members = std::move(members);
    return collection;
}

SmartCollection smart(CollectionRule rule)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = QStringLiteral("Smart");
    collection.kind = CollectionKind::smart;
    collection.rule = std::move(rule);
    return collection;
}

CollectionRule regexRule(const QString& pattern)
{
    return CollectionRule::advanced(
        GroupOperator::all, {RuleCondition {QUuid::createUuid(), ConditionTest::contentRegex(pattern), false}});
}

using Mode = BackupScopeMode;

TEST(CollectionScopeTest, ManualAndDeletedPicks)
{
    const ClipboardEntry a = item(QStringLiteral("a"));
    const ClipboardEntry b = item(QStringLiteral("b"));
    const ClipboardEntry c = item(QStringLiteral("c"));
    // This member has no entry in the list. It still appears in the excluded set below, so stored
    // member ids are passed on without being matched against the entries.
    const QUuid elsewhere = QUuid::createUuid();
    const SmartCollection ab = manual({a.id, elsewhere});
    const SmartCollection onlyA = manual({a.id});
    const SmartCollection all = manual({a.id, b.id, c.id});
    const QList<ClipboardEntry> entries {a, b, c};

    // A pick whose collection no longer exists counts as no pick. Under include-only, taking it
    // literally would leave out the whole history.
    for (const Mode mode : {Mode::ExcludeSelected, Mode::IncludeOnlySelected}) {
        EXPECT_EQ(backupCollectionScopeClipIDs(mode, {QUuid::createUuid()}, {ab}, entries), std::nullopt);
    }
    EXPECT_EQ(backupCollectionScopeClipIDs(Mode::ExcludeSelected, {ab.id}, {ab}, entries), (QSet {a.id, elsewhere}));
    // Include-only returns the complement: with a picked out of a, b and c, the ids to leave out
    // are b and c.
    EXPECT_EQ(
        backupCollectionScopeClipIDs(Mode::IncludeOnlySelected, {onlyA.id}, {onlyA}, entries), (QSet {b.id, c.id}));
    // When the complement is empty the result is nullopt, not an empty set.
    EXPECT_EQ(backupCollectionScopeClipIDs(Mode::IncludeOnlySelected, {all.id}, {all}, entries), std::nullopt);
}

TEST(CollectionScopeTest, UndecidableClipsStayInTheBackup)
{
    QList<ClipboardEntry> entries;
    // The third text makes ^(a+)+$ backtrack: the 40 letters can be split among the nested groups
    // in exponentially many ways, and the final '!' defeats each of them.
    for (const QString& text : {u"x"_qs, u"y"_qs, QString(40, QLatin1Char('a')) + QLatin1Char('!'), u"z"_qs, u"w"_qs}) {
        entries.append(item(text));
    }
    // An unclosed group is not a valid pattern, so no clip can be decided. Include-only then
    // treats them as members and exclude as non-members, and both leave out nothing.
    const SmartCollection broken = smart(regexRule(QStringLiteral("(")));
    EXPECT_EQ(backupCollectionScopeClipIDs(Mode::IncludeOnlySelected, {broken.id}, {broken}, entries), std::nullopt);
    EXPECT_EQ(backupCollectionScopeClipIDs(Mode::ExcludeSelected, {broken.id}, {broken}, entries), std::nullopt);

    // The third item times out: under include-only it and every later item count as members, the first two do not.
    const SmartCollection slow = smart(regexRule(QStringLiteral("^(a+)+$")));
    EXPECT_EQ(backupCollectionScopeClipIDs(Mode::IncludeOnlySelected, {slow.id}, {slow}, entries),
        (QSet {entries[0].id, entries[1].id}));
    EXPECT_EQ(backupCollectionScopeClipIDs(Mode::ExcludeSelected, {slow.id}, {slow}, entries), std::nullopt);

    // A group that needs all of its conditions and has none holds for any clip, hence five
    // members.
    const SmartCollection everything = smart(CollectionRule::advanced(GroupOperator::all, {}));
    EXPECT_EQ(backupScopeMemberIDs({everything}, {everything.id}, entries, false).size(), 5);
}

TEST(CollectionScopeTest, FingerprintFollowsTheDefinitionsOnly)
{
    const SmartCollection picked = manual({});
    SmartCollection other = manual({});
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = QStringLiteral("org.example.editor");
    const auto print = [&](const QSet<QUuid>& pick, const QList<SmartCollection>& collections,
                           const QList<AppContext>& contexts, Mode mode = Mode::ExcludeSelected) {
        return collectionDefinitionsFingerprint(mode, pick, collections, contexts);
    };
    const QString base = print({picked.id}, {picked, other}, {context});
    EXPECT_EQ(base.size(), 64);
    EXPECT_EQ(base, base.toLower());
    // An unknown id among the picks must not alter the fingerprint, just as it has no effect on
    // the scope.
    EXPECT_EQ(print({picked.id, QUuid::createUuid()}, {picked, other}, {context}), base);
    EXPECT_NE(print({picked.id}, {picked, other}, {context}, Mode::IncludeOnlySelected), base);
    EXPECT_NE(print({picked.id}, {other, picked}, {context}), base);
    // This collection isn't picked, yet renaming it must still change the result.
    other.name = QStringLiteral("Renamed");
    EXPECT_NE(print({picked.id}, {picked, other}, {context}), base);
    // The old name goes back first, so that the next difference can come from the context alone.
    other.name = QStringLiteral("Manual");
    context.name = QStringLiteral("changed");
    EXPECT_NE(print({picked.id}, {picked, other}, {context}), base);
}

} // namespace
} // namespace tovanel
