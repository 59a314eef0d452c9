/*
 * Answers, for one clip, which collections hold it right now, without starting a pass inside the
 * call. Manual collections answer from their member list, and rules without a regular expression
 * are evaluated on the spot. Rules with one are read from published results, because matching
 * could block the caller. Ids whose results need another pass are gathered on the way and
 * refreshed from a later turn of the event loop.
 */
#include "collections/CollectionStore.h"
#include "collections/PublishedMembership.h"
#include "history/ClipboardStore.h"

#include <QTimer>

namespace tovanel {

QList<SmartCollection> CollectionStore::liveCollectionsContaining(const ClipboardEntry& entry)
{
    if (!historyAlive())
        return {};
    QList<QUuid> toRefresh;
    QList<SmartCollection> kept;
    const QList<SmartCollection> snapshot = m_collections;
    for (const SmartCollection& collection : snapshot) {
        if (liveMembership(collection, entry, toRefresh))
            kept.append(collection);
    }
    // The timer is posted only when add returns true; runDeferredRefresh then takes the whole
    // pending set in one go.
    if (!toRefresh.isEmpty() && m_deferredRefresh.add(toRefresh)) {
        QPointer<CollectionStore> self(this);
        QTimer::singleShot(0, this, [self] {
            // The history is asked about again, since it may have gone between posting the timer
            // and its firing.
            if (self && self->historyAlive())
                self->runDeferredRefresh();
        });
    }
    return kept;
}

bool CollectionStore::liveMembership(
    const SmartCollection& collection, const ClipboardEntry& entry, QList<QUuid>& toRefresh)
{
    if (collection.kind == CollectionKind::manual)
        return collection.members.contains(entry.id);
    const CompileOutcome compiled = compiledRule(collection);
    // A rule that does not compile holds no clip, whatever its conditions or their negation.
    if (!compiled)
        return false;
    const std::shared_ptr<CompiledRule>& rule = compiled.value();
    if (!rule->hasRegexCondition())
        return rule->matches(entry);
    // Left empty when nothing was published yet, which differs from a published list that holds no
    // clips.
    std::optional<QList<ClipboardEntry>> published;
    if (const auto found = m_results.constFind(collection.id); found != m_results.constEnd())
        published = *found;
    std::optional<qint64> skip;
    if (const auto mark = m_indeterminateSkipVersion.constFind(collection.id);
        mark != m_indeterminateSkipVersion.constEnd())
        skip = *mark;
    const auto [member, wantsRefresh] = publishedMembership(
        entry.id, published, isResultFresh(collection.id), m_passes.runs(collection.id), skip, historyVersion());
    if (wantsRefresh)
        toRefresh.append(collection.id);
    return member;
}

void CollectionStore::runDeferredRefresh()
{
    const QSet<QUuid> pending = m_deferredRefresh.take();
    for (const QUuid& id : pending) {
        // State may have moved on since the id was queued, so each reason to skip is tested again
        // here.
        if (m_passes.runs(id))
            continue;
        if (isResultFresh(id))
            continue;
        // With a mark of 7 and history version 7 the id is left alone; at version 8 it is
        // refreshed.
        if (undecidedAtThisVersion(id))
            continue;
        refreshResults(id, Priority::UserInitiated);
    }
}

} // namespace tovanel
