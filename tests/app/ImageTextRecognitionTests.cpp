/*
 * Runs ImageTextRecognition against in-memory fakes. A request reads the item's blob, hands the
 * bytes to the recogniser and ends either in the store callback or in a toast. The fixture gives
 * the task callbacks that answer from its maps and append to its lists, and the tests read those
 * lists after letting the event loop run, because results arrive through futures. Answers can also
 * be held as promises, so that a test decides when each request ends and in which order.
 */
#include "app/AppTestSupport.h"
#include "app/ImageTextRecognition.h"

#include <QFuture>
#include <QPromise>

#include <gtest/gtest.h>
#include <memory>

namespace tovanel {
namespace {

using Recognition = OCRService::Recognition;
using testing::spinFor;
using testing::waitUntil;

// Fakes for the blob folder and the recogniser; the recogniser's answers may be held back to check requests that
// overlap.
class ImageTextRecognitionTest : public ::testing::Test {
protected:
    QHash<QString, QByteArray> blobs; // the opened bytes by blob name; a missing name cannot be read
    // Bytes that are not listed yield an empty optional, which the task treats like an image
    // without text.
    QHash<QByteArray, std::optional<Recognition>> answers; // by image bytes
    QList<QByteArray> recognised; // the images handed to the recogniser, in order
    // One promise for each recognition begun while holdAnswers is set, in call order. They are
    // shared so that a test can finish them after the callback has returned only the future.
    QList<std::shared_ptr<QPromise<std::optional<Recognition>>>> heldAnswers;
    bool holdAnswers = false;
    QList<std::pair<QUuid, Recognition>> stored;
    QList<ImageTextRecognition::Toast> toasts;

    // Declared after the containers that its callbacks reach through this, so it is destroyed
    // before them.
    ImageTextRecognition task {{
        [this](const QString& name) {
            return QtFuture::makeReadyFuture(
                blobs.contains(name) ? std::optional<QByteArray>(blobs.value(name)) : std::nullopt);
        },
        [this](const QByteArray& image) {
            recognised.append(image);
            if (!holdAnswers)
                return QtFuture::makeReadyFuture(answers.value(image));
            auto promise = std::make_shared<QPromise<std::optional<Recognition>>>();
            promise->start();
            heldAnswers.append(promise);
            return promise->future();
        },
        [this](const QUuid& id, const Recognition& recognition) {
            stored.append({id, recognition});
        },
        [this](const ImageTextRecognition::Toast& toast) { toasts.append(toast); },
    }};

    static ClipboardEntry image(const std::optional<QString>& blob)
    {
        ClipboardEntry item;
        item.id = QUuid::createUuid();
        item.kind = ClipboardContentType::Image;
        if (blob)
            item.blobFilename = *blob;
        return item;
    }
    // True from the first outcome of either sort, and it stays true until both lists are cleared.
    bool settled() const { return !stored.isEmpty() || !toasts.isEmpty(); }
};

TEST_F(ImageTextRecognitionTest, StoresTheRecognisedTextOrTellsTheUserWhyNothingWasStored)
{
    const Recognition text {QStringLiteral("Invoice 42\nTotal 9.99"), OCRConfidence::High};
    blobs = {{"text.png", "image with text"}, {"blank.png", "image without text"}};
    answers = {{"image with text", text}, {"image without text", std::nullopt}};

    const ClipboardEntry withText = image(QStringLiteral("text.png"));
    task.recognize(withText);
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].first, withText.id);
    EXPECT_EQ(stored[0].second, text);
    EXPECT_TRUE(toasts.isEmpty());

    struct Case {
        const char* blob;
        ImageTextRecognition::Toast toast;
    };
    const Case cases[] = {
        {"gone.png", ImageTextRecognition::couldNotLoadImageToast()}, // deleted, or sealed and not opening
        {"blank.png", ImageTextRecognition::noTextFoundToast()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blob);
        // An outcome left from the previous request would make settled() true at once, and the
        // wait below would end before this request had.
        stored.clear();
        toasts.clear();
        task.recognize(image(QString::fromLatin1(c.blob)));
        ASSERT_TRUE(waitUntil([&] { return settled(); }));
        // The wait ends at the first outcome; these 30 ms leave time for a stray store or a second
        // toast to appear.
        spinFor(30);
        EXPECT_TRUE(stored.isEmpty()); // the item keeps what it had
        ASSERT_EQ(toasts.size(), 1);
        EXPECT_EQ(toasts[0], c.toast);
    }
    EXPECT_EQ(recognised, (QList<QByteArray> {"image with text", "image without text"})); // no read, no recognition
}

TEST_F(ImageTextRecognitionTest, ToastsCarryTheirTextsSymbolsAndTints)
{
    const ImageTextRecognition::Toast load = ImageTextRecognition::couldNotLoadImageToast();
    EXPECT_EQ(load.message, QStringLiteral("Couldn’t load image"));
    EXPECT_EQ(load.systemImage, QStringLiteral("exclamationmark.triangle.fill"));
    // For a colour, name() gives lower-case #rrggbb without the alpha, so a change in opacity
    // alone would not be noticed here.
    EXPECT_EQ(load.tint.name(), QStringLiteral("#e25c5c"));
    const ImageTextRecognition::Toast none = ImageTextRecognition::noTextFoundToast();
    EXPECT_EQ(none.message, QStringLiteral("No text found"));
    EXPECT_EQ(none.systemImage, QStringLiteral("text.viewfinder"));
    EXPECT_EQ(none.tint.name(), QStringLiteral("#2ebe6f"));
}

TEST_F(ImageTextRecognitionTest, OnlyAnImageWithABlobIsRecognised)
{
    blobs = {{"a.png", "bytes"}};
    ClipboardEntry text = image(QStringLiteral("a.png"));
    text.kind = ClipboardContentType::Text;
    ClipboardEntry file = image(QStringLiteral("a.png"));
    file.kind = ClipboardContentType::File;
    // Each item breaks one condition: the first two have a blob but the wrong kind, the third is
    // an image without a blob.
    for (const ClipboardEntry& item : {text, file, image(std::nullopt)}) {
        EXPECT_FALSE(ImageTextRecognition::accepts(item));
        task.recognize(item);
    }
    EXPECT_TRUE(ImageTextRecognition::accepts(image(QStringLiteral("a.png"))));
    // Nothing signals that a request was ignored, so the loop runs for a while before the lists
    // are checked for being empty.
    spinFor(50);
    EXPECT_TRUE(recognised.isEmpty());
    EXPECT_FALSE(settled()); // nothing shown either
}

TEST_F(ImageTextRecognitionTest, RequestsForSeveralItemsRunAtOnceAndEachEndsOnItsOwn)
{
    blobs = {{"a.png", "first"}, {"b.png", "second"}};
    holdAnswers = true;
    const ClipboardEntry first = image(QStringLiteral("a.png"));
    const ClipboardEntry second = image(QStringLiteral("b.png"));
    task.recognize(first);
    task.recognize(second);
    // Two held answers mean that the second recognition began while the first was still
    // unfinished.
    ASSERT_TRUE(waitUntil([&] { return heldAnswers.size() == 2; }));

    // The later request answers first; the earlier one is not dropped for it.
    const Recognition secondText {QStringLiteral("second"), OCRConfidence::Med};
    heldAnswers[1]->addResult(std::optional<Recognition>(secondText));
    heldAnswers[1]->finish();
    ASSERT_TRUE(waitUntil([&] { return stored.size() == 1; }));
    EXPECT_EQ(stored[0].first, second.id);

    // An empty optional is a result in its own right, "no text", and so ends in a toast rather
    // than in the store.
    heldAnswers[0]->addResult(std::optional<Recognition>());
    heldAnswers[0]->finish();
    ASSERT_TRUE(waitUntil([&] { return toasts.size() == 1; }));
    EXPECT_EQ(toasts[0], ImageTextRecognition::noTextFoundToast());
    EXPECT_EQ(stored.size(), 1);
}

} // namespace
} // namespace tovanel
