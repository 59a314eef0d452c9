#include "core/TextHelpers.h"
#include "core/TimestampLocale.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <random>

using namespace tovanel;

namespace {

QDateTime local(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::systemTimeZone());
}

} // namespace

struct AgeCase {
    double ageSeconds;
    const char* expected;
};

TEST(CompactRowTimestamp, CountedAges)
{
    const QDateTime now = local(2024, 6, 15, 12);
    const AgeCase cases[] = {
        {0, "now"},
        {59.9, "now"},
        {60, "1m"},
        {3599, "59m"},
        {3600, "1h"},
        {86399, "23h"},
        {-5, "now"},
        {-86400 * 3, "now"},
    };
    for (const AgeCase& c : cases) {
        const QDateTime date = now.addMSecs(static_cast<qint64>(-c.ageSeconds * 1000.0));
        EXPECT_EQ(compactRowTimestamp(date, now), QString::fromUtf8(c.expected)) << c.ageSeconds;
    }
}

struct DateCase {
    QDateTime date;
    QDateTime now;
    const char* expected;
};

TEST(CompactRowTimestamp, CalendarAges)
{
    setPreferredLocalizations({});
    const DateCase cases[] = {
        // 30 hours old, yesterday by the calendar.
        {local(2024, 6, 14, 14), local(2024, 6, 15, 20), "Yesterday"},
        // 30 hours old, two calendar days back: the truncated day count reads 1d.
        {local(2024, 6, 13, 20), local(2024, 6, 15, 2), "1d"},
        {local(2024, 6, 9, 12), local(2024, 6, 15, 12), "6d"},
        // Seven days old in the current year: month and day; an earlier year adds the year.
        {local(2024, 6, 8, 12), local(2024, 6, 15, 12), "Jun 8"},
        {local(2023, 6, 8, 12), local(2024, 6, 15, 12), "Jun 8, 2023"},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(compactRowTimestamp(c.date, c.now), QString::fromUtf8(c.expected))
            << c.date.toString(Qt::ISODate).toStdString();
}

TEST(TrimmedNonEmpty, Table)
{
    EXPECT_EQ(trimmedNonEmpty(QStringLiteral("  \n \t\r\n")), std::nullopt);
    EXPECT_EQ(trimmedNonEmpty(QString()), std::nullopt);
    EXPECT_EQ(trimmedNonEmpty(QStringLiteral(" a b \n")), QStringLiteral("a b"));
    EXPECT_EQ(trimmedNonEmpty(QStringLiteral("\u2028x\u00A0")), QStringLiteral("x"));
}

struct PrefixCase {
    QString text;
    qsizetype limit;
    QString expected;
};

TEST(PrefixWithinUTF8Bytes, Table)
{
    const PrefixCase cases[] = {
        {QStringLiteral("a\u00E9"), 2, QStringLiteral("a")},
        {QStringLiteral("a\u00E9"), 3, QStringLiteral("a\u00E9")},
        {QStringLiteral("abc"), 0, QString()},
        {QStringLiteral("abc"), 2, QStringLiteral("ab")},
        {QStringLiteral("a\U0001F600"), 4, QStringLiteral("a")},
        {QStringLiteral("a\U0001F600"), 5, QStringLiteral("a\U0001F600")},
        {QStringLiteral("\u20AC\u20AC"), 4, QStringLiteral("\u20AC")},
        {QString(), 10, QString()},
    };
    for (const PrefixCase& c : cases)
        EXPECT_EQ(prefixWithinUTF8Bytes(c.text, c.limit), c.expected) << c.text.toStdString() << " " << c.limit;
}

TEST(LooksLikeMixedToken, Table)
{
    const QByteArray mixed24 = "abcdefghijklmnopqrstuvw1"; // 24 bytes
    EXPECT_EQ(mixed24.size(), 24);
    EXPECT_TRUE(looksLikeMixedToken(mixed24, 0, 24));
    EXPECT_FALSE(looksLikeMixedToken(mixed24, 1, 24)); // 23 bytes
    EXPECT_FALSE(looksLikeMixedToken(QByteArray(30, 'a'), 0, 30));
    EXPECT_FALSE(looksLikeMixedToken(QByteArray(30, '7'), 0, 30));
    // Other bytes between a digit and a letter are ignored.
    EXPECT_TRUE(looksLikeMixedToken(QByteArray("1----------------------a"), 0, 24));
}

struct TailCase {
    QString text;
    qsizetype expectedTail;
    QString expectedTrimmed;
};

TEST(UnsafeTail, Table)
{
    const QString longMix = QStringLiteral("a1b2c3d4e5f6g7h8i9j0k1l2m3nX"); // 28 characters, ends in a letter
    ASSERT_EQ(longMix.size(), 28);
    const TailCase cases[] = {
        // A card number cut after ten digits in groups of four, four and two.
        {QStringLiteral("pay to 1234 5678 12"), 13, QStringLiteral("pay to")},
        {QStringLiteral("the quick brown fo"), 2, QStringLiteral("the quick brown ")},
        {QStringLiteral("key ") + longMix, 0, QStringLiteral("key ") + longMix},
        {QString(), 0, QString()},
        {QStringLiteral("done."), 0, QStringLiteral("done.")},
        // A number run longer than 24 bytes removes 24 bytes at most; the token run (digits only) is removed whole.
        {QStringLiteral("n ") + QString(30, u'1'), 30, QStringLiteral("n ")},
        // A web token tail from "eyJ" on.
        {QStringLiteral("auth eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIx"), 33, QStringLiteral("auth ")},
        // Everything removed.
        {QStringLiteral("secret"), 6, QString()},
    };
    for (const TailCase& c : cases) {
        EXPECT_EQ(unsafeTailLength(c.text.toUtf8()), c.expectedTail) << c.text.toStdString();
        EXPECT_EQ(trimmingUnsafeTail(c.text), c.expectedTrimmed) << c.text.toStdString();
    }
}

struct SafeCase {
    QString text;
    bool expected;
};

TEST(IsSafeToShowWhole, Table)
{
    const SafeCase cases[] = {
        {QString(), true},
        {QStringLiteral("hello world"), true},
        {QString(30, u'7'), true},
        {QStringLiteral("a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5"), false},
        {QStringLiteral("token eyJhbGciOiJIUzI1NiJ9"), false},
        {QStringLiteral("eyJhbGci"), false},
        // "eyJ" inside a word is no web token.
        {QStringLiteral("word heyJude"), true},
        // A mixed token among other words is shown whole.
        {QStringLiteral("key a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5"), true},
    };
    for (const SafeCase& c : cases)
        EXPECT_EQ(isSafeToShowWhole(c.text), c.expected) << c.text.toStdString();
}

TEST(MatchRanges, LocationsAndLengthsInUTF16)
{
    const QRegularExpression digits(QStringLiteral("\\d+"));
    QList<QRegularExpressionMatch> matches;
    auto iterator = digits.globalMatch(QStringLiteral("\U0001F600a12b345"));
    while (iterator.hasNext())
        matches.append(iterator.next());
    const QList<TextRange> expected {{3, 2}, {6, 3}};
    EXPECT_EQ(matchRanges(matches), expected);
    EXPECT_TRUE(matchRanges({}).isEmpty());
}

struct DigitCase {
    QString text;
    QList<qint64> expected;
};

TEST(DigitValues, Table)
{
    const DigitCase cases[] = {
        {QStringLiteral("1234-5678"), {1, 2, 3, 4, 5, 6, 7, 8}},
        {QStringLiteral("a1 b2"), {1, 2}},
        {QStringLiteral("\u0661\u0662\u0663"), {1, 2, 3}}, // Arabic-Indic digits
        {QStringLiteral("\u0967\u0968"), {1, 2}}, // Devanagari digits
        {QStringLiteral("\uFF19"), {9}}, // full-width nine
        {QStringLiteral("\u00BD"), {}}, // one half: not a whole number
        {QStringLiteral("\u216B"), {12}}, // Roman numeral twelve
        {QStringLiteral("7\u0301"), {}}, // a digit with a combining accent is not a single scalar
        {QString(), {}},
    };
    for (const DigitCase& c : cases)
        EXPECT_EQ(digitValues(c.text), c.expected) << c.text.toStdString();
}

// Canonical equality looks only where two texts differ, widened to where NFC splits: marks and the letters they
// compose with on either side of the difference, Hangul jamo, singletons and a long equal head count as the whole
// texts' NFC forms do.
TEST(CanonicallyEqualTexts, AgreesWithTheWholeTextsNfcForms)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        bool equal;
    };
    const Case cases[] = {
        {u"", u"", true},
        {u"abc", u"abc", true},
        {u"abc", u"abd", false},
        {u"cafe\u0301", u"caf\u00E9", true},
        {u"cafe\u0301s", u"caf\u00E9s", true},
        {u"\u212B", u"\u00C5", true},
        {u"\u1100\u1161", u"\uAC00", true},
        {u"a\u0327\u0301", u"a\u0301\u0327", true},
        {u"e\u0301", u"e", false},
        {u"ab", u"abc", false},
    };
    const QString head(5000, QLatin1Char('x'));
    for (const Case& c : cases) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        EXPECT_EQ(canonicallyEqualTexts(a, b), c.equal) << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ(canonicallyEqualTexts(head + a + head, head + b + head), c.equal) << a.toStdString();
    }
    const char16_t alphabet[] = {u'a', u'e', u'x', 0x00E9, 0x0301, 0x0327, 0x00C5, 0x212B, 0x1100, 0x1161, 0xAC00};
    std::mt19937 random(9);
    std::uniform_int_distribution<int> pick(0, int(std::size(alphabet)) - 1);
    for (int round = 0; round < 4000; ++round) {
        QString a;
        for (int i = 0; i < round % 9 + 1; ++i)
            a.append(QChar(alphabet[pick(random)]));
        QString b
            = round % 3 == 0 ? a.normalized(QString::NormalizationForm_D) : a.normalized(QString::NormalizationForm_C);
        if (round % 2 == 0)
            b[qsizetype(round) % b.size()] = QChar(alphabet[pick(random)]);
        const bool equal = a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
        ASSERT_EQ(canonicallyEqualTexts(a, b), equal) << a.toStdString() << " / " << b.toStdString();
    }
}

// Against a text held one byte a character, the answer is the one the widened text gives: for differences at the
// start, inside and past a long common head (which is compared sixteen characters at a time), with a combining mark
// of the other text just after the common part, and for lengths that differ.
TEST(CanonicallyEqualTexts, AgainstALatin1TextAgreesWithItsWidenedForm)
{
    const auto check = [](const QString& a, const QByteArray& latin1) {
        const QLatin1StringView b(latin1.constData(), latin1.size());
        const bool widened = canonicallyEqualTexts(a, QString(b));
        ASSERT_EQ(canonicallyEqualTexts(a, b), widened) << a.toStdString() << " / " << latin1.toStdString();
        ASSERT_EQ(widened, a.normalized(QString::NormalizationForm_C) == QString(b)) << a.toStdString();
    };
    const QString heads[] = {QString(), QStringLiteral("x"), QString(15, QLatin1Char('x')),
        QString(16, QLatin1Char('y')), QString(4099, QLatin1Char('z'))};
    struct Case {
        const char16_t* a;
        const char* b; // Latin-1
    };
    const Case cases[] = {
        {u"", ""},
        {u"abc", "abc"},
        {u"abc", "abd"},
        {u"café", "café"},
        {u"cafés", "cafés"},
        {u"cafés", "cafes"},
        {u"Å", "Å"},
        {u"Å!", "Å!"},
        {u"é", "e"},
        {u"ab", "abc"},
        {u"abc", "ab"},
        {u"世", "x"},
    };
    for (const QString& head : heads) {
        for (const Case& c : cases) {
            const QString a = QString::fromUtf16(c.a);
            const QByteArray b(c.b);
            check(head + a, head.toLatin1() + b);
            check(head + a + head, head.toLatin1() + b + head.toLatin1());
        }
    }
    const char16_t alphabet[] = {u'a', u'e', 0x00E9, 0x00C5, 0x0301, 0x030A, 0x212B, 0x4E16};
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, int(std::size(alphabet)) - 1);
    for (int round = 0; round < 3000; ++round) {
        QString a = QString(round % 40, QLatin1Char('q'));
        for (int i = 0; i < round % 7 + 1; ++i)
            a.append(QChar(alphabet[pick(random)]));
        QString b = a.normalized(QString::NormalizationForm_C);
        if (round % 2 == 0)
            b[qsizetype(round) % b.size()] = QLatin1Char('e');
        for (QChar& c : b)
            if (c.unicode() > 0xFF)
                c = QLatin1Char('a');
        check(a, b.toLatin1());
    }
}
