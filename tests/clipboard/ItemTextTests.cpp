// The item text helpers, share items, byte-level line functions and nonBlankCharacters.
#include "clipboard/Characters.h"
#include "clipboard/ClassifiedContent.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/EntryTexts.h"
#include "clipboard/ItemTextSupport.h"
#include "clipboard/ShareItems.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Fills only the id, kind and text. Every other field keeps its ClipboardEntry default, so a test
// that needs a note, title, OCR text or size sets it on the returned copy.
ClipboardEntry item(ClipboardContentType kind, const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    return entry;
}

const QString kDot = QStringLiteral(" \u00B7 ");

} // namespace

// An image's stored text never reaches either result. Pasting gives the OCR text alone, while rule
// matching joins OCR text and note with a newline and leaves out a part that is empty, so "my
// note" alone gets no leading newline.
TEST(PlainTextAndRuleText, ImageItems)
{
    ClipboardEntry image = item(ClipboardContentType::Image, QStringLiteral("stored text"));
    EXPECT_EQ(EntryTexts::plainTextForPaste(image), QString());
    EXPECT_EQ(EntryTexts::ruleMatchText(image), QString());
    image.note = QStringLiteral("my note");
    EXPECT_EQ(EntryTexts::ruleMatchText(image), QStringLiteral("my note"));
    image.ocrText = QStringLiteral("seen");
    EXPECT_EQ(EntryTexts::plainTextForPaste(image), QStringLiteral("seen"));
    EXPECT_EQ(EntryTexts::ruleMatchText(image), QStringLiteral("seen\nmy note"));
}

// The reverse of the image case: the item's own text counts and its OCR text is ignored. The note
// goes to rule matching only, after the body.
TEST(PlainTextAndRuleText, TextItems)
{
    ClipboardEntry text = item(ClipboardContentType::Text, QStringLiteral("body"));
    text.ocrText = QStringLiteral("ignored");
    EXPECT_EQ(EntryTexts::plainTextForPaste(text), QStringLiteral("body"));
    EXPECT_EQ(EntryTexts::ruleMatchText(text), QStringLiteral("body"));
    text.note = QStringLiteral("n");
    EXPECT_EQ(EntryTexts::ruleMatchText(text), QStringLiteral("body\nn"));
    text.note = QString();
    EXPECT_EQ(EntryTexts::ruleMatchText(text), QStringLiteral("body"));
    // With no body the note stands alone. A newline in front of it would be seen by a rule that
    // looks at the start of the text.
    text.text = QString();
    text.note = QStringLiteral("n");
    EXPECT_EQ(EntryTexts::ruleMatchText(text), QStringLiteral("n"));
}

// QString compares a null and an empty string as equal, so an expected QString() accepts either
// one from the helper.
struct FirstLineCase {
    QString text;
    QString expected;
};

// Leading line breaks are passed over, then the text up to the next break is taken and trimmed:
// from "\n\n  hello world  \nsecond line" comes "hello world". Text made of nothing but line
// breaks has no such line and comes back unchanged, while text made of spaces is trimmed to
// nothing.
TEST(FirstLine, Table)
{
    const FirstLineCase cases[] = {
        {QStringLiteral("\n\n  hello world  \nsecond line"), QStringLiteral("hello world")},
        {QString(), QString()},
        {QStringLiteral("\n\r\n"), QStringLiteral("\n\r\n")},
        {QStringLiteral("  \t "), QString()},
        {QStringLiteral("\r\n\tindented\r\nnext"), QStringLiteral("indented")},
        {QStringLiteral("\u00A0word\u2003"), QStringLiteral("word")},
        // U+2028 is no line-break byte, so it stays inside the first line.
        {QStringLiteral("a\u2028b\nc"), QStringLiteral("a\u2028b")},
        {QStringLiteral("\f\vform"), QStringLiteral("form")},
        // A line of spaces between line breaks is the first non-empty line; trimmed, it is empty.
        {QStringLiteral("\n   \nnext"), QString()},
    };
    for (const FirstLineCase& c : cases)
        EXPECT_EQ(EntryTexts::firstLine(item(ClipboardContentType::Text, c.text)), c.expected) << c.text.toStdString();
}

// One entry with the three texts derived from it: title is checked against displayTitle, row
// against rowLine and sub against subLine. The name only labels a failure.
struct TitleCase {
    const char* name;
    ClipboardEntry entry;
    QString title;
    QString row;
    QString sub;
};

// Each kind has its own fallbacks, so most kinds appear first bare and then with one or more
// optional fields set. A change to one fallback should show up in the rows of that kind only.
TEST(TitleRowAndSubLines, Table)
{
    // Takes the entry by value and returns the changed copy, so the base entries below stay as
    // they are and each row shows only its own change.
    auto with = [](ClipboardEntry entry, auto change) {
        change(entry);
        return entry;
    };
    // The text has 3 + 1 + 3 + 1 + 5 + 1 + 4 = 18 characters, with the tab and the line break
    // counted. Title and row stop at the line break and keep the tab.
    const ClipboardEntry text = item(ClipboardContentType::Text, QStringLiteral("one two\tthree\nfour"));
    // Without a stored line count the lines are counted from the text and the blank one is left
    // out: "a\n\nb" gives 2 lines but 4 chars.
    const ClipboardEntry code = item(ClipboardContentType::Code, QStringLiteral("a\n\nb"));
    // The title falls back from the stored title to the domain and then to the address. The row
    // shows the address in all three link cases, and the line below it prefers the domain.
    const ClipboardEntry link = item(ClipboardContentType::Link, QStringLiteral("https://example.com/page"));
    const ClipboardEntry image = item(ClipboardContentType::Image, QString());
    // The hex pairs ff, 80 and 00 are 255, 128 and 0. The title is the color in upper case even
    // when the entry has a title of its own, and text that does not parse is shown as it stands.
    const ClipboardEntry color = item(ClipboardContentType::Color, QStringLiteral("#ff8000"));
    // Title and row use the last part of the path, while the line below keeps the full path as
    // stored. A trailing slash is dropped before the last part is taken, and the root, which has
    // no other part, stays "/".
    const ClipboardEntry file = item(ClipboardContentType::File, QStringLiteral("/Users/me/Documents/report.pdf"));
    const QString orangeRow = QStringLiteral("#FF8000 \u00B7 RGB 255, 128, 0");
    const QString orangeSub = QStringLiteral("RGB 255, 128, 0 \u00B7 sRGB");

    const TitleCase cases[] = {
        {"text", text, QStringLiteral("one two\tthree"), QStringLiteral("one two\tthree"),
            QStringLiteral("18 characters \u00B7 4 words")},
        {"text with title", with(text, [](ClipboardEntry& e) { e.title = QStringLiteral("T"); }), QStringLiteral("T"),
            QStringLiteral("T"), QStringLiteral("18 characters \u00B7 4 words")},
        {"code", code, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("Code \u00B7 2 lines \u00B7 4 chars")},
        {"code with language and lines",
            with(code,
                [](ClipboardEntry& e) {
                    // Stored values win over derived ones: "Python" takes the place of "Code", and
                    // the stored count of 3 replaces the 2 counted from the text.
                    e.codeLanguage = QStringLiteral("Python");
                    e.lineCount = 3;
                }),
            QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("Python \u00B7 3 lines \u00B7 4 chars")},
        {"link", link, link.text, link.text, link.text},
        {"link with domain", with(link, [](ClipboardEntry& e) { e.linkDomain = QStringLiteral("example.com"); }),
            QStringLiteral("example.com"), link.text, QStringLiteral("example.com")},
        {"link with title and domain",
            with(link,
                [](ClipboardEntry& e) {
                    e.title = QStringLiteral("Page");
                    e.linkDomain = QStringLiteral("example.com");
                }),
            QStringLiteral("Page"), link.text, QStringLiteral("example.com")},
        {"image bare", image, QStringLiteral("Image"), QStringLiteral("Image"), QStringLiteral("Image")},
        {"image sized",
            with(image,
                [](ClipboardEntry& e) {
                    // Width and height are shown only as a pair; the "image width only" row falls
                    // back to "Image".
                    e.pixelWidth = 1920;
                    e.pixelHeight = 1080;
                    e.imageFormat = QStringLiteral("PNG");
                }),
            QStringLiteral("Image"), QStringLiteral("1920 \u00D7 1080 \u00B7 PNG"),
            QStringLiteral("1920 \u00D7 1080 \u00B7 PNG")},
        {"image sized with bytes",
            with(image,
                [](ClipboardEntry& e) {
                    e.title = QStringLiteral("Shot");
                    e.pixelWidth = 1920;
                    e.pixelHeight = 1080;
                    e.imageFormat = QStringLiteral("PNG");
                    // 1234567 bytes are 1.23 million, shown as 1.2 MB. The title "Shot" changes
                    // displayTitle only, since row and sub line keep describing the picture.
                    e.byteSize = 1234567;
                }),
            QStringLiteral("Shot"), QStringLiteral("1920 \u00D7 1080 \u00B7 PNG \u00B7 1.2 MB"),
            QStringLiteral("1920 \u00D7 1080 \u00B7 PNG \u00B7 1.2 MB")},
        {"image bytes only", with(image, [](ClipboardEntry& e) { e.byteSize = 12345; }), QStringLiteral("Image"),
            QStringLiteral("12 KB"), QStringLiteral("12 KB")},
        {"image width only", with(image, [](ClipboardEntry& e) { e.pixelWidth = 10; }), QStringLiteral("Image"),
            QStringLiteral("Image"), QStringLiteral("Image")},
        {"color", color, QStringLiteral("#FF8000"), orangeRow, orangeSub},
        {"color with title", with(color, [](ClipboardEntry& e) { e.title = QStringLiteral("Orange"); }),
            QStringLiteral("#FF8000"), orangeRow, orangeSub},
        {"color unparsable", item(ClipboardContentType::Color, QStringLiteral("orange")), QStringLiteral("orange"),
            QStringLiteral("orange"), QStringLiteral("sRGB")},
        {"file", file, QStringLiteral("report.pdf"), QStringLiteral("report.pdf"), file.text},
        {"file trailing slash", item(ClipboardContentType::File, QStringLiteral("/Users/me/Folder/")),
            QStringLiteral("Folder"), QStringLiteral("Folder"), QStringLiteral("/Users/me/Folder/")},
        {"file root", item(ClipboardContentType::File, QStringLiteral("/")), QStringLiteral("/"), QStringLiteral("/"),
            QStringLiteral("/")},
        {"file with title", with(file, [](ClipboardEntry& e) { e.title = QStringLiteral("Report"); }),
            QStringLiteral("Report"), QStringLiteral("Report"), file.text},
        {"several files", with(file, [](ClipboardEntry& e) { e.lineCount = 3; }), QStringLiteral("report.pdf"),
            QStringLiteral("report.pdf \u00B7 3 files"), file.text},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the name in the
    // message tells which row failed.
    for (const TitleCase& c : cases) {
        EXPECT_EQ(EntryTexts::displayTitle(c.entry), c.title) << c.name;
        EXPECT_EQ(EntryTexts::rowLine(c.entry), c.row) << c.name;
        EXPECT_EQ(EntryTexts::subLine(c.entry), c.sub) << c.name;
    }
}

// The metrics are listed as characters, words and lines, so {4, 2, 2} for "a\n\nb" means 4
// characters, 2 words and 2 lines.
struct CountCase {
    QString text;
    qint64 words;
    TextMetrics metrics;
};

// Empty text has no line, but three spaces are one line without a word. Lines also end at U+2028
// and U+0085 here, unlike in firstLine, where U+2028 stays inside the line. In the last row the
// lone dash is a word, which makes 5.
TEST(WordsAndMetrics, Table)
{
    const CountCase cases[] = {
        {QString(), 0, {0, 0, 0}},
        {QStringLiteral("   "), 0, {3, 0, 1}},
        {QStringLiteral("a\n\nb"), 2, {4, 2, 2}},
        {QStringLiteral("one two\tthree\nfour"), 4, {18, 4, 2}},
        {QStringLiteral("a\r\nb"), 2, {3, 2, 2}},
        {QStringLiteral("a\u2028b\u0085c"), 3, {5, 3, 3}},
        // A no-break space is no separator: it joins two words into one.
        {QStringLiteral("a\u00A0b"), 1, {3, 1, 1}},
        // A flag is one character and a word; a decomposed e with its accent is one character of a word.
        {QStringLiteral("\U0001F1EB\U0001F1F7 cafe\u0301"), 2, {6, 2, 1}},
        {QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), 1, {1, 1, 1}},
        // A Japanese or Chinese sentence is its dictionary's words; everything else is a run between separators:
        // a French colon between spaces is a word, punctuation inside a run joins it.
        {QStringLiteral("日本語の文章です。"), 4, {9, 4, 1}},
        {QStringLiteral("我们是中国人"), 3, {6, 3, 1}},
        {QStringLiteral("Ça va : oui"), 4, {11, 4, 1}},
        {QStringLiteral("don't pay 3.14 — foo-bar"), 5, {24, 5, 1}},
    };
    for (const CountCase& c : cases) {
        const ClipboardEntry entry = item(ClipboardContentType::Text, c.text);
        // wordCount and the word figure inside textMetrics must agree, so each row gives the same
        // number twice and both functions are called.
        EXPECT_EQ(EntryTexts::wordCount(entry), c.words) << c.text.toStdString();
        EXPECT_EQ(EntryTexts::textMetrics(entry), c.metrics) << c.text.toStdString();
    }
}

// Counts what a reader sees as one character, not UTF-16 units. A carriage return with its line
// feed is one, so "a\r\nb" has 3.
TEST(Characters, CountsGraphemes)
{
    EXPECT_EQ(characterCount(QStringLiteral("a\r\nb")), 3);
    // Two regional indicators, four UTF-16 units in all, make one flag.
    EXPECT_EQ(characterCount(QStringLiteral("\U0001F1EB\U0001F1F7")), 1);
    EXPECT_EQ(characterCount(QStringLiteral("e\u0301")), 1);
    EXPECT_EQ(characterCount(QString()), 0);
    EXPECT_EQ(characterCount(QStringLiteral("\u00E9t\u00E9")), 3);
    EXPECT_EQ(characterCount(QStringLiteral("\uAC01\u1100\u1161")), 2); // Hangul syllable, then a jamo sequence
}

TEST(ShareItems, Table)
{
    // The spaces around the address have to be trimmed before the URL is built, or it would not
    // equal the one expected below.
    const ClipboardEntry link = item(ClipboardContentType::Link, QStringLiteral(" https://example.com/x "));
    auto items = shareItems(link);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().kind(), ShareItem::Kind::Url);
    EXPECT_EQ(items.first().urlValue(), QUrl(QStringLiteral("https://example.com/x")));

    // Nothing is left to make a URL from after trimming, so the item falls back to the stored
    // text, here with its white space untouched.
    const ClipboardEntry blankLink = item(ClipboardContentType::Link, QStringLiteral("  \n"));
    items = shareItems(blankLink);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first(), ShareItem::string(QStringLiteral("  \n")));

    // Without a picture an image can only share its OCR text, trimmed. Blank OCR text gives an
    // empty list rather than an empty string item.
    ClipboardEntry image = item(ClipboardContentType::Image, QString());
    EXPECT_TRUE(shareItems(image).isEmpty());
    image.ocrText = QStringLiteral("  \n ");
    EXPECT_TRUE(shareItems(image).isEmpty());
    image.ocrText = QStringLiteral("\n seen text \n");
    EXPECT_EQ(shareItems(image), QList<ShareItem> {ShareItem::string(QStringLiteral("seen text"))});
    // Once a picture is passed in it is shared alone, although the entry still holds "seen text".
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    items = shareItems(image, picture);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().kind(), ShareItem::Kind::Image);
    EXPECT_EQ(items.first().imageValue(), picture);

    // A path that does not exist cannot be shared as a file, so the trimmed path goes out as a
    // plain string.
    const ClipboardEntry missingFile = item(ClipboardContentType::File, QStringLiteral(" /no/such/path/here \n"));
    EXPECT_EQ(shareItems(missingFile), QList<ShareItem> {ShareItem::string(QStringLiteral("/no/such/path/here"))});

    // A real directory is needed because the file URL is given only for a path that exists. The
    // added newline checks that the path is trimmed before it is looked up.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const ClipboardEntry folder = item(ClipboardContentType::File, directory.path() + QStringLiteral("\n"));
    items = shareItems(folder);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().kind(), ShareItem::Kind::FileUrl);
    EXPECT_EQ(items.first().urlValue(), QUrl::fromLocalFile(directory.path()));

    // These kinds share their text exactly as stored, spaces included, unlike links and file
    // paths.
    for (ClipboardContentType kind :
        {ClipboardContentType::Text, ClipboardContentType::Code, ClipboardContentType::Color})
        EXPECT_EQ(
            shareItems(item(kind, QStringLiteral(" x "))), QList<ShareItem> {ShareItem::string(QStringLiteral(" x "))});
}

struct BytesCase {
    QByteArray bytes;
    qint64 lines;
    qint64 newlines;
};

// In each row the line count is the newline count plus one, so empty input is one line and "\n\n"
// is three. Only the line feed counts: the last "\r" of "a\r\nb\r" adds nothing.
TEST(ByteLines, Counts)
{
    const BytesCase cases[] = {
        {QByteArray(), 1, 0},
        {QByteArray(""), 1, 0},
        {QByteArray("a\nb\nc"), 3, 2},
        {QByteArray("\n\n"), 3, 2},
        {QByteArray("a\r\nb\r"), 2, 1},
    };
    for (const BytesCase& c : cases) {
        EXPECT_EQ(lineCountOfBytes(c.bytes), c.lines) << c.bytes.constData();
        EXPECT_EQ(newlineCountOfBytes(c.bytes), c.newlines) << c.bytes.constData();
    }
    // A null view has to behave like an empty array.
    EXPECT_EQ(lineCountOfBytes(QByteArrayView()), 1);
    EXPECT_EQ(newlineCountOfBytes(QByteArrayView()), 0);
}

struct IndentCase {
    QByteArray bytes;
    bool expected;
};

// A line counts as indented when it starts with a tab or with two spaces; one space is too few.
// The text also needs a line break somewhere, which is why "  a" is false and "  a\nb" is true.
TEST(HasIndentedLine, Table)
{
    const IndentCase cases[] = {
        {QByteArray(), false},
        {QByteArray("  a"), false},
        {QByteArray("  a\nb"), true},
        {QByteArray("\ta\n"), true},
        {QByteArray("\n\tx"), true},
        {QByteArray("x\n\ty"), true},
        {QByteArray("x\n y"), false},
        {QByteArray("x\n  y"), true},
        {QByteArray("x\n "), false},
        {QByteArray("abc\n"), false},
        {QByteArray(" a\nb"), false},
        {QByteArray("a\nb\n\tc"), true},
        {QByteArray(" "), false},
    };
    for (const IndentCase& c : cases)
        EXPECT_EQ(hasIndentedLine(c.bytes), c.expected) << c.bytes.toStdString();
    EXPECT_FALSE(hasIndentedLine(QByteArrayView()));
}

TEST(NonBlankCharacters, Table)
{
    EXPECT_FALSE(containsNonBlankCharacter(QString()));
    // Blank covers Unicode white space as well as ASCII: no-break space, line and paragraph
    // separators, next line and ideographic space.
    EXPECT_FALSE(containsNonBlankCharacter(QStringLiteral(" \t\r\n\u00A0\u2028\u2029\u0085\u3000\v\f")));
    EXPECT_TRUE(containsNonBlankCharacter(QStringLiteral("  x ")));
    EXPECT_TRUE(containsNonBlankCharacter(QStringLiteral("\u200B"))); // zero-width space is no white space
    // This character lies outside the basic plane and takes two UTF-16 units.
    EXPECT_TRUE(containsNonBlankCharacter(QStringLiteral("\U0001F600")));
}

struct ByteCountCase {
    qint64 bytes;
    const char* expected;
};

TEST(FileByteCount, Table)
{
    const ByteCountCase cases[] = {
        {0, "Zero KB"},
        {1, "1 byte"},
        {345, "345 bytes"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {1499, "1 KB"},
        {12345, "12 KB"},
        {999499, "999 KB"},
        {999500, "1 MB"},
        {1000000, "1 MB"},
        {1234567, "1.2 MB"},
        {1250000, "1.3 MB"},
        {1234567890, "1.23 GB"},
        {1200000000, "1.2 GB"},
        {5000000000000LL, "5 TB"},
    };
    for (const ByteCountCase& c : cases)
        EXPECT_EQ(formatFileByteCount(c.bytes), QString::fromUtf8(c.expected)) << c.bytes;
}

TEST(ClassifiedContent, PlainValue)
{
    ClassifiedContent a;
    a.kind = ClipboardContentType::Image;
    a.imageData = QByteArray("png");
    a.richSnapshot = RichSnapshot {RichSnapshotItem {{QStringLiteral("public.png"), QByteArray("png")}}};
    ClassifiedContent b = a;
    EXPECT_EQ(a, b);
    // Changing the copy must leave the first value alone. The added type has no bytes, so its
    // presence by itself has to make the two unequal.
    b.richSnapshot->first().insert(QStringLiteral("public.tiff"), QByteArray());
    EXPECT_NE(a, b);
}
