// The first captures after a large history was loaded: each one goes in at the front of the loaded list. Compares a
// list laid out as the start-up load lays it out (room in front for as many items as it holds) with a plain list of
// the same items, which must move every item into a new allocation at the first capture.
//
// Counters: first_us is the first capture's main-thread time, max_us the longest of all, median_us the median.

#include "clipboard/ClipboardClassifier.h"
#include "clipboard/ClipboardEntryList.h"
#include "history/ClipboardStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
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
    for (auto _ : state) {
        const Timestamp now = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
        QList<ClipboardEntry> loaded
            = roomInFront ? entryListWithRoomInFront(kLoadedCount) : QList<ClipboardEntry>(kLoadedCount);
        for (qsizetype i = 0; i < kLoadedCount; ++i) {
            loaded[i] = textEntry(i, now.addingSeconds(-10.0 - static_cast<double>(i)));
        }
        ClipboardStore store;
        store.adoptLoadedEntries(std::move(loaded));
        store.markRestoreReady();

        std::vector<double> micros;
        micros.reserve(kCaptureCount);
        for (int i = 0; i < kCaptureCount; ++i) {
            const ClipboardEntry captured = textEntry(-i, now.addingSeconds(0.001 * i));
            QElapsedTimer timer;
            timer.start();
            store.mirrorStoredCapture(captured, captured.copiedAt);
            micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        }
        state.counters["first_us"] = micros.front();
        std::sort(micros.begin(), micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["max_us"] = micros.back();
    }
    state.SetLabel(roomInFront ? "loaded with room in front" : "plain loaded list");
}

BENCHMARK(BM_CapturesIntoLoadedHistory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
