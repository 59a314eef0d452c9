#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>

#include <memory>
#include <optional>

namespace tovanel {

class BackupSidecars;

// A restore held on purpose, for the end-to-end tests: a restore of a test-sized archive lasts milliseconds, too short
// for a test to act while it runs. With TOVANEL_DIAG exactly "1" and TOVANEL_DIAG_HOLD_RESTORE naming a file, every
// restore waits at the adoption of its definitions (the restore already in flight) until that file exists; a file
// there from the start holds nothing. Both switches are read once at launch; without them nothing is installed.
class DiagnosticRestoreHold final : public QObject {
    Q_OBJECT
public:
    // Installs the hold on the sidecars when the environment asks for it; the hold is owned by `owner`.
    static void installFromEnvironment(BackupSidecars& sidecars, QObject* owner);
    // The rule: the release file when TOVANEL_DIAG is exactly "1" and the hold's variable names a file.
    static std::optional<QString> releaseFile(
        const std::optional<QByteArray>& diagnostics, const std::optional<QByteArray>& hold);

    DiagnosticRestoreHold(QString releaseFile, QObject* parent);

    // A future that finishes once the release file exists.
    QFuture<void> hold();

private:
    void releaseIfPresent();

    QString m_releaseFile;
    QFileSystemWatcher m_watcher;
    QList<std::shared_ptr<QPromise<void>>> m_waiting;
};

} // namespace tovanel
