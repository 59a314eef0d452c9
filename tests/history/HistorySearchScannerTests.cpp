#include "history/HistorySearchScanners.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace tovanel::HistorySearch;

namespace {

// A unit-by-unit reference of the scans, to check the vectorised ones against.
ScanOutcome referenceScan(QStringView needle, QStringView text, bool triggers)
{
    auto lower = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 0x20) : c; };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (triggers && isFoldTrigger(text[i].unicode()))
            return ScanOutcome {ScanResult::NeedsFolding, 0, false, -1};
        if (!needle.isEmpty() && i + needle.size() <= text.size()) {
            bool equal = true;
            for (qsizetype k = 0; k < needle.size() && equal; ++k)
                equal = lower(text[i + k]) == needle[k];
            if (equal)
                return ScanOutcome {ScanResult::Found, matchPosition(text, i), isWordStart(text, i), i};
        }
    }
    ScanOutcome notFound;
    notFound.scannedWholeText = true;
    notFound.holdsCaseHazard = containsCaseHazard(text);
    notFound.allASCII = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    return notFound;
}

} // namespace

TEST(HistorySearchScanners, ScanStopsAtWhicheverComesFirst)
{
    EXPECT_EQ(scanASCII(u"abc", u"xyABC"), ScanResult::Found);
    EXPECT_EQ(scanASCII(u"abc", u"\uFF41abc"), ScanResult::NeedsFolding);
    EXPECT_EQ(scanASCII(u"abc", u"abc\uFF41"), ScanResult::Found);
    EXPECT_EQ(scanASCII(u"abc", u""), ScanResult::NotFound);
    EXPECT_EQ(scanASCII(u"", u"plain"), ScanResult::NotFound);
    EXPECT_EQ(scanASCII(u"", u"plain \u3042"), ScanResult::NeedsFolding);
    // Katakana and the edges of the trigger blocks.
    EXPECT_EQ(scanASCII(u"", u"\u30A2\u3040\uFFF0"), ScanResult::NotFound);
    EXPECT_EQ(scanASCII(u"", u"\u309F"), ScanResult::NeedsFolding);
    EXPECT_EQ(scanASCII(u"", u"\uFFEF"), ScanResult::NeedsFolding);
    EXPECT_EQ(findASCIIPlain(u"abc", u"\uFF41abc").offset, 1);
}

TEST(HistorySearchScanners, PositionsAndWordStarts)
{
    const ScanOutcome spaced = findASCII(u"b", u"a b");
    EXPECT_EQ(spaced.position, 2);
    EXPECT_TRUE(spaced.atWordStart);
    EXPECT_FALSE(findASCII(u"b", u"ab").atWordStart);
    EXPECT_TRUE(findASCII(u"b", u"a\rb").atWordStart);

    EXPECT_EQ(findASCII(u"b", QString(500, u'x') + u'b').position, 100);
    EXPECT_EQ(findASCII(u"b", QString(150, u'x') + u'b').position, 150);
    // Scalars are counted, not units, and the 400-byte cap is in UTF-8 bytes.
    EXPECT_EQ(findASCII(u"b", u"\u00E9b").position, 1);
    EXPECT_EQ(findASCII(u"b", u"\U0001F600b").position, 1);
    EXPECT_EQ(findASCII(u"b", QString(133, QChar(0x6F22)) + u'b').position, 133); // 399 bytes before
    EXPECT_EQ(findASCII(u"b", QString(134, QChar(0x6F22)) + u'b').position, 100); // 402 bytes before

    EXPECT_FALSE(findExact(u"", u"abc").found());
    EXPECT_FALSE(findExact(u"abcd", u"abc").found());
    EXPECT_EQ(findExact(u"\u00E9", u"x \u00E9").position, 2);
    EXPECT_TRUE(containsCaseHazard(u"x\u212A"));
    EXPECT_TRUE(containsCaseHazard(u"\u0130"));
    EXPECT_FALSE(containsCaseHazard(u"ik"));
}

TEST(HistorySearchScanners, PositionAtTheEdgesOfTheCap)
{
    const QString x = QStringLiteral("x");
    const QString e = QString::fromUtf16(u"\u00E9"); // two bytes
    const QString face = QString::fromUtf16(u"\U0001F600"); // one scalar in two units, four bytes
    struct Case {
        QString before;
        int position;
    };
    const Case cases[] {
        {x.repeated(7), 7},
        {x.repeated(399), 399},
        {x.repeated(400), 100},
        {x.repeated(398) + e, 100}, // 400 bytes in 399 units
        {x.repeated(397) + e, 398},
        {x.repeated(7) + e + x.repeated(8), 16}, // non-ASCII at the end of a block of eight
        {x.repeated(8) + e + x.repeated(7), 16}, // and at the start of the next
        {x.repeated(420) + e, 100}, // past the units that can matter
        {x.repeated(9) + face + x.repeated(3), 13},
        {face.repeated(99) + x.repeated(4), 100}, // 396 bytes, then four more reach the cap
        {face.repeated(99) + x.repeated(3), 102},
    };
    for (const Case& c : cases) {
        const QString text = c.before + QStringLiteral("b");
        EXPECT_EQ(matchPosition(text, c.before.size()), c.position) << c.before.size() << " units before";
    }
}

TEST(HistorySearchScanners, VectorisedScanAgreesWithReference)
{
    const QList<QChar> alphabet {u'a', u'b', u'A', u'B', u'c', u' ', u'\n', QChar(0x3042), QChar(0xFF21), QChar(0x30A2),
        QChar(0x00E9), QChar(0xD83D), QChar(0xDE00), QChar(0x212A), u'Z', u'z'};
    const QStringList needles {"", "a", "ab", "ba", "abc", "aab", "zz", "a b", "bbbbbbbbbb"};
    const QStringList exactNeedles {"", "a", "A", "aB", "Ba", QString::fromUtf16(u"\u3042a"),
        QString::fromUtf16(u"\u00E9"), QString::fromUtf16(u"\U0001F600"), "abcAB", "a b"};
    std::mt19937 random(42);
    for (int round = 0; round < 4000; ++round) {
        QString text;
        const int length = static_cast<int>(random() % 48);
        for (int k = 0; k < length; ++k)
            text.append(alphabet[static_cast<qsizetype>(random() % alphabet.size())]);
        for (const QString& needle : needles) {
            ASSERT_EQ(findASCII(needle, text), text.isEmpty() ? ScanOutcome {} : referenceScan(needle, text, true))
                << text.toStdString() << " / " << needle.toStdString();
            const bool plainScans = !needle.isEmpty() && needle.size() <= text.size();
            const ScanOutcome plain = plainScans ? referenceScan(needle, text, false) : ScanOutcome {};
            ASSERT_EQ(findASCIIPlain(needle, text), plain) << text.toStdString() << " / " << needle.toStdString();
        }
        for (const QString& needle : exactNeedles) {
            const qsizetype expected = text.isEmpty() ? -1 : text.indexOf(needle);
            ASSERT_EQ(findExact(needle, text).offset, needle.isEmpty() ? -1 : expected)
                << text.toStdString() << " / " << needle.toStdString();
        }
    }
}

// A text held one byte a character is scanned in place; every outcome must be the one of its widened form. The
// alphabet holds the Latin-1 characters whose folding reaches past a unit (sharp s, micro sign, y with diaeresis,
// whose capital lies outside Latin-1), capitals, white space that does and does not start a word, and the letters
// the case hazards lower-case into.
TEST(HistorySearchScanners, InPlaceLatin1ScanAgreesWithTheWidenedScan)
{
    const QString alphabet
        = QString::fromUtf16(u"asSdDkKiI \n\t\r\u000B\u00A0\u0085\u00DF\u00B5\u00FF\u00C9\u00E9\u00D7x");
    const QStringList needles {"", "s", "ss", "d", "de", "ki", "k", "a s", "sss", "x", "dddddddddddddddddd"};
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        QString text;
        // Up to three blocks of sixteen bytes and a tail; now and then a long run, for positions past the cap.
        const int length = static_cast<int>(random() % 60) + (round % 50 == 0 ? 420 : 0);
        for (int k = 0; k < length; ++k)
            text.append(alphabet[static_cast<qsizetype>(random() % alphabet.size())]);
        const QByteArray bytes = text.toLatin1();
        const QLatin1StringView latin1(bytes.constData(), bytes.size());
        for (const QString& needle : needles) {
            ASSERT_EQ(findASCII(needle, latin1), findASCII(needle, text)) << round << " / " << needle.toStdString();
            ASSERT_EQ(findASCIIPlain(needle, latin1), findASCIIPlain(needle, text))
                << round << " / " << needle.toStdString();
        }
        for (qsizetype offset = 0; offset <= text.size(); offset += 1 + offset / 8)
            ASSERT_EQ(matchPosition(latin1, offset), matchPosition(text, offset)) << round << " at " << offset;
    }
}
