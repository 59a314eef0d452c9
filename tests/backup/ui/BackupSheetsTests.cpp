/*
 * Drives the export and restore sheets through their accessors and actions, with lambdas in place
 * of the services behind them. The fixture's lambdas record each call and return a future that
 * stays pending until the test finishes it, so a sheet can be examined while it runs, after a
 * failure and after success. Results reach a sheet through the event loop, which is why checks
 * come after `settle()` or `waitUntil()`. Motion is reduced on the shared host, so the checks see
 * end states. The last two tests build their own sheets, to cover opening over a late owner and
 * reading the key plan from a file.
 */
#include "backup/ui/BackupExportSheet.h"
#include "backup/ui/BackupPrimaryButton.h"
#include "backup/ui/BackupRestoreSheet.h"
#include "backup/ui/BackupSecureField.h"
#include "backup/ui/BackupStatusRow.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPromise>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Polls `condition` while running the event loop, and returns false once `timeoutMs` has passed
// without it holding. The condition is asked before any event is handled, so one that already
// holds returns at once.
template<typename F> bool waitUntil(F&& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Handles events for at most about 10 ms, so that a busy queue cannot keep the loop from
        // asking the condition and the timer again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Gives worker threads time to get on, and keeps the loop from spinning when there are no
        // events.
        QThread::msleep(2);
    }
    return true;
}

// Runs events that are already due, and those they post in turn, for a few rounds. It does not
// wait for time to pass, so anything behind a timer or a worker thread needs `waitUntil`.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A history operation the test finishes by hand.
template<typename T> struct PendingOperation {
    // Held by pointer so that `start()` can put a new promise in its place for each operation.
    std::shared_ptr<QPromise<StorageResult<T>>> promise = std::make_shared<QPromise<StorageResult<T>>>();
    StorageFuture<T> start()
    {
        // A finished promise cannot be used again, so every start gets its own. The export test
        // relies on this when it tries a second time after a failure.
        promise = std::make_shared<QPromise<StorageResult<T>>>();
        promise->start();
        return promise->future();
    }
    // Completes the future handed out by the latest `start()`, so it must come after the call that
    // started the operation. An earlier future that was replaced can no longer be finished from
    // here.
    void finish(StorageResult<T> result)
    {
        // The result has to go in before `finish()`, since a finished promise takes no more
        // results. `settle()` then lets the sheet react, so callers can check it on the next line.
        promise->addResult(std::move(result));
        promise->finish();
        settle();
    }
};

class BackupSheetsTests : public ::testing::Test {
protected:
    static void SetUpTestSuite() { DesktopMotionSetting::disableForTesting(); }

    void SetUp() override
    {
        host.resize(560, 560);
        // Set before any sheet is built over the host. With reduced motion, rows that come or go
        // need no animation driven to its end before they are checked.
        ViewEnvironment::setOverride(&host, [](ViewEnvironment& environment) { environment.reduceMotion = true; });
        host.show();
    }

    // Opens an export sheet whose save dialog answers with `destination` at once; `nullopt` plays
    // a cancelled dialog. Nothing is written to the path, as the export is only recorded.
    std::unique_ptr<BackupExportSheet> makeExportSheet(std::optional<QString> destination = QStringLiteral("/tmp/x"))
    {
        BackupExportServices services;
        // The lambdas capture the fixture, which outlives the sheets because the tests hold those
        // in locals.
        services.exportBackup = [this](ExportFilter filter, QString path, ArchiveKey key) {
            // Recorded before the operation starts, so a test can count and inspect the call while
            // its future is still pending.
            exports.append({filter, path, key});
            return exportOperation.start();
        };
        // `destination` is captured by value, because the dialog is asked for after this function
        // has returned.
        services.chooseDestination = [this, destination](QWidget*, const QString& proposed) {
            proposedNames.append(proposed);
            return destination;
        };
        // The unique pointer owns the sheet although the host is its parent. It is destroyed
        // before the fixture, and so is off the host's child list by the time the host goes.
        auto sheet = std::make_unique<BackupExportSheet>(std::move(services), &host);
        sheet->open();
        settle();
        return sheet;
    }

    std::unique_ptr<BackupRestoreSheet> makeRestoreSheet(const RestoreKeyPlan& plan)
    {
        BackupRestoreServices services;
        services.restoreBackup = [this](QString path, ImportMode mode, ArchiveKey key) {
            restores.append({path, mode, key});
            return restoreOperation.start();
        };
        auto sheet = std::make_unique<BackupRestoreSheet>(
            QStringLiteral("/backups/Tovanel Manual Backup 2026-12-17 14.05.03.tovanelbak"), std::move(services),
            [this] { ++restoredCalls; }, &host);
        // Applied before opening, so the sheet first appears in the state under test. The test
        // that reads real files skips this and waits for the plan the sheet finds itself.
        sheet->applyKeyPlan(plan);
        sheet->open();
        settle();
        return sheet;
    }

    struct ExportCall {
        ExportFilter filter;
        QString path;
        ArchiveKey key;
    };
    struct RestoreCall {
        QString path;
        ImportMode mode;
        ArchiveKey key;
    };

    QWidget host;
    QList<ExportCall> exports;
    QStringList proposedNames;
    PendingOperation<void> exportOperation;
    QList<RestoreCall> restores;
    PendingOperation<HistoryBackups::RestoreResult> restoreOperation;
    // Counts the calls of the restored callback, so that a missing call and a repeated one both
    // show up.
    int restoredCalls = 0;
};

TEST_F(BackupSheetsTests, ExportIsEnabledOnlyByMatchingPassphrasesOrNoEncryption)
{
    auto sheet = makeExportSheet();
    // The keyboard starts in the passphrase, not on the segments (where a typed blank would choose "None").
    EXPECT_EQ(sheet->focusWidget(), sheet->passphraseField());
    // One sheet goes through these cases in order, each setting the mode and both fields anew.
    // "horse" against "hors" keeps the button disabled and shows the hint, while an empty
    // confirmation keeps it disabled without one. With None, "horse" against "cart" is neither
    // refused nor hinted at.
    struct Case {
        const char* name;
        BackupEncryptionMode encryption;
        const char* passphrase;
        const char* confirmation;
        bool enabled;
        bool mismatchShown;
    };
    const Case cases[] = {
        {"nothing typed", BackupEncryptionMode::Passphrase, "", "", false, false},
        {"confirmation still empty", BackupEncryptionMode::Passphrase, "horse", "", false, false},
        {"different confirmation", BackupEncryptionMode::Passphrase, "horse", "hors", false, true},
        {"equal", BackupEncryptionMode::Passphrase, "horse", "horse", true, false},
        {"a single blank", BackupEncryptionMode::Passphrase, " ", " ", true, false},
        {"None ignores the fields", BackupEncryptionMode::None, "horse", "cart", true, false},
    };
    for (const Case& c : cases) {
        sheet->setEncryption(c.encryption);
        sheet->passphraseField()->setText(QString::fromUtf8(c.passphrase));
        sheet->confirmField()->setText(QString::fromUtf8(c.confirmation));
        EXPECT_EQ(sheet->primaryButton()->isEnabled(), c.enabled) << c.name;
        // `isVisibleTo` asks whether the hint is hidden within the sheet, so the result does not
        // hang on the sheet's own visibility.
        EXPECT_EQ(sheet->mismatchHint()->isVisibleTo(sheet.get()), c.mismatchShown) << c.name;
    }
    EXPECT_EQ(sheet->mismatchHint()->text(), QStringLiteral("The passphrases don’t match."));
}

TEST_F(BackupSheetsTests, NoneHidesThePassphraseFieldsAndExportsWithoutAKey)
{
    auto sheet = makeExportSheet();
    EXPECT_TRUE(sheet->passphraseField()->isVisibleTo(sheet.get()));
    EXPECT_TRUE(sheet->subtitle()->isVisibleTo(sheet.get()));
    EXPECT_FALSE(sheet->noneWarning()->isVisibleTo(sheet.get()));
    // Typed before None is chosen, to show that a passphrase left in the hidden field does not end
    // up as the key of the export.
    sheet->passphraseField()->setText(QStringLiteral("left behind"));
    sheet->setEncryption(BackupEncryptionMode::None);
    EXPECT_FALSE(sheet->passphraseField()->isVisibleTo(sheet.get()));
    EXPECT_FALSE(sheet->confirmField()->isVisibleTo(sheet.get()));
    EXPECT_FALSE(sheet->subtitle()->isVisibleTo(sheet.get()));
    EXPECT_EQ(sheet->noneWarning()->text(), QStringLiteral("Anyone with the file can read your clips."));
    EXPECT_TRUE(sheet->noneWarning()->isVisibleTo(sheet.get()));

    sheet->setScope(BackupFlow::Scope::share);
    EXPECT_EQ(sheet->scopeHint()->text(), QStringLiteral("Leaves private clips out, for sending to someone else."));
    sheet->exportArchive();
    ASSERT_EQ(exports.size(), 1);
    EXPECT_EQ(exports.first().key, ArchiveKey::none());
    EXPECT_EQ(exports.first().filter, ExportFilter::shareable());
    // Only the fixed beginning and ending of the proposed name are compared; what stands between
    // them is left open.
    EXPECT_TRUE(proposedNames.first().startsWith(QStringLiteral("Tovanel Manual Backup ")));
    EXPECT_TRUE(proposedNames.first().endsWith(QStringLiteral(".tovanelbak")));
}

TEST_F(BackupSheetsTests, ExportRunsRefusesCancelAndReportsThenClosesOrStaysOpenOnFailure)
{
    auto sheet = makeExportSheet();
    sheet->passphraseField()->setText(QStringLiteral("horse"));
    sheet->confirmField()->setText(QStringLiteral("horse"));
    sheet->exportArchive();
    ASSERT_EQ(exports.size(), 1);
    EXPECT_EQ(exports.first().key, ArchiveKey::fromPassphrase(QStringLiteral("horse")));
    EXPECT_EQ(exports.first().filter, ExportFilter::everything());
    // The future was started but not finished, so the sheet stays in its running phase until
    // `finish()` is called below.
    EXPECT_TRUE(sheet->phase().isRunning());
    EXPECT_FALSE(sheet->primaryButton()->isEnabled());
    EXPECT_FALSE(sheet->cancelButton()->isEnabled());
    // Escape and the window manager's close are refused while the archive is written.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // `sendEvent` delivers the key before it returns, so the visibility check can follow without
    // waiting.
    QCoreApplication::sendEvent(sheet.get(), &escape);
    sheet->close();
    EXPECT_TRUE(sheet->isVisible());

    // The text carried by the error is not the one expected in the status row, which shows a
    // general sentence instead.
    exportOperation.finish(
        StorageError::openFailed(QStringLiteral("another backup or restore is already in progress")));
    EXPECT_EQ(sheet->phase().kind, BackupPhase::Kind::failure);
    EXPECT_EQ(
        sheet->statusRow()->messageLabel()->text(), QStringLiteral("The backup couldn’t be completed. Try again."));
    EXPECT_TRUE(sheet->primaryButton()->isEnabled());
    EXPECT_TRUE(sheet->isVisible());

    // A second try without typing again: the passphrases are still in the fields and the button is
    // enabled. It starts a new future, which the next line finishes.
    sheet->exportArchive();
    exportOperation.finish(StorageResult<void>::success());
    // Where the archive went, as the save dialog that showed it is gone.
    EXPECT_EQ(sheet->phase(), BackupPhase::success(QStringLiteral("Backup saved to /tmp/x.")));
    EXPECT_EQ(sheet->statusRow()->messageLabel()->text(), QStringLiteral("Backup saved to /tmp/x."));
    // Right after the success the sheet is still there with its message; it then closes by itself,
    // within the five seconds `waitUntil` allows.
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(waitUntil([&] { return !sheet->isVisible(); }));
}

TEST_F(BackupSheetsTests, ACancelledSaveDialogChangesNothing)
{
    auto sheet = makeExportSheet(std::nullopt);
    // Needs no passphrase, so the export is not held back by empty fields and the cancelled dialog
    // alone is what stops it.
    sheet->setEncryption(BackupEncryptionMode::None);
    sheet->exportArchive();
    EXPECT_TRUE(exports.isEmpty());
    EXPECT_EQ(sheet->phase(), BackupPhase::idle());
    EXPECT_FALSE(sheet->statusRow()->isVisibleTo(sheet.get()));
}

TEST_F(BackupSheetsTests, SecureFieldsKeepNoTextOrUndoAfterTheSheetCloses)
{
    auto sheet = makeExportSheet();
    // Inserted and not set, because `setText` clears a line edit's undo history, and there would
    // be nothing left to show being removed. The assertion below makes sure that undo was
    // available before the sheet closed.
    sheet->passphraseField()->insert(QStringLiteral("secret"));
    sheet->confirmField()->insert(QStringLiteral("secret"));
    ASSERT_TRUE(sheet->passphraseField()->isUndoAvailable());
    sheet->reject();
    for (BackupSecureField* field : {sheet->passphraseField(), sheet->confirmField()}) {
        EXPECT_TRUE(field->text().isEmpty());
        // Empty text alone would not do: with a history left, an undo could bring the passphrase
        // back.
        EXPECT_FALSE(field->isUndoAvailable());
    }
    EXPECT_EQ(sheet->passphraseField()->echoMode(), QLineEdit::Password);
}

TEST_F(BackupSheetsTests, RestoreKeyPlanDecidesThePassphraseFieldAndTheButton)
{
    // What each plan shows and allows. Only `needsPassphrase` shows the field, and only
    // `promptFree` enables the button at once, as it already carries its key.
    struct Case {
        const char* name;
        RestoreKeyPlan plan;
        bool fieldShown;
        bool enabled;
        bool unreadableShown;
    };
    const Case cases[] = {
        {"probing", RestoreKeyPlan::probing(), false, false, false},
        {"plain", {RestoreKeyPlan::Kind::promptFree, ArchiveKey::none()}, false, true, false},
        {"passphrase", {RestoreKeyPlan::Kind::needsPassphrase, {}}, true, false, false},
        {"unreadable", {RestoreKeyPlan::Kind::unreadable, {}}, false, false, true},
    };
    for (const Case& c : cases) {
        // A fresh sheet for each plan, so no focus, message or field is carried over from the case
        // before.
        auto sheet = makeRestoreSheet(c.plan);
        EXPECT_EQ(sheet->passphraseField()->isVisibleTo(sheet.get()), c.fieldShown) << c.name;
        EXPECT_EQ(sheet->primaryButton()->isEnabled(), c.enabled) << c.name;
        // The field that appears takes the keyboard.
        EXPECT_EQ(sheet->focusWidget() == sheet->passphraseField(), c.fieldShown) << c.name;
        EXPECT_TRUE(sheet->cancelButton()->isEnabled()) << c.name;
        // Compares two truth values, so the other plans are also checked for not showing this
        // sentence.
        EXPECT_EQ(
            sheet->statusRow()->messageLabel()->text() == QStringLiteral("Wrong passphrase, or the file is damaged."),
            c.unreadableShown)
            << c.name;
    }
    // A single blank is a passphrase, passed on as typed.
    auto sheet = makeRestoreSheet({RestoreKeyPlan::Kind::needsPassphrase, {}});
    sheet->passphraseField()->setText(QStringLiteral(" "));
    EXPECT_TRUE(sheet->primaryButton()->isEnabled());
    // The mode was never set and the restore is recorded directly as a merge, without the question
    // that a replace asks first.
    sheet->primaryAction();
    ASSERT_EQ(restores.size(), 1);
    EXPECT_EQ(restores.first().key, ArchiveKey::fromPassphrase(QStringLiteral(" ")));
    EXPECT_EQ(restores.first().mode, ImportMode::Merge);
}

TEST_F(BackupSheetsTests, ReplaceAsksFirstAndOnlyReplaceStartsTheRestore)
{
    auto sheet = makeRestoreSheet({RestoreKeyPlan::Kind::promptFree, ArchiveKey::none()});
    EXPECT_EQ(sheet->primaryButton()->title(), QStringLiteral("Restore"));
    sheet->setMode(ImportMode::Replace);
    EXPECT_EQ(sheet->primaryButton()->title(), QStringLiteral("Replace…"));
    EXPECT_EQ(sheet->modeSubtitle()->text(), QStringLiteral("Replaces your entire current history with the backup."));

    // Refusing comes first. The check in the second round that nothing was restored then proves
    // that the refusal started nothing, and the single restore after the loop must come from the
    // destructive button.
    for (const QMessageBox::ButtonRole answer : {QMessageBox::RejectRole, QMessageBox::DestructiveRole}) {
        sheet->primaryAction();
        QMessageBox* box = sheet->replaceConfirmation();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Replace your entire history?"));
        EXPECT_TRUE(restores.isEmpty());
        for (QAbstractButton* button : box->buttons()) {
            // Buttons are found by their role, so the test does not depend on their wording.
            if (box->buttonRole(button) == answer)
                button->click();
        }
        // Lets the answered box finish closing before the next round asks for a new one.
        settle();
    }
    ASSERT_EQ(restores.size(), 1);
    EXPECT_EQ(restores.first().mode, ImportMode::Replace);
}

TEST_F(BackupSheetsTests, ASuccessfulRestoreCallsOnRestoredOnceThenOffersDone)
{
    auto sheet = makeRestoreSheet({RestoreKeyPlan::Kind::promptFree, ArchiveKey::none()});
    sheet->primaryAction();
    EXPECT_FALSE(sheet->cancelButton()->isEnabled());
    EXPECT_FALSE(sheet->primaryButton()->isEnabled());
    HistoryBackups::RestoreResult result;
    // Only the added count is set, and the summary is expected to read as 3 added with zeros for
    // the rest.
    result.report.added = 3;
    result.mode = ImportMode::Merge;
    restoreOperation.finish(result);
    EXPECT_EQ(restoredCalls, 1);
    EXPECT_EQ(sheet->phase().kind, BackupPhase::Kind::success);
    EXPECT_EQ(sheet->statusRow()->messageLabel()->text(), BackupFlow::restoreSummary(3, 0, 0, ImportMode::Merge, 0));
    EXPECT_FALSE(sheet->cancelButton()->isVisibleTo(sheet.get()));
    EXPECT_EQ(sheet->primaryButton()->title(), QStringLiteral("Done"));
    EXPECT_TRUE(sheet->primaryButton()->isEnabled());
    // The same button now means Done. It must close the sheet without starting a second restore or
    // calling back again, which the counts below check.
    sheet->primaryButton()->click();
    settle();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(restoredCalls, 1);
    EXPECT_EQ(restores.size(), 1);
}

TEST_F(BackupSheetsTests, AFailedRestoreKeepsThePassphraseForAnotherTry)
{
    auto sheet = makeRestoreSheet({RestoreKeyPlan::Kind::needsPassphrase, {}});
    sheet->passphraseField()->setText(QStringLiteral("wrong"));
    sheet->primaryAction();
    // The wrong passphrase is reported only through the finished future. The callback stays
    // uncalled and the typed text stays in the field, so it can be corrected.
    restoreOperation.finish(StorageError::decryptionFailed());
    EXPECT_EQ(restoredCalls, 0);
    EXPECT_EQ(sheet->statusRow()->messageLabel()->text(), QStringLiteral("Wrong passphrase, or the file is damaged."));
    EXPECT_EQ(sheet->passphraseField()->text(), QStringLiteral("wrong"));
    EXPECT_TRUE(sheet->primaryButton()->isEnabled());
}

// The failure answers the passphrase it was tried with: typing into the field takes it away, so the sentence never
// stands beside a passphrase it was not said of. A failure without a passphrase field stays.
TEST_F(BackupSheetsTests, TypingIntoThePassphraseClearsTheFailureItAnswered)
{
    auto sheet = makeRestoreSheet({RestoreKeyPlan::Kind::needsPassphrase, {}});
    sheet->passphraseField()->setText(QStringLiteral("wrong"));
    sheet->primaryAction();
    restoreOperation.finish(StorageError::decryptionFailed());
    ASSERT_EQ(sheet->phase().kind, BackupPhase::Kind::failure);
    ASSERT_TRUE(sheet->statusRow()->isVisibleTo(sheet.get()));

    // A real key press and not `setText`, so the change arrives as typing does. The cursor stands
    // at the end after `setText`, hence "wrongx".
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(sheet->passphraseField(), &press);
    settle();
    EXPECT_EQ(sheet->passphraseField()->text(), QStringLiteral("wrongx"));
    EXPECT_EQ(sheet->phase(), BackupPhase::idle());
    EXPECT_FALSE(sheet->statusRow()->isVisibleTo(sheet.get()));
    EXPECT_TRUE(sheet->primaryButton()->isEnabled());
    EXPECT_EQ(sheet->focusWidget(), sheet->passphraseField()); // typing goes on where it was

    auto unreadable = makeRestoreSheet({RestoreKeyPlan::Kind::unreadable, {}});
    // This sheet does not show its passphrase field. Text put there must leave the failure
    // standing, as it is about the file and not about a passphrase.
    unreadable->passphraseField()->setText(QStringLiteral("typed anyway"));
    EXPECT_EQ(unreadable->phase().kind, BackupPhase::Kind::failure);
}

// A sheet waits for its owner to be on screen, however long that takes: presented before, it was mapped over a
// window that was not there and could stay off screen.
TEST_F(BackupSheetsTests, ASheetOpensOnlyOnceItsOwnerIsOnScreen)
{
    // An owner of its own, because the fixture's host has been shown since `SetUp`.
    QWidget owner;
    owner.resize(560, 560);
    // With this attribute `show()` creates the native window without putting it on screen. That
    // gives a window handle that exists but is not exposed, which the assertions below confirm
    // before the sheet is built.
    owner.setAttribute(Qt::WA_DontShowOnScreen); // shown, but not yet on screen
    owner.show();
    ASSERT_NE(owner.windowHandle(), nullptr);
    ASSERT_FALSE(owner.windowHandle()->isExposed());
    // Declared after `owner`, so it is destroyed first and the owner does not delete an object on
    // the stack.
    BackupRestoreSheet sheet(QStringLiteral("/backups/late.tovanelbak"), {}, {}, &owner);
    sheet.applyKeyPlan({RestoreKeyPlan::Kind::promptFree, ArchiveKey::none()});
    sheet.openOverOwner();
    // Longer than any grace period a fallback could give it.
    EXPECT_FALSE(waitUntil([&] { return sheet.isVisible(); }, 1500));

    // The attribute takes effect when the widget is shown, so the owner is hidden and shown again
    // after it is cleared.
    owner.hide();
    owner.setAttribute(Qt::WA_DontShowOnScreen, false);
    owner.show();
    EXPECT_TRUE(waitUntil([&] { return sheet.isVisible(); }));
    EXPECT_TRUE(owner.windowHandle()->isExposed());
}

TEST_F(BackupSheetsTests, TheKeyPlanComesFromThePoolForARealFile)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        RestoreKeyPlan::Kind expected;
    };
    const QByteArray magic("TVNLBAK1");
    // The length 3 is given because the bytes contain a zero, at which a plain C string would end.
    // The first two files differ only in their last byte, 2 against 1, yet must lead to different
    // plans.
    const Case cases[] = {
        {"plain", magic + QByteArray("\x01\x00\x02", 3), RestoreKeyPlan::Kind::promptFree},
        {"passphrase", magic + QByteArray("\x01\x00\x01", 3), RestoreKeyPlan::Kind::needsPassphrase},
        {"text file", QByteArray("just some notes\n"), RestoreKeyPlan::Kind::unreadable},
        {"empty", QByteArray(), RestoreKeyPlan::Kind::unreadable},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        // Every case uses the same path, and `Truncate` removes the bytes of the one before.
        const QString path = folder.filePath(QStringLiteral("x.tovanelbak"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing writes out what is still buffered, so the sheet reads the complete file.
        file.close();
        BackupRestoreServices services;
        // Has a key for kind 2 only and answers `nullopt` for the rest, as when no key is stored.
        services.storedArchiveKey = [](int kind) -> std::optional<ArchiveKey> {
            return kind == 2 ? std::optional(ArchiveKey::none()) : std::nullopt;
        };
        BackupRestoreSheet sheet(path, services, {}, &host);
        sheet.open();
        // No plan is applied here, so the sheet starts out probing and the loop runs until it has
        // found one. If none comes, the assertion ends the test before the kinds are compared.
        ASSERT_TRUE(waitUntil([&] { return sheet.keyPlan().kind != RestoreKeyPlan::Kind::probing; })) << c.name;
        EXPECT_EQ(sheet.keyPlan().kind, c.expected) << c.name;
        sheet.reject();
    }
}

} // namespace
