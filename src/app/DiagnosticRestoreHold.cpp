/*
 * Turns two environment variables into a gate that a restore waits on. The installer reads both,
 * lets the rule decide whether they name a release file, and gives the sidecars a callback that
 * asks for a future. That future is ready at once when the file exists; otherwise its promise
 * joins a waiting list, which a watch on the folder empties once the file appears.
 */
#include "app/DiagnosticRestoreHold.h"

#include "backup/BackupFlow.h"
#include "history/BackupSidecars.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace tovanel {

namespace {

std::optional<QByteArray> environmentValue(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

} // namespace

std::optional<QString> DiagnosticRestoreHold::releaseFile(
    const std::optional<QByteArray>& diagnostics, const std::optional<QByteArray>& hold)
{
    // Only the explicit switch: the beta feed's diagnostics never hold a user's restore.
    if (diagnostics != QByteArray("1") || !hold || hold->isEmpty())
        return std::nullopt;
    return QString::fromLocal8Bit(*hold);
}

void DiagnosticRestoreHold::installFromEnvironment(BackupSidecars& sidecars, QObject* owner)
{
    const std::optional<QString> file
        = releaseFile(environmentValue("TOVANEL_DIAG"), environmentValue("TOVANEL_DIAG_HOLD_RESTORE"));
    if (!file)
        return;
    // The callback can be called after the owner has deleted the hold; the weak pointer then lets
    // the restore go on at once.
    QPointer<DiagnosticRestoreHold> hold(new DiagnosticRestoreHold(*file, owner));
    sidecars.setAdoptionHold([hold] { return hold ? hold->hold() : QtFuture::makeReadyFuture(); });
}

DiagnosticRestoreHold::DiagnosticRestoreHold(QString releaseFile, QObject* parent)
    : QObject(parent)
    , m_releaseFile(std::move(releaseFile))
{
    // The folder is watched, not the file: the file does not exist yet.
    m_watcher.addPath(QFileInfo(m_releaseFile).absolutePath());
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DiagnosticRestoreHold::releaseIfPresent);
}

QFuture<void> DiagnosticRestoreHold::hold()
{
    if (QFileInfo::exists(m_releaseFile))
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_waiting.append(promise);
    backupUILog().info(QStringLiteral("restore held until %1 exists").arg(QFileInfo(m_releaseFile).fileName()));
    return promise->future();
}

void DiagnosticRestoreHold::releaseIfPresent()
{
    // Any change in the folder leads here, so the file itself is looked for each time.
    if (m_waiting.isEmpty() || !QFileInfo::exists(m_releaseFile))
        return;
    backupUILog().info(QStringLiteral("restore released"));
    // The list is emptied before any promise finishes: a continuation that calls hold() again then
    // cannot alter the list being walked.
    for (const auto& promise : std::exchange(m_waiting, {}))
        promise->finish();
}

} // namespace tovanel
