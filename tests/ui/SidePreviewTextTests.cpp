/*
 * Checks what the side preview decides from plain values: whether an entry is cut off in its row,
 * on which side the preview goes, which lines a query brings up and what the footer says. item()
 * builds the entries and the tests compare results directly, without a window. Several cases pin
 * down the order of decisions, such as a row's own report before the text's length.
 */
#include "ui/SidePreviewText.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Sets only the kind and the text; a test that needs a note, a line count or an image size adds it
// afterwards.
ClipboardEntry item(ClipboardContentType kind, const QString& text)
{
    ClipboardEntry e;
    e.kind = kind;
    e.text = text;
    return e;
}

} // namespace

TEST(SidePreviewText, WhatCountsAsCutOff)
{
    // These kinds count as cut off even when the row reports that nothing was cut.
    for (const auto kind : {ClipboardContentType::Link, ClipboardContentType::Code, ClipboardContentType::Image,
             ClipboardContentType::Color, ClipboardContentType::File}) {
        EXPECT_TRUE(sidePreviewIsTruncated(item(kind, "x"), false));
    }
    // Without a report from the row the length decides: 60 characters fit and 61 do not.
    EXPECT_FALSE(sidePreviewIsTruncated(item(ClipboardContentType::Text, QString(60, 'a')), std::nullopt));
    EXPECT_TRUE(sidePreviewIsTruncated(item(ClipboardContentType::Text, QString(61, 'a')), std::nullopt));
    EXPECT_FALSE(sidePreviewIsTruncated(item(ClipboardContentType::Text, QString(61, 'a')), false))
        << "the row's report decides";
    // The line separator U+2028 counts as a line break, so three characters are enough to be cut
    // off.
    EXPECT_TRUE(sidePreviewIsTruncated(item(ClipboardContentType::Text, "a\u2028b"), false));
    EXPECT_FALSE(sidePreviewIsTruncated(item(ClipboardContentType::Text, "  short\n"), false)) << "trimmed first";
    auto noted = item(ClipboardContentType::Text, "short");
    // A note makes the entry count as cut off although its text fits.
    noted.note = QStringLiteral("why");
    EXPECT_TRUE(sidePreviewIsTruncated(noted, false));
}

TEST(SidePreviewText, Placement)
{
    // On the right, 500 − 44 = 456; on the left in the next case, 1100 − 300 − 44 = 756. The last
    // value lies 10 further from the row, 466 and 746.
    EXPECT_EQ(sidePreviewPlacement(false, 100, 500, 0, 1440, 300, 44), (SidePreviewPlacement {true, 456, 466}));
    EXPECT_EQ(sidePreviewPlacement(false, 1100, 1430, 0, 1440, 300, 44), (SidePreviewPlacement {false, 756, 746}));
    // There are 200 points free on the left and 1440 − 1300 = 140 on the right; neither holds 300,
    // so there is no placement.
    EXPECT_FALSE(sidePreviewPlacement(false, 200, 1300, 0, 1440, 300, 44).has_value());
    // The same edges as in the first case; the flag alone moves both values by 10.
    EXPECT_EQ(sidePreviewPlacement(true, 100, 500, 0, 1440, 300, 44), (SidePreviewPlacement {true, 466, 476}));
}

TEST(SidePreviewText, QueryMatchesChooseTheLinesShown)
{
    QStringList lines;
    for (int i = 0; i < 20; ++i) {
        lines.append(i == 7 ? QStringLiteral("line seven has needle") : QStringLiteral("line %1").arg(i));
    }
    const QString text = lines.join('\n');
    // The whole query matches no line; its second word matches line 7: lines 6 and 7.
    EXPECT_EQ(sidePreviewTextBody(text, "haystack needle", 2, false, false), "line 6\nline seven has needle");
    // Nothing stands above the first line, so the window begins with the match itself instead of
    // the line before it.
    EXPECT_EQ(sidePreviewTextBody(text, "line 0", 2, false, false), "line 0\nline 1");

    QStringList ten;
    for (int i = 0; i < 10; ++i) {
        ten.append(QStringLiteral("row %1").arg(i));
    }
    // A match on the last line still fills both places, with the line above it.
    EXPECT_EQ(sidePreviewTextBody(ten.join('\n'), "row 9", 2, false, false), "row 8\nrow 9");
    EXPECT_EQ(sidePreviewTextBody(ten.join('\n'), "   ", 2, false, false), "row 0\nrow 1") << "blank query";
    // With room for one line the match is shown alone, without the line above it.
    EXPECT_EQ(sidePreviewTextBody("a\r\nb\nc", "c", 1, false, false), "c") << "CR LF is not a split point";
}

TEST(SidePreviewText, AMatchThatMaskingHidesGivesWayToTheNextTerm)
{
    // Thirty characters of mixed letters and digits, which masking takes for a secret.
    const QString key = QStringLiteral("abc123def456ghi789jkl012mno345");
    const QStringList lines {
        QStringLiteral("intro"), QStringLiteral("token ") + key, QStringLiteral("see def456 here")};
    // "def456" lies inside the masked key on line 1, so the match there vanishes; line 2 still holds it, but each term
    // is searched once, so the next term decides.
    EXPECT_EQ(firstMatchingLineIndex(lines, "def456 intro", true, false), 0);
    // No term survives masking: the first raw match decides.
    EXPECT_EQ(firstMatchingLineIndex(lines, "jkl012", true, false), 1);
    EXPECT_EQ(firstMatchingLineIndex(lines, "jkl012", false, false), 1);
    // No match gives an empty optional and not 0, which would mean the first line.
    EXPECT_FALSE(firstMatchingLineIndex(lines, "absent", true, false).has_value());
}

TEST(SidePreviewText, LongTextsAreBoundedAndNeverEndInASecretPiece)
{
    const QString letters(100000, 'a');
    // A single line of 100000 characters is still bounded, here to 2000.
    EXPECT_EQ(sidePreviewTextBody(letters, QString(), 2, true, false), QString(2000, 'a'));
    QString mixed;
    for (int i = 0; i < 100000; ++i) {
        // Builds a0b1c2 and so on: one unbroken run in which letters and digits alternate. With
        // both flags off, its first 2000 characters come back unchanged.
        mixed.append(i % 2 == 0 ? QChar('a' + (i / 2) % 26) : QChar('0' + (i / 2) % 10));
    }
    EXPECT_EQ(sidePreviewTextBody(mixed, QString(), 2, false, false), mixed.left(2000));

    const LeadingLines leading = leadingLines("one\ntwo\nthree", 2, 100);
    EXPECT_EQ(leading.text, "one\ntwo");
    // Complete means that the character limit cut nothing, not that the whole text is there:
    // "three" is left out by the line count. Below, 100000 letters against a limit of 32000 are
    // not complete.
    EXPECT_TRUE(leading.complete);
    EXPECT_FALSE(leadingLines(letters, 2, 32000).complete);
    // A negative number of lines gives an empty text.
    EXPECT_EQ(leadingLines("x\ny", -3, 100).text, "");
}

// A long item is looked at where the history holds it, never widened whole: whether it is cut off is decided from its
// trimmed ends and a head that grows until it holds a line's characters (one character of many marks too), and its
// window without a query is the one the whole text gives.
TEST(SidePreviewText, ALongItemIsJudgedAndWindowedFromItsHead)
{
    struct Case {
        const char* name;
        QString text;
        bool cut;
    };
    // A letter with 3000 combining accents is one character to the reader but 3001 units in the
    // string. Sixty of them make 180060 units and must still fit, so counting units, or looking at
    // a head of fixed size, would give the wrong answer.
    const QString marks = QStringLiteral("a") + QString(3000, QChar(0x0301));
    const Case cases[] = {
        {"a line of 61 after much space", QString(5000, u' ') + QString(61, u'a') + QString(5000, u' '), true},
        {"a line of 60 after much space", QString(5000, u' ') + QString(60, u'a') + QString(5000, u' '), false},
        {"60 characters of many marks", marks.repeated(60), false},
        {"61 characters of many marks", marks.repeated(61), true},
        {"a break deep inside", QString(100000, u'a') + QStringLiteral("\n") + QString(100, u'b'), true},
        {"a break in the trimmed tail", QString(50, u'a') + QStringLiteral("\n ") + QString(100, u' '), false},
    };
    for (const Case& c : cases) {
        ClipboardEntry entry = item(ClipboardContentType::Text, c.text);
        // No report from the row, so the answer has to come from the text.
        EXPECT_EQ(sidePreviewIsTruncated(entry, std::nullopt), c.cut) << c.name;
    }
    // 24 characters × 250000 make six million. The window of the plain string is the reference
    // that the compact form has to match, for an empty and for a blank query.
    const QString lines = QStringLiteral("a line of the long text\n").repeated(250000);
    for (const QString& query : {QString(), QStringLiteral("  ")}) {
        const CompactText compact(lines);
        EXPECT_EQ(sidePreviewTextWindow(compact, query, 3, false, false),
            sidePreviewTextWindow(lines, query, 3, false, false));
    }
}

// Each unit in the singular, the plural and zero, through the application's English translation.
TEST(SidePreviewText, CountLabelsTakeTheSingularForOne)
{
    struct Case {
        CountUnit unit;
        const char* one;
        const char* two;
        const char* none;
    };
    // English uses the plural for zero, so only 1 takes the singular.
    for (const Case& c : {Case {CountUnit::chars, "1 char", "2 chars", "0 chars"},
             Case {CountUnit::words, "1 word", "2 words", "0 words"},
             Case {CountUnit::lines, "1 line", "2 lines", "0 lines"}}) {
        EXPECT_EQ(localizedCountLabel(1, c.unit), QString::fromLatin1(c.one));
        EXPECT_EQ(localizedCountLabel(2, c.unit), QString::fromLatin1(c.two));
        EXPECT_EQ(localizedCountLabel(0, c.unit), QString::fromLatin1(c.none));
    }
}

TEST(SidePreviewText, FooterStatistics)
{
    EXPECT_EQ(sidePreviewFooterStats(item(ClipboardContentType::Text, "hello there world")),
        QStringLiteral("17 chars \u00B7 3 words"));
    // The blank line and the final line break are not counted, which leaves 2.
    auto code = item(ClipboardContentType::Code, "int a;\n\nreturn a;\n");
    EXPECT_EQ(sidePreviewFooterStats(code), QStringLiteral("2 lines"));
    // A line count stored with the entry goes before one counted from the text, so 4 replaces 2.
    code.lineCount = 4;
    code.codeLanguage = QStringLiteral("C");
    EXPECT_EQ(sidePreviewFooterStats(code), QStringLiteral("4 lines \u00B7 C"));

    auto image = item(ClipboardContentType::Image, "");
    // Without a pixel size there is nothing to tell about an image.
    EXPECT_FALSE(sidePreviewFooterStats(image).has_value());
    image.pixelWidth = 1920;
    image.pixelHeight = 1080;
    EXPECT_EQ(sidePreviewFooterStats(image), QStringLiteral("1920 \u00D7 1080"));
    // Kilobytes are counted in thousands: 12000 bytes are 12 KB.
    image.byteSize = 12000;
    EXPECT_EQ(sidePreviewFooterStats(image), QStringLiteral("1920 \u00D7 1080 \u00B7 12 KB"));

    // Pure red: hue 0, full saturation, and a lightness halfway between the largest part, 255, and
    // the smallest, 0.
    EXPECT_EQ(sidePreviewFooterStats(item(ClipboardContentType::Color, "#FF0000")),
        QStringLiteral("RGB 255, 0, 0 \u00B7 HSL 0\u00B0, 100%, 50%"));
    // A colour's name is not read as a colour, so it gives no statistics.
    EXPECT_FALSE(sidePreviewFooterStats(item(ClipboardContentType::Color, "red")).has_value());
    EXPECT_FALSE(sidePreviewFooterStats(item(ClipboardContentType::Link, "https://x")).has_value());
    EXPECT_FALSE(sidePreviewFooterStats(item(ClipboardContentType::File, "/tmp/x")).has_value());

    EXPECT_EQ(localizedCountLabel(3, CountUnit::lines), "3 lines");
    EXPECT_EQ(sidePreviewFooterStats(item(ClipboardContentType::Text, "x")), QStringLiteral("1 char \u00B7 1 word"));
    EXPECT_EQ(sidePreviewFooterStats(item(ClipboardContentType::Code, "return;")), QStringLiteral("1 line"));
    // How a date is written can depend on locale and time zone, so only the source and the
    // separator are checked. Without a source the separator must go too.
    const Timestamp date = Timestamp::fromReferenceSeconds(700000000);
    EXPECT_TRUE(sidePreviewFooterMeta(QStringLiteral("Editor"), date).startsWith(QStringLiteral("Editor \u00B7 ")));
    EXPECT_FALSE(sidePreviewFooterMeta(QString(), date).contains(QStringLiteral(" \u00B7 ")));
}
