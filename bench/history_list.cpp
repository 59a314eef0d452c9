// The popup's history list over 100,000 results, offscreen at 480×600, scale 1, pinned fonts: a repaint of the
// viewport at the top, the middle and the end; one wheel step with its growth check, indicator and anchors; a
// selection move by one row with its partial reload and repaint; the swap of the result list after a keystroke, from
// the published results to the first repaint; and one window growth to 100,000 rows. Each reports its median and
// 99th percentile in milliseconds as counters.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "popup/views/list/HistoryList.h"
#include "popup/views/list/ListCoordinator.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListTableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace tovanel;

namespace {

constexpr qsizetype kResults = 100000;

QList<ClipboardEntry> history()
{
    QList<ClipboardEntry> list;
    list.reserve(kResults);
    double seconds = 700000000.0;
    for (qsizetype i = 0; i < kResults; ++i) {
        ClipboardEntry e;
        e.id = QUuid::createUuid();
        e.text = QStringLiteral("Clip %1: the quick brown fox jumps over the lazy dog").arg(i);
        e.isPinned = i < 5;
        e.createdAt = Timestamp::fromReferenceSeconds(seconds);
        e.copiedAt = e.createdAt;
        if (i % 7 == 0)
            e.note = QStringLiteral("note %1").arg(i);
        seconds -= 60;
        list.append(e);
    }
    return list;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct Scene {
    ClipboardStore store;
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<ContextStore> contexts;
    std::unique_ptr<PopupModel> model;
    std::unique_ptr<QWidget> window;
    HistoryList* list = nullptr;

    Scene()
    {
        store.setEntries(history());
        collections = std::make_unique<CollectionStore>(&store, QList<SmartCollection> {}, nullptr);
        contexts = std::make_unique<ContextStore>(&store, collections.get(), QList<AppContext> {}, nullptr);
        model = std::make_unique<PopupModel>(store, collections.get(), contexts.get());
        model->results().ranking().setBackgroundRunner([](std::function<void()> job) { job(); });
        window = std::make_unique<QWidget>();
        window->resize(480, 600);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        list = new HistoryList(model.get(), true, window.get());
        layout->addWidget(list);
        window->show();
        list->follow(nullptr);
        settle();
    }
    ListTableView* view() const { return list->listView(); }
    ListCoordinator* coordinator() const { return list->coordinator(); }
    // Grows the window to every result (a keyboard move to the last item).
    void growToAll()
    {
        model->selection().setSelectedID(model->results().filteredEntries().last().id);
        model->selection().setWantsScrollToSelection(true);
        list->refreshNow();
        settle();
    }
};

Scene& scene()
{
    // Never destroyed: its widgets cannot outlive the application object, which main destroys before statics go.
    static Scene* const s = new Scene;
    return *s;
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

void BM_RepaintAt(benchmark::State& state)
{
    Scene& s = scene();
    s.growToAll();
    QScrollBar* bar = s.view()->verticalScrollBar();
    const int where = static_cast<int>(state.range(0));
    bar->setValue(where == 0 ? 0 : where == 1 ? bar->maximum() / 2 : bar->maximum());
    settle();
    timed(state, [&] { s.view()->viewport()->repaint(); });
}
BENCHMARK(BM_RepaintAt)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WheelStep(benchmark::State& state)
{
    Scene& s = scene();
    s.model->selection().setSelectedID(s.model->results().filteredEntries().at(0).id);
    s.list->refreshNow();
    s.view()->verticalScrollBar()->setValue(0);
    settle();
    int direction = -120;
    int steps = 0;
    timed(state, [&] {
        // Down a few hundred steps, then back up, so the growth check meets the window's end on the way.
        if (++steps % 400 == 0)
            direction = -direction;
        const QPointF at(200, 300);
        QWheelEvent wheel(at, s.view()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, direction), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(s.view()->viewport(), &wheel);
        s.view()->viewport()->repaint();
    });
}
BENCHMARK(BM_WheelStep)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SelectionMove(benchmark::State& state)
{
    Scene& s = scene();
    s.view()->verticalScrollBar()->setValue(0);
    settle();
    qsizetype position = 3;
    timed(state, [&] {
        position = position == 12 ? 3 : position + 1;
        s.model->selection().setSelectedID(s.model->results().filteredEntries().at(position).id);
        s.list->refreshNow();
        // Only the refreshed rows are dirty: the paint covers them alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_SelectionMove)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ResultSwap(benchmark::State& state)
{
    Scene& s = scene();
    ListInputs in = s.coordinator()->inputs();
    const PopupRows all = in.filtered;
    std::vector<int> odd;
    for (int i = 1; i < kResults; i += 2)
        odd.push_back(i);
    const PopupRows narrowed(all.source(), odd);
    bool flip = false;
    timed(state, [&] {
        flip = !flip;
        in.filtered = flip ? narrowed : all;
        in.activeQuery = flip ? QStringLiteral("clip") : QString();
        in.resultsEpoch += 1;
        s.coordinator()->update(in);
        s.view()->viewport()->repaint();
    });
}
BENCHMARK(BM_ResultSwap)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowGrowthTo100k(benchmark::State& state)
{
    Scene& s = scene();
    ListInputs in = s.coordinator()->inputs();
    in.filtered = s.model->results().filteredEntries();
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        in.epoch += 1; // the window starts over at 3,000
        in.wantsScroll = false;
        s.coordinator()->update(in);
        s.coordinator()->growWindow(45000); // 48,000 rows
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        s.coordinator()->growWindow(kResults - 1);
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000.0);
    }
    state.counters["rows"] = static_cast<double>(s.coordinator()->rowModel()->rowCount());
    report(state, ms);
}
BENCHMARK(BM_WindowGrowthTo100k)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
