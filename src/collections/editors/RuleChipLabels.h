#pragma once

#include "core/rules/CollectionRule.h"

#include <QStringList>

#include <optional>

namespace tovanel {

// The short texts the scope bar shows for a context's extra rule, one per condition that says something, in order.
// The operator does not appear, so the same conditions read the same under "all" and "any".
QStringList ruleChipLabels(const CollectionRule& rule);
std::optional<QString> ruleChipLabel(const RuleCondition& condition);

} // namespace tovanel
