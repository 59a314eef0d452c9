// What the side preview card shows of an item: picture heights, text windows, titles, the recognised-text line, the
// note excerpt and the footer.

#include "popup/views/header/SidePreviewCardContent.h"

#include "clipboard/SensitiveMask.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Content = SidePreviewCardContent;

// Each call draws a new random id, so two entries are never the same item, while the copy time is
// fixed. Source, note and recognised text are left for the tests to set; the footer test relies on
// the source being absent.
ClipboardEntry entryOf(ClipboardContentType kind, const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    entry.copiedAt = Timestamp::fromReferenceSeconds(700000000.0);
    return entry;
}

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(i == 40 ? QStringLiteral("line 40 holds the needle") : QStringLiteral("line %1").arg(i));
    return lines.join(QLatin1Char('\n'));
}

TEST(SidePreviewCardContent, PictureHeightFollowsTheAspectWithinItsBounds)
{
    struct Case {
        std::optional<qint64> width, height;
        double scale;
        double expected;
    };
    // The width the picture fills at scale 1; its height is 356 × height / width, held between 150
    // and 320. 4000×500 gives 44.5 and is raised to 150, 500×4000 gives 2848 and is cut to 320,
    // and 800×500 gives 222.5, within the bounds. A missing or zero width falls back to 4:3, which
    // is 267. The lower bound grows with the scale: 150 × 1.15 = 172.5.
    const double inner = 356;
    for (const Case& c : {Case {4000, 500, 1.0, 150}, Case {500, 4000, 1.0, 320}, Case {1000, 1000, 1.0, 320},
             Case {std::nullopt, 300, 1.0, inner * 3 / 4}, Case {0, 300, 1.0, inner * 3 / 4},
             Case {4000, 500, 1.15, 150 * 1.15}, Case {800, 500, 1.0, inner / 1.6}})
        EXPECT_NEAR(Content::imageHeight(c.width, c.height, c.scale), c.expected, 1e-9)
            << (c.width ? *c.width : -1) << "×" << (c.height ? *c.height : -1) << " at " << c.scale;
}

TEST(SidePreviewCardContent, TextWindowStartsAboveTheFirstMatchAndMarksThatItStartsInside)
{
    ClipboardEntry text = entryOf(ClipboardContentType::Text, numberedLines(100));
    Content content = Content::make({text, QStringLiteral("needle"), false, false});
    const QStringList lines = content.mainText.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 14);
    // The ellipsis shares the first line instead of taking one of the 14.
    EXPECT_EQ(lines.first(), QStringLiteral("\u2026 line 39"));
    EXPECT_EQ(lines.at(1), QStringLiteral("line 40 holds the needle"));
    ASSERT_FALSE(content.mainHighlights.isEmpty());
    EXPECT_EQ(content.mainText.mid(content.mainHighlights.first().start, 6), QStringLiteral("needle"));
    EXPECT_FALSE(content.monospaced);
    EXPECT_FALSE(content.title.has_value()) << "text items have no title line";

    // The entry keeps its id and gains only a note, which costs the text three of its 14 lines.
    text.note = QStringLiteral("a note");
    content = Content::make({text, QStringLiteral("needle"), false, false});
    EXPECT_EQ(content.mainText.split(QLatin1Char('\n')).size(), 11) << "room for the note";
    EXPECT_EQ(content.note, QStringLiteral("a note"));

    content = Content::make({text, QString(), false, false});
    EXPECT_TRUE(content.mainText.startsWith(QStringLiteral("line 1\n"))) << "no query: from the top, no ellipsis";
    EXPECT_TRUE(content.mainHighlights.isEmpty());
}

TEST(SidePreviewCardContent, EachKindGetsItsBodyTitleAndFont)
{
    struct Case {
        ClipboardContentType kind;
        QString text;
        Content::Body body;
        bool monospaced;
        bool titled;
    };
    // The two file cases differ only in their paths, and the body kind follows from that. The
    // query occurs in the link's text alone, so the other kinds are built with a query that finds
    // nothing.
    for (const Case& c :
        {Case {ClipboardContentType::Code, QStringLiteral("int x = 1;"), Content::Body::code, true, false},
            Case {
                ClipboardContentType::File, QStringLiteral("/home/u/notes.txt"), Content::Body::plainFile, true, true},
            Case {ClipboardContentType::File, QStringLiteral("/home/u/clip.mp4"), Content::Body::mediaFile, true, true},
            Case {ClipboardContentType::Color, QStringLiteral("#FF8800"), Content::Body::colour, false, true},
            Case {ClipboardContentType::Link, QStringLiteral("https://example.com/needle"), Content::Body::link, true,
                true}}) {
        const Content content = Content::make({entryOf(c.kind, c.text), QStringLiteral("needle"), false, false});
        EXPECT_EQ(content.body, c.body) << c.text.toStdString();
        EXPECT_EQ(content.monospaced, c.monospaced) << c.text.toStdString();
        EXPECT_EQ(content.title.has_value(), c.titled) << c.text.toStdString();
    }
    // The query does occur in this address, so empty highlights mean they were held back, not that
    // nothing matched.
    const Content link
        = Content::make({entryOf(ClipboardContentType::Link, QStringLiteral("https://example.com/needle")),
            QStringLiteral("needle"), false, false});
    EXPECT_TRUE(link.mainHighlights.isEmpty()) << "a link's address is never highlighted";
    const Content colour
        = Content::make({entryOf(ClipboardContentType::Color, QStringLiteral("#FF8800")), QString(), false, false});
    EXPECT_EQ(colour.title, QStringLiteral("#FF8800"));
}

TEST(SidePreviewCardContent, RecognisedTextLineOnlyForAMatchingQuery)
{
    ClipboardEntry image = entryOf(ClipboardContentType::Image, QString());
    // The match sits on the second line and differs in case from the query "total", so the search
    // must ignore case and look past the first line.
    image.ocrText = QStringLiteral("Invoice 2024\nTotal due: 120 EUR");
    struct Case {
        QString query;
        bool present;
    };
    // A query of only spaces and tabs counts as no query, and one that is not in the text gives no
    // line either.
    for (const Case& c : {Case {QStringLiteral("total"), true}, Case {QString(), false},
             Case {QStringLiteral("  \t"), false}, Case {QStringLiteral("receipt"), false}}) {
        const Content content = Content::make({image, c.query, false, false});
        EXPECT_EQ(content.ocrLine.has_value(), c.present) << c.query.toStdString();
    }
    const Content matched = Content::make({image, QStringLiteral("total"), false, false});
    EXPECT_TRUE(matched.ocrLine->contains(QStringLiteral("Total due")));
}

TEST(SidePreviewCardContent, NoteExcerptIsMaskedAndCutAroundTheMatch)
{
    ClipboardEntry text = entryOf(ClipboardContentType::Text, QStringLiteral("body"));
    text.note = QStringLiteral("card 4111 1111 1111 1111 for the trip");
    // The third value turns masking on. Only the digit groups with the spaces between them are
    // replaced, by a single mask, and the words around them stay. With the flag off, the note
    // comes through unchanged.
    EXPECT_EQ(Content::make({text, QString(), true, false}).note,
        QStringLiteral("card %1 for the trip").arg(SensitiveMask::maskText()));
    EXPECT_EQ(Content::make({text, QString(), false, false}).note, *text.note);

    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines.append(i == 8 ? QStringLiteral("the eighth line has the word") : QStringLiteral("note line %1").arg(i));
    text.note = lines.join(QLatin1Char('\n'));
    // A new id makes this a different item from the one with the card note above.
    text.id = QUuid::createUuid();
    const Content deep = Content::make({text, QStringLiteral("word"), false, false});
    ASSERT_TRUE(deep.note.has_value());
    // The leading ellipsis shows that lines before the excerpt were dropped; how many remain is
    // left open here.
    EXPECT_TRUE(deep.note->startsWith(QStringLiteral("\u2026"))) << deep.note->toStdString();
    EXPECT_TRUE(deep.note->contains(QStringLiteral("word")));
    EXPECT_FALSE(deep.noteHighlights.isEmpty());
}

TEST(SidePreviewCardContent, FooterNamesTheSourceAndCounts)
{
    ClipboardEntry text = entryOf(ClipboardContentType::Text, QStringLiteral("two words"));
    text.sourceApp = QStringLiteral("Editor");
    const Content content = Content::make({text, QString(), false, false});
    // Only the source and the separator are compared, so the test does not depend on how the date
    // is written.
    EXPECT_TRUE(content.meta.startsWith(QStringLiteral("Editor \u00b7 "))) << content.meta.toStdString();
    ASSERT_TRUE(content.stats.has_value());
    EXPECT_TRUE(content.stats->contains(QStringLiteral("2 words"))) << content.stats->toStdString();

    const Content link = Content::make(
        {entryOf(ClipboardContentType::Link, QStringLiteral("https://example.com")), QString(), false, false});
    // The separator belongs to the source, so without one it must not be left standing before the
    // date.
    EXPECT_FALSE(link.meta.contains(QStringLiteral(" \u00b7 "))) << "no source: the date alone";
}

} // namespace
} // namespace tovanel
