/*
 * Checks how a selection of clipboard items becomes pasteboard objects, joined plain text and file
 * names for sharing, and how the side preview writes dates. Items come from a small builder, and
 * file reachability from a fake probe that looks only at the path's prefix, so the results don't
 * depend on the files of the machine.
 */
#include "clipboard/BoundedFileProbe.h"
#include "clipboard/BulkActions.h"
#include "clipboard/SidePreviewDateFormatter.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

BulkItem item(ClipboardContentType kind, const QString& text, std::optional<QImage> picture = std::nullopt)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    return BulkItem {entry, std::move(picture), std::nullopt};
}

// Files under /reachable exist; everything else does not.
const BoundedFileProbe& probe()
{
    // Built on the first call and then shared by later ones. The function it is given reads only
    // the path and never touches the disk.
    static BoundedFileProbe instance([](const QByteArray& path) { return path.startsWith("/reachable"); });
    return instance;
}

} // namespace

TEST(BulkActions, PasteboardObjects)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    // A new QImage has uninitialized pixels, so it is filled before it is used or compared.
    picture.fill(Qt::blue);
    // An image item without its picture but with recognized text, which makes it fall back to that
    // text.
    BulkItem withText = item(ClipboardContentType::Image, QString());
    withText.entry.ocrText = QStringLiteral("seen text");

    // Nine items give three objects: the texts joined into one string, then the picture, then the
    // file URL, even though the picture stands between texts in the selection.
    const BulkPasteboardPayload payload = bulkPasteboardObjects(
        {
            item(ClipboardContentType::Text, QStringLiteral("one")),
            item(ClipboardContentType::Image, QString(), picture),
            item(ClipboardContentType::Link, QStringLiteral("https://a.io")),
            withText,
            item(ClipboardContentType::Image, QString()), // no picture, no text: nothing
            item(ClipboardContentType::File, QStringLiteral("  /reachable/a.pdf\n")),
            item(ClipboardContentType::File, QStringLiteral("/gone/b.pdf")),
            item(ClipboardContentType::File, QStringLiteral("   ")),
            item(ClipboardContentType::Color, QString()),
        },
        probe());
    ASSERT_EQ(payload.objects.size(), 3);
    // The unreachable file adds its path as text. The blank file, the empty colour and the image
    // without picture or text add nothing, not even an empty line.
    EXPECT_EQ(std::get<QString>(payload.objects[0]), QStringLiteral("one\nhttps://a.io\nseen text\n/gone/b.pdf"));
    EXPECT_EQ(std::get<QImage>(payload.objects[1]), picture);
    // The spaces and the line break around the copied path are gone before it is probed and made
    // into a URL.
    EXPECT_EQ(std::get<QUrl>(payload.objects[2]), QUrl::fromLocalFile(QStringLiteral("/reachable/a.pdf")));
    // Only withText counts here: the image that had nothing to offer was dropped, not replaced.
    EXPECT_EQ(payload.imagesReplacedByText, 1);

    const BulkPasteboardPayload empty = bulkPasteboardObjects(
        {item(ClipboardContentType::Text, QString()), item(ClipboardContentType::Image, QString())}, probe());
    EXPECT_TRUE(empty.objects.isEmpty());
    EXPECT_EQ(empty.imagesReplacedByText, 0);
}

TEST(BulkActions, PlainTextAndKindTests)
{
    using K = ClipboardContentType;
    EXPECT_EQ(bulkPlainText({K::Text, K::Link}, {QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\nb"));
    // One image is enough to withhold the whole result, even with text beside it.
    EXPECT_FALSE(bulkPlainText({K::Text, K::Image}, {QStringLiteral("a"), QString()}));
    // A file's path is not taken as plain text here, unlike the unreachable file in the payload
    // above.
    EXPECT_FALSE(bulkPlainText({K::File}, {QStringLiteral("/a")}));

    EXPECT_FALSE(containsNonLinkKind({K::Link, K::Link}));
    EXPECT_TRUE(containsNonLinkKind({K::Link, K::Text}));
    EXPECT_FALSE(containsNonLinkKind({}));
    EXPECT_TRUE(containsNonEmptyText({QString(), QStringLiteral("x")}));
    EXPECT_FALSE(containsNonEmptyText({QString(), QString()}));
}

TEST(BulkActions, FileNames)
{
    // The number goes before the last extension only, so archive.tar.gz with 3 becomes archive.tar
    // 3.gz. A dot at the very start or end begins no extension, and the number then goes at the
    // end.
    const std::tuple<const char*, int, const char*> numbered[] = {
        {"report.pdf", 2, "report 2.pdf"},
        {"archive.tar.gz", 3, "archive.tar 3.gz"},
        {"Notes", 2, "Notes 2"},
        {".profile", 2, ".profile 2"},
        {"draft.", 4, "draft. 4"},
    };
    for (const auto& [name, n, expected] : numbered) {
        EXPECT_EQ(numberedFileName(QString::fromUtf8(name), n), QString::fromUtf8(expected));
    }

    // Names are compared without regard to case but keep their own. The folder holds a.png, so the
    // first becomes "a 2.png"; "A 2.png" would clash with that, so the second gets 3.
    EXPECT_EQ(uniqueShareFileNames({QStringLiteral("a.png"), QStringLiteral("A.png")}, {QStringLiteral("a.png")}),
        (QStringList {QStringLiteral("a 2.png"), QStringLiteral("A 3.png")}));
    EXPECT_EQ(uniqueShareFileNames({QStringLiteral("x.txt"), QStringLiteral("y.txt"), QStringLiteral("x.txt")}, {}),
        (QStringList {QStringLiteral("x.txt"), QStringLiteral("y.txt"), QStringLiteral("x 2.txt")}));
    // A name met again goes on from the number it reached, still skipping the numbers the folder holds.
    EXPECT_EQ(uniqueShareFileNames({QStringLiteral("a.txt"), QStringLiteral("A.txt"), QStringLiteral("a.txt")},
                  {QStringLiteral("a.txt"), QStringLiteral("a 3.txt"), QStringLiteral("a 5.txt")}),
        (QStringList {QStringLiteral("a 2.txt"), QStringLiteral("A 4.txt"), QStringLiteral("a 6.txt")}));
}

TEST(SidePreview, OneSharedDateFormatterOnA24HourClock)
{
    // Compares addresses, so both calls must return the same object and not merely equal ones.
    EXPECT_EQ(&sidePreviewDateFormatter(), &sidePreviewDateFormatter());
    EXPECT_EQ(sidePreviewSlideDistance, 10.0);

    const QDateTime now = QDateTime::currentDateTime();
    // Built on the current date, because the expected "today" depends on the day the test runs.
    const QDateTime evening(now.date(), QTime(21, 5));
    EXPECT_EQ(sidePreviewDateFormatter().string(Timestamp::fromDateTime(evening)), QStringLiteral("today, 21:05"));
    // A date further back is written out with its year, and the hour keeps its leading zero.
    const QDateTime older(QDate(2024, 3, 9), QTime(7, 30));
    EXPECT_EQ(sidePreviewDateFormatter().string(Timestamp::fromDateTime(older)), QStringLiteral("Mar 9, 2024, 07:30"));
}
