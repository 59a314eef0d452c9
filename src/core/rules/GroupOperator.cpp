/*
 * Supplies the match-mode operators in display order, their stored words and their translated
 * labels. The stored words are fixed and independent of the language, so saved rules stay readable
 * after a language change.
 */
#include "core/rules/GroupOperator.h"

#include <QCoreApplication>

namespace tovanel {

const QList<GroupOperator>& allGroupOperators()
{
    static const QList<GroupOperator> operators {GroupOperator::all, GroupOperator::any};
    return operators;
}

QString groupOperatorRawValue(GroupOperator op)
{
    return op == GroupOperator::all ? QStringLiteral("all") : QStringLiteral("any");
}

std::optional<GroupOperator> groupOperatorFromRawValue(QStringView raw)
{
    if (raw == u"all")
        return GroupOperator::all;
    if (raw == u"any")
        return GroupOperator::any;
    return std::nullopt;
}

QString groupOperatorLocalizedLabel(GroupOperator op)
{
    // Looked up on every call, so the label follows the translators installed at that moment.
    if (op == GroupOperator::all)
        return QCoreApplication::translate("GroupOperator", "All", "Match mode: all conditions");
    return QCoreApplication::translate("GroupOperator", "Any", "Match mode: any condition");
}

} // namespace tovanel
