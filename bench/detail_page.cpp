// The detail page. The figures to keep, each a median:
// - opening the page on a 5 MB text item, built and painted, under 50 ms: the large mode lays out only what shows;
// - a keyboard line scroll of the content column, moved and painted, under 8 ms (half a 60 Hz frame);
// - opening and closing the page 100 times grows resident memory by under 2 MB (the "rss_growth_kb" counter): the
//   sub-views go with the page;
// - in the popup's window, from the route change to the first frame of what it shows: a 4,000 x 3,000 image's page
//   under 30 ms, its picture taken from the cache (the "decodesOnGuiThread" counter stays 0), and back to the list
//   under 16 ms (the list is kept, not rebuilt).

#include "detail/DetailBody.h"
#include "detail/DetailPage.h"
#include "detail/DetailScroller.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"
#include "ui/images/ImageCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <atomic>
#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

QString asciiText(qsizetype size)
{
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again.\n");
    return line.repeated(size / line.size() + 1).left(size);
}

DetailBodyInputs inputsFor(const QString& text)
{
    DetailBodyInputs inputs;
    inputs.entry.id = QUuid::createUuid();
    inputs.entry.text = text;
    return inputs;
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void render(QWidget& widget)
{
    QPixmap pixmap(widget.size());
    widget.render(&pixmap);
}

void BM_OpenLargeTextPage(benchmark::State& state)
{
    const QString text = asciiText(5'000'000);
    DetailScrollTarget target;
    for (auto _ : state) {
        DetailBody body({}, &target);
        body.resize(720, 480);
        body.setInputs(inputsFor(text));
        body.show();
        QCoreApplication::sendPostedEvents();
        render(body);
        state.PauseTiming();
        body.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargeTextPage)->Unit(benchmark::kMillisecond);

void BM_LineScroll(benchmark::State& state)
{
    DetailScrollTarget target;
    DetailBody body({}, &target);
    body.resize(720, 480);
    body.setInputs(inputsFor(asciiText(200'000).left(60'000)));
    body.show();
    QCoreApplication::sendPostedEvents();
    DetailScroller scroller(target);
    int direction = 1;
    for (auto _ : state) {
        if (scroller.scroll(DetailScrollStep::lines(direction), false, true, 1.0) == DetailScrollOutcome::none) {
            direction = -direction;
            scroller.scroll(DetailScrollStep::lines(direction), false, true, 1.0);
        }
        render(*body.contentScroll()->viewport());
    }
}
BENCHMARK(BM_LineScroll)->Unit(benchmark::kMillisecond);

void BM_OpenAndClose100Times(benchmark::State& state)
{
    DetailScrollTarget target;
    DetailBody body({}, &target);
    body.resize(720, 480);
    body.show();
    const QString text = asciiText(20'000);
    // One round first, so what is made once (fonts, caches) is not counted as growth.
    body.setInputs(inputsFor(text));
    body.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long before = residentKilobytes();
    for (auto _ : state) {
        for (int round = 0; round < 100; ++round) {
            body.setInputs(inputsFor(text));
            render(body);
            body.clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    state.counters["rss_growth_kb"] = double(residentKilobytes() - before);
}
BENCHMARK(BM_OpenAndClose100Times)->Unit(benchmark::kMillisecond)->Iterations(1);

// The popup's window over a text and an image of 4,000 x 3,000 whose 2,048-pixel picture is in the cache, the page
// installed as the application installs it; its first-frame report stops the clock.
struct PopupScene {
    PopupScene()
    {
        ClipboardEntry text;
        text.id = QUuid::createUuid();
        text.text = QStringLiteral("A short text above the picture");
        ClipboardEntry picture;
        picture.id = QUuid::createUuid();
        picture.kind = ClipboardContentType::Image;
        const QString blob = QStringLiteral("bench-detail-page.png");
        picture.blobFilename = blob;
        picture.pixelWidth = 4000;
        picture.pixelHeight = 3000;
        picture.imageFormat = QStringLiteral("png");
        imageID = picture.id;
        QImage cached(2048, 1536, QImage::Format_RGB32);
        cached.fill(QColor(0x2E, 0x5E, 0x8C));
        ImageCache::shared().fullCache().insert(
            ImageCache::thumbnailKey(blob, 2048), cached, ImageCache::imageCost(cached));
        store.setEntries({text, picture});
        root = new PopupRootView(model, settings, nullptr, {});
        DetailPageServices services;
        services.perfOpen = [](const QString&) {};
        services.perfFirstFrame = [this] { framedAt = clock.nsecsElapsed(); };
        DetailPage::install(*root, services);
        panel = std::make_unique<PopupPanel>(root);
        panel->resize(720, 480);
        panel->show();
        drainMainThread();
    }

    // Seconds from the change to the first frame it leads to. The sub-views a change drops are deleted afterwards, as
    // the application's event loop deletes them (here no loop runs that would).
    double timeToFirstFrame(const std::function<void()>& change)
    {
        framedAt = -1;
        clock.start();
        change();
        while (framedAt < 0)
            QCoreApplication::processEvents();
        const double seconds = double(framedAt) / 1e9;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seconds;
    }

    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore store;
    PopupModel model {store, nullptr, nullptr};
    PopupRootView* root = nullptr;
    std::unique_ptr<PopupPanel> panel;
    QUuid imageID;
    QElapsedTimer clock;
    qint64 framedAt = -1;
};

std::atomic<int> g_decodesOnMain {0};

void BM_OpenImagePageToFirstFrame(benchmark::State& state)
{
    PopupScene scene;
    g_decodesOnMain = 0;
    ImageCache::setDecodeObserverForTesting([](bool onMain) {
        if (onMain)
            ++g_decodesOnMain;
    });
    for (auto _ : state) {
        state.SetIterationTime(scene.timeToFirstFrame([&] { scene.model.notes().openDetail(scene.imageID); }));
        scene.timeToFirstFrame([&] { scene.model.layers().setRoute(PopupRoute::list()); });
    }
    state.counters["decodesOnGuiThread"] = g_decodesOnMain.load();
    ImageCache::setDecodeObserverForTesting({});
}
BENCHMARK(BM_OpenImagePageToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BackToTheListToFirstFrame(benchmark::State& state)
{
    PopupScene scene;
    for (auto _ : state) {
        scene.timeToFirstFrame([&] { scene.model.notes().openDetail(scene.imageID); });
        state.SetIterationTime(scene.timeToFirstFrame([&] { scene.model.layers().setRoute(PopupRoute::list()); }));
    }
}
BENCHMARK(BM_BackToTheListToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
