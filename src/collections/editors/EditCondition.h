#pragma once

#include "collections/editors/EditorNav.h"
#include "core/ClipboardContentType.h"
#include "core/rules/CollectionRule.h"
#include "core/rules/RuleCondition.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// What a condition tests, in the order the kind menu lists them.
enum class CondKind : quint8 { contentContains, contentRegex, noteContains, hasNote, typeIs, sourceAppIs };

const QList<CondKind>& allCondKinds();
// The kind menu's text: "contains", "matches regex", "note contains", "has a note", "type is", "from app".
QString condKindTitle(CondKind kind);
QString condKindRawValue(CondKind kind);
std::optional<CondKind> condKindFromRawValue(QStringView raw);
// The three kinds whose value is typed into a text field.
bool condKindTakesText(CondKind kind);

// Text without spaces and tabs at either end; line breaks stay (a collection's name).
QString trimmedOfSpaces(const QString& text);
// Text without white space and line breaks at either end.
QString trimmedText(const QString& text);

// One condition as the editors hold it. Every field is kept whatever the kind, so switching the kind back shows the
// earlier value again; only the current kind's fields count when the rule is built.
struct EditCondition {
    QUuid id;
    CondKind kind = CondKind::contentContains;
    QString text; // as typed, untrimmed
    ClipboardContentType type = ClipboardContentType::Text;
    QString sourceBundleID;
    QString sourceName;
    bool negated = false;

    bool operator==(const EditCondition&) const = default;

    // A fresh id, the kind and text, type text, no application, not negated.
    static EditCondition blank(CondKind kind, const QString& text = QString());
    static EditCondition fromRuleCondition(const RuleCondition& condition);

    // Text kinds need a text that is not blank; an application needs its identifier or its name; the others always.
    bool isComplete() const;
    // Contains texts trimmed, patterns as typed, the application untrimmed.
    RuleCondition asRuleCondition() const;
    EditorField field() const { return EditorField::condition(id); }
};

// The engine's description of a pattern it refuses; nothing for an empty or a valid one. Compiles only.
std::optional<QString> regexProblem(const QString& pattern);
// Whether some non-empty pattern of the list fails to compile (incomplete conditions included).
bool hasInvalidRegex(const QList<EditCondition>& conditions);
bool hasCompleteCondition(const QList<EditCondition>& conditions);
bool hasRegexCondition(const QList<EditCondition>& conditions);
// The complete conditions converted, in order.
QList<RuleCondition> completeRuleConditions(const QList<EditCondition>& conditions);
// The focusable condition fields: one per text-kind condition, in order.
QList<EditorField> conditionFields(const QList<EditCondition>& conditions);
// The context's extra rule: nothing when no condition is complete, else advanced with the complete ones.
std::optional<CollectionRule> extraRule(GroupOperator op, const QList<EditCondition>& conditions);
// A wanted focus after the condition list changed: a condition field that is gone becomes nothing.
std::optional<EditorField> repairFocus(const std::optional<EditorField>& focus, const QList<EditorField>& fields);

} // namespace tovanel
