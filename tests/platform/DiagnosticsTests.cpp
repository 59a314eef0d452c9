/*
 * Checks the switch that turns diagnostic logging on, and the choice of the feed address it
 * depends on. The rule is tested first as a plain function of an environment value and an address.
 * The process-wide switch is read once and then kept, so its test has to work with whichever value
 * was fixed first.
 */
#include "platform/Diagnostics.h"
#include "platform/testing/InMemoryUserDefaults.h"

#include <gtest/gtest.h>

using namespace tovanel;

struct SwitchCase {
    // No value means the variable is not set at all.
    std::optional<QByteArray> environment;
    std::optional<QString> feed;
    bool expected;
};

TEST(DiagnosticsSwitch, Table)
{
    // Either source is enough: the exact text 1 in the environment, or an address with the marker
    // in it. The two are not weighed against each other, so 0 does not turn off what
    // appcast-beta.xml turns on, and neither true nor a 1 after a space counts as 1.
    const SwitchCase cases[] = {
        {QByteArray("1"), std::nullopt, true},
        {QByteArray("1"), QStringLiteral("https://updates.example/appcast.xml"), true},
        {QByteArray("true"), std::nullopt, false},
        {QByteArray("true"), QStringLiteral("https://updates.example/appcast.xml"), false},
        {QByteArray(" 1"), std::nullopt, false},
        {QByteArray(""), std::nullopt, false},
        {std::nullopt, std::nullopt, false},
        {std::nullopt, QStringLiteral("https://updates.example/appcast-beta.xml"), true},
        {QByteArray("0"), QStringLiteral("https://updates.example/appcast-beta.xml"), true},
        {std::nullopt, QStringLiteral("https://updates.example/appcast.xml"), false},
    };
    for (const SwitchCase& c : cases)
        EXPECT_EQ(computeDiagnosticsSwitch(c.environment, c.feed), c.expected)
            << c.environment.value_or("<unset>").constData() << " " << c.feed.value_or("<none>").toStdString();
}

TEST(DiagnosticsSwitch, MarkerBeginsWithAppcast)
{
    // The hyphen matters: without it the ordinary appcast.xml would match too.
    EXPECT_TRUE(QString::fromLatin1(kDiagnosticsFeedMarker).startsWith(QStringLiteral("appcast-")));
}

TEST(DiagnosticsSwitch, ComputedOnceAndStable)
{
    const bool first = diagnosticLoggingEnabled();
    // Sets the opposite of the value already read, so a second look at the environment would show
    // up as a changed result.
    qputenv("TOVANEL_DIAG", first ? "0" : "1");
    EXPECT_EQ(diagnosticLoggingEnabled(), first);
    EXPECT_EQ(diagnosticsEnabled(), first);
    // Once read, a feed address named later changes nothing.
    EXPECT_FALSE(fixDiagnosticsSwitch(QStringLiteral("https://updates.example/appcast-beta.json")));
    EXPECT_EQ(diagnosticLoggingEnabled(), first);
}

// The address the switch (and the update check) follows: the setting's, unless it is empty, then the build's.
TEST(DiagnosticsSwitch, FeedAddressInForce)
{
    const QString setting = QStringLiteral("https://local.test/appcast-beta.json");
    const QString build = QStringLiteral("https://updates.example/appcast.json");
    const struct {
        std::optional<QString> setting;
        std::optional<QString> build;
        std::optional<QString> expected;
    } cases[] = {
        {setting, build, setting},
        {setting, std::nullopt, setting},
        {QString(), build, build},
        {std::nullopt, build, build},
        {QString(), QString(), std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(effectiveFeedAddress(c.setting, c.build), c.expected)
            << c.setting.value_or("<none>").toStdString() << " / " << c.build.value_or("<none>").toStdString();

    tovanel::testing::InMemoryUserDefaults defaults;
    // With nothing stored, the lookup gives the same answer as the one that takes no settings.
    EXPECT_EQ(updateFeedAddress(defaults), updateFeedAddress());
    defaults.setString(QString::fromLatin1(kUpdateFeedAddressKey), setting);
    EXPECT_EQ(updateFeedAddress(defaults), setting);
    // A value of another kind is no address.
    defaults.setInt(QString::fromLatin1(kUpdateFeedAddressKey), 1);
    EXPECT_EQ(updateFeedAddress(defaults), updateFeedAddress());
}
