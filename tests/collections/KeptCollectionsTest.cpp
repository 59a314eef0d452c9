/*
 * Checks the choice of which collections are kept, the texts and list sizes that present it, and
 * the rules and members that follow from it. The choice is held as a list of unchecked ids: a
 * collection absent from the list counts as kept, and ids of deleted collections may linger in it.
 * The functions tested take that list as a value and give back a new list, a count or the
 * resulting sets.
 */
#include "collections/KeptCollections.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace KeptCollections;

SmartCollection collection(const QString& name, CollectionKind kind = CollectionKind::manual)
{
    SmartCollection made;
    made.id = QUuid::createUuid();
    made.name = name;
    made.kind = kind;
    return made;
}

TEST(KeptCollections, IdsAreUpperCaseAndComparedExactly)
{
    const SmartCollection work = collection(QStringLiteral("Work"));
    const QString id = idString(work.id);
    EXPECT_EQ(id, id.toUpper());
    EXPECT_FALSE(id.startsWith(QLatin1Char('{')));
    EXPECT_EQ(ids({work}), QStringList {id});
    // The second argument holds the unchecked ids. The match is case-sensitive, so the lower-cased
    // copy unchecks nothing.
    EXPECT_FALSE(isKept(id, {id}));
    EXPECT_TRUE(isKept(id, {id.toLower()}));
}

TEST(KeptCollections, ToggleKeepAllAndKeepNoneKeepStaleIdsAndOrder)
{
    const QStringList five {"A", "B", "C", "D", "E"};
    // Two of five unchecked, and the id of a collection deleted since.
    const QStringList unchecked {"D", "gone", "B"};
    // Entries already present stay where they are, and the missing ids follow in the order of the
    // collections: D, gone, B, then A, C, E.
    EXPECT_EQ(keepNone(unchecked, five), (QStringList {"D", "gone", "B", "A", "C", "E"}));
    EXPECT_EQ(keptCount(five, keepNone(unchecked, five)), 0);
    // Only ids of the given collections are removed, so the one that names none of the five
    // survives.
    EXPECT_EQ(keepAll(unchecked, five), QStringList {"gone"});
    EXPECT_EQ(keptCount(five, keepAll(unchecked, five)), 5);

    // A second click gives back the same entries; an id that was there before ends up at the end.
    EXPECT_EQ(toggled("A", toggled("A", unchecked)), unchecked);
    EXPECT_EQ(toggled("D", toggled("D", unchecked)), (QStringList {"gone", "B", "D"}));
    EXPECT_EQ(keptCount(five, {}), 5);
}

TEST(KeptCollections, SummaryNamesAndHeights)
{
    EXPECT_EQ(summary(4, 4), QStringLiteral("All 4 kept"));
    EXPECT_EQ(summary(1, 1), QStringLiteral("All 1 kept"));
    EXPECT_EQ(summary(2, 5), QStringLiteral("2 of 5 kept"));
    EXPECT_EQ(summary(0, 5), QStringLiteral("None kept"));
    EXPECT_EQ(displayName(QString()), QStringLiteral("Untitled"));
    // Markup in a name comes back as typed, neither escaped nor stripped.
    EXPECT_EQ(displayName(QStringLiteral("<b>A&B</b>")), QStringLiteral("<b>A&B</b>"));

    // The uncapped heights fit 8 plus 24 for each row: 3 rows give 80 and 8 give 200. Nine rows
    // would need 224, so the height stops at 212 and the list scrolls from there on.
    const struct {
        qsizetype count;
        double height;
        bool scrolls;
    } cases[] {{0, 8, false}, {3, 80, false}, {8, 200, false}, {9, 212, true}, {40, 212, true}};
    for (const auto& test : cases) {
        EXPECT_DOUBLE_EQ(listHeight(test.count), test.height) << test.count;
        EXPECT_EQ(listScrolls(test.count), test.scrolls) << test.count;
    }
}

TEST(KeptCollections, KeepSetsTakeRulesOfKeptSmartAndMembersOfKeptManualCollections)
{
    SmartCollection links = collection(QStringLiteral("Links"), CollectionKind::smart);
    links.rule = CollectionRule::simple(QStringLiteral("http"));
    SmartCollection code = collection(QStringLiteral("Code"), CollectionKind::smart);
    code.rule = CollectionRule::simple(QStringLiteral("func"));
    SmartCollection saved = collection(QStringLiteral("Saved"));
    saved.members = {QUuid::createUuid(), QUuid::createUuid()};
    SmartCollection dropped = collection(QStringLiteral("Dropped"));
    dropped.members = {QUuid::createUuid()};

    // Links and Code supply their rules in collection order and Saved its two members. Dropped is
    // unchecked, so its member must not appear.
    const KeepSets sets = keepSets({links, saved, code, dropped}, {idString(dropped.id)});
    EXPECT_EQ(sets.rules, (QList<CollectionRule> {links.rule, code.rule}));
    EXPECT_EQ(sets.members, (QSet<QUuid> {saved.members[0], saved.members[1]}));
    // The hash has to change when a rule is missing and agree for equal lists built separately.
    EXPECT_NE(rulesHash(sets.rules), rulesHash({links.rule}));
    EXPECT_EQ(rulesHash(sets.rules), rulesHash({links.rule, code.rule}));
}

} // namespace
} // namespace tovanel
