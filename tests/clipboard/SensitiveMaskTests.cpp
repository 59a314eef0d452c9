#include "clipboard/SensitiveMask.h"

#include <gtest/gtest.h>
#include <unicode/regex.h>

using namespace tovanel;

namespace {

const QString M = SensitiveMask::maskText();

QString masked(const QString& text, bool maskInLinks = true)
{
    return SensitiveMask::mask(text, maskInLinks);
}

} // namespace

TEST(SensitiveMask, MasksSecretsAndLeavesTheRest)
{
    struct Case {
        QString text;
        QString expected;
    };
    const QString token24 = QStringLiteral("abcdefghijklmnopqrstuvw1");
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("card 4111 1111 1111 1111 ok"), QStringLiteral("card ") + M + QStringLiteral(" ok")},
        {QStringLiteral("card 4111-1111-1111-1111"), QStringLiteral("card ") + M},
        {QStringLiteral("card 4111 1111 1111 1112"), QStringLiteral("card 4111 1111 1111 1112")}, // fails Luhn
        {QStringLiteral("n 4222222222222"), QStringLiteral("n ") + M}, // 13 digits, passes Luhn
        {QStringLiteral("jwt eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.dBjftJeZ4CVPmB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
            QStringLiteral("jwt ") + M},
        {QStringLiteral("abc.def.ghi"), QStringLiteral("abc.def.ghi")},
        {token24, M},
        {token24.left(23), token24.left(23)},
        {QString(30, QLatin1Char('x')), QString(30, QLatin1Char('x'))},
        {QString(30, QLatin1Char('7')), QString(30, QLatin1Char('7'))},
        {QStringLiteral("a 4111111111111111 b ") + token24 + QStringLiteral(" c"),
            QStringLiteral("a ") + M + QStringLiteral(" b ") + M + QStringLiteral(" c")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(masked(c.text), c.expected);
    }
}

TEST(SensitiveMask, LinksAreMaskedOnlyWhenAllowed)
{
    const QString card = QStringLiteral("pay https://shop.example.com/?card=4111111111111111 now");
    EXPECT_EQ(masked(card, true), QStringLiteral("pay https://shop.example.com/?card=") + M + QStringLiteral(" now"));
    EXPECT_EQ(masked(card, false), card);

    // Long tokens inside a link stay, whatever the flag says.
    const QString token = QStringLiteral("reset https://example.com/reset?t=abcdefghijklmnopqrstuvw1xyz");
    EXPECT_EQ(masked(token, true), token);
    EXPECT_EQ(masked(token, false), token);
}

TEST(SensitiveMask, RunsOfDigitsByLength)
{
    // The third pattern takes 13 to 19 digits only; 12 and 20 digits are left to the grouped-card pattern.
    const auto runs = SensitiveMask::strongPatterns();
    ASSERT_EQ(runs.size(), 3);
    const icu::RegexPattern& digitRuns = *runs[2].regex;
    const auto viaRuns = [&](const QString& text) {
        return SensitiveMask::replaceMatches(digitRuns, text, false, SensitiveMask::passesLuhn);
    };
    EXPECT_EQ(viaRuns(QStringLiteral("4222222222222")), M);
    EXPECT_EQ(viaRuns(QStringLiteral("411111111117")), QStringLiteral("411111111117"));
    EXPECT_EQ(viaRuns(QStringLiteral("41111111111111111115")), QStringLiteral("41111111111111111115"));
}

TEST(SensitiveMask, Luhn)
{
    EXPECT_TRUE(SensitiveMask::passesLuhn(QStringLiteral("4111 1111 1111 1111")));
    EXPECT_TRUE(SensitiveMask::passesLuhn(QStringLiteral("4111 1111 1117"))); // 12 digits
    EXPECT_FALSE(SensitiveMask::passesLuhn(QStringLiteral("4111 1111 1111 1112")));
    EXPECT_FALSE(SensitiveMask::passesLuhn(QStringLiteral("00000000000"))); // 11 digits: too few
    // Digits of other scripts count: Arabic-Indic 4111 1111 1111 1111.
    EXPECT_TRUE(SensitiveMask::passesLuhn(QStringLiteral("\u0664\u0661\u0661\u0661\u0661\u0661\u0661\u0661"
                                                         "\u0661\u0661\u0661\u0661\u0661\u0661\u0661\u0661")));
}
