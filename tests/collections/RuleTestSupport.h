#pragma once

#include "clipboard/ClipboardEntry.h"
#include "collections/CompiledRule.h"
#include "core/rules/CollectionRule.h"

#include <gtest/gtest.h>

namespace tovanel::testsupport {

inline ClipboardEntry textItem(const QString& text, std::optional<QString> note = std::nullopt)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.text = text;
    entry.note = std::move(note);
    return entry;
}

inline RuleCondition condition(ConditionTest test, bool negated = false)
{
    return RuleCondition {QUuid::createUuid(), std::move(test), negated};
}

inline std::shared_ptr<CompiledRule> compiled(const CollectionRule& rule)
{
    auto outcome = CompiledRule::compile(rule);
    EXPECT_TRUE(outcome.ok());
    return outcome.ok() ? outcome.value() : nullptr;
}

inline std::shared_ptr<CompiledRule> compiledAdvanced(GroupOperator op, QList<RuleCondition> conditions)
{
    return compiled(CollectionRule::advanced(op, std::move(conditions)));
}

// A pattern that backtracks for far longer than the match budget on a run of "a" with no match at its end.
inline const QString kSlowPattern = QStringLiteral("^(a+)+$");
inline QString slowText()
{
    return QString(40, QLatin1Char('a')) + QLatin1Char('!');
}

} // namespace tovanel::testsupport
