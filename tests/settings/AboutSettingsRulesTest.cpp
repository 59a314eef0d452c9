/*
 * Checks the rules behind the about settings: version text, update status, link and mail
 * addresses, and how long a copied note stays visible. Each rule is a plain function of its
 * arguments, with clock, locale and host passed in, so no window, timer or network takes part.
 */
#include "settings/AboutSettingsRules.h"

#include "settings/SettingsTab.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace AboutSettingsRules;

TEST(AboutSettingsRulesTest, VersionText)
{
    // The build is shown only when it is present, non-empty and different from the short version:
    // 1.2.0 with build 57 gives "1.2.0 (build 57)", while build 1.2.0 adds nothing. With neither
    // value the text falls back to 0.1.0.
    const struct {
        std::optional<QString> shortVersion;
        std::optional<QString> build;
        const char* text;
    } cases[] = {
        {QStringLiteral("1.2.0"), QStringLiteral("57"), "1.2.0 (build 57)"},
        {QStringLiteral("1.2.0"), QStringLiteral("1.2.0"), "1.2.0"},
        {QStringLiteral("1.2.0"), QString(), "1.2.0"},
        {QStringLiteral("1.2.0"), std::nullopt, "1.2.0"},
        {std::nullopt, std::nullopt, "0.1.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsVersionString(c.shortVersion, c.build), QString::fromUtf8(c.text));
}

TEST(AboutSettingsRulesTest, UpdateStatusBeforeAndAfterACheck)
{
    const Timestamp now = Timestamp::fromReferenceSeconds(800000000);
    EXPECT_EQ(updateStatusText(QStringLiteral("1.2.0"), std::nullopt, now, QStringLiteral("en")),
        QStringLiteral("You’re on Tovanel 1.2.0."));
    // One day back has a word of its own in English and German, and French has one for two days
    // back as well, so a number plus a unit is not enough. Eight days count as last week.
    const struct {
        double secondsAgo;
        const char* locale;
        const char* when;
    } cases[] = {
        {0, "en", "now"},
        {30, "en", "30 seconds ago"},
        {5 * 60, "en", "5 minutes ago"},
        {3 * 3600, "en", "3 hours ago"},
        {86400, "en", "yesterday"},
        {3 * 86400, "en", "3 days ago"},
        {8 * 86400, "en", "last week"},
        {86400, "de", "gestern"},
        {2 * 86400, "fr", "avant-hier"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(updateStatusText(
                      QStringLiteral("1.2.0"), now.addingSeconds(-c.secondsAgo), now, QString::fromLatin1(c.locale)),
            QStringLiteral("Tovanel 1.2.0 · last checked %1.").arg(QString::fromUtf8(c.when)))
            << c.secondsAgo << " " << c.locale;
    }
}

TEST(AboutSettingsRulesTest, LinkAddressesAndTheFeedbackMail)
{
    const QString host = QStringLiteral("tovanel.io");
    EXPECT_EQ(websiteAddress(host).toString(), QStringLiteral("https://tovanel.io"));
    EXPECT_EQ(privacyAddress(host).toString(), QStringLiteral("https://tovanel.io/privacy"));
    EXPECT_EQ(termsAddress(host).toString(), QStringLiteral("https://tovanel.io/terms"));
    const QUrl mail = feedbackMailAddress(QStringLiteral("support@tovanel.io"));
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), QStringLiteral("support@tovanel.io"));
    // The fully encoded form is compared because the default toString may show the space in the
    // subject decoded instead of as %20.
    EXPECT_EQ(
        mail.toString(QUrl::FullyEncoded), QStringLiteral("mailto:support@tovanel.io?subject=Tovanel%20Feedback"));
    EXPECT_FALSE(websiteAddress(QStringLiteral("bad host")).isValid());
}

TEST(AboutSettingsRulesTest, CopiedTimelineUnderAFakeClock)
{
    // The visible span is 0.9 s with an open end: 0.89 still shows, 0.9 does not. With presses at
    // 0.0 and 0.5 nothing shows at 1.2, although 0.5 + 0.9 = 1.4, because a press during a running
    // span starts no new one.
    const struct {
        QList<double> presses;
        double at;
        bool shows;
    } cases[] = {
        {{}, 0.0, false},
        {{0.0}, 0.0, true},
        {{0.0}, 0.89, true},
        {{0.0}, 0.9, false},
        // A second press 0.5 s later does not postpone the first one's reset.
        {{0.0, 0.5}, 0.6, true},
        {{0.0, 0.5}, 0.9, false},
        {{0.0, 0.5}, 1.2, false},
        // A press after a reset shows it again for its own 0.9 s.
        {{0.0, 1.0}, 1.5, true},
        {{0.0, 1.0}, 1.9, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(copiedShows(c.presses, c.at), c.shows) << c.at;
}

} // namespace
} // namespace tovanel
