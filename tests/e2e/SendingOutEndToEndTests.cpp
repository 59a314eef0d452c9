// Sending clips out of the real tovanel's popup on the test desktop: Ctrl+L hands a text clip's search address to
// the desktop's https handler (a recorder named in a test mimeapps.list) and hides the popup; Ctrl+Return opens the
// row actions menu at the selected row, Escape closes it and typing lands in the search field again; Ctrl+S writes
// the clip under its proposed dated name into the downloads folder.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "platform/Pasteboard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tovanel::e2e {
namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The file manager's stand-in on the desktop's session bus (tests/e2e/helpers/DBusStandIn.cpp): it answers ShowItems
// and prints every call it receives.
class FileManagerStandIn {
public:
    FileManagerStandIn()
    {
        m_process.start(QStringLiteral(TOVANEL_E2E_DBUS_STAND_IN), {QStringLiteral("file-manager")});
        m_ready = m_process.waitForStarted(5000) && waitUntil([&] { return output().contains("ready"); }, 5000);
    }
    ~FileManagerStandIn()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool ready() const { return m_ready; }
    QString output()
    {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output;
    }

private:
    QProcess m_process;
    QString m_output;
    bool m_ready = false;
};

class SendingOutEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            GTEST_SKIP() << "needs xdg-open (xdg-utils, scripts/install-deps.sh)";
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
        writeFile(home.configHome() + "/user-dirs.dirs",
            QStringLiteral("XDG_DOWNLOAD_DIR=\"%1\"\n").arg(scratch.filePath("Downloads")).toUtf8());
        QDir().mkpath(scratch.filePath("Downloads"));
    }

    QMap<QString, QString> environment() const
    {
        QMap<QString, QString> environment = recorders.environment();
        environment.insert(QStringLiteral("TOVANEL_DEBUG_ANCHOR"), QString(""));
        return environment;
    }

    // tovanel started, with one text clip copied and captured, the source window in front.
    bool launchWithClip(TovanelProcess& tovanel, SourceWindow& source, const QByteArray& text,
        const QString& target = QStringLiteral("UTF8_STRING"))
    {
        if (!source.started() || !tovanel.start()
            || tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000) < 0)
            return false;
        if (!source.offer({{target, text}}))
            return false;
        if (!waitUntil(
                [&] {
                    const auto history = readHistory(home);
                    return history && !history->isEmpty();
                },
                15000))
            return false;
        return source.activate();
    }

    // The popup, with a moment to settle once it has the keyboard.
    std::optional<quint64> openPopup(TovanelProcess& tovanel)
    {
        const std::optional<quint64> panel = e2e::openPopup(tovanel);
        QThread::msleep(400);
        return panel;
    }

    // Ctrl+S on three clips or files: the folder dialog comes, its default button reads `button` (as the screen's
    // words, letters and digits only), and Return saves the three into the downloads folder it starts in.
    void saveThroughTheFolderDialog(TovanelProcess& tovanel, quint64 panel, const QString& button)
    {
        const int from = static_cast<int>(tovanel.lines().size());
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
        ASSERT_GE(
            tovanel.waitForLine(QRegularExpression(QStringLiteral("saveToFile: count=3 folder-save")), 10000, from), 0)
            << tovanel.logText().toStdString();
        std::optional<quint64> dialog = waitForOtherWindowOf(tovanel.pid(), panel);
        ASSERT_TRUE(dialog);
        QThread::msleep(800);
        const std::optional<QRect> dialogFrame = windowGeometry(*dialog);
        ASSERT_TRUE(dialogFrame);
        const QString words = joinedWords(readScreenWords(*dialogFrame));
        EXPECT_TRUE(containsApproximately(lettersAndDigits(words), button, 1)) << words.toStdString();
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_GE(
            tovanel.waitForLine(QRegularExpression(QStringLiteral("saveToFile: saved=3 failed=0")), 10000, from), 0)
            << tovanel.logText().toStdString();
    }

    TovanelHome home;
    QTemporaryDir scratch;
    // The desktop's handlers: https and mailto links are recorded, not opened.
    LinkRecorders recorders {home};
};

TEST_F(SendingOutEndToEnd, CtrlLSearchesTheWebThroughTheHttpsHandlerAndHidesThePopup)
{
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchWithClip(tovanel, source, "zebra crossing")) << tovanel.logText().toStdString();
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();

    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+l")});
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("searchWeb: kind=text")), 5000), 0)
        << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_TRUE(waitUntil([&] { return !recorders.recorded("https").isEmpty(); }, 20000));
    EXPECT_EQ(recorders.recorded("https").trimmed(), "https://www.google.com/search?q=zebra%20crossing");
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(SendingOutEndToEnd, CtrlReturnOpensTheRowMenuAtTheRowAndEscapeGivesTheFieldTheKeyboardBack)
{
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchWithClip(tovanel, source, "zebra crossing")) << tovanel.logText().toStdString();
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    const std::optional<QRect> panelFrame = windowGeometry(*panel);
    ASSERT_TRUE(panelFrame);

    const int from = static_cast<int>(tovanel.lines().size());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Return")});
    const int line = tovanel.waitForLine(QRegularExpression(QStringLiteral("pop: acting=")), 5000, from);
    ASSERT_GE(line, 0) << tovanel.logText().toStdString();
    const QRegularExpressionMatch point
        = QRegularExpression(QStringLiteral("point=\\(([-0-9.]+), ([-0-9.]+)\\)")).match(tovanel.lines().at(line));
    ASSERT_TRUE(point.hasMatch());
    std::optional<quint64> menu = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(menu);
    QThread::msleep(300);
    const std::optional<QRect> menuFrame = windowGeometry(*menu);
    ASSERT_TRUE(menuFrame);
    // The one screen is 1080 high: the y-up point's y-down top is 1080 − y; the menu starts 16 in from the panel.
    EXPECT_NEAR(menuFrame->x(), panelFrame->x() + 16, 2);
    EXPECT_NEAR(menuFrame->x(), point.captured(1).toDouble(), 2);
    EXPECT_NEAR(menuFrame->y(), 1080 - point.captured(2).toDouble(), 2);
    EXPECT_GT(menuFrame->y(), panelFrame->y()) << "below the row, inside the panel's height";
    EXPECT_TRUE(
        findWord(readScreenWordsShowing(*menuFrame, QStringLiteral("Paste")), QStringLiteral("Paste")).has_value());

    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *menu));
    QThread::msleep(300);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "Escape closed only the menu";
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("giraffe")});
    QThread::msleep(400);
    EXPECT_TRUE(
        findWord(readScreenWordsShowing(*panelFrame, QStringLiteral("giraffe")), QStringLiteral("giraffe")).has_value())
        << joinedWords(readScreenWords(*panelFrame)).toStdString();

    // The menu's Copy (the fourth item: Open Details, Paste, Paste as Plain Text, Copy) fills the clipboard: tovanel
    // owns it afterwards (it offers text/plain, which the source window never did) with the clip's text.
    for (int i = 0; i < 7; ++i)
        xdotool({QStringLiteral("key"), QStringLiteral("BackSpace")});
    QThread::msleep(400);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Return")});
    ASSERT_TRUE(waitUntil([&] { return visibleWindowsOf(tovanel.pid()).size() > 1; }, 20000));
    QThread::msleep(300);
    for (int i = 0; i < 4; ++i)
        xdotool({QStringLiteral("key"), QStringLiteral("Down")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    const auto clipboard = [](const QString& target) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
            {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                target});
        return xclip.waitForFinished(5000) ? xclip.readAllStandardOutput() : QByteArray();
    };
    EXPECT_TRUE(waitUntil([&] { return clipboard(QStringLiteral("TARGETS")).contains("text/plain"); }, 20000))
        << clipboard(QStringLiteral("TARGETS")).constData();
    EXPECT_EQ(clipboard(QStringLiteral("UTF8_STRING")), "zebra crossing");
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(SendingOutEndToEnd, CtrlSWritesTheClipUnderItsDatedNameInTheDownloadsFolder)
{
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchWithClip(tovanel, source, "saved words")) << tovanel.logText().toStdString();
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();

    const int from = static_cast<int>(tovanel.lines().size());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    const int line
        = tovanel.waitForLine(QRegularExpression(QStringLiteral("saveToFile: count=1 kind=text")), 5000, from);
    ASSERT_GE(line, 0) << tovanel.logText().toStdString();
    const QString name = QRegularExpression(QStringLiteral("name=(.*)$")).match(tovanel.lines().at(line)).captured(1);
    EXPECT_TRUE(name.startsWith("Editor ")) << name.toStdString();
    // The dialog takes the keyboard with the name proposed; Return saves.
    QThread::msleep(1500);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("saveToFile: count=1 saved=1")), 10000, from), 0)
        << tovanel.logText().toStdString();
    EXPECT_EQ(readText(scratch.filePath("Downloads/" + name)), "saved words");
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "a save leaves the popup up";
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(SendingOutEndToEnd, ShiftCtrlSOpensThePickerAtTheRowItsCopyFillsTheClipboardAndEmailReachesTheMailHandler)
{
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchWithClip(tovanel, source, "shared words")) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    const std::optional<QRect> panelFrame = windowGeometry(*panel);
    ASSERT_TRUE(panelFrame);

    // The picker: beside the row, 16 in from the panel's left edge; Escape closes it and leaves the popup open.
    const auto picker = [&]() -> std::optional<quint64> {
        std::optional<quint64> found = waitForOtherWindowOf(tovanel.pid(), *panel);
        QThread::msleep(300);
        return found;
    };
    xdotool({QStringLiteral("key"), QStringLiteral("shift+ctrl+s")});
    std::optional<quint64> menu = picker();
    ASSERT_TRUE(menu) << tovanel.logText().toStdString();
    const std::optional<QRect> menuFrame = windowGeometry(*menu);
    ASSERT_TRUE(menuFrame);
    EXPECT_NEAR(menuFrame->x(), panelFrame->x() + 16, 2);
    EXPECT_GT(menuFrame->y(), panelFrame->y());
    const QString words = joinedWords(readScreenWordsShowing(*menuFrame, QStringLiteral("Email")));
    EXPECT_TRUE(words.contains("Copy")) << words.toStdString();
    EXPECT_TRUE(words.contains("Email")) << "a mailto handler exists: " << words.toStdString();
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *menu));
    QThread::msleep(300);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "cancelling keeps the popup";

    // Copy: the clipboard holds the clip and the popup hides.
    xdotool({QStringLiteral("key"), QStringLiteral("shift+ctrl+s")});
    menu = picker();
    ASSERT_TRUE(menu);
    xdotool({QStringLiteral("key"), QStringLiteral("Down")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    // tovanel owns the clipboard now (it offers text/plain, which the source window never did).
    const auto clipboard = [](const QString& target) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
            {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                target});
        return xclip.waitForFinished(5000) ? xclip.readAllStandardOutput() : QByteArray();
    };
    EXPECT_TRUE(waitUntil([&] { return clipboard(QStringLiteral("TARGETS")).contains("text/plain"); }, 20000));
    EXPECT_EQ(clipboard(QStringLiteral("UTF8_STRING")), "shared words");

    // Send by Email…: xdg-email hands the body to the mailto handler.
    ASSERT_TRUE(source.activate());
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    xdotool({QStringLiteral("key"), QStringLiteral("shift+ctrl+s")});
    menu = picker();
    ASSERT_TRUE(menu);
    xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    const auto mail = [&] { return recorders.recorded("mailto"); };
    EXPECT_TRUE(waitUntil([&] { return !mail().isEmpty(); }, 20000)) << tovanel.logText().toStdString();
    EXPECT_TRUE(mail().startsWith("mailto:")) << mail().toStdString();
    EXPECT_TRUE(mail().contains("body=shared%20words")) << mail().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(SendingOutEndToEnd, CtrlLShowsAFileThroughTheFileManagerAndAMovedFileIsReported)
{
    FileManagerStandIn fileManager;
    ASSERT_TRUE(fileManager.ready());
    const QString present = scratch.filePath("shown file.txt");
    writeFile(present, "x");
    const QString moved = scratch.filePath("moved.txt");
    writeFile(moved, "x");

    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchWithClip(
        tovanel, source, QUrl::fromLocalFile(moved).toEncoded() + "\r\n", QStringLiteral("text/uri-list")))
        << tovanel.logText().toStdString();
    ASSERT_TRUE(source.offer({{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(present).toEncoded() + "\r\n"}}));
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto history = readHistory(home);
            return history && history->size() == 2;
        },
        20000));
    ASSERT_TRUE(source.activate());

    // The older clip's file was moved: the toast, and the popup stays.
    ASSERT_TRUE(QFile::remove(moved));
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    const QRect frame = windowGeometry(*panel).value_or(QRect());
    xdotool({QStringLiteral("key"), QStringLiteral("Down")});
    QThread::msleep(300);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+l")});
    QThread::msleep(600);
    const QString words = joinedWords(readScreenWords(frame));
    EXPECT_TRUE(containsApproximately(lettersAndDigits(words), QStringLiteral("cantfindthatfile"), 2))
        << words.toStdString();
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << tovanel.logText().toStdString();
    EXPECT_FALSE(fileManager.output().contains("ShowItems"));

    // The newest clip, the present file: the file manager is asked to show it and the popup hides.
    xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    QThread::msleep(300);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+l")});
    EXPECT_TRUE(waitUntil([&] { return fileManager.output().contains("ShowItems"); }, 20000))
        << tovanel.logText().toStdString();
    EXPECT_TRUE(fileManager.output().contains(QUrl::fromLocalFile(present).toString(QUrl::FullyEncoded)))
        << fileManager.output().toStdString();
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(SendingOutEndToEnd, WithThreeMarksCtrlSSavesIntoTheFolderBesideWhatIsThere)
{
    const QString downloads = scratch.filePath("Downloads");
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchWithClip(tovanel, source, "first")) << tovanel.logText().toStdString();
    for (const QByteArray& text : {QByteArray("second"), QByteArray("third")}) {
        ASSERT_TRUE(source.offer({{QStringLiteral("UTF8_STRING"), text}}));
        QThread::msleep(1100); // a second apart, so their dated names differ
    }
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto history = readHistory(home);
            return history && history->size() == 3;
        },
        20000));
    const std::optional<QList<ClipboardEntry>> history = readHistory(home);
    ASSERT_TRUE(history);
    ASSERT_TRUE(source.activate());
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    // What the folder holds already stays.
    writeFile(downloads + "/notes.txt", "old");

    xdotool({QStringLiteral("key"), QStringLiteral("shift+Down")});
    xdotool({QStringLiteral("key"), QStringLiteral("shift+Down")});
    QThread::msleep(300);
    saveThroughTheFolderDialog(tovanel, *panel, QStringLiteral("save3clips"));
    if (HasFatalFailure())
        return;
    QStringList written = QDir(downloads).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written.size(), 4) << written.join(", ").toStdString();
    EXPECT_EQ(readText(downloads + "/notes.txt"), "old");
    QStringList contents;
    for (const QString& name : written) {
        if (name != "notes.txt")
            contents.append(readText(downloads + "/" + name));
    }
    contents.sort();
    EXPECT_EQ(contents, (QStringList {"first", "second", "third"}));
    EXPECT_TRUE(tovanel.terminate());
}

// A copy of three files, two of one name: on its page Ctrl+S asks for a folder for the three files and writes every
// one into it, byte for byte, the clashing name numbered.
TEST_F(SendingOutEndToEnd, OnAThreeFilePageCtrlSSavesEveryFileIntoTheFolder)
{
    const QString downloads = scratch.filePath("Downloads");
    const QByteArray root = QFile::encodeName(scratch.filePath("copied"));
    const QList<QByteArray> paths {root + "/a/plan.txt", root + "/b/plan.txt", root + "/caf\xC3\xA9 notes.txt"};
    QList<QUrl> urls;
    for (const QByteArray& path : paths) {
        QDir().mkpath(QFile::decodeName(path.left(path.lastIndexOf('/'))));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, path.constData(), size_t(path.size())), path.size());
        ::close(fd);
        urls.append(QUrl::fromEncoded("file://" + path.toPercentEncoding("/")));
    }
    SourceWindow source(QStringLiteral("Files"), QStringLiteral("org.example.Files"));
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchWithClip(tovanel, source, Pasteboard::uriListBytes(urls), QStringLiteral("text/uri-list")))
        << tovanel.logText().toStdString();
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    xdotool({QStringLiteral("key"), QStringLiteral("Right")});
    QThread::msleep(600);

    saveThroughTheFolderDialog(tovanel, *panel, QStringLiteral("save3files"));
    if (HasFatalFailure())
        return;
    const QByteArray folder = QFile::encodeName(downloads);
    const QList<std::pair<QByteArray, QByteArray>> expected {
        {"plan.txt", paths.at(0)}, {"plan 2.txt", paths.at(1)}, {"caf\xC3\xA9 notes.txt", paths.at(2)}};
    for (const auto& [name, contents] : expected) {
        const int fd = ::open((folder + '/' + name).constData(), O_RDONLY);
        EXPECT_GE(fd, 0) << name.constData();
        QByteArray bytes(contents.size() + 1, '\0');
        const ssize_t got = fd >= 0 ? ::read(fd, bytes.data(), size_t(bytes.size())) : -1;
        if (fd >= 0)
            ::close(fd);
        EXPECT_EQ(bytes.left(std::max<ssize_t>(got, 0)), contents) << name.constData();
    }
    EXPECT_TRUE(tovanel.terminate());
}

// A file whose name is not UTF-8, chosen by keys in a several-file item's list: Ctrl+L has the file manager show it by
// a URI that carries the name's bytes, and Send by Email… attaches every file of the item, that one by the same bytes
// on xdg-email's command line, which writes them percent-encoded into the mailto address.
TEST_F(SendingOutEndToEnd, AFileWhoseNameIsNotUtf8IsRevealedAndMailedByItsBytes)
{
    FileManagerStandIn fileManager;
    ASSERT_TRUE(fileManager.ready());
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    const std::unique_ptr<SeededFiles> files = seedFileItem(home, scratch.path(), 3);
    ASSERT_TRUE(files);
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000), 0)
        << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    // The second file, "caf\xE9 1", Latin-1, as a URI carries it.
    const QString encoded = QStringLiteral("caf%E9%201");
    for (const char* key : {"Right", "Tab", "Down"}) {
        xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
        QThread::msleep(300);
    }
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+l")});
    EXPECT_TRUE(waitUntil([&] { return fileManager.output().contains("ShowItems"); }, 20000))
        << tovanel.logText().toStdString();
    EXPECT_TRUE(fileManager.output().contains(encoded)) << fileManager.output().toStdString();
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));

    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    xdotool({QStringLiteral("key"), QStringLiteral("Right")});
    QThread::msleep(300);
    xdotool({QStringLiteral("key"), QStringLiteral("shift+ctrl+s")});
    const std::optional<quint64> menu = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(menu) << tovanel.logText().toStdString();
    QThread::msleep(300);
    xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    const auto mail = [&] { return recorders.recorded("mailto"); };
    EXPECT_TRUE(waitUntil([&] { return mail().count(QStringLiteral("attach=")) == 3; }, 20000))
        << mail().toStdString() << tovanel.logText().toStdString();
    EXPECT_TRUE(mail().contains(encoded)) << mail().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(SendingOutEndToEnd, DownThenCtrlReturnAtOnceOpensTheMenuAtTheNewRow)
{
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchWithClip(tovanel, source, "older")) << tovanel.logText().toStdString();
    ASSERT_TRUE(source.offer({{QStringLiteral("UTF8_STRING"), QByteArray("newer")}}));
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto history = readHistory(home);
            return history && history->size() == 2;
        },
        20000));
    ASSERT_TRUE(source.activate());
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    const auto menuTop = [&](const QString& keys) -> std::optional<int> {
        xdotool(QStringList {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")} + keys.split(' '));
        std::optional<quint64> menu = waitForOtherWindowOf(tovanel.pid(), *panel);
        if (!menu)
            return std::nullopt;
        QThread::msleep(300);
        const std::optional<QRect> frame = windowGeometry(*menu);
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        waitUntilWindowHidden(tovanel.pid(), *menu);
        QThread::msleep(300);
        return frame ? std::optional<int>(frame->y()) : std::nullopt;
    };
    const std::optional<int> first = menuTop(QStringLiteral("ctrl+Return"));
    xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    QThread::msleep(300);
    const std::optional<int> second = menuTop(QStringLiteral("Down ctrl+Return"));
    ASSERT_TRUE(first && second) << tovanel.logText().toStdString();
    EXPECT_EQ(*second - *first, 32) << "one row further down";
    EXPECT_TRUE(tovanel.terminate());
}

// The row actions menu in the popup for a text clip, a file clip and three marked clips, and the share picker, light
// and dark; with TOVANEL_E2E_SCREENSHOTS set each reading of the screen is kept there for a look.
TEST_F(SendingOutEndToEnd, TheMenusInThePopupLightAndDark)
{
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        TovanelHome themed;
        themed.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
        themed.setDefault(QStringLiteral("theme"), DefaultsValue(QString::fromLatin1(theme)));
        SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
        TovanelProcess tovanel(themed, environment());
        ASSERT_TRUE(source.started() && tovanel.start());
        ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000), 0);
        const QList<std::pair<QString, QByteArray>> copies {{QStringLiteral("UTF8_STRING"), "A third clip"},
            {QStringLiteral("text/uri-list"), "file:///etc/hostname\r\n"},
            {QStringLiteral("UTF8_STRING"), "Meeting notes for Thursday"}};
        for (qsizetype i = 0; i < copies.size(); ++i) {
            ASSERT_TRUE(source.offer({copies[i]}));
            ASSERT_TRUE(waitUntil(
                [&] {
                    const auto history = readHistory(themed);
                    return history && history->size() == i + 1;
                },
                20000));
        }
        ASSERT_TRUE(source.activate());
        const std::optional<quint64> panel = e2e::openPopup(tovanel);
        ASSERT_TRUE(panel);
        QThread::msleep(500);
        const QRect panelFrame = windowGeometry(*panel).value_or(QRect());

        // Opens a menu with the keys, reads the panel with the menu over it, and closes the menu.
        const auto look = [&](const QString& keys, const QString& word) {
            xdotool({QStringLiteral("key"), keys});
            std::optional<quint64> menu = waitForOtherWindowOf(tovanel.pid(), *panel);
            ASSERT_TRUE(menu) << keys.toStdString();
            QThread::msleep(400);
            const QRect menuFrame = windowGeometry(*menu).value_or(QRect());
            // The panel with the menu over it is kept for a look; the menu alone is read.
            if (qEnvironmentVariableIsSet("TOVANEL_E2E_SCREENSHOTS"))
                readScreenWords(panelFrame.united(menuFrame));
            // Reading is slow on a busy machine: the dark pass only checks that each menu opens.
            if (QLatin1String(theme) == QLatin1String("light")) {
                const QString words = joinedWords(readScreenWords(menuFrame));
                EXPECT_TRUE(words.contains(word)) << words.toStdString();
            }
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            waitUntilWindowHidden(tovanel.pid(), *menu);
            QThread::msleep(300);
        };
        look(QStringLiteral("ctrl+Return"), QStringLiteral("Search web"));
        xdotool({QStringLiteral("key"), QStringLiteral("Down")});
        QThread::msleep(300);
        look(QStringLiteral("ctrl+Return"), QStringLiteral("File Manager"));
        xdotool({QStringLiteral("key"), QStringLiteral("Up")});
        xdotool({QStringLiteral("key"), QStringLiteral("shift+Down")});
        xdotool({QStringLiteral("key"), QStringLiteral("shift+Down")});
        QThread::msleep(300);
        look(QStringLiteral("ctrl+Return"), QStringLiteral("3 Clips"));
        look(QStringLiteral("shift+ctrl+s"), QStringLiteral("Copy"));
        EXPECT_TRUE(tovanel.terminate());
    }
}

// On the grid the row actions menu hangs from the selected tile and the share picker points at the tile's left edge,
// halfway down; on an item's page the picker hangs from the top bar's Share button. Light and dark; with
// TOVANEL_E2E_SCREENSHOTS set the panel with each menu over it is kept there for a look.
TEST_F(SendingOutEndToEnd, OnTheGridTheMenusOpenAtTheTileAndOnAPageThePickerUnderTheShareButton)
{
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        TovanelHome themed;
        themed.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
        themed.setDefault(QStringLiteral("theme"), DefaultsValue(QString::fromLatin1(theme)));
        QList<ClipboardEntry> colours;
        for (const char* hex : {"#2255cc", "#22aa55", "#cc3322", "#ddbb11"}) {
            ClipboardEntry colour;
            colour.kind = ClipboardContentType::Color;
            colour.text = QString::fromLatin1(hex);
            colours.append(colour);
        }
        ASSERT_TRUE(seedEntries(themed, colours));
        QMap<QString, QString> plain = environment();
        plain.insert(QStringLiteral("TOVANEL_ATREST"), QStringLiteral("0"));
        TovanelProcess tovanel(themed, plain);
        ASSERT_TRUE(tovanel.start());
        ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000), 0);
        const std::optional<quint64> panel = openPopup(tovanel);
        ASSERT_TRUE(panel) << tovanel.logText().toStdString();
        const QRect panelFrame = windowGeometry(*panel).value_or(QRect());

        // The colours as tiles, the second one selected: where the grid says that tile is in the window.
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+r")});
        QThread::msleep(300);
        const int from = static_cast<int>(tovanel.lines().size());
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+g")});
        QThread::msleep(400);
        xdotool({QStringLiteral("key"), QStringLiteral("Right")});
        const int line = tovanel.waitForLine(
            QRegularExpression(QStringLiteral("selected position=1 x=(\\d+) y=(\\d+) w=(\\d+) h=(\\d+)")), 10000, from);
        ASSERT_GE(line, 0) << tovanel.logText().toStdString();
        const QRegularExpressionMatch tile
            = QRegularExpression(QStringLiteral("x=(\\d+) y=(\\d+) w=(\\d+) h=(\\d+)")).match(tovanel.lines().at(line));
        const QRect tileOnScreen(panelFrame.x() + tile.captured(1).toInt(), panelFrame.y() + tile.captured(2).toInt(),
            tile.captured(3).toInt(), tile.captured(4).toInt());

        // Opens a menu with the keys and gives its frame, keeping a picture of it over the panel; Escape closes it.
        const auto menuFrame = [&](const QString& keys) -> QRect {
            xdotool({QStringLiteral("key"), keys});
            const std::optional<quint64> menu = waitForOtherWindowOf(tovanel.pid(), *panel);
            if (!menu)
                return {};
            QThread::msleep(400);
            const QRect frame = windowGeometry(*menu).value_or(QRect());
            if (qEnvironmentVariableIsSet("TOVANEL_E2E_SCREENSHOTS"))
                readScreenWords(panelFrame.united(frame));
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            waitUntilWindowHidden(tovanel.pid(), *menu);
            QThread::msleep(300);
            return frame;
        };
        const QRect rowMenu = menuFrame(QStringLiteral("ctrl+Return"));
        ASSERT_FALSE(rowMenu.isEmpty()) << tovanel.logText().toStdString();
        // Each hangs from its anchor, or stands on it where the screen has no room below.
        const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
        EXPECT_NEAR(rowMenu.x(), tileOnScreen.x(), 2);
        EXPECT_TRUE(near(rowMenu.y(), tileOnScreen.y() + tileOnScreen.height())
            || near(rowMenu.y() + rowMenu.height(), tileOnScreen.y()))
            << "the menu from " << rowMenu.y() << " to " << rowMenu.y() + rowMenu.height() << ", the tile from "
            << tileOnScreen.y() << " to " << tileOnScreen.y() + tileOnScreen.height();
        const QRect tilePicker = menuFrame(QStringLiteral("shift+ctrl+s"));
        ASSERT_FALSE(tilePicker.isEmpty());
        const int middle = tileOnScreen.y() + tileOnScreen.height() / 2;
        EXPECT_NEAR(tilePicker.x(), tileOnScreen.x(), 2);
        EXPECT_TRUE(near(tilePicker.y(), middle) || near(tilePicker.y() + tilePicker.height(), middle))
            << "the picker from " << tilePicker.y() << " to " << tilePicker.y() + tilePicker.height()
            << ", the tile's middle at " << middle;

        // The tile's page: the picker hangs from the Share button in the top bar, over the page's right half.
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+d")});
        QThread::msleep(600);
        const QRect pagePicker = menuFrame(QStringLiteral("shift+ctrl+s"));
        ASSERT_FALSE(pagePicker.isEmpty());
        EXPECT_GT(pagePicker.x(), panelFrame.center().x()) << "under a button at the bar's right end";
        EXPECT_GT(pagePicker.y(), panelFrame.y() + 20);
        EXPECT_LT(pagePicker.y(), panelFrame.y() + 60) << "just under the top bar, not halfway down the popup";
        EXPECT_TRUE(tovanel.terminate());
    }
}

} // namespace
} // namespace tovanel::e2e
