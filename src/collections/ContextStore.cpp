#include "collections/ContextStore.h"

#include "collections/CollectionStore.h"
#include "collections/ContextsPersistence.h"
#include "collections/DefinitionsSync.h"
#include "history/ClipboardStore.h"

namespace tovanel {

ContextStore::ContextStore(ClipboardStore* history, CollectionStore* collections, QList<AppContext> contexts,
    std::shared_ptr<ContextsPersistence> persistence, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_collections(collections)
    , m_historyForAsyncWork(history)
    , m_collectionsForAsyncWork(collections)
    , m_contexts(std::move(contexts))
{
    DefinitionsSync<AppContext>::Owner owner;
    owner.context = this;
    owner.records = [this]() -> const QList<AppContext>& { return m_contexts; };
    owner.change = [this](const std::function<void(QList<AppContext>&)>& change) { changeContexts(change); };
    owner.reapply = [this](const AppContext& context) { applyUpsert(context); };
    owner.loadFailedChanged = [this] { Q_EMIT loadFailedChanged(); };
    owner.editVersion = [this] { return m_contextsVersion; };
    owner.candidate
        = [this](const QList<AppContext>& restored, ImportMode mode) { return restoreCandidate(restored, mode); };
    owner.adopt = [this](const QList<AppContext>& candidate) {
        adoptRestored(candidate);
        return QList<QFuture<void>>(); // nothing is started: resolution waits for the next viewer
    };
    m_sync = std::make_unique<DefinitionsSync<AppContext>>(
        std::move(persistence), QStringLiteral("contexts"), QStringLiteral("contexts.json"), std::move(owner));
}

ContextStore::~ContextStore()
{
    m_passes.cancelAll();
}

void ContextStore::setRestoreInFlightProbe(std::function<bool()> probe)
{
    m_sync->setRestoreInFlightProbe(std::move(probe));
}

bool ContextStore::loadFailed() const
{
    return m_sync->loadFailed();
}

bool ContextStore::isLoaded() const
{
    return m_sync->isLoaded();
}

void ContextStore::contextsDidChange()
{
    Q_EMIT contextsChanged();
    ++m_contextsVersion; // wraps like the counter it stands for; never read as a magnitude
    Q_EMIT contextsVersionChanged();
    m_contextIndex.reset();
}

QFuture<void> ContextStore::load()
{
    return m_sync->load();
}

void ContextStore::scheduleSave()
{
    m_sync->scheduleSave();
}

void ContextStore::flushOnQuit()
{
    m_sync->flushOnQuit();
}

bool ContextStore::refusedDuringRestore(const QString& operation) const
{
    return m_sync->refusedDuringRestore(operation, !m_historyForAsyncWork.isNull());
}

} // namespace tovanel
