/*
 * Translates a rule to JSON and back and hashes it, branching in each case on which of the two
 * variant alternatives is held. Conditions are passed on to RuleCondition in both directions, and
 * the operator travels as its raw word. Reading checks from the outside in and returns at the
 * first error, so a rule is built only once every part of it has been read.
 */
#include "core/rules/CollectionRule.h"

#include "core/HashCombine.h"

#include <QHashFunctions>
#include <QJsonArray>

namespace tovanel {

QJsonObject CollectionRule::toJson() const
{
    if (const auto* simpleRule = std::get_if<Simple>(&value)) {
        return QJsonObject {{QStringLiteral("simple"), QJsonObject {{QStringLiteral("_0"), simpleRule->text}}}};
    }
    // With two alternatives, failing the test above leaves only Advanced, so this get cannot
    // throw.
    const auto& advancedRule = std::get<Advanced>(value);
    QJsonArray conditions;
    for (const RuleCondition& condition : advancedRule.conditions)
        conditions.append(condition.toJson());
    return QJsonObject {{QStringLiteral("advanced"),
        QJsonObject {
            {QStringLiteral("_0"), groupOperatorRawValue(advancedRule.op)}, {QStringLiteral("_1"), conditions}}}};
}

// {"advanced": {"_0": "any", "_1": []}} reads as an advanced rule with no conditions, while
// leaving out "_1" is an error because an undefined value is not an array.
ModelDecodeResult<CollectionRule> CollectionRule::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return modeljson::typeMismatch(QStringLiteral("rule"), "an object");
    const QJsonObject object = json.toObject();
    const auto caseKey = modeljson::singleCaseKey(object, {"simple", "advanced"});
    if (!caseKey)
        return caseKey.error();
    const QJsonValue inner = object.value(caseKey.value());
    if (!inner.isObject())
        return modeljson::typeMismatch(caseKey.value(), "an object");
    const QJsonObject payload = inner.toObject();

    // Both forms use "_0", but with different meanings: the text to look for here, the operator's
    // word below.
    if (caseKey.value() == QLatin1String("simple")) {
        const auto text = modeljson::toText(payload.value(QStringLiteral("_0")), QStringLiteral("_0"));
        if (!text)
            return text.error();
        return simple(text.value());
    }

    const auto opText = modeljson::toText(payload.value(QStringLiteral("_0")), QStringLiteral("_0"));
    if (!opText)
        return opText.error();
    const auto op = groupOperatorFromRawValue(opText.value());
    if (!op)
        return ModelDecodeError {
            QStringLiteral("Cannot initialize GroupOperator from invalid String value %1").arg(opText.value())};
    const QJsonValue list = payload.value(QStringLiteral("_1"));
    if (!list.isArray())
        return modeljson::typeMismatch(QStringLiteral("_1"), "an array of conditions");
    QList<RuleCondition> conditions;
    for (const QJsonValue& item : list.toArray()) {
        auto condition = RuleCondition::fromJson(item);
        if (!condition)
            return condition.error();
        conditions.append(std::move(condition).value());
    }
    return advanced(*op, std::move(conditions));
}

size_t qHash(const CollectionRule& rule, size_t seed) noexcept
{
    // Mixing in the index first starts the two forms from different inputs, in step with their
    // never being equal.
    size_t hash = detail::hashCombine(seed, rule.value.index());
    if (const auto* simpleRule = std::get_if<CollectionRule::Simple>(&rule.value))
        return detail::hashCombine(hash, ::qHash(simpleRule->text));
    const auto& advancedRule = std::get<CollectionRule::Advanced>(rule.value);
    hash = detail::hashCombine(hash, ::qHash(groupOperatorRawValue(advancedRule.op)));
    for (const RuleCondition& condition : advancedRule.conditions)
        hash = detail::hashCombine(hash, qHash(condition));
    return hash;
}

} // namespace tovanel
