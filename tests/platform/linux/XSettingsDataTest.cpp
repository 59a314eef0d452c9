/*
 * Checks the lookup of an integer setting by name in XSETTINGS bytes, which encodeXSettings builds
 * and the tests then cut or alter.
 */
#include "platform/linux/XSettingsData.h"

#include "XSettingsTestSupport.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::encodeXSettings;
using testing::XSetting;

const QByteArray kName = "Gtk/EnableAnimations";

TEST(XSettingsData, FindsTheIntegerAmongOtherSettingsInEitherByteOrder)
{
    // The wanted integers stand last, so the reader has to step over strings and a colour first.
    // The value 0 tells a setting that was found from a missing one.
    const QList<XSetting> settings {
        {XSetting::String, "Net/ThemeName", 0, "Adwaita-dark"}, // 12 bytes: no padding
        {XSetting::String, "Gtk/FontName", 0, "Cantarell 11"},
        {XSetting::Color, "Gtk/ColorScheme", 0, {}},
        {XSetting::Integer, "Gtk/EnableAnimations", 0, {}},
        {XSetting::Integer, "Net/DoubleClickTime", 400, {}},
    };
    for (const bool bigEndian : {false, true}) {
        const QByteArray data = encodeXSettings(settings, bigEndian);
        EXPECT_EQ(xsettings::integer(data, kName), 0) << bigEndian;
        EXPECT_EQ(xsettings::integer(data, "Net/DoubleClickTime"), 400) << bigEndian;
        EXPECT_FALSE(xsettings::integer(data, "Gtk/CursorThemeSize").has_value());
    }
}

TEST(XSettingsData, AnythingButAWellFormedIntegerGivesNothing)
{
    // The integer comes last, so its value is the final 4 bytes and each shorter length below cuts
    // into it or into something before it.
    const QByteArray whole = encodeXSettings(
        {{XSetting::String, "Net/ThemeName", 0, "Adwaita"}, {XSetting::Integer, "Gtk/EnableAnimations", 1, {}}});
    EXPECT_EQ(xsettings::integer(whole, kName), 1);
    // Cut anywhere before the value's last byte.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(xsettings::integer(whole.left(length), kName).has_value()) << length;

    EXPECT_FALSE(xsettings::integer(encodeXSettings({{XSetting::String, kName, 0, "1"}}), kName).has_value());
    QByteArray badOrder = whole;
    // Byte 0 names the byte order, and the encoder writes 0 or 1 there.
    badOrder[0] = '\2';
    EXPECT_FALSE(xsettings::integer(badOrder, kName).has_value());
    // A count larger than the settings that follow.
    QByteArray overcounted = whole;
    // Byte 8 is the low byte of the little-endian count, after 4 bytes of order and padding and 4
    // of serial; the count rises from 2 to 3.
    overcounted[8] = '\3';
    EXPECT_EQ(xsettings::integer(overcounted, kName), 1);
    EXPECT_FALSE(xsettings::integer(overcounted, "Gtk/Missing").has_value());
}

} // namespace
} // namespace tovanel
