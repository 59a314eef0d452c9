#pragma once

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class ArchiveOpenCoordinator;
class StorageSheetArbiter;

// The rules of the storage tab's backup section, without its widgets: which of its sheets is up (none, the export
// sheet, or a restore sheet for one archive), the arbiter token it holds while one is, and when the head of the queue
// of opened archives gets its restore sheet. Archives wait while the history is not ready for a restore or any
// storage sheet is up; they are dropped when backups are unavailable. A presenter that goes gives its token back, so
// a tab switched away from under a sheet does not hold every later archive back. Main thread.
class BackupQueuePresenter final : public QObject {
    Q_OBJECT
public:
    enum class State { idle, exporting, restoring };
    struct RestoreRequest {
        QUuid id; // a fresh one per request: the same file twice is two sheets
        QString path;
    };
    struct Environment {
        std::function<bool()> restoreReady;
        // The database store is attached (not the JSON fallback).
        std::function<bool()> backupAvailable;
    };

    BackupQueuePresenter(
        ArchiveOpenCoordinator& archiveOpens, StorageSheetArbiter& arbiter, Environment environment, QObject* parent);
    ~BackupQueuePresenter() override;

    State state() const;
    const std::optional<RestoreRequest>& restoreRequest() const { return m_request; }
    const std::optional<QUuid>& sheetToken() const { return m_token; }

    // "Back up…" and "Restore…" with a chosen archive: a sheet the user asked for opens at once, token taken.
    void startExport();
    void restoreChosenArchive(const QString& path);
    // The restore sheet of the current request came on screen: its archive leaves the queue.
    void restoreSheetShown();
    // Either sheet closed, however: back to idle, the token released and the next queued archive presented.
    void sheetClosed();
    // The section came on screen, or the history's readiness changed.
    void presentNextQueuedArchive();
    // The section goes: its sheet is closed by the caller, the token released, and nothing is presented any more.
    void shutDown();

Q_SIGNALS:
    // The section shows the export sheet, or a restore sheet for the request.
    void exportRequested();
    void restoreRequested(const tovanel::BackupQueuePresenter::RestoreRequest& request);

private:
    void acquireTokenIfNeeded();

    ArchiveOpenCoordinator& m_archiveOpens;
    StorageSheetArbiter& m_arbiter;
    Environment m_environment;
    bool m_exporting = false;
    std::optional<RestoreRequest> m_request;
    std::optional<QUuid> m_token;
    bool m_shutDown = false;
};

} // namespace tovanel
