#include "clipboard/Characters.h"
#include "clipboard/WordCount.h"

#include <QString>

#include <gtest/gtest.h>
#include <random>

using namespace tovanel;

namespace {

// The rule itself, walked character by character: a word begins at each character whose first code point is no
// space, tab or line break and that follows one that is, or the start.
qint64 walkedWords(const QString& text)
{
    qint64 words = 0;
    bool inWord = false;
    forEachCharacter(text, [&](qsizetype start, qsizetype) {
        const char16_t first = text[start].unicode();
        const bool separator = first == u' ' || (first >= u'\t' && first <= u'\r') || first == 0x85 || first == 0x2028
            || first == 0x2029;
        words += !separator && !inWord;
        inWord = !separator;
    });
    return words;
}

std::string units(const QString& text)
{
    std::string out;
    for (QChar c : text)
        out += QString::number(c.unicode(), 16).toStdString() + ' ';
    return out;
}

struct WordCase {
    const char16_t* text;
    qint64 words;
};

} // namespace

// The runs between spaces, tabs and line breaks, whatever they hold: punctuation joins the letters around it or is a
// word of its own, a no-break space is no separator, a mark after a space belongs to the space and a prepended sign
// before one takes it in.
TEST(WordCount, WordsAreTheRunsBetweenSpacesTabsAndLineBreaks)
{
    const WordCase cases[] = {
        {u"", 0},
        {u"   ", 0},
        {u"a\n\nb", 2},
        {u"one two\tthree\nfour", 4},
        {u"foo-bar", 1},
        {u"a - b", 3},
        {u"a\u00A0b", 1},
        {u"\u00C7a va : oui", 4},
        {u"don't pay 3.14 \u2014 foo-bar", 5},
        {u"user@example.org wrote: e.g. C++ -- ...", 6},
        {u"a\r\nb\v\fc", 3},
        {u"a\u2028b\u0085c\u2029", 3},
        {u"\U0001F1EB\U0001F1F7 cafe\u0301", 2},
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},
        {u"a \u0301b", 2},
        {u"\t\u0301", 1},
        {u"a\u0600 b", 1},
        {u"a\u0600\tb", 2},
    };
    for (const WordCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(countWords(text), c.words) << text.toStdString();
        EXPECT_EQ(walkedWords(text), c.words) << text.toStdString();
    }
}

// Ideographs, kana and Hangul run on without spaces: those stretches count as their dictionary words, the other
// pieces of their run one word each when they have a letter or a digit, and a run is never less than one word.
TEST(WordCount, IdeographsKanaAndHangulCountByTheirWordBreaks)
{
    const WordCase cases[] = {
        {u"日本語の文章です。", 4},
        {u"我们是中国人", 3},
        {u"東京、大阪", 2},
        {u"（東京）", 1},
        {u"Wi-Fiを使う", 3},
        {u"100円です", 3},
        {u"안녕하세요 세계", 2},
        {u"カタカナーです", 2},
        {u"\U00020000\U00020001 x", 3}, // two ideographs beyond the dictionary: a word each
        {u"日本 foo-bar", 2},
        {u"。", 1},
    };
    for (const WordCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(countWords(text), c.words) << text.toStdString();
    }
}

// Random texts over the units that join, break or separate (marks, joiners, prepended signs, surrogates, regional
// indicators, every separator) count as the character walk does.
TEST(WordCount, CountsAsTheCharacterWalk)
{
    const char16_t alphabet[] = {u'a', u' ', u' ', u'\t', u'\r', u'\n', u'-', 0x0301, 0x200D, 0x00A9, 0x0600, 0xD83C,
        0xDDE9, 0xD83D, 0xDC4B, 0x0E33, 0x2028, 0x2029, 0x00A0, 0xDFFD, 0xFE0F, 0x094D, 0x0915, 0x0085, 0x000B};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, int(std::size(alphabet)) - 1);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        for (int i = 0; i < round % 17 + 1; ++i)
            text.append(QChar(alphabet[pick(random)]));
        ASSERT_EQ(countWords(text), walkedWords(text)) << units(text);
    }
}

// A text held one byte a character is counted sixteen bytes at a time: random texts with every separator of Latin-1
// on and around the blocks' edges count as the same text in UTF-16.
TEST(WordCount, Latin1CountsAsUtf16AcrossBlockEdges)
{
    const char alphabet[] = {'a', ' ', '\t', '\r', '\n', '\v', '\f', '\x85', '\xA0', '\xE9', '-', '\x08', '\x0E'};
    std::mt19937 random(5);
    std::uniform_int_distribution<int> pick(0, int(std::size(alphabet)) - 1);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        for (int i = 0; i < round % 70; ++i)
            bytes.append(alphabet[pick(random)]);
        const QString wide = QString::fromLatin1(bytes);
        ASSERT_EQ(countWords(QLatin1StringView(bytes)), countWords(wide)) << units(wide);
        ASSERT_EQ(countWords(wide), walkedWords(wide)) << units(wide);
    }
}
