/*
 * Stores one condition as an object with its identifier, its test and its negation flag. The
 * test's own format is left to ConditionTest, and reading stops at the first member that fails.
 */
#include "core/rules/RuleCondition.h"

#include "core/HashCombine.h"

#include <QHashFunctions>

namespace tovanel {

QJsonObject RuleCondition::toJson() const
{
    return QJsonObject {
        {QStringLiteral("id"), modeljson::fromUuid(id)},
        {QStringLiteral("test"), test.toJson()},
        {QStringLiteral("negated"), negated},
    };
}

ModelDecodeResult<RuleCondition> RuleCondition::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return modeljson::typeMismatch(QStringLiteral("condition"), "an object");
    const QJsonObject object = value.toObject();
    const auto id = modeljson::toUuid(object.value(QStringLiteral("id")), QStringLiteral("id"));
    if (!id)
        return id.error();
    const QJsonValue testValue = object.value(QStringLiteral("test"));
    // Only an absent member is reported as missing; an explicit null goes on to
    // ConditionTest::fromJson, which refuses it as not being an object.
    if (testValue.isUndefined())
        return modeljson::missing(QStringLiteral("test"));
    const auto test = ConditionTest::fromJson(testValue);
    if (!test)
        return test.error();
    const auto negated = modeljson::toBool(object.value(QStringLiteral("negated")), QStringLiteral("negated"));
    if (!negated)
        return negated.error();
    return RuleCondition {id.value(), test.value(), negated.value()};
}

// The identifier is hashed because equality includes it: two conditions with the same test but
// different identifiers are different.
size_t qHash(const RuleCondition& condition, size_t seed) noexcept
{
    size_t hash = detail::hashCombine(seed, ::qHash(condition.id));
    hash = detail::hashCombine(hash, qHash(condition.test));
    return detail::hashCombine(hash, ::qHash(condition.negated));
}

} // namespace tovanel
