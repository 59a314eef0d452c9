/*
 * Renders the manual export and restore sheets, and the Storage tab's backup card, to PNG files.
 * Two local factories build a sheet whose service callback returns either a future that is already
 * finished or one that never finishes, so the outcome is chosen up front and no archive is written
 * or read by that callback. Each scene then drives its sheet through the same methods in a fixed
 * order, with save() after each state. Finished results still need the event loop to reach the
 * sheet, which is why settle() follows the actions that end.
 */
#include "BackupGallery.h"

#include "backup/ui/BackupExportSheet.h"
#include "backup/ui/BackupRestoreSheet.h"
#include "backup/ui/BackupSecureField.h"
#include "history/ClipboardStore.h"
#include "platform/testing/ManualClock.h"
#include "settings/ThemeTokens.h"
#include "settings/ui/StorageBackupSection.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPromise>
#include <QThread>

#include <cstdio>

using namespace tovanel;

namespace {

// Keeps events flowing for at least the given real time, so that delayed work can arrive as well
// as what is already queued.
void settle(int milliseconds = 150)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// Waits before grabbing so that queued layout work is in the picture. The result is returned for
// the caller to gather, and the line printed names the file that failed.
bool save(QWidget& widget, const QString& path)
{
    settle();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Builds a future that already holds its result. The future shares its state with the promise, so
// it stays valid after the local promise is destroyed; finish() has to come before that, since
// destroying an unfinished promise cancels it.
template<typename T> StorageFuture<T> finished(StorageResult<T> result)
{
    QPromise<StorageResult<T>> promise;
    promise.start();
    promise.addResult(std::move(result));
    promise.finish();
    return promise.future();
}

// Each result type has its own static list, which keeps the promises alive until the program
// exits. Without it the promise would die on return and cancel the future, and the sheet would see
// an ended run. Shared pointers are used because QPromise can be moved but not copied.
template<typename T> StorageFuture<T> pending()
{
    // Never finished: the sheet stays running.
    static QList<std::shared_ptr<QPromise<StorageResult<T>>>> kept;
    auto promise = std::make_shared<QPromise<StorageResult<T>>>();
    promise->start();
    kept.append(promise);
    return promise->future();
}

} // namespace

bool writeBackupGallery(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    bool ok = true;
    // State "export-fresh" with suffix "dark" gives out/backup-export-fresh-dark.png.
    const auto name
        = [&](const QString& state) { return out + QStringLiteral("/backup-%1-%2.png").arg(state, suffix); };
    QWidget host;
    // The override is in place before the sheets and the card are created as children of the host.
    // Reduced motion lets a picture show the settled state instead of a moment in a transition.
    ViewEnvironment::setOverride(&host, [scheme, scale](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.uiScale = scale;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = true;
    });
    host.resize(560, 560);
    host.show();

    enum class Outcome { pending, failure, success };
    // Returns a sheet that is already open. The outcome is captured by value because the callback
    // runs after this function has returned.
    const auto exportSheet = [&](Outcome outcome) {
        BackupExportServices services;
        services.exportBackup = [outcome](ExportFilter, QString, ArchiveKey) {
            if (outcome == Outcome::pending)
                return pending<void>();
            if (outcome == Outcome::failure)
                return finished<void>(StorageError::openFailed(QStringLiteral("busy")));
            return finished<void>(StorageResult<void>::success());
        };
        // Accepts the proposed path unchanged, so no file dialog opens and the export goes
        // straight on to the stubbed service.
        services.chooseDestination = [](QWidget*, const QString& proposed) { return std::optional(proposed); };
        auto sheet = std::make_unique<BackupExportSheet>(services, &host);
        sheet->open();
        return sheet;
    };
    {
        // One sheet passes through four states. The mismatch comes first, then encryption is
        // switched off, so the export can start although the two passphrase fields still differ.
        auto sheet = exportSheet(Outcome::pending);
        ok &= save(*sheet, name(QStringLiteral("export-fresh")));
        sheet->passphraseField()->setText(QStringLiteral("horse battery"));
        sheet->confirmField()->setText(QStringLiteral("horse"));
        ok &= save(*sheet, name(QStringLiteral("export-mismatch")));
        sheet->setEncryption(BackupEncryptionMode::None);
        sheet->setScope(BackupFlow::Scope::share);
        ok &= save(*sheet, name(QStringLiteral("export-none-share")));
        sheet->exportArchive();
        ok &= save(*sheet, name(QStringLiteral("export-running")));
    }
    // These outcomes end a run, so each needs a fresh sheet. Encryption is off because no
    // passphrase is entered here.
    for (const Outcome outcome : {Outcome::failure, Outcome::success}) {
        auto sheet = exportSheet(outcome);
        sheet->setEncryption(BackupEncryptionMode::None);
        sheet->exportArchive();
        // Gives the finished future time to be delivered; with the wait inside save() that is at
        // least 300 ms.
        settle();
        ok &= save(*sheet,
            name(outcome == Outcome::failure ? QStringLiteral("export-failure") : QStringLiteral("export-success")));
    }

    // The plan is used only during this call, so a reference is enough, while the outcome has to
    // be copied into the callback.
    const auto restoreSheet = [&](const RestoreKeyPlan& plan, Outcome outcome) {
        BackupRestoreServices services;
        services.restoreBackup = [outcome](QString, ImportMode mode, ArchiveKey) {
            if (outcome == Outcome::pending)
                return pending<HistoryBackups::RestoreResult>();
            if (outcome == Outcome::failure)
                return finished<HistoryBackups::RestoreResult>(StorageError::decryptionFailed());
            HistoryBackups::RestoreResult result;
            result.report.added = 1234;
            result.report.skipped = 12;
            // Echoes the mode the sheet asked for, so its success message can agree with the
            // choice made in the scene.
            result.mode = mode;
            return finished<HistoryBackups::RestoreResult>(result);
        };
        auto sheet = std::make_unique<BackupRestoreSheet>(
            QStringLiteral("/home/me/Backups/Tovanel Manual Backup 2026-12-17 14.05.03 from the old laptop.tovanelbak"),
            services, [] {}, &host);
        // Applied before opening, so the sheet never appears with a different key state.
        sheet->applyKeyPlan(plan);
        sheet->open();
        return sheet;
    };
    {
        auto sheet = restoreSheet({RestoreKeyPlan::Kind::needsPassphrase, {}}, Outcome::pending);
        ok &= save(*sheet, name(QStringLiteral("restore-passphrase")));
        // The passphrase has to be in place before primaryAction(), as this plan calls for one.
        sheet->passphraseField()->setText(QStringLiteral("secret"));
        sheet->primaryAction();
        ok &= save(*sheet, name(QStringLiteral("restore-running")));
    }
    {
        // This archive needs no passphrase, so the action can run at once. Replace is only
        // pictured; the mode goes back to Merge first, and the success picture is therefore that
        // of a merge.
        auto sheet = restoreSheet({RestoreKeyPlan::Kind::promptFree, ArchiveKey::none()}, Outcome::success);
        sheet->setMode(ImportMode::Replace);
        ok &= save(*sheet, name(QStringLiteral("restore-replace")));
        sheet->setMode(ImportMode::Merge);
        sheet->primaryAction();
        settle();
        ok &= save(*sheet, name(QStringLiteral("restore-success")));
    }
    {
        // A wrong passphrase, then the field edited: the sentence goes with the passphrase it answered.
        auto sheet = restoreSheet({RestoreKeyPlan::Kind::needsPassphrase, {}}, Outcome::failure);
        sheet->passphraseField()->setText(QStringLiteral("wrong"));
        sheet->primaryAction();
        settle();
        ok &= save(*sheet, name(QStringLiteral("restore-wrong-passphrase")));
        sheet->passphraseField()->setText(QStringLiteral("wrong!"));
        settle();
        ok &= save(*sheet, name(QStringLiteral("restore-wrong-passphrase-edited")));
    }
    {
        // No action is triggered in this scene, so the pending outcome never comes into play.
        auto sheet = restoreSheet({RestoreKeyPlan::Kind::unreadable, {}}, Outcome::pending);
        ok &= save(*sheet, name(QStringLiteral("restore-unreadable")));
    }
    {
        // An in-memory history is the fallback store: the card says why its buttons are off.
        testing::ManualClock clock(Timestamp::fromReferenceSeconds(800000000.0));
        // No SQLite store is attached, which leaves the history in memory. The section is declared
        // after the store and the clock, so it is destroyed before them.
        ClipboardStore store({}, clock);
        StorageBackupServices services;
        services.store = &store;
        StorageBackupSection section(services, &host);
        section.setFixedWidth(520);
        section.show();
        ok &= save(section, name(QStringLiteral("section-fallback")));
    }
    return ok;
}
