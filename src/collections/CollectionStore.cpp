#include "collections/CollectionStore.h"

#include "collections/CollectionsPersistence.h"
#include "collections/DefinitionsSync.h"
#include "history/ClipboardStore.h"

namespace tovanel {

CollectionStore::CollectionStore(ClipboardStore* history, QList<SmartCollection> collections,
    std::shared_ptr<CollectionsPersistence> persistence, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_historyForAsyncWork(history)
    , m_collections(std::move(collections))
    , m_recency([this] { Q_EMIT recentIDsChanged(); }, [this] { Q_EMIT recencyVersionChanged(); })
{
    DefinitionsSync<SmartCollection>::Owner owner;
    owner.context = this;
    owner.records = [this]() -> const QList<SmartCollection>& { return m_collections; };
    owner.change = [this](const std::function<void(QList<SmartCollection>&)>& change) { changeCollections(change); };
    owner.reapply = [this](const SmartCollection& collection) {
        if (indexOf(collection.id) >= 0)
            update(collection);
        else
            add(collection);
    };
    owner.loadFailedChanged = [this] { Q_EMIT loadFailedChanged(); };
    owner.editVersion = [this] { return m_manualMembershipVersion; };
    owner.candidate
        = [this](const QList<SmartCollection>& restored, ImportMode mode) { return restoreCandidate(restored, mode); };
    owner.adopt = [this](const QList<SmartCollection>& candidate) {
        QList<QFuture<void>> work;
        for (const PassHandle& handle : adoptRestored(candidate))
            work.append(handle.finished);
        return work;
    };
    m_sync = std::make_unique<DefinitionsSync<SmartCollection>>(
        std::move(persistence), QStringLiteral("collections"), QStringLiteral("collections.json"), std::move(owner));
}

CollectionStore::~CollectionStore()
{
    m_passes.cancelAll();
}

void CollectionStore::setRestoreInFlightProbe(std::function<bool()> probe)
{
    m_sync->setRestoreInFlightProbe(std::move(probe));
}

bool CollectionStore::loadFailed() const
{
    return m_sync->loadFailed();
}

bool CollectionStore::isLoaded() const
{
    return m_sync->isLoaded();
}

void CollectionStore::collectionsDidChange()
{
    m_membershipColors.drop();
    ++m_membershipVersion;
    Q_EMIT membershipVersionChanged();
    ++m_manualMembershipVersion;
    Q_EMIT manualMembershipVersionChanged();
    Q_EMIT collectionsChanged();
}

void CollectionStore::bumpResultsVersion()
{
    ++m_resultsVersion;
    Q_EMIT resultsVersionChanged();
}

qsizetype CollectionStore::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_collections.size(); ++i) {
        if (m_collections[i].id == id)
            return i;
    }
    return -1;
}

qint64 CollectionStore::historyVersion() const
{
    return m_historyForAsyncWork ? m_historyForAsyncWork->version() : 0;
}

const QList<ClipboardEntry>& CollectionStore::historyEntries() const
{
    static const QList<ClipboardEntry> none;
    return m_historyForAsyncWork ? m_historyForAsyncWork->entries() : none;
}

CollectionStore::CacheKey CollectionStore::currentKey(const SmartCollection& collection) const
{
    return CacheKey {historyVersion(), collection.rule, collection.members};
}

QFuture<void> CollectionStore::load()
{
    return m_sync->load();
}

void CollectionStore::scheduleSave()
{
    m_sync->scheduleSave();
}

void CollectionStore::flushOnQuit()
{
    m_sync->flushOnQuit();
}

std::optional<QSet<QUuid>> CollectionStore::knownCollectionIDs() const
{
    if (!isLoaded() || loadFailed())
        return std::nullopt;
    QSet<QUuid> ids;
    for (const SmartCollection& collection : m_collections)
        ids.insert(collection.id);
    return ids;
}

std::optional<SmartCollection> CollectionStore::collection(const QUuid& id) const
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_collections[index];
}

bool CollectionStore::refusedDuringRestore(const QString& operation) const
{
    return m_sync->refusedDuringRestore(operation, historyAlive());
}

} // namespace tovanel
