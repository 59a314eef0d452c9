// A key press in the popup turned into an action, over a 100,000-item history: the Down key delivered to the shown
// panel's window, through the root view's key monitor (the key state taken afresh, the chord resolved against the
// bindings, the pending search committed) to the model's moved selection. The list's repaint is not included: the
// event loop runs between presses, outside the measured time. Counters: median_ms and max_ms.
//
// BM_FirstKeyAfterNewHistory presses the key once after each new list (as the launch's adopted rows, or a restore,
// give it), once the event loop and the pool have run (as the time from the rows to the user's first key lets
// them), with the 1,001st row selected, which the key's state asks the history for: that lookup must not fill a
// position hash of the 100,000 items on the GUI thread (10 to 14 ms), which the pool builds ahead. Target: within 1 ms
// of BM_DownKeyToMovedSelection. BM_PositionIndexBuild is that build on a pool thread's terms (one thread, 100,000
// items).

#include "history/ClipboardStore.h"
#include "history/HistoryIDIndex.h"
#include "platform/ConcurrentPool.h"
#include "platform/HeapRelease.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"
#include "support/Medians.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace tovanel;

namespace {

constexpr int kItemCount = 100'000;

struct Fixture {
    Fixture()
    {
        QList<ClipboardEntry> entries;
        entries.reserve(kItemCount);
        double seconds = 700'000'000.0;
        for (int index = 0; index < kItemCount; ++index) {
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            entry.text = QStringLiteral("clip %1 with some words to search through").arg(index);
            entry.isPinned = index < 50;
            entry.createdAt = Timestamp::fromReferenceSeconds(seconds -= 1.0);
            entry.copiedAt = entry.createdAt;
            entries.append(entry);
        }
        store.setEntries(std::move(entries));
        root = new PopupRootView(model, settings, nullptr, {});
        panel = std::make_unique<PopupPanel>(root);
        panel->show();
        panel->activateWindow();
        QApplication::setActiveWindow(panel.get());
        drainMainThread();
    }

    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore store;
    PopupModel model {store, nullptr, nullptr};
    PopupRootView* root = nullptr;
    std::unique_ptr<PopupPanel> panel;
};

std::unique_ptr<Fixture> g_fixture;

Fixture& fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// One press of Down on the shown panel's window, timed to the moved selection (the iteration's time); the release and
// the list's repaint and refresh follow, not measured. Its milliseconds.
double pressDown(benchmark::State& state, Fixture& f)
{
    const std::optional<QUuid> before = f.model.selection().selectedID();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QElapsedTimer timer;
    timer.start();
    QApplication::sendEvent(f.panel->windowHandle(), &down);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (f.model.selection().selectedID() == before)
        state.SkipWithError("the selection did not move");
    state.SetIterationTime(elapsed / 1000.0);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(f.panel->windowHandle(), &up);
    QCoreApplication::processEvents();
    return elapsed;
}

void reportMilliseconds(benchmark::State& state, const std::vector<double>& milliseconds)
{
    state.counters["median_ms"] = bench::median(milliseconds);
    state.counters["max_ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
}

void BM_DownKeyToMovedSelection(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        if (f.model.selection().selectedEntry()
            && f.model.selection().selectedEntry()->text.startsWith(QStringLiteral("clip 9")))
            f.model.selection().selectFirstEntry();
        milliseconds.push_back(pressDown(state, f));
    }
    reportMilliseconds(state, milliseconds);
}

void BM_FirstKeyAfterNewHistory(benchmark::State& state)
{
    Fixture& f = fixture();
    const SharedEntryList list = f.store.entries();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        // A new list of the same items: every position is to be found again.
        f.store.setEntries(SharedEntryList(list.toList()));
        ConcurrentPool::shared().drain();
        drainMainThread();
        QCoreApplication::processEvents();
        // Below the first rows, where the key's state asks the history for the selected item.
        f.model.selection().setSelectedID(list[1000].id);
        QCoreApplication::processEvents();
        milliseconds.push_back(pressDown(state, f));
    }
    reportMilliseconds(state, milliseconds);
}

void BM_PositionIndexBuild(benchmark::State& state)
{
    const SharedEntryList& list = fixture().store.entries();
    for (auto _ : state) {
        HistoryIDIndex::Positions positions = HistoryIDIndex::positionsOf(list);
        benchmark::DoNotOptimize(positions);
    }
}

} // namespace

BENCHMARK(BM_DownKeyToMovedSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_FirstKeyAfterNewHistory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_PositionIndexBuild)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    tovanel::keepLargeBuffersMapped(); // the allocator the application runs with
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture.reset(); // the widgets go before the application
    return 0;
}
