// Captures while the popup is shown over a large history: the history list view (offscreen, 480×600) follows the
// popup model, and each capture is timed on the GUI thread from the store's change until the rows hold the new item
// (or the query's rows are settled) and the list has repainted. The time is the GUI thread's own processor time, so
// a ranking that runs on the pool while the GUI thread waits does not count; one that runs on the GUI thread does.
//
// Target: under 2 ms a capture at 10,000 and at 100,000 items, idle or typed into. Why: one copy every 20 ms must
// leave the GUI thread 90 % idle, or copies pile up in the pasteboard's queue and are given up.
//
// Cases (second argument): 0 the popup idle (no query), 1 a query the captured copies match, 2 a query they cannot
// match. Third argument: the pinned items at the top. With 20, a captured row lands below the visible area; with none
// (most users' history), it appears at the top of the list and every visible row moves down. Counters: median_ms,
// p95_ms, p99_ms and max_ms over the captures of the run, worst_at (which capture, from 0, took max_ms: the first one
// points at work done once for the settled rows) and rows (the shown rows at the end).

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/ConcurrentPool.h"
#include "popup/model/PopupModel.h"
#include "popup/views/list/HistoryList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

using namespace tovanel;

namespace {

constexpr int kCaptures = 300;

const QStringList& words()
{
    static const QStringList list = QStringLiteral(
        "meeting invoice project deadline thanks regards const return function struct class import export "
        "default async await string number null self lambda select from where join water long little very after "
        "called just where most know people made over down only way find use may")
                                        .split(QLatin1Char(' '));
    return list;
}

QString sentence(std::mt19937& random, int wordCount)
{
    QString text;
    for (int i = 0; i < wordCount; ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += words()[static_cast<qsizetype>(random() % words().size())];
    }
    return text;
}

QList<ClipboardEntry> history(qsizetype count, int pinned)
{
    std::mt19937 random(4242);
    QList<ClipboardEntry> list;
    list.reserve(count);
    double seconds = 790'000'000.0;
    for (qsizetype i = 0; i < count; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.text = sentence(random, 4 + static_cast<int>(random() % 20));
        entry.isPinned = i < pinned;
        seconds -= 30;
        entry.createdAt = Timestamp::fromReferenceSeconds(seconds);
        entry.copiedAt = entry.createdAt;
        entry.sourceApp = QStringLiteral("Editor");
        if (i % 13 == 0)
            entry.note = sentence(random, 3);
        list.append(entry);
    }
    return list;
}

double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Scene {
    ClipboardStore store;
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<ContextStore> contexts;
    std::unique_ptr<PopupModel> model;
    std::unique_ptr<QWidget> window;
    HistoryList* list = nullptr;

    Scene(qsizetype count, int pinned)
    {
        store.setEntries(history(count, pinned));
        collections = std::make_unique<CollectionStore>(&store, QList<SmartCollection> {}, nullptr);
        contexts = std::make_unique<ContextStore>(&store, collections.get(), QList<AppContext> {}, nullptr);
        model = std::make_unique<PopupModel>(store, collections.get(), contexts.get());
        window = std::make_unique<QWidget>();
        window->resize(480, 600);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        list = new HistoryList(model.get(), true, window.get());
        layout->addWidget(list);
        window->show();
        list->follow(nullptr);
    }

    // Spins the event loop until the rows are those of the store's version and the list has had its turn.
    void settle()
    {
        for (;;) {
            (void)model->results().filteredEntries();
            const auto& key = model->results().filteredCacheKey();
            if (key && key->version == store.version() && !model->results().ranking().asyncFilterRunning())
                break;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

void BM_CaptureIntoShownResults(benchmark::State& state)
{
    const qsizetype count = state.range(0);
    const int mode = static_cast<int>(state.range(1));
    const int pinned = static_cast<int>(state.range(2));
    for (auto _ : state) {
        Scene scene(count, pinned);
        const QString query = mode == 0 ? QString() : QStringLiteral("deadline");
        scene.model->search().setQuery(query);
        scene.model->commitDebouncedQuery(query);
        scene.settle();
        // The shown rows settle as they do on screen: the index a capture's update uses is built ahead.
        scene.model->results().scheduleIndexBuild(true);
        ConcurrentPool::shared().drain();
        QCoreApplication::processEvents();
        scene.settle();

        std::mt19937 random(99);
        const Timestamp start = scene.store.entries().at(pinned).copiedAt;
        std::vector<double> ms;
        ms.reserve(kCaptures);
        for (int i = 0; i < kCaptures; ++i) {
            ClipboardEntry copy;
            copy.id = QUuid::createUuid();
            copy.text = (mode == 2 ? QStringLiteral("copied %1 ") : QStringLiteral("copied %1 deadline ")).arg(i)
                + sentence(random, 6).remove(QStringLiteral("deadline"));
            copy.createdAt = start.addingSeconds(1.0 + i);
            copy.copiedAt = copy.createdAt;
            copy.sourceApp = QStringLiteral("Terminal");
            const double before = threadMilliseconds();
            scene.store.mirrorStoredCapture(copy, copy.copiedAt);
            scene.settle();
            ms.push_back(threadMilliseconds() - before);
        }
        state.counters["worst_at"] = static_cast<double>(std::max_element(ms.begin(), ms.end()) - ms.begin());
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
        state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
        state.counters["max_ms"] = ms.back();
        state.counters["rows"] = static_cast<double>(scene.model->results().filteredEntries().size());
    }
    const QString label = QString::fromLatin1(mode == 0 ? "idle"
                                  : mode == 1           ? "typed, copies match"
                                                        : "typed, copies cannot match")
        + (pinned == 0 ? QStringLiteral(", no pinned items") : QStringLiteral(", %1 pinned").arg(pinned));
    state.SetLabel(label.toStdString());
}

BENCHMARK(BM_CaptureIntoShownResults)
    ->ArgsProduct({{10'000, 100'000}, {0, 1, 2}, {20}})
    ->ArgsProduct({{10'000, 100'000}, {0, 1}, {0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
