#pragma once

#include "core/rules/GroupOperator.h"
#include "core/rules/RuleCondition.h"

#include <QList>

#include <variant>

namespace tovanel {

// A collection's rule, also a context's extra rule: a plain text-containment rule, or an operator over an ordered list
// of conditions (an empty list is a valid rule). A simple and an advanced rule are never equal.
struct CollectionRule {
    struct Simple {
        QString text;
        bool operator==(const Simple&) const = default;
    };
    struct Advanced {
        GroupOperator op = GroupOperator::all;
        QList<RuleCondition> conditions;
        bool operator==(const Advanced&) const = default;
    };

    std::variant<Simple, Advanced> value;

    static CollectionRule simple(QString text) { return {Simple {std::move(text)}}; }
    static CollectionRule advanced(GroupOperator op, QList<RuleCondition> conditions)
    {
        return {Advanced {op, std::move(conditions)}};
    }

    bool isSimple() const { return std::holds_alternative<Simple>(value); }
    bool isAdvanced() const { return std::holds_alternative<Advanced>(value); }
    // The text of a simple rule (empty for an advanced one).
    QString simpleText() const { return isSimple() ? std::get<Simple>(value).text : QString(); }

    bool operator==(const CollectionRule&) const = default;

    // {"simple": {"_0": text}} or {"advanced": {"_0": "all"|"any", "_1": [conditions]}}.
    QJsonObject toJson() const;
    static ModelDecodeResult<CollectionRule> fromJson(const QJsonValue& value);
};

size_t qHash(const CollectionRule& rule, size_t seed = 0) noexcept;

} // namespace tovanel
