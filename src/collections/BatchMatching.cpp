/*
 * Runs compiled rules over a shared list of entries, in the caller's thread except for the last
 * function, which compiles and matches on the pool. The two passes treat an undecided regular
 * expression in opposite ways: one stops and answers what it has found so far, the other counts
 * the item as matched. A cancelled pass answers nullopt, which is not the same as an empty answer.
 */
#include "collections/BatchMatching.h"

#include "collections/SelectedEntries.h"

#include <algorithm>

namespace tovanel {

std::optional<QList<ClipboardEntry>> matchingEntries(
    const SharedEntryList& items, const CompiledRule& rule, int interval, const CancellationToken& cancellation)
{
    // An interval of zero would make the remainder below divide by zero. With 256 the token is
    // read at positions 0, 256, 512 and so on.
    const qsizetype stride = std::max(1, interval);
    QList<qsizetype> positions;
    for (qsizetype position = 0; position < items.size(); ++position) {
        if (position % stride == 0 && cancellation.isCancelled())
            return std::nullopt;
        if (rule.matches(items[position]))
            positions.append(position);
        // A regular expression that could not start would make every later item wait out the start deadline too.
        if (rule.wasIndeterminate())
            break;
    }
    return entriesAt(items, positions);
}

std::optional<QSet<QUuid>> matchingIDs(const SharedEntryList& items, const QList<std::shared_ptr<CompiledRule>>& rules,
    int interval, const CancellationToken& cancellation)
{
    QSet<QUuid> taken;
    if (rules.isEmpty())
        return taken;
    const qsizetype stride = std::max(1, interval);
    for (qsizetype position = 0; position < items.size(); ++position) {
        if (position % stride == 0 && cancellation.isCancelled())
            return std::nullopt;
        const ClipboardEntry& item = items[position];
        bool matched = false;
        for (const auto& rule : rules) {
            if (rule->matches(item)) {
                matched = true;
                break;
            }
        }
        if (!matched) {
            // Undecided: taken in rather than left out.
            matched = std::any_of(rules.begin(), rules.end(), [](const std::shared_ptr<CompiledRule>& rule) {
                // The flags belong to the rules, not to the item: while one stays set, each
                // further item that no rule matched is taken too.
                return rule->wasIndeterminate() || rule->didTimeOut();
            });
        }
        if (matched)
            taken.insert(item.id);
    }
    return taken;
}

QFuture<QSet<QUuid>> matchingIDsAsync(
    const SharedEntryList& items, const QList<CollectionRule>& rules, Priority priority)
{
    if (rules.isEmpty())
        return QtFuture::makeReadyFuture(QSet<QUuid>());
    return ConcurrentPool::shared().submit(priority, [items, rules] {
        QList<std::shared_ptr<CompiledRule>> compiled;
        for (const CollectionRule& rule : rules) {
            auto outcome = CompiledRule::compile(rule);
            if (outcome)
                compiled.append(outcome.value());
        }
        // A flag left set before the pass would make matchingIDs take every item that no rule
        // matched.
        for (const auto& rule : compiled)
            rule->setWasIndeterminate(false);
        return matchingIDs(items, compiled, 256, CancellationToken()).value_or(QSet<QUuid>());
    });
}

} // namespace tovanel
