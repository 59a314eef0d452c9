// A 160-pixel thumbnail of a 4000 × 3000 photo stored as a sealed blob, as the image cache makes it on the pool: read,
// open with the at-rest key, decode bounded (JPEG decodes scaled; PNG decodes whole, then scales). The counter
// "peakMiB" is the rise of the process's peak resident memory over one decode.

#include "storage/BlobStore.h"
#include "ui/images/ImageCache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace tovanel;

namespace {

const QByteArray kKey(32, '\x42');

QByteArray photo(const char* format)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(11);
    QPainter painter(&image);
    for (int i = 0; i < 400; ++i) {
        painter.fillRect(QRect(random.bounded(4000), random.bounded(3000), 300, 200),
            QColor::fromRgb(random.generate() | 0xff000000));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
}

// VmHWM and VmRSS in KiB from /proc/self/status.
qint64 statusField(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name)) {
            return line.mid(qstrlen(name)).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

// Resets the peak to the current resident size (Linux: writing 5 to clear_refs).
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

void thumbnailBenchmark(benchmark::State& state, const char* format, const char* name, int maxPixel = 160)
{
    QTemporaryDir dir;
    BlobStore store(dir.path(), kKey);
    if (!store.write(photo(format), QString::fromLatin1(name)).ok()) {
        state.SkipWithError("blob not written");
        return;
    }
    BlobStore::configureShared(kKey, dir.path());
    double peakMiB = 0;
    for (auto _ : state) {
        malloc_trim(0);
        resetPeak();
        const qint64 before = statusField("VmRSS:");
        const auto data = ImageCache::blobData(QString::fromLatin1(name));
        const auto image = !data ? std::nullopt
            : maxPixel > 0       ? ImageCache::downsample(*data, maxPixel)
                                 : ImageCache::decodeFull(*data);
        benchmark::DoNotOptimize(image);
        peakMiB = std::max(peakMiB, static_cast<double>(statusField("VmHWM:") - before) / 1024.0);
        if (!image || (maxPixel > 0 && std::max(image->width(), image->height()) > maxPixel)) {
            state.SkipWithError("no bounded thumbnail");
            return;
        }
    }
    state.counters["peakMiB"] = peakMiB;
}

void BM_Thumbnail160FromSealedJpeg(benchmark::State& state)
{
    thumbnailBenchmark(state, "JPG", "photo.jpg");
}
BENCHMARK(BM_Thumbnail160FromSealedJpeg)->Unit(benchmark::kMillisecond);

void BM_Thumbnail160FromSealedPng(benchmark::State& state)
{
    thumbnailBenchmark(state, "PNG", "photo.png");
}
BENCHMARK(BM_Thumbnail160FromSealedPng)->Unit(benchmark::kMillisecond);

// For comparison: the whole PNG decoded, as the full image is.
void BM_FullDecodeFromSealedPng(benchmark::State& state)
{
    thumbnailBenchmark(state, "PNG", "photo.png", 0);
}
BENCHMARK(BM_FullDecodeFromSealedPng)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Large blocks always come from and go back to the system, so the peak resident size shows each decode's own
    // allocations rather than memory the allocator kept from earlier ones.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
