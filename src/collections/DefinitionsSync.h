#pragma once

#include "clipboard/FutureCallbacks.h"
#include "collections/DefinitionsPersistence.h"
#include "platform/Log.h"
#include "storage/HistoryStoreTypes.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// Keeps a store's list of definitions and its file in step, the same way for every such store: the load (edits made
// before it completed are applied again on top of the file), the debounced save, the quit flush, and the adoption of
// a list restored from a backup (written, read back, then made live).
//
// A file that exists but cannot be read makes the store read-only: nothing is saved until a restore writes a list
// that reads back. Without a persistence the list lives in memory only and counts as loaded from the start. What the
// store alone knows (how an edit is applied, what a restore's candidate is, what adopting it resets) it provides
// through `Owner`; the sync owns the state of the file and of the restore in progress. One per store, on the main
// thread.
template<typename Record> class DefinitionsSync {
public:
    using Records = QList<Record>;

    struct Owner {
        // The store: continuations run on its thread and only while it lives.
        QObject* context = nullptr;
        // The list in memory.
        std::function<const Records&()> records;
        // Changes the list through the store's own change hook, so that its signals and counters move.
        std::function<void(const std::function<void(Records&)>&)> change;
        // Applies again, on top of the loaded file, a record that was edited in memory before the load completed.
        std::function<void(const Record&)> reapply;
        // Called after every write of the load-failed flag.
        std::function<void()> loadFailedChanged;
        // A counter that moves with every edit a restore's candidate depends on: when it moved, the candidate is
        // built again from the current list.
        std::function<qint64()> editVersion;
        // The list a restore adopts, from the restored list and the current one.
        std::function<Records(const Records& restored, ImportMode mode)> candidate;
        // Makes the candidate live; the restore answers once the returned work has finished.
        std::function<QList<QFuture<void>>(const Records& candidate)> adopt;
    };

    // `fileName` names the file in log lines; `category` is the store's log category.
    DefinitionsSync(std::shared_ptr<DefinitionsPersistence<Record>> persistence, const QString& category,
        QString fileName, Owner owner)
        : m_persistence(std::move(persistence))
        , m_logger(category)
        , m_fileName(std::move(fileName))
        , m_owner(std::move(owner))
        , m_loaded(m_persistence == nullptr)
    {
        m_saveTimer.setSingleShot(true);
        m_saveTimer.setTimerType(Qt::PreciseTimer);
        m_saveTimer.setInterval(kSaveDelayMs);
        QObject::connect(&m_saveTimer, &QTimer::timeout, [this] { writeSave(); });
    }
    DefinitionsSync(const DefinitionsSync&) = delete;
    DefinitionsSync& operator=(const DefinitionsSync&) = delete;

    bool isLoaded() const { return m_loaded; }
    bool loadFailed() const { return m_loadFailed; }

    // Whether the history is adopting a backup's sidecars; edits are refused while it says true.
    void setRestoreInFlightProbe(std::function<bool()> probe) { m_restoreInFlight = std::move(probe); }
    // Logs and answers true while the history (when it still exists) adopts a backup.
    bool refusedDuringRestore(const QString& operation, bool historyAlive) const
    {
        if (!historyAlive)
            return false;
        if (!m_restoreInFlight || !m_restoreInFlight())
            return false;
        m_logger.fault(QStringLiteral("%1 refused: a backup restore is in flight").arg(operation));
        return true;
    }

    // Reads the file; what was edited or deleted in memory before it completed is applied on top.
    QFuture<void> load()
    {
        m_saveTimer.stop();
        if (!m_persistence) {
            m_loaded = true;
            return QtFuture::makeReadyFuture();
        }
        return m_persistence->load().then(
            m_owner.context, [this](std::optional<Records> loaded) { applyLoaded(std::move(loaded)); });
    }

    // A deletion before the load completed: the record stays deleted even when the file holds it.
    void noteDeleted(const QUuid& id)
    {
        if (!m_loaded)
            m_preLoadDeletedIDs.insert(id);
    }

    // Writes the list 0.3 s after the last call; nothing while the list is not known or a restore adopts.
    void scheduleSave()
    {
        if (!m_persistence)
            return;
        if (m_loadFailed || !m_loaded || m_restoredAdoptionInProgress)
            return;
        m_saveTimer.stop();
        m_saveSnapshot = m_owner.records();
        m_saveTimer.start();
    }

    // Quit: the pending save is cancelled and the list written at once (the restore's candidate while one adopts).
    void flushOnQuit()
    {
        if (m_restoredAdoptionInProgress) {
            if (m_restoredAdoptionCandidate && m_persistence)
                m_persistence->saveNow(*m_restoredAdoptionCandidate);
            return;
        }
        m_saveTimer.stop();
        if (!m_loadFailed && m_loaded && m_persistence)
            m_persistence->saveNow(m_owner.records());
    }

    // True only when the candidate was written, read back equal and made live, and the work its adoption started
    // has finished. One restore at a time; a merge needs a known list. `ownersAlive` is false when a store the
    // owner depends on is gone (`ownerName` says which, in the log line). Without a persistence the candidate is
    // adopted in memory and the answer is false.
    QFuture<bool> restore(const Records& restored, ImportMode mode, bool ownersAlive, const QString& ownerName)
    {
        if (m_restoredAdoptionInProgress)
            return QtFuture::makeReadyFuture(false);
        if (mode == ImportMode::Merge && (m_loadFailed || !m_loaded)) {
            m_logger.error(QStringLiteral("refused to merge-restore %1 \u2014 the current list is unknown (unreadable "
                                          "or not yet loaded), so there is no merge base")
                               .arg(m_fileName));
            return QtFuture::makeReadyFuture(false);
        }
        if (!ownersAlive) {
            m_logger.error(QStringLiteral("backup restore could not adopt %1 \u2014 %2 owner was torn down")
                               .arg(m_fileName, ownerName));
            return QtFuture::makeReadyFuture(false);
        }
        m_restoredAdoptionInProgress = true;

        auto run = std::make_shared<RestoreRun>();
        run->restored = restored;
        run->mode = mode;
        run->promise.start();
        QFuture<bool> answer = run->promise.future();
        run->base = m_owner.editVersion();
        run->candidate = m_owner.candidate(restored, mode);
        m_restoredAdoptionCandidate = run->candidate;

        m_saveTimer.stop();
        if (!m_persistence) {
            if (m_owner.editVersion() != run->base)
                run->candidate = m_owner.candidate(restored, mode);
            adopt(run, false);
            return answer;
        }
        m_persistence->saveNow(run->candidate);

        // A save already handed to the executor finishes first, so the verifying write is the last one.
        if (m_saveWrite.isValid() && !m_saveWrite.isFinished())
            whenFinished(m_owner.context, m_saveWrite, [this, run](const QFuture<void>&) { verifyRestore(run); });
        else
            verifyRestore(run);
        return answer;
    }

private:
    static constexpr int kSaveDelayMs = 300;

    struct RestoreRun {
        Records restored;
        ImportMode mode = ImportMode::Replace;
        qint64 base = 0;
        Records candidate;
        QPromise<bool> promise;
    };

    void setLoadFailed(bool failed)
    {
        m_loadFailed = failed;
        m_owner.loadFailedChanged();
    }

    void applyLoaded(std::optional<Records> loaded)
    {
        const Records pre = m_owner.records();
        if (loaded) {
            m_owner.change([&](Records& list) { list = std::move(*loaded); });
            setLoadFailed(false);
        } else {
            m_owner.change([](Records& list) { list.clear(); });
            setLoadFailed(true);
            m_logger.error(
                QStringLiteral("%1 exists but could not be opened \u2014 running read-only; saves refused to "
                               "protect the file")
                    .arg(m_fileName));
        }
        m_loaded = true;

        for (const Record& record : pre) {
            if (!m_preLoadDeletedIDs.contains(record.id))
                m_owner.reapply(record);
        }
        if (!m_preLoadDeletedIDs.isEmpty()) {
            m_owner.change([&](Records& list) {
                list.removeIf([&](const Record& record) { return m_preLoadDeletedIDs.contains(record.id); });
            });
            m_preLoadDeletedIDs.clear();
            if (!m_loadFailed)
                scheduleSave();
        }
    }

    void writeSave()
    {
        if (!m_persistence)
            return;
        m_saveWrite = m_persistence->save(m_saveSnapshot);
    }

    // Writes the candidate and reads it back; an edit in between makes a new candidate and a new round.
    void verifyRestore(const std::shared_ptr<RestoreRun>& run)
    {
        if (m_owner.editVersion() != run->base) {
            run->base = m_owner.editVersion();
            run->candidate = m_owner.candidate(run->restored, run->mode);
            m_restoredAdoptionCandidate = run->candidate;
            m_persistence->saveNow(run->candidate);
        }
        whenFinished(m_owner.context, m_persistence->saveAndReadBack(run->candidate),
            [this, run](const QFuture<std::optional<Records>>& readingBack) {
                const auto readBack = resultOf(readingBack, std::optional<Records>());
                if (!readBack || *readBack != run->candidate) {
                    m_logger.error(QStringLiteral("backup restore could not durably adopt %1 \u2014 definitions left "
                                                  "unchanged")
                                       .arg(m_fileName));
                    m_restoredAdoptionCandidate.reset();
                    m_restoredAdoptionInProgress = false;
                    if (!m_loadFailed)
                        scheduleSave();
                    run->promise.addResult(false);
                    run->promise.finish();
                    return;
                }
                if (m_owner.editVersion() == run->base) {
                    adopt(run, true);
                    return;
                }
                verifyRestore(run);
            });
    }

    // Makes the candidate live, then answers once the work its adoption started has finished.
    void adopt(const std::shared_ptr<RestoreRun>& run, bool answer)
    {
        const QList<QFuture<void>> work = m_owner.adopt(run->candidate);
        setLoadFailed(false);
        m_restoredAdoptionCandidate.reset();
        m_restoredAdoptionInProgress = false;
        waitForAll(m_owner.context, work, [run, answer] {
            run->promise.addResult(answer);
            run->promise.finish();
        });
    }

    // Waits, one after the other, for each future, then calls `done` on the context's thread (at once when there is
    // nothing to wait for).
    static void waitForAll(QObject* context, QList<QFuture<void>> work, std::function<void()> done)
    {
        if (work.isEmpty()) {
            done();
            return;
        }
        QFuture<void> first = work.takeFirst();
        whenFinished(context, first, [context, work, done](const QFuture<void>&) { waitForAll(context, work, done); });
    }

    std::shared_ptr<DefinitionsPersistence<Record>> m_persistence;
    log::Logger m_logger;
    QString m_fileName;
    Owner m_owner;
    std::function<bool()> m_restoreInFlight;

    bool m_loaded = false;
    bool m_loadFailed = false;
    QSet<QUuid> m_preLoadDeletedIDs;

    QTimer m_saveTimer;
    Records m_saveSnapshot;
    QFuture<void> m_saveWrite;

    bool m_restoredAdoptionInProgress = false;
    std::optional<Records> m_restoredAdoptionCandidate;
};

} // namespace tovanel
