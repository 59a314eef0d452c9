#pragma once

#include "clipboard/ClipboardEntry.h"
#include "collections/CompiledRule.h"
#include "collections/CompiledRuleCache.h"
#include "collections/ContextResolvePlan.h"
#include "collections/RunningPasses.h"
#include "core/rules/AppContext.h"
#include "platform/Cancellation.h"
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
class CollectionStore;
class ContextsPersistence;
template<typename Record> class DefinitionsSync;

// The user's application contexts: saved scopes, each bound to one application by its exact identifier, with the
// resolved members of each. One instance, owned by the application controller, on the main thread.
//
// Every edit schedules a debounced save of the whole list (0.3 s after the last edit). A file that exists but cannot
// be read makes the store read-only: edits change memory and the views, nothing is written, so the file survives.
// Every write of an observed property emits its signal, even when the value is unchanged.
//
// Resolution turns a context into its member items, cached under the inputs they were computed from. It runs at once
// on the main thread unless the extra rule holds a regular expression; then a background pass computes it, callers get
// the previously published list meanwhile, and `resultsChanged` announces the new one. Viewers re-resolve on that
// signal and whenever the history, the collections or the contexts change.
//
// The file is kept by a DefinitionsSync, the background passes by RunningPasses and the compiled extra rules by a
// CompiledRuleCache; matching itself is ContextMatcher's.
class ContextStore : public QObject {
    Q_OBJECT

public:
    // The inputs a published resolution was computed from.
    struct ResolveKey {
        qint64 historyVersion = 0;
        AppContext context;
        QList<qint64> boundTokens; // each bound smart collection's published token, 0 before its first
        qint64 manualMembershipVersion = 0;
        bool operator==(const ResolveKey&) const = default;
    };

    using PassHandle = tovanel::PassHandle;

    // Both stores must outlive every call; work that may outlive a call holds them weakly. Without a persistence the
    // store lives in memory only and is loaded from the start.
    ContextStore(ClipboardStore* history, CollectionStore* collections, QList<AppContext> contexts,
        std::shared_ptr<ContextsPersistence> persistence, QObject* parent = nullptr);
    ~ContextStore() override;

    // Whether the history is adopting a backup's sidecars (the history store's flag); edits are refused while it
    // says true. Installed by the controller.
    void setRestoreInFlightProbe(std::function<bool()> probe);

    // --- Observed state ---
    const QList<AppContext>& contexts() const { return m_contexts; }
    qint64 contextsVersion() const { return m_contextsVersion; }
    const QHash<QUuid, QList<ClipboardEntry>>& allResults() const { return m_results; }
    const QSet<QUuid>& computing() const { return m_passes.ids(); }
    const QSet<QUuid>& timedOut() const { return m_timedOut; }
    const QHash<QUuid, qint64>& publishedTokens() const { return m_publishedToken; }
    bool loadFailed() const;
    bool isLoaded() const;

    // --- Loading and saving (through DefinitionsSync) ---
    // Reads the file; what was upserted or deleted in memory before it completed is applied on top.
    QFuture<void> load();
    // Quit: the pending save is cancelled and the list written at once (the restore's candidate while one adopts).
    void flushOnQuit();

    // --- Editing and lookup ---
    // Stores the context as the only one of its application, at the end of the list.
    void upsert(const AppContext& context);
    void deleteContext(const QUuid& id);
    // The context bound to the application: exact, case-sensitive; the later of two for one application.
    std::optional<AppContext> contextForApp(const QString& bundleID);
    // The first context with the id.
    std::optional<AppContext> context(const QUuid& id) const;
    // Drops bindings to collections not in the set. Nothing at all when no set is given: a collection list that is
    // not known (not loaded, read-only) must never cost a context its bindings.
    void gcStaleBindings(const std::optional<QSet<QUuid>>& existingCollectionIDs);

    // --- Resolution ---
    // The context's items in history order: the cached list while its inputs are unchanged, else a list computed at
    // once, or, while a background pass runs, the previously published list (nothing when there is none). Nothing
    // when no context has the id or a store is gone.
    std::optional<QList<ClipboardEntry>> resolve(const QUuid& id);
    // The published list, only while the inputs it was computed from are unchanged; never starts a pass.
    std::optional<QList<ClipboardEntry>> freshResults(const QUuid& id) const;
    // Refreshes the bound collections and compiles the extra rule ahead of the next resolve.
    void refreshResults(const QUuid& id);
    // A hash of the published state of the context's sources (bound smart collections' tokens, the collection
    // list's version, this context's own published token); comparable only within one run.
    std::optional<size_t> sourceFingerprint(const QUuid& id) const;
    // The extra rule compiled through the cache (compile errors included); nothing without an extra rule.
    std::optional<CompileOutcome> compiledExtraRule(const AppContext& context);
    ResolveKey resolveKey(const AppContext& context) const;
    // The plan, completed with the outcome of compiling the extra rule.
    ContextResolvePlan makeResolvePlan(const AppContext& context, const std::optional<CompileOutcome>& compiled) const;
    // The only writer of published lists; false when the output was dropped (older pass, or the context changed).
    bool publishResults(const QUuid& id, const ResolveKey& key, qint64 token, QList<ClipboardEntry> list, bool timedOut,
        bool indeterminate, bool publishToken);
    // Resolution bookkeeping, for diagnostics and tests.
    std::optional<ResolveKey> resolveCacheKey(const QUuid& id) const;
    std::optional<ResolveKey> indeterminateSkipKey(const QUuid& id) const;
    std::optional<qint64> lastAcceptedToken(const QUuid& id) const;
    qint64 nextResolvePassToken() const { return m_nextResolvePassToken; }
    // The running background pass of a context, if any.
    std::optional<PassHandle> passInFlight(const QUuid& id) const;

    // --- Restore from a backup ---
    // True only when the adopted list was written, read back equal and is live.
    QFuture<bool> restoreFromBackup(const QList<AppContext>& restored, ImportMode mode);
    // The list to adopt: one context per application and one per id (the later wins, at its own position), bindings
    // pruned against the collection list when that list is known.
    QList<AppContext> restoreCandidate(const QList<AppContext>& restored, ImportMode mode) const;
    // The ids that are known, in order (an id listed twice stays twice).
    static QList<QUuid> prunedBindings(const QList<QUuid>& collectionIDs, const QSet<QUuid>& known);

Q_SIGNALS:
    void contextsChanged();
    void contextsVersionChanged();
    void resultsChanged();
    void computingChanged();
    void timedOutChanged();
    void publishedTokenChanged();
    void loadFailedChanged();

private:
    // Every change of the list goes through here: the version moves and the application index is dropped.
    template<typename F> void changeContexts(F&& change)
    {
        change(m_contexts);
        contextsDidChange();
    }
    void contextsDidChange();
    void applyUpsert(const AppContext& context);
    // Cancels and forgets all resolution state of one context.
    void dropCaches(const QUuid& id);
    // The members of the bound collections that exist; nothing when none of them exists.
    std::optional<QSet<QUuid>> boundMemberIDs(const AppContext& context) const;
    void scheduleSave();
    // Logs and answers true while a backup restore is in flight.
    bool refusedDuringRestore(const QString& operation) const;
    // Makes a restore's candidate live; only contexts that changed or vanished lose their resolution state.
    void adoptRestored(const QList<AppContext>& candidate);
    bool storesAlive() const { return !m_historyForAsyncWork.isNull() && !m_collectionsForAsyncWork.isNull(); }
    void resolveAsync(const QUuid& id, const ResolveKey& key, const ContextResolvePlan& plan);

    ClipboardStore* m_history;
    CollectionStore* m_collections;
    QPointer<ClipboardStore> m_historyForAsyncWork;
    QPointer<CollectionStore> m_collectionsForAsyncWork;
    std::unique_ptr<DefinitionsSync<AppContext>> m_sync;

    QList<AppContext> m_contexts;
    qint64 m_contextsVersion = 0;
    std::optional<QHash<QString, AppContext>> m_contextIndex;

    QHash<QUuid, QList<ClipboardEntry>> m_results;
    QSet<QUuid> m_timedOut;
    QHash<QUuid, ResolveKey> m_resolveCacheKeys;
    RunningPasses<ResolveKey> m_passes;
    QHash<QUuid, qint64> m_publishedToken;
    QHash<QUuid, qint64> m_lastAcceptedToken;
    qint64 m_nextResolvePassToken = 0;
    QHash<QUuid, ResolveKey> m_indeterminateSkipKey;
    CompiledRuleCache m_compiledRules;
};

} // namespace tovanel
