#include "platform/Diagnostics.h"

#include <gtest/gtest.h>

using namespace tovanel;

struct SwitchCase {
    std::optional<QByteArray> environment;
    std::optional<QString> feed;
    bool expected;
};

TEST(DiagnosticsSwitch, Table)
{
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
    EXPECT_TRUE(QString::fromLatin1(kDiagnosticsFeedMarker).startsWith(QStringLiteral("appcast-")));
}

TEST(DiagnosticsSwitch, ComputedOnceAndStable)
{
    const bool first = diagnosticLoggingEnabled();
    qputenv("TOVANEL_DIAG", first ? "0" : "1");
    EXPECT_EQ(diagnosticLoggingEnabled(), first);
    EXPECT_EQ(diagnosticsEnabled(), first);
}
