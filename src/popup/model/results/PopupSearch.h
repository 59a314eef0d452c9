#pragma once

#include "core/ClipboardFilter.h"
#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"
#include "paste/PasteTargetApp.h"
#include "popup/model/values/PopupModelTypes.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

class ClipboardStore;
class CollectionStore;
class ContextStore;
class PopupToasts;

// What the rows are asked for: the typed, committed and composing text, the kind filter, the active collection and
// the source scope, the stepping through collections and the counts by kind.
//
// Reads the stores and shows toasts (`PopupToasts`); reads no other owner of the popup model. Main thread only. Each
// observed property has a change signal, emitted at every write, even of an equal value. A write of an input of the
// rows (the committed text, the kind, the collection, the scope) is followed, after its own signal, by
// `rowsInputChanged`. A narrowing operation ends with `narrowingChanged`, which names what the rest of the popup does
// next (keyboard browsing, the marks, the selection): the plain setters are the observed writes alone.
class PopupSearch : public QObject {
    Q_OBJECT

public:
    using SourceScope = PopupSourceScope;

    // What follows a narrowing operation, in this order: keyboard browsing ends, the marks are cleared, the selection
    // goes back to the first row. Each operation names the steps it has always taken.
    enum class AfterNarrowing {
        EndBrowse, // browsing ends and the marks are cleared; the selection stays (the value did not change)
        EndBrowseAndReset, // all three
        ClearMarksAndReset, // the marks are cleared and the selection reset; browsing is left to the reset
        Reset, // the selection alone goes back to the first row
    };
    Q_ENUM(AfterNarrowing)

    // The collection and context stores may be absent; the stores and the toasts outlive this owner.
    PopupSearch(ClipboardStore& store, CollectionStore* collections, ContextStore* contexts, PopupToasts& toasts,
        QObject* parent = nullptr);

    // --- Observed properties ---
    const QString& query() const; // the search field's text
    void setQuery(QString query);
    const QString& debouncedQuery() const; // the committed text the rows are ranked for
    void setDebouncedQuery(QString query);
    const std::optional<QString>& compositionQuery() const; // the field's text while an input method composes
    void setCompositionQuery(std::optional<QString> text);
    ClipboardFilter filter() const;
    void setFilter(ClipboardFilter filter);
    const std::optional<QUuid>& activeCollectionID() const;
    void setActiveCollectionID(std::optional<QUuid> id);
    const std::optional<SourceScope>& sourceScope() const;
    void setSourceScope(std::optional<SourceScope> scope);

    // --- Derived values ---
    // The composing text when an input method composes (even empty), else the query.
    QString effectiveQuery() const;
    // The application of an application scope; nothing for a context scope or none.
    std::optional<PasteTargetApp> scopeApp() const;
    std::optional<QString> scopeIdentityToken() const;
    std::optional<QString> scopeResultsToken() const;
    // The published token of the active collection's results; 0 without one.
    qint64 activeCollectionResultsVersion() const;
    PopupScopeIdentity currentScopeIdentity() const;
    std::optional<SmartCollection> activeCollection() const;
    bool isNarrowed() const;
    bool hasNarrowingOrSearch() const;
    bool isGridEligible() const;
    qint64 clipCountFromApp(const QString& bundleID) const;
    // The history's items by kind, counted once per history version.
    QHash<ClipboardFilter, qint64> countsByFilter();

    // --- Narrowing: the observed write (even of an equal value), then narrowingChanged ---
    void changeFilter(ClipboardFilter filter);
    void activateCollection(const QUuid& id);
    // As activateCollection, but records no use: stepping through the filter menu does not reorder it.
    void activateCollectionForCycling(const QUuid& id);
    void clearActiveCollection();
    void resetNarrowing();
    void changeSourceScope(std::optional<SourceScope> scope);
    // Steps through the collection store's frozen ring; stops at both ends, and stepping before the first clears it.
    void cycleCollection(qint64 step);
    void dropMissingActiveCollection();

    // --- Source scope from the paste target ---
    // The scope an application gets: its context only when that changes what the application shows and still selects
    // something; otherwise the plain application scope.
    static std::optional<SourceScope> scopeForApp(
        const std::optional<PasteTargetApp>& app, const std::optional<AppContext>& context);
    // Looks up the application's context, asks the context store to compute a context scope, then sets the scope.
    void applyScopeForApp(const PasteTargetApp& app);
    void toggleTargetAppScope(const std::optional<PasteTargetApp>& target);
    void retargetScopeToPasteTarget(const std::optional<PasteTargetApp>& target);
    void reconcileSourceScopeWithContexts(const std::optional<PasteTargetApp>& target);
    // Asks the collection store for fresh results of the active collection and of the scoped context's collections.
    void refreshScopeResults();

Q_SIGNALS:
    void queryChanged();
    void debouncedQueryChanged();
    void compositionQueryChanged();
    void filterChanged();
    void activeCollectionIDChanged();
    void sourceScopeChanged();
    // An input of the rows was written; emitted after the property's own signal.
    void rowsInputChanged();
    // A narrowing operation wrote its value; the rest of the popup follows as `after` says.
    void narrowingChanged(PopupSearch::AfterNarrowing after);

private:
    void assertMainThread() const;

    ClipboardStore& m_store;
    CollectionStore* m_collections;
    ContextStore* m_contexts;
    PopupToasts& m_toasts;

    QString m_query;
    QString m_debouncedQuery;
    std::optional<QString> m_compositionQuery;
    ClipboardFilter m_filter;
    std::optional<QUuid> m_activeCollectionID;
    std::optional<SourceScope> m_sourceScope;

    QHash<ClipboardFilter, qint64> m_cachedCounts;
    qint64 m_countsCacheVersion = -1;
};

} // namespace tovanel
