/*
 * Checks what happens when a collection rule is turned into its compiled form. One test follows
 * broken patterns to the error they produce; the other compiles conditions with empty texts and
 * reads the flags of a rule that has not yet matched anything.
 */
#include "RuleTestSupport.h"

using namespace tovanel;
using namespace tovanel::testsupport;

TEST(RuleCompiler, FirstInvalidPatternFailsWithItsExactText)
{
    // The second and fourth conditions are both broken, and the earlier one is reported. Its outer
    // spaces must survive in the error, so the pattern is not trimmed on the way.
    const auto outcome = CompiledRule::compile(CollectionRule::advanced(GroupOperator::all,
        {condition(ConditionTest::contentContains("x")), condition(ConditionTest::contentRegex(" (ab ")),
            condition(ConditionTest::contentRegex("ok")), condition(ConditionTest::contentRegex("[z"))}));
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().pattern, " (ab ");
    EXPECT_FALSE(outcome.error().reason.isEmpty());
    EXPECT_TRUE(
        outcome.error().description().startsWith(QStringLiteral("Invalid regular expression \u201C (ab \u201D: ")))
        << outcome.error().description().toStdString();
    EXPECT_EQ(outcome.error().description(),
        QStringLiteral("Invalid regular expression \u201C (ab \u201D: ") + outcome.error().reason);
}

TEST(RuleCompiler, EverythingButRegexCompilesAndFlagsStartClear)
{
    const auto rule = compiledAdvanced(GroupOperator::all,
        {condition(ConditionTest::contentContains("")), condition(ConditionTest::noteContains("")),
            condition(ConditionTest::sourceAppIs("", "")), condition(ConditionTest::hasNote()),
            condition(ConditionTest::typeIs(ClipboardContentType::Image))});
    ASSERT_TRUE(rule);
    EXPECT_FALSE(rule->didTimeOut());
    EXPECT_FALSE(rule->wasIndeterminate());
    EXPECT_FALSE(rule->hasRegexCondition());
    // An empty simple text compiles too, and matches even an item whose text is empty.
    EXPECT_TRUE(compiled(CollectionRule::simple(""))->matches(textItem("")));
    // The flag is known from compilation alone, before any match.
    EXPECT_TRUE(
        compiledAdvanced(GroupOperator::any, {condition(ConditionTest::contentRegex("a"))})->hasRegexCondition());
}
