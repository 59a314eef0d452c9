// A clipboard owner that offers 30,000 made-up types. Two figures:
// - Pasteboard::types() over one item of 30,000 types (a pasteboard that does not cap them), on the GUI thread.
//   Target: under 10 ms of CPU, linear in the count (a set of the types seen). A poll reads the types several times
//   and a GUI thread stall of 50 ms is one a user notices; the X11 pasteboard hands the GUI thread at most 256 types
//   per copy anyway.
// - Capture beside a crowded owner: the X11 pasteboard holds the crowded copy (read and settled), then another
//   application copies one text; the time from its claim of the clipboard to the text being readable on the GUI
//   thread. Target: under 50 ms, a quarter of the 200 ms a user would notice. Counter: the time the crowded copy took
//   to be read once its owner had the clipboard (targets, the 256 considered, their read-ahead), for comparison.
// Needs an X display: run inside scripts/with-desktop.sh.

// clang-format off
#include <benchmark/benchmark.h>

#include "platform/PasteboardTypes.h"
#include "platform/linux/X11Pasteboard.h"
#include "platform/testing/FakePasteboard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include "../tests/platform/linux/ScriptedClipboardOwner.h"
// clang-format on

using namespace tovanel;

namespace {

constexpr int kOfferedTypes = 30000;

QList<std::pair<QByteArray, QByteArray>> crowdedOffer()
{
    QList<std::pair<QByteArray, QByteArray>> targets;
    for (int index = 0; index < kOfferedTypes; ++index) {
        targets.append({"application/x-made-up-" + QByteArray::number(index), "junk"});
    }
    targets.append({QByteArray("UTF8_STRING"), QByteArray("crowded")});
    return targets;
}

bool pumpUntil(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        QThread::usleep(200);
    }
    return true;
}

void BM_PasteboardTypesOf30000(benchmark::State& state)
{
    FakePasteboard pasteboard;
    PasteboardItemData item;
    for (int index = 0; index < kOfferedTypes; ++index) {
        item.append({QStringLiteral("application/x-made-up-%1").arg(index), QByteArray("junk")});
    }
    pasteboard.simulateCopy(item);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pasteboard.types());
    }
}
BENCHMARK(BM_PasteboardTypesOf30000)->Unit(benchmark::kMillisecond);

void BM_CaptureBesideACrowdedOwner(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display");
        return;
    }
    const QString text(pasteboard_type::kString);
    X11Pasteboard pasteboard;
    pumpUntil([] { return false; }, 50);
    double crowdedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testing::ScriptedOwner crowded(crowdedOffer());
        X11Connection crowdedConnection(QByteArray(), QStringLiteral("crowded"));
        const qint64 before = pasteboard.changeCount();
        crowdedConnection.start(&crowded); // returns once it owns the clipboard
        QElapsedTimer crowdedTimer;
        crowdedTimer.start();
        if (!pumpUntil([&] { return pasteboard.changeCount() > before && pasteboard.data(text).ok(); })) {
            state.SkipWithError("the crowded copy was not read");
            return;
        }
        crowdedMs += static_cast<double>(crowdedTimer.nsecsElapsed()) / 1e6;
        const qint64 crowdedCount = pasteboard.changeCount();
        testing::ScriptedOwner normal({{"UTF8_STRING", "normal"}});
        X11Connection normalConnection(QByteArray(), QStringLiteral("normal"));
        state.ResumeTiming();

        normalConnection.start(&normal);
        if (!pumpUntil([&] {
                return pasteboard.changeCount() > crowdedCount && pasteboard.data(text).ok()
                    && pasteboard.data(text).value() == "normal";
            })) {
            state.SkipWithError("the normal copy was not read");
            return;
        }

        state.PauseTiming();
        normalConnection.stop();
        crowdedConnection.stop();
        state.ResumeTiming();
    }
    state.counters["crowded_copy_ms"] = benchmark::Counter(crowdedMs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CaptureBesideACrowdedOwner)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
