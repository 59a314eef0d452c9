/*
 * Pins the rules of the update check that need no network, clock or settings: which addresses may
 * be fetched, which headers go out, what counts as a valid feed, how versions compare and when an
 * automatic check is due. Each rule is called as a plain function with its inputs passed in,
 * mostly from a table of cases. The current time is a parameter too, so the daily interval can be
 * tested to the second.
 */
#include "app/updates/UpdateFeedRules.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace UpdateFeedRules;

TEST(UpdateFeedRulesTests, OnlyHttpsAddressesWithAHostAreFetched)
{
    const struct {
        const char* address;
        bool fetched;
    } cases[] = {
        {"https://tovanel.io/feed.json", true},
        {"http://tovanel.io/feed.json", false},
        {"ftp://tovanel.io/feed.json", false},
        {"file:///etc/passwd", false},
        {"https:///nohost", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mayFetch(QUrl(QString::fromLatin1(c.address))), c.fetched) << c.address;
}

TEST(UpdateFeedRulesTests, HeadersDescribeTheKernelArchitectureAndLanguage)
{
    const struct {
        const char* release;
        const char* version;
    } kernels[] = {
        {"6.1.0-18-amd64", "6.1.0"},
        {"5.15.0-91-generic", "5.15.0"},
        {"6.8", "6.8.0"},
        {"6.10.14-200.fc40.x86_64", "6.10.14"},
        {"weird", "0.0.0"},
        {" 6.1.2\n", "6.1.2"},
        {"6.1.2.3", "6.1.2"},
        {"007.08-rc1", "7.8.0"},
        {"6..1", "6.0.0"},
        {"6.", "6.0.0"},
        {"6.x.1", "6.0.0"},
        {"-6.1", "0.0.0"},
        {"", "0.0.0"},
        // A number past 64 bits reads as 0, as QString's conversion gives; digits of other scripts are no numbers.
        {"99999999999999999999.1", "0.1.0"},
        {"\xd9\xa6.1", "0.0.0"},
    };
    for (const auto& k : kernels)
        EXPECT_EQ(kernelVersion(QString::fromUtf8(k.release)), QString::fromLatin1(k.version)) << k.release;

    // Two languages go in, the second one empty, and a single language header comes out.
    const QList<Header> headers
        = requestHeaders(QStringLiteral("6.1.0-18-amd64"), QStringLiteral("x86_64"), {QStringLiteral("en-GB"), {}});
    ASSERT_EQ(headers.size(), 3);
    EXPECT_EQ(headers[0], Header("X-Tovanel-OS", "6.1.0"));
    EXPECT_EQ(headers[1], Header("X-Tovanel-Arch", "x86_64"));
    EXPECT_EQ(headers[2], Header("X-Tovanel-Lang", "en-GB"));

    // Without a language the header is left out altogether, not sent empty.
    const QList<Header> noLanguage = requestHeaders(QStringLiteral("6.1.0"), QStringLiteral("arm64"), {});
    ASSERT_EQ(noLanguage.size(), 2);
    EXPECT_EQ(noLanguage[1], Header("X-Tovanel-Arch", "arm64"));
}

TEST(UpdateFeedRulesTests, FeedParsing)
{
    // Unknown members such as "extra" are ignored, but version must be a string of dotted numbers
    // and page an https address. One byte past kMaximumFeedBytes is tooLarge, an error of its own,
    // while the other rejected bodies are malformed.
    const struct {
        QByteArray body;
        std::optional<FeedError> error;
    } cases[] = {
        {R"j({"version":"1.4.0","page":"https://tovanel.io/releases/1.4.0"})j", std::nullopt},
        {R"j({"version":"1.4","page":"https://tovanel.io/r","extra":true})j", std::nullopt},
        {R"j({"version":"1.4.0","page":"http://tovanel.io/r"})j", FeedError::malformed},
        {R"j({"version":"1.4.0","page":"javascript:alert(1)"})j", FeedError::malformed},
        {R"j({"version":"1.4.0-beta","page":"https://tovanel.io/r"})j", FeedError::malformed},
        {R"j({"version":14,"page":"https://tovanel.io/r"})j", FeedError::malformed},
        {R"j({"page":"https://tovanel.io/r"})j", FeedError::malformed},
        {R"j(["1.4.0"])j", FeedError::malformed},
        {"not json", FeedError::malformed},
        {"", FeedError::malformed},
        {QByteArray(kMaximumFeedBytes + 1, ' '), FeedError::tooLarge},
    };
    for (const auto& c : cases) {
        // Starts as an error that none of the cases expects, so a rejected feed that leaves it
        // unset is noticed.
        FeedError error = FeedError::transport;
        const std::optional<FeedEntry> entry = parseFeed(c.body, &error);
        EXPECT_EQ(entry.has_value(), !c.error.has_value()) << c.body.left(80).constData();
        if (c.error) {
            EXPECT_EQ(error, *c.error) << c.body.left(80).constData();
        }
    }
    // The error argument may be left out; the entry then carries the version text and page as
    // given.
    EXPECT_EQ(parseFeed(R"j({"version":"1.4.0","page":"https://tovanel.io/r"})j"),
        (FeedEntry {QStringLiteral("1.4.0"), QUrl(QStringLiteral("https://tovanel.io/r"))}));
}

TEST(UpdateFeedRulesTests, VersionOrder)
{
    // Parts compare as numbers, so 1.10.0 is above 1.9.9 because 10 > 9. Absent parts count as 0,
    // which makes 1.2 equal to 1.2.0. Text that is no version gives no order at all, which differs
    // from 0 for equal.
    const struct {
        const char* left;
        const char* right;
        std::optional<int> order;
    } cases[] = {
        {"1.2.0", "1.2.0", 0},
        {"1.2", "1.2.0", 0},
        {"1.10.0", "1.9.9", 1},
        {"0.9.0", "1.0.0", -1},
        {"2", "1.99.99", 1},
        {"1.2.0.1", "1.2.0", 1},
        {"1.2.x", "1.2.0", std::nullopt},
        {"", "1.0", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareVersions(QString::fromLatin1(c.left), QString::fromLatin1(c.right)), c.order)
            << c.left << " vs " << c.right;
    }
    const FeedEntry newer {QStringLiteral("0.2.0"), QUrl(QStringLiteral("https://tovanel.io"))};
    EXPECT_TRUE(isNewer(newer, QStringLiteral("0.1.0")));
    EXPECT_FALSE(isNewer(newer, QStringLiteral("0.2.0")));
    EXPECT_FALSE(isNewer(newer, QStringLiteral("0.3.0")));
    // An installed version that cannot be compared counts as not outdated, so no update is
    // announced for it.
    EXPECT_FALSE(isNewer(newer, QStringLiteral("unknown")));
}

TEST(UpdateFeedRulesTests, AutomaticChecksRunAtMostOnceADay)
{
    const Timestamp now = Timestamp::fromReferenceSeconds(800000000);
    const double day = kAutomaticCheckIntervalSeconds;
    // The limit is inclusive: 60 seconds short of a day is not due, exactly a day is. A last check
    // in the future is due at once, since waiting would last until the clock had caught up. The
    // switch outranks all of it, even three days after the last check.
    const struct {
        bool on;
        std::optional<Timestamp> last;
        bool due;
    } cases[] = {
        {false, std::nullopt, false}, {false, now.addingSeconds(-3 * day), false}, {true, std::nullopt, true},
        {true, now.addingSeconds(-day + 60), false}, {true, now.addingSeconds(-day), true},
        {true, now.addingSeconds(3600), true}, // the clock was set back
    };
    for (const auto& c : cases)
        EXPECT_EQ(automaticCheckDue(c.on, c.last, now), c.due);
}

} // namespace
} // namespace tovanel
