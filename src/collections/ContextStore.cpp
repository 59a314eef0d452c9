#include "collections/ContextStore.h"

#include "collections/CollectionStore.h"
#include "collections/ContextsPersistence.h"
#include "history/ClipboardStore.h"
#include "platform/Log.h"

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("contexts"));
    return instance;
}

constexpr int kSaveDelayMs = 300;

} // namespace

ContextStore::ContextStore(ClipboardStore* history, CollectionStore* collections, QList<AppContext> contexts,
    std::shared_ptr<ContextsPersistence> persistence, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_collections(collections)
    , m_historyForAsyncWork(history)
    , m_collectionsForAsyncWork(collections)
    , m_persistence(std::move(persistence))
    , m_contexts(std::move(contexts))
    , m_loaded(m_persistence == nullptr)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setTimerType(Qt::PreciseTimer);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &ContextStore::writeSave);
}

ContextStore::~ContextStore()
{
    for (const PassHandle& handle : std::as_const(m_inFlight))
        handle.token.cancel();
}

void ContextStore::setRestoreInFlightProbe(std::function<bool()> probe)
{
    m_restoreInFlight = std::move(probe);
}

void ContextStore::contextsDidChange()
{
    Q_EMIT contextsChanged();
    ++m_contextsVersion; // wraps like the counter it stands for; never read as a magnitude
    Q_EMIT contextsVersionChanged();
    m_contextIndex.reset();
}

void ContextStore::setLoadFailed(bool failed)
{
    m_loadFailed = failed;
    Q_EMIT loadFailedChanged();
}

QFuture<void> ContextStore::load()
{
    m_saveTimer.stop();
    if (!m_persistence) {
        m_loaded = true;
        return QtFuture::makeReadyFuture();
    }
    return m_persistence->load().then(
        this, [this](std::optional<QList<AppContext>> loaded) { applyLoaded(std::move(loaded)); });
}

void ContextStore::applyLoaded(std::optional<QList<AppContext>> loaded)
{
    const QList<AppContext> pre = m_contexts;
    if (loaded) {
        changeContexts([&](QList<AppContext>& list) { list = std::move(*loaded); });
        setLoadFailed(false);
    } else {
        changeContexts([](QList<AppContext>& list) { list.clear(); });
        setLoadFailed(true);
        logger().error(QStringLiteral("contexts.json exists but could not be opened \u2014 running read-only; saves "
                                      "refused to protect the file"));
    }
    m_loaded = true;

    for (const AppContext& context : pre) {
        if (m_preLoadDeletedIDs.contains(context.id))
            continue;
        applyUpsert(context);
    }
    if (!m_preLoadDeletedIDs.isEmpty()) {
        changeContexts([&](QList<AppContext>& list) {
            list.removeIf([&](const AppContext& c) { return m_preLoadDeletedIDs.contains(c.id); });
        });
        m_preLoadDeletedIDs.clear();
        if (!m_loadFailed)
            scheduleSave();
    }
}

void ContextStore::scheduleSave()
{
    if (!m_persistence)
        return;
    if (m_loadFailed || !m_loaded || m_restoredAdoptionInProgress)
        return;
    m_saveTimer.stop();
    m_saveSnapshot = m_contexts;
    m_saveTimer.start();
}

void ContextStore::writeSave()
{
    if (!m_persistence)
        return;
    m_saveWrite = m_persistence->save(m_saveSnapshot);
}

void ContextStore::flushOnQuit()
{
    if (m_restoredAdoptionInProgress) {
        if (m_restoredAdoptionCandidate && m_persistence)
            m_persistence->saveNow(*m_restoredAdoptionCandidate);
        return;
    }
    m_saveTimer.stop();
    if (!m_loadFailed && m_loaded && m_persistence)
        m_persistence->saveNow(m_contexts);
}

bool ContextStore::refusedDuringRestore(const QString& operation) const
{
    if (!m_historyForAsyncWork)
        return false;
    if (!m_restoreInFlight || !m_restoreInFlight())
        return false;
    logger().fault(QStringLiteral("%1 refused: a backup restore is in flight").arg(operation));
    return true;
}

} // namespace tovanel
