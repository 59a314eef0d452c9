// Copies of the size and shape a desktop makes with "select all": thousands of files (names that are not UTF-8 among
// them) and pages offered only as HTML, large and nested deep. Each is stored whole through the real tovanel while its
// popup answers every ping, the copy made right after it is stored after it, and a quit while one is being stored
// keeps it.

#include "E2eCapture.h"
#include "E2eSupport.h"
#include "E2eWindowPinger.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "core/ClipboardContentType.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

// A file manager's copy of the paths: its own list, the URI list and the paths as text.
QList<std::pair<QString, QByteArray>> fileCopy(const QList<QByteArray>& paths)
{
    QByteArray gnome = "copy";
    QByteArray uris;
    QByteArray text;
    for (const QByteArray& path : paths) {
        gnome += '\n' + FilePathBytes::toFileUrl(path).toEncoded();
        uris += FilePathBytes::toFileUrl(path).toEncoded() + "\r\n";
        text += (text.isEmpty() ? "" : "\n") + path;
    }
    return {{QStringLiteral("x-special/gnome-copied-files"), gnome}, {QStringLiteral("text/uri-list"), uris},
        {QStringLiteral("UTF8_STRING"), text}};
}

QList<QByteArray> manyPaths(int count, const QByteArray& folder)
{
    QList<QByteArray> paths;
    for (int index = 0; index < count; ++index)
        paths.append(folder + "/photo " + QByteArray::number(index) + ".jpg");
    return paths;
}

// The paths the stored item of several files keeps, byte for byte.
QList<QByteArray> keptPaths(const TovanelHome& home, const ClipboardEntry& item)
{
    if (!item.richBlobFilename)
        return {};
    const std::optional<QByteArray> blob = readBlob(home, *item.richBlobFilename, StoreChoice {true, false});
    return blob ? FilePathBytes::filePaths(RichPasteboardPayload::decode(*blob)) : QList<QByteArray>();
}

std::string pingFailure(const WindowPinger::Tally& pings, TovanelProcess& tovanel)
{
    return (QStringLiteral("%1 of %2 pings answered, the longest wait %3 ms\n")
                .arg(pings.answered)
                .arg(pings.sent)
                .arg(pings.longestWaitMs)
        + tovanel.logText().right(4000))
        .toStdString();
}

class CaptureLargeCopiesEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }

    // Launches tovanel until it captures, with its popup shown when asked.
    void launch(bool withPopup)
    {
        QString why;
        ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
        if (withPopup) {
            panel = openPopup(tovanel);
            ASSERT_TRUE(panel) << tovanel.logText().right(4000).toStdString();
        }
    }

    // Makes the copy, then a text copy as soon as it is captured, while the popup is pinged every 20 ms: both are
    // captured, and every ping is answered.
    void copyThenText(const std::function<void()>& copy, const QString& kind, const QByteArray& text)
    {
        WindowPinger pinger(*panel, 20);
        EXPECT_EQ(copyVerdict(tovanel, copy, 30000), QStringLiteral("CAPTURED kind=") + kind);
        EXPECT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(text); }), QStringLiteral("CAPTURED kind=text"));
        const WindowPinger::Tally pings = pinger.stop(5000);
        EXPECT_EQ(pings.answered, pings.sent) << pingFailure(pings, tovanel);
    }

    // Ends tovanel, then reads what it stored, oldest first.
    QList<ClipboardEntry> stored()
    {
        EXPECT_TRUE(tovanel.terminate());
        QString error;
        const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error, StoreChoice {true, false});
        EXPECT_TRUE(history) << error.toStdString();
        return history.value_or(QList<ClipboardEntry> {});
    }

    TovanelHome home;
    SourceWindow source {kPermittedName, kPermittedId};
    TovanelProcess tovanel {home, kPlainDiagnostics};
    std::optional<quint64> panel;
    std::list<XclipCopy> copies;
};

// 3,000 files, two of them named in bytes that are not UTF-8, copied while the popup is shown, then a text: the item
// keeps every file byte for byte, the text is stored after it, and the popup answers every ping meanwhile.
TEST_F(CaptureLargeCopiesEndToEnd, ACopyOfThousandsOfFilesIsStoredWholeAndTheNextCopyAfterIt)
{
    launch(true);
    QList<QByteArray> paths = manyPaths(3000, "/tmp/e2e select all");
    paths.insert(1, "/tmp/e2e select all/caf\xe9.jpg");
    paths.insert(2, "/tmp/e2e select all/caf\xe8.jpg");
    copyThenText([&] { source.offer(fileCopy(paths)); }, QStringLiteral("file"), "e2e copied after the files");

    const QList<ClipboardEntry> history = stored();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.at(0).kind, ClipboardContentType::File);
    EXPECT_EQ(history.at(0).lineCount, paths.size());
    EXPECT_EQ(keptPaths(home, history.at(0)), paths);
    EXPECT_EQ(history.at(1).text, QStringLiteral("e2e copied after the files"));
}

// A page offered only as HTML: a table of 40,000 rows inside markup nested 5,000 deep, with thousands of end tags that
// close nothing. It is kept as all of its text ("row 39999" included) while the popup answers every ping, and the
// copy made right after it is stored after it.
TEST_F(CaptureLargeCopiesEndToEnd, AHostileHtmlOnlyCopyIsKeptWholeAndTheNextCopyAfterIt)
{
    launch(true);
    QByteArray html = "<meta charset=\"utf-8\">" + QByteArray("<div><span>").repeated(5000) + "<table>";
    for (int row = 0; row < 40000; ++row)
        html += "<tr id=\"r" + QByteArray::number(row) + "\"><td>row " + QByteArray::number(row) + "</td></tr>";
    html += "</table>" + QByteArray("</em>").repeated(5000) + QByteArray("</span></div>").repeated(5000);
    copyThenText([&] { copies.emplace_back(html, QStringLiteral("text/html")); }, QStringLiteral("text"),
        "e2e copied after the page");

    const QList<ClipboardEntry> history = stored();
    ASSERT_EQ(history.size(), 2);
    const QString text = history.at(0).text.toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("row 0\nrow 1\n"))) << text.left(40).toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("row 39998\nrow 39999"))) << text.right(40).toStdString();
    EXPECT_FALSE(history.at(0).isPreviewOnly);
    EXPECT_EQ(history.at(1).text, QStringLiteral("e2e copied after the page"));
}

// A quit right after tovanel read a copy of 30,000 files keeps the copy: the quit waits for it to be stored.
TEST_F(CaptureLargeCopiesEndToEnd, AQuitWhileACopyOfManyFilesIsStoredKeepsIt)
{
    launch(false);
    const QList<QByteArray> paths = manyPaths(30000, "/tmp/e2e quit");
    static const QRegularExpression taken(QStringLiteral(R"(cc=\d+ → read \d+ bytes; classified and stored off)"));
    const int from = static_cast<int>(tovanel.lines().size());
    ASSERT_TRUE(source.offer(fileCopy(paths)));
    ASSERT_GE(tovanel.waitForLine(taken, 30000, from), 0) << tovanel.logText().right(4000).toStdString();

    const QList<ClipboardEntry> history = stored();
    ASSERT_EQ(history.size(), 1) << tovanel.logText().right(4000).toStdString();
    EXPECT_EQ(history.first().lineCount, paths.size());
    EXPECT_EQ(keptPaths(home, history.first()), paths);
}

} // namespace
} // namespace tovanel::e2e
