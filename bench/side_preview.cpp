// The side preview's costs, each with its target and why:
// - from the end of the 0.3 s wait to the card's first painted frame, for the largest text card (14 wrapped lines of
//   2000 characters with a match, a note, the footer): under 16 ms (the card appears within one frame of its rest);
// - one frame of the slide: under 4 ms (it moves one window and repaints nothing of the card);
// - building the card for a 5 MB text: under 5 ms (the text window reads a bounded head, never the whole text);
// - while a poster frame or picture loads for the card the GUI thread is never blocked over 8 ms (decoding and the
//   bound to 960 pixels happen on the pool): the thread's own time in one event-loop turn, apart for the card's first
//   frame (first_paint_ms) and for the turns while the picture loads, lands and cross-fades in
//   (landing_max_turn_ms); max_turn_ms is the larger. landing_max_wall_ms adds what other load on the machine took
//   from the thread. Fonts are loaded once before, as in a running application.

#include "../tests/ui/images/MovieFixture.h"
#include "app/windows/SidePreviewCard.h"
#include "app/windows/SidePreviewController.h"
#include "app/windows/SidePreviewPanel.h"
#include "popup/views/PaintedEdgeProbe.h"
#include "ui/images/FileContentPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <ctime>

using namespace tovanel;

namespace {

ClipboardEntry entryOf(ClipboardContentType kind, const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    entry.sourceApp = QStringLiteral("Text Editor");
    return entry;
}

// Long lines that wrap, a match deep inside, and a note: the card at its fullest.
ClipboardEntry largestTextEntry()
{
    QStringList lines;
    for (int i = 0; i < 400; ++i) {
        lines.append(QStringLiteral("%1 the quick brown fox jumps over the lazy dog while the needle waits further "
                                    "down in the text, line after line")
                         .arg(i));
    }
    ClipboardEntry entry = entryOf(ClipboardContentType::Text, lines.join(QLatin1Char('\n')));
    entry.note = QStringLiteral("A note long enough to take its three lines in the card's note section, and then "
                                "some more words so that it wraps.");
    return entry;
}

void BM_RestToFirstFrame(benchmark::State& state)
{
    QWidget popup;
    popup.setGeometry(0, 40, 380, 560);
    popup.show();
    QApplication::processEvents();
    PopupPaintedEdge::setPaintedRect(std::nullopt);
    SidePreviewController controller({[] { return true; }, {}, [] { return true; }, [] { return false; }});
    SidePreviewCardInputs inputs;
    inputs.entry = largestTextEntry();
    inputs.query = QStringLiteral("needle");
    QImage frame(600, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A new item each time: nothing of the previous card is reused.
        inputs.entry.id = QUuid::createUuid();
        controller.show(&popup, 200, false, inputs);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        controller.panel()->render(&painter);
    }
    controller.hide(false);
}

void BM_SlideFrame(benchmark::State& state)
{
    QWidget popup;
    popup.setGeometry(0, 40, 380, 560);
    popup.show();
    QApplication::processEvents();
    SidePreviewController controller({[] { return true; }, {}, [] { return true; }, [] { return false; }});
    SidePreviewCardInputs inputs;
    inputs.entry = largestTextEntry();
    controller.show(&popup, 200, false, inputs);
    QApplication::processEvents();
    SidePreviewPanel* panel = controller.panel();
    int step = 0;
    for (auto _ : state) {
        panel->move(panel->x() + (step++ % 2 ? 1 : -1), panel->y());
        QApplication::processEvents();
    }
    controller.hide(false);
}

void BM_CardForFiveMegabyteText(benchmark::State& state)
{
    QString text;
    text.reserve(5 * 1024 * 1024);
    while (text.size() < 5 * 1024 * 1024)
        text += QStringLiteral("A line of a very large paste, repeated until it weighs five megabytes.\n");
    const ClipboardEntry entry = entryOf(ClipboardContentType::Text, text);
    SidePreviewCard card(true);
    SidePreviewCardInputs inputs;
    inputs.entry = entry;
    for (auto _ : state)
        card.setInputs(inputs);
}

// The GUI thread's own time (CPU time of the thread, in ms) spent in one call; the wall time beside it also counts
// what the machine's other load takes from the thread.
template<typename F> std::pair<double, double> turnCost(F&& work)
{
    timespec cpuBefore {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuBefore);
    QElapsedTimer wall;
    wall.start();
    work();
    timespec cpuAfter {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuAfter);
    const double cpu
        = double(cpuAfter.tv_sec - cpuBefore.tv_sec) * 1e3 + double(cpuAfter.tv_nsec - cpuBefore.tv_nsec) / 1e6;
    return {cpu, double(wall.nsecsElapsed()) / 1e6};
}

void BM_GuiThreadWhilePosterFrameLoads(benchmark::State& state)
{
    QTemporaryDir dir;
    // The application has drawn its popup long before a card shows: fonts and styles are loaded once here first.
    {
        SidePreviewCard warm(true);
        SidePreviewCardInputs inputs;
        inputs.entry = entryOf(ClipboardContentType::File, dir.filePath(QStringLiteral("warm.mp4")));
        warm.setInputs(inputs);
        warm.show();
        QApplication::processEvents();
    }
    double firstPaint = 0;
    double landing = 0;
    double landingWall = 0;
    int round = 0;
    for (auto _ : state) {
        // Files of new names each round, so the preview cache has nothing yet.
        const QString movie = dir.filePath(QStringLiteral("clip-%1.mp4").arg(round));
        testing::writeMovie(
            movie, QSize(1280, 720), 5, 25, [](double t) { return QColor::fromHsv(int(t * 40) % 360, 160, 200); });
        const QString picture = dir.filePath(QStringLiteral("photo-%1.png").arg(round));
        QImage large(4000, 3000, QImage::Format_RGB32);
        large.fill(QColor::fromHsv(round * 40 % 360, 120, 200));
        large.save(picture);
        ++round;
        for (const QString& path : {movie, picture}) {
            SidePreviewCard card(true);
            SidePreviewCardInputs inputs;
            inputs.entry = entryOf(ClipboardContentType::File, path);
            // The card's first frame: the turn that builds, shows and paints it (the picture's load starts there).
            firstPaint = std::max(firstPaint, turnCost([&] {
                card.setInputs(inputs);
                card.show();
                QApplication::processEvents();
            }).first);
            // Then every turn until the picture has landed and its cross-fade has run out.
            QElapsedTimer clock;
            clock.start();
            qint64 landedAt = -1;
            while (clock.elapsed() < 5000 && (landedAt < 0 || clock.elapsed() < landedAt + 400)) {
                const auto [cpu, wall] = turnCost([] { QApplication::processEvents(QEventLoop::AllEvents, 1); });
                landing = std::max(landing, cpu);
                landingWall = std::max(landingWall, wall);
                if (landedAt < 0 && card.mediaPreview() && card.mediaPreview()->showsSuccess())
                    landedAt = clock.elapsed();
            }
        }
    }
    state.counters["first_paint_ms"] = firstPaint;
    state.counters["landing_max_turn_ms"] = landing;
    state.counters["max_turn_ms"] = std::max(firstPaint, landing);
    state.counters["landing_max_wall_ms"] = landingWall;
}

BENCHMARK(BM_RestToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlideFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardForFiveMegabyteText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuiThreadWhilePosterFrameLoads)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
