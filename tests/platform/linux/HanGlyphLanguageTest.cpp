#include "platform/linux/HanGlyphLanguage.h"

#include <QtGlobal>

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <strings.h>

using namespace tovanel;

namespace {

// The language fontconfig draws with when a pattern names none: the first of its default languages, whose case
// follows where it was read from ("zh-HK" from the locale).
bool fontconfigDrawsFor(const char* language)
{
    FcStrSet* languages = FcGetDefaultLangs();
    FcStrList* list = FcStrListCreate(languages);
    const FcChar8* first = FcStrListNext(list);
    const bool same = first && strcasecmp(reinterpret_cast<const char*>(first), language) == 0;
    FcStrListDone(list);
    FcStrSetDestroy(languages);
    return same;
}

} // namespace

TEST(HanGlyphLanguage, NamesTheShapesOfEachLanguageWritingHan)
{
    const struct {
        const char* interface;
        const char* fontconfig;
    } cases[]
        = {{"ja", "ja"}, {"zh-Hans", "zh-cn"}, {"zh-Hant", "zh-tw"}, {"ko", "ko"}, {"de", ""}, {"en", ""}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(HanGlyphLanguage::fontconfigLanguageFor(QString::fromLatin1(c.interface)), c.fontconfig)
            << c.interface;
}

// Each case runs in a process of its own: fontconfig keeps the languages it read first for the rest of the process.
TEST(HanGlyphLanguage, ChineseInterfaceOnAnEnglishDesktopDrawsChineseShapes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qunsetenv("FC_LANG");
            qputenv("LANG", "en_US.UTF-8");
            qputenv("LC_ALL", "en_US.UTF-8");
            HanGlyphLanguage::applyForInterface(QStringLiteral("zh-Hans"));
            // The programs Tovanel starts inherit the desktop's environment, not the interface's.
            std::exit(fontconfigDrawsFor("zh-cn") && !qEnvironmentVariableIsSet("FC_LANG") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(HanGlyphLanguage, KeepsTheLanguageTheUserGaveFontconfig)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qputenv("FC_LANG", "ja");
            HanGlyphLanguage::applyForInterface(QStringLiteral("zh-Hant"));
            std::exit(fontconfigDrawsFor("ja") && qEnvironmentVariable("FC_LANG") == QLatin1String("ja") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Hong Kong writes Traditional Chinese in shapes of its own: its locale is not replaced by Taiwan's.
TEST(HanGlyphLanguage, KeepsALocaleInTheInterfaceLanguage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qunsetenv("FC_LANG");
            qunsetenv("LC_ALL");
            qunsetenv("LC_CTYPE");
            qputenv("LANG", "zh_HK.UTF-8");
            HanGlyphLanguage::applyForInterface(QStringLiteral("zh-Hant"));
            std::exit(fontconfigDrawsFor("zh-hk") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
