// The Storage tab's "Automatic backup" card on the real application: its switch turns scheduled backups on and writes
// a verified archive into the data folder's Backups at once, the status row counts it, "Back Up Now" adds one, and
// "Manage…" deletes one after its inline "Delete?". What the window shows is read off the screen.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "backup/BackupArchiveName.h"
#include "storage/archive/ArchiveEnvelope.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

QStringList archivesIn(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (BackupArchiveName::timestamp(name))
            names.append(name);
    }
    return names;
}

void clickAt(const QPoint& point)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
        QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// The lowest word read as `word` (buttons sit below titles and texts); with `exact`, only a word read exactly so
// ("Delete", not "Delete?"), the rightmost of a line.
std::optional<ScreenWord> lowestWord(const QList<ScreenWord>& words, const QString& word, bool exact = false)
{
    std::optional<ScreenWord> found;
    for (const ScreenWord& candidate : words) {
        const bool matches
            = exact ? candidate.text == word : lettersAndDigits(candidate.text) == lettersAndDigits(word);
        if (!matches)
            continue;
        if (!found || candidate.box.y() > found->box.bottom()
            || (candidate.box.y() >= found->box.y() - 4 && candidate.box.x() > found->box.x()))
            found = candidate;
    }
    return found;
}

class AutoBackupSettingsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) {
            GTEST_SKIP() << "needs trayer as the tray host";
        }
    }

    std::optional<quint64> waitForNewWindow(qint64 pid, const QList<quint64>& known, int timeoutMs = 10000)
    {
        std::optional<quint64> found;
        waitUntil(
            [&] {
                for (const quint64 window : visibleWindowsOf(pid)) {
                    if (window != m_icon && !known.contains(window)) {
                        found = window;
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return found;
    }

    // The settings window scrolled to its foot, where the automatic-backup card ends the Storage tab.
    QList<ScreenWord> readFoot(quint64 window, const QRect& area)
    {
        xdotool({QStringLiteral("windowactivate"), QString::number(window)});
        xdotool({QStringLiteral("mousemove"), QString::number(area.center().x()), QString::number(area.center().y())});
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("30"), QStringLiteral("5")});
        QThread::msleep(800);
        return readScreenWords(area);
    }

    quint64 m_icon = 0;
};

TEST_F(AutoBackupSettingsEndToEnd, TheSwitchBacksUpAtOnceAndTheCardCountsAddsAndDeletesArchives)
{
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    TovanelHome home;
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("settings backup one"), QStringLiteral("settings backup two")}));
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<quint64> windows = visibleWindowsOf(tovanel.pid());
            m_icon = windows.isEmpty() ? 0 : windows.first();
            return m_icon != 0;
        },
        15000))
        << "no status item in the tray";

    // The tray menu's "Settings…", then the Storage tab.
    const std::optional<QRect> icon = windowGeometry(m_icon);
    ASSERT_TRUE(icon.has_value());
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(icon->center().x()),
        QString::number(icon->center().y()), QStringLiteral("click"), QStringLiteral("3")});
    const std::optional<quint64> menu = waitForNewWindow(tovanel.pid(), {});
    ASSERT_TRUE(menu.has_value());
    QThread::msleep(300);
    const std::optional<QRect> menuArea = windowGeometry(*menu);
    ASSERT_TRUE(menuArea.has_value());
    const std::optional<ScreenWord> settings = lowestWord(readScreenWords(*menuArea), QStringLiteral("Settings"));
    ASSERT_TRUE(settings.has_value());
    clickAt(settings->box.center());
    const std::optional<quint64> window = waitForNewWindow(tovanel.pid(), {});
    ASSERT_TRUE(window.has_value()) << "no settings window";
    QThread::msleep(500);
    const std::optional<QRect> area = windowGeometry(*window);
    ASSERT_TRUE(area.has_value());
    const std::optional<ScreenWord> storage = lowestWord(readScreenWords(*area), QStringLiteral("Storage"));
    ASSERT_TRUE(storage.has_value());
    clickAt(storage->box.center());
    QThread::msleep(500);

    // The switch at the row's right end (20 + 12 in, 38 wide), level with the row's middle.
    QList<ScreenWord> words = readFoot(*window, *area);
    const std::optional<ScreenWord> title = lowestWord(words, QStringLiteral("Automatic"));
    ASSERT_TRUE(title.has_value()) << joinedWords(words).toStdString();
    clickAt(QPoint(area->right() - 20 - 12 - 19, title->box.center().y() + 8));
    const QRegularExpression succeeded(QStringLiteral("auto-backup succeeded: "));
    const int first = tovanel.waitForLine(succeeded, 60000);
    ASSERT_GE(first, 0) << tovanel.logText().toStdString();
    const QString folder = home.dataDirectory() + QStringLiteral("/Backups");
    QStringList archives = archivesIn(folder);
    ASSERT_EQ(archives.size(), 1);
    const auto probed = archive::probeFile(folder + u'/' + archives.first());
    ASSERT_TRUE(probed.has_value());
    EXPECT_EQ(probed->keyKind, static_cast<std::uint8_t>(archive::KeyKind::RawKey));

    // The status row counts it once the pool has listed the folder.
    EXPECT_TRUE(waitUntil(
        [&] {
            words = readFoot(*window, *area);
            return containsApproximately(
                lettersAndDigits(joinedWords(words)), QStringLiteral("tovanelmanaged1backup"), 2);
        },
        15000))
        << joinedWords(words).toStdString();

    // "Back Up Now" adds one.
    const std::optional<ScreenWord> now = lowestWord(words, QStringLiteral("Now"));
    ASSERT_TRUE(now.has_value()) << joinedWords(words).toStdString();
    clickAt(now->box.center());
    ASSERT_GE(tovanel.waitForLine(succeeded, 60000, first + 1), 0) << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return archivesIn(folder).size() == 2; }, 10000))
        << archivesIn(folder).join(u' ').toStdString();

    // "Manage…": a row's "Delete" asks first; the confirming "Delete" removes that file.
    words = readFoot(*window, *area);
    const std::optional<ScreenWord> manage = lowestWord(words, QStringLiteral("Manage"));
    ASSERT_TRUE(manage.has_value()) << joinedWords(words).toStdString();
    clickAt(manage->box.center());
    const std::optional<quint64> sheet = waitForNewWindow(tovanel.pid(), {*window});
    ASSERT_TRUE(sheet.has_value()) << "the manage sheet did not open";
    QThread::msleep(800);
    const std::optional<QRect> sheetArea = windowGeometry(*sheet);
    ASSERT_TRUE(sheetArea.has_value());
    QList<ScreenWord> sheetWords = readScreenWords(*sheetArea);
    const std::optional<ScreenWord> remove = lowestWord(sheetWords, QStringLiteral("Delete"), true);
    ASSERT_TRUE(remove.has_value()) << joinedWords(sheetWords).toStdString();
    clickAt(remove->box.center());
    QThread::msleep(400);
    EXPECT_EQ(archivesIn(folder).size(), 2); // nothing goes before the confirmation
    sheetWords = readScreenWords(*sheetArea);
    const std::optional<ScreenWord> confirm = lowestWord(sheetWords, QStringLiteral("Delete"), true);
    ASSERT_TRUE(confirm.has_value()) << joinedWords(sheetWords).toStdString();
    clickAt(confirm->box.center());
    EXPECT_TRUE(waitUntil([&] { return archivesIn(folder).size() == 1; }, 10000))
        << joinedWords(sheetWords).toStdString();

    ASSERT_TRUE(tovanel.terminate());
    EXPECT_EQ(tovanel.exitCode(), 0);
}

} // namespace
} // namespace tovanel::e2e
