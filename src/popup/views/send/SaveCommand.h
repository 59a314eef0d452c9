#pragma once

#include "clipboard/ClipboardEntry.h"
#include "history/SaveAsExport.h"
#include "platform/SyncBatch.h"

#include <QObject>
#include <QString>

#include <functional>

namespace tovanel {

class SaveDialogs;
class SendHost;

// The save command: one clip through a save dialog under its proposed name, the marked clips it belongs to into a
// chosen folder under names that clash with nothing there. A clip of several files saves every one of them into a
// chosen folder, alone or among marked clips, each under its own name (its bytes kept, UTF-8 or not); its list is
// read on the pool before the folder is asked for. Each save ends with a toast: where the one file went, how many of
// the files were saved, or that saving failed. Every listing, read and write runs on the pool, one job at a time (a
// folder save's files a batch of them a job, synced together: SyncBatch); the popup model, the marks and the toasts
// are touched on the GUI thread only. Nothing a clip holds can make a save
// write outside the chosen file or folder: unsafe names fail their job. The tasks are neither stored nor cancelled; a
// folder save that finds the marks changed when it ends leaves marks and selection alone.
class SaveCommand final : public QObject {
    Q_OBJECT

public:
    // Runs work off the GUI thread and `then` back on it; the pool by default.
    using Background = std::function<void(std::function<bool()> work, std::function<void(bool)> then)>;

    SaveCommand(SendHost& host, SaveDialogs& dialogs, SaveAsExport::BlobReader readBlob, QObject* parent = nullptr);

    using FilePlansDone = std::function<void(QList<SaveAsExport::Plan>)>;
    // A several-file clip's plans, one a file; `done` runs on the GUI thread, later than the call.
    using LoadFilePlans = std::function<void(const ClipboardEntry& entry, FilePlansDone done)>;
    // Its list read from the shared blob store and a hundred thousand names made on the pool, not on the GUI thread.
    static LoadFilePlans defaultFilePlansLoader();

    // The files a folder save writes in one job, and syncs together.
    static constexpr qsizetype kFilesPerJob = SyncBatch::kDefaultLimit;

    // For tests: where the work runs, how a several-file clip's plans are made, and how a folder save's files are
    // synced (fsync by default).
    void setBackground(Background background) { m_background = std::move(background); }
    void setFilePlansLoader(LoadFilePlans load) { m_loadFilePlans = std::move(load); }
    void setSync(SyncBatch::Sync sync) { m_sync = std::move(sync); }

    void saveToFile(const ClipboardEntry& entry);
    void saveToFolder(const QList<ClipboardEntry>& targets);
    void showNothingToSave();

Q_SIGNALS:
    // A save task ended (after its toast, when it shows one).
    void finished();

private:
    struct FolderTask;
    void saveSingle(const ClipboardEntry& entry);
    void collectPlans(const std::shared_ptr<FolderTask>& task);
    void chooseFolder(const std::shared_ptr<FolderTask>& task);
    void runNextJobs(const std::shared_ptr<FolderTask>& task);
    void finishFolderTask(const std::shared_ptr<FolderTask>& task);

    SendHost& m_host;
    SaveDialogs& m_dialogs;
    SaveAsExport::BlobReader m_readBlob;
    Background m_background;
    LoadFilePlans m_loadFilePlans = defaultFilePlansLoader();
    SyncBatch::Sync m_sync;
};

} // namespace tovanel
