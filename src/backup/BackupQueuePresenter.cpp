#include "backup/BackupQueuePresenter.h"

#include "backup/ArchiveOpenCoordinator.h"
#include "backup/StorageSheetArbiter.h"

namespace tovanel {

BackupQueuePresenter::BackupQueuePresenter(
    ArchiveOpenCoordinator& archiveOpens, StorageSheetArbiter& arbiter, Environment environment, QObject* parent)
    : QObject(parent)
    , m_archiveOpens(archiveOpens)
    , m_arbiter(arbiter)
    , m_environment(std::move(environment))
{
    // Changes only, not the initial values: the section runs the check itself when it comes on screen.
    connect(
        &m_archiveOpens, &ArchiveOpenCoordinator::queueChanged, this, &BackupQueuePresenter::presentNextQueuedArchive);
    connect(&m_arbiter, &StorageSheetArbiter::holdersChanged, this, &BackupQueuePresenter::presentNextQueuedArchive);
}

BackupQueuePresenter::~BackupQueuePresenter()
{
    shutDown();
}

BackupQueuePresenter::State BackupQueuePresenter::state() const
{
    if (m_request)
        return State::restoring;
    return m_exporting ? State::exporting : State::idle;
}

void BackupQueuePresenter::acquireTokenIfNeeded()
{
    if (!m_token)
        m_token = m_arbiter.acquire();
}

void BackupQueuePresenter::startExport()
{
    if (m_shutDown || state() != State::idle)
        return;
    acquireTokenIfNeeded();
    m_exporting = true;
    Q_EMIT exportRequested();
}

void BackupQueuePresenter::restoreChosenArchive(const QString& path)
{
    if (m_shutDown || state() != State::idle)
        return;
    acquireTokenIfNeeded();
    m_request = RestoreRequest {QUuid::createUuid(), path};
    Q_EMIT restoreRequested(*m_request);
}

void BackupQueuePresenter::restoreSheetShown()
{
    // Only the archive at the head leaves the queue: a picked archive, or a queue cleared meanwhile, changes nothing.
    if (m_request)
        m_archiveOpens.finish(m_request->path);
}

void BackupQueuePresenter::sheetClosed()
{
    if (m_shutDown)
        return;
    m_exporting = false;
    m_request.reset();
    const std::optional<QUuid> token = std::exchange(m_token, std::nullopt);
    // Releasing announces a change, which presents the next archive through the holders trigger; the explicit call
    // covers an arbiter that had no token from us.
    m_arbiter.release(token);
    presentNextQueuedArchive();
}

void BackupQueuePresenter::presentNextQueuedArchive()
{
    if (m_shutDown)
        return;
    const bool busy = m_request || m_exporting || m_token || m_arbiter.isHeldByOthers(std::nullopt);
    if (!m_environment.restoreReady || !m_environment.restoreReady())
        return;
    if (!m_environment.backupAvailable || !m_environment.backupAvailable()) {
        if (!m_archiveOpens.queue().isEmpty())
            m_archiveOpens.clear();
        return;
    }
    if (busy)
        return;
    const std::optional<QString> head = m_archiveOpens.head();
    if (!head)
        return;
    acquireTokenIfNeeded();
    m_request = RestoreRequest {QUuid::createUuid(), *head};
    Q_EMIT restoreRequested(*m_request);
}

void BackupQueuePresenter::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_exporting = false;
    m_request.reset();
    m_arbiter.release(std::exchange(m_token, std::nullopt));
}

} // namespace tovanel
