#include "platform/wayland/WaylandPasteboard.h"

#include "FakeCompositor.h"
#include "app/AppTestSupport.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/LogCapture.h"
#include "platform/wayland/WaylandConnection.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::FakeCompositor;
using Offer = FakeCompositor::Offer;
using namespace pasteboard_type;

// Both data-control families, which the clipboard speaks alike.
class WaylandPasteboardTest : public ::testing::TestWithParam<bool> {
protected:
    FakeCompositor::Globals globals() const
    {
        FakeCompositor::Globals globals;
        globals.extDataControl = GetParam();
        globals.wlrDataControl = !GetParam();
        return globals;
    }

    // A pasteboard on a fresh compositor, with the limits given.
    void start(const WaylandPasteboard::Options& options = {})
    {
        compositor = std::make_unique<FakeCompositor>(globals());
        connection = std::make_unique<WaylandConnection>(compositor->socketPath());
        ASSERT_TRUE(connection->isOpen()) << connection->failure().toStdString();
        const WaylandRoads roads = WaylandRoads::choose(connection->globals());
        ASSERT_EQ(roads.clipboard,
            GetParam() ? WaylandRoads::Clipboard::extDataControl : WaylandRoads::Clipboard::wlrDataControl);
        pasteboard = std::make_unique<WaylandPasteboard>(*connection, roads, options);
        ASSERT_TRUE(testing::waitUntil([&] { return pasteboard->isConnected() && compositor->dataDevices() == 1; }));
    }

    // Waits until the copy with this text is shown, read ahead.
    bool shows(const QByteArray& text)
    {
        return testing::waitUntil([&] {
            const Pasteboard::ReadResult read = pasteboard->itemData(0, QString(kString));
            return read.ok() && read.value() == text;
        });
    }

    void TearDown() override
    {
        pasteboard.reset();
        connection.reset();
        compositor.reset();
    }

    std::unique_ptr<FakeCompositor> compositor;
    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<WaylandPasteboard> pasteboard;
};

INSTANTIATE_TEST_SUITE_P(Families, WaylandPasteboardTest, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& family) { return family.param ? "ext" : "wlr"; });

TEST_P(WaylandPasteboardTest, AnotherClientsCopyIsReadAheadAsTheTypesCaptureKnows)
{
    start();
    const qint64 atStart = pasteboard->changeCount();
    // Larger than a pipe holds: its source writes it in many turns.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300 * 1024, 'p');
    compositor->offerCopy({{QStringLiteral("text/plain;charset=utf-8"), "hello from a native window"},
        {QStringLiteral("UTF8_STRING"), "hello from a native window"}, {QStringLiteral("image/png"), png},
        {QStringLiteral("text/html"), "<b>hello</b>"}, {QStringLiteral("application/x-private"), "own"}});
    ASSERT_TRUE(shows("hello from a native window"));
    EXPECT_GT(pasteboard->changeCount(), atStart);
    EXPECT_EQ(pasteboard->itemTypes(0),
        (QStringList {QString(kString), QString(kPNG), QString(kHTML), QStringLiteral("application/x-private")}));
    EXPECT_EQ(pasteboard->itemData(0, QString(kString)).value(), QByteArray("hello from a native window"));
    EXPECT_EQ(pasteboard->itemData(0, QString(kPNG)).value(), png);
    EXPECT_EQ(pasteboard->itemData(0, QString(kHTML)).value(), QByteArray("<b>hello</b>"));
    // The text was asked for once, under its best name: not once more for each of its aliases.
    EXPECT_EQ(compositor->receivedRequests().count(QStringLiteral("text/plain;charset=utf-8")), 0);
    EXPECT_EQ(compositor->receivedRequests().count(QStringLiteral("UTF8_STRING")), 1);

    // An empty selection is a change too, with nothing in it.
    const qint64 beforeClear = pasteboard->changeCount();
    compositor->clearSelection();
    ASSERT_TRUE(testing::waitUntil([&] { return pasteboard->changeCount() > beforeClear; }));
    EXPECT_EQ(pasteboard->itemCount(), 0);
}

TEST_P(WaylandPasteboardTest, WhatIsOnTheClipboardAtStartIsNoChange)
{
    compositor = std::make_unique<FakeCompositor>(globals());
    compositor->offerCopy({{QStringLiteral("text/plain"), "there before us"}});
    connection = std::make_unique<WaylandConnection>(compositor->socketPath());
    pasteboard = std::make_unique<WaylandPasteboard>(*connection, WaylandRoads::choose(connection->globals()));
    const qint64 atStart = pasteboard->changeCount();
    ASSERT_TRUE(shows("there before us"));
    EXPECT_EQ(pasteboard->changeCount(), atStart);
}

TEST_P(WaylandPasteboardTest, OffersAreReadWithinTheBoundsOfTheX11Clipboard)
{
    WaylandPasteboard::Options options;
    options.transfers.maxTransferBytes = 64 * 1024;
    options.transfers.responseTimeoutMs = 300;
    options.transfers.maxOfferedTargets = 4;
    start(options);

    // Larger than the largest answer: that type is dropped, the rest of the copy stays.
    compositor->offerCopy({{QStringLiteral("text/plain"), "beside a large picture"},
        {QStringLiteral("image/png"), QByteArray(64 * 1024 + 1, 'p')}});
    ASSERT_TRUE(shows("beside a large picture"));
    const Pasteboard::ReadResult large = pasteboard->itemData(0, QString(kPNG));
    ASSERT_FALSE(large.ok()) << "read " << (large.ok() ? large.value().size() : -1) << " bytes";
    EXPECT_EQ(large.error(), Pasteboard::ReadError::NoData);

    // A source that never answers one type holds the copy up for the response limit only, and the next copy reads.
    compositor->offerCopy({{QStringLiteral("text/plain"), "beside a stuck type"},
        {QStringLiteral("text/html"), {}, Offer::Serving::stalls}});
    ASSERT_TRUE(shows("beside a stuck type"));
    EXPECT_EQ(pasteboard->itemData(0, QString(kHTML)).error(), Pasteboard::ReadError::Unreadable);
    compositor->offerCopy({{QStringLiteral("text/plain"), "after the stuck one"}});
    ASSERT_TRUE(shows("after the stuck one"));

    // Crowded: the types capture knows are kept first, then others within the limit.
    QList<Offer> crowded;
    for (int index = 0; index < 12; ++index) {
        crowded.append({QStringLiteral("application/x-crowd-%1").arg(index), "x"});
    }
    crowded.append({QStringLiteral("text/plain"), "in a crowd"});
    compositor->offerCopy(crowded);
    ASSERT_TRUE(shows("in a crowd"));
    const QStringList types = pasteboard->itemTypes(0);
    EXPECT_EQ(types.size(), 4);
    EXPECT_TRUE(types.contains(QString(kString)));
}

TEST_P(WaylandPasteboardTest, ADroppedConnectionIsLoggedAndTheClipboardIsFollowedAgainOnANewOne)
{
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    start();
    compositor->offerCopy({{QStringLiteral("text/plain"), "before the drop"}});
    ASSERT_TRUE(shows("before the drop"));

    // The compositor drops us, as sway drops a client that fell behind an offer's events.
    compositor->dropClients();
    ASSERT_TRUE(testing::waitUntil([&] {
        return log.containsFragment(QStringLiteral("wayland"), QStringLiteral("lost"));
    })) << log.messages(QStringLiteral("wayland")).join('\n').toStdString();
    // A write while it is lost (a paste; the next try comes after a pause) is made on the new connection, and does
    // not make the copies of other clients after it look older than it.
    pasteboard->writeItems({{{QString(kString), "written while lost"}}});
    ASSERT_TRUE(testing::waitUntil(
        [&] { return connection->reconnections() == 1 && pasteboard->isConnected() && compositor->dataDevices() == 2; },
        10000))
        << log.messages(QStringLiteral("wayland")).join('\n').toStdString();
    EXPECT_FALSE(connection->lost());
    ASSERT_TRUE(testing::waitUntil([&] { return compositor->clientSelectionTypes().has_value(); }));
    EXPECT_EQ(
        compositor->readClientSelection(QStringLiteral("text/plain;charset=utf-8")), QByteArray("written while lost"));

    // Copies are seen again, and our own writes reach the other clients.
    compositor->offerCopy({{QStringLiteral("text/plain"), "after the drop"}});
    ASSERT_TRUE(shows("after the drop"));
    pasteboard->writeItems({{{QString(kString), "written after the drop"}}});
    ASSERT_TRUE(testing::waitUntil([&] { return compositor->clientSelectionTypes().has_value(); }));
    EXPECT_EQ(compositor->readClientSelection(QStringLiteral("text/plain;charset=utf-8")),
        QByteArray("written after the drop"));
}

// The idle check: a connection the compositor no longer serves is found while nothing else happens on it.
TEST_P(WaylandPasteboardTest, AConnectionThatNoLongerAnswersIsFoundWithinTwoSecondsAndMadeAgain)
{
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    start();
    compositor->offerCopy({{QStringLiteral("text/plain"), "before the large offer"}});
    ASSERT_TRUE(shows("before the large offer"));

    // An offer of more types than the socket holds: libwayland's server marks the client failed and sends it nothing
    // more, and closes it only at its next request, as sway does.
    QList<Offer> large;
    for (int index = 0; index < 10000; ++index) {
        large.append({QStringLiteral("application/x-many-types-%1").arg(index), "x"});
    }
    const auto offered = std::chrono::steady_clock::now();
    compositor->offerCopyToAClientFallingBehind(large, [&] { connection->post([] { QThread::msleep(200); }); });
    ASSERT_TRUE(testing::waitUntil([&] { return connection->lost() || connection->reconnections() > 0; }, 5000))
        << log.messages(QStringLiteral("wayland")).join('\n').toStdString();
    EXPECT_LE(std::chrono::steady_clock::now() - offered, std::chrono::milliseconds(2000));
    EXPECT_TRUE(log.containsFragment(QStringLiteral("wayland"), QStringLiteral("without an event")))
        << log.messages(QStringLiteral("wayland")).join('\n').toStdString();

    // The next copy replaces the large one, and is read on the connection made again.
    compositor->offerCopy({{QStringLiteral("text/plain"), "after the large offer"}});
    ASSERT_TRUE(testing::waitUntil(
        [&] {
            const Pasteboard::ReadResult read = pasteboard->itemData(0, QString(kString));
            return read.ok() && read.value() == "after the large offer";
        },
        15000))
        << log.messages(QStringLiteral("wayland")).join('\n').toStdString();

    // A compositor that answers nothing at all (hung) is found the same way, by the sync it leaves unanswered.
    const int before = connection->reconnections();
    const auto frozen = std::chrono::steady_clock::now();
    compositor->freeze(4000);
    ASSERT_TRUE(testing::waitUntil([&] { return connection->lost(); }, 5000));
    EXPECT_LE(std::chrono::steady_clock::now() - frozen, std::chrono::milliseconds(2200));
    EXPECT_TRUE(log.containsFragment(QStringLiteral("wayland"), QStringLiteral("no longer answers")))
        << log.messages(QStringLiteral("wayland")).join('\n').toStdString();
    EXPECT_TRUE(
        testing::waitUntil([&] { return connection->reconnections() > before && pasteboard->isConnected(); }, 15000))
        << log.messages(QStringLiteral("wayland")).join('\n').toStdString();
}

TEST_P(WaylandPasteboardTest, TheSelectionFoundOnANewConnectionIsANewCopyOnlyIfItChanged)
{
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    start();
    compositor->offerCopy({{QStringLiteral("text/plain"), "the same copy"}});
    ASSERT_TRUE(shows("the same copy"));
    const qint64 shown = pasteboard->changeCount();

    // Dropped and made again with the same owner's selection: read again, but no new copy.
    compositor->dropClients();
    ASSERT_TRUE(testing::waitUntil(
        [&] { return connection->reconnections() == 1 && pasteboard->isConnected() && compositor->dataDevices() == 2; },
        10000));
    ASSERT_TRUE(testing::waitUntil([&] { return compositor->receivedRequests().size() >= 2; }));
    QThread::msleep(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(pasteboard->changeCount(), shown);
    EXPECT_TRUE(shows("the same copy"));

    // Another copy made while the connection was lost is one.
    compositor->dropClients();
    ASSERT_TRUE(testing::waitUntil([&] { return connection->lost(); }, 5000));
    compositor->offerCopy({{QStringLiteral("text/plain"), "copied while lost"}});
    ASSERT_TRUE(shows("copied while lost"));
    EXPECT_GT(pasteboard->changeCount(), shown);
}

TEST_P(WaylandPasteboardTest, AWriteOverOurOwnEarlierOneNeverEmptiesTheClipboardBetween)
{
    start();
    int changed = 0;
    QObject::connect(pasteboard.get(), &Pasteboard::changed, [&] { ++changed; });
    const qint64 before = pasteboard->changeCount();
    // Each paste writes over the one before, which still holds the selection.
    const QList<QByteArray> writes {"first paste", "second paste", "third paste"};
    for (const QByteArray& text : writes) {
        pasteboard->writeItems({{{QString(kString), text}}});
        ASSERT_TRUE(testing::waitUntil([&] {
            return compositor->readClientSelection(QStringLiteral("text/plain;charset=utf-8")) == text;
        })) << text.constData();
    }
    // Time for an empty selection to come in between, as it would.
    QThread::msleep(200);
    QCoreApplication::processEvents();
    // What we wrote last reads back, and no copy of another client (an empty one) was seen.
    const Pasteboard::ReadResult read = pasteboard->itemData(0, QString(kString));
    ASSERT_TRUE(read.ok()) << pasteboard->itemTypes(0).join(' ').toStdString();
    EXPECT_EQ(read.value(), QByteArray("third paste"));
    EXPECT_EQ(pasteboard->changeCount(), before + writes.size());
    EXPECT_EQ(changed, 0);
}

TEST(WaylandConnectionTest, ThePauseBeforeAReconnectionGrowsToAFewSeconds)
{
    EXPECT_EQ(WaylandConnection::reconnectDelay(1), std::chrono::milliseconds(250));
    EXPECT_EQ(WaylandConnection::reconnectDelay(2), std::chrono::milliseconds(500));
    EXPECT_EQ(WaylandConnection::reconnectDelay(6), std::chrono::milliseconds(5000));
    EXPECT_EQ(WaylandConnection::reconnectDelay(1000), std::chrono::milliseconds(5000));
}

TEST_P(WaylandPasteboardTest, MarkersAndThePasswordManagersHintTravelWithTheTypes)
{
    start();
    struct Case {
        QList<Offer> copy;
        QString marker;
        bool marked;
    };
    const QList<Case> cases {
        {{{QStringLiteral("text/plain"), "hunter2"}, {QStringLiteral("x-kde-passwordManagerHint"), "secret"}},
            QString(kConcealed), true},
        {{{QStringLiteral("text/plain"), "not a secret"}, {QStringLiteral("x-kde-passwordManagerHint"), "public"}},
            QString(kConcealed), false},
        {{{QStringLiteral("text/plain"), "a generated one"}, {QString(kTransient), {}}}, QString(kTransient), true},
        {{{QStringLiteral("text/plain"), "concealed"}, {QString(kConcealed), {}}}, QString(kConcealed), true},
    };
    for (const Case& example : cases) {
        compositor->offerCopy(example.copy);
        const QByteArray text = example.copy.first().bytes;
        ASSERT_TRUE(shows(text)) << text.constData();
        EXPECT_EQ(pasteboard->itemTypes(0).contains(example.marker), example.marked) << text.constData();
    }
}

TEST_P(WaylandPasteboardTest, OurOwnWriteIsOfferedToOtherClientsAndNotCountedAgain)
{
    start();
    int served = 0;
    int changed = 0;
    QObject::connect(pasteboard.get(), &Pasteboard::ownDataServed, [&] { ++served; });
    QObject::connect(pasteboard.get(), &Pasteboard::changed, [&] { ++changed; });
    const qint64 before = pasteboard->changeCount();
    pasteboard->writeItems({{{QString(kString), "written by us"}, {QString(kHTML), "<i>written</i>"}}});
    EXPECT_EQ(pasteboard->changeCount(), before + 1);
    ASSERT_TRUE(testing::waitUntil([&] { return compositor->clientSelectionTypes().has_value(); }));
    const QStringList offered = *compositor->clientSelectionTypes();
    EXPECT_TRUE(offered.contains(QStringLiteral("text/plain;charset=utf-8")));
    EXPECT_TRUE(offered.contains(QStringLiteral("UTF8_STRING")));
    EXPECT_TRUE(offered.contains(QStringLiteral("text/html")));

    EXPECT_EQ(compositor->readClientSelection(QStringLiteral("text/plain;charset=utf-8")), "written by us");
    EXPECT_EQ(compositor->readClientSelection(QStringLiteral("text/html")), "<i>written</i>");
    ASSERT_TRUE(testing::waitUntil([&] { return served == 2; }));
    // The compositor's echo of our own selection is ours: no change, no announcement.
    testing::spinFor(150);
    EXPECT_EQ(pasteboard->changeCount(), before + 1);
    EXPECT_EQ(changed, 0);

    // Another client's copy replaces ours and is captured.
    compositor->offerCopy({{QStringLiteral("text/plain"), "theirs"}});
    ASSERT_TRUE(shows("theirs"));
    EXPECT_GT(pasteboard->changeCount(), before + 1);
    EXPECT_FALSE(compositor->clientSelectionTypes().has_value());
}

TEST_P(WaylandPasteboardTest, ACopyReplacedBeforeItCouldBeReadInFullIsCountedLost)
{
    WaylandPasteboard::Options options;
    options.transfers.responseTimeoutMs = 300;
    start(options);
    compositor->offerCopy(
        {{QStringLiteral("text/plain"), "half"}, {QStringLiteral("text/html"), {}, Offer::Serving::stalls}});
    // Replaced while its HTML is still on its way (its source never sends it).
    testing::spinFor(50);
    compositor->offerCopy({{QStringLiteral("text/plain"), "the next one"}});
    ASSERT_TRUE(testing::waitUntil([&] { return pasteboard->copiesReplacedWhileRead() == 1; }));
    ASSERT_TRUE(testing::waitUntil([&] {
        pasteboard->pollChangeCount();
        const Pasteboard::ReadResult read = pasteboard->itemData(0, QString(kString));
        return read.ok() && read.value() == "the next one";
    }));
}

} // namespace
} // namespace tovanel
