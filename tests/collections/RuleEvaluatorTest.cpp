/*
 * Checks how a compiled rule decides whether a history item matches: group operators, the
 * individual conditions, and the limits placed on regular expressions. Patterns run under a guard
 * that cuts long texts, gives up on slow matches and gives up on work that cannot start in time.
 * In both of the last cases the condition is false even when negated, but only a time-out stays
 * latched on the rule. Some tests change guard settings shared by all matches, so these have to be
 * restored when the test's scope ends.
 */
#include "RuleTestSupport.h"

#include <QElapsedTimer>

#include <latch>

using namespace tovanel;
using namespace tovanel::testsupport;

namespace {

// Sends the pattern through a compiled rule with a single condition. It must be a valid pattern,
// since a refused one yields no rule to call.
bool matchesRegex(const QString& pattern, const QString& text)
{
    return compiledAdvanced(GroupOperator::all, {condition(ConditionTest::contentRegex(pattern))})
        ->matches(textItem(text));
}

// Holds every guarded match back from starting while alive, with a short start deadline.
class StalledGuard {
public:
    StalledGuard()
    {
        RegexGuard::setStartDeadlineForTesting(0.05);
        // The hook captures its own shared pointer, so the latch lives as long as any copy of the
        // hook, even after this object is gone.
        RegexGuard::setBeforeStartHookForTesting([release = m_release] { release->wait(); });
    }
    ~StalledGuard()
    {
        // The hook and the deadline are reset first, so later matches are not held back. The
        // count-down then frees work already waiting in the hook, which would otherwise wait
        // forever.
        RegexGuard::setBeforeStartHookForTesting({});
        RegexGuard::setStartDeadlineForTesting(-1);
        m_release->count_down();
    }

private:
    std::shared_ptr<std::latch> m_release = std::make_shared<std::latch>(1);
};

} // namespace

TEST(RuleEvaluator, GroupOperatorsAndEmptyLists)
{
    const ClipboardEntry item = textItem("hello");
    // With no conditions, "all" holds because nothing contradicts it, while "any" fails because
    // nothing satisfies it.
    EXPECT_TRUE(compiledAdvanced(GroupOperator::all, {})->matches(item));
    EXPECT_FALSE(compiledAdvanced(GroupOperator::any, {})->matches(item));
    // Contains ignores case: "HELL" is found in "hello".
    const auto yes = condition(ConditionTest::contentContains("HELL"));
    const auto no = condition(ConditionTest::contentContains("bye"));
    EXPECT_FALSE(compiledAdvanced(GroupOperator::all, {yes, no})->matches(item));
    EXPECT_TRUE(compiledAdvanced(GroupOperator::any, {no, yes})->matches(item));
    // Negation belongs to the single condition: "bye" is absent, so its negated form holds and the
    // whole group does too.
    EXPECT_TRUE(compiledAdvanced(GroupOperator::all, {yes, condition(ConditionTest::contentContains("bye"), true)})
                    ->matches(item));
}

TEST(RuleEvaluator, RegexSemanticsAreTheEngineDefaults)
{
    struct Case {
        const char* pattern;
        const char* text;
        bool expected;
    } cases[] = {
        {"abc", "xxabcxx", true}, // a search, not a whole match
        {"ABC", "abc", false}, // case-sensitive
        {"^b", "a\nb", false}, // anchors refer to the whole text
        {"a$", "a\nb", false},
        {"a.b", "a\nb", false}, // "." stops at line breaks
        {"\\d{3}-\\d{4}", "call 555-1234", true},
        {"(?i)abc", "ABC", true},
        {"\\p{Lu}", "abc", false},
        {"caf\\x{e9}", "café", true},
    };
    // The narrow literals become QString by way of UTF-8, so \x{e9} is compared with one
    // character, not with two bytes.
    for (const Case& c : cases)
        EXPECT_EQ(matchesRegex(c.pattern, c.text), c.expected) << c.pattern << " / " << c.text;
}

TEST(RuleEvaluator, ItemFieldsAndNotes)
{
    // An image is searched by its recognized text; its text field plays no part, as "ignored"
    // shows.
    ClipboardEntry image = textItem("ignored");
    image.kind = ClipboardContentType::Image;
    image.ocrText = "receipt total";
    EXPECT_TRUE(compiled(CollectionRule::simple("RECEIPT"))->matches(image));
    EXPECT_FALSE(compiled(CollectionRule::simple("ignored"))->matches(image));
    // The word occurs only in the note, so a simple rule searches notes as well.
    EXPECT_TRUE(compiled(CollectionRule::simple("remember"))->matches(textItem("body", "remember me")));

    const ClipboardEntry noNote = textItem("x");
    // Containing the empty text holds even for an item without a note, so this condition cannot
    // stand in for hasNote.
    EXPECT_TRUE(compiledAdvanced(GroupOperator::all, {condition(ConditionTest::noteContains(""))})->matches(noNote));
    EXPECT_FALSE(compiledAdvanced(GroupOperator::all, {condition(ConditionTest::hasNote())})->matches(noNote));
    // An empty note counts as no note, yet a single space is enough for one, because nothing is
    // trimmed.
    EXPECT_FALSE(
        compiledAdvanced(GroupOperator::all, {condition(ConditionTest::hasNote())})->matches(textItem("x", "")));
    EXPECT_TRUE(
        compiledAdvanced(GroupOperator::all, {condition(ConditionTest::hasNote())})->matches(textItem("x", " ")));
    EXPECT_TRUE(compiledAdvanced(GroupOperator::all, {condition(ConditionTest::typeIs(ClipboardContentType::Image))})
                    ->matches(image));
}

TEST(RuleEvaluator, SourceApplication)
{
    ClipboardEntry item = textItem("x");
    item.sourceApp = "Browser";
    EXPECT_FALSE(sourceAppMatches(item, "com.example.browser", "Browser")); // no bundle id on the item
    item.sourceAppBundleID = "com.example.Browser";
    // When the condition names a bundle identifier, that alone decides, ignoring case. The
    // differing application name does no harm here, and the equal name in the next check does not
    // help.
    EXPECT_TRUE(sourceAppMatches(item, "COM.EXAMPLE.browser", "other name"));
    EXPECT_FALSE(sourceAppMatches(item, "com.example", "Browser")); // no prefix matching
    // Without a bundle identifier the application name is compared, also ignoring case.
    EXPECT_TRUE(sourceAppMatches(item, "", "browser"));
    // A condition that names no application matches nothing, which is why its negated form below
    // holds for this item.
    EXPECT_FALSE(sourceAppMatches(item, "", ""));
    EXPECT_TRUE(
        compiledAdvanced(GroupOperator::all, {condition(ConditionTest::sourceAppIs("", ""), true)})->matches(item));
}

TEST(RuleEvaluator, TextIsCutToTwentyThousandCharacters)
{
    // Exactly at the limit: the last character is Z, and "Z$" finds it only if nothing was cut.
    // One more character falls outside, so the "b" is never seen.
    const QString exact = QString(RegexGuard::kTextLimit - 1, 'a') + 'Z';
    EXPECT_EQ(RegexGuard::cutToTextLimit(exact), exact);
    EXPECT_TRUE(matchesRegex("Z$", exact));
    EXPECT_FALSE(matchesRegex("b", exact + 'b'));

    // A thumbs-up with a skin tone is two scalars (four UTF-16 units) but one character.
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
    QString emoji;
    // The result is 20000 characters in 80000 UTF-16 units. It must pass uncut, so the limit
    // counts neither units nor scalars.
    for (int i = 0; i < RegexGuard::kTextLimit; ++i)
        emoji += thumb;
    EXPECT_EQ(RegexGuard::cutToTextLimit(emoji), emoji);
    EXPECT_EQ(RegexGuard::cutToTextLimit(emoji + 'x'), emoji);
    EXPECT_EQ(RegexGuard::cutToTextLimit(QString(20001, 'a')), QString(20000, 'a'));
}

TEST(RuleEvaluator, TimeOutLatchesAndMakesRegexConditionsFalseEitherWay)
{
    // The text holds no "keep", so only the negated pattern could make this group true. Given up
    // as unfinished, it has to count as false, not as "did not match" turned into true.
    const auto rule = compiledAdvanced(GroupOperator::any,
        {condition(ConditionTest::contentRegex(kSlowPattern), true),
            condition(ConditionTest::contentContains("keep"))});
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(rule->matches(textItem(slowText())));
    // The call returns when the match is abandoned, not when the backtracking ends.
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_TRUE(rule->didTimeOut());
    EXPECT_FALSE(rule->wasIndeterminate());
    // Later items: the expression no longer runs, and neither form of the condition holds.
    EXPECT_FALSE(rule->matches(textItem("b")));
    EXPECT_TRUE(rule->matches(textItem("keep")));
    const auto plain = compiledAdvanced(GroupOperator::all, {condition(ConditionTest::contentRegex("b"))});
    // The latch is set by hand. The pattern would match "b", so the false result comes from the
    // latch alone.
    plain->setDidTimeOut(true);
    EXPECT_FALSE(plain->matches(textItem("b")));
    // Asked directly, the evaluation reports that it has no answer, which differs from reporting
    // no match.
    EXPECT_EQ(plain->evaluateRegex(std::get<CompiledCondition::Regex>(
                                       std::get<CompiledForm::Advanced>(plain->form().value).conditions[0].test)
                                       .regex,
                  "b"),
        RegexVerdict::indeterminate);
}

TEST(RuleEvaluator, WorkThatCannotStartIsIndeterminateNotTimedOut)
{
    // "b" contains no "a", so the negated condition holds as soon as the pattern can run. A false
    // result below therefore means that it did not run.
    const auto rule = compiledAdvanced(GroupOperator::all, {condition(ConditionTest::contentRegex("a"), true)});
    {
        // The inner scope ends the stall before the last check, which needs a match that can start
        // again.
        StalledGuard stalled;
        EXPECT_FALSE(rule->matches(textItem("b")));
    }
    EXPECT_TRUE(rule->wasIndeterminate());
    EXPECT_FALSE(rule->didTimeOut());
    // Not latched: the next step tries again.
    EXPECT_TRUE(rule->matches(textItem("b")));
}

TEST(RuleEvaluator, ShortCircuitKeepsLaterRegexFromRunning)
{
    const auto rule = compiledAdvanced(GroupOperator::all,
        {condition(ConditionTest::contentContains("absent")), condition(ConditionTest::contentRegex(kSlowPattern))});
    // With the guard stalled, a pattern that was reached would mark the rule indeterminate. Both
    // flags staying clear shows that the failed first condition settled the group by itself.
    StalledGuard stalled;
    EXPECT_FALSE(rule->matches(textItem(slowText())));
    EXPECT_FALSE(rule->wasIndeterminate());
    EXPECT_FALSE(rule->didTimeOut());
}
