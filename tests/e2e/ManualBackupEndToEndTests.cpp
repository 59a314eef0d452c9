// Backing up and restoring by hand on the real application, as a person does it: a file the desktop hands over that
// is no archive is refused on its restore sheet; "Back up…" in the Storage tab with a passphrase writes an archive
// through the save dialog and says "Backup saved to" its path; "Restore…" of it merges (a deleted clip comes back) and,
// after "Replace your entire history?", replaces; and once Tovanel is installed for the desktop, opening the archive
// from there reaches the running instance's restore sheet. A restore held on purpose shows that a collection saved in
// the popup meanwhile is refused with the restore's toast. What the sheets say is read off the screen or waited for in
// the diagnostic log.

#include "E2eCapture.h"
#include "E2eSheets.h"
#include "storage/archive/ArchiveEnvelope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

const QString kPassphrase = QStringLiteral("a long backup passphrase");
const QStringList kArchived {
    QStringLiteral("kept by hand one"), QStringLiteral("kept by hand two"), QStringLiteral("clip to bring back")};

// The texts of the history in the data folder (a plain database), sorted; empty when it cannot be read.
QStringList historyTexts(const TovanelHome& home)
{
    QStringList texts;
    for (const ClipboardEntry& entry : readHistory(home, nullptr, {true, false}).value_or(QList<ClipboardEntry>()))
        texts << entry.text;
    texts.sort();
    return texts;
}

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

QRegularExpression lineEndingWith(const QString& text)
{
    return QRegularExpression(QRegularExpression::escape(text) + u'$');
}

class ManualBackupEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }

    // Presses the primary button of the sheet and waits for its outcome in the log; the index of that line, or -1.
    int pressPrimary(TovanelProcess& tovanel, quint64 sheet, const QRegularExpression& outcome, int from)
    {
        const std::optional<QRect> area = windowGeometry(sheet);
        if (!area)
            return -1;
        clickAt(sheetPrimaryButton(*area));
        return tovanel.waitForLine(outcome, 60000, from);
    }

    // "Restore…" in the Storage tab, the archive named in the open dialog, and its restore sheet up with the
    // passphrase typed once the sheet has asked for it. The sheet's window, or absent.
    std::optional<quint64> openRestoreSheet(TovanelProcess& tovanel, quint64 settings, const QString& archive)
    {
        const std::optional<QRect> area = windowGeometry(settings);
        if (!area)
            return std::nullopt;
        const int from = tovanel.lines().size();
        const std::optional<QList<ScreenWord>> words = scrollUntil(settings, *area, [&](const QList<ScreenWord>& seen) {
            return highestWordRightOf(seen, QStringLiteral("Restore"), area->center().x()).has_value();
        });
        if (!words)
            return std::nullopt;
        clickAt(highestWordRightOf(*words, QStringLiteral("Restore"), area->center().x())->box.center());
        const std::optional<quint64> dialog
            = waitForWindowNamed(tovanel.pid(), QStringLiteral("Choose a Tovanel backup (.tovanelbak) to restore."));
        if (!dialog || !answerFileDialog(tovanel.pid(), *dialog, archive))
            return std::nullopt;
        if (tovanel.waitForLine(lineEndingWith(QStringLiteral("restore sheet: asks for the passphrase")), 30000, from)
            < 0)
            return std::nullopt;
        const std::optional<quint64> sheet = waitForWindowNamed(tovanel.pid(), QStringLiteral("Restore from Backup"));
        if (sheet)
            typeIntoWindow(*sheet, kPassphrase);
        return sheet;
    }
};

TEST_F(ManualBackupEndToEnd, BacksUpThenMergesAndReplacesThroughTheStorageTab)
{
    TovanelHome home;
    ASSERT_TRUE(seedTexts(home, kArchived));
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    // Restores wait at the adoption of their definitions until this file exists: the first one is held while the
    // popup is tried, the later ones run through.
    const QString releaseRestores = outside.filePath(QStringLiteral("release-restores"));
    QMap<QString, QString> environment = kPlainDiagnostics;
    environment.insert(QStringLiteral("TOVANEL_DIAG_HOLD_RESTORE"), releaseRestores);
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, environment);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();

    // A text file with the archives' extension, handed over as the desktop does: the settings window opens on the
    // Storage tab with its restore sheet, which cannot read it.
    const QString damaged = outside.filePath(QStringLiteral("x-not-an-archive.tovanelbak"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("only some notes, no archive\n");
    }
    TovanelProcess opener(home, kPlainDiagnostics);
    ASSERT_TRUE(opener.start({damaged}));
    ASSERT_TRUE(waitUntil([&] { return !opener.running(); }, 30000));
    const QString unreadable = QStringLiteral("Wrong passphrase, or the file is damaged.");
    ASSERT_GE(tovanel.waitForLine(lineEndingWith(QStringLiteral("restore sheet says: ") + unreadable), 30000), 0)
        << tovanel.logText().toStdString();
    std::optional<quint64> sheet = waitForWindowNamed(tovanel.pid(), QStringLiteral("Restore from Backup"));
    ASSERT_TRUE(sheet.has_value());
    // The sheet comes above the settings window it belongs to, with the keyboard.
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == sheet; }, 20000))
        << "the keyboard is with " << activeWindow().value_or(0) << ", not the sheet " << *sheet;
    QString seen;
    EXPECT_TRUE(waitUntil(
        [&] {
            seen = joinedWords(readScreenWords(windowGeometry(*sheet).value_or(QRect())));
            return containsApproximately(lettersAndDigits(seen), lettersAndDigits(unreadable), 3);
        },
        20000))
        << seen.toStdString();
    // "Cancel" closes it.
    ASSERT_TRUE(waitUntil(
        [&] {
            clickAt(sheetCancelButton(windowGeometry(*sheet).value_or(QRect())));
            return waitUntilWindowHidden(tovanel.pid(), *sheet, 2000);
        },
        20000));
    const std::optional<quint64> settingsWindow = waitForWindowNamed(tovanel.pid(), QStringLiteral("Tovanel Settings"));
    ASSERT_TRUE(settingsWindow.has_value()) << "the settings window stays";
    const quint64 settings = *settingsWindow;
    const std::optional<QRect> area = windowGeometry(settings);
    ASSERT_TRUE(area.has_value());

    // "Back up…" with a passphrase typed twice, then the save dialog's name.
    std::optional<QList<ScreenWord>> words = scrollUntil(settings, *area, [&](const QList<ScreenWord>& seenWords) {
        return highestWordRightOf(seenWords, QStringLiteral("Back"), area->center().x()).has_value();
    });
    ASSERT_TRUE(words.has_value()) << "no \"Back up…\" in the Storage tab";
    clickAt(highestWordRightOf(*words, QStringLiteral("Back"), area->center().x())->box.center());
    sheet = waitForWindowNamed(tovanel.pid(), QStringLiteral("Back Up History"));
    ASSERT_TRUE(sheet.has_value()) << "the export sheet did not open";
    typeIntoWindow(*sheet, kPassphrase);
    pressKeys(QStringLiteral("Tab"), 100);
    typeIntoWindow(*sheet, kPassphrase);
    const QString archive = outside.filePath(QStringLiteral("by-hand.tovanelbak"));
    clickAt(sheetPrimaryButton(windowGeometry(*sheet).value_or(QRect())));
    const std::optional<quint64> saveDialog = waitForNewWindow(tovanel.pid(), {settings, *sheet});
    ASSERT_TRUE(saveDialog.has_value()) << "no save dialog";
    ASSERT_TRUE(answerFileDialog(tovanel.pid(), *saveDialog, archive));
    ASSERT_GE(tovanel.waitForLine(
                  lineEndingWith(QStringLiteral("export sheet says: Backup saved to %1.").arg(archive)), 60000),
        0)
        << tovanel.logText().toStdString();
    QFile written(archive);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(8), QByteArray("TVNLBAK1"));
    const auto probed = archive::probeFile(archive);
    ASSERT_TRUE(probed.has_value());
    EXPECT_EQ(probed->keyKind, static_cast<std::uint8_t>(archive::KeyKind::Passphrase));
    // The sheet closes by itself a moment after saying so.
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *sheet, 20000));

    // A clip deleted in the popup comes back with "Restore…" and Merge.
    ASSERT_TRUE(source.activate());
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel.has_value()) << tovanel.logText().toStdString();
    pressKeys(QStringLiteral("ctrl+x"), 300);
    EXPECT_TRUE(waitUntil([&] { return !historyTexts(home).contains(kArchived.last()); }, 20000))
        << historyTexts(home).join(u',').toStdString();
    pressKeys(QStringLiteral("Escape"), 300);
    int from = tovanel.lines().size();
    sheet = openRestoreSheet(tovanel, settings, archive);
    ASSERT_TRUE(sheet.has_value()) << tovanel.logText().toStdString();
    ASSERT_GE(pressPrimary(
                  tovanel, *sheet, lineEndingWith(QStringLiteral("restore held until release-restores exists")), from),
        0)
        << tovanel.logText().toStdString();

    // While the restore runs, a collection saved in the popup is refused with the restore's toast.
    ASSERT_TRUE(source.activate());
    const std::optional<quint64> heldPanel = openPopup(tovanel);
    ASSERT_TRUE(heldPanel.has_value()) << tovanel.logText().toStdString();
    pressKeys(QStringLiteral("shift+ctrl+n"), 800);
    typeText(QStringLiteral("Held"), 400);
    QString toast;
    // The toast lasts under two seconds: each try saves again and reads the screen while it shows.
    EXPECT_TRUE(waitUntil(
        [&] {
            pressKeys(QStringLiteral("Return"), 300);
            toast = joinedWords(readScreenWords(windowGeometry(*heldPanel).value_or(QRect())));
            // Small amber type over the editor's backdrop reads poorly: "a backup" and "again" are enough here, where
            // nothing else says either.
            const QString letters = lettersAndDigits(toast);
            return containsApproximately(letters, QStringLiteral("abackup"), 1)
                && letters.contains(QStringLiteral("again"));
        },
        20000))
        << toast.toStdString();
    // Escape closes the editor, then the popup (the busy restore sheet refuses any Escape that reaches it).
    EXPECT_TRUE(waitUntil(
        [&] {
            pressKeys(QStringLiteral("Escape"), 300);
            return !visibleWindowsOf(tovanel.pid()).contains(*heldPanel);
        },
        20000));
    {
        QFile release(releaseRestores);
        ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    }
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("restore sheet says: Restored ")), 60000, from), 0)
        << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return historyTexts(home) == sorted(kArchived); }, 20000))
        << historyTexts(home).join(u',').toStdString();
    QFile collections(QDir(home.dataDirectory()).filePath(QStringLiteral("collections.json")));
    EXPECT_FALSE(collections.open(QIODevice::ReadOnly) && collections.readAll().contains("Held"))
        << "the refused collection was not saved";
    // The popup's going handed the keyboard back to the source window, which the window manager raised: it may lie
    // over the sheet's corner, so the sheet comes forward before its button is clicked.
    ASSERT_TRUE(activateWindow(*sheet));
    clickAt(sheetPrimaryButton(windowGeometry(*sheet).value_or(QRect()))); // "Done"
    ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *sheet, 20000));

    // A clip copied after the backup goes with Replace, once the question is answered.
    std::list<XclipCopy> copies;
    ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(QByteArray("copied after the backup")); }),
        QStringLiteral("CAPTURED kind=text"));
    ASSERT_TRUE(waitUntil([&] { return historyTexts(home).size() == kArchived.size() + 1; }, 20000));
    from = tovanel.lines().size();
    sheet = openRestoreSheet(tovanel, settings, archive);
    ASSERT_TRUE(sheet.has_value()) << tovanel.logText().toStdString();
    const std::optional<QRect> sheetArea = windowGeometry(*sheet);
    ASSERT_TRUE(sheetArea.has_value());
    const std::optional<ScreenWord> replaceSegment
        = lowestWord(readScreenWords(*sheetArea), QStringLiteral("Replace"), true);
    ASSERT_TRUE(replaceSegment.has_value());
    clickAt(replaceSegment->box.center());
    std::optional<quint64> question;
    ASSERT_TRUE(waitUntil(
        [&] {
            clickAt(sheetPrimaryButton(*sheetArea)); // "Replace…"
            question = waitForWindowNamed(tovanel.pid(), QStringLiteral("Replace your entire history?"), 3000);
            return question.has_value();
        },
        20000))
        << "no \"Replace your entire history?\"";
    const std::optional<QRect> questionArea = windowGeometry(*question);
    ASSERT_TRUE(questionArea.has_value());
    QList<ScreenWord> questionWords;
    ASSERT_TRUE(waitUntil(
        [&] {
            questionWords = readScreenWords(*questionArea);
            return containsApproximately(
                lettersAndDigits(joinedWords(questionWords)), QStringLiteral("replaceyourentirehistory"), 2);
        },
        20000))
        << joinedWords(questionWords).toStdString();
    EXPECT_EQ(historyTexts(home).size(), kArchived.size() + 1) << "nothing goes before the answer";
    const std::optional<ScreenWord> confirm = lowestWord(questionWords, QStringLiteral("Replace"), true);
    ASSERT_TRUE(confirm.has_value()) << joinedWords(questionWords).toStdString();
    clickAt(confirm->box.center());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("restore sheet says: Restored ")), 60000, from), 0)
        << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return historyTexts(home) == sorted(kArchived); }, 20000))
        << historyTexts(home).join(u',').toStdString();
    // The report's row has made the sheet taller since: "Done" is where the primary button is now.
    // The popup's going handed the keyboard back to the source window, which the window manager raised: it may lie
    // over the sheet's corner, so the sheet comes forward before its button is clicked.
    ASSERT_TRUE(activateWindow(*sheet));
    clickAt(sheetPrimaryButton(windowGeometry(*sheet).value_or(QRect()))); // "Done"
    ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *sheet, 20000));

    // Installed for the desktop into a folder of its own: the file type is known by its contents and opening the
    // archive there hands it to the running instance, whose restore sheet shows it.
    QTemporaryDir installed;
    const QString share = installed.filePath(QStringLiteral("share"));
    QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
    desktop.insert(QStringLiteral("XDG_DATA_HOME"), share);
    desktop.insert(QStringLiteral("XDG_CONFIG_HOME"), home.configHome());
    desktop.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.runtimeDirectory());
    desktop.insert(QStringLiteral("TOVANEL_DATA_DIR"), home.dataDirectory());
    desktop.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    desktop.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    desktop.insert(QStringLiteral("PATH"),
        installed.filePath(QStringLiteral("bin")) + u':' + desktop.value(QStringLiteral("PATH")));
    const QDir build = QFileInfo(QStringLiteral(TOVANEL_E2E_EXECUTABLE)).dir();
    desktop.insert(
        QStringLiteral("TOVANEL_BUILD_DIR"), QDir::cleanPath(build.absoluteFilePath(QStringLiteral("../.."))));
    const auto run = [&](const QString& program, const QStringList& arguments, QString* output = nullptr) {
        QProcess process;
        process.setProcessEnvironment(desktop);
        process.setWorkingDirectory(QStringLiteral(TOVANEL_E2E_SOURCE_DIR));
        process.start(program, arguments);
        const bool finished = process.waitForFinished(120000);
        if (output != nullptr)
            *output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    QString output;
    ASSERT_TRUE(run(QStringLiteral("bash"), {QStringLiteral("scripts/install.sh"), installed.path()}, &output))
        << output.toStdString();
    ASSERT_TRUE(
        run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), archive}, &output))
        << output.toStdString();
    EXPECT_EQ(output, QStringLiteral("application/x-tovanel-backup"));
    from = tovanel.lines().size();
    ASSERT_TRUE(run(QStringLiteral("xdg-open"), {archive}, &output)) << output.toStdString();
    EXPECT_GE(tovanel.waitForLine(lineEndingWith(QStringLiteral("restore sheet: by-hand.tovanelbak")), 30000, from), 0)
        << tovanel.logText().toStdString();

    ASSERT_TRUE(tovanel.terminate());
    EXPECT_EQ(tovanel.exitCode(), 0);
}

} // namespace
} // namespace tovanel::e2e
