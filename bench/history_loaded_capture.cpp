// The first captures after a large history was loaded: each one goes in at the front of the loaded list. Compares a
// list laid out as the start-up load lays it out (room in front for as many items as it holds) with a plain list of
// the same items, which must move every item into a new allocation at the first capture. A third case keeps the
// popup open on a query that matches no item, reading its rows after every capture as the view does: its empty
// result must not hold the history's list, or every capture copies all of it. A fourth case lists every item once and
// hides the popup: its frozen rows must not hold the history's list then, or the first capture after the hide copies
// it on the GUI thread.
//
// Counters: first_us is the first capture's main-thread time, max_us the longest of all, median_us the median.

#include "clipboard/ClipboardClassifier.h"
#include "clipboard/ClipboardEntryList.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "platform/HeapRelease.h"
#include "popup/model/PopupModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace tovanel;

namespace {

constexpr qsizetype kLoadedCount = 100000;
constexpr int kCaptureCount = 2000;

ClipboardEntry textEntry(qsizetype index, Timestamp copiedAt)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.text = QStringLiteral("loaded item %1 with a line of text of ordinary length for a copy").arg(index);
    entry.createdAt = copiedAt;
    entry.copiedAt = copiedAt;
    entry.sourceApp = QStringLiteral("Editor");
    return entry;
}

void BM_CapturesIntoLoadedHistory(benchmark::State& state)
{
    const bool roomInFront = state.range(0) != 0;
    const bool popupShowsNothing = state.range(0) == 2;
    const bool popupShowedEverything = state.range(0) == 3;
    for (auto _ : state) {
        const Timestamp now = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
        QList<ClipboardEntry> loaded
            = roomInFront ? entryListWithRoomInFront(kLoadedCount) : QList<ClipboardEntry>(kLoadedCount);
        for (qsizetype i = 0; i < kLoadedCount; ++i) {
            loaded[i] = textEntry(i, now.addingSeconds(-10.0 - static_cast<double>(i)));
        }
        ClipboardStore store;
        store.adoptLoadedEntries(std::move(loaded));
        store.backups().markRestoreReady();
        std::unique_ptr<CollectionStore> collections;
        std::unique_ptr<ContextStore> contexts;
        std::unique_ptr<PopupModel> popup;
        // The view reads the rows after each change; the ranking runs inline and lands with the next events.
        const auto showRows = [&popup] {
            (void)popup->results().filteredEntries();
            QCoreApplication::processEvents();
            return popup->results().filteredEntries().size();
        };
        if (popupShowsNothing || popupShowedEverything) {
            collections = std::make_unique<CollectionStore>(&store, QList<SmartCollection> {}, nullptr);
            contexts = std::make_unique<ContextStore>(&store, collections.get(), QList<AppContext> {}, nullptr);
            popup = std::make_unique<PopupModel>(store, collections.get(), contexts.get());
            popup->results().ranking().setBackgroundRunner([](std::function<void()> job) { job(); });
            const QString query = popupShowsNothing ? QStringLiteral("no item holds these words") : QString();
            popup->search().setQuery(query);
            popup->commitDebouncedQuery(query);
            if (popupShowedEverything) {
                if (showRows() != kLoadedCount) {
                    state.SkipWithError("the popup did not list every item");
                    return;
                }
                popup->suspendUI();
                QCoreApplication::processEvents(); // the hide's turn of the event loop ends before the next copy
            } else if (showRows() != 0) {
                state.SkipWithError("the query matched an item");
                return;
            }
        }

        std::vector<double> micros;
        micros.reserve(kCaptureCount);
        for (int i = 0; i < kCaptureCount; ++i) {
            const ClipboardEntry captured = textEntry(-i, now.addingSeconds(0.001 * i));
            QElapsedTimer timer;
            timer.start();
            store.mirrorStoredCapture(captured, captured.copiedAt);
            micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
            if (popupShowsNothing)
                showRows();
        }
        state.counters["first_us"] = micros.front();
        std::sort(micros.begin(), micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["max_us"] = micros.back();
    }
    state.SetLabel(popupShowedEverything ? "room in front, popup hidden after listing every item"
            : popupShowsNothing          ? "room in front, popup open showing no rows"
            : roomInFront                ? "loaded with room in front"
                                         : "plain loaded list");
}

BENCHMARK(BM_CapturesIntoLoadedHistory)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    tovanel::keepLargeBuffersMapped(); // the allocator the application runs with
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
