// The image pipeline of a capture: artefacts (thumbnail, PNG re-encoding, hash, choice of stored bytes) for a
// 1920 × 1080 screenshot copied as PNG and a 4000 × 3000 photograph copied as JPEG, and the header-only size read.

#include "storage/ImageArtefacts.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

// Times the image functions of the storage code on two synthetic pictures. Each picture is drawn
// and encoded once, in a function-local static, when a benchmark first asks for it; that happens
// ahead of the timed loop, so neither drawing nor encoding is measured. The three photo benchmarks
// share the same JPEG bytes, which makes their times comparable. encode() writes into memory, and
// its default quality of -1 leaves the choice to the format's writer.
QByteArray encode(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// Flat areas with text-like detail, as a screen capture has.
const QByteArray& screenshotPNG()
{
    static const QByteArray bytes = [] {
        QImage image(1920, 1080, QImage::Format_RGB32);
        image.fill(QColor(246, 246, 246));
        QPainter painter(&image);
        painter.setPen(Qt::black);
        // Baselines run from 20 to 1076 in steps of 24, which makes 45 lines of text.
        for (int y = 20; y < 1080; y += 24) {
            painter.drawText(
                20, y, QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ").repeated(3));
        }
        painter.end();
        return encode(image, "png");
    }();
    return bytes;
}

// Smooth gradients with noise, as a photograph has.
const QByteArray& photoJPEG()
{
    static const QByteArray bytes = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, QColor(30, 80, 160));
        gradient.setColorAt(1, QColor(220, 180, 90));
        painter.fillRect(image.rect(), gradient);
        // The painter must let go of the image before the loop below writes into its pixels
        // directly.
        painter.end();
        // The fixed seed repeats the same noise in every run, so the picture does not vary from
        // one run to the next.
        QRandomGenerator random(3);
        for (int y = 0; y < 3000; y += 3) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < 4000; ++x) {
                // The random value is 0 to 15 and blue is the lowest byte of a QRgb, so only the
                // low four bits of blue change: 160 can become 160 to 175, while red, green and
                // alpha stay.
                line[x] ^= random.bounded(16u);
            }
        }
        return encode(image, "jpeg", 85);
    }();
    return bytes;
}

void BM_ArtifactsScreenshotPNG(benchmark::State& state)
{
    const QByteArray& bytes = screenshotPNG();
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeImageArtifacts(bytes, kImageBlobCap));
    }
    state.SetLabel(QStringLiteral("%1 KiB").arg(bytes.size() / 1024).toStdString());
}
BENCHMARK(BM_ArtifactsScreenshotPNG)->Unit(benchmark::kMillisecond);

void BM_ArtifactsPhotoJPEG(benchmark::State& state)
{
    const QByteArray& bytes = photoJPEG();
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeImageArtifacts(bytes, kImageBlobCap));
    }
    state.SetLabel(QStringLiteral("%1 KiB").arg(bytes.size() / 1024).toStdString());
}
BENCHMARK(BM_ArtifactsPhotoJPEG)->Unit(benchmark::kMillisecond);

void BM_ThumbnailPhotoJPEG(benchmark::State& state)
{
    const QByteArray& bytes = photoJPEG();
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeImageThumbnail(bytes, kThumbnailMaxPixelSize));
    }
}
BENCHMARK(BM_ThumbnailPhotoJPEG)->Unit(benchmark::kMillisecond);

void BM_PixelSizePhotoJPEG(benchmark::State& state)
{
    const QByteArray& bytes = photoJPEG();
    for (auto _ : state) {
        benchmark::DoNotOptimize(imagePixelSize(bytes));
    }
}
BENCHMARK(BM_PixelSizePhotoJPEG)->Unit(benchmark::kMicrosecond);

} // namespace

// Text drawing needs a GUI application (the offscreen platform is enough).
int main(int argc, char** argv)
{
    // Has to be set before the application object is made, because its constructor loads the
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
