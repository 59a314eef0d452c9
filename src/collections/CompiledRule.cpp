/*
 * Turns a collection rule into a form ready for matching and evaluates entries against it. compile
 * prepares the needles and regular expressions once; matches then walks the conditions, each of
 * which gives a plain answer. A regular expression may also end undecided, which evaluateRegex
 * records in two locked flags that a pass reads after matching. A rule can therefore be shared
 * between threads without its form changing.
 */
#include "collections/CompiledRule.h"

#include "clipboard/EntryTexts.h"

namespace tovanel {

QString RuleCompileError::description() const
{
    return QStringLiteral("Invalid regular expression \u201C") + pattern + QStringLiteral("\u201D: ") + reason;
}

Result<std::shared_ptr<CompiledRule>, RuleCompileError> CompiledRule::compile(const CollectionRule& rule)
{
    // The simple form has no pattern to check, so it cannot fail.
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
            auto compiled = GuardedRegex::compile(regex->pattern);
            // The first invalid pattern fails the whole rule, and later conditions are not looked
            // at.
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
            // The last kind is taken without a test, so a further kind needs its own branch above,
            // or std::get throws here.
            const auto& app = std::get<ConditionTest::SourceAppIs>(source);
            test = CompiledCondition::SourceApp {app.bundleID, app.name};
        }
        form.conditions.append(CompiledCondition {std::move(*test), condition.negated});
    }
    return std::make_shared<CompiledRule>(CompiledForm {std::move(form)});
}

bool CompiledRule::hasRegexCondition() const
{
    const auto* advanced = std::get_if<CompiledForm::Advanced>(&m_form.value);
    // A simple rule has no conditions and can be evaluated without the regular expression guard.
    if (!advanced)
        return false;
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

// --- Evaluation ---

const QString& MatchableTextBox::text()
{
    // The returned reference points into this box and is valid only while the box lives; the box
    // in turn only refers to its entry, which must outlive it.
    if (!m_cached)
        m_cached = EntryTexts::ruleMatchText(m_entry);
    return *m_cached;
}

bool sourceAppMatches(const ClipboardEntry& entry, const QString& bundleID, const QString& name)
{
    // Once a bundle identifier is given, the name is never consulted, even for an entry without an
    // identifier. "org.demo.App" matches "org.demo.app" but not "org.demo.app2".
    if (!bundleID.isEmpty()) {
        if (!entry.sourceAppBundleID)
            return false;
        return entry.sourceAppBundleID->compare(bundleID, Qt::CaseInsensitive) == 0;
    }
    if (!name.isEmpty()) {
        if (!entry.sourceApp)
            return false;
        return entry.sourceApp->compare(name, Qt::CaseInsensitive) == 0;
    }
    // A condition with both fields empty is false, so its negated form is true for each entry.
    return false;
}

bool CompiledCondition::evaluate(const ClipboardEntry& entry, MatchableTextBox& box, const CompiledRule& rule) const
{
    bool raw = false;
    if (const auto* contains = std::get_if<ContentContains>(&test)) {
        raw = contains->needle.matchesText(box.text());
    } else if (const auto* note = std::get_if<NoteContains>(&test)) {
        // A missing note is matched as empty text.
        raw = note->needle.matchesText(entry.note ? QStringView(*entry.note) : QStringView());
    } else if (const auto* type = std::get_if<TypeIs>(&test)) {
        raw = entry.kind == type->type;
    } else if (const auto* app = std::get_if<SourceApp>(&test)) {
        raw = sourceAppMatches(entry, app->bundleID, app->name);
    } else if (const auto* regex = std::get_if<Regex>(&test)) {
        // The undecided case returns past the final comparison, where false against a set negation
        // would come out as a match.
        switch (rule.evaluateRegex(regex->regex, box.text())) {
        case RegexVerdict::matched:
            raw = true;
            break;
        case RegexVerdict::notMatched:
            raw = false;
            break;
        case RegexVerdict::indeterminate:
            return false; // never guessed, whatever the negation
        }
    } else {
        // The remaining kind is HasNote; an empty note counts as none.
        raw = entry.note && !entry.note->isEmpty();
    }
    // A true test with negation set gives false, and a false one gives true.
    return raw != negated;
}

bool CompiledRule::matches(const ClipboardEntry& entry) const
{
    if (const auto* simple = std::get_if<CompiledForm::Simple>(&m_form.value))
        return simple->needle.matchesText(EntryTexts::ruleMatchText(entry));

    const auto& advanced = std::get<CompiledForm::Advanced>(m_form.value);
    // One box serves all conditions, so three text conditions build the rule text once.
    MatchableTextBox box(entry);
    // With no conditions this form accepts each entry, while the other form below accepts none.
    if (advanced.op == GroupOperator::all) {
        for (const CompiledCondition& condition : advanced.conditions) {
            // Stopping at the first false condition can spare a regular expression placed later,
            // which then leaves no flag either.
            if (!condition.evaluate(entry, box, *this))
                return false;
        }
        return true;
    }
    for (const CompiledCondition& condition : advanced.conditions) {
        if (condition.evaluate(entry, box, *this))
            return true;
    }
    return false;
}

RegexVerdict CompiledRule::evaluateRegex(const GuardedRegex& regex, const QString& text) const
{
    // After one timeout no regular expression of this rule runs again, its other patterns
    // included. A slow pattern so costs its budget about once and not once per entry.
    if (didTimeOut())
        return RegexVerdict::indeterminate;
    // A match that lies beyond the text limit is not found.
    switch (RegexGuard::firstMatch(regex, RegexGuard::cutToTextLimit(text), RegexGuard::kMatchBudget)) {
    case RegexGuard::Outcome::found:
        return RegexVerdict::matched;
    case RegexGuard::Outcome::notFound:
        return RegexVerdict::notMatched;
    case RegexGuard::Outcome::timedOut:
        // The latch stays set, and a pass that only timed out is still published as decided.
        setDidTimeOut(true);
        return RegexVerdict::indeterminate;
    case RegexGuard::Outcome::notStarted:
        // This flag makes the pass undecided, so its result gets no cache key and can be computed
        // again at a later history version.
        setWasIndeterminate(true);
        return RegexVerdict::indeterminate;
    }
    return RegexVerdict::indeterminate;
}

} // namespace tovanel
