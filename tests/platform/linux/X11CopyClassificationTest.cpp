// Copies made by other programs, read through the X11 clipboard as capture reads them and classified: what the
// history keeps of a copy of several files and of one offered only as formatted text.

// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "clipboard/CaptureJob.h"
#include "clipboard/ClipboardClassifier.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/PasteboardCopy.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/Pasteboard.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/X11Pasteboard.h"

// Xlib last: its macros (None, KeyPress) would break Qt's headers.
#include "ScriptedClipboardOwner.h"
#include "platform/linux/X11Connection.h"
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;
using testing::pumpFor;
using testing::ScriptedOwner;
using testing::waitUntil;
namespace type = pasteboard_type;

const ClipboardClassifier classifier([](const QByteArray&) { return std::nullopt; });

class X11CopyClassificationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasDisplay()) {
            GTEST_SKIP() << "needs an X display (run inside scripts/with-desktop.sh)";
        }
        pasteboard = std::make_unique<X11Pasteboard>();
        pumpFor(50);
    }

    // Owns the clipboard with the targets until the pasteboard shows the copy's types (among others); the owner stays
    // until the end.
    void offer(QList<std::pair<QByteArray, QByteArray>> targets, const QStringList& types)
    {
        owner = std::make_unique<ScriptedOwner>(std::move(targets));
        connection = std::make_unique<X11Connection>(QByteArray(), QStringLiteral("formatted copy"));
        connection->start(owner.get());
        ASSERT_TRUE(waitUntil(
            [&] {
                const QStringList shown = pasteboard->types();
                return std::all_of(types.cbegin(), types.cend(), [&](const QString& t) { return shown.contains(t); });
            },
            10000))
            << pasteboard->types().join(' ').toStdString();
    }

    // The copy as capture takes it: read into a value on this thread, then classified as the capture's job does it
    // (again when some of its data is still on its way, or when the classification asked for a type not read).
    std::optional<ClassifiedContent> captured(bool includeRich)
    {
        std::optional<ClassifiedContent> result;
        const bool read = waitUntil(
            [&] {
                CaptureJob job {PasteboardCopy::read(*pasteboard, includeRich), classifier, includeRich};
                const CaptureJob::Outcome outcome = job.runReading(*pasteboard);
                result = outcome.content;
                return !outcome.sawUnreadable;
            },
            10000);
        EXPECT_TRUE(read);
        return result;
    }

    void TearDown() override
    {
        if (connection) {
            connection->stop();
        }
    }

    std::unique_ptr<X11Pasteboard> pasteboard;
    std::unique_ptr<ScriptedOwner> owner;
    std::unique_ptr<X11Connection> connection;
};

// A page offered only as text/html (or a document only as RTF) is kept as the text it renders to; with formatting
// kept, the markup goes with it as the rich snapshot.
TEST_F(X11CopyClassificationTest, ACopyOfferedOnlyAsHtmlOrRtfIsItsRenderedText)
{
    struct Case {
        QByteArray target;
        QString type;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"text/html", QString(type::kHTML),
            "<meta charset=\"utf-8\"><ul><li><b>Bold</b> caf\xc3\xa9</li><li>two</li></ul>"},
        {"text/rtf", QString(type::kRTF), "{\\rtf1\\ansi{\\fonttbl\\f0 Arial;}\\f0 {\\b Bold} caf\\'e9\\par two}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        offer({{c.target, c.bytes}}, {c.type});
        const std::optional<ClassifiedContent> result = captured(true);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, ClipboardContentType::Text);
        EXPECT_TRUE(result->text.contains(QStringLiteral("Bold caf\u00e9"))) << result->text.toStdString();
        EXPECT_TRUE(result->text.endsWith(QStringLiteral("two"))) << result->text.toStdString();
        ASSERT_TRUE(result->richSnapshot);
        EXPECT_EQ(result->richSnapshot->first().value(c.type), c.bytes);
        connection->stop();
    }
}

// A file manager's copy of three files (the URI list, GNOME's copied-files form and the paths as text): the item is
// named by the first file and keeps all three, in order.
TEST_F(X11CopyClassificationTest, ACopyOfThreeFilesKeepsEveryFile)
{
    const QList<QUrl> urls {QUrl::fromLocalFile(QStringLiteral("/tmp/e2e three/one.txt")),
        QUrl::fromLocalFile(QStringLiteral("/tmp/e2e three/two #2.pdf")),
        QUrl::fromLocalFile(QStringLiteral("/tmp/e2e three/caf\u00e9"))};
    QByteArray gnome = "copy";
    QByteArray paths;
    for (const QUrl& url : urls) {
        gnome += "\n" + url.toEncoded();
        paths += (paths.isEmpty() ? "" : "\n") + url.toLocalFile().toUtf8();
    }
    offer({{"x-special/gnome-copied-files", gnome}, {"text/uri-list", Pasteboard::uriListBytes(urls)},
              {"UTF8_STRING", paths}},
        {QString(type::kFileURL), QString(type::kString)});
    for (const bool includeRich : {false, true}) {
        const std::optional<ClassifiedContent> result = captured(includeRich);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, ClipboardContentType::File);
        EXPECT_EQ(result->text, QStringLiteral("/tmp/e2e three/one.txt"));
        EXPECT_EQ(result->title, QStringLiteral("one.txt"));
        EXPECT_EQ(result->lineCount, 3);
        ASSERT_TRUE(result->richSnapshot);
        EXPECT_EQ(RichPasteboardPayload::fileUrls(*result->richSnapshot), urls);
    }
}

// A file manager's "select all" of thousands of files, two named in bytes that are not UTF-8: the item keeps every
// file once, in order, byte for byte, as capture reads and classifies it.
TEST_F(X11CopyClassificationTest, ACopyOfThousandsOfFilesKeepsEveryOneByteForByte)
{
    QList<QByteArray> paths;
    for (int index = 0; index < 3000; ++index)
        paths.append("/tmp/e2e many/file " + QByteArray::number(index) + ".txt");
    paths.insert(1, "/tmp/e2e many/caf\xe9.txt");
    paths.insert(2, "/tmp/e2e many/caf\xe8.txt");
    QByteArray uris;
    QByteArray gnome = "copy";
    QByteArray text;
    for (const QByteArray& path : paths) {
        uris += FilePathBytes::toFileUrl(path).toEncoded() + "\r\n";
        gnome += "\n" + FilePathBytes::toFileUrl(path).toEncoded();
        text += path + "\n";
    }
    offer({{"x-special/gnome-copied-files", gnome}, {"text/uri-list", uris}, {"UTF8_STRING", text}},
        {QString(type::kFileURL), QString(type::kString)});
    for (const bool includeRich : {false, true}) {
        const std::optional<ClassifiedContent> result = captured(includeRich);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, ClipboardContentType::File);
        EXPECT_EQ(result->lineCount, paths.size());
        ASSERT_TRUE(result->richSnapshot);
        EXPECT_EQ(FilePathBytes::filePaths(*result->richSnapshot), paths);
    }
}

// Pages offered only as HTML, a table of 40,000 rows (2 MB) and markup nested thousands deep with end tags that close
// nothing: each is kept as all of its text.
TEST_F(X11CopyClassificationTest, LargeAndDeepHtmlOnlyCopiesAreKeptWhole)
{
    QByteArray table = "<meta charset=\"utf-8\"><table>";
    for (int row = 0; row < 40000; ++row)
        table += "<tr id=\"r" + QByteArray::number(row) + "\"><td>row " + QByteArray::number(row) + "</td></tr>";
    table += "</table>";
    const QByteArray deep = "<p>top</p>" + QByteArray("<div><span>").repeated(5000) + "deep words"
        + QByteArray("</em>").repeated(5000) + QByteArray("</span></div>").repeated(5000) + "<p>after</p>";
    struct Case {
        QByteArray html;
        QString start;
        QString end;
    };
    const Case cases[] = {
        {table, QStringLiteral("row 0\nrow 1\n"), QStringLiteral("row 39998\nrow 39999")},
        {deep, QStringLiteral("top\ndeep words"), QStringLiteral("deep words\nafter")},
    };
    for (const Case& c : cases) {
        offer({{"text/html", c.html}}, {QString(type::kHTML)});
        const std::optional<ClassifiedContent> result = captured(true);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, ClipboardContentType::Text);
        EXPECT_TRUE(result->text.startsWith(c.start)) << result->text.left(40).toStdString();
        EXPECT_TRUE(result->text.endsWith(c.end)) << result->text.right(40).toStdString();
        EXPECT_FALSE(result->cutText);
        connection->stop();
    }
}

// A text copied from a large page also offers the page's markup, whose reading spends the read-ahead's budget, and the
// page as RTF, which the read-ahead then leaves: without formatting kept, capture never asks the owner for the RTF
// (each such read is a transfer of its own, and a wait for it on the GUI thread).
TEST_F(X11CopyClassificationTest, ATextIsCapturedWithoutReadingTheFormattingItDoesNotKeep)
{
    const QByteArray markup = QByteArray("<p>a line of a long page</p>\n").repeated(400'000);
    offer({{"UTF8_STRING", "a long page"}, {"text/html", markup}, {"text/rtf", "{\\rtf1 a long page}"}},
        {QString(type::kString), QString(type::kHTML), QString(type::kRTF)});
    ASSERT_TRUE(waitUntil([&] { return owner->requested().contains("text/html"); }, 10000));
    const std::optional<ClassifiedContent> result = captured(false);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, QStringLiteral("a long page"));
    EXPECT_FALSE(owner->requested().contains("text/rtf"));
}

} // namespace
} // namespace tovanel
