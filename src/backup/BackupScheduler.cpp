/*
 * Decides when a backup runs, admits one at a time and carries it through to the saved
 * configuration. Timer, wake and launch triggers pass through a due check and a probe for changes,
 * while manual runs and destination changes go straight to admission. An admitted run fetches its
 * key, drains pending copies, snapshots the definitions, writes and checks the archive, then
 * commits and rotates. The steps are chained by future callbacks on this object's thread, with
 * slow work on the pool and a shared RunContext carrying the state between them. A destination
 * change stays outside the configuration until its archive has passed the checks. Runs that arrive
 * before the definitions have loaded wait in m_lifecycle.
 */
#include "backup/BackupScheduler.h"

#include "backup/BackupArchiveName.h"
#include "backup/BackupFolder.h"
#include "backup/BackupTexts.h"
#include "backup/CollectionScope.h"
#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/RepeatingTimer.h"
#include "platform/UserDefaults.h"
#include "platform/WakeMonitor.h"
#include "storage/ArchiveTemporary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>

#include <cmath>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("backup-scheduler"));
    return instance;
}

// Progress lines appear only with diagnostic logging on. Failures go to logger() directly, so they
// do not depend on that setting.
void info(const QString& line)
{
    if (diagnosticLoggingEnabled())
        logger().info(line);
}

// Calls back on the context's thread once the future has finished, however it finished.
template<typename T, typename F> void whenFinished(QFuture<T> future, QObject* context, F&& callback)
{
    // The watcher is a child of the context, so if the context is destroyed first the callback
    // does not run and may capture the context freely.
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(
        watcher, &QFutureWatcherBase::finished, context, [watcher, callback = std::forward<F>(callback)]() mutable {
            callback(watcher->future());
            watcher->deleteLater();
        });
    // Set after the connection, because a future that has already finished could otherwise signal
    // before anyone listens.
    watcher->setFuture(future);
}

template<typename T> QFuture<T> readyFuture(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

QFuture<void> readyVoid()
{
    return QtFuture::makeReadyFuture();
}

template<typename T> std::optional<T> resultOf(const QFuture<T>& future)
{
    // result() may not be called on a future without a result, so a cancelled job is turned into
    // nothing here and each caller picks its own failure path.
    if (future.isCanceled() || future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

// The lower bound for an archive of a history that has entries. An empty history is exempt, see
// verifyAndCommit.
constexpr qint64 kMinimumArchiveBytes = 512;

} // namespace

// The state of one admitted run, shared by the callbacks of its steps. admit fills the first half
// from the request, and continueRun and writeRun add the rest. The steps change it on the
// scheduler's thread only; pool jobs get copies of what they need.
struct BackupScheduler::RunContext {
    BackupConfig configuration;
    BackupTarget* store = nullptr;
    QString folder;
    Timestamp start;
    ArchiveKey key;
    // False for a staged destination change, whose failure goes back to the caller and does not
    // touch lastFailureMessage of the destination still in use.
    bool recordsFailures = true;
    // Set only for a destination change. The run already works from configuration, which is then
    // the same value; this one tells commitRun which destination fields to save.
    std::optional<BackupConfig> staged;
    qint64 admissionGeneration = 0;
    std::optional<QString> passphrase;
    bool enableOnCommit = false;

    QList<SmartCollection> collections;
    QList<AppContext> contexts;
    QString fingerprint;
    ExportFilter filter;
    QString path;
    std::shared_ptr<QPromise<BackupTarget::RunResult>> promise;

    // The result has to be added before the promise is finished, since resultOf reads a finished
    // future without a result as a cancelled run. A value holding a sentence means the run ended
    // with a message for the user, an empty one means success, and an error is still to be turned
    // into a sentence by admit.
    void finish(BackupTarget::RunResult result)
    {
        promise->addResult(std::move(result));
        promise->finish();
    }
};

BackupScheduler::BackupScheduler(
    Environment environment, std::unique_ptr<RepeatingTimer> timer, std::unique_ptr<WakeMonitor> wake, QObject* parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_timer(std::move(timer))
    , m_wake(std::move(wake))
    , m_secrets(m_env.secrets)
{
    // Missing or unreadable stored data leaves m_config at its defaults.
    if (std::optional<QByteArray> stored = m_env.defaults.dataValue(QString::fromLatin1(kDefaultsKey))) {
        if (std::optional<BackupConfig> read = BackupConfig::fromJson(*stored))
            m_config = *read;
    }
    armSchedule();
}

BackupScheduler::~BackupScheduler() = default;

// Both the timer and the wake monitor may be null, and then that trigger is simply absent. The
// three triggers may fire close together, which does no harm because runIfDue and admission filter
// out the surplus.
void BackupScheduler::armSchedule()
{
    if (m_timer) {
        connect(m_timer.get(), &RepeatingTimer::fired, this, [this] { runIfDue(QStringLiteral("hourly")); });
        m_timer->start(kCheckInterval, kCheckTolerance);
    }
    if (m_wake)
        connect(m_wake.get(), &WakeMonitor::woke, this, [this] { runIfDue(QStringLiteral("wake")); });
    // Once the event loop runs: after the controller has installed its providers.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // What killed exports left in the backup folder goes at launch too, not only at the next backup; and a
            // folder an older version made open to others is narrowed to the user's alone.
            if (const std::optional<QString> folder = destinationDirectory()) {
                // The folder is captured by value because the job runs on the pool after this
                // callback has returned.
                ConcurrentPool::shared().post(Priority::Utility, [folder = *folder] {
                    paths::narrowPrivateFolder(folder, QStringLiteral("Backups folder"));
                    ArchiveTemporary::removeStale(folder);
                });
            }
            runIfDue(QStringLiteral("launch"));
        },
        Qt::QueuedConnection);
}

QString BackupScheduler::hostTag() const
{
    return m_env.hostTag ? m_env.hostTag() : BackupArchiveName::hostTag();
}

// --- Configuration ---

void BackupScheduler::updateConfig(const std::function<void(BackupConfig&)>& mutation)
{
    // The mutation works on a copy so that the old configuration is still there to compare with. A
    // changed scope gets a new date, which runIfDue passes to the unchanged-content test, so a
    // backup can follow even when no clip has changed.
    BackupConfig changed = m_config;
    mutation(changed);
    if (!changed.sameScope(m_config))
        changed.lastScopeChangeDate = m_env.clock.now();
    m_config = changed;
    // Listeners are told once m_config holds the new value but before it is written to the
    // defaults, so they should read it from the scheduler and not from the stored data.
    Q_EMIT configChanged();
    m_env.defaults.setData(QString::fromLatin1(kDefaultsKey), m_config.toJson());
}

void BackupScheduler::setEnabled(bool enabled)
{
    updateConfig([enabled](BackupConfig& c) { c.enabled = enabled; });
    info(QStringLiteral("auto-backup ") + (enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")));
}

void BackupScheduler::setFrequency(BackupFrequency frequency)
{
    updateConfig([frequency](BackupConfig& c) { c.frequency = frequency; });
}

void BackupScheduler::setCustomFrequencyHours(qint64 hours)
{
    updateConfig([hours](BackupConfig& c) { c.customFrequencyHours = hours; });
}

void BackupScheduler::setKeepLast(qint64 keepLast)
{
    updateConfig([keepLast](BackupConfig& c) { c.keepLast = keepLast; });
}

void BackupScheduler::setKindExcluded(ClipboardContentType kind)
{
    // This toggles despite its name: remove() returns false when the kind was not in the set, and
    // only then is it inserted.
    updateConfig([kind](BackupConfig& c) {
        if (!c.excludedKinds.remove(kind))
            c.excludedKinds.insert(kind);
    });
}

void BackupScheduler::toggleExcludedCollection(const QUuid& id)
{
    updateConfig([id](BackupConfig& c) {
        if (!c.excludedCollectionIDs.remove(id))
            c.excludedCollectionIDs.insert(id);
    });
}

void BackupScheduler::toggleExcludedApp(const QString& matchKey, const BackupExcludedApp& app)
{
    // Entries are compared by match key and not by equality, so one toggle removes every entry
    // with that key, even if the entries differ otherwise. The given app is inserted only when
    // none matched.
    updateConfig([&](BackupConfig& c) {
        bool removed = false;
        for (auto it = c.excludedApps.begin(); it != c.excludedApps.end();) {
            if (it->matchKey() == matchKey) {
                it = c.excludedApps.erase(it);
                removed = true;
            } else {
                ++it;
            }
        }
        if (!removed)
            c.excludedApps.insert(app);
    });
}

void BackupScheduler::setAppScopeExcludeSelected()
{
    updateConfig([](BackupConfig& c) { c.appScope = BackupScopeMode::ExcludeSelected; });
}

void BackupScheduler::clearExcludedApps()
{
    updateConfig([](BackupConfig& c) { c.excludedApps.clear(); });
}

void BackupScheduler::setKindScope(BackupScopeMode mode)
{
    updateConfig([mode](BackupConfig& c) { c.kindScope = mode; });
}

void BackupScheduler::setCollectionScope(BackupScopeMode mode)
{
    updateConfig([mode](BackupConfig& c) { c.collectionScope = mode; });
}

void BackupScheduler::setLastFailureMessage(const std::optional<QString>& message)
{
    updateConfig([&message](BackupConfig& c) { c.lastFailureMessage = message; });
}

// The sentence goes through updateConfig, so it is announced to listeners and survives a restart
// until a committed run clears it.
void BackupScheduler::recordFailure(const QString& sentence)
{
    setLastFailureMessage(sentence);
    logger().error(QStringLiteral("auto-backup failure recorded: ") + sentence);
}

// Picks where a failure is kept: in the configuration and the log for an ordinary run, in the log
// alone for a staged one. It returns the sentence so that a caller can record and answer in one
// expression.
QString BackupScheduler::failRun(const QString& sentence, bool recordsFailure)
{
    if (recordsFailure)
        recordFailure(sentence);
    else
        stagedFailure(sentence);
    return sentence;
}

QString BackupScheduler::stagedFailure(const QString& sentence)
{
    logger().error(QStringLiteral("auto-backup staged validation failure: ") + sentence);
    return sentence;
}

std::optional<QString> BackupScheduler::destinationDirectory() const
{
    return BackupFolder::resolveDestination(m_config, m_env.dataDirectory, false);
}

QString BackupScheduler::destinationSummary() const
{
    return BackupFolder::destinationSummary(m_config);
}

// Due when there has never been a backup, and also when the last one lies in the future, as after
// the clock was set back; otherwise no backup would run until the clock caught up. The limit is
// inclusive: with an interval of 24 hours, a backup 23 hours old is not due and one exactly 24
// hours old is.
bool BackupScheduler::isDue(const BackupConfig& config, Timestamp now)
{
    if (!config.lastBackupDate || *config.lastBackupDate > now)
        return true;
    return now.secondsSince(*config.lastBackupDate) >= config.dueInterval();
}

void BackupScheduler::setRunning(bool running)
{
    m_isRunning = running;
    Q_EMIT isRunningChanged();
}

// --- Admission ---

QFuture<std::optional<QString>> BackupScheduler::backUpNow(BackupTarget* store)
{
    RunRequest request;
    request.store = store;
    // A manual run skips the enabled and due checks of runIfDue. The flag matters if the run has
    // to wait: it is then deferred as manual and not as a scheduled check.
    request.manual = true;
    return runBackup(std::move(request));
}

// Admission for every kind of run. The answer is empty on success and otherwise a sentence for the
// user. The checks go from cheap to slow, and the deferral for unloaded definitions comes before
// the key store is asked, so a waiting run asks for its key only when it is replayed.
QFuture<std::optional<QString>> BackupScheduler::runBackup(RunRequest request)
{
    using Answer = std::optional<QString>;
    // m_admitting covers the wait for the key, and m_isRunning the time from admit until the
    // store's exclusive run has ended. This refusal is not recorded as a failure, since another
    // backup is in progress.
    if (m_isRunning || m_admitting)
        return readyFuture<Answer>(tr("A backup is already running."));
    const bool records = !request.staged;
    // A staged run is checked, keyed and written with the new destination, while m_config keeps
    // the old one until commitRun.
    const BackupConfig configuration = request.staged.value_or(m_config);
    if (configuration.excludesEveryContentType())
        return readyFuture<Answer>(failRun(tr("Backups exclude every content type — nothing to back up."), records));
    BackupTarget* store = request.store ? request.store : (storeProvider ? storeProvider() : nullptr);
    if (!store)
        return readyFuture<Answer>(failRun(tr("Backup couldn’t reach the clipboard store."), records));
    if (definitionsLoaded && !definitionsLoaded()) {
        // The slot keeps the staged change, passphrase and enable flag, so the replay can rebuild
        // the same request. The scheduled branch is for definitions that stopped being loaded
        // after runIfDue had checked them. The sentence returned below tells the user about the
        // pause but is not recorded as a failure.
        if (request.manual) {
            std::optional<BackupRunLifecycle::StagedDestination> staged;
            if (request.staged)
                staged = BackupRunLifecycle::StagedDestination {
                    *request.staged, request.passphrase, request.enableOnCommit};
            m_lifecycle.deferRun(BackupRunLifecycle::DeferredRun::manual(std::move(staged), false));
        } else {
            m_lifecycle.deferRun(BackupRunLifecycle::DeferredRun::scheduled());
        }
        info(
            QStringLiteral("auto-backup deferred: collections/contexts not loaded yet — not overwriting good archives; "
                           "will run when both finish loading"));
        return readyFuture<Answer>(
            tr("Backup paused — your collections and contexts are still loading. It’ll run once they finish."));
    }
    if (sidecarLoadFailed && sidecarLoadFailed()) {
        logger().error(QStringLiteral(
            "auto-backup refused: sidecar (collections/contexts) load failed — not overwriting good archives"));
        return readyFuture<Answer>(failRun(
            tr("Backup paused — your collections or contexts couldn’t be read. Relaunch Tovanel to retry."), records));
    }
    // The key store is asked off the main thread (it may answer slowly or prompt); meanwhile this admission counts
    // as a running backup, so a second one is refused as it would be once the run is admitted.
    m_admitting = true;
    QFuture<std::optional<ArchiveKey>> key = ConcurrentPool::shared().submit(
        Priority::UserInitiated, [secrets = &m_secrets, configuration, passphrase = request.passphrase] {
            return secrets->runArchiveKey(configuration, passphrase);
        });
    auto answer = std::make_shared<QPromise<Answer>>();
    answer->start();
    QFuture<Answer> result = answer->future();
    whenFinished(key, this,
        [this, answer, configuration, store, request = std::move(request), records](
            QFuture<std::optional<ArchiveKey>> found) mutable {
            // Cleared first so that every early return below leaves admission open. On success
            // admit sets m_isRunning within this same callback, so no other run can slip in
            // between.
            m_admitting = false;
            const auto reply = [&answer](Answer sentence) {
                answer->addResult(std::move(sentence));
                answer->finish();
            };
            // The outer optional is empty when the job was cancelled, the inner one when no key
            // was found or created. Both end the run here, before anything is written.
            std::optional<std::optional<ArchiveKey>> looked = resultOf(found);
            if (!looked || !*looked) {
                reply(failRun(configuration.destinationMode == BackupDestinationMode::CustomFolder
                        ? tr("The backup passphrase is missing from the keyring.")
                        : tr("The backup key couldn’t be created in the keyring."),
                    records));
                return;
            }
            // Resolved from the admitted configuration and not from m_config, so a staged run
            // writes to its new destination.
            const std::optional<QString> folder
                = BackupFolder::resolveDestination(configuration, m_env.dataDirectory, true);
            if (!folder) {
                reply(failRun(tr("The backup folder isn’t available."), records));
                return;
            }
            admit(std::move(answer), configuration, store, *folder, std::move(**looked), std::move(request));
        });
    return result;
}

// Turns an accepted request into a running backup. The store decides when performRun starts, and
// m_isRunning stays true through any wait for that exclusive turn.
void BackupScheduler::admit(std::shared_ptr<QPromise<std::optional<QString>>> answer, const BackupConfig& configuration,
    BackupTarget* store, const QString& folder, ArchiveKey key, RunRequest request)
{
    const bool records = !request.staged;
    setRunning(true);
    auto run = std::make_shared<RunContext>();
    run->configuration = configuration;
    run->store = store;
    run->folder = folder;
    // One moment serves the whole run: it goes into the archive name and becomes lastBackupDate on
    // commit.
    run->start = m_env.clock.now();
    run->key = std::move(key);
    run->recordsFailures = records;
    run->staged = request.staged;
    run->admissionGeneration = m_lifecycle.cancelGeneration;
    run->passphrase = request.passphrase;
    run->enableOnCommit = request.enableOnCommit;

    whenFinished(store->runExclusive([this, run] { return performRun(run); }), this,
        [this, answer, records](QFuture<BackupTarget::RunResult> done) {
            std::optional<BackupTarget::RunResult> outcome = resultOf(done);
            // A cancelled operation is given an error of its own, so it takes the same failure
            // path as the others and still produces an answer.
            if (!outcome) {
                outcome = BackupTarget::RunResult(
                    StorageError::openFailed(QStringLiteral("backup operation was cancelled")));
            }
            std::optional<QString> sentence;
            if (outcome->ok()) {
                // The value may itself be a sentence, for instance when the archive was refused.
                // The run has already recorded it if it had to, so it is passed on without a
                // second call to failRun.
                sentence = outcome->value();
            } else {
                sentence = failRun(backupFailureText(outcome->error()), records);
                logger().error(QStringLiteral("auto-backup failed: ") + outcome->error().description());
            }
            // Lowered before the answer is finished, so that whoever waits on the answer can start
            // another backup without being told one is running. The fallback in
            // noteDefinitionsLoaded depends on this.
            setRunning(false);
            answer->addResult(sentence);
            answer->finish();
        });
}

// --- The run ---

QFuture<BackupTarget::RunResult> BackupScheduler::performRun(std::shared_ptr<RunContext> run)
{
    // The promise is created here and finished by whichever later step ends the run, so the
    // returned future spans draining, writing, checking and committing.
    run->promise = std::make_shared<QPromise<BackupTarget::RunResult>>();
    run->promise->start();
    QFuture<BackupTarget::RunResult> future = run->promise->future();
    // Copies still on their way into the database belong in the snapshot.
    QFuture<void> drain = pendingCaptureDrain ? pendingCaptureDrain() : readyVoid();
    // The result of the drain is not looked at: a cancelled drain does not stop the backup.
    whenFinished(drain, this, [this, run](QFuture<void>) { continueRun(run); });
    return future;
}

void BackupScheduler::continueRun(std::shared_ptr<RunContext> run)
{
    // The definitions are read once, after the drain, and the same lists go into both the
    // fingerprint and the archive. Reading them again later could save a fingerprint for
    // definitions the archive does not hold.
    run->filter = run->configuration.exportFilter();
    run->collections = run->store->collectionsForExport();
    run->contexts = run->store->contextsForExport();
    // The fingerprint encodes every definition and the scope evaluates rules over the whole history: both off the
    // main thread, at utility priority, over copies.
    struct Derived {
        QString fingerprint;
        std::optional<QSet<QUuid>> exceptClipIDs;
    };
    // Without picked collections there is no collection rule to evaluate, so the entries are not
    // fetched and the filter stays as the configuration built it.
    const bool scoped = !run->configuration.excludedCollectionIDs.isEmpty();
    QFuture<Derived> derived = ConcurrentPool::shared().submit(Priority::Utility,
        [mode = run->configuration.collectionScope, picked = run->configuration.excludedCollectionIDs,
            collections = run->collections, contexts = run->contexts,
            entries = scoped ? run->store->entries() : SharedEntryList {}, scoped] {
            Derived result;
            result.fingerprint = collectionDefinitionsFingerprint(mode, picked, collections, contexts);
            if (scoped)
                result.exceptClipIDs = backupCollectionScopeClipIDs(mode, picked, collections, entries);
            return result;
        });
    whenFinished(derived, this, [this, run](QFuture<Derived> done) {
        if (std::optional<Derived> result = resultOf(done)) {
            run->fingerprint = result->fingerprint;
            if (result->exceptClipIDs)
                run->filter.exceptClipIDs = *result->exceptClipIDs;
        } else {
            run->fingerprint = collectionDefinitionsFingerprint(run->configuration.collectionScope,
                run->configuration.excludedCollectionIDs, run->collections, run->contexts);
        }
        writeRun(run);
    });
}

void BackupScheduler::writeRun(std::shared_ptr<RunContext> run)
{
    // The name is built from the run's start time and the host tag, the same tag that commitRun
    // later passes to the rotation.
    run->path = BackupFolder::uniqueArchivePath(run->folder, run->start, hostTag());
    whenFinished(run->store->writeArchive(run->filter, run->collections, run->contexts, run->path, run->key), this,
        [this, run](StorageFuture<void> done) {
            std::optional<StorageResult<void>> written = resultOf(done);
            // Cancellation and a store error both finish the run with an error, which admit turns
            // into a sentence and records if the run records failures.
            if (!written) {
                run->finish(StorageError::openFailed(QStringLiteral("archive write was cancelled")));
                return;
            }
            if (!written->ok()) {
                run->finish(written->error());
                return;
            }
            verifyAndCommit(run);
        });
}

// The gates between a written archive and the saved configuration: a plausible size, no
// cancellation, then a stored passphrase if one is needed. A run stopped at any of them removes
// its own candidate, and since rotation comes only in commitRun, the older archives are left
// alone.
void BackupScheduler::verifyAndCommit(std::shared_ptr<RunContext> run)
{
    const QString name = QFileInfo(run->path).fileName();
    // The line passed in has two places, %1 for the file name and %2 for the file error. A failed
    // removal is only logged and does not change the answer of the run.
    auto removeCandidate = [&run, &name](const QString& failureLine) {
        QFile file(run->path);
        if (!file.remove())
            logger().error(failureLine.arg(name, file.errorString()));
    };

    const std::optional<qint64> size = BackupFolder::fileSize(run->path);
    const bool historyEmpty = run->store->entries().isEmpty();
    // A missing or empty file is refused in every case, a small one only when there is history to
    // back up. A file of 300 bytes passes with an empty history but is discarded once there is a
    // single entry, being under 512.
    if (!size || *size <= 0 || (!historyEmpty && *size < kMinimumArchiveBytes)) {
        removeCandidate(QStringLiteral("auto-backup: could not remove implausible archive %1: %2"));
        logger().error(QStringLiteral("auto-backup refused: produced archive is implausibly small (%1 bytes) — not "
                                      "recording success, not rotating")
                           .arg(size.value_or(-1)));
        // Finished as a value and not as an error, because failRun has already dealt with the
        // sentence and admit would otherwise record a second, more general one.
        run->finish(std::optional<QString>(
            failRun(tr("The backup couldn’t be verified and was discarded. Your existing backups were kept."),
                run->recordsFailures)));
        return;
    }
    // cancelStagedDestination raises the generation even with nothing in the slot, which is how it
    // reaches a run that is already writing. Ordinary runs carry no staged change and ignore it.
    // The cancellation is answered with a sentence but not recorded as a failure.
    if (run->staged && m_lifecycle.cancelGeneration != run->admissionGeneration) {
        removeCandidate(QStringLiteral("auto-backup: staged-cancel cleanup failed for %1: %2"));
        info(
            QStringLiteral("auto-backup: staged replay cancelled mid-flight — candidate discarded, nothing committed"));
        run->finish(std::optional<QString>(tr("The backup was cancelled.")));
        return;
    }
    // The new passphrase is stored only once the archive has been accepted, and before the
    // configuration is committed. The other order could leave a configuration whose later runs
    // find no matching passphrase in the keyring. With no passphrase given, the stored one stays
    // and the run commits at once.
    if (run->staged && run->staged->destinationMode == BackupDestinationMode::CustomFolder
        && run->staged->customEncryption == BackupEncryptionMode::Passphrase && run->passphrase) {
        QFuture<bool> saved = ConcurrentPool::shared().submit(Priority::UserInitiated,
            [secrets = &m_secrets, passphrase = *run->passphrase] { return secrets->savePassphrase(passphrase); });
        whenFinished(saved, this, [this, run, size = *size, removeFile = run->path, name](QFuture<bool> done) {
            // A cancelled job counts as not saved, so the archive is removed and the old
            // destination stays in force.
            if (resultOf(done).value_or(false)) {
                commitRun(run, size);
                return;
            }
            QFile file(removeFile);
            if (!file.remove())
                logger().error(
                    QStringLiteral("auto-backup staged cleanup failed for %1: %2").arg(name, file.errorString()));
            run->finish(std::optional<QString>(stagedFailure(tr("The passphrase couldn’t be saved to the keyring."))));
        });
        return;
    }
    commitRun(run, *size);
}

void BackupScheduler::commitRun(std::shared_ptr<RunContext> run, qint64 size)
{
    const QString name = QFileInfo(run->path).fileName();
    // One mutation for everything, so listeners and the stored data do not see a new destination
    // without its backup date.
    updateConfig([&run, size](BackupConfig& c) {
        // Only the four destination fields are copied from the staged configuration. It was taken
        // when the sheet was applied, and copying it whole would undo settings the user changed
        // while the archive was being written.
        if (run->staged) {
            c.destinationMode = run->staged->destinationMode;
            c.customPath = run->staged->customPath;
            c.customBookmark = run->staged->customBookmark;
            c.customEncryption = run->staged->customEncryption;
        }
        // The flag can only switch automatic backups on; a run without it leaves the setting as it
        // is.
        if (run->enableOnCommit)
            c.enabled = true;
        // The start and not the end of the run. If it starts at 10:00 and ends at 10:02, a clip
        // copied at 10:01 is dated after the backup, so the next due check can still see it as a
        // change.
        c.lastBackupDate = run->start;
        c.lastBackupBytes = size;
        c.lastFailureMessage.reset();
        c.lastCollectionScopeFingerprint = run->fingerprint;
    });
    info(QStringLiteral("auto-backup succeeded: %1 (%2 bytes)").arg(name).arg(size));
    // Rotation comes last, when the new archive is verified and recorded. keepLast is read from
    // the current m_config, so a change made during the run already applies, and the new archive's
    // name is passed along with it.
    BackupFolder::rotateArchives(run->folder, m_config.keepLast, hostTag(), name);
    run->finish(std::optional<QString>());
}

// --- The scheduled decision ---

QFuture<void> BackupScheduler::runIfDue(const QString& trigger)
{
    // The way in for the scheduled triggers. The returned future finishes when the check is over,
    // whether it ended in a backup, a skip or a deferral, and does not tell which.
    if (!m_config.enabled || !isDue(m_config, m_env.clock.now()))
        return readyVoid();
    if (definitionsLoaded && !definitionsLoaded()) {
        m_lifecycle.deferRun(BackupRunLifecycle::DeferredRun::scheduled());
        info(QStringLiteral(
            "auto-backup defer (%1): collections/contexts not loaded yet — will run when both finish loading")
                 .arg(trigger));
        return readyVoid();
    }
    info(QStringLiteral("auto-backup due (%1)").arg(trigger));

    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    auto done = [promise] { promise->finish(); };

    ChangeProbe probe = historyStoreProvider ? historyStoreProvider() : ChangeProbe();
    // Without a probe it cannot be known whether anything changed, so the due backup goes ahead.
    if (!probe) {
        continueDueCheck(trigger, done);
        return future;
    }
    whenFinished(probe(), this, [this, trigger, done](StorageFuture<std::optional<Timestamp>> finished) {
        std::optional<Timestamp> lastChange;
        if (auto result = resultOf(finished); result && result->ok())
            lastChange = result->value();
        // Read after the probe has answered, so a backup or scope change made in the meantime is
        // taken into account.
        const BackupConfig& c = m_config;
        if (BackupConfig::nothingChangedSinceLastBackup(
                m_env.clock.now(), lastChange, c.lastBackupDate, c.lastScopeChangeDate)) {
            // Unchanged clips are not enough to skip, because the definitions are part of the
            // archive too and may have been edited. Their fingerprint is computed the same way as
            // in continueRun, so that the two can be compared.
            BackupTarget* store = storeProvider ? storeProvider() : nullptr;
            // Encoding every definition takes a while with many of them: off the main thread.
            QFuture<QString> fingerprint = ConcurrentPool::shared().submit(Priority::Utility,
                [mode = c.collectionScope, picked = c.excludedCollectionIDs,
                    collections = store ? store->collectionsForExport() : QList<SmartCollection> {},
                    contexts = store ? store->contextsForExport() : QList<AppContext> {}] {
                    return collectionDefinitionsFingerprint(mode, picked, collections, contexts);
                });
            whenFinished(fingerprint, this, [this, trigger, done](QFuture<QString> computed) {
                // Skips only when a fingerprint was saved and the new one equals it. If none was
                // saved, or the computation was cancelled, the two do not match and the backup
                // runs.
                if (m_config.lastCollectionScopeFingerprint
                    && resultOf(computed) == m_config.lastCollectionScopeFingerprint) {
                    info(QStringLiteral("auto-backup skip: no content or scope change since last backup"));
                    done();
                    return;
                }
                info(QStringLiteral("auto-backup: selected collection definitions changed — running despite "
                                    "unchanged content"));
                continueDueCheck(trigger, done);
            });
            return;
        }
        continueDueCheck(trigger, done);
    });
    return future;
}

void BackupScheduler::continueDueCheck(const QString& trigger, std::function<void()> done)
{
    // Both conditions are tested again because the event loop kept running during the probe, and a
    // manual backup may have started or even finished since. Every path has to call done, or the
    // future returned by runIfDue would not finish.
    if (m_isRunning || m_admitting) {
        info(QStringLiteral("auto-backup skip (%1): a backup started while probing content — not double-running")
                 .arg(trigger));
        done();
        return;
    }
    if (!isDue(m_config, m_env.clock.now())) {
        info(QStringLiteral("auto-backup skip (%1): another run backed up while probing content — no longer due")
                 .arg(trigger));
        done();
        return;
    }
    // An empty request means a scheduled run with the provider's store and the current
    // configuration. The sentence can be dropped here because admission and the run have already
    // recorded the failures that need it.
    whenFinished(runBackup(RunRequest {}), this, [done](QFuture<std::optional<QString>>) { done(); });
}

// --- Destination changes and replay ---

QFuture<std::optional<QString>> BackupScheduler::applyDestination(BackupDestinationMode mode,
    const std::optional<QString>& folder, BackupEncryptionMode encryption, const std::optional<QString>& passphrase,
    bool enableOnCommit, BackupTarget* store)
{
    // A copy of the current configuration carries the change, so a refused, failed or cancelled
    // run has nothing to roll back.
    BackupConfig staged = m_config;
    staged.destinationMode = mode;
    // For other modes the custom folder and its encryption keep their earlier values, so they are
    // still there if the user switches back.
    if (mode == BackupDestinationMode::CustomFolder) {
        if (!folder)
            return readyFuture<std::optional<QString>>(stagedFailure(tr("Choose a backup folder first.")));
        staged.customPath = *folder;
        staged.customEncryption = encryption;
    }
    // Marked manual so that, if the definitions are still loading, the deferral keeps the staged
    // change and does not reduce it to a scheduled check.
    return runBackup(RunRequest {store, staged, passphrase, enableOnCommit, true});
}

void BackupScheduler::cancelStagedDestination()
{
    switch (m_lifecycle.cancelStaged()) {
    case BackupRunLifecycle::CancelOutcome::DroppedWithScheduledFallback:
        info(QStringLiteral(
            "auto-backup: staged destination deferral cancelled — falling back to the superseded scheduled run"));
        break;
    case BackupRunLifecycle::CancelOutcome::Dropped:
        info(QStringLiteral("auto-backup: staged destination deferral cancelled with its sheet"));
        break;
    // Nothing was waiting, but the generation has been raised all the same, and a staged run that
    // is now writing finds that in verifyAndCommit.
    case BackupRunLifecycle::CancelOutcome::NoStagedRun:
        break;
    }
}

QFuture<void> BackupScheduler::noteDefinitionsLoaded()
{
    // The slot is emptied before anything is replayed, so a run that has to be deferred again
    // during the replay finds it free and is not lost.
    const BackupRunLifecycle::ReplayAction action = m_lifecycle.takeReplay();
    switch (action.kind) {
    case BackupRunLifecycle::ReplayAction::Kind::Nothing:
        return readyVoid();
    case BackupRunLifecycle::ReplayAction::Kind::RunScheduled:
        // The replay goes through the whole due check again, since backups may have been switched
        // off or another one made while this one waited.
        return runIfDue(QStringLiteral("definitions-loaded"));
    case BackupRunLifecycle::ReplayAction::Kind::RunManual:
        break;
    }
    RunRequest request;
    request.manual = true;
    if (action.staged) {
        request.staged = action.staged->configuration;
        request.passphrase = action.staged->passphrase;
        request.enableOnCommit = action.staged->enableOnCommit;
    }
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    const bool fallback = action.supersededScheduled;
    whenFinished(runBackup(std::move(request)), this, [this, promise, fallback](QFuture<std::optional<QString>> done) {
        const std::optional<std::optional<QString>> message = resultOf(done);
        // A manual run that succeeded also covers the scheduled check it had absorbed. If it came
        // back with a sentence, that check is still owed and runs now against m_config, and the
        // future finishes only after it.
        if (fallback && message && *message) {
            whenFinished(runIfDue(QStringLiteral("definitions-loaded-manual-fallback")), this,
                [promise](QFuture<void>) { promise->finish(); });
            return;
        }
        promise->finish();
    });
    return future;
}

// --- Interval units ---

namespace {
// Keeps an interval between one hour and 720 hours, which is 30 days.
qint64 clampedHours(qint64 hours)
{
    return std::clamp<qint64>(hours, 1, 720);
}
// Rounds to the nearest whole day, halves upwards, and never below one: 36 hours are 1.5 days and
// give 2, while 5 hours round to 0 and are raised to 1.
qint64 clampedDays(qint64 hours)
{
    return std::clamp<qint64>(qint64(std::round(double(clampedHours(hours)) / 24.0)), 1, 30);
}
} // namespace

qint64 backupIntervalDisplayValue(qint64 hours, BackupIntervalUnit unit)
{
    return unit == BackupIntervalUnit::Hours ? clampedHours(hours) : clampedDays(hours);
}

// The hours to store once a unit is chosen, so that the stored value matches the one displayed. In
// days, 36 hours become 2 days and so 48 hours, and 1000 hours are first limited to 720 and stay
// there.
qint64 backupIntervalNormalizedHours(qint64 hours, BackupIntervalUnit unit)
{
    return unit == BackupIntervalUnit::Hours ? clampedHours(hours) : clampedDays(hours) * 24;
}

} // namespace tovanel
