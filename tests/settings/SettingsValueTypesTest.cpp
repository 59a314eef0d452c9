/*
 * Checks the conversion between settings enums and their raw text, and the names shown for them.
 * Text that matches no raw value yields nothing instead of a default, so the caller has to choose
 * the fallback.
 */
#include "settings/SettingsValueTypes.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(SettingsValueTypes, RawValuesAreExact)
{
    EXPECT_EQ(fromRawValue<AppLanguage>(u"zh-Hans"), AppLanguage::zhHans);
    EXPECT_FALSE(fromRawValue<AppLanguage>(u"zh_Hans"));
    EXPECT_FALSE(fromRawValue<AppLanguage>(u"EN"));
    EXPECT_FALSE(fromRawValue<AppLanguage>(u""));
    EXPECT_EQ(fromRawValue<FollowAppScopeMode>(u"onlySelected"), FollowAppScopeMode::onlySelected);
    EXPECT_EQ(rawValue(ListTextWeight::lightest), "lightest");
    // Covers the enum's listed cases, so an added position is checked without a change here.
    for (WindowPosition position : allCases<WindowPosition>())
        EXPECT_EQ(fromRawValue<WindowPosition>(rawValue(position)), position);
}

TEST(SettingsValueTypes, Languages)
{
    const QList<AppLanguage> languages = allCases<AppLanguage>();
    EXPECT_EQ(languages.size(), 9);
    EXPECT_EQ(languages.first(), AppLanguage::system);
    // Following the system means having no locale of its own, hence no identifier.
    EXPECT_FALSE(appLanguageLocaleIdentifier(AppLanguage::system));
    EXPECT_EQ(appLanguageLocaleIdentifier(AppLanguage::zhHant), QString("zh-Hant"));
    // A language is shown in its own script.
    EXPECT_EQ(appLanguageDisplayName(AppLanguage::ja), "日本語");
    EXPECT_EQ(appLanguageDisplayName(AppLanguage::system), "System Default");
    EXPECT_EQ(windowPositionTitle(WindowPosition::atCursor), "Cursor position");
}
