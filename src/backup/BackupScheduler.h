#pragma once

#include "backup/BackupConfig.h"
#include "backup/BackupRunLifecycle.h"
#include "backup/BackupSecrets.h"
#include "backup/BackupTarget.h"
#include "platform/RepeatingTimer.h"
#include "platform/WakeMonitor.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class Clock;
class SecretStore;
class UserDefaults;

// The one object behind automatic backups: owns the configuration (stored as JSON under "TovanelAutoBackupConfig"
// after every change), decides at launch, hourly and on wake whether a backup is due, admits runs, writes, verifies,
// commits and rotates them, and replays what had to wait for the collections and contexts. It reaches the application
// only through the providers installed after construction. Main thread; runs are future continuations on it.
class BackupScheduler : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kDefaultsKey = "TovanelAutoBackupConfig";
    static constexpr double kCheckInterval = 3600;
    static constexpr double kCheckTolerance = 300;

    // The latest change of the history database, or nothing for an empty one.
    using ChangeProbe = std::function<StorageFuture<std::optional<Timestamp>>()>;

    struct Environment {
        UserDefaults& defaults;
        SecretStore& secrets;
        Clock& clock;
        QString dataDirectory; // the managed folder is "<data>/Backups"
        std::function<QString()> hostTag; // this computer's tag in archive names
    };

    // Loads the configuration and arms the schedule: the timer and the wake source (either may be absent) and one
    // "launch" check once the event loop runs.
    BackupScheduler(Environment environment, std::unique_ptr<RepeatingTimer> timer, std::unique_ptr<WakeMonitor> wake,
        QObject* parent = nullptr);
    ~BackupScheduler() override;

    // --- Providers (unset: no store, no change probe, nothing to drain, no load failure, definitions loaded) ---
    std::function<BackupTarget*()> storeProvider;
    std::function<ChangeProbe()> historyStoreProvider;
    std::function<QFuture<void>()> pendingCaptureDrain;
    std::function<bool()> sidecarLoadFailed;
    std::function<bool()> definitionsLoaded;

    // --- State ---
    const BackupConfig& config() const { return m_config; }
    bool isRunning() const { return m_isRunning; }
    const BackupRunLifecycle& lifecycle() const { return m_lifecycle; }
    BackupSecrets& secrets() { return m_secrets; }

    // --- Configuration changes (each stored, and stamping lastScopeChangeDate when the scope changes) ---
    void updateConfig(const std::function<void(BackupConfig&)>& mutation);
    void setEnabled(bool enabled);
    void setFrequency(BackupFrequency frequency);
    void setCustomFrequencyHours(qint64 hours);
    void setKeepLast(qint64 keepLast);
    void setKindExcluded(ClipboardContentType kind); // toggles
    void toggleExcludedCollection(const QUuid& id);
    void toggleExcludedApp(const QString& matchKey, const BackupExcludedApp& app);
    void setAppScopeExcludeSelected();
    void clearExcludedApps();
    void setKindScope(BackupScopeMode mode);
    void setCollectionScope(BackupScopeMode mode);
    void setLastFailureMessage(const std::optional<QString>& message);

    // --- Runs ---
    struct RunRequest {
        BackupTarget* store = nullptr; // nothing: the provider's
        std::optional<BackupConfig> staged;
        std::optional<QString> passphrase;
        bool enableOnCommit = false;
        bool manual = false;
    };
    // Nothing when an archive was written and recorded; otherwise the sentence that says why none was kept.
    QFuture<std::optional<QString>> runBackup(RunRequest request);
    // "Back Up Now".
    QFuture<std::optional<QString>> backUpNow(BackupTarget* store);
    // The scheduled decision for a trigger ("launch", "hourly", "wake", ...).
    QFuture<void> runIfDue(const QString& trigger);

    // --- Destination changes and replay ---
    QFuture<std::optional<QString>> applyDestination(BackupDestinationMode mode, const std::optional<QString>& folder,
        BackupEncryptionMode encryption, const std::optional<QString>& passphrase, bool enableOnCommit,
        BackupTarget* store);
    void cancelStagedDestination();
    // Replays the run or check that waited for the definitions. The returned future ends with that run; at launch
    // it is started, not awaited, so capture never waits for a backup.
    QFuture<void> noteDefinitionsLoaded();

    // --- Failure records ---
    void recordFailure(const QString& sentence);
    QString failRun(const QString& sentence, bool recordsFailure);
    QString stagedFailure(const QString& sentence);

    // --- Folders ---
    std::optional<QString> destinationDirectory() const;
    QString destinationSummary() const;

    // Due when never backed up, when the last backup lies in the future, or when the interval has passed.
    static bool isDue(const BackupConfig& config, Timestamp now);

Q_SIGNALS:
    void configChanged();
    void isRunningChanged();

private:
    struct RunContext;

    void armSchedule();
    void setRunning(bool running);
    QFuture<BackupTarget::RunResult> performRun(std::shared_ptr<RunContext> run);
    void continueRun(std::shared_ptr<RunContext> run);
    void writeRun(std::shared_ptr<RunContext> run);
    void verifyAndCommit(std::shared_ptr<RunContext> run);
    void commitRun(std::shared_ptr<RunContext> run, qint64 size);
    void admit(std::shared_ptr<QPromise<std::optional<QString>>> answer, const BackupConfig& configuration,
        BackupTarget* store, const QString& folder, ArchiveKey key, RunRequest request);
    void continueDueCheck(const QString& trigger, std::function<void()> done);
    QString hostTag() const;

    Environment m_env;
    std::unique_ptr<RepeatingTimer> m_timer;
    std::unique_ptr<WakeMonitor> m_wake;
    BackupSecrets m_secrets;
    BackupConfig m_config;
    bool m_isRunning = false;
    bool m_admitting = false; // the key store is being asked for an admission's key
    BackupRunLifecycle m_lifecycle;
};

// Hours of the custom interval shown and stored in a unit.
enum class BackupIntervalUnit { Hours, Days };
qint64 backupIntervalDisplayValue(qint64 hours, BackupIntervalUnit unit);
qint64 backupIntervalNormalizedHours(qint64 hours, BackupIntervalUnit unit);

} // namespace tovanel
