/*
 * Decides whether a clipboard entry satisfies a compiled rule. Matching walks the conditions in
 * order and stops as soon as the operator's outcome is fixed, while one text box per call lets
 * several conditions share the entry's text. Regex conditions go back through the rule, which
 * applies the match budget and records inconclusive searches in flags that outlast the call.
 */
#include "collections/CompiledRule.h"

namespace tovanel {

const QString& MatchableTextBox::text()
{
    // Built at the first request, so conditions on kind, note or source app never pay for the
    // text.
    if (!m_cached)
        m_cached = m_entry.ruleMatchText();
    return *m_cached;
}

bool sourceAppMatches(const ClipboardEntry& entry, const QString& bundleID, const QString& name)
{
    // A bundle ID takes precedence: when one is given, a differing ID fails even if the name would
    // match.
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
    // With neither given nothing matches, so the negated condition is true for each entry.
    return false;
}

bool CompiledCondition::evaluate(const ClipboardEntry& entry, MatchableTextBox& box, const CompiledRule& rule) const
{
    bool raw = false;
    if (const auto* contains = std::get_if<ContentContains>(&test)) {
        raw = contains->needle.matchesText(box.text());
    } else if (const auto* note = std::get_if<NoteContains>(&test)) {
        raw = note->needle.matchesText(entry.note ? QStringView(*entry.note) : QStringView());
    } else if (const auto* type = std::get_if<TypeIs>(&test)) {
        raw = entry.kind == type->type;
    } else if (const auto* app = std::get_if<SourceApp>(&test)) {
        raw = sourceAppMatches(entry, app->bundleID, app->name);
    } else if (const auto* regex = std::get_if<Regex>(&test)) {
        switch (rule.evaluateRegex(regex->regex, box.text())) {
        case RegexVerdict::matched:
            raw = true;
            break;
        case RegexVerdict::notMatched:
            raw = false;
            break;
        case RegexVerdict::indeterminate:
            // Returning before the negation matters: false != true would turn an unknown result
            // into a match.
            return false; // never guessed, whatever the negation
        }
    } else {
        // What remains is HasNote; an empty note counts as none.
        raw = entry.note && !entry.note->isEmpty();
    }
    return raw != negated;
}

bool CompiledRule::matches(const ClipboardEntry& entry) const
{
    if (const auto* simple = std::get_if<CompiledForm::Simple>(&m_form.value))
        return simple->needle.matchesText(entry.ruleMatchText());

    const auto& advanced = std::get<CompiledForm::Advanced>(m_form.value);
    MatchableTextBox box(entry);
    // With no conditions, the all operator yields true and the other one false.
    if (advanced.op == GroupOperator::all) {
        for (const CompiledCondition& condition : advanced.conditions) {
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
    // Once a search has timed out, later ones are skipped while the flag stays set, so a slow
    // pattern does not spend its budget on entry after entry.
    if (didTimeOut())
        return RegexVerdict::indeterminate;
    switch (RegexGuard::firstMatch(regex, RegexGuard::cutToTextLimit(text), RegexGuard::kMatchBudget)) {
    case RegexGuard::Outcome::found:
        return RegexVerdict::matched;
    case RegexGuard::Outcome::notFound:
        return RegexVerdict::notMatched;
    case RegexGuard::Outcome::timedOut:
        setDidTimeOut(true);
        return RegexVerdict::indeterminate;
    case RegexGuard::Outcome::notStarted:
        // Kept apart from the time-out flag, so the next entry is still tried.
        setWasIndeterminate(true);
        return RegexVerdict::indeterminate;
    }
    return RegexVerdict::indeterminate;
}

} // namespace tovanel
