#include "collections/editors/RuleChipLabels.h"

#include "collections/editors/EditCondition.h"

#include <QCoreApplication>

namespace tovanel {

QStringList ruleChipLabels(const CollectionRule& rule)
{
    if (rule.isSimple()) {
        const QString text = trimmedText(rule.simpleText());
        if (text.isEmpty())
            return {};
        return {(
            //: Collections rule chip: content contains the quoted text. %1 is user text.
            QCoreApplication::translate("RuleChipLabels", "contains “%1”"))
                    .arg(text)};
    }
    QStringList labels;
    for (const RuleCondition& condition : std::get<CollectionRule::Advanced>(rule.value).conditions)
        if (std::optional<QString> label = ruleChipLabel(condition))
            labels.append(*label);
    return labels;
}

std::optional<QString> ruleChipLabel(const RuleCondition& condition)
{
    const QString prefix = condition.negated ? (
                               //: Collections rule chip negation prefix; precedes 'contains', 'regex', etc.
                               QCoreApplication::translate("RuleChipLabels", "not "))
                                             : QString();
    return std::visit(
        [&](const auto& test) -> std::optional<QString> {
            using T = std::decay_t<decltype(test)>;
            if constexpr (std::is_same_v<T, ConditionTest::ContentContains>) {
                const QString text = trimmedText(test.text);
                if (text.isEmpty())
                    return std::nullopt;
                return (
                    //: Collections rule chip: [not] contains the quoted text. %1 = negation prefix, %2 = user text.
                    QCoreApplication::translate("RuleChipLabels", "%1contains “%2”"))
                    .arg(prefix, text);
            } else if constexpr (std::is_same_v<T, ConditionTest::ContentRegex>) {
                if (trimmedText(test.pattern).isEmpty())
                    return std::nullopt;
                return (
                    //: Collections rule chip: [not] matches a regex. %1 = negation prefix, %2 = the verbatim
                    //: (untrimmed) pattern.
                    QCoreApplication::translate("RuleChipLabels", "%1regex /%2/"))
                    .arg(prefix, test.pattern);
            } else if constexpr (std::is_same_v<T, ConditionTest::NoteContains>) {
                const QString text = trimmedText(test.text);
                if (text.isEmpty())
                    return std::nullopt;
                return (
                    //: Collections rule chip: [not] the note contains the quoted text. %1 = negation prefix, %2 = user
                    //: text.
                    QCoreApplication::translate("RuleChipLabels", "%1note contains “%2”"))
                    .arg(prefix, text);
            } else if constexpr (std::is_same_v<T, ConditionTest::TypeIs>) {
                return (
                    //: Collections rule chip: [not] the content type is X. %1 = negation prefix, %2 = type name.
                    QCoreApplication::translate("RuleChipLabels", "%1type: %2"))
                    .arg(prefix, contentTypeLocalizedName(test.type));
            } else if constexpr (std::is_same_v<T, ConditionTest::SourceAppIs>) {
                const QString name = test.name.isEmpty() ? test.bundleID : test.name;
                if (name.isEmpty())
                    return std::nullopt;
                return (
                    //: Collections rule chip: [not] the clip came from app X. %1 = negation prefix, %2 = app name.
                    QCoreApplication::translate("RuleChipLabels", "%1from %2"))
                    .arg(prefix, name);
            } else {
                if (condition.negated)
                    return (
                        //: Collections rule chip: the clip carries no note (the negated 'has a note' condition).
                        QCoreApplication::translate("RuleChipLabels", "has no note"));
                return condKindTitle(CondKind::hasNote);
            }
        },
        condition.test.value);
}

} // namespace tovanel
