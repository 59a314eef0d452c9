/*
 * Converts between the stored rule conditions and the rows an editor works on, and answers the
 * editors' questions about a list of rows. fromRuleCondition() loads a row and asRuleCondition()
 * turns it back. isComplete() is the gate between the two: completeRuleConditions() leaves out the
 * rows that fail it, and extraRule() wraps the rest with the group operator. Nothing here keeps
 * state between calls, so the functions may be called in any order.
 */
#include "collections/editors/EditCondition.h"

#include "collections/GuardedRegex.h"
#include "collections/VisibleMenuCollections.h"

#include <QCoreApplication>

namespace tovanel {

const QList<CondKind>& allCondKinds()
{
    // condKindFromRawValue() searches this list too, so a kind left out here would still get a raw
    // name but could not be read back from it.
    static const QList<CondKind> kinds {CondKind::contentContains, CondKind::contentRegex, CondKind::noteContains,
        CondKind::hasNote, CondKind::typeIs, CondKind::sourceAppIs};
    return kinds;
}

QString condKindTitle(CondKind kind)
{
    switch (kind) {
    case CondKind::contentContains:
        //: Collection editor condition kind: content contains the text.
        return QCoreApplication::translate("ConditionRow", "contains");
    case CondKind::contentRegex:
        //: Collection editor condition kind: content matches a regular expression.
        return QCoreApplication::translate("ConditionRow", "matches regex");
    case CondKind::noteContains:
        //: Collection editor condition kind: the clip's note contains the text.
        return QCoreApplication::translate("ConditionRow", "note contains");
    case CondKind::hasNote:
        //: Collection editor condition kind + rule chip: the clip carries a note. Also the chip text.
        return QCoreApplication::translate("ConditionRow", "has a note");
    case CondKind::typeIs:
        //: Collection editor condition kind: the content type equals the chosen type.
        return QCoreApplication::translate("ConditionRow", "type is");
    case CondKind::sourceAppIs:
        //: Collection editor condition kind: the clip was copied from the chosen app.
        return QCoreApplication::translate("ConditionRow", "from app");
    }
    // Reached only for a value outside the enumeration, since each kind returns above.
    return {};
}

QString condKindRawValue(CondKind kind)
{
    // Indexed by the enumerator's number, so the names must stand in the order of CondKind:
    // hasNote is 3 and finds the fourth entry. A kind inserted without its name here would shift
    // the names after it.
    static const char* const names[]
        = {"contentContains", "contentRegex", "noteContains", "hasNote", "typeIs", "sourceAppIs"};
    return QString::fromLatin1(names[int(kind)]);
}

std::optional<CondKind> condKindFromRawValue(QStringView raw)
{
    // The comparison is exact, case included: "hasNote" is found, "hasnote" gives nothing.
    for (CondKind kind : allCondKinds())
        if (raw == condKindRawValue(kind))
            return kind;
    return std::nullopt;
}

bool condKindTakesText(CondKind kind)
{
    return kind == CondKind::contentContains || kind == CondKind::contentRegex || kind == CondKind::noteContains;
}

QString trimmedOfSpaces(const QString& text)
{
    return trimmedMenuFilterText(text);
}

QString trimmedText(const QString& text)
{
    return text.trimmed();
}

EditCondition EditCondition::blank(CondKind kind, const QString& text)
{
    EditCondition condition;
    // A new id for each call keeps two blank rows of the same kind and text unequal, and gives
    // each its own focusable field.
    condition.id = QUuid::createUuid();
    condition.kind = kind;
    condition.text = text;
    return condition;
}

EditCondition EditCondition::fromRuleCondition(const RuleCondition& rule)
{
    EditCondition condition;
    // The id is kept, so a condition loaded and converted back by asRuleCondition() is still the
    // same condition.
    condition.id = rule.id;
    condition.negated = rule.negated;
    std::visit(
        [&condition](const auto& test) {
            using T = std::decay_t<decltype(test)>;
            if constexpr (std::is_same_v<T, ConditionTest::ContentContains>) {
                condition.kind = CondKind::contentContains;
                condition.text = test.text;
            } else if constexpr (std::is_same_v<T, ConditionTest::ContentRegex>) {
                condition.kind = CondKind::contentRegex;
                condition.text = test.pattern;
            } else if constexpr (std::is_same_v<T, ConditionTest::NoteContains>) {
                condition.kind = CondKind::noteContains;
                condition.text = test.text;
            } else if constexpr (std::is_same_v<T, ConditionTest::HasNote>) {
                condition.kind = CondKind::hasNote;
            } else if constexpr (std::is_same_v<T, ConditionTest::TypeIs>) {
                condition.kind = CondKind::typeIs;
                condition.type = test.type;
            } else {
                // Whatever test was not named above ends here, so a new test type needs a branch
                // of its own before this one.
                condition.kind = CondKind::sourceAppIs;
                condition.sourceBundleID = test.bundleID;
                condition.sourceName = test.name;
            }
        },
        rule.test.value);
    return condition;
}

bool EditCondition::isComplete() const
{
    // A regex of spaces alone compiles but still counts as incomplete, because the trimmed text is
    // empty.
    if (condKindTakesText(kind))
        return !trimmedText(text).isEmpty();
    if (kind == CondKind::sourceAppIs)
        return !sourceBundleID.isEmpty() || !sourceName.isEmpty();
    return true;
}

RuleCondition EditCondition::asRuleCondition() const
{
    RuleCondition rule;
    rule.id = id;
    rule.negated = negated;
    switch (kind) {
    case CondKind::contentContains:
        // "  foo " becomes "foo", so blanks typed around the text do not take part in the match.
        rule.test = ConditionTest::contentContains(trimmedText(text));
        break;
    case CondKind::contentRegex:
        // Not trimmed, because a space in a pattern is part of what it matches: "foo " and "foo"
        // are different patterns.
        rule.test = ConditionTest::contentRegex(text);
        break;
    case CondKind::noteContains:
        rule.test = ConditionTest::noteContains(trimmedText(text));
        break;
    case CondKind::hasNote:
        rule.test = ConditionTest::hasNote();
        break;
    case CondKind::typeIs:
        rule.test = ConditionTest::typeIs(type);
        break;
    case CondKind::sourceAppIs:
        rule.test = ConditionTest::sourceAppIs(sourceBundleID, sourceName);
        break;
    }
    return rule;
}

std::optional<QString> regexProblem(const QString& pattern)
{
    // A regex row that has just been added shows no error; isComplete() is what keeps it out of
    // the rule.
    if (pattern.isEmpty())
        return std::nullopt;
    // The same compile, with the same flags, as the rules get when they run: what passes here passes there.
    auto compiled = GuardedRegex::compile(pattern);
    if (compiled)
        return std::nullopt;
    return compiled.error();
}

bool hasInvalidRegex(const QList<EditCondition>& conditions)
{
    // The kind is tested first because text outlives a switch of kind: "(" typed as a regex no
    // longer counts once the row is a plain "contains".
    for (const EditCondition& condition : conditions)
        if (condition.kind == CondKind::contentRegex && regexProblem(condition.text))
            return true;
    return false;
}

bool hasCompleteCondition(const QList<EditCondition>& conditions)
{
    return std::any_of(
        conditions.begin(), conditions.end(), [](const EditCondition& condition) { return condition.isComplete(); });
}

bool hasRegexCondition(const QList<EditCondition>& conditions)
{
    return std::any_of(conditions.begin(), conditions.end(),
        [](const EditCondition& condition) { return condition.kind == CondKind::contentRegex; });
}

QList<RuleCondition> completeRuleConditions(const QList<EditCondition>& conditions)
{
    QList<RuleCondition> rules;
    for (const EditCondition& condition : conditions)
        if (condition.isComplete())
            rules.append(condition.asRuleCondition());
    return rules;
}

QList<EditorField> conditionFields(const QList<EditCondition>& conditions)
{
    QList<EditorField> fields;
    for (const EditCondition& condition : conditions)
        if (condKindTakesText(condition.kind))
            fields.append(condition.field());
    return fields;
}

std::optional<CollectionRule> extraRule(GroupOperator op, const QList<EditCondition>& conditions)
{
    // Emptiness is tested after the conversion, so a list made up only of incomplete rows gives no
    // rule, the same as an empty list.
    QList<RuleCondition> rules = completeRuleConditions(conditions);
    if (rules.isEmpty())
        return std::nullopt;
    return CollectionRule::advanced(op, std::move(rules));
}

std::optional<EditorField> repairFocus(const std::optional<EditorField>& focus, const QList<EditorField>& fields)
{
    // Only condition fields can disappear with a row; a focus on the name or the rule passes
    // through without a look at the list. With the focus on B and the fields reduced from A, B to
    // A, the result is nothing.
    if (focus && focus->isCondition() && !fields.contains(*focus))
        return std::nullopt;
    return focus;
}

} // namespace tovanel
