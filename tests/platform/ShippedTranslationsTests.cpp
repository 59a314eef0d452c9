#include "platform/ShippedTranslations.h"

#include <gtest/gtest.h>

using namespace tovanel;

// The language the interface runs in, from the preferred languages as the desktop and the language setting give
// them: the region never matters except for Chinese, whose regions pick the script.
TEST(ShippedTranslations, ChoosesFromThePreferredLanguages)
{
    const QStringList all {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
        QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant")};
    const struct {
        QStringList preferred;
        QStringList shipped;
        const char* chosen;
    } cases[] = {
        {{QStringLiteral("ja_JP")}, all, "ja"},
        {{QStringLiteral("de_AT")}, all, "de"},
        {{QStringLiteral("de-CH.UTF-8")}, all, "de"},
        {{QStringLiteral("fr-CA")}, all, "fr"},
        {{QStringLiteral("zh_TW")}, all, "zh-Hant"},
        {{QStringLiteral("zh_HK")}, all, "zh-Hant"},
        {{QStringLiteral("zh-Hant-CN")}, all, "zh-Hant"},
        {{QStringLiteral("zh_CN")}, all, "zh-Hans"},
        {{QStringLiteral("zh_SG")}, all, "zh-Hans"},
        {{QStringLiteral("zh")}, all, "zh-Hans"},
        // The language setting writes the codes as they ship.
        {{QStringLiteral("zh-Hans")}, all, "zh-Hans"},
        {{QStringLiteral("ko")}, all, "ko"},
        // Not shipped: English, or the next preferred language that ships.
        {{QStringLiteral("pt_BR")}, all, "en"},
        {{QStringLiteral("pt_BR"), QStringLiteral("es_MX")}, all, "es"},
        {{QStringLiteral("en_GB"), QStringLiteral("de")}, all, "en"},
        {{}, all, "en"},
        {{QStringLiteral("")}, all, "en"},
        // A language whose translation is not in the tree is passed over.
        {{QStringLiteral("ja_JP"), QStringLiteral("fr_FR")}, {QStringLiteral("en"), QStringLiteral("fr")}, "fr"},
        {{QStringLiteral("zh_TW")}, {QStringLiteral("en"), QStringLiteral("zh-Hans")}, "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShippedTranslations::chooseFor(c.preferred, c.shipped), QString::fromLatin1(c.chosen))
            << c.preferred.join(QLatin1Char(',')).toStdString();
    }
}

// Every translation compiled in is listed by its setting code, English among them.
TEST(ShippedTranslations, ListsTheTranslationsCompiledIn)
{
    const QStringList codes = ShippedTranslations::codes();
    EXPECT_TRUE(codes.contains(QStringLiteral("en")));
    for (const QString& code : codes)
        EXPECT_FALSE(code.contains(QLatin1Char('_'))) << code.toStdString();
}
