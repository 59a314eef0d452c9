#include "history/HistorySearchHighlights.h"

#include <gtest/gtest.h>

using namespace tovanel::HistorySearch;

namespace {

using Ranges = QList<HighlightRange>;

Ranges everywhere(const QString& text, const QString& query, HighlightMatchMode mode = HighlightMatchMode::Tokens)
{
    return highlightRanges(text, query, 0, true, mode);
}

QString str(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

TEST(HistorySearchHighlights, PhraseFirstThenWords)
{
    EXPECT_EQ(everywhere("bar foo", "foo bar"), (Ranges {{0, 3}, {4, 7}}));
    EXPECT_EQ(everywhere("foo bar, foo, bar", "foo bar"), (Ranges {{0, 7}}));
    EXPECT_EQ(everywhere("ab", "ab b"), (Ranges {{0, 2}, {1, 2}}));
    EXPECT_EQ(everywhere("aaaa", "aa"), (Ranges {{0, 2}, {2, 4}}));
    EXPECT_EQ(everywhere("xABCx", "abc"), (Ranges {{1, 4}}));
}

TEST(HistorySearchHighlights, PhraseModeKeepsTheQueryAsTyped)
{
    EXPECT_EQ(everywhere("a foo and foo", " foo", HighlightMatchMode::Phrase), (Ranges {{1, 5}, {9, 13}}));
    EXPECT_EQ(everywhere("foo", " foo", HighlightMatchMode::Phrase), Ranges {});
    EXPECT_EQ(everywhere("foo", " foo", HighlightMatchMode::Tokens), (Ranges {{0, 3}}));
    EXPECT_EQ(everywhere("a  b", "  ", HighlightMatchMode::Tokens), Ranges {});
    EXPECT_EQ(everywhere("a  b", "  ", HighlightMatchMode::Phrase), (Ranges {{1, 3}}));
    EXPECT_EQ(everywhere("bar foo", "foo bar", HighlightMatchMode::Phrase), Ranges {});
}

TEST(HistorySearchHighlights, LimitsPerNeedle)
{
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += "ab ";
    EXPECT_EQ(highlightRanges(text, u"ab", 2001, false, HighlightMatchMode::Tokens).size(), 2001);
    EXPECT_EQ(highlightRanges(text, u"ab", 0, true, HighlightMatchMode::Tokens).size(), 5000);
    // The first occurrence of each needle is always taken.
    EXPECT_EQ(highlightRanges(u"x y x y", u"y x z", 0, false, HighlightMatchMode::Tokens), (Ranges {{0, 1}, {2, 3}}));
    EXPECT_EQ(highlightRanges(str(u"\u00E9 \u00E9"), str(u"\u00C9"), 1, false, HighlightMatchMode::Tokens),
        (Ranges {{0, 1}}));
}

TEST(HistorySearchHighlights, RangesStayOnCharacterBoundaries)
{
    // A line feed inside a carriage-return line-feed pair is not highlighted.
    EXPECT_EQ(everywhere("a\r\nb", "\nb", HighlightMatchMode::Phrase), Ranges {});
    EXPECT_EQ(everywhere("a\nb", "\nb", HighlightMatchMode::Phrase), (Ranges {{1, 3}}));
    // A letter carrying a combining mark is a different character from the bare letter.
    EXPECT_EQ(everywhere(str(u"e\u0301 e"), str(u"\u00E8e")), Ranges {});
    EXPECT_EQ(everywhere(str(u"e\u0301 e x\u00E8"), str(u"e \u00E8")), (Ranges {{3, 4}, {6, 7}}));
    // Sharp s matches "ss" only as a whole character.
    EXPECT_EQ(everywhere(str(u"\u00DF ss"), "ss"), (Ranges {{0, 1}, {2, 4}}));
    EXPECT_EQ(everywhere(str(u"\u00DF\u00E9"), str(u"s\u00E9")), Ranges {});
}

TEST(HistorySearchHighlights, NonASCIITextSearchesWordByWord)
{
    // An ASCII query over a text with a non-ASCII character takes the general path; words come needle by needle.
    EXPECT_EQ(everywhere(str(u"bar \u00E9 foo bar"), "foo bar x"), (Ranges {{6, 9}, {0, 3}, {10, 13}}));
    EXPECT_EQ(everywhere(str(u"bar \u00E9 foo bar"), "foo bar"), (Ranges {{6, 13}}));
}

TEST(HistorySearchHighlights, WidthAndKana)
{
    // A fullwidth query over ASCII text, and ASCII over fullwidth text.
    EXPECT_EQ(everywhere("xx abc", str(u"\uFF21\uFF22\uFF23")), (Ranges {{3, 6}}));
    EXPECT_EQ(everywhere(str(u"\uFF21\uFF22\uFF23"), "abc"), (Ranges {{0, 3}}));
    // Hiragana query over katakana text, katakana query over hiragana text, halfwidth katakana.
    EXPECT_EQ(everywhere(str(u"\u30CD\u30B3\u3068\u30CD\u30B3"), str(u"\u306D\u3053")), (Ranges {{0, 2}, {3, 5}}));
    EXPECT_EQ(everywhere(str(u"x\u306D\u3053"), str(u"\u30CD\u30B3")), (Ranges {{1, 3}}));
    EXPECT_EQ(everywhere(str(u"\uFF88\uFF7A"), str(u"\u306D\u3053")), (Ranges {{0, 2}}));
    // Both scripts in one text: each occurrence once, in text order.
    EXPECT_EQ(everywhere(str(u"\u306D\u3053 \u30CD\u30B3"), str(u"\u306D\u3053")), (Ranges {{0, 2}, {3, 5}}));
}

TEST(HistorySearchHighlights, MapKanaRangesChecksCorrespondence)
{
    const QString text = str(u"\U0001F600\u306D\u3053");
    const QString kana = str(u"\U0001F600\u30CD\u30B3");
    EXPECT_EQ(mapKanaRanges({{2, 4}}, kana, text), (Ranges {{2, 4}}));
    EXPECT_EQ(mapKanaRanges({{2, 4}}, str(u"\U0001F600\u30CD"), text), Ranges {}); // scalar counts differ
    EXPECT_EQ(mapKanaRanges({}, kana, text), Ranges {});
    EXPECT_EQ(findAllASCII(u"ab", u"xAbab", 0, true), (Ranges {{1, 3}, {3, 5}}));
    EXPECT_FALSE(asciiHighlightRanges(str(u"\u00E9"), u"a", 0, true, HighlightMatchMode::Tokens));
}
