#pragma once

#include "core/rules/ConditionTest.h"

#include <QUuid>

namespace tovanel {

// One condition of an advanced rule; `id` keeps it apart from its siblings in the editor's lists.
struct RuleCondition {
    QUuid id;
    ConditionTest test;
    bool negated = false; // inverts the test's result

    bool operator==(const RuleCondition&) const = default;

    // "id", "test" and "negated", all always written and all required on reading.
    QJsonObject toJson() const;
    static ModelDecodeResult<RuleCondition> fromJson(const QJsonValue& value);
};

size_t qHash(const RuleCondition& condition, size_t seed = 0) noexcept;

} // namespace tovanel
