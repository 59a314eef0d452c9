#include "clipboard/EntryTexts.h"
#include "core/TimestampLocale.h"
#include "detail/model/DetailInformation.h"
#include "detail/model/TextMetricsCache.h"

#include <gtest/gtest.h>
#include <random>

using namespace tovanel;

namespace {

ClipboardEntry item(ClipboardContentType kind, const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    entry.createdAt = Timestamp::fromDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5), Qt::LocalTime));
    entry.copiedAt = Timestamp::fromDateTime(QDateTime(QDate(2026, 5, 6), QTime(14, 30), Qt::LocalTime));
    return entry;
}

QStringList labels(const QList<InformationRow>& rows)
{
    QStringList out;
    for (const auto& row : rows)
        out.append(row.label);
    return out;
}

std::string unitsInHex(const QString& text)
{
    std::string out;
    for (QChar c : text)
        out += QString::number(c.unicode(), 16).toStdString() + ' ';
    return out;
}

const QDateTime kNow(QDate(2026, 5, 6), QTime(15, 0), Qt::LocalTime);

class TextMetricsCacheTests : public ::testing::Test {
protected:
    void SetUp() override { TextMetricsCache::resetForTesting(); }
};

} // namespace

TEST_F(TextMetricsCacheTests, CountsAsTheItemCounts)
{
    struct Case {
        const char16_t* text;
        TextMetrics metrics;
    };
    const Case cases[] = {
        {u"", {0, 0, 0}},
        {u"a\n\nb", {4, 2, 2}},
        {u"\n", {1, 0, 0}},
        {u"  ", {2, 0, 1}},
        {u"a\tb c", {5, 3, 1}},
        {u"a\r\nb", {3, 2, 2}},
        {u"a\u00A0b", {3, 1, 1}},
        {u"e\u0301 👍🏽\u2028x", {5, 3, 2}},
        {u"a\rb\vc\fd\r\n\r\ne", {10, 5, 5}},
        {u" \t x\n\n  y z \r", {13, 3, 2}},
    };
    for (const Case& c : cases) {
        const auto entry = item(ClipboardContentType::Text, QString::fromUtf16(c.text));
        EXPECT_EQ(TextMetricsCache::metrics(entry), c.metrics) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(TextMetricsCache::metrics(entry), EntryTexts::textMetrics(entry));
        EXPECT_EQ(countTextMetrics(entry), EntryTexts::textMetrics(entry));
    }
}

// ASCII is counted eight units at a time, each unit judged with the one before it: random texts whose separators,
// breaks and CR LF pairs fall on, before and after the edges of those blocks count as the whole-text walk does.
TEST_F(TextMetricsCacheTests, AsciiCountsAsTheWholeTextWalkAcrossBlockEdges)
{
    const char16_t alphabet[] = {u'a', u'b', u' ', u'\t', u'\r', u'\n', u'\v', u'\f', u'.'};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, std::size(alphabet) - 1);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int i = 0; i < round % 41; ++i)
            text.append(QChar(alphabet[pick(random)]));
        const auto entry = item(ClipboardContentType::Text, text);
        ASSERT_EQ(countTextMetrics(entry), EntryTexts::textMetrics(entry)) << unitsInHex(text);
    }
}

// A text of Latin-1 characters is counted where it is held, sixteen bytes at a time: random texts with the line
// breaks and separators of that range (NEL ends a line, a no-break space joins a word), CR LF pairs and letters above
// ASCII on, before and after the blocks' edges count as the whole-text walk does.
TEST_F(TextMetricsCacheTests, Latin1CountsAsTheWholeTextWalkAcrossBlockEdges)
{
    const char16_t alphabet[] = {u'a', u' ', u'\t', u'\r', u'\n', u'\v', 0x0085, 0x00A0, 0x00E9, 0x00AD, 0x00FF};
    std::mt19937 random(3);
    std::uniform_int_distribution<int> pick(0, std::size(alphabet) - 1);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int i = 0; i < round % 70; ++i)
            text.append(QChar(alphabet[pick(random)]));
        const auto entry = item(ClipboardContentType::Text, text);
        ASSERT_TRUE(entry.text.isLatin1());
        ASSERT_EQ(countTextMetrics(entry), EntryTexts::textMetrics(entry)) << unitsInHex(text);
    }
}

// The counting beyond ASCII runs the break iterator only around code points that may join; these texts put such
// code points at the edges of free-standing ones, of CR LF, of each other and of the text.
TEST_F(TextMetricsCacheTests, MixedScriptsCountAsTheWholeTextWalk)
{
    const char16_t* texts[] = {
        u"\u0301", // a mark with nothing before it
        u"e\u0301x\u0301 y", // a mark right after the character that closes a stretch
        u"\r\n\u0301a", // a mark after CR LF
        u"a\r\u0301\n", // a mark between CR and LF
        u"\u0600\r\n\u0600x", // a prepended sign before CR LF and before a letter
        u"\u200D\u00A9 \U0001F44B\u200D\U0001F44B", // joiner before a pictograph below the marks
        u"\U0001F1E9\U0001F1EA\U0001F1EB x\U0001F1E9\U0001F1EA", // regional indicators in pairs
        u"\u1100\u1161\u11A8 \uAC00\u11A8", // Hangul jamo and syllables
        u"\u0915\u094D\u0937 \u0E01\u0E33", // a virama cluster and a spacing mark
        u"a\xD800"
        u"b\xDC00\u0301 \xD83D", // lone surrogates
        u"\u0085x\u2028\u0301\u2029y", // line breaks beyond ASCII, one followed by a mark
        u"\u0301\u0301a\u0301\u0302\u200D\U0001F44B\U0001F3FD\uFE0F\u200D\u2764\uFE0F", // marks before a joiner
        u"\t\u0301\U0001F3FD \u0915\u0301\u094D\u0937", // a mark after a control; a mark inside a conjunct
        u"Gr\u00FC\u00DFe, \u4E16\u754C! \u041F\u0440\u0438 \U0001F44B\U0001F3FD e\u0301 \u0645\u0631 \u2014 done.\n",
    };
    for (const char16_t* text : texts) {
        const auto entry = item(ClipboardContentType::Text, QString::fromUtf16(text));
        EXPECT_EQ(countTextMetrics(entry), EntryTexts::textMetrics(entry)) << entry.text.toStdString();
    }
    // Random texts over the same troublesome units.
    const char16_t alphabet[] = {u'a', u' ', u'\t', u'\r', u'\n', 0x0301, 0x200D, 0x00A9, 0x0600, 0xD83C, 0xDDE9,
        0xD83D, 0xDC4B, 0x1100, 0x1161, 0x0E33, 0x2028, 0x00A0, 0x4E16, 0xDFFD, 0xFE0F, 0x094D, 0x0915, 0x0085};
    std::mt19937 random(42);
    std::uniform_int_distribution<int> pick(0, std::size(alphabet) - 1);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        for (int i = 0; i < round % 12 + 1; ++i)
            text.append(QChar(alphabet[pick(random)]));
        const auto entry = item(ClipboardContentType::Text, text);
        ASSERT_EQ(countTextMetrics(entry), EntryTexts::textMetrics(entry)) << unitsInHex(text);
    }
}

TEST_F(TextMetricsCacheTests, KeepsSixtyFourFirstInFirstOutAndRecountsNewVersions)
{
    QList<ClipboardEntry> items;
    for (int i = 0; i < 65; ++i)
        items.append(item(ClipboardContentType::Text, QStringLiteral("word %1").arg(i)));
    for (int i = 0; i < 64; ++i)
        TextMetricsCache::metrics(items[i]);
    TextMetricsCache::metrics(items[0]); // a lookup does not refresh the first item's place
    auto changed = items[5];
    changed.text = QStringLiteral("a b c d e f g");
    EXPECT_EQ(TextMetricsCache::metrics(changed).words, 7);
    EXPECT_EQ(TextMetricsCache::orderForTesting().size(), 64);
    TextMetricsCache::metrics(items[64]);
    const auto order = TextMetricsCache::orderForTesting();
    EXPECT_EQ(order.size(), 64);
    EXPECT_FALSE(order.contains(items[0].id));
    EXPECT_EQ(order.first(), items[1].id);

    // Same length, new edit time: counted again.
    auto entry = item(ClipboardContentType::Text, QStringLiteral("ab"));
    TextMetricsCache::metrics(entry);
    entry.text = QStringLiteral("a b");
    EXPECT_EQ(TextMetricsCache::metrics(entry).words, 2);
    auto sameLength = entry;
    sameLength.text = QStringLiteral("abc");
    EXPECT_EQ(TextMetricsCache::metrics(sameLength).words, 2); // same stamp: the remembered counts
    sameLength.editedAt = Timestamp::fromReferenceSeconds(1);
    EXPECT_EQ(TextMetricsCache::metrics(sameLength).words, 1);
}

TEST(DetailInformationTests, RowsOfEachKind)
{
    auto text = item(ClipboardContentType::Text, QStringLiteral("one two\nthree"));
    EXPECT_EQ(detailInformationRows(text, true, kNow),
        (QList<InformationRow> {{QStringLiteral("Content type"), QStringLiteral("Text")},
            {QStringLiteral("Characters"), QStringLiteral("13")}, {QStringLiteral("Words"), QStringLiteral("3")},
            {QStringLiteral("Lines"), QStringLiteral("2")},
            {QStringLiteral("Copied"), formatInformationDate(text.copiedAt.toDateTime())}}));

    auto code = item(ClipboardContentType::Code, QStringLiteral("let x = 1"));
    code.codeLanguage = QStringLiteral("Swift");
    code.sourceApp = QStringLiteral("Editor");
    code.sourceAppBundleID = QStringLiteral("org.example.Editor");
    code.copyCount = 2;
    const auto codeRows = detailInformationRows(code, true, kNow);
    EXPECT_EQ(labels(codeRows),
        (QStringList {"Content type", "Characters", "Words", "Lines", "Language", "Source app", "Times copied",
            "Last copied", "First copied"}));
    EXPECT_EQ(codeRows[5].iconBundleID, QStringLiteral("org.example.Editor"));
    EXPECT_EQ(codeRows[6].value, QStringLiteral("2"));
    EXPECT_EQ(codeRows[8].value, formatInformationDate(code.createdAt.toDateTime()));

    auto image = item(ClipboardContentType::Image, QString());
    image.pixelWidth = 1920;
    image.pixelHeight = 1080;
    image.imageFormat = QStringLiteral("PNG");
    image.byteSize = 1234567;
    EXPECT_EQ(detailInformationRows(image, true, kNow).mid(0, 4),
        (QList<InformationRow> {{QStringLiteral("Content type"), QStringLiteral("Image")},
            {QStringLiteral("Dimensions"), QStringLiteral("1920 × 1080")},
            {QStringLiteral("Format"), QStringLiteral("PNG")}, {QStringLiteral("Size"), QStringLiteral("1.2 MB")}}));
    EXPECT_EQ(labels(detailInformationRows(item(ClipboardContentType::Image, QString()), true, kNow)),
        (QStringList {"Content type", "Copied"}));

    auto link = item(ClipboardContentType::Link, QStringLiteral("https://example.com/a"));
    link.linkDomain = QStringLiteral("example.com");
    link.richBlobFilename = QStringLiteral("rich.bin");
    const auto linkRows = detailInformationRows(link, true, kNow);
    EXPECT_EQ(labels(linkRows), (QStringList {"URL", "Rich content", "Domain", "Copied"}));
    EXPECT_TRUE(linkRows[0].mono);
    EXPECT_EQ(linkRows[1].value, QStringLiteral("Preserved"));
    EXPECT_EQ(labels(detailInformationRows(link, false, kNow)), (QStringList {"URL", "Domain", "Copied"}));

    auto file = item(ClipboardContentType::File, QStringLiteral("/home/me/Report.pdf"));
    file.editedAt = Timestamp::fromDateTime(kNow.addSecs(-300));
    const auto fileRows = detailInformationRows(file, true, kNow);
    EXPECT_EQ(labels(fileRows), (QStringList {"Name", "Path", "Copied", "Edited"}));
    EXPECT_EQ(fileRows[0].value, QStringLiteral("Report.pdf"));
    EXPECT_TRUE(fileRows[1].mono);
    EXPECT_EQ(fileRows[3].value, QStringLiteral("5m"));

    // A copy of several files says how many it holds; its kept list is no formatting.
    auto files = item(ClipboardContentType::File, QStringLiteral("/home/me/Report.pdf"));
    files.lineCount = 3;
    files.richBlobFilename = QStringLiteral("files.pbrich");
    const auto filesRows = detailInformationRows(files, true, kNow);
    EXPECT_EQ(labels(filesRows), (QStringList {"Name", "Path", "Files", "Copied"}));
    EXPECT_EQ(filesRows[2].value, QStringLiteral("3"));
}

TEST(DetailInformationTests, ColourRows)
{
    const auto white = detailInformationRows(item(ClipboardContentType::Color, QStringLiteral("#ffffff")), true, kNow);
    EXPECT_EQ(white.mid(0, 4),
        (QList<InformationRow> {{QStringLiteral("Content type"), QStringLiteral("Color")},
            {QStringLiteral("HEX"), QStringLiteral("#FFFFFF"), true},
            {QStringLiteral("Closest name"), QStringLiteral("White")},
            {QStringLiteral("Legible text"), QStringLiteral("Black · 21.0:1")}}));
    const auto near = detailInformationRows(item(ClipboardContentType::Color, QStringLiteral("#FE0001")), true, kNow);
    EXPECT_TRUE(near[2].value.startsWith(QStringLiteral("≈ "))) << near[2].value.toStdString();
    EXPECT_EQ(legibleTextValue(0), QStringLiteral("White · 21.0:1"));
    const auto bad = detailInformationRows(item(ClipboardContentType::Color, QStringLiteral("blue")), true, kNow);
    EXPECT_EQ(labels(bad), (QStringList {"Content type", "HEX", "Copied"}));
    EXPECT_EQ(bad[1].value, QStringLiteral("blue"));
}

TEST(DetailInformationTests, TypeLabelAndCaption)
{
    auto image = item(ClipboardContentType::Image, QString());
    image.pixelWidth = 1920;
    image.pixelHeight = 1080;
    image.imageFormat = QStringLiteral("PNG");
    EXPECT_EQ(entryKindCaption(image), QStringLiteral("1920 × 1080 · PNG"));
    EXPECT_EQ(detailTypeLabel(image), QStringLiteral("Image · PNG"));
    image.imageFormat.reset();
    EXPECT_EQ(entryKindCaption(image), QStringLiteral("1920 × 1080"));
    EXPECT_EQ(detailTypeLabel(image), QStringLiteral("Image"));
    image.pixelHeight.reset();
    EXPECT_EQ(entryKindCaption(image), QStringLiteral("Image"));

    auto code = item(ClipboardContentType::Code, QString());
    EXPECT_EQ(detailTypeLabel(code), QStringLiteral("Code"));
    code.codeLanguage = QStringLiteral("Python");
    EXPECT_EQ(detailTypeLabel(code), QStringLiteral("Python · Code"));
    EXPECT_EQ(entryKindCaption(code), QStringLiteral("Code"));

    auto link = item(ClipboardContentType::Link, QString());
    EXPECT_EQ(detailTypeLabel(link), QStringLiteral("Link"));
    link.linkDomain = QStringLiteral("example.com");
    EXPECT_EQ(detailTypeLabel(link), QStringLiteral("example.com"));
    EXPECT_EQ(detailTypeLabel(item(ClipboardContentType::Text, QString())), QStringLiteral("Text"));
    EXPECT_EQ(detailTypeLabel(item(ClipboardContentType::Color, QString())), QStringLiteral("Color"));
    EXPECT_EQ(detailTypeLabel(item(ClipboardContentType::File, QString())), QStringLiteral("File"));
}

TEST(DetailInformationTests, CountsAndDatesFollowTheInterfaceLocale)
{
    EXPECT_EQ(formatInformationCount(12345), QStringLiteral("12,345"));
    const QString date = formatInformationDate(QDateTime(QDate(2026, 12, 16), QTime(20, 53), Qt::LocalTime));
    EXPECT_TRUE(date.contains(QStringLiteral("Dec 16, 2026"))) << date.toStdString();
    EXPECT_TRUE(date.contains(QStringLiteral("20:53"))) << date.toStdString();
}
