#include "popup/views/send/SaveCommand.h"

#include "clipboard/FilePathBytes.h"
#include "history/ItemFiles.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "popup/model/PopupModel.h"
#include "popup/model/toasts/ToastState.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/send/SaveDialogs.h"
#include "popup/views/send/SendHost.h"

#include <QCoreApplication>
#include <QFile>
#include <QFutureWatcher>
#include <QPointer>

#include <climits>

namespace tovanel {

namespace {

const log::Logger kSaveLog(QStringLiteral("save"));

void logSave(const QString& message)
{
    if (diagnosticsEnabled())
        kSaveLog.info(message);
}

SaveCommand::Background poolBackground(QObject* context)
{
    return [context](std::function<bool()> work, std::function<void(bool)> then) {
        auto future = ConcurrentPool::shared().submit(Priority::UserInitiated, std::move(work));
        auto* watcher = new QFutureWatcher<bool>(context);
        QObject::connect(watcher, &QFutureWatcher<bool>::finished, watcher, [watcher, then = std::move(then)] {
            watcher->deleteLater();
            then(watcher->result());
        });
        watcher->setFuture(future);
    };
}

} // namespace

struct SaveCommand::FolderTask {
    QList<ClipboardEntry> targets;
    qsizetype nextTarget = 0; // the target whose plans come next
    int clips = 0; // targets with something to save
    QString folder;
    QList<SaveAsExport::Plan> plans; // one a file
    QList<QUuid> planIDs; // the clip of each plan
    QList<std::optional<QString>> names; // filled on the pool
    QList<bool> saved; // one a plan, written by the job that saves it
    qsizetype next = 0;
    QList<QUuid> targetIDs;
    QList<QUuid> failedIDs; // each failed clip once
    qsizetype failedFiles = 0;
    bool foldersSynced = true;
};

SaveCommand::LoadFilePlans SaveCommand::defaultFilePlansLoader()
{
    return [](const ClipboardEntry& entry, FilePlansDone done) {
        ConcurrentPool::shared().post(Priority::UserInitiated, [entry, done = std::move(done)] {
            const QList<QByteArray> paths = ItemFiles::readShared(entry);
            QList<SaveAsExport::Plan> plans;
            plans.reserve(paths.size());
            for (const QByteArray& path : paths)
                plans.append(SaveAsExport::filePlan(path));
            postToMain([done, plans = std::move(plans)]() mutable { done(std::move(plans)); });
        });
    };
}

SaveCommand::SaveCommand(SendHost& host, SaveDialogs& dialogs, SaveAsExport::BlobReader readBlob, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_dialogs(dialogs)
    , m_readBlob(std::move(readBlob))
    , m_background(poolBackground(this))
{ }

void SaveCommand::showNothingToSave()
{
    m_host.model().toasts().showToast(
        tr("Nothing to save"), QStringLiteral("square.and.arrow.down"), ToastTint::statusRed());
}

void SaveCommand::saveToFile(const ClipboardEntry& entry)
{
    const QList<ClipboardEntry> targets = m_host.model().actionTargets().actionTargetEntries(entry.id);
    if (targets.size() >= 2)
        saveToFolder(targets);
    else if (ItemFiles::keepsList(entry))
        saveToFolder({entry});
    else
        saveSingle(entry);
}

void SaveCommand::saveSingle(const ClipboardEntry& entry)
{
    const std::optional<SaveAsExport::Plan> plan = SaveAsExport::plan(entry);
    if (!plan) {
        showNothingToSave();
        return;
    }
    logSave(QStringLiteral("saveToFile: count=1 kind=%1 name=%2")
                .arg(contentTypeRawValue(entry.kind), plan->suggestedName));
    // A name that is no single safe component is not proposed; the user names the file.
    const QString proposed = SaveAsExport::isSafeFileName(plan->suggestedName) ? plan->suggestedName : QString();
    const std::optional<QString> destination = m_dialogs.saveFile(m_host.panel(), proposed);
    if (!destination)
        return;
    QPointer<SaveCommand> self(this);
    const SaveAsExport::Payload payload = plan->payload;
    const SaveAsExport::BlobReader readBlob = m_readBlob;
    const QString path = *destination;
    m_background([payload, path, readBlob] { return SaveAsExport::writePayload(payload, path, readBlob); },
        [self, path](bool saved) {
            if (!self)
                return;
            logSave(QStringLiteral("saveToFile: count=1 saved=%1").arg(saved ? 1 : 0));
            if (!saved) {
                self->m_host.model().toasts().showToast(tr("Couldn't save the file"),
                    QStringLiteral("exclamationmark.triangle.fill"), ToastTint::statusRed());
            } else {
                // The dialog is gone once the write ends: the toast is the only word of where the file went.
                //: Toast after saving one clip to a file; %1 is the file's path, the home folder written ~
                self->m_host.model().toasts().showToast(tr("Saved to %1").arg(paths::displayPath(path)),
                    QStringLiteral("square.and.arrow.down"), ToastTint::statusGreen());
            }
            Q_EMIT self->finished();
        });
}

void SaveCommand::saveToFolder(const QList<ClipboardEntry>& targets)
{
    auto task = std::make_shared<FolderTask>();
    task->targets = targets;
    for (const ClipboardEntry& target : targets)
        task->targetIDs.append(target.id);
    collectPlans(task);
}

void SaveCommand::collectPlans(const std::shared_ptr<FolderTask>& task)
{
    while (task->nextTarget < task->targets.size()) {
        const ClipboardEntry target = task->targets.at(task->nextTarget++);
        if (ItemFiles::keepsList(target) && m_loadFilePlans) {
            // A list of files: one plan a file, made on the pool before the folder is asked for.
            QPointer<SaveCommand> self(this);
            m_loadFilePlans(target, [self, task, id = target.id](QList<SaveAsExport::Plan> plans) {
                if (!self)
                    return;
                task->planIDs.insert(task->planIDs.size(), plans.size(), id);
                task->clips += plans.isEmpty() ? 0 : 1;
                if (task->plans.isEmpty())
                    task->plans = std::move(plans);
                else
                    task->plans.append(std::move(plans));
                self->collectPlans(task);
            });
            return;
        }
        if (std::optional<SaveAsExport::Plan> plan = SaveAsExport::plan(target)) {
            task->plans.append(*plan);
            task->planIDs.append(target.id);
            task->clips += 1;
        }
    }
    chooseFolder(task);
}

void SaveCommand::chooseFolder(const std::shared_ptr<FolderTask>& task)
{
    if (task->plans.isEmpty()) {
        showNothingToSave();
        return;
    }
    const qsizetype count = task->plans.size();
    logSave(QStringLiteral("saveToFile: count=%1 folder-save").arg(count));
    // One clip of several files counts its files; marked clips count themselves.
    const bool oneClip = task->targets.size() == 1;
    const std::optional<QString> folder = m_dialogs.chooseFolder(m_host.panel(),
        static_cast<int>(std::min<qsizetype>(oneClip ? count : task->clips, INT_MAX)),
        oneClip ? SaveDialogs::Counting::files : SaveDialogs::Counting::clips);
    if (!folder)
        return;
    task->folder = *folder;

    QPointer<SaveCommand> self(this);
    // The folder's listing is disk work too; an unreadable folder counts as empty. The GUI thread waits for the names
    // and leaves the plans alone meanwhile.
    m_background(
        [task] {
            QStringList suggested;
            suggested.reserve(task->plans.size());
            for (const SaveAsExport::Plan& plan : std::as_const(task->plans))
                suggested.append(plan.suggestedName);
            task->names = SaveAsExport::folderNames(suggested, SaveAsExport::takenNames(task->folder));
            task->saved = QList<bool>(task->plans.size(), false);
            return true;
        },
        [self, task](bool) {
            if (self)
                self->runNextJobs(task);
        });
}

void SaveCommand::runNextJobs(const std::shared_ptr<FolderTask>& task)
{
    if (task->next >= task->plans.size()) {
        finishFolderTask(task);
        return;
    }
    // A batch of files a job: each written, then all of them synced together with the folder, so that the save's
    // cost is the copying and a few waits for the disk rather than one wait a file.
    const qsizetype first = task->next;
    const qsizetype end = std::min(task->plans.size(), first + kFilesPerJob);
    task->next = end;
    const SaveAsExport::BlobReader readBlob = m_readBlob;
    const SyncBatch::Sync sync = m_sync;
    QPointer<SaveCommand> self(this);
    m_background(
        [task, first, end, readBlob, sync] {
            SyncBatch batch(kFilesPerJob, sync);
            // The name's own bytes: a file's name that is not UTF-8 is saved under the same bytes.
            const QByteArray folder = QFile::encodeName(task->folder) + '/';
            for (qsizetype index = first; index < end; ++index) {
                const std::optional<QString> name = task->names.value(index);
                task->saved[index] = name
                    && SaveAsExport::writePayload(task->plans.at(index).payload,
                        folder + FilePathBytes::unescaped(*name), readBlob, {&batch, index});
            }
            const SyncBatch::Outcome outcome = batch.finish();
            for (const qsizetype index : outcome.failedTags)
                task->saved[index] = false;
            task->foldersSynced = task->foldersSynced && outcome.foldersSynced;
            return true;
        },
        [self, task, first, end](bool) {
            if (!self)
                return;
            for (qsizetype index = first; index < end; ++index) {
                if (task->saved.at(index))
                    continue;
                task->failedFiles += 1;
                // A clip's files are its jobs one after another: each failed clip is kept once.
                const QUuid& id = task->planIDs.at(index);
                if (task->failedIDs.isEmpty() || task->failedIDs.last() != id)
                    task->failedIDs.append(id);
            }
            self->runNextJobs(task);
        });
}

void SaveCommand::finishFolderTask(const std::shared_ptr<FolderTask>& task)
{
    const qsizetype total = task->plans.size();
    // Files, not clips: two files of one clip that failed are two.
    const qsizetype failed = task->failedFiles;
    const qsizetype saved = total - failed;
    logSave(QStringLiteral("saveToFile: saved=%1 failed=%2").arg(saved).arg(failed));
    if (!task->foldersSynced)
        kSaveLog.failed(QStringLiteral("Syncing the folder of a save of %1 files").arg(total),
            QStringLiteral("its new entries may not last a crash"));
    PopupModel& model = m_host.model();
    const bool unchanged = model.actionTargets().markedIDsInListOrder() == task->targetIDs;
    if (failed > 0) {
        if (unchanged) {
            model.actionTargets().reapplyMarks(task->failedIDs);
            const QList<QUuid> marked = model.actionTargets().markedIDsInListOrder();
            model.selection().setSelectedID(
                marked.isEmpty() ? model.selection().selectedID() : std::optional<QUuid>(marked.first()));
        }
        const int files = static_cast<int>(total);
        //: Folder save: %1 files of %n were saved
        model.toasts().showToast(
            QCoreApplication::translate("tovanel::SaveCommand", "Saved %1 of %n files", nullptr, files).arg(saved),
            QStringLiteral("exclamationmark.triangle.fill"), ToastTint::statusRed());
    } else {
        if (unchanged)
            model.actionTargets().clearMarks();
        const int files = static_cast<int>(saved);
        //: Folder save: every clip was saved
        model.toasts().showToast(QCoreApplication::translate("tovanel::SaveCommand", "Saved %n files", nullptr, files),
            QStringLiteral("square.and.arrow.down"), ToastTint::statusGreen());
    }
    Q_EMIT finished();
}

} // namespace tovanel
