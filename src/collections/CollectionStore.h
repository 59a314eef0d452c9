#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "collections/CollectionRecency.h"
#include "collections/CompiledRule.h"
#include "collections/CompiledRuleCache.h"
#include "collections/DeferredRefresh.h"
#include "collections/MembershipColors.h"
#include "collections/RunningPasses.h"
#include "core/rules/SmartCollection.h"
#include "platform/Cancellation.h"
#include "platform/ConcurrentPool.h"
#include "storage/HistoryStoreTypes.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tovanel {

class ClipboardStore;
class CollectionsPersistence;
template<typename Record> class DefinitionsSync;

// The user's collections, manual and rule-based, with everything derived from them: the computed members of each
// collection, the membership colours of rows, the recently-used order and the cycle ring, and the keep set that the
// history spares. One instance, owned by the application controller, on the main thread.
//
// Every edit schedules a debounced save of the whole list (0.3 s after the last edit). A file that exists but cannot
// be read makes the store read-only: edits change memory and the views, nothing is written, so the file survives.
// Every write of an observed property emits its signal, even when the value is unchanged.
//
// Pieces with state of their own are collaborators: the file (DefinitionsSync), the recently-used order and the cycle
// ring (CollectionRecency), the background passes (RunningPasses), the compiled rules (CompiledRuleCache), the
// refreshes that live membership defers (DeferredRefresh) and the colour map (MembershipColors). The published
// results and their bookkeeping are the store's own.
class CollectionStore : public QObject {
    Q_OBJECT

public:
    // The inputs a published member list was computed from.
    struct CacheKey {
        qint64 version = 0; // the history's version
        CollectionRule rule;
        QList<QUuid> members;
        bool operator==(const CacheKey&) const = default;
    };

    using PassHandle = tovanel::PassHandle;

    // The history store must outlive every call; work that may outlive a call holds it weakly.
    CollectionStore(ClipboardStore* history, QList<SmartCollection> collections,
        std::shared_ptr<CollectionsPersistence> persistence, QObject* parent = nullptr);
    ~CollectionStore() override;

    // Whether the history is adopting a backup's sidecars (the history store's flag); every edit is refused while
    // it says true. Installed by the controller.
    void setRestoreInFlightProbe(std::function<bool()> probe);

    // --- Observed state ---
    const QList<SmartCollection>& collections() const { return m_collections; }
    qint64 manualMembershipVersion() const { return m_manualMembershipVersion; }
    qint64 membershipVersion() const { return m_membershipVersion; }
    const QHash<QUuid, QList<ClipboardEntry>>& allResults() const { return m_results; }
    const QSet<QUuid>& computing() const { return m_passes.ids(); }
    const QSet<QUuid>& timedOut() const { return m_timedOut; }
    qint64 computePasses() const { return m_computePasses; }
    qint64 resultsVersion() const { return m_resultsVersion; }
    qint64 indeterminateLandingVersion() const { return m_indeterminateLandingVersion; }
    const QList<QUuid>& recentIDs() const { return m_recency.recentIDs(); }
    qint64 recencyVersion() const { return m_recency.version(); }
    bool loadFailed() const;
    bool isLoaded() const;
    // Diagnostic counters.
    qint64 projectionRebuilds() const { return m_membershipColors.rebuilds(); }
    qint64 recencySortPasses() const { return m_recency.sortPasses(); }

    // --- Loading and saving (through DefinitionsSync) ---
    // Reads the file; what was created, changed or deleted in memory before it completed is applied on top.
    QFuture<void> load();
    // Quit: the pending save is cancelled and the list written at once (the restore's candidate while one adopts).
    void flushOnQuit();
    // Every collection's id; nothing while the list is not known (not loaded, or unreadable).
    std::optional<QSet<QUuid>> knownCollectionIDs() const;
    // The first collection with the id.
    std::optional<SmartCollection> collection(const QUuid& id) const;

    // --- Editing ---
    void add(const SmartCollection& collection);
    void update(const SmartCollection& collection);
    void setColor(const QUuid& id, const std::optional<QString>& colorID);
    void deleteCollection(const QUuid& id);
    void gcStaleMembers(const QSet<QUuid>& validClipIDs);
    void refreshColoredSmartResults(const QUuid& id);

    // --- Manual membership ---
    bool isManualMember(const QUuid& clipID, const QUuid& collectionID) const;
    void setMembership(bool member, const QUuid& clipID, const QUuid& collectionID);
    // The identifiers actually added, in the given order.
    QList<QUuid> addMembers(const QList<QUuid>& clipIDs, const QUuid& collectionID);
    void removeMembers(const QList<QUuid>& clipIDs, const QUuid& collectionID);
    // Every clip some manual collection holds.
    QSet<QUuid> manualKeepSet();

    // --- Recency and cycle ring (CollectionRecency) ---
    void touchRecent(const QUuid& id) { m_recency.touch(id); }
    QList<SmartCollection> collectionsInRecencyOrder()
    {
        return m_recency.order(m_collections, m_manualMembershipVersion);
    }
    QList<SmartCollection> manualCollectionsInRecencyOrder()
    {
        return m_recency.manualOrder(m_collections, m_manualMembershipVersion);
    }
    void freezeCycleRing() { m_recency.freezeRing(m_collections, m_manualMembershipVersion); }
    QList<SmartCollection> cycleRing() const { return m_recency.ring(m_collections); }

    // --- Membership colours (MembershipColors) ---
    QList<std::optional<QString>> membershipColors(const QUuid& clipID)
    {
        return m_membershipColors.of(clipID, m_collections, m_results);
    }

    // --- Results ---
    void refreshResults(const QUuid& id, Priority priority);
    void refreshStaleResults(Priority priority);
    bool isResultFresh(const QUuid& id) const;
    QList<ClipboardEntry> results(const QUuid& id) const;
    std::optional<qint64> publishedToken(const QUuid& id) const;
    // The only writer of published lists: nothing when the list was dropped, else the indeterminate flag.
    std::optional<bool> publishResults(const QUuid& id, const CacheKey& key, qint64 token, QList<ClipboardEntry> list,
        bool timedOut, bool indeterminate, bool checkUnchanged, std::optional<qint64> priorToken, bool quiet);

    // --- Live membership ---
    // The collections that hold the item now. A smart collection whose rule needs a regular expression answers from
    // its published results, and a refresh of the stale ones is queued for the event loop.
    QList<SmartCollection> liveCollectionsContaining(const ClipboardEntry& entry);

    // --- Restore from a backup ---
    // True only when the adopted list was written, read back equal and is live, and its computations finished.
    QFuture<bool> restoreFromBackup(const QList<SmartCollection>& restored, ImportMode mode);
    QList<SmartCollection> restoreCandidate(const QList<SmartCollection>& restored, ImportMode mode) const;

Q_SIGNALS:
    void collectionsChanged();
    void manualMembershipVersionChanged();
    void membershipVersionChanged();
    void resultsChanged();
    void computingChanged();
    void timedOutChanged();
    void computePassesChanged();
    void resultsVersionChanged();
    void indeterminateLandingVersionChanged();
    void recentIDsChanged();
    void recencyVersionChanged();
    void loadFailedChanged();

private:
    // Every change of the list goes through here: the colour map is dropped and both membership counters move.
    template<typename F> void changeCollections(F&& change)
    {
        change(m_collections);
        collectionsDidChange();
    }
    void collectionsDidChange();
    void bumpResultsVersion();
    qsizetype indexOf(const QUuid& id) const;
    bool historyAlive() const { return !m_historyForAsyncWork.isNull(); }
    qint64 historyVersion() const;
    const SharedEntryList& historyEntries() const;
    CacheKey currentKey(const SmartCollection& collection) const;
    qint64 takePassToken() { return ++m_nextPassToken; }
    void scheduleSave();
    // Logs and answers true while a backup restore is in flight.
    bool refusedDuringRestore(const QString& operation) const;
    // Makes a restore's candidate live, dropping every derived result; the handles of the passes it started.
    QList<PassHandle> adoptRestored(const QList<SmartCollection>& candidate);
    // Results.
    CompileOutcome compiledRule(const SmartCollection& collection);
    QList<ClipboardEntry> manualResultEntries(const SmartCollection& collection) const;
    void startSmartPass(const SmartCollection& collection, const CacheKey& key, Priority priority);
    // The collection's last pass could not decide at the current history version: automatic refreshes leave it be.
    bool undecidedAtThisVersion(const QUuid& id) const;
    // Publishes every stale manual collection's members in one background job.
    void warmManualResults(Priority priority);
    // Live membership.
    bool liveMembership(const SmartCollection& collection, const ClipboardEntry& entry, QList<QUuid>& toRefresh);
    void runDeferredRefresh();

    ClipboardStore* m_history;
    QPointer<ClipboardStore> m_historyForAsyncWork;
    std::unique_ptr<DefinitionsSync<SmartCollection>> m_sync;

    QList<SmartCollection> m_collections;
    qint64 m_manualMembershipVersion = 0;
    qint64 m_membershipVersion = 0;
    MembershipColors m_membershipColors;
    QHash<QUuid, QList<ClipboardEntry>> m_results;
    QSet<QUuid> m_timedOut;
    qint64 m_computePasses = 0;
    qint64 m_resultsVersion = 0;
    qint64 m_indeterminateLandingVersion = 0;
    CollectionRecency m_recency;

    CompiledRuleCache m_compiledRules;
    QHash<QUuid, CacheKey> m_cacheKeys;
    RunningPasses<CacheKey> m_passes;
    QHash<QUuid, qint64> m_indeterminateSkipVersion;
    DeferredRefresh m_deferredRefresh;
    qint64 m_nextPassToken = 0;
    QHash<QUuid, qint64> m_publishedToken;
    struct KeepSet {
        qint64 version = 0;
        QSet<QUuid> set;
    };
    std::optional<KeepSet> m_manualKeepSetCache;
    QHash<QUuid, CacheKey> m_manualWarmKeys;
};

} // namespace tovanel
