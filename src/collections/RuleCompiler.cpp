/*
 * Turns a stored collection rule into the form the evaluator runs, so needles and patterns are
 * prepared once instead of per clipboard entry. A simple rule becomes one needle; an advanced rule
 * becomes a list of compiled conditions with the same order, operator and negation. The first
 * pattern that does not compile ends the work with an error, so no partly compiled rule is
 * returned. The compiled rule also carries two lock-guarded flags with which regex evaluation
 * records that a result was not conclusive.
 */
#include "collections/CompiledRule.h"

namespace tovanel {

QString RuleCompileError::description() const
{
    return QStringLiteral("Invalid regular expression \u201C") + pattern + QStringLiteral("\u201D: ") + reason;
}

Result<std::shared_ptr<CompiledRule>, RuleCompileError> CompiledRule::compile(const CollectionRule& rule)
{
    if (const auto* simple = std::get_if<CollectionRule::Simple>(&rule.value))
        return std::make_shared<CompiledRule>(
            CompiledForm {CompiledForm::Simple {HistorySearch::Needle(simple->text)}});

    const auto& advanced = std::get<CollectionRule::Advanced>(rule.value);
    CompiledForm::Advanced form;
    form.op = advanced.op;
    form.conditions.reserve(advanced.conditions.size());
    for (const RuleCondition& condition : advanced.conditions) {
        std::optional<CompiledCondition::Test> test;
        const auto& source = condition.test.value;
        if (const auto* contains = std::get_if<ConditionTest::ContentContains>(&source)) {
            test = CompiledCondition::ContentContains {HistorySearch::Needle(contains->text)};
        } else if (const auto* regex = std::get_if<ConditionTest::ContentRegex>(&source)) {
            // One refused pattern fails the whole rule, whatever the operator, since dropping the
            // condition would change what the rule matches.
            auto compiled = GuardedRegex::compile(regex->pattern);
            if (!compiled)
                return RuleCompileError {regex->pattern, compiled.error()};
            test = CompiledCondition::Regex {std::move(compiled).value()};
        } else if (const auto* note = std::get_if<ConditionTest::NoteContains>(&source)) {
            test = CompiledCondition::NoteContains {HistorySearch::Needle(note->text)};
        } else if (std::holds_alternative<ConditionTest::HasNote>(source)) {
            test = CompiledCondition::HasNote {};
        } else if (const auto* type = std::get_if<ConditionTest::TypeIs>(&source)) {
            test = CompiledCondition::TypeIs {type->type};
        } else {
            const auto& app = std::get<ConditionTest::SourceAppIs>(source);
            test = CompiledCondition::SourceApp {app.bundleID, app.name};
        }
        // Each branch above sets test, and the final std::get throws on any other alternative, so
        // the optional is filled here.
        form.conditions.append(CompiledCondition {std::move(*test), condition.negated});
    }
    return std::make_shared<CompiledRule>(CompiledForm {std::move(form)});
}

bool CompiledRule::hasRegexCondition() const
{
    const auto* advanced = std::get_if<CompiledForm::Advanced>(&m_form.value);
    if (!advanced)
        return false;
    // An empty condition list gives false.
    return std::any_of(
        advanced->conditions.begin(), advanced->conditions.end(), [](const CompiledCondition& condition) {
            return std::holds_alternative<CompiledCondition::Regex>(condition.test);
        });
}

bool CompiledRule::didTimeOut() const
{
    std::lock_guard lock(m_lock);
    return m_didTimeOut;
}

// Const because evaluation sets the flag through a const rule; the lock covers a single read or
// write, not a read followed by a write.
void CompiledRule::setDidTimeOut(bool value) const
{
    std::lock_guard lock(m_lock);
    m_didTimeOut = value;
}

bool CompiledRule::wasIndeterminate() const
{
    std::lock_guard lock(m_lock);
    return m_wasIndeterminate;
}

void CompiledRule::setWasIndeterminate(bool value) const
{
    std::lock_guard lock(m_lock);
    m_wasIndeterminate = value;
}

} // namespace tovanel
