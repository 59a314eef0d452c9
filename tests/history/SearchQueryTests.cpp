#include "history/HistorySearchScanners.h"
#include "history/SearchQuery.h"
#include "history/SearchTestSupport.h"
#include "history/TextFolding.h"

#include <gtest/gtest.h>
#include <random>
#include <unicode/ustring.h>

using namespace tovanel::HistorySearch;

namespace {

QString str(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

TEST(SearchQuery, WhiteSpaceOnlyGivesNoQueryAndTrimmingKeepsInnerSpaces)
{
    EXPECT_FALSE(prepare(u" \t\n\u3000\u2029 "));
    EXPECT_FALSE(prepare(u""));

    const auto foo = prepare(u"  Foo  ");
    ASSERT_TRUE(foo);
    EXPECT_EQ(foo->whole, QStringLiteral("foo"));
    EXPECT_TRUE(foo->tokens.isEmpty());
    EXPECT_TRUE(foo->isASCII);
    EXPECT_EQ(foo->foldedWhole, foo->whole);

    const auto york = prepare(u"New  York");
    ASSERT_TRUE(york);
    EXPECT_EQ(york->whole, QStringLiteral("new  york"));
    EXPECT_EQ(york->tokens, QStringList({QStringLiteral("new"), QStringLiteral("york")}));
    EXPECT_EQ(york->foldedTokens, york->tokens);
}

TEST(SearchQuery, SingleWordFollowedByMarkedWhiteSpaceKeepsItsWord)
{
    // Trimming stops at a combining mark on a trailing space; the word still matches on its own, as it will once
    // more words are typed.
    const auto marked = prepare(u"\u304B\u3000\u0301");
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->tokens, QStringList({str(u"\u304B")}));
    EXPECT_EQ(marked->foldedTokens, QStringList({str(u"\u30AB")}));
    EXPECT_TRUE(prepare(u"abc")->tokens.isEmpty());
}

TEST(SearchQuery, FlagsOfASCIIAndFoldedQueries)
{
    EXPECT_TRUE(prepare(u"kiwi")->mayFoldFromUnicode);
    EXPECT_FALSE(prepare(u"abc")->mayFoldFromUnicode);

    const auto fullwidth = prepare(u"\uFF21\uFF22\uFF23");
    ASSERT_TRUE(fullwidth);
    EXPECT_FALSE(fullwidth->isASCII);
    EXPECT_EQ(fullwidth->foldedWhole, QStringLiteral("abc"));
    EXPECT_TRUE(fullwidth->foldedDiffers);
    EXPECT_TRUE(fullwidth->foldedIsASCII);

    const auto hiragana = prepare(u"\u306D\u3053"); // neko
    ASSERT_TRUE(hiragana);
    EXPECT_EQ(hiragana->foldedWhole, str(u"\u30CD\u30B3"));
    EXPECT_TRUE(hiragana->foldedDiffers);
    EXPECT_FALSE(hiragana->foldedIsASCII);
    EXPECT_TRUE(hiragana->caseless);

    // An ideographic space separates words in both forms.
    const auto spaced = prepare(u"\uFF21\u3000\uFF22");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->tokens, QStringList({str(u"\uFF41"), str(u"\uFF42")}));
    EXPECT_EQ(spaced->foldedTokens, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(SearchQuery, Caselessness)
{
    EXPECT_TRUE(isCaseless(u""));
    EXPECT_TRUE(isCaseless(u"\u6F22\u5B57"));
    EXPECT_TRUE(isCaseless(u"123 !?"));
    EXPECT_FALSE(isCaseless(u"caf\u00E9"));
    EXPECT_FALSE(isCaseless(u"\u6F22\u0301"));
    EXPECT_FALSE(isCaseless(u"\u00DF")); // changes when case folded
    EXPECT_TRUE(prepare(u"\u6F22\u5B57")->caseless);
    EXPECT_FALSE(prepare(u"caf\u00E9")->caseless);
}

TEST(TextFolding, FoldsCaseWidthAndKanaButKeepsDiacritics)
{
    const struct {
        const char16_t* text;
        const char16_t* folded;
    } cases[] = {
        {u"\uFF21\uFF42\uFF43", u"abc"},
        {u"\uFF76\uFF80\uFF76\uFF85", u"\u30AB\u30BF\u30AB\u30CA"}, // halfwidth katakana
        {u"\u3072\u3089\u304C\u306A", u"\u30D2\u30E9\u30AC\u30CA"}, // hiragana
        {u"Stra\u00DFe", u"strasse"},
        {u"Caf\u00C9", u"caf\u00E9"},
        {u"a\u3000b", u"a b"},
        {u"\u212A\u0130", u"ki\u0307"},
        {u"\U0001F600X", u"\U0001F600x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fold(str(c.text)), str(c.folded)) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextFolding, LowerCaseIsTheFullMappingOfEachScalar)
{
    // Compared with ICU's full mapping of each scalar on its own, over every scalar.
    int differences = 0;
    for (char32_t scalar = 0; scalar <= 0x10FFFF; ++scalar) {
        if (scalar >= 0xD800 && scalar <= 0xDFFF)
            continue;
        QString one;
        if (scalar < 0x10000) {
            one.append(QChar(static_cast<char16_t>(scalar)));
        } else {
            one.append(QChar::highSurrogate(scalar));
            one.append(QChar::lowSurrogate(scalar));
        }
        UChar expected[8];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = u_strToLower(
            expected, 8, reinterpret_cast<const UChar*>(one.utf16()), static_cast<int32_t>(one.size()), "", &status);
        ASSERT_TRUE(U_SUCCESS(status));
        const QString lower = lowercased(one);
        if (lower != QString(reinterpret_cast<const QChar*>(expected), length)) {
            ++differences;
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(scalar);
        }
        // Searching a text in its lower-case form without copying it relies on every scalar but U+0130 keeping its
        // number of units, and on the unit-wise mapping agreeing with the text-wise one.
        if (scalar != 0x0130 && lower.size() != one.size()) {
            ++differences;
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(scalar) << " changes its number of units";
        }
        if (scalar < 0x10000 && scalar != 0x0130 && lowercasedUnit(static_cast<char16_t>(scalar)) != lower.front()) {
            ++differences;
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(scalar) << " lower-cases otherwise as a unit";
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(lowercased(u"\u0130X\u03A3"), str(u"i\u0307x\u03C3")); // no final-sigma context
}

TEST(TextFolding, UTF8LengthCountsEveryScalarsBytes)
{
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        const QString text = tovanel::testing::randomSearchText(random, 40);
        ASSERT_EQ(utf8Length(text), text.toUtf8().size()) << tovanel::testing::hex(text);
        ASSERT_EQ(utf8Length(tovanel::CompactText(text)), text.toUtf8().size()) << tovanel::testing::hex(text);
    }
    // A text held one byte a character: two bytes from U+0080, in the blocks of sixteen and in the tail.
    QString latin1;
    for (int i = 0; i < 53; ++i)
        latin1 += QChar(char16_t(i % 3 == 0 ? 0x80 + 2 * i : 0x20 + i));
    for (qsizetype length = 0; length <= latin1.size(); ++length) {
        const tovanel::CompactText head(latin1.left(length));
        ASSERT_TRUE(head.isLatin1());
        ASSERT_EQ(utf8Length(head), latin1.left(length).toUtf8().size()) << length;
    }
    // An unpaired surrogate counts as the three bytes of its replacement, also among blocks of eight.
    QString unpaired = QStringLiteral("abcdefgh");
    unpaired += QChar(char16_t(0xD800));
    unpaired += QStringLiteral("abcdefgh");
    unpaired += QChar(char16_t(0xDC00));
    EXPECT_EQ(utf8Length(unpaired), 16 + 6);
}

TEST(TextFolding, FoldingIsScalarWise)
{
    // Folding and lower-casing a text give the concatenation of the forms of its scalars, which keeps prefix
    // narrowing exact; long runs of ASCII take the vectorised path and must agree too.
    const QList<QString> pieces {"a", "A", "Hello World ", "MIXED case TEXT 123", str(u"\u00DF"), str(u"\uFF21"),
        str(u"\uFF76"), str(u"\uFF9E"), str(u"\u3046"), str(u"\u3099"), str(u"\u0130"), str(u"\u212A"), str(u"\u03A3"),
        " ", str(u"\u3000"), str(u"\U0001D400"), str(u"\u0390")};
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        QString text;
        for (int k = 0; k < 10; ++k)
            text += pieces[static_cast<qsizetype>(random() % pieces.size())];
        QString folded;
        QString lowered;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype width = text[i].isHighSurrogate() ? 2 : 1;
            folded += fold(QStringView(text).sliced(i, width));
            lowered += lowercased(QStringView(text).sliced(i, width));
            i += width;
        }
        ASSERT_EQ(fold(text), folded) << text.toStdString();
        ASSERT_EQ(lowercased(text), lowered) << text.toStdString();
    }
}

TEST(TextFolding, SplitWordsByWhiteSpaceCharacters)
{
    const auto words = [](const char16_t* text) {
        QStringList result;
        const QString whole = QString::fromUtf16(text);
        for (QStringView word : splitWords(whole))
            result.append(word.toString());
        return result;
    };
    EXPECT_EQ(words(u"  a  bc\t\nd "), QStringList({"a", "bc", "d"}));
    EXPECT_EQ(words(u"a\u00A0b\u2003c"), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(words(u" \r\n ").isEmpty());
    // A space carrying a combining mark is one white-space character; the mark goes with it.
    EXPECT_EQ(words(u"a \u0301b"), QStringList({"a", "b"}));
}

TEST(Needle, MatchesAcrossCaseWidthKanaAndCaseHazards)
{
    const struct {
        const char16_t* needle;
        const char16_t* text;
        bool matches;
    } cases[] = {
        {u"abc", u"xxABC", true}, {u"abc", u"\uFF21BC", true}, // fullwidth A: the text is folded
        {u"abc", u"ab", false}, {u"\u30CD\u30B3", u"\u306D\u3053", true}, // katakana needle, hiragana text
        {u"\u306D\u3053", u"\u30CD\u30B3", true}, // hiragana needle, katakana text
        {u"\uFF21\uFF22\uFF23", u"xabcx", true}, {u"caf\u00E9", u"CAF\u00C9", true}, {u"\u00E9", u"e\u0301", false},
        {u"e", u"\u00E9", false}, {u"stra\u00DFe", u"STRASSE", true}, {u"kelvin", u"\u212AELVIN", true},
        {u"i", u"\u0130", true}, {u" foo", u"foo", false}, // not trimmed
        {u"foo bar", u"bar foo", false}, // one phrase, never words
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Needle(QString::fromUtf16(c.needle)).matchesText(QString::fromUtf16(c.text)), c.matches)
            << QString::fromUtf16(c.needle).toStdString() << " in " << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_EQ(scanASCII(u"kelvin", u"\u212AELVIN"), ScanResult::NotFound);
}

TEST(Needle, EmptyNeedleMatchesEverythingAndEmptyTextNothingElse)
{
    EXPECT_TRUE(Needle(u"").matchesText(u""));
    EXPECT_TRUE(Needle(u"").matchesText(u"anything"));
    EXPECT_FALSE(Needle(u"a").matchesText(u""));
}
