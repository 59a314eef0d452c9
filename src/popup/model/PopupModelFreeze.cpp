#include "collections/CollectionStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"

namespace tovanel {

// While the popup is hidden its views read the values frozen here, so a capture, a limit run or a collection update
// makes nothing recompute; the write of uiSuspended at the next show makes every reader read once again. While a
// detail page covers the list, the list's reload keys are those of the moment the page opened.

void PopupModel::suspendUI()
{
    assertMainThread();
    if (m_uiSuspended)
        return; // the first freeze stays
    cancelAsyncFilter(false);
    // The frozen rows and their version must describe the same rows: rows still valid for everything but a query
    // being ranked stay as they are (with their own version); otherwise they are brought up to date now, once.
    if (m_filteredCacheKey && cacheKeyMatchesLiveInputs(*m_filteredCacheKey, true)) {
        m_frozenVersion = m_filteredCacheKey->version;
    } else {
        catchUpFilteredResults();
        m_frozenVersion = m_store.version();
    }
    m_frozenEntryCount = m_store.entries().size();
    if (m_layers->route().detailID)
        m_frozenDetailEntry = m_store.entryWithID(*m_layers->route().detailID);
    m_frozenMembershipVersion = m_collections ? m_collections->membershipVersion() : 0;
    m_frozenResultsEpoch = m_filteredResultsEpoch;
    clearResultLadder();
    setUiSuspended(true);
    scheduleRowsDetach(true);
}

void PopupModel::resumeUI()
{
    assertMainThread();
    m_shownStoreVersion = m_store.version();
    if (m_uiSuspended) {
        setUiSuspended(false);
        m_frozenDetailEntry.reset();
    }
}

bool PopupModel::cacheKeyMatchesLiveInputs(const FilterKey& key, bool ignoreQuery) const
{
    assertMainThread();
    if (!ignoreQuery && key.query != m_search->debouncedQuery())
        return false;
    if (key.filter != m_search->filter())
        return false;
    if (key.collectionID != m_search->activeCollectionID())
        return false;
    return key.resultsVersion == m_search->activeCollectionResultsVersion();
}

qint64 PopupModel::effectiveStoreVersion() const
{
    assertMainThread();
    return m_uiSuspended ? m_frozenVersion : m_store.version();
}

qint64 PopupModel::effectiveResultsEpoch() const
{
    assertMainThread();
    return m_uiSuspended ? m_frozenResultsEpoch : m_filteredResultsEpoch;
}

qint64 PopupModel::effectiveMembershipVersion() const
{
    assertMainThread();
    if (m_uiSuspended)
        return m_frozenMembershipVersion;
    return m_collections ? m_collections->membershipVersion() : 0;
}

qint64 PopupModel::totalEntryCount() const
{
    assertMainThread();
    return m_uiSuspended ? m_frozenEntryCount : m_store.entries().size();
}

std::optional<ClipboardEntry> PopupModel::detailEntry(const QUuid& id) const
{
    assertMainThread();
    if (m_uiSuspended)
        return m_frozenDetailEntry; // whatever id is asked: the page shown at the hide
    return m_store.entryWithID(id);
}

qint64 PopupModel::visibleStoreVersion() const
{
    assertMainThread();
    if (!m_layers->route().isList() && m_coveredListVersion)
        return *m_coveredListVersion;
    return effectiveStoreVersion();
}

qint64 PopupModel::visibleResultsEpoch() const
{
    assertMainThread();
    if (!m_layers->route().isList() && m_coveredResultsEpoch)
        return *m_coveredResultsEpoch;
    return effectiveResultsEpoch();
}

qint64 PopupModel::visibleMembershipVersion() const
{
    assertMainThread();
    if (!m_layers->route().isList() && m_coveredMembershipVersion)
        return *m_coveredMembershipVersion;
    return effectiveMembershipVersion();
}

qint64 PopupModel::visibleListEpoch() const
{
    assertMainThread();
    if (!m_layers->route().isList() && m_coveredListEpoch)
        return *m_coveredListEpoch;
    return m_listWindowEpoch;
}

} // namespace tovanel
