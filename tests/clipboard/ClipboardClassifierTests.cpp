#include "clipboard/ClipboardClassifier.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/FormattedText.h"
#include "clipboard/PasteboardContents.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/Pasteboard.h"
#include "platform/PasteboardTypes.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Qt reads PNG here; TIFF needs an image-format plugin that may be missing, so a little-endian TIFF header measures
// as 5 by 4.
std::optional<std::pair<qint64, qint64>> measure(const QByteArray& data)
{
    if (data.startsWith(QByteArrayView("II*\0", 4))) {
        return std::pair<qint64, qint64>(5, 4);
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    if (size.width() <= 0 || size.height() <= 0) {
        return std::nullopt;
    }
    return std::pair<qint64, qint64>(size.width(), size.height());
}

const ClipboardClassifier classifier(measure);

QByteArray encoded(const char* format, int width = 3, int height = 2)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

PasteboardRepresentation rep(const QString& type, const QByteArray& data)
{
    return PasteboardRepresentation {type, data};
}

PasteboardContents textPasteboard(const QString& text)
{
    return PasteboardContents::singleItem({rep(pasteboard_type::kString, text.toUtf8())});
}

std::optional<ClassifiedContent> classifyText(const QString& text, bool includeRich = false)
{
    return classifier.classify(textPasteboard(text), includeRich);
}

} // namespace

TEST(ClipboardClassifier, ColourRules)
{
    struct Case {
        QString text;
        std::optional<QString> color;
    };
    const Case cases[] = {
        {QStringLiteral("  #abc\n"), QStringLiteral("#AABBCC")},
        {QStringLiteral("#AbCdEf"), QStringLiteral("#ABCDEF")},
        {QStringLiteral("#abcd"), std::nullopt},
        {QStringLiteral("#ab"), std::nullopt},
        {QStringLiteral("#"), std::nullopt},
        {QStringLiteral("#ggg"), std::nullopt},
        {QStringLiteral("rgb(300, 0, 0)"), QStringLiteral("#FF0000")},
        {QStringLiteral("RGBA(12,34,56,0.5)"), QStringLiteral("#0C2238")},
        {QStringLiteral("rgba(1, 2, 3, 50%)"), QStringLiteral("#010203")},
        {QStringLiteral("rgb(1, 2)"), std::nullopt},
        {QStringLiteral("rgb(1,2,3) x"), std::nullopt},
        {QStringLiteral("rgb(1,2,3,4,5)"), std::nullopt},
        // Fullwidth digits count as hexadecimal digits, and come out in their ASCII form so the colour stays readable.
        {QStringLiteral("#\uFF41\uFF42\uFF43"), QStringLiteral("#AABBCC")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<ClassifiedContent> result = classifyText(c.text, true);
        ASSERT_TRUE(result);
        if (c.color) {
            EXPECT_EQ(result->kind, ClipboardContentType::Color);
            EXPECT_EQ(result->text, *c.color);
            EXPECT_FALSE(result->richSnapshot);
            EXPECT_FALSE(result->title);
        } else {
            EXPECT_EQ(result->kind, ClipboardContentType::Text);
            EXPECT_EQ(result->text, c.text); // untrimmed
        }
    }
    // The hex rule refuses long texts before looking at digits.
    EXPECT_FALSE(ClipboardClassifier::normalizedHexColor(QLatin1Char('#') + QString(32, QLatin1Char('a'))));
    // A colour copy never carries a rich snapshot, even when the copy carries more than plain text.
    const PasteboardContents rich
        = PasteboardContents::singleItem({rep(pasteboard_type::kString, "#fff"), rep("public.rtf", "{\\rtf1 #fff}")});
    EXPECT_FALSE(classifier.classify(rich, true)->richSnapshot);
}

TEST(ClipboardClassifier, LinkRules)
{
    struct Case {
        QString text;
        std::optional<QString> domain; // nothing: not a link
    };
    const Case cases[] = {
        {QStringLiteral("https://www.example.com/path?q=1"), QStringLiteral("example.com")},
        {QStringLiteral("  http://sub.example.org  "), QStringLiteral("sub.example.org")},
        {QStringLiteral("https://www.www.example.com"), QStringLiteral("www.example.com")},
        {QStringLiteral("https://example.com/a b"), std::nullopt},
        {QStringLiteral("HTTPS://example.com"), std::nullopt}, {QStringLiteral("ftp://example.com"), std::nullopt},
        {QStringLiteral("https://"), std::nullopt},
        {QStringLiteral("https://example.com/\u00A0x"), std::nullopt}, // no-break space is white space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<ClassifiedContent> result = classifyText(c.text);
        ASSERT_TRUE(result);
        if (c.domain) {
            EXPECT_EQ(result->kind, ClipboardContentType::Link);
            EXPECT_EQ(result->text, ClipboardClassifier::trimmed(c.text));
            EXPECT_EQ(result->linkDomain, c.domain);
        } else {
            EXPECT_NE(result->kind, ClipboardContentType::Link);
            EXPECT_EQ(result->text, c.text);
        }
    }
}

TEST(ClipboardClassifier, CodeRulesAndLanguages)
{
    struct Case {
        QString text;
        bool isCode;
        std::optional<QString> language;
    };
    const Case cases[] = {
        {QStringLiteral("a { b }"), false, std::nullopt}, // two markers, no indentation
        {QStringLiteral("a {\n  b }"), true, std::nullopt}, // two markers, indented second line
        {QStringLiteral("def f(x):\n    return x"), true, QStringLiteral("Python")},
        {QStringLiteral("import Foundation\nfunc f() => 1"), true, QStringLiteral("Swift")},
        {QStringLiteral("const f = (a) => a;"), true, QStringLiteral("JavaScript")},
        {QStringLiteral("x = 1;\ny == 2; </b"), true, std::nullopt}, // "</" without ">" is not HTML
        // An include's ">" and a "</" make no HTML of C.
        {QStringLiteral("#include <x>\nint a = 1; </b {"), true, QStringLiteral("C++")},
        {QStringLiteral("<ul>\n  <li>x<br/></li>\n</ul>"), true, QStringLiteral("HTML")},
        {QStringLiteral("#include \"x\"\nint a = 1; if (a == 1) </b"), true, QStringLiteral("C++")},
        {QStringLiteral("plain words only"), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<ClassifiedContent> result = classifyText(c.text);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, c.isCode ? ClipboardContentType::Code : ClipboardContentType::Text);
        EXPECT_EQ(result->codeLanguage, c.language);
        EXPECT_EQ(result->text, c.text);
    }
}

TEST(ClipboardClassifier, LanguagesOfShortSnippets)
{
    // What the language rows make of short snippets as people copy them: code that names its language gets that name
    // (C counts as C++, the family the include marker stands for). A language without a row (shell, SQL, CSS) gets
    // none, unless its snippet carries another row's marker word ("elif ", "function ").
    struct Case {
        const char* language; // the snippet's own language, for the failure message
        QString text;
        std::optional<QString> expected; // nothing: no language (or not code at all)
    };
    const QString cpp = QStringLiteral("C++");
    const QString python = QStringLiteral("Python");
    const QString javaScript = QStringLiteral("JavaScript");
    const Case cases[] = {
        {"C",
            QStringLiteral("#include <stdio.h>\n\nint main(void) {\n    const char *name = \"world\";\n"
                           "    printf(\"hello %s\\n\", name);\n    return 0;\n}\n"),
            cpp},
        {"C",
            QStringLiteral("#ifdef DEBUG\n#undef NDEBUG\n#elif defined(TEST)\n#define LEVEL 2\n#endif\n"
                           "static int level(void) {\n  return LEVEL;\n}"),
            std::nullopt},
        {"C++",
            QStringLiteral("#include <iostream>\n\nint main() {\n    const auto n = 3;\n"
                           "    std::cout << n << std::endl;\n    return 0;\n}\n"),
            cpp},
        {"C++", QStringLiteral("std::function<void()> func = [] { return; };\nconst int limit = 4;"), cpp},
        {"C++",
            QStringLiteral("#include <vector>\nbool less(int a, int b) { return a </*tie*/ b; }\n"
                           "std::vector<int> v;"),
            cpp},
        {"Python", QStringLiteral("import os\n\ndef main():\n    for name in os.listdir('.'):\n        print(name)\n"),
            python},
        {"Python", QStringLiteral("class Point:\n    def __init__(self, x):\n        self.x = x\n"), python},
        {"shell", QStringLiteral("#!/bin/bash\nset -e\nfor f in *.log; do\n  gzip \"${f}\"\ndone\n"), std::nullopt},
        {"shell",
            QStringLiteral("if [ -z \"$1\" ]; then\n  echo \"usage: ${0} file\"\nelif [ -d \"$1\" ]; then\n"
                           "  ls \"$1\"\nfi"),
            python},
        {"shell", QStringLiteral("function greet {\n  echo \"Hello, ${1}\";\n}"), javaScript},
        {"shell", QStringLiteral("#!/bin/sh\nwhile read -r line; do\n  echo \"$line\";\ndone < list.txt\n"),
            std::nullopt},
        {"SQL", QStringLiteral("SELECT id, name FROM users WHERE active = 1 ORDER BY name;"), std::nullopt},
        {"SQL",
            QStringLiteral("CREATE TABLE notes (\n  id INTEGER PRIMARY KEY,\n  body TEXT NOT NULL,\n"
                           "  created TEXT DEFAULT (datetime('now'))\n);"),
            std::nullopt},
        {"JavaScript", QStringLiteral("const add = (a, b) => a + b;\nconsole.log(add(1, 2));"), javaScript},
        {"JavaScript", QStringLiteral("function greet(name) {\n  return `Hello, ${name}`;\n}"), javaScript},
        {"JavaScript",
            QStringLiteral("document.querySelectorAll('a').forEach((link) => {\n"
                           "  link.target = '_blank';\n});"),
            javaScript},
        {"CSS", QStringLiteral(".card > .title {\n  color: #333;\n  font-weight: 600;\n}"), std::nullopt},
        {"CSS", QStringLiteral("@import url(\"theme.css\");\n@media (max-width: 600px) {\n  nav { display: none; }\n}"),
            std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.text.toStdString());
        const ClassifiedContent result = ClipboardClassifier::classifyText(c.text);
        EXPECT_EQ(result.codeLanguage.value_or(QStringLiteral("none")).toStdString(),
            c.expected.value_or(QStringLiteral("none")).toStdString());
    }
}

TEST(ClipboardClassifier, LanguageRowsInTheirOrder)
{
    // The five rows, tried in order, the first that matches naming the language. Only C++ moves ahead: its
    // "#include" and "std::" are its own, while its code also holds JavaScript's "const ".
    struct Case {
        const char* bytes;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"func f() {}", QStringLiteral("Swift")},
        {"@MainActor final class Model {}", QStringLiteral("Swift")},
        {"import SwiftUI", QStringLiteral("Swift")},
        {"func f() => 1; import x", QStringLiteral("Swift")}, // Swift before JavaScript's "=>"
        {"def f(): pass", QStringLiteral("Python")},
        {"if a:\n  b\nelif c:\n  d", QStringLiteral("Python")},
        {"import numpy as np", QStringLiteral("Python")},
        {"def f(): return lambda: x => y", QStringLiteral("Python")}, // Python before JavaScript
        {"function f() {}", QStringLiteral("JavaScript")},
        {"(a) => a", QStringLiteral("JavaScript")},
        {"const x = 1;", QStringLiteral("JavaScript")},
        {"<p>x</p>", QStringLiteral("HTML")},
        {"x = 1; </b", std::nullopt}, // "</" without ">"
        {"<br>", std::nullopt}, // ">" without "</"
        {"#include <x>\nint a; </b", QStringLiteral("C++")},
        {"#include <cstdio>\nconst int n = 1;", QStringLiteral("C++")}, // not JavaScript
        {"std::vector<int> v; const auto n = v.size();", QStringLiteral("C++")},
        {"#!/bin/sh\nfor f in *; do\n  echo \"$f\"\ndone", std::nullopt}, // a shell script matches no row
        {"SELECT 1;", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(
            ClipboardClassifier::detectLanguage(QByteArrayView(c.bytes)).value_or(QStringLiteral("none")).toStdString(),
            c.expected.value_or(QStringLiteral("none")).toStdString());
    }
}

TEST(ClipboardClassifier, CodeLineCountsCoverTheWholeText)
{
    const QString markers = QStringLiteral("x = {1;}");
    EXPECT_EQ(ClipboardClassifier::classifyCode(markers)->lineCount, 1);
    EXPECT_EQ(ClipboardClassifier::classifyCode(markers + QStringLiteral("\nb"))->lineCount, 2);
    EXPECT_EQ(ClipboardClassifier::classifyCode(markers + QStringLiteral("\nb\n"))->lineCount, 3);

    // Only the first 65,536 characters of a longer text are scanned for markers...
    QString longText(70'000, QLatin1Char('a'));
    longText.replace(66'000, 8, markers);
    EXPECT_FALSE(ClipboardClassifier::classifyCode(longText));
    // ...but the line count reads all of it.
    longText.replace(100, 8, markers);
    longText[69'000] = QLatin1Char('\n');
    const std::optional<ClassifiedContent> code = ClipboardClassifier::classifyCode(longText);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->lineCount, 2);
}

// The scanned prefix is the first 65,536 characters (grapheme clusters), whatever they take in UTF-16 or UTF-8: a
// marker inside it counts and gives the language, one past it does not, and the line count reads the whole text.
TEST(ClipboardClassifier, CodeScanCoversTheFirstCharactersOfALongText)
{
    const QString cluster = QStringLiteral("e\u0301"); // one character, two units, three UTF-8 bytes
    const QString markers = QStringLiteral("#include <a>\nint main() { return 0; }\n");
    struct Case {
        const char* name;
        QString filler; // one character
        qsizetype fillers;
        qsizetype markersAfter; // fillers before the markers
        bool code;
    };
    const Case cases[] = {
        {"ASCII, markers inside", QStringLiteral("a"), 70'000, 65'000, true},
        {"ASCII, markers beyond", QStringLiteral("a"), 70'000, 65'537, false},
        {"clusters, markers past 65,536 units but inside", cluster, 70'000, 65'000, true},
        {"clusters, markers beyond", cluster, 70'000, 65'537, false},
        {"ideographs, under the limit in characters", QStringLiteral("\u4E16"), 30'000, 29'000, true},
        {"short text", QStringLiteral("a"), 20'000, 19'000, true},
    };
    for (const Case& c : cases) {
        QString text = c.filler.repeated(c.markersAfter) + markers + c.filler.repeated(c.fillers - c.markersAfter);
        text += QStringLiteral("\nlast line");
        const std::optional<ClassifiedContent> code = ClipboardClassifier::classifyCode(text);
        ASSERT_EQ(bool(code), c.code) << c.name;
        const ClassifiedContent classified = ClipboardClassifier::classifyText(text);
        EXPECT_EQ(classified.text, text) << c.name;
        if (!c.code) {
            EXPECT_EQ(classified.kind, ClipboardContentType::Text) << c.name;
            continue;
        }
        EXPECT_EQ(code->codeLanguage, QStringLiteral("C++")) << c.name;
        EXPECT_EQ(code->lineCount, 4) << c.name;
        EXPECT_EQ(classified.kind, ClipboardContentType::Code) << c.name;
        EXPECT_EQ(classified.codeLanguage, QStringLiteral("C++")) << c.name;
        EXPECT_EQ(classified.lineCount, 4) << c.name;
    }
}

TEST(ClipboardClassifier, TextKeepsWhiteSpaceAndCarriesTheRichSnapshot)
{
    const PasteboardContents pasteboard = PasteboardContents::singleItem(
        {rep(pasteboard_type::kString, "  hello  \n"), rep("public.html", "<b>hello</b>")});
    const std::optional<ClassifiedContent> withRich = classifier.classify(pasteboard, true);
    ASSERT_TRUE(withRich);
    EXPECT_EQ(withRich->kind, ClipboardContentType::Text);
    EXPECT_EQ(withRich->text, QStringLiteral("  hello  \n"));
    ASSERT_TRUE(withRich->richSnapshot);
    EXPECT_EQ(withRich->richSnapshot->size(), 1);
    EXPECT_EQ(withRich->richSnapshot->first().value(QStringLiteral("public.html")), QByteArray("<b>hello</b>"));

    EXPECT_FALSE(classifier.classify(pasteboard, false)->richSnapshot);
}

TEST(ClipboardClassifier, ACopyOfferedOnlyFormattedIsTheTextItRendersTo)
{
    struct Case {
        const char* name;
        QLatin1StringView type;
        QByteArray bytes;
        ClipboardContentType kind;
        QString text;
    };
    const Case cases[] = {
        {"HTML", pasteboard_type::kHTML, "<meta charset=\"utf-8\"><p><b>Bold</b> words</p><p>caf\xc3\xa9</p>",
            ClipboardContentType::Text, QStringLiteral("Bold words\ncaf\u00e9")},
        {"HTML of a link", pasteboard_type::kHTML, "<a href=\"https://example.org/\">https://www.example.org/a</a>",
            ClipboardContentType::Link, QStringLiteral("https://www.example.org/a")},
        {"RTF", pasteboard_type::kRTF,
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}{\\colortbl;\\red0\\green0\\blue0;}\\f0 Bold "
            "{\\b words}\\par caf\\'e9}",
            ClipboardContentType::Text, QStringLiteral("Bold words\ncaf\u00e9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PasteboardContents pasteboard = PasteboardContents::singleItem({rep(c.type, c.bytes)});
        for (const bool includeRich : {false, true}) {
            const std::optional<ClassifiedContent> result = classifier.classify(pasteboard, includeRich);
            ASSERT_TRUE(result);
            EXPECT_EQ(result->kind, c.kind);
            EXPECT_EQ(result->text.toStdString(), c.text.toStdString());
            EXPECT_EQ(result->richSnapshot.has_value(), includeRich);
            if (includeRich && result->richSnapshot) {
                // The formatting as copied, and the rendered text beside it for programs that take plain text.
                const RichSnapshotItem& item = result->richSnapshot->first();
                EXPECT_EQ(item.value(QString(c.type)), c.bytes);
                EXPECT_EQ(item.value(QString(pasteboard_type::kString)), c.text.toUtf8());
            }
        }
    }
    // Markup that renders to nothing is no text; a plain text offered beside it is taken as it is.
    EXPECT_FALSE(classifier.classify(PasteboardContents::singleItem({rep(pasteboard_type::kHTML, "<br><img>")}), true));
    const std::optional<ClassifiedContent> plain = classifier.classify(
        PasteboardContents::singleItem({rep(pasteboard_type::kHTML, "<b>x</b>"), rep(pasteboard_type::kString, " y ")}),
        true);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text, QStringLiteral(" y "));
    ASSERT_TRUE(plain->richSnapshot);
    EXPECT_EQ(plain->richSnapshot->first().value(QString(pasteboard_type::kString)), QByteArray(" y "));
}

// A page copied whole as HTML only: the item is all of its text, the formatted alternate all of its markup.
TEST(ClipboardClassifier, AVeryLongHtmlOnlyCopyKeepsAllItsTextAndMarkup)
{
    const QByteArray html
        = "<p>" + QByteArray("words ").repeated(1 << 18) + "</p>" + QByteArray("<p>more</p>").repeated(1000);
    const std::optional<ClassifiedContent> result
        = classifier.classify(PasteboardContents::singleItem({rep(pasteboard_type::kHTML, html)}), true);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, ClipboardContentType::Text);
    EXPECT_TRUE(result->text.startsWith(QStringLiteral("words words")));
    EXPECT_TRUE(result->text.endsWith(QStringLiteral("more\nmore")));
    EXPECT_FALSE(result->cutText);
    ASSERT_TRUE(result->richSnapshot);
    EXPECT_TRUE(result->richSnapshot->first().value(QString(pasteboard_type::kHTML)) == html);
    EXPECT_TRUE(result->richSnapshot->first().value(QString(pasteboard_type::kString)) == result->text.toUtf8());
}

TEST(ClipboardClassifier, ACopyOfSeveralFilesIsNamedByTheFirstAndKeepsThemAll)
{
    const QList<QUrl> urls {QUrl::fromLocalFile(QStringLiteral("/tmp/a b/report.txt")),
        QUrl::fromLocalFile(QStringLiteral("/tmp/a b/Photo.PNG")), QUrl::fromLocalFile(QStringLiteral("/tmp/notes"))};
    struct Case {
        const char* name;
        PasteboardContents pasteboard;
    };
    // One URI list (as X11 file managers offer it, also with a web URL and a repeat among them), or one URL an item.
    const Case cases[] = {
        {"one list",
            PasteboardContents::singleItem(
                {rep(pasteboard_type::kFileURL,
                     Pasteboard::uriListBytes(
                         {urls[0], QUrl(QStringLiteral("https://example.org/")), urls[1], urls[0], urls[2]})),
                    rep(pasteboard_type::kString, "report.txt")})},
        {"an item each",
            PasteboardContents(QList<PasteboardItem> {
                PasteboardItem {{rep(pasteboard_type::kFileURL, Pasteboard::uriListBytes({urls[0]}))}},
                PasteboardItem {{rep(pasteboard_type::kFileURL, Pasteboard::uriListBytes({urls[1]}))}},
                PasteboardItem {{rep(pasteboard_type::kFileURL, Pasteboard::uriListBytes({urls[2]}))}},
            })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool includeRich : {false, true}) {
            const std::optional<ClassifiedContent> result = classifier.classify(c.pasteboard, includeRich);
            ASSERT_TRUE(result);
            EXPECT_EQ(result->kind, ClipboardContentType::File);
            EXPECT_EQ(result->text, QStringLiteral("/tmp/a b/report.txt"));
            EXPECT_EQ(result->title, QStringLiteral("report.txt"));
            EXPECT_EQ(result->lineCount, 3);
            ASSERT_TRUE(result->richSnapshot);
            EXPECT_EQ(RichPasteboardPayload::fileUrls(*result->richSnapshot), urls);
        }
    }

    // Pictures copied together stay files, even with image data beside them: an image would keep only one.
    const std::optional<ClassifiedContent> pictures = classifier.classify(
        PasteboardContents::singleItem({rep(pasteboard_type::kFileURL, Pasteboard::uriListBytes({urls[1], urls[1]})),
            rep(pasteboard_type::kPNG, encoded("png"))}),
        true);
    ASSERT_TRUE(pictures);
    EXPECT_EQ(pictures->kind, ClipboardContentType::Image); // the same file twice is one file
    const std::optional<ClassifiedContent> twoPictures = classifier.classify(
        PasteboardContents::singleItem(
            {rep(pasteboard_type::kFileURL,
                 Pasteboard::uriListBytes({urls[1], QUrl::fromLocalFile(QStringLiteral("/tmp/b.png"))})),
                rep(pasteboard_type::kPNG, encoded("png"))}),
        true);
    ASSERT_TRUE(twoPictures);
    EXPECT_EQ(twoPictures->kind, ClipboardContentType::File);
    EXPECT_EQ(twoPictures->lineCount, 2);

    // One file keeps no list: the item is as it always was.
    const std::optional<ClassifiedContent> one = classifier.classify(
        PasteboardContents::singleItem({rep(pasteboard_type::kFileURL, Pasteboard::uriListBytes({urls[0]}))}), true);
    ASSERT_TRUE(one);
    EXPECT_FALSE(one->lineCount);
    EXPECT_FALSE(one->richSnapshot);
}

// A file manager's copy of thousands of files, two of whose names are not UTF-8 (and differ only in those bytes):
// every file is kept once, in order, byte for byte; a folder loses its trailing "/", "localhost" is this machine. A
// copy of one such file keeps its list too, since the item's text cannot hold its name.
TEST(ClipboardClassifier, EveryFileOfALargeCopyIsKeptByteForByte)
{
    QByteArray list;
    QList<QByteArray> paths;
    for (int index = 0; index < 3000; ++index) {
        paths.append("/tmp/many/file " + QByteArray::number(index) + ".txt");
        list += FilePathBytes::toFileUrl(paths.last()).toEncoded() + "\r\n";
    }
    const QList<QByteArray> odd {"/tmp/many/caf\xe9.txt", "/tmp/many/caf\xe8.txt", "/tmp/many/folder"};
    list += "file:///tmp/many/caf%E9.txt\r\nfile://localhost/tmp/many/caf%e8.txt\r\nfile:///tmp/many/folder/\r\n";
    list += FilePathBytes::toFileUrl(paths.first()).toEncoded() + "\r\nfile:///tmp/many/folder\r\n"; // repeats
    paths += odd;

    const std::optional<ClassifiedContent> result = classifier.classify(
        PasteboardContents::singleItem({rep(pasteboard_type::kFileURL, list), rep(pasteboard_type::kString, "x")}),
        true);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, ClipboardContentType::File);
    EXPECT_EQ(result->text, QString::fromUtf8(paths.first()));
    EXPECT_EQ(result->lineCount, paths.size());
    ASSERT_TRUE(result->richSnapshot);
    EXPECT_EQ(FilePathBytes::filePaths(*result->richSnapshot), paths);

    const std::optional<ClassifiedContent> one = classifier.classify(
        PasteboardContents::singleItem({rep(pasteboard_type::kFileURL, "file:///tmp/caf%E9.txt\r\n")}), true);
    ASSERT_TRUE(one);
    EXPECT_FALSE(one->lineCount);
    ASSERT_TRUE(one->richSnapshot);
    ASSERT_EQ(RichPasteboardPayload::localFiles(*one->richSnapshot).size(), 1);
    EXPECT_EQ(RichPasteboardPayload::localFiles(*one->richSnapshot).first().path, QByteArray("/tmp/caf\xe9.txt"));
}

TEST(ClipboardClassifier, FilesAndImages)
{
    const QByteArray png = encoded("png", 4, 3);
    const QByteArray fileURL = QUrl::fromLocalFile(QStringLiteral("/tmp/shots/Photo.PNG")).toEncoded();

    // An image file with image data is that image, titled with the file name.
    std::optional<ClassifiedContent> result = classifier.classify(
        PasteboardContents::singleItem({rep(pasteboard_type::kFileURL, fileURL), rep(pasteboard_type::kPNG, png)}),
        true);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, ClipboardContentType::Image);
    EXPECT_EQ(result->title, QStringLiteral("Photo.PNG"));
    EXPECT_EQ(result->text, QString());
    EXPECT_EQ(result->imageData, png);
    EXPECT_EQ(result->pixelWidth, 4);
    EXPECT_EQ(result->pixelHeight, 3);
    EXPECT_EQ(result->imageFormat, QStringLiteral("PNG"));

    // With its icon among the types, or without image data, it is the file.
    for (const PasteboardContents& pasteboard : {
             PasteboardContents::singleItem({rep(pasteboard_type::kFileURL, fileURL), rep(pasteboard_type::kPNG, png),
                 rep("com.apple.icns", "icns")}),
             PasteboardContents::singleItem({rep(pasteboard_type::kFileURL, fileURL)}),
         }) {
        result = classifier.classify(pasteboard, true);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, ClipboardContentType::File);
        EXPECT_EQ(result->text, QStringLiteral("/tmp/shots/Photo.PNG"));
        EXPECT_EQ(result->title, QStringLiteral("Photo.PNG"));
        EXPECT_FALSE(result->richSnapshot);
    }

    // A URI list: the first file URL counts; percent escapes are decoded; a trailing separator is dropped.
    result = ClipboardClassifier::classifyFile(PasteboardContents::singleItem(
        {rep(pasteboard_type::kFileURL, "# comment\r\nfile:///home/me/My%20Folder/\r\nfile:///other\r\n")}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, QStringLiteral("/home/me/My Folder"));
    EXPECT_EQ(result->title, QStringLiteral("My Folder"));
    // A web URL is no file.
    EXPECT_FALSE(ClipboardClassifier::classifyFile(
        PasteboardContents::singleItem({rep(pasteboard_type::kURL, "https://example.com/a.png")})));

    // White space only with TIFF data and no PNG: a TIFF image.
    result = classifier.classify(PasteboardContents::singleItem({rep(pasteboard_type::kString, "  \n"),
                                     rep(pasteboard_type::kTIFF, QByteArray("II*\0", 4))}),
        true);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, ClipboardContentType::Image);
    EXPECT_EQ(result->imageFormat, QStringLiteral("TIFF"));
    EXPECT_EQ(result->title, QStringLiteral("Image"));

    // Image data that does not measure, and a pasteboard with neither string nor image: nothing.
    EXPECT_FALSE(classifier.classify(PasteboardContents::singleItem({rep(pasteboard_type::kPNG, "not a png")}), true));
    EXPECT_FALSE(classifier.classify(PasteboardContents::singleItem({rep("public.rtf", "{\\rtf1}")}), true));
    EXPECT_FALSE(classifier.classify(PasteboardContents {}, true));
    EXPECT_FALSE(classifyText(QStringLiteral(" \t\n")));
}

// Every encoding capture takes counts alone, as a program that offers only its own JPEG or GIF puts it: the bytes as
// copied, with their format's name. Offered together, the first in PNG, TIFF, JPEG, GIF, HEIC, HEIF order that
// measures wins. (The HEIC and HEIF cases carry PNG bytes: the format's name comes from the type offered, and the
// measure reads any picture; the HEIF reader has tests of its own.)
TEST(ClipboardClassifier, EveryImageEncodingIsAnImageAloneAndTheFirstThatMeasuresWins)
{
    const QByteArray png = encoded("png");
    const QByteArray jpeg = encoded("jpeg");
    // Qt writes no GIF: a 1 by 1 one, by hand.
    const QByteArray gif
        = QByteArray::fromHex("47494638396101000100800000ffffff0000002c00000000010001000002024401003b");
    const QByteArray tiff("II*\0", 4);
    struct Case {
        const char* name;
        QList<PasteboardRepresentation> offered;
        QByteArray data;
        QString format;
    };
    const QList<Case> cases {
        {"PNG alone", {rep(pasteboard_type::kPNG, png)}, png, QStringLiteral("PNG")},
        {"TIFF alone", {rep(pasteboard_type::kTIFF, tiff)}, tiff, QStringLiteral("TIFF")},
        {"JPEG alone", {rep(pasteboard_type::kJPEG, jpeg)}, jpeg, QStringLiteral("JPEG")},
        {"GIF alone", {rep(pasteboard_type::kGIF, gif)}, gif, QStringLiteral("GIF")},
        {"HEIC alone", {rep(pasteboard_type::kHEIC, png)}, png, QStringLiteral("HEIC")},
        {"HEIF alone", {rep(pasteboard_type::kHEIF, png)}, png, QStringLiteral("HEIF")},
        {"GIF and JPEG", {rep(pasteboard_type::kGIF, gif), rep(pasteboard_type::kJPEG, jpeg)}, jpeg,
            QStringLiteral("JPEG")},
        {"JPEG and PNG", {rep(pasteboard_type::kJPEG, jpeg), rep(pasteboard_type::kPNG, png)}, png,
            QStringLiteral("PNG")},
        {"a PNG that does not measure, and a JPEG",
            {rep(pasteboard_type::kPNG, "not a png"), rep(pasteboard_type::kJPEG, jpeg)}, jpeg, QStringLiteral("JPEG")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ClassifiedContent> result
            = classifier.classify(PasteboardContents::singleItem(c.offered), true);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, ClipboardContentType::Image);
        EXPECT_EQ(result->imageData, c.data);
        EXPECT_EQ(result->imageFormat, c.format);
        EXPECT_EQ(result->title, QStringLiteral("Image"));
        EXPECT_GT(result->pixelWidth.value_or(0), 0);
    }
    // A JPEG that does not measure is no image.
    EXPECT_FALSE(
        classifier.classify(PasteboardContents::singleItem({rep(pasteboard_type::kJPEG, "\xff\xd8 cut")}), true));
}

TEST(ClipboardClassifier, EditedTextsGoThroughTheTextRules)
{
    EXPECT_EQ(ClipboardClassifier::classifyText(QStringLiteral(" #fff ")).kind, ClipboardContentType::Color);
    EXPECT_EQ(ClipboardClassifier::classifyText(QStringLiteral("https://a.io")).kind, ClipboardContentType::Link);
    // Trimming takes white space and line breaks of any script from both ends, and keeps characters outside the
    // basic plane whole.
    EXPECT_EQ(ClipboardClassifier::trimmed(QStringLiteral("\u3000 \U0001F600x\U0001F600\u00A0\u2028\r\n")),
        QStringLiteral("\U0001F600x\U0001F600"));
    EXPECT_EQ(ClipboardClassifier::trimmed(QStringLiteral(" \t\u2029")), QString());
    const ClassifiedContent blank = ClipboardClassifier::classifyText(QStringLiteral("   "));
    EXPECT_EQ(blank.kind, ClipboardContentType::Text);
    EXPECT_EQ(blank.text, QStringLiteral("   "));
}

TEST(ClipboardClassifier, MediaTypesAreTheUnionOfImageAndFileTypes)
{
    EXPECT_EQ(ClipboardClassifier::mediaPasteboardTypes().size(), 9);
    EXPECT_TRUE(ClipboardClassifier::mediaPasteboardTypes().contains(QStringLiteral("com.compuserve.gif")));
    EXPECT_TRUE(
        ClipboardClassifier::mediaPasteboardTypes().contains(QStringLiteral("com.apple.pasteboard.promised-file-url")));
}
