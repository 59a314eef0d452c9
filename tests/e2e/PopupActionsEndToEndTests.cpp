// The popup's marking and copy keys in the real tovanel on the test desktop: Shift+Down marks a range, Ctrl+C copies
// every marked item as one clipboard entry with a toast and clears the marks, Ctrl+Shift+C copies text only, and
// Return pastes the marked items into the window the user came from.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"
#include "platform/Pasteboard.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

// Newest first in the list: "cherry tart", "banana split", "apple pie".
const QStringList kTexts {QStringLiteral("apple pie"), QStringLiteral("banana split"), QStringLiteral("cherry tart")};

// How long the popup gets to act on a key press and on typed text.
constexpr int kKeySettleMs = 250;
constexpr int kTypeSettleMs = 400;

QByteArray clipboard(const QString& target)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"), QStringLiteral("-t"),
            target});
    xclip.waitForFinished(5000);
    return xclip.readAllStandardOutput();
}

// Newest first in the list: a file that exists, a red 8×8 image stored as a blob, the text "alpha note".
bool seedMixedHistory(const TovanelHome& home, const QString& filePath)
{
    if (!QDir().mkpath(home.dataDirectory() + QStringLiteral("/blobs"))) {
        return false;
    }
    QFile blob(home.dataDirectory() + QStringLiteral("/blobs/e2e-red.png"));
    if (!blob.open(QIODevice::WriteOnly) || blob.write(solidImage(8, 8, 0xff0000)) < 0) {
        return false;
    }
    blob.close();
    ClipboardEntry text;
    text.text = QStringLiteral("alpha note");
    ClipboardEntry image;
    image.kind = ClipboardContentType::Image;
    image.blobFilename = QStringLiteral("e2e-red.png");
    ClipboardEntry file;
    file.kind = ClipboardContentType::File;
    file.text = filePath;
    return seedEntries(home, {text, image, file});
}

QSet<QByteArray> clipboardTargets()
{
    QSet<QByteArray> targets;
    for (const QByteArray& line : clipboard(QStringLiteral("TARGETS")).split('\n')) {
        if (!line.trimmed().isEmpty()) {
            targets.insert(line.trimmed());
        }
    }
    return targets;
}

class PopupActionsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
        home.setDefault(QStringLiteral("dismissAfterCopy"), DefaultsValue(false));
    }

    // Where the panel shows the word `text`; none when it shows no such word.
    std::optional<QPoint> wordAt(quint64 panel, const QString& text)
    {
        if (const std::optional<QRect> frame = windowGeometry(panel)) {
            for (const ScreenWord& word : readScreenWords(*frame)) {
                if (word.text == text)
                    return word.box.center();
            }
        }
        return std::nullopt;
    }
    void click(QPoint point)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
            QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(400);
    }
    // Whether the open types menu shows (its "Link" row), waiting for its fade.
    // The panel's words once the condition holds of them, read again until it does or the time is up (then as last
    // read): the panel draws a moment after the keys, later still on a busy machine.
    static QStringList wordsOnce(quint64 panel, const std::function<bool(const QStringList&)>& condition)
    {
        QStringList words;
        waitUntil(
            [&] {
                words = windowWords(panel);
                return condition(words);
            },
            20000);
        return words;
    }

    bool typesMenuShown(quint64 panel)
    {
        return waitUntil([&] { return windowWords(panel).contains(QStringLiteral("Link")); }, 20000);
    }

    TovanelHome home;
    TextField field;
};

TEST_F(PopupActionsEndToEnd, ShiftDownMarksAndCtrlCCopiesTheMarkedItems)
{
    ASSERT_TRUE(seedTexts(home, kTexts));
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 3)) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();

    pressKeys(QStringLiteral("shift+Down"), kKeySettleMs);
    pressKeys(QStringLiteral("shift+Down"), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+c"), kKeySettleMs);
    EXPECT_TRUE(waitUntil(
        [] { return clipboard(QStringLiteral("UTF8_STRING")) == "cherry tart\nbanana split\napple pie"; }, 5000))
        << clipboard(QStringLiteral("UTF8_STRING")).toStdString();
    const QStringList words = windowWords(*panel);
    EXPECT_TRUE(words.contains(QStringLiteral("Copied")) && words.contains(QStringLiteral("clips")))
        << words.join(' ').toStdString();

    // The marks are gone: Ctrl+C now copies the selected item alone.
    pressKeys(QStringLiteral("ctrl+c"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([] { return clipboard(QStringLiteral("UTF8_STRING")) == "apple pie"; }, 20000))
        << clipboard(QStringLiteral("UTF8_STRING")).toStdString();

    // The copy moved "apple pie" to the top, still selected. Shift+Down marks it and "cherry tart" below it; Return
    // pastes both together into the window behind, and the popup hides.
    pressKeys(QStringLiteral("shift+Down"), kKeySettleMs);
    pressKeys(QStringLiteral("Return"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([&] { return !visibleWindowsOf(tovanel.pid()).contains(*panel); }, 20000));
    EXPECT_TRUE(waitUntil(
        [&] {
            const QString text = field.text();
            return text.contains(QStringLiteral("apple pie")) && text.contains(QStringLiteral("cherry tart"));
        },
        20000))
        << field.text().toStdString() << "\n"
        << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

// A marked file, image and text copy as one clipboard owner: the text targets carry the text, the file-list targets
// the file, image/png the image. Copied as plain text, the same set offers text only.
TEST_F(PopupActionsEndToEnd, AMixedSetCopiesItsTextFileAndImage)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/report.txt");
    QFile report(path);
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.close();
    ASSERT_TRUE(seedMixedHistory(home, path));
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 3)) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();

    pressKeys(QStringLiteral("shift+Down"), kKeySettleMs);
    pressKeys(QStringLiteral("shift+Down"), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+c"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([] { return clipboardTargets().contains("image/png"); }, 20000))
        << tovanel.logText().toStdString();
    const QSet<QByteArray> targets = clipboardTargets();
    for (const char* target :
        {"UTF8_STRING", "text/plain;charset=utf-8", "text/uri-list", "x-special/gnome-copied-files", "image/png"}) {
        EXPECT_TRUE(targets.contains(target)) << target;
    }
    EXPECT_EQ(clipboard(QStringLiteral("UTF8_STRING")), QByteArray("alpha note"));
    EXPECT_EQ(
        Pasteboard::parseUriList(clipboard(QStringLiteral("text/uri-list"))), QList<QUrl> {QUrl::fromLocalFile(path)});
    EXPECT_TRUE(
        clipboard(QStringLiteral("x-special/gnome-copied-files")).contains(QUrl::fromLocalFile(path).toEncoded()));
    const QImage image = QImage::fromData(clipboard(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(image.size(), QSize(8, 8));
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 0, 0));

    // The marks went with the copy; marked again, Ctrl+Shift+C writes text only, one line each, the image's empty.
    pressKeys(QStringLiteral("shift+Up"), kKeySettleMs);
    pressKeys(QStringLiteral("shift+Up"), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+shift+c"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([] { return !clipboardTargets().contains("image/png"); }, 20000));
    EXPECT_EQ(clipboard(QStringLiteral("UTF8_STRING")), (path + QStringLiteral("\n\nalpha note")).toUtf8());
    EXPECT_FALSE(clipboardTargets().contains("text/uri-list"));
    EXPECT_TRUE(tovanel.terminate());
}

// A file item goes back as the file: Ctrl+C leaves it on the clipboard under every file-list target with its path as
// the text, and Return pastes it into the window behind, which finds the file's URI under text/uri-list, as a file
// manager asks for it.
TEST_F(PopupActionsEndToEnd, AFileItemCopiesAndPastesAsTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Q3 report #1 \u00e9t\u00e9.txt");
    QFile report(path);
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.close();
    ClipboardEntry file;
    file.kind = ClipboardContentType::File;
    file.text = path;
    ASSERT_TRUE(seedEntries(home, {file}));
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    ASSERT_TRUE(uri.contains("%20") && uri.contains("%23") && uri.contains("%C3%A9")) << uri.toStdString();
    const XclipCopy before("e2e before the copy"); // on the clipboard before the launch: never captured
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 3)) << tovanel.logText().toStdString();
    ASSERT_TRUE(openPopup(tovanel)) << tovanel.logText().toStdString();

    pressKeys(QStringLiteral("ctrl+c"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([] { return clipboardTargets().contains("text/uri-list"); }, 20000))
        << tovanel.logText().toStdString();
    EXPECT_EQ(clipboard(QStringLiteral("text/uri-list")), uri + "\r\n");
    EXPECT_EQ(clipboard(QStringLiteral("x-special/gnome-copied-files")), "copy\n" + uri);
    EXPECT_EQ(clipboard(QStringLiteral("UTF8_STRING")), path.toUtf8());
    EXPECT_EQ(clipboard(QStringLiteral("text/plain")), path.toUtf8());

    pressKeys(QStringLiteral("Return"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([&] { return !field.pastedUrls().isEmpty(); }, 20000)) << tovanel.logText().toStdString();
    EXPECT_EQ(field.pastedUrls(), QStringList {QString::fromUtf8(uri)});
    EXPECT_TRUE(waitUntil([&] { return field.text() == path; }, 20000)) << field.text().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

// A file manager's copy of three files is captured as one file item that holds them all: Ctrl+C puts every file
// back under each file-list target with their paths as the text, Ctrl+Shift+C the paths alone, and Return pastes all
// three into the window behind.
TEST_F(PopupActionsEndToEnd, ACopyOfThreeFilesCopiesAndPastesEveryFile)
{
    QTemporaryDir folder;
    QList<QUrl> urls;
    QByteArray gnome = "copy";
    QStringList uris;
    for (const QString& name : {QStringLiteral("one.txt"), QStringLiteral("two #2.txt"), QStringLiteral("caf\u00e9")}) {
        QFile file(folder.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        urls.append(QUrl::fromLocalFile(file.fileName()));
        gnome += "\n" + urls.last().toEncoded();
        uris.append(QString::fromUtf8(urls.last().toEncoded()));
    }
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 3)) << tovanel.logText().toStdString();
    // Capture starts at the end of the storage start-up: the copy is offered again until it is taken.
    std::optional<XclipCopy> copy;
    QString verdict;
    for (int attempt = 0; attempt < 10 && verdict != QStringLiteral("CAPTURED kind=file"); ++attempt) {
        verdict = copyVerdict(
            tovanel, [&] { copy.emplace(Pasteboard::uriListBytes(urls), QStringLiteral("text/uri-list")); }, 3000);
    }
    ASSERT_EQ(verdict, QStringLiteral("CAPTURED kind=file")) << tovanel.logText().toStdString();
    std::optional<QList<ClipboardEntry>> history;
    QString readError;
    ASSERT_TRUE(waitUntil(
        [&] {
            history = readHistory(home, &readError, StoreChoice {true, false});
            return history && history->size() == 1;
        },
        20000))
        << readError.toStdString() << " " << (history ? history->size() : -1);
    EXPECT_EQ(history->first().text, urls.first().toLocalFile());
    EXPECT_EQ(history->first().lineCount, 3);
    EXPECT_TRUE(history->first().richBlobFilename) << tovanel.logText().toStdString();
    ASSERT_TRUE(openPopup(tovanel)) << tovanel.logText().toStdString();

    pressKeys(QStringLiteral("ctrl+c"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([] { return clipboardTargets().contains("x-special/gnome-copied-files"); }, 20000))
        << tovanel.logText().toStdString();
    EXPECT_EQ(clipboard(QStringLiteral("text/uri-list")).toStdString(), Pasteboard::uriListBytes(urls).toStdString());
    EXPECT_EQ(clipboard(QStringLiteral("x-special/gnome-copied-files")).toStdString(), gnome.toStdString());
    const QByteArray paths = (urls[0].toLocalFile() + QLatin1Char('\n') + urls[1].toLocalFile() + QLatin1Char('\n')
        + urls[2].toLocalFile())
                                 .toUtf8();
    EXPECT_EQ(clipboard(QStringLiteral("UTF8_STRING")).toStdString(), paths.toStdString());
    // As plain text, the paths of all three.
    pressKeys(QStringLiteral("ctrl+shift+c"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([] { return !clipboardTargets().contains("text/uri-list"); }, 20000));
    EXPECT_EQ(clipboard(QStringLiteral("UTF8_STRING")).toStdString(), paths.toStdString());

    pressKeys(QStringLiteral("Return"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([&] { return field.pastedUrls().size() >= 3; }, 20000)) << tovanel.logText().toStdString();
    EXPECT_EQ(field.pastedUrls(), uris);
    EXPECT_TRUE(tovanel.terminate());
}

// A file item of thousands of files, some named by bytes that are not UTF-8, gives every file still on disk back
// byte for byte: Ctrl+C offers them all under each file-list target with their paths as the text, exactly as the
// item keeps its URIs; Ctrl+Shift+C the paths of every file, gone ones included; Return pastes them all.
TEST_F(PopupActionsEndToEnd, AFileItemOfThousandsOfFilesGivesEveryNameBackByteForByte)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::unique_ptr<SeededFiles> files = seedFileItem(home, folder.path(), 3000);
    ASSERT_TRUE(files);
    QByteArray uris;
    QByteArray gnome = "copy";
    QStringList pasted;
    for (const QByteArray& uri : std::as_const(files->uris)) {
        uris += uri + "\r\n";
        gnome += "\n" + uri;
        pasted.append(QString::fromUtf8(QUrl::fromEncoded(uri).toEncoded()));
    }
    const QByteArray paths = files->paths.join('\n');
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 3)) << tovanel.logText().toStdString();
    ASSERT_TRUE(openPopup(tovanel)) << tovanel.logText().toStdString();

    pressKeys(QStringLiteral("ctrl+c"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([] { return clipboardTargets().contains("x-special/gnome-copied-files"); }, 20000))
        << tovanel.logText().toStdString();
    const auto lines = [](const QByteArray& bytes) { return bytes.count('\n'); };
    EXPECT_TRUE(clipboard(QStringLiteral("text/uri-list")) == uris)
        << lines(clipboard(QStringLiteral("text/uri-list"))) << " lines of " << files->uris.size();
    EXPECT_TRUE(clipboard(QStringLiteral("x-special/gnome-copied-files")) == gnome);
    EXPECT_TRUE(clipboard(QStringLiteral("UTF8_STRING")) == paths);
    EXPECT_TRUE(clipboard(QStringLiteral("text/plain")) == paths);

    pressKeys(QStringLiteral("ctrl+shift+c"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([] { return !clipboardTargets().contains("text/uri-list"); }, 20000));
    EXPECT_TRUE(clipboard(QStringLiteral("UTF8_STRING")) == files->allPaths.join('\n'));

    pressKeys(QStringLiteral("Return"), kKeySettleMs);
    EXPECT_TRUE(waitUntil([&] { return field.pastedUrls().size() >= pasted.size(); }, 20000))
        << field.pastedUrls().size() << " of " << pasted.size();
    EXPECT_TRUE(field.pastedUrls() == pasted);
    EXPECT_TRUE(tovanel.terminate());
}

// The types menu from the keyboard once open: ↓ and Return list only that kind and close the menu, and typing then
// lands in the search field.
TEST_F(PopupActionsEndToEnd, TheTypesMenuWorksFromTheKeyboard)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/report.txt");
    QFile report(path);
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.close();
    ASSERT_TRUE(seedMixedHistory(home, path));
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 3)) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return windowWords(*panel).contains(QStringLiteral("report.txt")); }, 20000))
        << windowWords(*panel).join(' ').toStdString();

    const std::optional<QPoint> typesButton = wordAt(*panel, QStringLiteral("Types"));
    ASSERT_TRUE(typesButton) << windowWords(*panel).join(' ').toStdString();
    click(*typesButton);
    EXPECT_TRUE(typesMenuShown(*panel)) << windowWords(*panel).join(' ').toStdString();
    pressKeys(QStringLiteral("Down"), kKeySettleMs);
    pressKeys(QStringLiteral("Return"), kKeySettleMs);
    QStringList words = wordsOnce(*panel, [](const QStringList& now) {
        return now.contains(QStringLiteral("alpha")) && !now.contains(QStringLiteral("report.txt"))
            && !now.contains(QStringLiteral("Link"));
    });
    EXPECT_TRUE(words.contains(QStringLiteral("alpha"))) << words.join(' ').toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("report.txt"))) << words.join(' ').toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("Link"))) << "the menu closed: " << words.join(' ').toStdString();
    typeText(QStringLiteral("zzz"), kTypeSettleMs);
    words = wordsOnce(*panel, [](const QStringList& now) { return !now.contains(QStringLiteral("alpha")); });
    EXPECT_FALSE(words.contains(QStringLiteral("alpha")))
        << "the search field took the keys: " << words.join(' ').toStdString();
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel));
    EXPECT_TRUE(tovanel.terminate());
}

// With Keep on Top, a click into another window and back onto a row leaves the keyboard in the search field.
TEST_F(PopupActionsEndToEnd, WithKeepOnTopAClickAwayAndBackKeepsTheSearchFieldTyping)
{
    ASSERT_TRUE(seedTexts(home, kTexts));
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 3)) << tovanel.logText().toStdString();
    // The panel opens at the pointer: away from the text field, so that the field can be clicked beside it.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1200"), QStringLiteral("500")});
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    pressKeys(QStringLiteral("ctrl+super+k"), kKeySettleMs);

    field.clickInto();
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 20000));
    ASSERT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "Keep on Top keeps the panel up";
    const std::optional<QPoint> row = wordAt(*panel, QStringLiteral("banana"));
    ASSERT_TRUE(row) << windowWords(*panel).join(' ').toStdString();
    click(*row);
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == panel; }, 20000));
    typeText(QStringLiteral("cherry"), kTypeSettleMs);
    const QStringList words = wordsOnce(*panel, [](const QStringList& now) {
        return !now.contains(QStringLiteral("banana")) && now.contains(QStringLiteral("tart"));
    });
    EXPECT_FALSE(words.contains(QStringLiteral("banana"))) << words.join(' ').toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("tart"))) << words.join(' ').toStdString();
    EXPECT_TRUE(field.text().isEmpty()) << field.text().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
