#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tovanel {

// How an advanced rule combines its conditions: every condition ("all") or at least one ("any").
enum class GroupOperator { all, any };

// In the order the match-mode picker offers them.
const QList<GroupOperator>& allGroupOperators();
QString groupOperatorRawValue(GroupOperator op);
std::optional<GroupOperator> groupOperatorFromRawValue(QStringView raw);
// "All" or "Any", localised.
QString groupOperatorLocalizedLabel(GroupOperator op);

} // namespace tovanel
