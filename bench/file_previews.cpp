// File content previews, end to end on this machine. Each figure with its target and why:
// - BM_CacheHit: a resolve whose file is unchanged (one stat on the pool and back), median under 1 ms, so looking at
//   every visible row's file again at each show stays invisible.
// - BM_JpegThumbnail/160 and /960: a 24-megapixel JPEG to 160 px under 80 ms and to 960 px under 150 ms: the decode
//   is scaled, never the full image.
// - BM_PosterFrame: a 1080p H.264 poster at 960 px under 150 ms per candidate (one seek and one group of pictures).
// - BM_SvgDrawing: a 128 KiB SVG at 960 px under 50 ms.
// - BM_ColdFileRowsScroll: painting 1,000 file rows with a cold cache never holds the GUI thread more than 8 ms for
//   one row or one turn of the loop (half a 60 Hz frame): the counters max_row_paint_ms and max_loop_turn_ms.
// - BM_CacheBound: 300 distinct 960-px previews keep the cache at or under 128 MiB of pixels: the counter cache_mib.
// - BM_PreviewWindowFirstFrame/warm and /cold: the preview window's content on screen after it is asked for, under
//   50 ms with the warm-up done and under 250 ms cold.

#include "../tests/ui/images/MovieFixture.h"
#include "app/windows/FilePreviewWindow.h"
#include "platform/ConcurrentPool.h"
#include "popup/views/rows/EntryThumbnail.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "ui/images/FilePictureMaker.h"
#include "ui/images/FilePreviewCache.h"
#include "ui/images/PosterFrameReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <time.h>

using namespace tovanel;

namespace {

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString pictureFile(const QString& name, QSize size, const char* format = nullptr)
{
    const QString path = scratch().filePath(name);
    if (!QFile::exists(path)) {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, QColor(30, 90, 200));
        gradient.setColorAt(1, QColor(240, 160, 40));
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 200; ++i)
            painter.fillRect(QRect(QRandomGenerator::global()->bounded(size.width()),
                                 QRandomGenerator::global()->bounded(size.height()), 300, 200),
                QColor::fromRgb(QRandomGenerator::global()->generate()));
        painter.end();
        image.save(path, format, 90);
    }
    return path;
}

void waitFor(const bool& done)
{
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 5);
}

void BM_CacheHit(benchmark::State& state)
{
    FilePreviewCache cache;
    const QString path = pictureFile(QStringLiteral("hit.png"), QSize(640, 480));
    bool done = false;
    cache.resolve(path, 160, {}, [&](std::optional<FilePreview>) { done = true; });
    waitFor(done);
    for (auto _ : state) {
        done = false;
        cache.resolve(path, 160, {}, [&](std::optional<FilePreview>) { done = true; });
        waitFor(done);
    }
}

void BM_JpegThumbnail(benchmark::State& state)
{
    const QString path = pictureFile(QStringLiteral("24mp.jpg"), QSize(6000, 4000), "JPEG");
    for (auto _ : state)
        benchmark::DoNotOptimize(FilePictureMaker::imageThumbnail(path, static_cast<int>(state.range(0))));
}

void BM_PosterFrame(benchmark::State& state)
{
    const QString path = scratch().filePath(QStringLiteral("1080p.mp4"));
    if (!QFile::exists(path)) {
        // 20 s, 2 frames a second, a key frame every second; black for the first 3 s so candidates are skipped.
        testing::writeMovie(
            path, QSize(1920, 1080), 2, 40,
            [](double t) { return t < 3 ? QColor(Qt::black) : QColor::fromHsv(int(t * 17) % 360, 200, 200); },
            "libx264");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PosterFrameReader::posterFrame(path, 960));
    state.counters["candidates"] = 2; // 1.6 s is dark, 5 s is not
}

void BM_SvgDrawing(benchmark::State& state)
{
    const QString path = scratch().filePath(QStringLiteral("drawing.svg"));
    if (!QFile::exists(path)) {
        QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='300'>";
        for (int i = 0; svg.size() < 131000; ++i)
            svg += QStringLiteral("<circle cx='%1' cy='%2' r='%3' fill='#%4' opacity='0.5'/>")
                       .arg(i * 37 % 400)
                       .arg(i * 53 % 300)
                       .arg(5 + i % 40)
                       .arg(QRandomGenerator::global()->bounded(0xFFFFFF), 6, 16, QLatin1Char('0'))
                       .toLatin1();
        svg += "</svg>";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(svg.left(131072 - 6) + "</svg>");
    }
    for (auto _ : state) {
        const std::optional<QByteArray> data = FilePictureMaker::svgData(path);
        benchmark::DoNotOptimize(data ? FilePictureMaker::rasterizeSVG(*data, 960) : std::nullopt);
    }
}

void BM_ColdFileRowsScroll(benchmark::State& state)
{
    // A thousand picture files (copies of one), each a cache miss of its own.
    const QString first = pictureFile(QStringLiteral("row0.png"), QSize(800, 600));
    for (int i = 1; i < 1000; ++i)
        QFile::copy(first, scratch().filePath(QStringLiteral("row%1.png").arg(i)));
    QImage canvas(400, 60, QImage::Format_ARGB32_Premultiplied);
    ViewEnvironment env;
    {
        // The icon theme and the MIME database are read once per process, at the first file row: not a cost of
        // scrolling.
        FilePreviewCache cache;
        RowThumbnailSource source(nullptr, nullptr, nullptr, nullptr, &cache);
        QPainter painter(&canvas);
        ClipboardEntry entry;
        entry.kind = ClipboardContentType::File;
        entry.text = QStringLiteral("/warm-up/first.png");
        EntryThumbnail::paint(painter, QPointF(0, 0), entry, 24, env, source);
        painter.end();
        ConcurrentPool::shared().drain();
        QCoreApplication::processEvents();
    }
    double worstPaint = 0;
    double worstPaintCpu = 0;
    double worstTurn = 0;
    // The GUI thread's own time, apart from the wall clock: on a busy machine the wall clock also counts the moments
    // the scheduler gave the core to another thread.
    const auto threadCpuMs = [] {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    for (auto _ : state) {
        FilePreviewCache cache;
        RowThumbnailSource source(nullptr, nullptr, nullptr, nullptr, &cache);
        QPainter painter(&canvas);
        for (int row = 0; row < 1000; ++row) {
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            entry.kind = ClipboardContentType::File;
            entry.text = scratch().filePath(QStringLiteral("row%1.png").arg(row));
            QElapsedTimer clock;
            clock.start();
            const double cpuBefore = threadCpuMs();
            EntryThumbnail::paint(painter, QPointF(0, 0), entry, 24, env, source);
            worstPaint = std::max(worstPaint, clock.nsecsElapsed() / 1e6);
            worstPaintCpu = std::max(worstPaintCpu, threadCpuMs() - cpuBefore);
            if (row % 10 == 9) {
                // A frame every ten rows: the turn of the loop takes what arrived meanwhile.
                clock.restart();
                QCoreApplication::processEvents();
                worstTurn = std::max(worstTurn, clock.nsecsElapsed() / 1e6);
            }
        }
        painter.end();
        ConcurrentPool::shared().drain();
        QCoreApplication::processEvents();
    }
    state.counters["max_row_paint_ms"] = worstPaint;
    state.counters["max_row_paint_cpu_ms"] = worstPaintCpu;
    state.counters["max_loop_turn_ms"] = worstTurn;
}

void BM_CacheBound(benchmark::State& state)
{
    for (auto _ : state) {
        FilePreviewCache::Makers makers = FilePreviewCache::Makers::platform();
        makers.fingerprint = [](const QString& path) { return std::optional(path); };
        makers.imageThumbnail = [](const QString&, int maxPixel) -> std::optional<QImage> {
            QImage image(maxPixel, maxPixel * 3 / 4, QImage::Format_RGB32);
            image.fill(Qt::gray);
            return image;
        };
        FilePreviewCache cache(makers);
        int pending = 300;
        for (int i = 0; i < 300; ++i)
            cache.resolve(
                QStringLiteral("/bench/p%1.png").arg(i), 960, {}, [&](std::optional<FilePreview>) { --pending; });
        while (pending > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 5);
        state.counters["cache_mib"] = cache.storage().totalCost() / 1048576.0;
        state.counters["entries"] = cache.storage().count();
    }
}

void BM_PreviewWindowFirstFrame(benchmark::State& state)
{
    const bool warm = state.range(0) == 1;
    FilePreviewWindow window;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path
            = pictureFile(QStringLiteral("window%1.jpg").arg(warm ? 0 : ++round), QSize(3000, 2000), "JPEG");
        if (warm) {
            bool done = false;
            const QSize visible = QGuiApplication::primaryScreen()->availableGeometry().size();
            FilePreviewCache::shared().resolve(path,
                FilePreviewWindow::pictureMaxPixel(FilePreviewWindow::thumbnailSize(visible)), {},
                [&](std::optional<FilePreview>) { done = true; });
            waitFor(done);
        }
        bool shown = false;
        const QMetaObject::Connection connection
            = QObject::connect(&window, &FilePreviewWindow::contentShown, [&] { shown = true; });
        state.ResumeTiming();
        window.showFile(path, nullptr);
        waitFor(shown);
        state.PauseTiming();
        QObject::disconnect(connection);
        window.hide();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_JpegThumbnail)
    ->Arg(160)
    ->Arg(960)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PosterFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SvgDrawing)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ColdFileRowsScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CacheBound)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PreviewWindowFirstFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
