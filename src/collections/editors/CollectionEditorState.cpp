/*
 * Holds the editing rules of the collection editor, from seeding the working copy to producing the
 * collection to store. The simple text and the condition list live side by side, and isAdvanced
 * picks which of them validation and saving read. Toggling carries text between the two forms, so
 * a switch back and forth keeps complete conditions. Callers check canSave() before saved(), which
 * builds its result without validating.
 */
#include "collections/editors/CollectionEditorState.h"

#include <algorithm>

namespace tovanel {

namespace {

// The pointer refers into the given list and is null when no such condition exists, so use it
// before the list changes.
const EditCondition* firstContains(const QList<EditCondition>& conditions)
{
    const auto found = std::find_if(conditions.begin(), conditions.end(),
        [](const EditCondition& condition) { return condition.kind == CondKind::contentContains; });
    return found == conditions.end() ? nullptr : &*found;
}

} // namespace

CollectionEditorState CollectionEditorState::seeded(const SmartCollection& original)
{
    CollectionEditorState state;
    state.name = original.name;
    state.kind = original.kind;
    state.colorID = original.colorID;
    if (original.rule.isSimple()) {
        state.simpleText = original.rule.simpleText();
        state.conditions = {EditCondition::blank(
            original.regexLastUsed ? CondKind::contentRegex : CondKind::contentContains, state.simpleText)};
        return state;
    }
    const auto& advanced = std::get<CollectionRule::Advanced>(original.rule.value);
    state.isAdvanced = true;
    state.groupOp = advanced.op;
    for (const RuleCondition& condition : advanced.conditions)
        state.conditions.append(EditCondition::fromRuleCondition(condition));
    // Fills the hidden simple form, so it has text if the user switches; without a "contains"
    // condition it stays empty.
    if (const EditCondition* contains = firstContains(state.conditions))
        state.simpleText = contains->text;
    if (state.conditions.isEmpty())
        state.conditions = {EditCondition::blank(CondKind::contentContains)};
    return state;
}

double CollectionEditorState::initialContentHeight(const SmartCollection& original)
{
    if (original.kind == CollectionKind::manual)
        return 60;
    if (original.rule.isSimple())
        return 156;
    const qsizetype count = std::get<CollectionRule::Advanced>(original.rule.value).conditions.size();
    // An empty list counts as one row because seeding puts a blank condition there: 0 or 1
    // conditions give 176, 3 give 264.
    return 132 + 44 * double(std::max<qsizetype>(1, count));
}

bool CollectionEditorState::canSave() const
{
    if (trimmedOfSpaces(name).isEmpty())
        return false;
    if (kind == CollectionKind::manual)
        return true;
    if (!isAdvanced)
        return !trimmedText(simpleText).isEmpty();
    if (!hasCompleteCondition(conditions))
        return false;
    // A single refused pattern blocks saving even when another condition is complete.
    return !hasInvalidRegex(conditions);
}

SmartCollection CollectionEditorState::saved(const SmartCollection& original) const
{
    SmartCollection collection;
    collection.id = original.id;
    collection.name = trimmedOfSpaces(name);
    collection.kind = kind;
    collection.colorID = colorID;
    collection.createdAt = original.createdAt;
    if (kind == CollectionKind::manual) {
        // The remaining rule text is dropped for a manual collection, whose content is its member
        // list.
        collection.rule = CollectionRule::simple(QString());
        collection.members = original.members;
        collection.regexLastUsed = false;
        return collection;
    }
    collection.rule = isAdvanced ? CollectionRule::advanced(groupOp, completeRuleConditions(conditions))
                                 : CollectionRule::simple(trimmedText(simpleText));
    // Read from the whole condition list, not from the completed conditions that went into the
    // rule.
    collection.regexLastUsed = isAdvanced && hasRegexCondition(conditions);
    return collection;
}

std::optional<bool> CollectionEditorState::regexDefaultAfterSave() const
{
    if (!isAdvanced)
        return std::nullopt;
    // No value, unlike false, tells the caller that this save says nothing about the preferred
    // match kind.
    const bool anyText = std::any_of(conditions.begin(), conditions.end(),
        [](const EditCondition& condition) { return condKindTakesText(condition.kind); });
    if (!anyText)
        return std::nullopt;
    return hasRegexCondition(conditions);
}

void CollectionEditorState::toggleAdvanced(bool regexDefault)
{
    if (isAdvanced) {
        // The conditions stay in place, and without a "contains" condition the earlier simple text
        // is kept.
        if (const EditCondition* contains = firstContains(conditions))
            simpleText = contains->text;
        isAdvanced = false;
        return;
    }
    // Complete conditions win over the simple text, so edits made to it in the simple form do not
    // reach them.
    if (!hasCompleteCondition(conditions))
        conditions
            = {EditCondition::blank(regexDefault ? CondKind::contentRegex : CondKind::contentContains, simpleText)};
    isAdvanced = true;
}

} // namespace tovanel
