// The popup's grid of tiles, offscreen, scale 1, pinned fonts. The figures to keep, and why:
// - painting one tile of each kind with warm caches: a median under 150 µs, so a full viewport of about 30 tiles
//   stays near 5 ms;
// - scrolling a grid of 100,000 image items by a wheel step and painting the frame: under 8 ms (half a 60 Hz frame),
//   the pictures coming from the image cache's pool as they are asked for;
// - switching the grid on over 100,000 results until its first frame is painted: under 30 ms, since only the window
//   is laid out;
// - the grid's own memory after its window grew to 5,000 tiles: under 10 MB (pictures live in the bounded image
//   caches, which are left out of the figure);
// - switching the grid on over the 489 pictures a history of 100,000 items holds, stored as PNG blobs and none of
//   them decoded yet: its first frame under 50 ms, the tiles filling in as their pictures are decoded on the pool
//   ("tiles_filled_ms": until every tile on screen draws its own picture; "decodesOnGuiThread" stays 0).
// Each reports its median (and 99th percentile where a frame is timed) in milliseconds or microseconds as counters.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "popup/views/grid/EntryGrid.h"
#include "popup/views/grid/GridTilePainter.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "storage/BlobStore.h"
#include "support/Medians.h"
#include "ui/images/ImageCache.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace tovanel;

namespace {

constexpr qsizetype kResults = 100000;

QByteArray samplePicture(int shade)
{
    QImage image(160, 100, QImage::Format_RGB32);
    image.fill(QColor(90, 150, shade % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void report(benchmark::State& state, std::vector<double>& ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

template<typename F> void timed(benchmark::State& state, F body)
{
    std::vector<double> ms;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        body();
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000.0);
    }
    report(state, ms);
}

// --- One tile ---

GridTileRender tileOf(ClipboardContentType kind, const QString& text)
{
    GridTileRender tile;
    tile.entry.id = QUuid::createUuidV5(QUuid(), text);
    tile.entry.kind = kind;
    tile.entry.text = text;
    tile.entry.copiedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-300));
    tile.entry.sourceApp = QStringLiteral("Editor");
    tile.index = 3;
    tile.membershipColorIDs = {QStringLiteral("blue"), QStringLiteral("red")};
    if (kind == ClipboardContentType::Image) {
        tile.entry.thumbnailData = samplePicture(220);
        tile.entry.pixelWidth = 160;
        tile.entry.pixelHeight = 100;
    }
    return tile;
}

void paintTile(benchmark::State& state, ClipboardContentType kind, const QString& content)
{
    GridTileRender tile = tileOf(kind, content);
    tile.query = QStringLiteral("tile");
    QImage image(QSize(160, 180), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    static RowThumbnailSource previews;
    previews.setMaxPixel(480);
    GridTilePaintContext context;
    context.now = QDateTime::currentDateTimeUtc();
    context.previews = &previews;
    const QRectF rect(0, 0, 143, GridTileLayout::tileHeight(1));
    // Warm: the first paint fills the caches.
    ClipRowText text = ClipRowText::fromCache(tile.entry, false, false, tile.query);
    GridTilePainter::paint(painter, GridTilePainter::layout(tile, rect, context), tile, text, context);
    std::vector<double> us;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        text = ClipRowText::fromCache(tile.entry, false, false, tile.query);
        GridTilePainter::paint(painter, GridTilePainter::layout(tile, rect, context), tile, text, context);
        us.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
}

void BM_PaintTextTile(benchmark::State& s)
{
    paintTile(s, ClipboardContentType::Text, QStringLiteral("A tile of text long enough to be cut at its tail"));
}
void BM_PaintImageTile(benchmark::State& s)
{
    paintTile(s, ClipboardContentType::Image, QString());
}
void BM_PaintColorTile(benchmark::State& s)
{
    paintTile(s, ClipboardContentType::Color, QStringLiteral("#3366FF"));
}
void BM_PaintFileTile(benchmark::State& s)
{
    paintTile(s, ClipboardContentType::File, QStringLiteral("/home/user/Documents/a-tile-report.pdf"));
}
BENCHMARK(BM_PaintTextTile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintImageTile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintColorTile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFileTile)->Unit(benchmark::kMicrosecond);

// --- A grid of 100,000 images ---

QList<ClipboardEntry> images()
{
    QList<ClipboardEntry> list;
    list.reserve(kResults);
    double seconds = 700000000.0;
    // A few hundred distinct pictures, as thumbnails the fallback cache decodes on demand.
    QList<QByteArray> pictures;
    for (int i = 0; i < 300; ++i)
        pictures.append(samplePicture(i));
    for (qsizetype i = 0; i < kResults; ++i) {
        ClipboardEntry e;
        e.id = QUuid::createUuid();
        e.kind = ClipboardContentType::Image;
        e.text = QStringLiteral("Image %1").arg(i);
        e.thumbnailData = pictures.at(i % pictures.size());
        e.pixelWidth = 160;
        e.pixelHeight = 100;
        e.createdAt = Timestamp::fromReferenceSeconds(seconds);
        e.copiedAt = e.createdAt;
        seconds -= 60;
        list.append(e);
    }
    return list;
}

struct Scene {
    ClipboardStore store;
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<ContextStore> contexts;
    std::unique_ptr<PopupModel> model;
    std::unique_ptr<QWidget> window;
    EntryGrid* grid = nullptr;

    Scene()
    {
        store.setEntries(images());
        collections = std::make_unique<CollectionStore>(&store, QList<SmartCollection> {}, nullptr);
        contexts = std::make_unique<ContextStore>(&store, collections.get(), QList<AppContext> {}, nullptr);
        model = std::make_unique<PopupModel>(store, collections.get(), contexts.get());
        model->results().ranking().setBackgroundRunner([](std::function<void()> job) { job(); });
        window = std::make_unique<QWidget>();
        window->resize(620, 600);
        window->show();
        settle();
    }
    // A new grid, shown and painted once.
    void showGrid()
    {
        delete grid;
        grid = new EntryGrid(model.get(), nullptr, window.get());
        grid->setGeometry(0, 0, 620, 600);
        grid->show();
        grid->viewport()->repaint();
    }
};

Scene& scene()
{
    // Never destroyed: its widgets cannot outlive the application object, which main destroys before statics go.
    static Scene* const s = new Scene;
    return *s;
}

void BM_SwitchOnFirstFrame(benchmark::State& state)
{
    Scene& s = scene();
    timed(state, [&] { s.showGrid(); });
}
BENCHMARK(BM_SwitchOnFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WheelStepFrame(benchmark::State& state)
{
    Scene& s = scene();
    s.showGrid();
    QScrollBar* bar = s.grid->verticalScrollBar();
    timed(state, [&] {
        if (bar->value() >= bar->maximum())
            bar->setValue(0);
        bar->setValue(bar->value() + 120);
        s.grid->viewport()->repaint();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_WheelStepFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_OwnMemoryAt5000Tiles(benchmark::State& state)
{
    Scene& s = scene();
    const auto growTo5000 = [&s] {
        QScrollBar* bar = s.grid->verticalScrollBar();
        while (s.grid->renderLimit() < 5000) {
            bar->setValue(bar->maximum());
            settle();
        }
    };
    // A first pass fills the bounded image caches, so the measured pass counts the grid's own memory only.
    s.showGrid();
    growTo5000();
    for (auto _ : state) {
        delete s.grid;
        s.grid = nullptr;
        settle();
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        s.showGrid();
        growTo5000();
        const std::size_t after = mallinfo2().uordblks;
        state.counters["tiles"] = static_cast<double>(s.grid->geometry().tileCount);
        state.counters["own_MB"] = static_cast<double>(after > before ? after - before : 0) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_OwnMemoryAt5000Tiles)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- The grid over a history's stored pictures, nothing decoded yet ---

// A picture as history-fill makes them: 320 to 640 by 200 to 400 pixels of coloured blocks, a PNG of some tens of KB.
QByteArray storedPicture(int index)
{
    QImage image(320 + (index * 37) % 320, 200 + (index * 53) % 200, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(QRgb(0x203040 + index * 7919) & 0xFFFFFFu));
    QPainter painter(&image);
    for (int block = 0; block < 12; ++block)
        painter.fillRect((index * 31 + block * 97) % image.width(), (index * 17 + block * 71) % image.height(),
            20 + (block * 29) % 120, 20 + (block * 43) % 120,
            QColor::fromRgb(QRgb(index * 104729 + block * 7) & 0xFFFFFFu));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::atomic<int> g_gridDecodesOnMain {0};
// The size the grid asks its pictures at.
constexpr int kGridPixels = 480;

void BM_SwitchOnOverStoredPicturesFirstFrame(benchmark::State& state)
{
    constexpr int kPictures = 489;
    constexpr int kRounds = 5;
    QTemporaryDir folder;
    BlobStore::configureShared(std::nullopt, folder.path());
    const BlobStore blobs(folder.path());
    QList<QByteArray> pictures;
    for (int i = 0; i < kPictures; ++i)
        pictures.append(storedPicture(i));
    // A set of names for every round, so that no round meets what an earlier one decoded.
    QList<QList<ClipboardEntry>> rounds;
    double seconds = 700000000.0;
    for (int round = 0; round < kRounds; ++round) {
        QList<ClipboardEntry> entries;
        for (int i = 0; i < kPictures; ++i) {
            ClipboardEntry e;
            e.id = QUuid::createUuid();
            e.kind = ClipboardContentType::Image;
            e.blobFilename = QStringLiteral("grid-%1-%2.png").arg(round).arg(i);
            (void)blobs.write(pictures.at(i), *e.blobFilename);
            const QImage size = QImage::fromData(pictures.at(i));
            e.pixelWidth = size.width();
            e.pixelHeight = size.height();
            e.imageFormat = QStringLiteral("png");
            e.createdAt = Timestamp::fromReferenceSeconds(seconds -= 60);
            e.copiedAt = e.createdAt;
            entries.append(e);
        }
        rounds.append(entries);
    }
    ClipboardStore store;
    auto collections = std::make_unique<CollectionStore>(&store, QList<SmartCollection> {}, nullptr);
    auto contexts = std::make_unique<ContextStore>(&store, collections.get(), QList<AppContext> {}, nullptr);
    PopupModel model(store, collections.get(), contexts.get());
    model.results().ranking().setBackgroundRunner([](std::function<void()> job) { job(); });
    QWidget window;
    window.resize(620, 600);
    window.show();
    g_gridDecodesOnMain = 0;
    ImageCache::setDecodeObserverForTesting([](bool onMain) {
        if (onMain)
            ++g_gridDecodesOnMain;
    });
    std::vector<double> frames;
    std::vector<double> filled;
    int round = 0;
    for (auto _ : state) {
        store.setEntries(rounds.at(round++ % kRounds));
        settle();
        QElapsedTimer timer;
        timer.start();
        auto* grid = new EntryGrid(&model, nullptr, &window);
        grid->setGeometry(0, 0, 620, 600);
        grid->show();
        grid->viewport()->repaint();
        const double frame = double(timer.nsecsElapsed()) / 1e6;
        const auto tilesFilled = [&] {
            const auto [first, end] = grid->visibleTiles();
            for (qsizetype position = first; position < end; ++position) {
                const ClipboardEntry entry = grid->renderAt(position).entry;
                if (!ImageCache::shared().cachedImage(*entry.blobFilename, kGridPixels))
                    return false;
            }
            return end > first;
        };
        while (!tilesFilled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        grid->viewport()->repaint();
        filled.push_back(double(timer.nsecsElapsed()) / 1e6);
        frames.push_back(frame);
        state.SetIterationTime(frame / 1000.0);
        state.PauseTiming();
        delete grid;
        settle();
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = bench::median(frames);
    state.counters["tiles_filled_ms"] = bench::median(filled);
    state.counters["decodesOnGuiThread"] = g_gridDecodesOnMain.load();
    ImageCache::setDecodeObserverForTesting({});
}
BENCHMARK(BM_SwitchOnOverStoredPicturesFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
