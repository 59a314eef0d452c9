/*
 * Checks that timestamps take their language from the first preferred localization, or English
 * when none is given, and use the 24-hour clock. The preference outlasts the call that sets it, so
 * tests that depend on it hold a guard.
 */
#include "core/TimestampLocale.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

struct LocalizationGuard {
    LocalizationGuard(const QStringList& list) { setPreferredLocalizations(list); }
    // Clears the list rather than restoring an earlier one, so guards must not be nested.
    ~LocalizationGuard() { setPreferredLocalizations({}); }
};

} // namespace

TEST(TimestampLocale, EnglishWhenNoLocalization)
{
    LocalizationGuard guard({});
    EXPECT_EQ(timestampLocale().language(), QLocale::English);
    EXPECT_TRUE(timestampLocaleIdentifier().endsWith(QStringLiteral("@hours=h23")));
}

TEST(TimestampLocale, FirstPreferredLocalization)
{
    LocalizationGuard guard({QStringLiteral("de"), QStringLiteral("en")});
    EXPECT_EQ(timestampLocale().language(), QLocale::German);
}

TEST(TimestampLocale, TwentyFourHourClockWhereTheLocaleUsesTwelve)
{
    LocalizationGuard guard({QStringLiteral("en_US")});
    // An hour past noon tells the clocks apart: 14:05 would read 2:05 on a 12-hour one.
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 5), QTimeZone::systemTimeZone());
    EXPECT_EQ(formatTimestamp(afternoon, QStringLiteral("Hm")), QStringLiteral("14:05"));
    // A 12-hour skeleton still comes out on the 24-hour cycle.
    EXPECT_EQ(formatTimestamp(afternoon, QStringLiteral("jm")), QStringLiteral("14:05"));
    EXPECT_EQ(formatTimestamp(afternoon, QStringLiteral("MMMd")), QStringLiteral("Mar 5"));
    const QString time = timestampLocale().toString(afternoon, timeFormat24Hour());
    EXPECT_EQ(time, QStringLiteral("14:05"));
    EXPECT_FALSE(dateTimeFormat24Hour().contains(QLatin1Char('h')));
}

struct FormatCase {
    const char* in;
    const char* out;
};

TEST(TimestampLocale, To24HourFormat)
{
    // A quoted 'h' is literal text and stays; the AM/PM marker goes together with the space beside
    // it, even a narrow no-break one.
    const FormatCase cases[] = {
        {"h:mm AP", "H:mm"},
        {"hh:mm:ss ap", "HH:mm:ss"},
        {"HH:mm", "HH:mm"},
        {"'h' h:mm a", "'h' H:mm"},
        {"AP h:mm", "H:mm"},
        {"M/d/yy, h:mm\u202FAP", "M/d/yy, H:mm"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(to24HourFormat(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
