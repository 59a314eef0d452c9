/*
 * Tests thumbnail lookup against a real store from the storage fixture. Clips are recorded first,
 * then the provider is asked by identifier and its callback's answer is awaited on the event loop.
 */
#include "app/startup/DatabaseThumbnailProvider.h"
#include "storage/StoreTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace tovanel::testing {
namespace {

class DatabaseThumbnailProviderTest : public StoreFixture {
protected:
    // Asks the provider and runs the event loop until it answers; an answer that never comes fails the test.
    std::optional<QByteArray> ask(DatabaseThumbnailProvider& provider, const QUuid& id)
    {
        // The outer optional tells whether the callback has run, the inner one is what it
        // delivered. With a single optional, "no thumbnail" would look the same as "not answered
        // yet".
        std::optional<std::optional<QByteArray>> answer;
        provider.thumbnailData(id, [&answer](std::optional<QByteArray> data) { answer = std::move(data); });
        QElapsedTimer waited;
        waited.start();
        while (!answer && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!answer) {
            ADD_FAILURE() << "the provider never answered";
            return std::nullopt;
        }
        return *answer;
    }
};

TEST_F(DatabaseThumbnailProviderTest, ReadsTheStoredThumbnailOfTheStoreHeldAtTheTimeOfTheRequest)
{
    std::shared_ptr<SQLiteHistoryStore> held = openStore(testKey('k'));
    ASSERT_TRUE(held);
    ProcessedClip image = textClip(QStringLiteral("an image"), 1000);
    image.kind = ClipboardContentType::Image;
    image.blobPath = QStringLiteral("image.png");
    image.thumbnailData = QByteArray("sealed thumbnail bytes");
    ASSERT_TRUE(await(held->recordCopy(image)).ok());
    ProcessedClip text = textClip(QStringLiteral("no thumbnail"), 1001);
    ASSERT_TRUE(await(held->recordCopy(text)).ok());

    // The function captures the shared pointer by reference, so each request sees its current
    // value; the reset further down therefore changes what the provider gets. A clip without a
    // thumbnail and an unknown identifier both give an empty answer.
    DatabaseThumbnailProvider provider([&held] { return held; });
    EXPECT_EQ(ask(provider, image.id), std::optional<QByteArray>(QByteArray("sealed thumbnail bytes")));
    EXPECT_EQ(ask(provider, text.id), std::optional<QByteArray>());
    EXPECT_EQ(ask(provider, QUuid::createUuid()), std::optional<QByteArray>());

    // Once the application lets the store go, nothing is read from it.
    held.reset();
    EXPECT_EQ(ask(provider, image.id), std::optional<QByteArray>());
}

} // namespace
} // namespace tovanel::testing
