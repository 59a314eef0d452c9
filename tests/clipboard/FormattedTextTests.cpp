/*
 * Checks the plain text drawn from HTML and RTF markup, and the bounds that stop the work on very
 * long or deeply nested input. The short tables compare whole results from fromHtml and fromRtf.
 * The tests on large input also call renderHtml and renderRtf, which take limits and report which
 * bound was met along with the text so far and the sizes of text and markup. Those inputs are
 * built in code, large enough to pass the lowered limits yet still rendered whole under the
 * standard ones.
 */
#include "clipboard/FormattedText.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace tovanel;

TEST(FormattedText, HtmlRendersAsABrowserShowsIt)
{
    struct Case {
        const char* name;
        QByteArray html;
        QString text;
    };
    // The encoder writes its byte-order mark only ahead of the first text it encodes, so it serves
    // a single case here.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // Bytes are read as UTF-8 unless a byte-order mark or a declared charset says otherwise: E9
    // alone is an é only in the case that declares iso-8859-1. Paragraphs are parted by one line
    // break, with no blank line between them.
    const Case cases[] = {
        {"paragraphs and breaks", "<p>one <b>two</b></p><p>three<br>four</p>", QStringLiteral("one two\nthree\nfour")},
        {"entities", "<p>caf&eacute; &amp; &lt;tea&gt;&nbsp;time</p>", QStringLiteral("caf\u00e9 & <tea> time")},
        {"scripts and styles left out", "<style>p{color:red}</style><script>var x=1;</script><p>shown</p>",
            QStringLiteral("shown")},
        {"UTF-8 without a declaration", "<p>\xe6\x97\xa5\xe6\x9c\xac</p>", QStringLiteral("\u65e5\u672c")},
        {"a declared charset", "<meta charset=\"iso-8859-1\"><p>caf\xe9</p>", QStringLiteral("caf\u00e9")},
        {"UTF-16 with a byte-order mark", utf16(QStringLiteral("<p>caf\u00e9</p>")), QStringLiteral("caf\u00e9")},
        {"a fragment without tags", "plain words", QStringLiteral("plain words")},
        // What the markup points to is never read: a style sheet that never ends, a picture on the disk.
        {"named resources left alone",
            "<style>@import url(/dev/zero);</style><p>words<img src=\"file:///dev/zero\"></p>",
            QStringLiteral("words")},
    };
    for (const Case& c : cases) {
        // Compared as UTF-8 strings, which gtest prints readably when a case fails.
        EXPECT_EQ(FormattedText::fromHtml(c.html).toStdString(), c.text.toStdString()) << c.name;
    }
}

// Long and deep markup is rendered whole, each bound only stops it where it is met (with what came before kept);
// where the markup shows nothing, nothing is kept.
TEST(FormattedText, LongAndDeepMarkupIsRenderedWholeUpToItsBounds)
{
    QByteArray rows = "<table>";
    for (int row = 0; row < 4000; ++row)
        rows += "<tr id=\"r" + QByteArray::number(row) + "\"><td>row " + QByteArray::number(row)
            + "</td><td>x</td></tr>";
    rows += "</table>";
    const QByteArray deep = QByteArray("<div>").repeated(5000) + "deep words" + QByteArray("</div>").repeated(5000);
    // 6000 elements are left open, and none of the 3000 end tags matches one, so each end tag
    // looks for its element in vain.
    const QByteArray unclosed = QByteArray("<b><i>").repeated(3000) + "inside" + QByteArray("</span>").repeated(3000);
    // The quoted > inside each b attribute must not end the tag, or the rest of the attributes
    // would show up as text.
    const QByteArray attributes = "<p " + QByteArray("a=1 b='>' ").repeated(20000) + ">after</p>";

    const FormattedText::Rendered table = FormattedText::renderHtml(rows);
    EXPECT_EQ(table.cut, FormattedText::Bound::none);
    // Cells are parted by a tab and rows by a line break.
    EXPECT_TRUE(table.text.startsWith(QStringLiteral("row 0\tx\nrow 1\tx\n")));
    EXPECT_TRUE(table.text.endsWith(QStringLiteral("row 3999\tx")));
    // Counted in UTF-8 bytes, not in the UTF-16 units of QString::size().
    EXPECT_EQ(table.textBytes, table.text.toUtf8().size());
    EXPECT_EQ(table.markupBytes, rows.size());
    EXPECT_EQ(FormattedText::fromHtml(deep), QStringLiteral("deep words"));
    EXPECT_EQ(FormattedText::fromHtml(unclosed), QStringLiteral("inside"));
    EXPECT_EQ(FormattedText::fromHtml(attributes), QStringLiteral("after"));

    struct Case {
        const char* name;
        QByteArray html;
        FormattedText::Limits limits;
        FormattedText::Bound cut;
        QString text;
    };
    // Each set of limits is the standard one with a single value lowered, so that a case can only
    // be stopped by the bound it names.
    FormattedText::Limits small = FormattedText::Limits::standard();
    // "one two caf" takes all 11 bytes, and the é would need two more.
    small.textBytes = 11;
    FormattedText::Limits shallow = FormattedText::Limits::standard();
    shallow.depth = 100;
    FormattedText::Limits searching = FormattedText::Limits::standard();
    // This counts more than end tags: the case has 3002 of them, well under 10000, and still meets
    // the bound.
    searching.closeSearches = 10000;
    FormattedText::Limits hurried = FormattedText::Limits::standard();
    hurried.time = std::chrono::milliseconds(0);
    const Case cases[] = {
        // The limit falls inside the "é" (bytes 11 and 12): no character is left in two.
        {"the text limit", "<p>one two caf\xc3\xa9 three</p>", small, FormattedText::Bound::textBytes,
            QStringLiteral("one two caf")},
        {"the nesting limit", "<p>kept</p>" + deep, shallow, FormattedText::Bound::depth, QStringLiteral("kept")},
        {"the end-tag limit", "<p>kept</p>" + unclosed + "<p>after</p>", searching, FormattedText::Bound::closeSearches,
            QStringLiteral("kept\ninside")},
        {"the time limit", rows, hurried, FormattedText::Bound::time, QString()},
    };
    for (const Case& c : cases) {
        const FormattedText::Rendered rendered = FormattedText::renderHtml(c.html, c.limits);
        EXPECT_EQ(rendered.cut, c.cut) << c.name;
        // Only the beginning is compared, since a bound may let a little more through. For the
        // time limit the expected text is empty and matches anything, so there the checks on the
        // bound and the length do the work.
        EXPECT_TRUE(rendered.text.startsWith(c.text)) << c.name << ": " << rendered.text.left(40).toStdString();
        // The same markup under the standard limits gives the longer text, which proves that
        // something was left out.
        EXPECT_LT(rendered.text.size(), FormattedText::fromHtml(c.html).size()) << c.name;
        EXPECT_EQ(rendered.textBytes, rendered.text.toUtf8().size()) << c.name;
    }
}

TEST(FormattedText, RtfGivesTheBodysCharactersAndLineBreaks)
{
    struct Case {
        const char* name;
        QByteArray rtf;
        QString text;
    };
    const Case cases[] = {
        {"tables and styles left out",
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl\\f0\\fswiss Helvetica;}{\\colortbl;\\red255\\green0\\blue0;}"
            "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Secret}}\\f0\\fs24 Hello {\\b world}\\par next line}",
            QStringLiteral("Hello world\nnext line")},
        {"escapes", "{\\rtf1 a\\{b\\}c\\\\d\\tab e\\line f\\~g}", QStringLiteral("a{b}c\\d\te\nf g")},
        {"Windows-1252 bytes", "{\\rtf1 caf\\'e9 \\'93quoted\\'94 \\'80}",
            QStringLiteral("caf\u00e9 \u201cquoted\u201d \u20ac")},
        {"Unicode with its fallback", "{\\rtf1\\uc1 \\u26085?\\u26412?, \\u-3913\\'3f}",
            QStringLiteral("\u65e5\u672c, \uf0b7")},
        {"a fallback of two", "{\\rtf1\\uc2 \\u233\\'3f\\'3fx}", QStringLiteral("\u00e9x")},
        {"hidden groups and pictures", "{\\rtf1 a{\\*\\generator Writer;}{\\pict\\pngblip 89504e47}b}",
            QStringLiteral("ab")},
        {"named characters", "{\\rtf1 \\ldblquote x\\rdblquote  \\emdash  y}",
            QStringLiteral("\u201cx\u201d \u2014 y")},
        {"unbalanced and cut short", "{\\rtf1 kept}} more {\\b tail\\", QStringLiteral("kept more tail")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormattedText::fromRtf(c.rtf).toStdString(), c.text.toStdString()) << c.name;
    }
}

// RTF nested deep, binary data in the body and the bounds: the text before a bound is kept and the bound named.
TEST(FormattedText, DeepRtfIsReadWholeUpToItsBounds)
{
    // The groups balance: 5000 bold ones around "deep", then a hidden one holding 5000 more,
    // closed by 5001 braces. If the hidden part were left too early, its x would show; if too
    // late, "end" would be lost.
    const QByteArray deep = "{\\rtf1 top " + QByteArray("{\\b ").repeated(5000) + "deep"
        + QByteArray("}").repeated(5000) + "{\\*\\hidden " + QByteArray("{x ").repeated(5000) + "}"
        + QByteArray("}").repeated(5000) + " end}";
    EXPECT_EQ(FormattedText::fromRtf(deep), QStringLiteral("top deep end"));
    // \bin4 skips the next four bytes unread, here {, }, FF and FE, so these braces neither open
    // nor close a group.
    EXPECT_EQ(FormattedText::fromRtf("{\\rtf1 a\\bin4 {}\xff\xfe b}"), QStringLiteral("a b"));

    FormattedText::Limits shallow = FormattedText::Limits::standard();
    shallow.depth = 100;
    const FormattedText::Rendered cutDeep = FormattedText::renderRtf(deep, shallow);
    EXPECT_EQ(cutDeep.cut, FormattedText::Bound::depth);
    // The space before the cut is kept; nothing is trimmed from the end here.
    EXPECT_EQ(cutDeep.text, QStringLiteral("top "));
    FormattedText::Limits small = FormattedText::Limits::standard();
    // "caf" is three bytes and é two, so the limit is filled exactly and the é still fits; the
    // space after it does not.
    small.textBytes = 5;
    const FormattedText::Rendered cutLong = FormattedText::renderRtf("{\\rtf1 caf\\'e9 au lait}", small);
    EXPECT_EQ(cutLong.cut, FormattedText::Bound::textBytes);
    EXPECT_EQ(cutLong.text, QStringLiteral("caf\u00e9"));
    EXPECT_EQ(cutLong.textBytes, 5);
    // The size of the whole input, although reading stopped part of the way through.
    EXPECT_EQ(cutLong.markupBytes, 23);
}
