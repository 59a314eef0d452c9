// The first show of the popup over a 10,000-item history, with and without the panel built ahead at start-up, each
// with its target and why:
// - a prewarmed panel (made, sized, laid out and its model suspended while nothing was timed, as the end of the
//   start-up does) shown to its first frame: under 16 ms, one 60 Hz frame, as a repeat show already is: the first
//   hot-key press should feel like every later one;
// - the cold build beside it (the root view and the panel made, sized, laid out and shown to the first frame):
//   reported for comparison; the difference is why the prewarm exists.
// Counters: median_ms.
// Offscreen by default; with TOVANEL_BENCH_PLATFORM=xcb under scripts/with-desktop.sh the first frame is the real one
// of the X server: the panel's window mapped by the window manager, exposed and painted (offscreen makes no native
// window, so only there does the figure include what showing a window costs on the desktop). Run each figure in a
// process of its own (--benchmark_filter), so that neither inherits the other's warmed caches.

#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QPixmap>
#include <QWindow>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace tovanel;

namespace {

constexpr int kItemCount = 10'000;

struct History {
    History()
    {
        QList<ClipboardEntry> entries;
        entries.reserve(kItemCount);
        double seconds = 700'000'000.0;
        for (int index = 0; index < kItemCount; ++index) {
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            entry.text = QStringLiteral("clip %1 with some words to show in the list").arg(index);
            entry.isPinned = index < 20;
            entry.createdAt = Timestamp::fromReferenceSeconds(seconds -= 1.0);
            entry.copiedAt = entry.createdAt;
            entries.append(entry);
        }
        store.setEntries(std::move(entries));
    }

    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore store;
    PopupModel model {store, nullptr, nullptr};
};

History& history()
{
    static History* shared = new History;
    return *shared;
}

std::unique_ptr<PopupPanel> buildPanel(History& h)
{
    auto panel = std::make_unique<PopupPanel>(new PopupRootView(h.model, h.settings, nullptr, {}));
    panel->resize(620, 440);
    panel->ensurePolished();
    if (panel->layout())
        panel->layout()->activate();
    return panel;
}

// Notes the panel's first paint.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget& widget) { widget.installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

void showToFirstFrame(History& h, PopupPanel& panel)
{
    h.model.resumeUI();
    h.model.prepareForShow(false);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        panel.show();
        QApplication::processEvents();
        QPixmap frame = panel.grab();
        benchmark::DoNotOptimize(frame);
        return;
    }
    // On a real display: until the window is exposed and the panel has painted into it.
    FirstPaint painted(panel);
    panel.show();
    QElapsedTimer limit;
    limit.start();
    while (!(painted.seen && panel.windowHandle() && panel.windowHandle()->isExposed()) && limit.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    panel.removeEventFilter(&painted);
}

void report(benchmark::State& state, std::vector<double>& milliseconds)
{
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty())
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

void BM_PrewarmedFirstShowToFirstFrame(benchmark::State& state)
{
    History& h = history();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<PopupPanel> panel = buildPanel(h);
        // The presenter's panel has its native window from the start (unmapped), as here.
        panel->winId();
        h.model.suspendUI();
        drainMainThread();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        showToFirstFrame(h, *panel);
        milliseconds.push_back(timer.nsecsElapsed() / 1e6);
        state.PauseTiming();
        panel->hide();
        h.model.suspendUI();
        panel.reset();
        drainMainThread();
        state.ResumeTiming();
    }
    report(state, milliseconds);
}
BENCHMARK(BM_PrewarmedFirstShowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ColdFirstShowToFirstFrame(benchmark::State& state)
{
    History& h = history();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<PopupPanel> panel = buildPanel(h);
        showToFirstFrame(h, *panel);
        milliseconds.push_back(timer.nsecsElapsed() / 1e6);
        state.PauseTiming();
        panel->hide();
        h.model.suspendUI();
        panel.reset();
        drainMainThread();
        state.ResumeTiming();
    }
    report(state, milliseconds);
}
BENCHMARK(BM_ColdFirstShowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
