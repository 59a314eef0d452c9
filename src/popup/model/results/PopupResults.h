#pragma once

#include "clipboard/ClipboardEntry.h"
#include "popup/model/results/BackgroundRanking.h"
#include "popup/model/results/IncrementalRows.h"
#include "popup/model/results/ResultLadder.h"
#include "popup/model/values/PopupModelTypes.h"
#include "popup/model/values/PopupRows.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <optional>

namespace tovanel {

class ClipboardStore;
class CollectionStore;
class ContextStore;
class PopupLayers;
class PopupSearch;

// The rows of the list and grid: their key, the ranking inside the read or in the background (`BackgroundRanking`),
// the ladder of recent results, the highlight of the shown rows' query, the freeze while the popup is hidden and the
// reload keys of a list a detail page covers.
//
// Reads `PopupSearch` (what the rows are asked for) and `PopupLayers` (the page); reads no other owner. Main thread
// only. `filteredEntries` is a computed read: `resultsChanged` is emitted whenever one of its inputs is written (the
// search's `rowsInputChanged`, the history's version, the active collection's results, the context store while a
// context scope is set, `asyncFilterTick`), except while `uiSuspended`, when only that flag's own write counts. A
// result of the background ranking that is stored is announced by `rowsPublished` with the rows it replaced.
class PopupResults : public QObject {
    Q_OBJECT

public:
    using FilterKey = PopupFilterKey;
    using RankContext = PopupRankContext;

    // A non-empty query is ranked inside the read when the candidates are at most this many rows and bytes.
    static constexpr qsizetype instantFilterThreshold = 2000;
    static constexpr qint64 instantFilterByteLimit = 2'097'152;

    // The stores, the search and the layers outlive this owner (all are rebuilt together).
    PopupResults(ClipboardStore& store, CollectionStore* collections, ContextStore* contexts, PopupSearch& search,
        PopupLayers& layers, QObject* parent = nullptr);
    ~PopupResults() override;

    // --- Observed properties ---
    qint64 highlightEpoch() const; // rows re-read rowHighlightQuery when it changes
    void setHighlightEpoch(qint64 epoch);
    bool uiSuspended() const; // the popup is hidden: readers get the values frozen at the hide
    void setUiSuspended(bool suspended);
    qint64 asyncFilterTick() const; // moves when rows are stored outside a read
    void setAsyncFilterTick(qint64 tick);

    // --- The rows ---
    // The rows of the list and grid: positions in a shared snapshot of the base, never copies of the items.
    PopupRows filteredEntries();
    FilterKey makeFilterKey(const std::optional<QString>& query = std::nullopt) const;
    RankContext resolveRankContext(const QString& query);
    std::optional<PopupRows> narrowedBaseFromShownResults(const QString& query) const;
    PopupRows buildRankBase() const;
    // The base before the kind filter: the collection's results within the scope, or the scope's items.
    PopupRows rankBaseBeforeKind() const;
    PopupRows scopedEntries() const;
    qint64 historySearchableBytes();
    // The searchable bytes of a candidate list as far as the size thresholds need them.
    static qint64 candidateBytes(const PopupRows& base);
    PopupRows storeFilteredResults(PopupRows rows, const FilterKey& key);
    // The shown rows brought up to the history's current version item by item, when that is all that changed since
    // they were stored and the history can tell what its change did; they are then stored for the key.
    std::optional<PopupRows> updateShownRows(const FilterKey& key);
    // How many times the shown rows were brought up to date item by item (read by tests and the benchmark).
    qint64 rowsUpdatedInPlace() const { return m_rowsUpdatedInPlace; }
    const PopupRows& cachedFiltered() const;
    void setCachedFiltered(PopupRows rows);
    const std::optional<FilterKey>& filteredCacheKey() const;
    qint64 filteredResultsEpoch() const;
    std::optional<ClipboardEntry> recentEntryAtPosition(qint64 position);
    std::optional<ClipboardEntry> pinnedEntryAtPosition(qint64 position);
    // The query of the shown rows; re-read when highlightEpoch changes.
    QString rowHighlightQuery() const;
    // Publishes the shown rows' query as the highlight, when it changed.
    void publishHighlight();

    // --- The ladder of recent results ---
    const ResultLadder& resultLadder() const;
    // Forgets the results of recent queries: at dismissal and when the popup is hidden.
    void clearResultLadder();

    // --- Background ranking ---
    BackgroundRanking& ranking() { return m_ranking; }
    const BackgroundRanking& ranking() const { return m_ranking; }
    void startAsyncFilter(const FilterKey& key, const RankContext& context);
    void publishAsyncFilterResult(const FilterKey& key, quint64 generation, PopupRows rows);
    void cancelAsyncFilter(bool dropSelectionFollow);
    // Brings the stored rows up to the current inputs, however large, and leaves no background ranking running.
    // Returns whether the selection was to follow the rows of the committed query (the flag is then dropped): the
    // caller moves it to the first row.
    [[nodiscard]] bool catchUpRows();
    bool willFilterAsynchronously(const QString& query);
    // Whether the selection goes to the first row when the background ranking of this scope identity publishes.
    bool selectionFollowsAsyncPublish() const;
    const std::optional<PopupScopeIdentity>& selectionFollowsScope() const;
    void setSelectionFollow(std::optional<PopupScopeIdentity> scope);

    // --- The index a capture's update uses ---
    // Once the rows have settled (a second after they were stored while shown, or after a show), the index of the
    // shown rows that a capture's update finds listed items by is built off the GUI thread, from this many rows.
    static constexpr int indexAheadDelayMs = 1000;
    static constexpr qsizetype indexAheadMinimum = 4096;
    void scheduleIndexBuild(bool now);

    // --- Freeze while hidden, and the keys of a covered list ---
    // Takes the frozen values (the shown rows' version when `rowsAreCurrent`, else the history's) and suspends.
    void freeze(bool rowsAreCurrent);
    void thaw();
    qint64 effectiveStoreVersion() const;
    qint64 effectiveResultsEpoch() const;
    qint64 effectiveMembershipVersion() const;
    qint64 totalEntryCount() const;
    std::optional<ClipboardEntry> detailEntry(const QUuid& id) const;
    qint64 visibleStoreVersion() const;
    qint64 visibleResultsEpoch() const;
    qint64 visibleMembershipVersion() const;
    bool cacheKeyMatchesLiveInputs(const FilterKey& key, bool ignoreQuery) const;
    qint64 frozenVersion() const { return m_frozenVersion; }
    // The list's reload keys while a detail page covers it: taken with the list's window epoch when the page opens,
    // dropped when the list shows again.
    void coverList(qint64 listEpoch);
    void uncoverList();
    // Whether a detail page covers the list (its reload keys were taken when it opened).
    bool listIsCovered() const { return m_coveredListVersion.has_value(); }
    const std::optional<qint64>& coveredListEpoch() const { return m_coveredListEpoch; }

Q_SIGNALS:
    void highlightEpochChanged();
    void uiSuspendedChanged();
    void asyncFilterTickChanged();
    // An input of filteredEntries was written: views read the rows again.
    void resultsChanged();
    // A background ranking's rows were stored; `previousRows` are the rows they replaced.
    void rowsPublished(const PopupRows& previousRows);

private:
    void assertMainThread() const;
    void announceInputChanged();
    // Drop the selection follow unless it was set for this key's identity.
    bool dropFlagFor(const FilterKey& key) const;
    std::optional<ClipboardEntry> entryAtPosition(qint64 position, bool pinned);
    void keepRows(PopupRows rows, const FilterKey& key);
    // Whether an item of the history is among the candidates of the current scope and kind (no collection).
    bool inScope(const ClipboardEntry& entry) const;
    bool inScopeAndKind(const ClipboardEntry& entry) const;
    void startIndexBuild();

    ClipboardStore& m_store;
    CollectionStore* m_collections;
    ContextStore* m_contexts;
    PopupSearch& m_search;
    PopupLayers& m_layers;

    qint64 m_highlightEpoch = 0;
    QString m_publishedHighlight;
    bool m_uiSuspended = false;
    qint64 m_asyncFilterTick = 0;

    PopupRows m_cachedFiltered;
    std::optional<FilterKey> m_filteredCacheKey;
    qint64 m_filteredResultsEpoch = 0;
    ResultLadder m_resultLadder;
    std::optional<RankContext> m_rankContextCache;
    struct SearchableBytes {
        qint64 version = 0;
        qint64 bytes = 0;
    };
    std::optional<SearchableBytes> m_searchableBytesCache;
    BackgroundRanking m_ranking;
    IncrementalRows m_incremental;
    QTimer* m_indexAheadTimer = nullptr;
    qint64 m_rowsUpdatedInPlace = 0;
    bool m_selectionFollowsAsyncPublish = false;
    std::optional<PopupScopeIdentity> m_selectionFollowsScope;

    qint64 m_frozenVersion = 0;
    qint64 m_frozenEntryCount = 0;
    qint64 m_frozenResultsEpoch = 0;
    qint64 m_frozenMembershipVersion = 0;
    std::optional<ClipboardEntry> m_frozenDetailEntry;
    std::optional<qint64> m_coveredListVersion;
    std::optional<qint64> m_coveredListEpoch;
    std::optional<qint64> m_coveredMembershipVersion;
    std::optional<qint64> m_coveredResultsEpoch;
};

} // namespace tovanel
