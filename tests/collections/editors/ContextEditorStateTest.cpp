/*
 * Checks the editing state behind the context editor, the menu that offers further sources and the
 * labels shown for rule conditions, all as plain values without a widget. In the state tests a
 * seed context goes through seeded(), the state is changed directly or by the toggle calls, and
 * canSave(), sourceChips() or built() is compared with the expected outcome. seeded() and built()
 * both take the collections together with a flag that says whether that list is known; a test that
 * uses both passes them the same pair. The menu and label tests compare lists, so order matters
 * there as well.
 */
#include "collections/editors/ContextEditorState.h"

#include "collections/editors/AddSourceMenu.h"
#include "collections/editors/RuleChipLabels.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Leaves the source flags, the kinds and the extra rule at their defaults, and the tests lean on
// that: a state seeded from it can be saved at once because own clips start as included. The fixed
// time lets a test see that createdAt is carried over, not renewed.
AppContext seedContext()
{
    AppContext seed;
    seed.id = QUuid::createUuid();
    seed.appBundleID = QStringLiteral("org.example.Editor");
    seed.appName = QStringLiteral("Editor");
    seed.name = QStringLiteral("Editor");
    seed.createdAt = Timestamp::fromReferenceSeconds(5);
    return seed;
}

// Makes a fresh id per call, so collections are told apart by id even when their names are equal.
SmartCollection named(const QString& name, std::optional<QString> colorID = std::nullopt)
{
    SmartCollection c;
    c.id = QUuid::createUuid();
    c.name = name;
    c.kind = CollectionKind::manual;
    c.colorID = std::move(colorID);
    return c;
}

TEST(ContextEditorState, SeedingFromTheExtraRule)
{
    AppContext seed = seedContext();
    // Without an extra rule the state still holds one blank condition, so there is a row to show
    // as soon as the builder is revealed.
    ContextEditorState fresh = ContextEditorState::seeded(seed, {}, true);
    EXPECT_FALSE(fresh.builderRevealed);
    ASSERT_EQ(fresh.conditions.size(), 1);
    EXPECT_EQ(fresh.conditions[0].kind, CondKind::contentContains);
    EXPECT_EQ(fresh.initialContentHeight(), 184);

    // An advanced rule with no conditions still counts as a rule: it reveals the builder and keeps
    // its operator, and a blank condition fills the empty list. regexLastUsed picks the kind of
    // that blank, here contentRegex instead of contentContains.
    seed.regexLastUsed = true;
    seed.extraRule = CollectionRule::advanced(GroupOperator::any, {});
    ContextEditorState empty = ContextEditorState::seeded(seed, {}, true);
    EXPECT_TRUE(empty.builderRevealed);
    EXPECT_EQ(empty.groupOp, GroupOperator::any);
    ASSERT_EQ(empty.conditions.size(), 1);
    EXPECT_EQ(empty.conditions[0].kind, CondKind::contentRegex);

    // A simple rule turns into a condition that carries the rule's text.
    seed.extraRule = CollectionRule::simple(QStringLiteral("s"));
    EXPECT_EQ(ContextEditorState::seeded(seed, {}, true).conditions[0].text, "s");

    // Bound collections that no longer exist are dropped only while the collections are known.
    const SmartCollection kept = named("A");
    // The first id matches nothing in the list, so the known case leaves one id of two. Dropping
    // it in the unknown case too would lose valid bindings at the next save.
    seed.collectionIDs = {QUuid::createUuid(), kept.id};
    EXPECT_EQ(ContextEditorState::seeded(seed, {kept}, true).boundIDs, QList<QUuid> {kept.id});
    EXPECT_EQ(ContextEditorState::seeded(seed, {kept}, false).boundIDs, seed.collectionIDs);
}

TEST(ContextEditorState, CanSaveAndBuiltContext)
{
    const AppContext seed = seedContext();
    // A source alone is enough to save. The hidden blank condition neither blocks saving nor turns
    // into an extra rule.
    ContextEditorState state = ContextEditorState::seeded(seed, {}, true);
    EXPECT_TRUE(state.canSave());
    AppContext built = state.built(seed, {}, true);
    EXPECT_EQ(built.id, seed.id);
    EXPECT_EQ(built.createdAt, seed.createdAt);
    EXPECT_TRUE(built.includesOwnClips);
    EXPECT_FALSE(built.extraRule.has_value());

    state.includeOwnClips = false;
    EXPECT_FALSE(state.canSave()); // no source and no complete condition
    // One complete condition in a revealed builder makes up for the missing source. The builder
    // has to be revealed by hand, as the seed had no rule.
    state.builderRevealed = true;
    state.conditions[0].text = QStringLiteral("word");
    EXPECT_TRUE(state.canSave());
    built = state.built(seed, {}, true);
    EXPECT_EQ(built.extraRule, CollectionRule::advanced(GroupOperator::all, {state.conditions[0].asRuleCondition()}));

    state.includeAllClips = true;
    // All clips is a source and the first condition is complete, yet the unclosed parenthesis in
    // the second is enough to block saving.
    state.conditions.append(EditCondition::blank(CondKind::contentRegex, QStringLiteral("(")));
    EXPECT_FALSE(state.canSave()); // a refused pattern, whatever the sources

    // All Clips keeps only the extra rule; kinds follow the declaration order; the name follows the application.
    AppContext renamed = seed;
    renamed.name = QStringLiteral("Other");
    ContextEditorState all = ContextEditorState::seeded(renamed, {}, true);
    // Put in as File, Text and expected back as Text, File, so the saved order does not depend on
    // the order of the picks.
    all.kinds = {ClipboardContentType::File, ClipboardContentType::Text};
    EXPECT_EQ(all.built(renamed, {}, true).kinds,
        (QList<ClipboardContentType> {ClipboardContentType::Text, ClipboardContentType::File}));
    // The stored name is Other and appName is Editor. built() takes the latter, so a differing
    // name does not survive a save.
    EXPECT_EQ(all.built(renamed, {}, true).name, "Editor");
    // The kinds, the extra application and the own-clips flag are all still set in this state. The
    // empty lists below therefore show that built() itself leaves them out once all clips is on.
    all.extraApps = {{QStringLiteral("b"), QStringLiteral("B")}};
    all.includeAllClips = true;
    const AppContext wide = all.built(renamed, {}, true);
    EXPECT_TRUE(wide.includesAllClips);
    EXPECT_FALSE(wide.includesOwnClips);
    EXPECT_TRUE(wide.kinds.isEmpty() && wide.extraApps.isEmpty() && wide.collectionIDs.isEmpty());

    // The pattern memory of an unrevealed blank condition survives without a rule.
    AppContext remembered = seed;
    remembered.regexLastUsed = true;
    // A full round trip with nothing edited. If the memory were lost here, the next opening would
    // start with a contentContains blank.
    const AppContext again = ContextEditorState::seeded(remembered, {}, true).built(remembered, {}, true);
    EXPECT_TRUE(again.regexLastUsed);
    EXPECT_FALSE(again.extraRule.has_value());
}

TEST(ContextEditorState, BoundCollectionsFollowTheStoreOrder)
{
    const SmartCollection a = named("A"), b = named("B");
    AppContext seed = seedContext();
    ContextEditorState state = ContextEditorState::seeded(seed, {a, b}, true);
    // Toggled in the order b, a, unknown id and expected as a, b: the order comes from the passed
    // list, and an id that is not in that list falls out.
    state.toggleBound(b.id);
    state.toggleBound(a.id);
    state.toggleBound(QUuid::createUuid()); // deleted elsewhere
    EXPECT_EQ(state.built(seed, {a, b}, true).collectionIDs, (QList<QUuid> {a.id, b.id}));

    const QUuid x = QUuid::createUuid(), y = QUuid::createUuid();
    // With the list unknown there is no order to follow and nothing to drop. Both ids are kept
    // from the seed, and toggling y, which is already bound, removes it and leaves x.
    seed.collectionIDs = {x, y};
    ContextEditorState unknown = ContextEditorState::seeded(seed, {}, false);
    unknown.toggleBound(y);
    EXPECT_EQ(unknown.built(seed, {}, false).collectionIDs, QList<QUuid> {x});
}

TEST(ContextEditorState, PicksAndChips)
{
    const AppContext seed = seedContext();
    const SmartCollection green = named("", QStringLiteral("green"));
    ContextEditorState state = ContextEditorState::seeded(seed, {green}, true);
    // One kind, one application and one collection are picked so that the switch to all clips has
    // something to clear. toggleAllClips() empties the picks in the state, whereas setting
    // includeAllClips directly leaves them there for built() to skip.
    state.togglePickedKind(ClipboardContentType::Image);
    state.togglePickedApp("b", "B", seed.appBundleID);
    state.toggleBound(green.id);
    state.toggleAllClips();
    EXPECT_TRUE(state.includeAllClips);
    EXPECT_FALSE(state.includeOwnClips);
    EXPECT_TRUE(state.kinds.isEmpty() && state.extraApps.isEmpty() && state.boundIDs.isEmpty());
    state.toggleAllClips();
    EXPECT_FALSE(state.includeAllClips);
    EXPECT_FALSE(state.includeOwnClips); // switching it off restores nothing

    state.toggleAllClips();
    // Picking a source while all clips is on switches it off. The picked id equals the own one
    // given as the last argument, so own clips come on and no extra application is added.
    state.togglePickedApp(seed.appBundleID, seed.appName, seed.appBundleID);
    EXPECT_FALSE(state.includeAllClips);
    EXPECT_TRUE(state.includeOwnClips);
    EXPECT_TRUE(state.extraApps.isEmpty());
    state.togglePickedKind(ClipboardContentType::File);
    state.togglePickedKind(ClipboardContentType::Text);
    state.togglePickedApp("b", "B", seed.appBundleID);
    // Appended directly to get two entries that share the bundle id and differ in name alone.
    // Removal by id would take both.
    state.extraApps.append(ContextAppSource {"b", "B2"});
    state.toggleBound(green.id);

    const QList<ContextSourceChip> chips = state.sourceChips(seed, {green});
    QStringList texts, names;
    for (const ContextSourceChip& chip : chips) {
        texts.append(chip.text);
        names.append(chip.objectName);
    }
    // Groups come in the order own clips, applications, kinds, collections. Within the kinds the
    // order of picking holds, File before Text, unlike in built().
    EXPECT_EQ(texts, (QStringList {"Editor", "B", "B2", "File", "Text", "Untitled"}));
    EXPECT_EQ(names.first(), "context.editor.ownClips");
    EXPECT_EQ(names.last(), "context.editor.chip." + green.id.toString(QUuid::WithoutBraces).toUpper());

    // A chip removes its own source only: the app chip named B2 leaves B.
    state.removeChip(chips[2]);
    EXPECT_EQ(state.extraApps, (QList<ContextAppSource> {{"b", "B"}}));
    state.removeChip(chips[5]);
    EXPECT_TRUE(state.boundIDs.isEmpty());
}

TEST(AddSourceMenu, BuildOffersWhatCanBeAdded)
{
    const SmartCollection work = named("Work");
    AddSourceMenu::Inputs inputs;
    inputs.ownBundleID = QStringLiteral("own");
    inputs.ownName = QStringLiteral("Own");
    inputs.tallies = {{{"own", "Own"}, 30}, {{"b", "B"}, 12}};
    // Application b has a tally and is already a source, so it is offered once and shown as
    // checked.
    inputs.extraApps = {{"b", "B"}};
    inputs.allCollections = {work};

    AddSourceMenu menu = AddSourceMenu::build(inputs);
    ASSERT_EQ(menu.apps.size(), 1); // own clips are on: the own application is not offered
    EXPECT_EQ(menu.apps[0].count, 12);
    EXPECT_TRUE(menu.apps[0].checked);
    EXPECT_EQ(menu.apps[0].objectName, "context.editor.app.b");
    ASSERT_EQ(menu.kinds.size(), 6);
    EXPECT_EQ(menu.kinds[3].objectName, "context.editor.kind.image");
    ASSERT_EQ(menu.collections.size(), 1);

    inputs.includeOwnClips = false;
    // Own clips are off and the history no longer supplies the own application either. The menu
    // has to add the entry itself, or own clips could not be switched back on from here.
    inputs.tallies = {{{"b", "B"}, 12}};
    menu = AddSourceMenu::build(inputs);
    ASSERT_EQ(menu.apps.size(), 2);
    EXPECT_EQ(menu.apps.last().bundleID, "own"); // never seen: offered last, without clips
    EXPECT_EQ(menu.apps.last().count, 0);

    // Without a known collection list a binding would not be kept, so none is offered.
    inputs.collectionsKnown = false;
    EXPECT_TRUE(AddSourceMenu::build(inputs).collections.isEmpty());
}

TEST(RuleChipLabels, LabelsOfEachCondition)
{
    // Text made of spaces gives no label, and other text is trimmed for display.
    EXPECT_TRUE(ruleChipLabels(CollectionRule::simple("   ")).isEmpty());
    EXPECT_EQ(ruleChipLabels(CollectionRule::simple(" abc ")), QStringList {"contains “abc”"});
    const auto rule = [](ConditionTest test, bool negated = false) {
        return RuleCondition {QUuid::createUuid(), std::move(test), negated};
    };
    // Conditions whose text or pattern is only spaces leave no label. A pattern is not trimmed, so
    // " a.c " shows as "/ a.c /", because spaces count in a regular expression. Negation puts
    // "not" in front, except for the note test, which has a wording of its own.
    const CollectionRule advanced = CollectionRule::advanced(GroupOperator::any,
        {rule(ConditionTest::contentContains("abc"), true), rule(ConditionTest::contentContains("  ")),
            rule(ConditionTest::contentRegex(" a.c ")), rule(ConditionTest::contentRegex("  ")),
            rule(ConditionTest::noteContains("n")), rule(ConditionTest::typeIs(ClipboardContentType::Image), true),
            rule(ConditionTest::sourceAppIs("org.x", "")), rule(ConditionTest::sourceAppIs("", "")),
            rule(ConditionTest::hasNote()), rule(ConditionTest::hasNote(), true)});
    EXPECT_EQ(ruleChipLabels(advanced),
        (QStringList {"not contains “abc”", "regex / a.c /", "note contains “n”", "not type: Image", "from org.x",
            "has a note", "has no note"}));
}

} // namespace
} // namespace tovanel
