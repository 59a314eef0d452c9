/*
 * Runs text recognition on images drawn in memory and checks the text, the grade and the order in
 * which requests are served. The helpers print lines into an image and encode it, and the bytes
 * then go through the asynchronous call or straight to recognizeNow. Joining and grading of lines
 * are tested apart from the engine with made-up confidences. The last test blocks the shared
 * background lane, so it has to release it before waiting for the queued request.
 */
#include "clipboard/OCRService.h"
#include "platform/SerialExecutor.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSemaphore>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

QByteArray encode(const QImage& image, const char* format = "png")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// Baselines are 70 pixels apart, starting at 90. Two lines give a height of 230 with baselines at
// 90 and 160, which leaves 70 pixels below the last one.
QImage printed(const QStringList& lines, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(900, 90 + 70 * int(lines.size()), format);
    // ARGB32 stands for the transparent case. The fill is needed in both cases, since a new QImage
    // holds uninitialised pixels.
    image.fill(format == QImage::Format_ARGB32 ? QColor(Qt::transparent) : QColor(Qt::white));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i) {
        painter.drawText(40, 90 + 70 * i, lines[i]);
    }
    return image;
}

} // namespace

TEST(OCRService, RecognisesPrintedTextAndGradesIt)
{
    const OCRService service;
    const QByteArray png = encode(printed({QStringLiteral("Invoice number 4521"), QStringLiteral("Total due today")}));
    QFuture<std::optional<OCRService::Recognition>> future = service.recognize(png, true);
    future.waitForFinished();
    const std::optional<OCRService::Recognition> result = future.result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, QStringLiteral("Invoice number 4521\nTotal due today"));
    EXPECT_EQ(result->confidence, OCRConfidence::High);

    // Dark text on a transparent background is read over white.
    const std::optional<OCRService::Recognition> transparent
        = OCRService::recognizeNow(encode(printed({QStringLiteral("Hello world")}, QImage::Format_ARGB32)));
    ASSERT_TRUE(transparent);
    EXPECT_EQ(transparent->text, QStringLiteral("Hello world"));
}

TEST(OCRService, NoAnswerWithoutReadableText)
{
    QImage blank(400, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(OCRService::recognizeNow(encode(blank)));
    EXPECT_FALSE(OCRService::recognizeNow(QByteArray("not an image")));
    EXPECT_FALSE(OCRService::recognizeNow(QByteArray()));

    // The limit is on the product and is inclusive: 8000 x 5000 is exactly 40,000,000 pixels, and
    // one more column goes over. A zero side is refused too.
    EXPECT_TRUE(OCRService::isWithinPixelLimit(8000, 5000));
    EXPECT_FALSE(OCRService::isWithinPixelLimit(8001, 5000));
    EXPECT_FALSE(OCRService::isWithinPixelLimit(0, 5000));
    EXPECT_FALSE(OCRService::isWithinPixelLimit(40'000'001, 1));
}

TEST(OCRService, AnswersFromLines)
{
    using Lines = QList<std::pair<QString, float>>;
    const auto answer = [](const Lines& lines) { return OCRService::answerFromLines(lines); };
    // The mean confidences of these three answers are 0.8, 0.5 and 0.495, so the last one drops to
    // Low although one of its lines has 0.59.
    EXPECT_EQ(answer({{QStringLiteral("a"), 1.0f}, {QStringLiteral("b"), 0.6f}})->confidence, OCRConfidence::High);
    EXPECT_EQ(answer({{QStringLiteral("a"), 0.5f}, {QStringLiteral("b"), 0.5f}})->confidence, OCRConfidence::Med);
    EXPECT_EQ(answer({{QStringLiteral("a"), 0.4f}, {QStringLiteral("b"), 0.59f}})->confidence, OCRConfidence::Low);
    // NaN compares false with every number, so it must end in the lowest grade.
    EXPECT_EQ(OCRService::grade(std::nanf("")), OCRConfidence::Low);

    // Lines are joined as they are, outer spaces kept, but an answer in which every line is blank
    // is no answer.
    EXPECT_EQ(answer({{QStringLiteral(" first"), 0.9f}, {QStringLiteral("last "), 0.9f}})->text,
        QStringLiteral(" first\nlast "));
    EXPECT_FALSE(answer({}));
    EXPECT_FALSE(answer({{QStringLiteral(" "), 0.9f}, {QString(), 0.9f}}));
}

TEST(OCRService, InteractiveRequestsDoNotWaitBehindTheBackgroundLane)
{
    const OCRService service;
    QSemaphore started;
    QSemaphore release;
    // Occupies the background lane until release is signalled. Waiting for started makes sure that
    // the job is running, not just queued, before the requests are made.
    OCRService::backgroundLane().post([&] {
        started.release();
        release.acquire();
    });
    started.acquire();
    QFuture<std::optional<OCRService::Recognition>> background
        = service.recognize(encode(printed({QStringLiteral("Queued behind")})), false);
    QFuture<std::optional<OCRService::Recognition>> interactive
        = service.recognize(encode(printed({QStringLiteral("Served at once")})), true);
    interactive.waitForFinished();
    // The background request was made first, yet it cannot finish while the lane is held, so the
    // interactive one must have run elsewhere.
    EXPECT_FALSE(background.isFinished());
    ASSERT_TRUE(interactive.result());
    EXPECT_EQ(interactive.result()->text, QStringLiteral("Served at once"));
    release.release();
    background.waitForFinished();
    ASSERT_TRUE(background.result());
    EXPECT_EQ(background.result()->text, QStringLiteral("Queued behind"));
}
