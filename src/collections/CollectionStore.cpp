#include "collections/CollectionStore.h"

#include "collections/CollectionsPersistence.h"
#include "history/ClipboardStore.h"
#include "platform/Log.h"

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("collections"));
    return instance;
}

constexpr int kSaveDelayMs = 300;

} // namespace

CollectionStore::CollectionStore(ClipboardStore* history, QList<SmartCollection> collections,
    std::shared_ptr<CollectionsPersistence> persistence, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_historyForAsyncWork(history)
    , m_persistence(std::move(persistence))
    , m_collections(std::move(collections))
    , m_loaded(m_persistence == nullptr)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setTimerType(Qt::PreciseTimer);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &CollectionStore::writeSave);
}

CollectionStore::~CollectionStore()
{
    for (const PassHandle& handle : std::as_const(m_inFlight))
        handle.token.cancel();
}

void CollectionStore::setRestoreInFlightProbe(std::function<bool()> probe)
{
    m_restoreInFlight = std::move(probe);
}

void CollectionStore::collectionsDidChange()
{
    m_membershipColorCache.reset();
    ++m_membershipVersion;
    Q_EMIT membershipVersionChanged();
    ++m_manualMembershipVersion;
    Q_EMIT manualMembershipVersionChanged();
    Q_EMIT collectionsChanged();
}

void CollectionStore::setLoadFailed(bool failed)
{
    m_loadFailed = failed;
    Q_EMIT loadFailedChanged();
}

void CollectionStore::bumpResultsVersion()
{
    ++m_resultsVersion;
    Q_EMIT resultsVersionChanged();
}

void CollectionStore::bumpRecencyVersion()
{
    ++m_recencyVersion;
    Q_EMIT recencyVersionChanged();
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
    cancelSaveTimer();
    if (!m_persistence) {
        m_loaded = true;
        return QtFuture::makeReadyFuture();
    }
    return m_persistence->load().then(
        this, [this](std::optional<QList<SmartCollection>> loaded) { applyLoaded(std::move(loaded)); });
}

void CollectionStore::applyLoaded(std::optional<QList<SmartCollection>> loaded)
{
    const QList<SmartCollection> pre = m_collections;
    if (loaded) {
        changeCollections([&](QList<SmartCollection>& list) { list = std::move(*loaded); });
        setLoadFailed(false);
    } else {
        changeCollections([](QList<SmartCollection>& list) { list.clear(); });
        setLoadFailed(true);
        logger().error(QStringLiteral("collections.json exists but could not be opened \u2014 running read-only; saves "
                                      "refused to protect the file"));
    }
    m_loaded = true;

    for (const SmartCollection& collection : pre) {
        if (m_preLoadDeletedIDs.contains(collection.id))
            continue;
        if (indexOf(collection.id) >= 0) {
            update(collection);
        } else {
            add(collection);
        }
    }
    if (!m_preLoadDeletedIDs.isEmpty()) {
        changeCollections([&](QList<SmartCollection>& list) {
            list.removeIf([&](const SmartCollection& c) { return m_preLoadDeletedIDs.contains(c.id); });
        });
        m_preLoadDeletedIDs.clear();
        if (!m_loadFailed)
            scheduleSave();
    }
}

void CollectionStore::cancelSaveTimer()
{
    m_saveTimer.stop();
}

void CollectionStore::scheduleSave()
{
    if (!m_persistence)
        return;
    if (m_loadFailed || !m_loaded || m_restoredAdoptionInProgress)
        return;
    cancelSaveTimer();
    m_saveSnapshot = m_collections;
    m_saveTimer.start();
}

void CollectionStore::writeSave()
{
    if (!m_persistence)
        return;
    m_saveWrite = m_persistence->save(m_saveSnapshot);
}

void CollectionStore::flushOnQuit()
{
    if (m_restoredAdoptionInProgress) {
        if (m_restoredAdoptionCandidate && m_persistence)
            m_persistence->saveNow(*m_restoredAdoptionCandidate);
        return;
    }
    cancelSaveTimer();
    if (!m_loadFailed && m_loaded && m_persistence)
        m_persistence->saveNow(m_collections);
}

std::optional<QSet<QUuid>> CollectionStore::knownCollectionIDs() const
{
    if (!m_loaded || m_loadFailed)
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
    if (!m_historyForAsyncWork)
        return false;
    if (!m_restoreInFlight || !m_restoreInFlight())
        return false;
    logger().fault(QStringLiteral("%1 refused: a backup restore is in flight").arg(operation));
    return true;
}

} // namespace tovanel
