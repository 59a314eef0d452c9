#include "platform/linux/UnixMessageServer.h"

#include "DesktopTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tovanel {
namespace {

constexpr qint64 kLimit = 1 << 20;

TEST(UnixMessageServerTest, EachClientsMessageArrivesWholeAndOneOverTheLimitIsDropped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("socket"));
    UnixMessageServer server(kLimit);
    QString failure;
    ASSERT_TRUE(server.listen(path, failure)) << failure.toStdString();
    QList<QByteArray> received;
    QObject::connect(
        &server, &UnixMessageServer::messageReceived, [&](const QByteArray& message) { received.append(message); });

    // Sent from another thread: a message larger than the socket's buffer is written while this one reads.
    const QByteArray small("/home/user/one.tovanelbak\n");
    const QByteArray atLimit(kLimit, 'a');
    const QByteArray overLimit(kLimit + 1, 'b');
    const struct {
        QByteArray message;
        bool arrives;
    } cases[] = {{small, true}, {QByteArray(), true}, {atLimit, true}, {overLimit, false}, {small, true}};
    for (const auto& sent : cases) {
        received.clear();
        std::future<bool> connected
            = std::async(std::launch::async, [&] { return UnixMessageServer::send(path, sent.message, 5000); });
        ASSERT_TRUE(testing::waitUntil(
            [&] { return connected.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_TRUE(connected.get());
        if (sent.arrives) {
            ASSERT_TRUE(testing::waitUntil([&] { return !received.isEmpty(); })) << sent.message.size();
            EXPECT_EQ(received, QList<QByteArray> {sent.message});
        } else {
            // The next message would arrive after it: nothing of this one came by then.
            testing::pumpFor(200);
            EXPECT_TRUE(received.isEmpty());
        }
    }
}

TEST(UnixMessageServerTest, TheSocketIsTheUsersAloneAndGoesWithTheServer)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("socket"));
    const QByteArray encoded = QFile::encodeName(path);
    QString failure;
    {
        UnixMessageServer server(kLimit);
        ASSERT_TRUE(server.listen(path, failure)) << failure.toStdString();
        struct stat status { };
        ASSERT_EQ(::stat(encoded.constData(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0700);

        // A second server cannot take the same file while the first listens.
        UnixMessageServer second(kLimit);
        EXPECT_FALSE(second.listen(path, failure));
        EXPECT_FALSE(failure.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(UnixMessageServer::send(path, "x", 1000));

    // A path longer than a socket address holds is refused, not cut short.
    UnixMessageServer server(kLimit);
    EXPECT_FALSE(server.listen(folder.filePath(QString(200, QLatin1Char('s'))), failure));
}

} // namespace
} // namespace tovanel
