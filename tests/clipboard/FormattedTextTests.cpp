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
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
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
        EXPECT_EQ(FormattedText::fromHtml(c.html).toStdString(), c.text.toStdString()) << c.name;
    }
}

// Markup past the limit is not rendered: the text ends with the last tag begun within it, no character or tag cut in
// two shows, and markup of exactly the limit renders whole.
TEST(FormattedText, OnlyTheFirstMegabyteOfLongMarkupIsRendered)
{
    const qsizetype limit = FormattedText::renderedHtmlByteLimit;
    const QByteArray word = "caf\xc3\xa9 "; // six bytes, one character of two
    const QByteArray tail = "<p>past the limit</p>";
    struct Case {
        const char* name;
        QByteArray html;
        bool whole;
    };
    QByteArray exact = "<p>" + word.repeated(limit / word.size()) + "</p>";
    exact = exact.left(limit - tail.size() - 4) + "</p>" + tail;
    const Case cases[] = {
        {"exactly the limit", exact, true},
        // The limit falls between the two bytes of an "é": its first is byte 6 + 174,761 * 6 + 3 = 1,048,575.
        {"a character across the limit", "<p>xxx" + word.repeated(limit / word.size() + 10) + "</p>" + tail, false},
        {"a tag across the limit",
            "<p>" + QByteArray(limit - 10, 'a') + "<b>x</b><span class=\"far\">more</span>" + tail, false},
        {"no tag after the start", "<p>" + QByteArray(limit + 100, 'z') + tail, false},
    };
    for (const Case& c : cases) {
        const QString text = FormattedText::fromHtml(c.html);
        EXPECT_EQ(text.endsWith(QStringLiteral("past the limit")), c.whole) << c.name;
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << c.name;
        EXPECT_FALSE(text.contains(QLatin1Char('<'))) << c.name;
        EXPECT_GT(text.size(), limit / 2) << c.name;
    }
    EXPECT_TRUE(FormattedText::fromHtml(cases[1].html).endsWith(QStringLiteral("caf")));
    const QString cut = FormattedText::fromHtml(cases[2].html);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("ax"))) << cut.right(20).toStdString();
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
