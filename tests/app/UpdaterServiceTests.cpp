/*
 * Follows an update check through UpdaterService, from the request to the notification, the answer
 * to the user and the stored date. Most tests use a ScriptedTransport, which holds the callback of
 * a fetch until the test answers it, so the state during a check can be examined. Fixture supplies
 * settings, clock and timer that the test moves by hand, and records what the service reports. The
 * last two tests put the real HttpsFeedTransport in front of a local TLS server to check trust,
 * redirects and the headers that arrive.
 */
#include "AppTestSupport.h"
#include "app/updates/UpdateFeedTransport.h"
#include "app/updates/UpdaterService.h"
#include "platform/testing/FakeRepeatingTimer.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "support/LocalFeedServer.h"

#include <QSslSocket>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using UpdateFeedRules::FeedError;

using testing::kEqualFeed;
using testing::kNewerFeed;
using testing::kOlderFeed;

// A transport that answers what the test says and remembers what it was asked.
class ScriptedTransport final : public UpdateFeedTransport {
public:
    // Nothing is answered inside this call, so the check stays in flight until the test calls
    // answer(). One slot is enough as long as the service runs one check at a time; a second fetch
    // would replace the first callback.
    void fetch(const QUrl& address, const QList<UpdateFeedRules::Header>& headers, Answer answer) override
    {
        requests.append(address);
        sentHeaders = headers;
        pending = std::move(answer);
    }
    void answer(Result<QByteArray, FeedError> result)
    {
        // The callback is taken out and the slot emptied before the call, so a fetch started from
        // inside the callback can store its own without being wiped afterwards. A fetch has to
        // come first, as it alone fills the slot.
        auto call = std::move(pending);
        pending = {};
        call(std::move(result));
    }
    // Requests pile up over the whole test, while sentHeaders holds those of the latest fetch.
    QList<QUrl> requests;
    QList<UpdateFeedRules::Header> sentHeaders;
    Answer pending;
};

// The callbacks made here capture the fixture, so it must not move and has to outlive the updater.
// Tests declare the updater after the fixture and the transport, and it is therefore destroyed
// before them.
struct Fixture {
    testing::InMemoryUserDefaults defaults;
    testing::ManualClock clock;
    testing::FakeRepeatingTimer tick;
    QList<QString> notified;
    QList<std::pair<UpdaterService::Outcome, QString>> answers;

    // The installed version is fixed at 1.0.0, which the newer, equal and older feeds are measured
    // against. No language is given, so two headers go out. A feed of nullopt stands for a build
    // without an address.
    std::unique_ptr<UpdaterService> make(UpdateFeedTransport& transport, std::optional<QString> feed)
    {
        return std::make_unique<UpdaterService>(UpdaterService::Services {
            defaults,
            clock,
            transport,
            QStringLiteral("1.0.0"),
            UpdateFeedRules::requestHeaders(QStringLiteral("6.1.0-18-amd64"), QStringLiteral("x86_64"), {}),
            std::move(feed),
            [this](const QString& version, const QUrl&) { notified.append(version); },
            [this](UpdaterService::Outcome outcome, const QString& version) {
                // Filled for checks the user asked for; automatic ones leave it empty.
                answers.append({outcome, version});
            },
            &tick,
        });
    }
};

const QString kFeed = QStringLiteral("https://updates.tovanel.io/feed.json");

TEST(UpdaterServiceTests, ANewerFeedNotifiesOnceAndOnlyACheckThatReadTheFeedStoresTheDate)
{
    const struct {
        Result<QByteArray, FeedError> answer;
        UpdaterService::Outcome outcome;
        int notifications;
    } cases[] = {
        {QByteArray(kNewerFeed), UpdaterService::Outcome::available, 1},
        {QByteArray(kEqualFeed), UpdaterService::Outcome::upToDate, 0},
        {QByteArray(kOlderFeed), UpdaterService::Outcome::upToDate, 0},
        {QByteArray("{}"), UpdaterService::Outcome::failed, 0},
        {FeedError::transport, UpdaterService::Outcome::failed, 0},
    };
    for (const auto& c : cases) {
        // Each case gets fresh settings, so a date stored by one cannot pass for the result of the
        // next.
        Fixture f;
        ScriptedTransport transport;
        auto updater = f.make(transport, kFeed);
        int dateChanges = 0;
        QObject::connect(updater.get(), &UpdaterService::lastUpdateCheckDateChanged, [&] { ++dateChanges; });
        EXPECT_FALSE(updater->lastUpdateCheckDate());
        updater->checkForUpdates();
        // The request is made before checkForUpdates returns, so no waiting is needed with this
        // transport.
        ASSERT_EQ(transport.requests, QList<QUrl> {QUrl(kFeed)});
        // The clock moves between request and answer, so the comparison with now() below shows
        // that the date is that of the answer, not of the start.
        f.clock.advance(2);
        transport.answer(c.answer);
        EXPECT_EQ(f.notified.size(), c.notifications);
        ASSERT_EQ(f.answers.size(), 1);
        EXPECT_EQ(f.answers[0].first, c.outcome);
        // The check has ended by the time the answer is delivered, after a failure too; otherwise
        // no later check could start.
        EXPECT_FALSE(updater->checkInFlight());
        if (c.outcome == UpdaterService::Outcome::failed) {
            // "Last checked now" would claim a check that never happened.
            EXPECT_FALSE(updater->lastUpdateCheckDate());
            EXPECT_EQ(dateChanges, 0);
            EXPECT_TRUE(f.defaults.keys().isEmpty());
            continue;
        }
        EXPECT_EQ(updater->lastUpdateCheckDate(), f.clock.now());
        EXPECT_EQ(dateChanges, 1);
        // Only the date was written.
        EXPECT_EQ(f.defaults.keys(), QStringList {QString::fromLatin1(UpdaterService::kLastCheckKey)});
    }
}

TEST(UpdaterServiceTests, AFailedCheckKeepsTheDateOfTheLastOneThatWorked)
{
    Fixture f;
    ScriptedTransport transport;
    auto updater = f.make(transport, kFeed);
    updater->checkForUpdates();
    transport.answer(QByteArray(kEqualFeed));
    const std::optional<Timestamp> worked = updater->lastUpdateCheckDate();
    ASSERT_TRUE(worked);
    // Without this hour a failed check that wrote the date again would write the same value and go
    // unnoticed.
    f.clock.advance(3600);
    updater->checkForUpdates();
    transport.answer(FeedError::transport);
    EXPECT_EQ(updater->lastUpdateCheckDate(), worked);
}

TEST(UpdaterServiceTests, WithoutAFeedNoCheckRuns)
{
    Fixture f;
    ScriptedTransport transport;
    auto updater = f.make(transport, std::nullopt);
    EXPECT_FALSE(updater->feedConfigured());
    // The switch, a direct checkIfDue and the tick are tried in turn, and none of them may start a
    // check when there is no address.
    updater->setAutomaticallyChecksForUpdates(true);
    updater->checkIfDue();
    f.tick.fire();
    EXPECT_FALSE(updater->checkInFlight());
    EXPECT_TRUE(transport.requests.isEmpty());
    EXPECT_FALSE(updater->lastUpdateCheckDate());

    // The setting can name one where the build has none.
    f.defaults.setString(QString::fromLatin1(UpdaterService::kFeedAddressKey), kFeed);
    // The same updater sees the new address, so the setting is read when needed and not once at
    // construction. Checks are still switched on and no date is stored, which makes the next check
    // due at once.
    EXPECT_TRUE(updater->feedConfigured());
    updater->checkIfDue();
    EXPECT_EQ(transport.requests, QList<QUrl> {QUrl(kFeed)});
}

TEST(UpdaterServiceTests, AnAddressThatIsNotHttpsIsNeverFetched)
{
    // A check the user asked for must be answered even when it cannot start, be it for an http
    // address or for none at all.
    for (const std::optional<QString>& feed :
        {std::optional<QString>(QStringLiteral("http://updates.tovanel.io/feed.json")), std::optional<QString>()}) {
        Fixture f;
        ScriptedTransport transport;
        auto updater = f.make(transport, feed);
        updater->checkForUpdates();
        // The answer may come after checkForUpdates has returned, hence the wait. It has to be an
        // ASSERT, because answers[0] is read below.
        ASSERT_TRUE(testing::waitUntil([&] { return !f.answers.isEmpty(); }));
        EXPECT_TRUE(transport.requests.isEmpty());
        EXPECT_EQ(f.answers[0].first, UpdaterService::Outcome::failed);
        EXPECT_FALSE(updater->lastUpdateCheckDate());
    }
}

TEST(UpdaterServiceTests, TheSettingNamesTheFeedOverTheBuildsAddress)
{
    Fixture f;
    ScriptedTransport transport;
    auto updater = f.make(transport, kFeed);
    f.defaults.setString(QString::fromLatin1(UpdaterService::kFeedAddressKey), QStringLiteral("https://127.0.0.1/f"));
    updater->checkForUpdates();
    ASSERT_EQ(transport.requests.size(), 1);
    EXPECT_EQ(transport.requests[0], QUrl(QStringLiteral("https://127.0.0.1/f")));
    // The operating system and architecture headers; the fixture names no language.
    EXPECT_EQ(transport.sentHeaders.size(), 2);
}

TEST(UpdaterServiceTests, AutomaticChecksAreOffByDefaultThenDailyOnTheTick)
{
    Fixture f;
    ScriptedTransport transport;
    auto updater = f.make(transport, kFeed);
    // The service starts the timer itself during construction, even with automatic checks off. The
    // switch is looked at on each tick.
    EXPECT_TRUE(f.tick.started());
    EXPECT_FALSE(updater->automaticallyChecksForUpdates());
    f.tick.fire();
    EXPECT_TRUE(transport.requests.isEmpty()) << "nothing leaves the computer until the user turns checks on";

    int switchChanges = 0;
    QObject::connect(updater.get(), &UpdaterService::automaticallyChecksForUpdatesChanged, [&] { ++switchChanges; });
    updater->setAutomaticallyChecksForUpdates(true);
    EXPECT_EQ(switchChanges, 1);
    f.tick.fire();
    ASSERT_EQ(transport.requests.size(), 1);
    f.tick.fire(); // a tick while the check runs starts no second one
    EXPECT_EQ(transport.requests.size(), 1);
    // This stores the date from which the next interval is counted; the clock has not moved since
    // the test began.
    transport.answer(QByteArray(kEqualFeed));
    EXPECT_TRUE(f.answers.isEmpty()) << "an automatic check answers no one";

    // First 60 seconds short of the interval, then exactly on it: the check becomes due when the
    // full interval has passed, not after it.
    f.clock.advance(UpdateFeedRules::kAutomaticCheckIntervalSeconds - 60);
    f.tick.fire();
    EXPECT_EQ(transport.requests.size(), 1);
    f.clock.advance(60);
    f.tick.fire();
    EXPECT_EQ(transport.requests.size(), 2);
}

TEST(UpdaterServiceTests, CheckNowDuringAnAutomaticCheckIsAnsweredWhenItEnds)
{
    Fixture f;
    ScriptedTransport transport;
    auto updater = f.make(transport, kFeed);
    updater->setAutomaticallyChecksForUpdates(true);
    updater->checkIfDue();
    // Joins the check that is already running instead of sending a second request. The user still
    // gets an answer, and the newer version is notified once, not once for each asker.
    updater->checkForUpdates();
    EXPECT_EQ(transport.requests.size(), 1);
    transport.answer(QByteArray(kNewerFeed));
    ASSERT_EQ(f.answers.size(), 1);
    EXPECT_EQ(f.answers[0], std::make_pair(UpdaterService::Outcome::available, QStringLiteral("9.0.0")));
    EXPECT_EQ(f.notified.size(), 1);
}

using testing::LocalFeedServer;

TEST(UpdaterServiceTests, AgainstALocalHttpsServer)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    LocalFeedServer server;
    ASSERT_TRUE(server.ready());
    // With this configuration the transport accepts the local server's certificate; the system's
    // authorities alone would refuse it, as the next test shows.
    const QSslConfiguration trusted = server.trusting();
    HttpsFeedTransport transport(&trusted);
    Fixture f;
    f.defaults.setString(QStringLiteral("seed"), QStringLiteral("kept")); // the settings file existed before
    QStringList languages {QStringLiteral("de-CH")};
    // Built by hand because this test needs a language header and no timer. The build's address is
    // left out, so the one in the settings decides and each check can ask for another path.
    auto updater = std::make_unique<UpdaterService>(UpdaterService::Services {
        f.defaults,
        f.clock,
        transport,
        QStringLiteral("1.0.0"),
        UpdateFeedRules::requestHeaders(QStringLiteral("6.1.0-18-amd64"), QStringLiteral("x86_64"), languages),
        std::nullopt,
        [&f](const QString& version, const QUrl&) { f.notified.append(version); },
        [&f](UpdaterService::Outcome outcome, const QString& version) {
            f.answers.append({outcome, version});
        },
        nullptr,
    });
    // Runs one check to its end and returns the outcome. The stored date is removed first, so a
    // date found afterwards comes from this check. That works because the service reads the date
    // from the settings and keeps no copy.
    const auto check = [&](const QString& path) {
        f.answers.clear();
        f.notified.clear();
        f.defaults.removeValue(QString::fromLatin1(UpdaterService::kLastCheckKey));
        f.defaults.setString(QString::fromLatin1(UpdaterService::kFeedAddressKey), server.url(path).toString());
        updater->checkForUpdates();
        EXPECT_TRUE(testing::waitUntil([&] { return !f.answers.isEmpty(); })) << path.toStdString();
        // value(0) gives a default pair when the wait ended without an answer, where an index
        // would read past the end.
        const UpdaterService::Outcome outcome = f.answers.value(0).first;
        EXPECT_EQ(updater->lastUpdateCheckDate().has_value(), outcome != UpdaterService::Outcome::failed)
            << path.toStdString();
        return outcome;
    };

    EXPECT_EQ(check(QStringLiteral("/feed-newer")), UpdaterService::Outcome::available);
    EXPECT_EQ(f.notified, QList<QString> {QStringLiteral("9.0.0")});
    ASSERT_EQ(server.requests.size(), 1);
    const auto& headers = server.requests[0].headers;
    // The server keeps header names in lower case, though they are sent with capitals.
    EXPECT_EQ(headers.value("x-tovanel-os"), "6.1.0");
    EXPECT_EQ(headers.value("x-tovanel-arch"), "x86_64");
    EXPECT_EQ(headers.value("x-tovanel-lang"), "de-CH");
    EXPECT_FALSE(headers.contains("cookie"));

    EXPECT_EQ(check(QStringLiteral("/feed-equal")), UpdaterService::Outcome::upToDate);
    EXPECT_TRUE(f.notified.isEmpty());

    EXPECT_EQ(check(QStringLiteral("/feed-large")), UpdaterService::Outcome::failed);
    EXPECT_TRUE(f.notified.isEmpty());

    // A followed redirect would show up as a second request, so the count has to grow by exactly
    // one.
    const qsizetype before = server.requests.size();
    EXPECT_EQ(check(QStringLiteral("/redirect-to-http")), UpdaterService::Outcome::failed);
    ASSERT_EQ(server.requests.size(), before + 1);
    EXPECT_TRUE(server.requests.last().secure) << "the redirect to http was followed";
    EXPECT_TRUE(f.notified.isEmpty());

    // What the checks wrote: the settings they were given, and no date after the last, which failed.
    QStringList keys = f.defaults.keys();
    // Sorted, so the comparison does not depend on the order in which the store lists its keys.
    keys.sort();
    EXPECT_EQ(keys, (QStringList {QStringLiteral("seed"), QStringLiteral("updateFeedAddress")}));
}

TEST(UpdaterServiceTests, AServerNobodyTrustsGetsNoRequest)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    LocalFeedServer server;
    ASSERT_TRUE(server.ready());
    HttpsFeedTransport transport; // the system's authorities only
    Fixture f;
    auto updater = f.make(transport, server.url(QStringLiteral("/feed-newer")).toString());
    updater->checkForUpdates();
    ASSERT_TRUE(testing::waitUntil([&] { return !f.answers.isEmpty(); }));
    EXPECT_EQ(f.answers[0].first, UpdaterService::Outcome::failed);
    // The TLS handshake fails before any HTTP is sent, so neither the path nor the headers reach
    // the server.
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(f.notified.isEmpty());
    EXPECT_FALSE(updater->lastUpdateCheckDate());
}

} // namespace
} // namespace tovanel
