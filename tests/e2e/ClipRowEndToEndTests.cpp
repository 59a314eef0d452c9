// Clip rows of the real tovanel's popup on the test desktop: a right click on a row opens its menu, whose Copy puts
// the item on the clipboard; dragging a text row onto another application's field delivers its text; dragging an
// image row of a sealed history delivers a readable file under the runtime folder.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

// Reads the clipboard through a separate xclip process, so the text comes from whichever program
// owns the selection at that moment. A timeout gives an empty string, which a polling caller takes
// as "not there yet".
QString clipboardText()
{
    QProcess xclip;
    xclip.start(
        QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    // xclip waits for the selection's owner to answer, so an owner that never does is cut off
    // after five seconds.
    if (!xclip.waitForFinished(5000)) {
        xclip.kill();
        return {};
    }
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// Holds what must outlive the tovanel process of a test: each test makes its process as a local,
// which is gone before these members are destroyed.
class ClipRowEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            // The skip also returns from SetUp, and the test body does not run.
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        // Has to be in the home before a test starts its tovanel; SetUp runs ahead of every test
        // body.
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
    }

    // The centre of a word shown in the panel, once it shows.
    std::optional<QPoint> wordInPanel(quint64 panel, const QString& word)
    {
        std::optional<QPoint> found;
        waitUntil(
            [&] {
                // The geometry is read again on every try, so a panel that moves or is not placed
                // yet is still searched where it stands.
                const std::optional<QRect> frame = windowGeometry(panel);
                if (!frame) {
                    return false;
                }
                if (const auto hit = findWord(readScreenWords(*frame), word)) {
                    found = hit->box.center();
                    return true;
                }
                return false;
            },
            20000);
        // Empty when the word did not show within 20 seconds; callers assert on it before using
        // the point.
        return found;
    }

    // Opens the popup and drags the row showing the word onto the field, until the field's window took the drop.
    void dragRowOntoField(TovanelProcess& tovanel, TextField& field, const QString& word)
    {
        // The assertions here end only this helper, not the test that called it, so each caller
        // checks HasFatalFailure() before going on.
        ASSERT_NE(field.window(), 0u);
        const std::optional<QRect> target = windowGeometry(field.window());
        ASSERT_TRUE(target);
        const std::optional<quint64> panel = openPopup(tovanel);
        ASSERT_TRUE(panel) << tovanel.logText().toStdString();
        const std::optional<QPoint> row = wordInPanel(*panel, word);
        ASSERT_TRUE(row) << joinedWords(readScreenWords(*windowGeometry(*panel))).toStdString();
        QString why;
        ASSERT_TRUE(drag(tovanel, *row, dropPoint(*target, windowGeometry(*panel)), &why))
            << why.toStdString() << "\n"
            << field.lines().join(u'\n').toStdString() << "\n"
            << tovanel.logText().toStdString();
    }

    TovanelHome home;
    const QMap<QString, QString> diagnostics {{QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")}};
    // A list builds each copy in place and never moves the earlier ones. The copies live until the
    // fixture ends, not just until the lambda that made them returns.
    std::list<XclipCopy> copies;
};

TEST_F(ClipRowEndToEnd, RightClickCopyPutsTheItemOnTheClipboard)
{
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back("zebra crossing alpha"); }),
        QStringLiteral("CAPTURED kind=text"));
    // This second copy replaces the first on the clipboard, so finding "zebra crossing alpha"
    // there later can only come from the menu's Copy.
    ASSERT_EQ(
        copyVerdict(tovanel, [&] { copies.emplace_back("walrus beach later"); }), QStringLiteral("CAPTURED kind=text"));
    ASSERT_TRUE(source.activate());

    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    const std::optional<QPoint> row = wordInPanel(*panel, QStringLiteral("zebra"));
    ASSERT_TRUE(row) << joinedWords(readScreenWords(*windowGeometry(*panel))).toStdString();

    // Button 3 is the right one. With --sync the click waits until the pointer has arrived,
    // otherwise it could land where the pointer was before.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(row->x()),
        QString::number(row->y()), QStringLiteral("click"), QStringLiteral("3")});
    // The menu: a window of tovanel's besides the panel, with "Copy" in it.
    std::optional<QPoint> copy;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const quint64 window : visibleWindowsOf(tovanel.pid())) {
                // The panel is skipped so that a "Copy" read from its own contents is not taken
                // for the menu entry.
                if (window == *panel) {
                    continue;
                }
                const std::optional<QRect> frame = windowGeometry(window);
                // A window can close between being listed and being measured; it is passed over
                // and the next poll lists them afresh.
                if (!frame) {
                    continue;
                }
                if (const auto word = findWord(readScreenWords(*frame), QStringLiteral("Copy"))) {
                    copy = word->box.center();
                    return true;
                }
            }
            return false;
        },
        20000))
        << "no row menu\n"
        << joinedWords(readScreenWords(QRect(0, 0, 1920, 1080))).toStdString() << "\n"
        << visibleWindowsOf(tovanel.pid()).size() << "\n"
        << tovanel.logText().toStdString();
    // The assertion above ends the test when no menu was found, so the point is set here.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(copy->x()),
        QString::number(copy->y()), QStringLiteral("click"), QStringLiteral("1")});

    // The click returns before tovanel has taken over the clipboard, so the text is polled for.
    EXPECT_TRUE(waitUntil([&] { return clipboardText() == QStringLiteral("zebra crossing alpha"); }, 20000))
        << clipboardText().toStdString() << "\n"
        << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(ClipRowEndToEnd, DraggingATextRowOntoAFieldDeliversPlainText)
{
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back("giraffe dragged text"); }),
        QStringLiteral("CAPTURED kind=text"));
    TextField field;
    dragRowOntoField(tovanel, field, QStringLiteral("giraffe"));
    // A fatal failure in the helper has only returned from it; without this check the test would
    // go on waiting for a drop that never happened.
    if (HasFatalFailure())
        return;

    EXPECT_TRUE(waitUntil([&] { return field.text() == QStringLiteral("giraffe dragged text"); }, 20000))
        << field.lines().join(u'\n').toStdString();
    // Exactly one drop line may name text/plain, so a drop delivered twice fails even if the
    // field's text looks right.
    EXPECT_TRUE(field.lines().filter(QRegularExpression(QStringLiteral("^drop .*text/plain"))).size() == 1)
        << field.lines().join(u'\n').toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(ClipRowEndToEnd, DraggingAnImageRowOfASealedHistoryDeliversAReadableFileInTheRuntimeFolder)
{
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    // Without a sealed history the test would prove nothing about unsealing. waitForLine gives the
    // line's index, so 0 is a hit and a negative number means none.
    ASSERT_TRUE(tovanel.waitForLine(QRegularExpression(QStringLiteral("atRest=sealed")), 20000) >= 0)
        << "the history is not sealed\n"
        << tovanel.logText().toStdString();
    const QByteArray png = solidImage(96, 64, 0xCC5533);
    ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(png, QStringLiteral("image/png")); }),
        QStringLiteral("CAPTURED kind=image"));
    TextField field;
    // The image row reads "96 × 64 · PNG ..."; its line starts with the pixel size.
    dragRowOntoField(tovanel, field, QStringLiteral("PNG"));
    if (HasFatalFailure())
        return;

    QString url;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& line : field.lines()) {
                if (line.startsWith(QStringLiteral("url "))) {
                    url = line.mid(4);
                    return true;
                }
            }
            return false;
        },
        20000))
        << field.lines().join(u'\n').toStdString();
    // A URL that is not a local file gives an empty path, which the folder check below rejects.
    const QString path = QUrl(url).toLocalFile();
    EXPECT_TRUE(path.startsWith(home.runtimeDirectory() + QStringLiteral("/tovanel/"))) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // Compared byte for byte: the dragged file must hold the very PNG that was copied, neither
    // sealed nor encoded anew.
    EXPECT_EQ(file.readAll(), png);
    EXPECT_TRUE(tovanel.terminate());
}

// A file item of thousands of files, some named by bytes that are not UTF-8, drags out every file still on disk: the
// field takes the drop as that many URLs, the item's own.
TEST_F(ClipRowEndToEnd, DraggingAFileItemOfThousandsOfFilesDropsEveryFileOnDisk)
{
    // Declared before tovanel so that the folder is removed only after the process is gone; the
    // files must exist during the drag.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::unique_ptr<SeededFiles> files = seedFileItem(home, folder.path(), 2000);
    ASSERT_TRUE(files);
    QStringList dropped;
    for (const QByteArray& uri : std::as_const(files->uris)) {
        // The expected lines are built through QUrl in the item's order; bytes that are not UTF-8
        // stay percent-encoded in toString().
        dropped.append(QStringLiteral("url ") + QUrl::fromEncoded(uri).toString());
    }
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    TextField field;
    dragRowOntoField(tovanel, field, QStringLiteral("file"));
    if (HasFatalFailure())
        return;
    const auto urls = [&] { return field.lines().filter(QRegularExpression(QStringLiteral("^url "))); };
    // Waits for at least the expected number, so surplus lines end the wait too and are caught by
    // the comparison below.
    EXPECT_TRUE(waitUntil([&] { return urls().size() >= dropped.size(); }, 20000))
        << urls().size() << " of " << dropped.size();
    // Compares the whole lists, so a missing, repeated or reordered file fails.
    EXPECT_TRUE(urls() == dropped);
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
