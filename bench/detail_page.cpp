// The detail page. The figures to keep, each a median:
// - opening the page on a 5 MB text item, built and painted, under 50 ms: the large mode lays out only what shows;
// - a keyboard line scroll of the content column, moved and painted, under 8 ms (half a 60 Hz frame);
// - opening and closing the page 100 times grows resident memory by under 2 MB (the "rss_growth_kb" counter): the
//   sub-views go with the page;
// - in the popup's window, from the route change to the first frame of what it shows: a 4,000 x 3,000 image's page
//   under 30 ms, its picture taken from the cache (the "decodesOnGuiThread" counter stays 0), and back to the list
//   under 16 ms (the list is kept, not rebuilt);
// - in the same window, the page of a text of 5 MB and of 50 MB through the keys a user presses: the page opened (to
//   its first frame and settled), Ctrl+F, a letter typed into the find field (until its counter shows the new count)
//   and Return to the next match. Each step reports the GUI thread's processor time ("busy_ms"; "idle_busy_ms" is
//   what the clock's own ticks cost over a step that does nothing, within every other one), its longest stretch
//   without a return to the event loop ("stall_ms") and the wall time until it settled; at 5 MB the page settles under
//   100 ms of GUI time, Ctrl+F under 30 ms and a keystroke under 16 ms; at 50 MB no stretch passes 100 ms, and the
//   resident memory the page and its find add ("rss_above_start_MB", against the moment before the page opened) stays
//   under 4 x the text's size;
// - in the same window, a text of 5 MB and of 50 MB edited at its end through the keys: Ctrl+E, five letters,
//   Ctrl+Return, Ctrl+E and a letter, then Escape out of the editor and out of the page. Each letter's longest
//   stretch without the event loop ("letter_stall_ms", the median, and "letter_stall_max_ms") stays under 50 ms, the
//   save's ("save_stall_ms") and the way out's ("leave_stall_ms") under 100 ms; the stored text ends as typed and its
//   SHA-256 is the typed text's ("stored_exact" 1).

#include "detail/ClipPreview.h"
#include "detail/ContentEditorField.h"
#include "detail/DetailBody.h"
#include "detail/DetailPage.h"
#include "detail/DetailScroller.h"
#include "detail/EditableClipPreview.h"
#include "detail/LargeTextView.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"
#include "storage/BlobStore.h"
#include "support/GuiBusyClock.h"
#include "support/Medians.h"
#include "ui/images/BlobImage.h"
#include "ui/images/ImageCache.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <map>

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
    const long before = bench::residentKilobytes();
    for (auto _ : state) {
        for (int round = 0; round < 100; ++round) {
            body.setInputs(inputsFor(text));
            render(body);
            body.clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    state.counters["rss_growth_kb"] = double(bench::residentKilobytes() - before);
}
BENCHMARK(BM_OpenAndClose100Times)->Unit(benchmark::kMillisecond)->Iterations(1);

// The popup's window over the given items, the page installed as the application installs it: its first-frame
// report stops the clock; keys go to the window, as the window system delivers them.
struct PopupScene {
    explicit PopupScene(const QList<ClipboardEntry>& entries)
    {
        store.setEntries(entries);
        root = new PopupRootView(model, settings, nullptr, {});
        DetailPageServices services;
        services.perfOpen = [](const QString&) {};
        services.perfFirstFrame = [this] { framedAt = clock.nsecsElapsed(); };
        page = DetailPage::install(*root, services);
        panel = std::make_unique<PopupPanel>(root);
        panel->resize(720, 480);
        panel->show();
        panel->activateWindow();
        QApplication::setActiveWindow(panel.get());
        drainMainThread();
    }

    // Seconds from the change to the first frame it leads to. The sub-views a change drops are deleted afterwards, as
    // the application's event loop deletes them (here no loop runs that would).
    double timeToFirstFrame(const std::function<void()>& change)
    {
        startClock();
        change();
        while (framedAt < 0)
            QCoreApplication::processEvents();
        const double seconds = double(framedAt) / 1e9;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seconds;
    }
    void startClock()
    {
        framedAt = -1;
        clock.start();
    }
    bool framed() const { return framedAt >= 0; }

    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QKeyEvent down(QEvent::KeyPress, qtKey, modifiers, 0, 0, 0, text);
        QApplication::sendEvent(panel->windowHandle(), &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers, 0, 0, 0, text);
        QApplication::sendEvent(panel->windowHandle(), &up);
    }
    const std::optional<DetailFindStatus>& status() const { return root->state().detailFindStatus; }
    // How many searches the page's content has run or taken from the pool.
    int searches() const
    {
        const EditableClipPreview* preview = page->body() ? page->body()->preview() : nullptr;
        return preview ? preview->findCache().computeCount() : 0;
    }
    BlobImage* picture() const { return page->body() ? page->body()->findChild<BlobImage*>() : nullptr; }

    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore store;
    PopupModel model {store, nullptr, nullptr};
    PopupRootView* root = nullptr;
    DetailPage* page = nullptr;
    std::unique_ptr<PopupPanel> panel;
    QElapsedTimer clock;
    qint64 framedAt = -1;
};

// A text and an image of 4,000 x 3,000 whose 2,048-pixel picture is in the cache.
struct CachedPictureScene {
    static QList<ClipboardEntry> entries(QUuid& imageID)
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
        return {text, picture};
    }

    QUuid imageID;
    PopupScene popup {entries(imageID)};
};

std::atomic<int> g_decodesOnMain {0};

void BM_OpenImagePageToFirstFrame(benchmark::State& state)
{
    CachedPictureScene cached;
    PopupScene& scene = cached.popup;
    g_decodesOnMain = 0;
    ImageCache::setDecodeObserverForTesting([](bool onMain) {
        if (onMain)
            ++g_decodesOnMain;
    });
    for (auto _ : state) {
        state.SetIterationTime(scene.timeToFirstFrame([&] { scene.model.notes().openDetail(cached.imageID); }));
        scene.timeToFirstFrame([&] { scene.model.layers().setRoute(PopupRoute::list()); });
    }
    state.counters["decodesOnGuiThread"] = g_decodesOnMain.load();
    ImageCache::setDecodeObserverForTesting({});
}
BENCHMARK(BM_OpenImagePageToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BackToTheListToFirstFrame(benchmark::State& state)
{
    CachedPictureScene cached;
    PopupScene& scene = cached.popup;
    for (auto _ : state) {
        scene.timeToFirstFrame([&] { scene.model.notes().openDetail(cached.imageID); });
        state.SetIterationTime(scene.timeToFirstFrame([&] { scene.model.layers().setRoute(PopupRoute::list()); }));
    }
}
BENCHMARK(BM_BackToTheListToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// A photograph of 12 megapixels stored as a PNG blob (the shared blob folder of a temporary data folder), its page
// opened with nothing cached: the first frame shows the placeholder, the picture follows when its decode lands.
// "first_frame_ms" is from the route change to the page's first frame, "picture_ms" until the preview draws its own
// decoded picture (the list's 160-pixel thumbnail stands in before); "decodesOnGuiThread" stays 0.
struct UncachedPictureScene {
    static constexpr int kRounds = 5;

    QList<ClipboardEntry> entries()
    {
        BlobStore::configureShared(std::nullopt, folder.path());
        // Gradients under noise, as a photograph compresses: its PNG takes as long to decode as a real one.
        QImage photo(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator noise(12);
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) {
                const int grain = int(noise.bounded(24));
                line[x] = qRgb((x * 255 / 4000 + grain) & 255, (y * 255 / 3000 + grain) & 255, (x ^ y) & 255);
            }
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        // One blob and item per round, so that no round finds what an earlier one decoded in the image cache.
        QList<ClipboardEntry> items;
        for (int round = 0; round < kRounds; ++round) {
            const QString blob = QStringLiteral("bench-photo-%1.png").arg(round);
            (void)BlobStore(folder.path()).write(png, blob);
            ClipboardEntry picture;
            picture.id = QUuid::createUuid();
            picture.kind = ClipboardContentType::Image;
            picture.blobFilename = blob;
            picture.pixelWidth = photo.width();
            picture.pixelHeight = photo.height();
            picture.imageFormat = QStringLiteral("png");
            picture.byteSize = png.size();
            imageIDs.append(picture.id);
            items.append(picture);
        }
        return items;
    }

    QTemporaryDir folder;
    QList<QUuid> imageIDs;
    PopupScene popup {entries()};
};

void BM_OpenUncachedPictureToFirstFrame(benchmark::State& state)
{
    UncachedPictureScene uncached;
    PopupScene& scene = uncached.popup;
    g_decodesOnMain = 0;
    ImageCache::setDecodeObserverForTesting([](bool onMain) {
        if (onMain)
            ++g_decodesOnMain;
    });
    std::vector<double> frames;
    std::vector<double> pictures;
    int round = 0;
    for (auto _ : state) {
        scene.startClock();
        scene.model.notes().openDetail(uncached.imageIDs.at(round++ % UncachedPictureScene::kRounds));
        while (scene.framedAt < 0)
            QCoreApplication::processEvents();
        const double frame = double(scene.framedAt) / 1e6;
        BlobImage* picture = scene.picture();
        // The row's 160-pixel thumbnail stands in meanwhile: the picture is the page's own, 2,048 pixels wide.
        const auto own = [picture] {
            const std::optional<QImage> shown = picture ? picture->displayImage() : std::nullopt;
            return shown && std::max(shown->width(), shown->height()) > 160;
        };
        while (picture && !own())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // The next frame draws it.
        if (picture)
            picture->repaint();
        pictures.push_back(double(scene.clock.nsecsElapsed()) / 1e6);
        frames.push_back(frame);
        state.SetIterationTime(frame / 1000.0);
        state.PauseTiming();
        scene.model.layers().setRoute(PopupRoute::list());
        drainMainThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = bench::median(frames);
    state.counters["picture_ms"] = bench::median(pictures);
    state.counters["decodesOnGuiThread"] = g_decodesOnMain.load();
    ImageCache::setDecodeObserverForTesting({});
}
BENCHMARK(BM_OpenUncachedPictureToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(UncachedPictureScene::kRounds);

// --- The page of a large text in the popup's window ---

// A text of `size` characters of prose lines.
struct LargeTextScene {
    explicit LargeTextScene(qsizetype size)
        : popup(entries(size))
    { }

    QList<ClipboardEntry> entries(qsizetype size)
    {
        ClipboardEntry text;
        text.id = QUuid::createUuid();
        text.text = asciiText(size);
        textID = text.id;
        return {text};
    }

    QUuid textID;
    PopupScene popup;
};

// The figures of every round, by name; the medians are reported.
struct RoundFigures {
    std::map<std::string, std::vector<double>> values;

    void add(const std::string& step, const bench::GuiBusyClock::Figures& figures)
    {
        values[step + "_busy_ms"].push_back(figures.busyMs);
        values[step + "_stall_ms"].push_back(figures.longestMs);
        values[step + "_settled_ms"].push_back(figures.settledMs);
    }
    void report(benchmark::State& state)
    {
        for (const auto& [name, list] : values)
            state.counters[name] = bench::median(list);
    }
};

// One round: the page opened, find opened, "fo" typed, then the timed "x", then Return; back to the list after.
void largeTextPage(benchmark::State& state, qsizetype size)
{
    LargeTextScene large(size);
    PopupScene& scene = large.popup;
    bench::GuiBusyClock clock;
    RoundFigures figures;
    for (auto _ : state) {
        // What the clock's own ticks cost over a step that does nothing, to read the others against.
        figures.add("idle", clock.measure([] {}, [] { return true; }));
        const long before = bench::residentKilobytes();
        scene.startClock();
        figures.add("open",
            clock.measure([&] { scene.model.notes().openDetail(large.textID); }, [&] { return scene.framed(); }));
        figures.add("find_open",
            clock.measure([&] { scene.key(Qt::Key_F, Qt::ControlModifier); },
                [&] { return scene.root->state().detailFindFocused; }));
        // Each letter has settled once its search has landed and the counter shows the new count.
        const auto typed = [&](int key, const QString& letter) {
            const int searches = scene.searches();
            return clock.measure([&] { scene.key(key, Qt::NoModifier, letter); },
                [&] { return scene.searches() > searches && scene.status(); });
        };
        typed(Qt::Key_F, QStringLiteral("f"));
        typed(Qt::Key_O, QStringLiteral("o"));
        figures.add("keystroke", typed(Qt::Key_X, QStringLiteral("x")));
        figures.add("next_match",
            clock.measure(
                [&] { scene.key(Qt::Key_Return); }, [&] { return scene.status() && scene.status()->current == 1; }));
        figures.values["rss_above_start_MB"].push_back(double(bench::residentKilobytes() - before) / 1024.0);
        figures.values["matches"].push_back(scene.status() ? double(scene.status()->count) : -1);
        // Back to the list, as the user leaves: Escape closes find, the route goes back.
        state.PauseTiming();
        scene.key(Qt::Key_Escape);
        scene.model.layers().setRoute(PopupRoute::list());
        drainMainThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    figures.report(state);
}

// One round: the page opened, edited at the end of its text (letters, a save, a letter more) and left.
void editLargeText(benchmark::State& state, qsizetype size)
{
    LargeTextScene large(size);
    PopupScene& scene = large.popup;
    bench::GuiBusyClock clock;
    RoundFigures figures;
    QString expected = scene.store.entryWithID(large.textID)->text.toString();
    const auto editing = [&] {
        const EditableClipPreview* preview = scene.page->body() ? scene.page->body()->preview() : nullptr;
        return preview && preview->isEditing();
    };
    const auto shown = [&]() -> QString {
        const EditableClipPreview* preview = scene.page->body() ? scene.page->body()->preview() : nullptr;
        const ContentEditorField* field = preview ? preview->preview()->textEditor() : nullptr;
        return field && field->largeView() ? field->largeView()->exactText() : QString();
    };
    const auto stored = [&] { return scene.store.entryWithID(large.textID)->text.toString(); };
    // Read at every tick of the clock: the length alone, never the text.
    const auto storedLength = [&] { return scene.store.entryWithID(large.textID)->text.size(); };
    std::vector<double> letterStalls;
    for (auto _ : state) {
        scene.startClock();
        figures.add("open",
            clock.measure([&] { scene.model.notes().openDetail(large.textID); }, [&] { return scene.framed(); }));
        figures.add("edit_begin", clock.measure([&] { scene.key(Qt::Key_E, Qt::ControlModifier); }, editing));
        const auto typed = [&](QChar letter) {
            expected += letter;
            const auto figure = clock.measure(
                [&] { scene.key(Qt::Key_A + (letter.unicode() - u'a'), Qt::NoModifier, QString(letter)); },
                [&] { return shown().endsWith(letter); });
            figures.add("letter", figure);
            letterStalls.push_back(figure.longestMs);
        };
        for (const QChar letter : QStringLiteral("edits"))
            typed(letter);
        figures.add("save",
            clock.measure([&] { scene.key(Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r")); },
                [&] { return !editing() && storedLength() == expected.size(); }));
        clock.measure([&] { scene.key(Qt::Key_E, Qt::ControlModifier); }, editing);
        typed(u'k');
        // Escape ends editing (which saves), Escape again goes back to the list.
        figures.add("leave",
            clock.measure(
                [&] {
                    scene.key(Qt::Key_Escape);
                    scene.key(Qt::Key_Escape);
                },
                [&] { return scene.model.layers().route().isList() && !editing(); }));
        const QByteArray digest = QCryptographicHash::hash(stored().toUtf8(), QCryptographicHash::Sha256);
        figures.values["stored_exact"].push_back(
            digest == QCryptographicHash::hash(expected.toUtf8(), QCryptographicHash::Sha256) ? 1 : 0);
        state.PauseTiming();
        scene.model.layers().setRoute(PopupRoute::list());
        drainMainThread();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    figures.report(state);
    state.counters["letter_stall_max_ms"] = *std::max_element(letterStalls.begin(), letterStalls.end());
}

void BM_EditLargeText5MB(benchmark::State& state)
{
    editLargeText(state, 5'000'000);
}
BENCHMARK(BM_EditLargeText5MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EditLargeText50MB(benchmark::State& state)
{
    editLargeText(state, 50'000'000);
}
BENCHMARK(BM_EditLargeText50MB)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LargeTextPage5MB(benchmark::State& state)
{
    largeTextPage(state, 5'000'000);
}
BENCHMARK(BM_LargeTextPage5MB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LargeTextPage50MB(benchmark::State& state)
{
    largeTextPage(state, 50'000'000);
}
BENCHMARK(BM_LargeTextPage50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
