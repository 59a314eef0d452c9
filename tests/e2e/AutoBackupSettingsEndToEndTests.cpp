// The Storage tab's "Automatic backup" card on the real application: its switch turns scheduled backups on and writes
// a verified archive into the data folder's Backups at once, the status row counts it, "Back Up Now" adds one, and
// "Manage…" deletes one after its inline "Delete?". What the window shows is read off the screen.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSheets.h"
#include "E2eSupport.h"
#include "backup/BackupArchiveName.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/archive/ArchiveEnvelope.h"
#include "storage/archive/ArchiveJobs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

// Lists the folder afresh on every call, so a polling test sees an archive arrive or go. Only
// names from which BackupArchiveName::timestamp reads a time count, which keeps other files out of
// the totals. A folder that does not exist yet gives an empty list.
QStringList archivesIn(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (BackupArchiveName::timestamp(name))
            names.append(name);
    }
    return names;
}

// Typed into both fields of the destination sheet, into the restore sheet when that asks, and used
// again to build the key that opens the archives. All of these must be the same text.
const QString kPassphrase = QStringLiteral("an own folder passphrase");

// The archives' file names in the folder that did not exist before (`known`).
QStringList newArchives(const QString& folder, const QStringList& known)
{
    QStringList names = archivesIn(folder);
    // Compares by name alone: with A known and A and B in the folder, B is left. An archive
    // rewritten under its old name would not count as new.
    names.removeIf([&](const QString& name) { return known.contains(name); });
    return names;
}

// The items an archive restores into an empty history (a plain database of its own), or absent with the reason.
std::optional<QList<ClipboardEntry>> restoredFrom(const QString& archive, const ArchiveKey& key, QString* why)
{
    // Declared before the store, so the store is destroyed first and the folder is removed only
    // after that.
    QTemporaryDir empty;
    auto store = SQLiteHistoryStore::create(
        empty.filePath(QStringLiteral("tovanel.sqlite")), std::nullopt, std::nullopt, std::nullopt);
    // On each failure path the reason goes into `why`, which the caller must supply; on success
    // `why` keeps its old text.
    if (!store) {
        *why = store.error().description();
        return std::nullopt;
    }
    // The definitions that travel beside the history are of no interest here, so the hook drops
    // them and reports success at once.
    auto noSidecars = [](const QMap<QString, QByteArray>&) { return QtFuture::makeReadyFuture(StorageResult<void>()); };
    auto restored = importArchive(*store.value(), archive, ImportMode::Replace, key, std::nullopt, noSidecars);
    waitUntil([&] { return restored.isFinished(); }, 60000);
    // The wait can run out, and result() on an unfinished future would block, so isFinished() is
    // asked first here, when choosing the reason, and again for the page below.
    if (!restored.isFinished() || !restored.result().ok()) {
        *why = restored.isFinished() ? restored.result().error().description() : QStringLiteral("no answer");
        return std::nullopt;
    }
    // The limit is far above the handful of items a test makes, so one page holds the whole
    // restored history.
    auto page = store.value()->loadPage(100000);
    waitUntil([&] { return page.isFinished(); }, 60000);
    if (!page.isFinished() || !page.result().ok()) {
        *why = QStringLiteral("the restored history cannot be read");
        return std::nullopt;
    }
    return page.result().value();
}

// The texts of the text items, sorted.
QStringList textsOf(const QList<ClipboardEntry>& entries)
{
    QStringList texts;
    for (const ClipboardEntry& entry : entries) {
        if (entry.kind == ClipboardContentType::Text)
            texts << entry.text;
    }
    // With both sides sorted, a restored history and the live one can be compared with ==,
    // whatever order their items come in. Duplicates stay in the list, so an item restored twice
    // shows as a difference.
    texts.sort();
    return texts;
}

// Counts by kind and not by content, which is enough here because the test copies a single image.
qsizetype imagesIn(const QList<ClipboardEntry>& entries)
{
    return std::count_if(entries.cbegin(), entries.cend(),
        [](const ClipboardEntry& entry) { return entry.kind == ClipboardContentType::Image; });
}

// The history in the data folder (a plain database), or nothing when it cannot be read.
QList<ClipboardEntry> historyOf(const TovanelHome& home)
{
    // A failed read looks the same as an empty history. The polling callers wait for a count above
    // zero, so such a read only costs them another round.
    return readHistory(home, nullptr, {true, false}).value_or(QList<ClipboardEntry>());
}

// Both tests go through openStorageTab first: it finds the tray icon and stores it in m_icon, and
// the later window searches rely on that to tell the icon from a newly opened window. readFoot
// then serves as the one way to look at the card, and switchOn builds on it.
class AutoBackupSettingsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            // Skipping in SetUp keeps the test body from running, so a machine without a desktop
            // or a tray host reports a skip and not a failure.
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) {
            GTEST_SKIP() << "needs trayer as the tray host";
        }
    }

    std::optional<quint64> waitForNewWindow(qint64 pid, const QList<quint64>& known, int timeoutMs = 10000)
    {
        // Adds the tray icon to the windows already known, so callers list just their own. The
        // e2e:: qualifier is needed: without it the name would find this member again and the call
        // would recurse.
        return e2e::waitForNewWindow(pid, QList<quint64>(known) << m_icon, timeoutMs);
    }

    // The settings window scrolled to its foot, where the automatic-backup card ends the Storage tab.
    QList<ScreenWord> readFoot(quint64 window, const QRect& area)
    {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
        // Wheel events go to the window under the pointer, so the pointer is put in the middle of
        // the settings window before scrolling.
        xdotool({QStringLiteral("mousemove"), QString::number(area.center().x()), QString::number(area.center().y())});
        // Button 5 is one wheel step down in X11. Thirty steps are meant to overshoot, since
        // scrolling stops at the foot anyway, and repeating the call on a page already at its foot
        // changes nothing.
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("30"), QStringLiteral("5")});
        // The wheel's scroll lands within a frame or two: read until two readings agree.
        QList<ScreenWord> words;
        waitUntil(
            [&] {
                const QList<ScreenWord> again = readScreenWords(area);
                // An empty reading never counts as settled. As `words` starts empty, at least two
                // readings are needed: the first fills it and the second must match.
                const bool settled = !again.isEmpty() && joinedWords(again) == joinedWords(words);
                words = again;
                return settled;
            },
            20000);
        // After the time limit this is simply the last reading, settled or not, so callers check
        // for the word they need before they click.
        return words;
    }

    // The tray menu's "Settings…", then the Storage tab: the settings window, or absent (with the reason failed).
    std::optional<quint64> openStorageTab(const TovanelProcess& tovanel)
    {
        if (!waitUntil(
                [&] {
                    const QList<quint64> windows = visibleWindowsOf(tovanel.pid());
                    // The first visible window of the process is taken for the icon. That holds
                    // only while Tovanel has no other window open, so this method has to run
                    // before anything else opens one.
                    m_icon = windows.isEmpty() ? 0 : windows.first();
                    return m_icon != 0;
                },
                15000)) {
            ADD_FAILURE() << "no status item in the tray";
            return std::nullopt;
        }
        const std::optional<QRect> icon = windowGeometry(m_icon);
        if (!icon)
            return std::nullopt;
        // Button 3 is the right button, which brings up the menu. The move is synchronous, so the
        // click cannot fall where the pointer was before.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(icon->center().x()),
            QString::number(icon->center().y()), QStringLiteral("click"), QStringLiteral("3")});
        const std::optional<quint64> menu = waitForNewWindow(tovanel.pid(), {});
        if (!menu) {
            ADD_FAILURE() << "no tray menu";
            return std::nullopt;
        }
        const std::optional<QRect> menuArea = windowGeometry(*menu);
        std::optional<ScreenWord> settings;
        waitUntil(
            [&] {
                // A window can be on the screen before its text is painted, so the menu is read
                // again until the word turns up. The same holds for the tab's name further down.
                settings = lowestWord(readScreenWords(menuArea.value_or(QRect())), QStringLiteral("Settings"));
                return settings.has_value();
            },
            20000);
        if (!settings) {
            ADD_FAILURE() << "no \"Settings…\" in the tray menu";
            return std::nullopt;
        }
        clickAt(settings->box.center());
        const std::optional<quint64> window = waitForNewWindow(tovanel.pid(), {});
        // Geometry is asked for only when a window came, so a missing window and a window without
        // geometry end in the same failure below.
        const std::optional<QRect> area = window ? windowGeometry(*window) : std::nullopt;
        if (!area) {
            ADD_FAILURE() << "no settings window";
            return std::nullopt;
        }
        std::optional<ScreenWord> storage;
        waitUntil(
            [&] {
                storage = lowestWord(readScreenWords(*area), QStringLiteral("Storage"));
                return storage.has_value();
            },
            20000);
        if (!storage) {
            ADD_FAILURE() << "no Storage tab";
            return std::nullopt;
        }
        // The check that follows reads through readFoot, so a successful call also leaves the page
        // scrolled to the card.
        clickAt(storage->box.center());
        // The tab is up once its automatic-backup card can be scrolled to.
        if (!waitUntil(
                [&] { return lowestWord(readFoot(*window, *area), QStringLiteral("Automatic")).has_value(); }, 20000)) {
            ADD_FAILURE() << "the Storage tab did not open";
            return std::nullopt;
        }
        return window;
    }

    // The switch at the card's first row (its right end, 20 + 12 in, 38 wide, level with the row's middle) turned
    // on; the index of the log line of the backup it runs at once, or -1.
    int switchOn(TovanelProcess& tovanel, quint64 window, const QRect& area)
    {
        const QList<ScreenWord> words = readFoot(window, area);
        const std::optional<ScreenWord> title = lowestWord(words, QStringLiteral("Automatic"));
        if (!title) {
            ADD_FAILURE() << joinedWords(words).toStdString();
            return -1;
        }
        // Noted before the click: the backup may log its line at once, and counting afterwards
        // could step over it. Starting here also keeps older success lines from matching.
        const int from = tovanel.lines().size();
        // 19 is half the switch's width, so the click lands on its middle. In a window whose left
        // edge is at 100 and which is 600 wide, right() is 699 and the click goes to x = 648. The
        // 8 pixels lead from the title's line down to the middle of the row.
        clickAt(QPoint(area.right() - 20 - 12 - 19, title->box.center().y() + 8));
        return tovanel.waitForLine(QRegularExpression(QStringLiteral("auto-backup succeeded: ")), 60000, from);
    }

    // Zero until openStorageTab has found the icon. Each new-window search of the fixture reads
    // it.
    quint64 m_icon = 0;
};

// Follows one managed folder through its archive count: 1 after the switch, 2 after "Back Up Now",
// still 2 while the deletion waits for its confirmation, and 1 at the end. The log tells when a
// backup is done, the folder tells what is there, and the screen supplies the places to click.
TEST_F(AutoBackupSettingsEndToEnd, TheSwitchBacksUpAtOnceAndTheCardCountsAddsAndDeletesArchives)
{
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    TovanelHome home;
    // The history is seeded before the process starts, so the application finds these items in its
    // database when it opens it.
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("settings backup one"), QStringLiteral("settings backup two")}));
    SourceWindow source(kPermittedName, kPermittedId);
    // Declared after `home`, so on any early return from a failed assertion the process object is
    // destroyed before the data folder's object.
    TovanelProcess tovanel(home);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    const std::optional<quint64> window = openStorageTab(tovanel);
    ASSERT_TRUE(window.has_value());
    const std::optional<QRect> area = windowGeometry(*window);
    ASSERT_TRUE(area.has_value());
    // The index is kept because the next wait for a success line has to begin after this one.
    const int first = switchOn(tovanel, *window, *area);
    ASSERT_GE(first, 0) << tovanel.logText().toStdString();
    const QRegularExpression succeeded(QStringLiteral("auto-backup succeeded: "));
    QList<ScreenWord> words;
    const QString folder = home.dataDirectory() + QStringLiteral("/Backups");
    QStringList archives = archivesIn(folder);
    // No polling here: the success line has been logged, so the archive is expected to be in place
    // already.
    ASSERT_EQ(archives.size(), 1);
    const auto probed = archive::probeFile(folder + u'/' + archives.first());
    ASSERT_TRUE(probed.has_value());
    // Nobody has typed a passphrase for the managed folder, so its archive must be sealed with a
    // raw key. The other test expects KeyKind::Passphrase for an own folder.
    EXPECT_EQ(probed->keyKind, static_cast<std::uint8_t>(archive::KeyKind::RawKey));

    // The status row counts it once the pool has listed the folder.
    EXPECT_TRUE(waitUntil(
        [&] {
            // Each round scrolls and reads again, and `words` keeps the last reading for the
            // search for "Now" below.
            words = readFoot(*window, *area);
            // Comparing letters and digits alone takes spaces and separators out of the question,
            // and the approximate match allows for characters misread from the screen.
            return containsApproximately(
                lettersAndDigits(joinedWords(words)), QStringLiteral("tovanelmanaged1backup"), 2);
        },
        20000))
        << joinedWords(words).toStdString();

    // "Back Up Now" adds one.
    const std::optional<ScreenWord> now = lowestWord(words, QStringLiteral("Now"));
    ASSERT_TRUE(now.has_value()) << joinedWords(words).toStdString();
    clickAt(now->box.center());
    // Starts one line after the first success. From `first` itself the old line would match again
    // and the wait would end before the new backup had run.
    ASSERT_GE(tovanel.waitForLine(succeeded, 60000, first + 1), 0) << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return archivesIn(folder).size() == 2; }, 20000))
        << archivesIn(folder).join(u' ').toStdString();

    // "Manage…": a row's "Delete" asks first; the confirming "Delete" removes that file.
    words = readFoot(*window, *area);
    const std::optional<ScreenWord> manage = lowestWord(words, QStringLiteral("Manage"));
    ASSERT_TRUE(manage.has_value()) << joinedWords(words).toStdString();
    clickAt(manage->box.center());
    // The settings window is named as known and the fixture adds the icon, so the sheet is what
    // remains to be found.
    const std::optional<quint64> sheet = waitForNewWindow(tovanel.pid(), {*window});
    ASSERT_TRUE(sheet.has_value()) << "the manage sheet did not open";
    // Lets the sheet come to rest, because its geometry is taken once and then serves both
    // readings.
    QThread::msleep(800);
    const std::optional<QRect> sheetArea = windowGeometry(*sheet);
    ASSERT_TRUE(sheetArea.has_value());
    QList<ScreenWord> sheetWords = readScreenWords(*sheetArea);
    const std::optional<ScreenWord> remove = lowestWord(sheetWords, QStringLiteral("Delete"), true);
    ASSERT_TRUE(remove.has_value()) << joinedWords(sheetWords).toStdString();
    clickAt(remove->box.center());
    QThread::msleep(400);
    // The pause before this check gives a deletion that wrongly skipped the question time to show
    // as a count of 1.
    EXPECT_EQ(archivesIn(folder).size(), 2); // nothing goes before the confirmation
    // The question changes what the row shows, so the confirming button is looked up in a new
    // reading and not at the old position.
    sheetWords = readScreenWords(*sheetArea);
    const std::optional<ScreenWord> confirm = lowestWord(sheetWords, QStringLiteral("Delete"), true);
    ASSERT_TRUE(confirm.has_value()) << joinedWords(sheetWords).toStdString();
    clickAt(confirm->box.center());
    EXPECT_TRUE(waitUntil([&] { return archivesIn(folder).size() == 1; }, 20000))
        << joinedWords(sheetWords).toStdString();

    ASSERT_TRUE(tovanel.terminate());
    // The exit code is read only after terminate() has succeeded, and zero shows that the
    // application quit in an orderly way.
    EXPECT_EQ(tovanel.exitCode(), 0);
}

// Takes one history with three texts and an image through an own folder: a first archive with
// everything, a second without the image, then a text deleted and brought back. Archives are
// checked by restoring them into a separate store with restoredFrom, so a wrong message on the
// screen cannot hide wrong contents.
TEST_F(AutoBackupSettingsEndToEnd, AnOwnFolderWithAPassphraseLeavesOutExcludedImagesAndRestoresAPickedBackup)
{
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    TovanelHome home;
    const QStringList texts {
        QStringLiteral("own folder one"), QStringLiteral("own folder two"), QStringLiteral("own folder three")};
    ASSERT_TRUE(seedTexts(home, texts));
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, kPlainDiagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    // Keeps the copying client alive to the end of the test. A std::list builds each one in place
    // and never moves it.
    std::list<XclipCopy> copies;
    ASSERT_EQ(
        copyVerdict(tovanel, [&] { copies.emplace_back(solidImage(80, 60, 0x3366aa), QStringLiteral("image/png")); }),
        QStringLiteral("CAPTURED kind=image"));
    // The log line comes from the capture, while the backup reads the stored history. Waiting for
    // the image in the database makes the later count of 1 in the archive meaningful.
    ASSERT_TRUE(waitUntil([&] { return imagesIn(historyOf(home)) == 1; }, 20000));
    const std::optional<quint64> opened = openStorageTab(tovanel);
    ASSERT_TRUE(opened.has_value());
    const quint64 window = *opened;
    const std::optional<QRect> area = windowGeometry(window);
    ASSERT_TRUE(area.has_value());
    ASSERT_GE(switchOn(tovanel, window, *area), 0) << tovanel.logText().toStdString();

    // "Change…" (the row under the switch), "Custom folder", "Choose Folder…" and the folder dialog; the passphrase
    // field has the keyboard then, Tab leads to its confirmation.
    QList<ScreenWord> words = readFoot(window, *area);
    // The title's place is the anchor for finding "Change…", as the same word may stand elsewhere
    // on the page.
    const std::optional<ScreenWord> title = lowestWord(words, QStringLiteral("Automatic"));
    ASSERT_TRUE(title.has_value()) << joinedWords(words).toStdString();
    std::optional<ScreenWord> change;
    for (const ScreenWord& word : words) {
        // Takes the topmost "change" that lies below the title and in the right half of the
        // window. With the title ending at y = 500, one at 480 is passed over, and 530 wins over
        // 590.
        if (lettersAndDigits(word.text) == QStringLiteral("change") && word.box.y() > title->box.bottom()
            && word.box.center().x() > area->center().x() && (!change || word.box.y() < change->box.y()))
            change = word;
    }
    ASSERT_TRUE(change.has_value()) << joinedWords(words).toStdString();
    clickAt(change->box.center());
    const std::optional<quint64> sheet = waitForWindowNamed(tovanel.pid(), QStringLiteral("Back Up To"));
    ASSERT_TRUE(sheet.has_value()) << "the destination sheet did not open";
    // Rows of the sheet slide in and out: a button is clicked once two readings find it at the same place.
    const auto clickInSheet = [&](const QString& label) {
        std::optional<ScreenWord> found;
        waitUntil(
            [&] {
                const std::optional<ScreenWord> again
                    = lowestWord(readScreenWords(windowGeometry(*sheet).value_or(QRect())), label);
                // Needs the label in two readings running with an equal box. `found` starts
                // absent, so the first reading never settles, and a label that vanishes in between
                // starts the count again.
                const bool settled = again && found && again->box == found->box;
                found = again;
                return settled;
            },
            20000);
        // If the time runs out while the label is visible but still moving, its last place is
        // clicked all the same; false comes back only when the last reading lacked it.
        if (found)
            clickAt(found->box.center());
        return found.has_value();
    };
    ASSERT_TRUE(clickInSheet(QStringLiteral("Custom"))) << "no \"Custom folder\"";
    ASSERT_TRUE(clickInSheet(QStringLiteral("Choose"))) << "no \"Choose Folder…\"";
    // Both open windows are listed as known, which leaves the folder dialog as the new one.
    const std::optional<quint64> dialog = waitForNewWindow(tovanel.pid(), {window, *sheet}, 20000);
    ASSERT_TRUE(dialog.has_value()) << "no folder dialog";
    // Removed with everything in it when this object goes out of scope, so the archives are
    // examined within this test.
    QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    ASSERT_TRUE(answerFileDialog(tovanel.pid(), *dialog, own.path()));
    // Each field is clicked by its placeholder before typing: under load the keyboard may still be elsewhere.
    QList<ScreenWord> sheetWords;
    std::optional<ScreenWord> passphraseField;
    std::optional<ScreenWord> confirmField;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<ScreenWord> again = readScreenWords(windowGeometry(*sheet).value_or(QRect()));
            // Two equal empty readings would pass this comparison, but the result below also
            // demands both fields.
            const bool settled = joinedWords(again) == joinedWords(sheetWords);
            sheetWords = again;
            confirmField = lowestWord(sheetWords, QStringLiteral("Confirm"));
            passphraseField.reset();
            // Looks for the lowest "passphrase" that ends more than 4 pixels above "Confirm". With
            // "Confirm" at y = 300, a word must end above 296, which rules out one on the
            // confirmation's own line; of words at 200 and 260 the one at 260 is taken, not a
            // mention higher up.
            for (const ScreenWord& word : sheetWords) {
                if (confirmField && lettersAndDigits(word.text) == QStringLiteral("passphrase")
                    && word.box.bottom() < confirmField->box.y() - 4
                    && (!passphraseField || word.box.y() > passphraseField->box.y()))
                    passphraseField = word;
            }
            return settled && passphraseField && confirmField;
        },
        30000))
        << joinedWords(sheetWords).toStdString();
    ASSERT_TRUE(activateWindow(*sheet));
    clickAt(passphraseField->box.center());
    typeIntoWindow(*sheet, kPassphrase);
    clickAt(confirmField->box.center());
    typeIntoWindow(*sheet, kPassphrase);
    // Taken again before each action whose log line is awaited, so that a line left by an earlier
    // step cannot satisfy the wait.
    int from = tovanel.lines().size();
    clickAt(sheetPrimaryButton(windowGeometry(*sheet).value_or(QRect()))); // "Save & Back Up"
    ASSERT_GE(
        tovanel.waitForLine(QRegularExpression(QStringLiteral("destination sheet says: Backup saved.$")), 60000, from),
        0)
        << joinedWords(readScreenWords(windowGeometry(*sheet).value_or(QRect()))).toStdString();
    // The settings window is read and clicked next, so the sheet has to be gone from above it.
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *sheet, 20000)) << "the sheet closes by itself";

    // The archive lies in the folder's "Tovanel Backups", sealed with the passphrase, which opens it: everything is in.
    const QString folder = own.filePath(QStringLiteral("Tovanel Backups"));
    const QStringList sealed = archivesIn(folder);
    ASSERT_EQ(sealed.size(), 1) << sealed.join(u' ').toStdString();
    const QString sealedPath = folder + u'/' + sealed.first();
    QFile sealedFile(sealedPath);
    ASSERT_TRUE(sealedFile.open(QIODevice::ReadOnly));
    // The first eight bytes are read straight from the file, without the passphrase: the archive's
    // mark stands in clear before the sealed contents.
    EXPECT_EQ(sealedFile.read(8), QByteArray("TVNLBAK1"));
    const auto probed = archive::probeFile(sealedPath);
    ASSERT_TRUE(probed.has_value());
    EXPECT_EQ(probed->keyKind, static_cast<std::uint8_t>(archive::KeyKind::Passphrase));
    // The key is built from the same text that was typed, so a slip in the typing would show here
    // as an archive that does not open.
    std::optional<QList<ClipboardEntry>> restored
        = restoredFrom(sealedPath, ArchiveKey::fromPassphrase(kPassphrase), &why);
    ASSERT_TRUE(restored.has_value()) << why.toStdString();
    // The live history is the measure, not the seeded list, so anything the archive lost or added
    // against the database shows up.
    EXPECT_EQ(textsOf(*restored), textsOf(historyOf(home)));
    EXPECT_EQ(imagesIn(*restored), 1);

    // "Edit…", "Image" and "Done": the next "Back Up Now" leaves the image out and keeps the texts.
    words = readFoot(window, *area);
    const std::optional<ScreenWord> edit = lowestWord(words, QStringLiteral("Edit"));
    ASSERT_TRUE(edit.has_value()) << joinedWords(words).toStdString();
    clickAt(edit->box.center());
    // The destination sheet is hidden by now, so the settings window is the only one to name as
    // known.
    const std::optional<quint64> included = waitForNewWindow(tovanel.pid(), {window}, 20000);
    ASSERT_TRUE(included.has_value()) << "the what's-included sheet did not open";
    std::optional<ScreenWord> image;
    ASSERT_TRUE(waitUntil(
        [&] {
            image = lowestWord(readScreenWords(windowGeometry(*included).value_or(QRect())), QStringLiteral("Image"));
            return image.has_value();
        },
        20000));
    clickAt(image->box.center());
    ASSERT_TRUE(waitUntil(
        [&] {
            // A click can miss while the sheet's rows are still moving. Each round therefore finds
            // the button anew, clicks and allows two seconds for the sheet to hide; the loop ends
            // as soon as it has.
            clickAt(sheetPrimaryButton(windowGeometry(*included).value_or(QRect()))); // "Done"
            return waitUntilWindowHidden(tovanel.pid(), *included, 2000);
        },
        20000));
    words = readFoot(window, *area);
    const std::optional<ScreenWord> now = lowestWord(words, QStringLiteral("Now"));
    ASSERT_TRUE(now.has_value()) << joinedWords(words).toStdString();
    from = tovanel.lines().size();
    clickAt(now->box.center());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("auto-backup succeeded: ")), 60000, from), 0)
        << tovanel.logText().toStdString();
    QStringList added;
    ASSERT_TRUE(waitUntil(
        [&] {
            // `sealed` holds the first archive's name, so exactly one name must be left over, and
            // that is the one to open.
            added = newArchives(folder, sealed);
            return added.size() == 1;
        },
        20000))
        << added.join(u' ').toStdString();
    restored = restoredFrom(folder + u'/' + added.first(), ArchiveKey::fromPassphrase(kPassphrase), &why);
    ASSERT_TRUE(restored.has_value()) << why.toStdString();
    EXPECT_EQ(textsOf(*restored), textsOf(historyOf(home)));
    EXPECT_EQ(imagesIn(*restored), 0);

    // A text deleted in the popup (the row under the image) comes back from the picker's first backup by Merge.
    const QStringList before = textsOf(historyOf(home));
    // Three texts must be there before one is deleted. This also rules out an unreadable database,
    // which would give an empty list.
    ASSERT_EQ(before.size(), texts.size());
    // Puts another client's window in front before the popup opens, so the keys that follow are
    // not meant for the settings window.
    ASSERT_TRUE(source.activate());
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel.has_value()) << tovanel.logText().toStdString();
    // The image was copied last and heads the list, so one step down reaches a text; deleting
    // without it would take the image.
    pressKeys(QStringLiteral("Down"), 300);
    pressKeys(QStringLiteral("ctrl+x"), 300);
    QStringList after;
    ASSERT_TRUE(waitUntil(
        [&] {
            after = textsOf(historyOf(home));
            // Waits for exactly one text fewer, here 2 after 3, since the deletion reaches the
            // database some time after the key press.
            return after.size() == before.size() - 1;
        },
        20000))
        << after.join(u',').toStdString();
    pressKeys(QStringLiteral("Escape"), 300);
    QStringList deleted = before;
    // Works out which text went by comparing the two lists, so the test need not assume which
    // seeded text lay under the image.
    deleted.removeIf([&](const QString& text) { return after.contains(text); });
    ASSERT_EQ(deleted.size(), 1);

    words = readFoot(window, *area);
    const std::optional<ScreenWord> restore = lowestWord(words, QStringLiteral("Restore"));
    ASSERT_TRUE(restore.has_value()) << joinedWords(words).toStdString();
    clickAt(restore->box.center());
    // This title and the later sheet's differ only in the capital F of "From", so the spelling of
    // both must be kept exactly.
    const std::optional<quint64> picker = waitForWindowNamed(tovanel.pid(), QStringLiteral("Restore From Backup"));
    ASSERT_TRUE(picker.has_value()) << "the picker did not open";
    // Its first row: the highest words between the subtitle ("Pick a backup …") and "Cancel", once listed.
    std::optional<ScreenWord> row;
    QList<ScreenWord> pickerWords;
    ASSERT_TRUE(waitUntil(
        [&] {
            pickerWords = readScreenWords(windowGeometry(*picker).value_or(QRect()));
            const std::optional<ScreenWord> pick = lowestWord(pickerWords, QStringLiteral("Pick"));
            const std::optional<ScreenWord> cancel = lowestWord(pickerWords, QStringLiteral("Cancel"));
            if (!pick || !cancel)
                return false;
            // Cleared in every round, so a place found in an earlier reading is never clicked
            // after the list has changed.
            row.reset();
            for (const ScreenWord& word : pickerWords) {
                // With the subtitle ending at y = 120 and "Cancel" starting at 400, a word must
                // start below 124 and end above 396, and the topmost such word wins. Either backup
                // would do for the restore, as both were made before the deletion and hold all
                // three texts.
                if (word.box.y() > pick->box.bottom() + 4 && word.box.bottom() < cancel->box.y() - 4
                    && (!row || word.box.y() < row->box.y()))
                    row = word;
            }
            return row.has_value();
        },
        30000))
        << joinedWords(pickerWords).toStdString();
    from = tovanel.lines().size();
    clickAt(row->box.center());
    // The application may or may not ask for the passphrase. The pattern accepts both answers, and
    // the index leads back to the line that tells which one it was.
    const int planned = tovanel.waitForLine(
        QRegularExpression(QStringLiteral("restore sheet: (asks for the passphrase|needs no passphrase)$")), 30000,
        from);
    ASSERT_GE(planned, 0) << tovanel.logText().toStdString();
    const std::optional<quint64> restoreSheet
        = waitForWindowNamed(tovanel.pid(), QStringLiteral("Restore from Backup"));
    ASSERT_TRUE(restoreSheet.has_value());
    // Typing only when asked matters: without a passphrase field the keys would go to whatever
    // else has the keyboard.
    if (tovanel.lines().at(planned).endsWith(QStringLiteral("asks for the passphrase")))
        typeIntoWindow(*restoreSheet, kPassphrase);
    clickAt(sheetPrimaryButton(windowGeometry(*restoreSheet).value_or(QRect()))); // "Restore" (Merge)
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("restore sheet says: Restored ")), 60000, from), 0)
        << tovanel.logText().toStdString();

    ASSERT_TRUE(tovanel.terminate());
    EXPECT_EQ(tovanel.exitCode(), 0);
    // Read after the application has quit, so this is what lies on the disk. Equal lists show that
    // the deleted text is back and that Merge did not double the two that had stayed.
    EXPECT_EQ(textsOf(historyOf(home)), before);
}

} // namespace
} // namespace tovanel::e2e
