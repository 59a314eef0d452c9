/*
 * Checks the state behind a collection editor without any window. The state is seeded from a
 * stored collection, edited field by field, asked whether it can be saved, and turned back into a
 * collection. Editable conditions convert to and from the stored ones, and the simple text and the
 * condition list feed each other when the mode changes. A remembered preference for patterns
 * affects which kind of condition is created and is derived again from the edited conditions.
 */
#include "collections/editors/CollectionEditorState.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

EditCondition cond(CondKind kind, const QString& text = {}, bool negated = false)
{
    EditCondition condition = EditCondition::blank(kind, text);
    condition.negated = negated;
    return condition;
}

// Members are filled in for either kind, so that the saving test can see them kept for a manual
// collection and dropped for a smart one.
SmartCollection collection(CollectionKind kind, CollectionRule rule, bool regexLastUsed = false)
{
    SmartCollection c;
    c.id = QUuid::createUuid();
    c.name = QStringLiteral("Work");
    c.kind = kind;
    c.rule = std::move(rule);
    c.regexLastUsed = regexLastUsed;
    c.members = {QUuid::createUuid()};
    c.createdAt = Timestamp::fromReferenceSeconds(1000);
    return c;
}

RuleCondition stored(ConditionTest test, bool negated = false)
{
    return {QUuid::createUuid(), std::move(test), negated};
}

TEST(EditCondition, ConversionTrimsContainsTextsOnlyAndCompletenessFollowsTheKind)
{
    // Line breaks are trimmed along with spaces here: "  abc\n" becomes "abc".
    EditCondition contains = cond(CondKind::contentContains, QStringLiteral("  abc\n"));
    EXPECT_EQ(contains.asRuleCondition().test, ConditionTest::contentContains(QStringLiteral("abc")));
    // Spaces are significant in a pattern, so " a.c " has to pass through unchanged.
    EditCondition pattern = cond(CondKind::contentRegex, QStringLiteral(" a.c "), true);
    const RuleCondition rule = pattern.asRuleCondition();
    EXPECT_EQ(rule.test, ConditionTest::contentRegex(QStringLiteral(" a.c ")));
    EXPECT_TRUE(rule.negated);
    // The id is carried over in both directions; without that the round trip below could not give
    // back an equal condition.
    EXPECT_EQ(rule.id, pattern.id);
    EXPECT_EQ(EditCondition::fromRuleCondition(rule), pattern);

    // Either part of the source application can be empty. The name alone makes the condition
    // complete, with the bundle identifier left blank.
    EditCondition app = cond(CondKind::sourceAppIs);
    EXPECT_FALSE(app.isComplete());
    app.sourceName = QStringLiteral("Editor");
    EXPECT_TRUE(app.isComplete());
    EXPECT_EQ(app.asRuleCondition().test, ConditionTest::sourceAppIs(QString(), QStringLiteral("Editor")));
    // Completeness ignores surrounding blanks even for a pattern, although conversion keeps them.
    EXPECT_FALSE(cond(CondKind::contentRegex, QStringLiteral("   ")).isComplete());
    // These two kinds need no typed text, so they are complete from the start.
    EXPECT_TRUE(cond(CondKind::hasNote).isComplete());
    EXPECT_TRUE(cond(CondKind::typeIs).isComplete());

    // Fields that belong to other kinds must come out empty, so nothing stale shows up if the kind
    // is changed later.
    EditCondition type = EditCondition::fromRuleCondition(stored(ConditionTest::typeIs(ClipboardContentType::Image)));
    EXPECT_EQ(type.kind, CondKind::typeIs);
    EXPECT_TRUE(type.text.isEmpty() && type.sourceBundleID.isEmpty() && type.sourceName.isEmpty());
}

TEST(EditCondition, RegexProblemsAndConditionFields)
{
    EXPECT_TRUE(regexProblem(QStringLiteral("(")).has_value());
    EXPECT_FALSE(regexProblem(QStringLiteral("a+b")).has_value());
    // An empty pattern is not an error; it merely leaves its condition incomplete.
    EXPECT_FALSE(regexProblem(QString()).has_value());
    EXPECT_TRUE(hasInvalidRegex({cond(CondKind::contentContains, "x"), cond(CondKind::contentRegex, "(")}));
    // A refused text of a contains condition is no pattern.
    EXPECT_FALSE(hasInvalidRegex({cond(CondKind::contentContains, "(")}));

    const QList<EditCondition> list {cond(CondKind::contentContains), cond(CondKind::hasNote),
        cond(CondKind::contentRegex), cond(CondKind::sourceAppIs), cond(CondKind::noteContains)};
    // Only kinds with a text of their own have a field here. Positions 0, 2 and 4 remain, while
    // the note test and the source application are passed over, with the list order kept.
    EXPECT_EQ(conditionFields(list), (QList<EditorField> {list[0].field(), list[2].field(), list[4].field()}));
}

TEST(CollectionEditorState, SeedingAndInitialHeights)
{
    // The simple text also seeds one condition, so both modes start with it. The remembered
    // preference makes that condition a pattern instead of a contains test.
    CollectionEditorState simple
        = CollectionEditorState::seeded(collection(CollectionKind::smart, CollectionRule::simple("x"), true));
    EXPECT_FALSE(simple.isAdvanced);
    EXPECT_EQ(simple.simpleText, "x");
    ASSERT_EQ(simple.conditions.size(), 1);
    EXPECT_EQ(simple.conditions[0].kind, CondKind::contentRegex);
    EXPECT_EQ(simple.conditions[0].text, "x");

    const SmartCollection empty
        = collection(CollectionKind::smart, CollectionRule::advanced(GroupOperator::all, {}), true);
    CollectionEditorState advanced = CollectionEditorState::seeded(empty);
    EXPECT_TRUE(advanced.isAdvanced);
    // An empty stored list still yields one blank condition to edit.
    ASSERT_EQ(advanced.conditions.size(), 1);
    EXPECT_EQ(advanced.conditions[0].kind, CondKind::contentContains); // the memory plays no part here

    const SmartCollection three = collection(CollectionKind::smart,
        CollectionRule::advanced(GroupOperator::any,
            {stored(ConditionTest::hasNote()), stored(ConditionTest::contentContains("inv"), true),
                stored(ConditionTest::contentContains("second"))}));
    CollectionEditorState seededThree = CollectionEditorState::seeded(three);
    EXPECT_EQ(seededThree.groupOp, GroupOperator::any);
    // The simple text comes from the first content contains condition: the note test is skipped,
    // and "inv" wins over "second" although it is negated.
    EXPECT_EQ(seededThree.simpleText, "inv");

    struct HeightCase {
        SmartCollection collection;
        double height;
    };
    // An empty list is as high as a list of one, since it is seeded with a blank condition. Each
    // further condition adds 44: three give 176 + 2 * 44 = 264.
    const HeightCase heights[] = {
        {collection(CollectionKind::manual, CollectionRule::simple({})), 60},
        {collection(CollectionKind::smart, CollectionRule::simple("a")), 156},
        {empty, 176},
        {collection(
             CollectionKind::smart, CollectionRule::advanced(GroupOperator::all, {stored(ConditionTest::hasNote())})),
            176},
        {three, 264},
    };
    for (const HeightCase& c : heights)
        EXPECT_EQ(CollectionEditorState::initialContentHeight(c.collection), c.height);
}

TEST(CollectionEditorState, CanSave)
{
    struct Case {
        const char* name;
        QString title;
        CollectionKind kind;
        bool advanced;
        QString simple;
        QList<EditCondition> conditions;
        bool canSave;
    };
    // A name needs something other than spaces and tabs, and a line break is enough. Manual
    // collections ignore the rule entirely, even a refused pattern. An advanced rule needs at
    // least one complete condition and no refused pattern; incomplete conditions beside a complete
    // one do not block saving.
    const Case cases[] = {
        {"blank name", " \t ", CollectionKind::manual, false, {}, {}, false},
        {"a name of a line break", "\n", CollectionKind::manual, false, {}, {}, true},
        {"manual", "W", CollectionKind::manual, true, {}, {cond(CondKind::contentRegex, "(")}, true},
        {"simple blank", "W", CollectionKind::smart, false, " \n ", {}, false},
        {"simple", "W", CollectionKind::smart, false, "inv", {}, true},
        {"advanced, empty contains and a type", "W", CollectionKind::smart, true, {},
            {cond(CondKind::contentContains), cond(CondKind::typeIs)}, true},
        {"advanced, contains of spaces", "W", CollectionKind::smart, true, {}, {cond(CondKind::contentContains, "   ")},
            false},
        {"advanced, refused pattern", "W", CollectionKind::smart, true, {},
            {cond(CondKind::contentContains, "x"), cond(CondKind::contentRegex, "(")}, false},
        {"advanced, a pattern of spaces", "W", CollectionKind::smart, true, {},
            {cond(CondKind::contentContains, "x"), cond(CondKind::contentRegex, "  ")}, true},
        {"advanced, empty list", "W", CollectionKind::smart, true, {}, {}, false},
    };
    for (const Case& c : cases) {
        // Built from a default state instead of a seeded one, so that seeding cannot add or
        // replace conditions of the case.
        CollectionEditorState state;
        state.name = c.title;
        state.kind = c.kind;
        state.isAdvanced = c.advanced;
        state.simpleText = c.simple;
        state.conditions = c.conditions;
        EXPECT_EQ(state.canSave(), c.canSave) << c.name;
    }
}

TEST(CollectionEditorState, SavedCollections)
{
    const SmartCollection manual = collection(CollectionKind::manual, CollectionRule::simple({}));
    CollectionEditorState state = CollectionEditorState::seeded(manual);
    // Only spaces at the ends are trimmed, and the line break shields those before it: the result
    // is "Work  \n".
    state.name = QStringLiteral("  Work  \n");
    // Leftovers of the smart modes must not reach a manual collection, whose saved rule is the
    // empty simple one.
    state.simpleText = QStringLiteral("ignored");
    state.isAdvanced = true;
    state.colorID = QStringLiteral("green");
    const SmartCollection savedManual = state.saved(manual);
    EXPECT_EQ(savedManual.name, "Work  \n");
    EXPECT_EQ(savedManual.members, manual.members);
    EXPECT_EQ(savedManual.rule, CollectionRule::simple({}));
    EXPECT_FALSE(savedManual.regexLastUsed);
    EXPECT_EQ(savedManual.id, manual.id);
    EXPECT_EQ(savedManual.createdAt, manual.createdAt);
    EXPECT_EQ(savedManual.colorID, QStringLiteral("green"));

    // Turning the manual collection into a smart one drops its members, and the simple text is
    // trimmed to "invoice".
    CollectionEditorState simple = CollectionEditorState::seeded(manual);
    simple.kind = CollectionKind::smart;
    simple.simpleText = QStringLiteral(" invoice ");
    const SmartCollection savedSimple = simple.saved(manual);
    EXPECT_EQ(savedSimple.rule, CollectionRule::simple("invoice"));
    EXPECT_TRUE(savedSimple.members.isEmpty());
    EXPECT_FALSE(savedSimple.regexLastUsed);
    // No value means that the remembered preference is left alone: a simple rule involves no
    // choice between contains and pattern.
    EXPECT_EQ(simple.regexDefaultAfterSave(), std::nullopt);

    CollectionEditorState advanced = simple;
    advanced.isAdvanced = true;
    // The blank pattern is incomplete, so only the second condition reaches the saved rule. It
    // still counts as use of a pattern, both in the collection and in the preference.
    advanced.conditions = {cond(CondKind::contentRegex), cond(CondKind::contentContains, "b")};
    const SmartCollection savedAdvanced = advanced.saved(manual);
    EXPECT_EQ(
        savedAdvanced.rule, CollectionRule::advanced(GroupOperator::all, {advanced.conditions[1].asRuleCondition()}));
    EXPECT_TRUE(savedAdvanced.regexLastUsed);
    EXPECT_EQ(advanced.regexDefaultAfterSave(), true);
    // With contains conditions alone the preference turns to false; with a type condition alone
    // there is nothing to learn from, so it has no value.
    advanced.conditions = {cond(CondKind::contentContains, "b")};
    EXPECT_EQ(advanced.regexDefaultAfterSave(), false);
    advanced.conditions = {cond(CondKind::typeIs)};
    EXPECT_EQ(advanced.regexDefaultAfterSave(), std::nullopt);
}

TEST(CollectionEditorState, ToggleAdvanced)
{
    // Each toggle flips the mode of this one state, so the steps below build on each other and
    // depend on their order.
    CollectionEditorState state;
    state.kind = CollectionKind::smart;
    state.simpleText = QStringLiteral("foo");
    // A single blank condition counts as nothing entered and is replaced by one made from the
    // simple text.
    state.conditions = {cond(CondKind::contentContains)};
    state.toggleAdvanced(false);
    ASSERT_EQ(state.conditions.size(), 1);
    EXPECT_EQ(state.conditions[0].text, "foo");
    EXPECT_EQ(state.conditions[0].kind, CondKind::contentContains);

    // Back to simple: the first contains text, negated or not, comes along untrimmed.
    state.conditions = {cond(CondKind::contentContains, " x", true), cond(CondKind::contentContains, "y")};
    state.toggleAdvanced(false);
    EXPECT_FALSE(state.isAdvanced);
    EXPECT_EQ(state.simpleText, " x");
    // Leaving the advanced mode does not discard the conditions, so switching back can find them
    // again.
    EXPECT_EQ(state.conditions.size(), 2);

    // A complete list stays; the remembered kind makes the new condition a pattern.
    state.conditions = {cond(CondKind::typeIs)};
    state.toggleAdvanced(true);
    EXPECT_EQ(state.conditions.size(), 1);
    EXPECT_EQ(state.conditions[0].kind, CondKind::typeIs);
    state.toggleAdvanced(true);
    EXPECT_EQ(state.simpleText, " x"); // no contains condition: unchanged
    // An incomplete condition does not hold its place: it gives way to one made from the simple
    // text, here a pattern because the preference passed in is true. The leading space stays.
    state.conditions = {cond(CondKind::noteContains)};
    state.toggleAdvanced(true);
    EXPECT_EQ(state.conditions[0].kind, CondKind::contentRegex);
    EXPECT_EQ(state.conditions[0].text, " x");
}

} // namespace
} // namespace tovanel
