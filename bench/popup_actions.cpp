// The popup's actions at scale, over the real stores and popup model in memory and a clipboard that keeps what is
// written in memory.
//
// - BM_SelectAllPlainCopy: 100,000 text items, mark-all, then copy as plain text: from the command until its toast,
//   every item marked used (with and without moving them to the top). Counters: median_ms and max_ms of the command,
//   write_ms (the clipboard write alone) and join_ms (joining the 100,000 texts alone, timed apart).
// - BM_OpenCollectionsMenu: opening the collections menu with 300 collections and a paste target at 20,000 history
//   items, whose target-row count is computed at once. Counters: median_ms, max_ms.
// - BM_DeferredTargetCount: at 100,000 items the count comes on the next turn of the event loop; the time of that
//   turn. Counters: median_ms, max_ms.

#include "clipboard/EntryTexts.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/ConcurrentPool.h"
#include "platform/HeapRelease.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/actions/PopupActions.h"
#include "settings/AppSettings.h"
#include "support/BenchActionsHost.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace tovanel;

namespace {

// Times three popup commands through the same objects: a Fixture fills the stores, connects the
// popup model to them and drives PopupActions through a bench host. Each benchmark resets the
// popup state outside its timer, runs one command or waits for its result, then hands the elapsed
// time to the library and keeps it for the median and maximum. This app is both the paste target
// and the source of a third of the items, so the target-row count has rows to find.
const PasteTargetApp kEditor {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};

using BenchHost = bench::BenchActionsHost;

// Entries go from newest to oldest, one second apart. Every third one, starting with item 0, has
// kEditor as its source: 6,667 of 20,000, or 33,334 of 100,000.
QList<ClipboardEntry> textItems(int count)
{
    QList<ClipboardEntry> entries;
    entries.reserve(count);
    double seconds = 700000000.0;
    for (int i = 0; i < count; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.kind = ClipboardContentType::Text;
        entry.text = QStringLiteral("Line %1 of the meeting notes, with a few words more to make it realistic").arg(i);
        entry.createdAt = Timestamp::fromReferenceSeconds(seconds);
        entry.copiedAt = entry.createdAt;
        if (i % 3 == 0) {
            entry.sourceAppBundleID = kEditor.bundleID;
            entry.sourceApp = kEditor.name;
        }
        seconds -= 1.0;
        entries.append(std::move(entry));
    }
    return entries;
}

QList<SmartCollection> collections(int count)
{
    QList<SmartCollection> list;
    for (int i = 0; i < count; ++i) {
        SmartCollection collection;
        collection.id = QUuid::createUuid();
        collection.name = QStringLiteral("Collection %1").arg(i);
        collection.kind = CollectionKind::manual;
        list.append(collection);
    }
    return list;
}

// Declaration order matters: later members are given references or pointers to earlier ones, so
// they must be built after them and destroyed before them. The constructor body runs once all of
// them exist, so the items reach a history that the model is already connected to.
struct Fixture {
    explicit Fixture(int items)
    {
        history.setEntries(textItems(items));
        settings.setDismissAfterCopy(false);
        host.tracker.setTarget(kEditor);
        model.selection().setSelectedID(model.selection().defaultSelectionID());
    }

    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore history;
    CollectionStore collectionStore {&history, collections(300), nullptr};
    ContextStore contexts {&history, &collectionStore, {}, nullptr};
    PopupModel model {history, &collectionStore, &contexts};
    BenchHost host {model, settings};
    PopupActions actions {host};
};

// Takes a copy, so that sorting leaves the caller's list in run order. Needs at least one value.
// The median is the element at size / 2: the eighth smallest of 15, and of 100 the upper of the
// two in the middle.
void report(benchmark::State& state, std::vector<double> milliseconds)
{
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["max_ms"] = milliseconds.back();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_SelectAllPlainCopy(benchmark::State& state)
{
    Fixture fixture(100'000);
    fixture.settings.setMoveUsedClipsToTop(state.range(0) != 0);
    std::vector<double> commands;
    std::vector<double> writes;
    std::vector<double> joins;
    for (auto _ : state) {
        // A toast left from the previous iteration would satisfy the check after the copy, so it
        // goes first. The marks are set anew because a finished copy leaves none.
        fixture.model.toasts().dismissToast();
        fixture.model.actionTargets().markAllFiltered();
        const std::optional<ClipboardEntry> selected = fixture.model.selection().selectedEntry();
        // Lets background work queued so far finish, so that it does not compete with the timed
        // command.
        ConcurrentPool::shared().drain();
        QElapsedTimer timer;
        timer.start();
        fixture.actions.copying().copyTargetsAsPlainText(*selected);
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // No event loop turn lies between the command and this check, so the toast and the cleared
        // marks must both be in place when the call returns.
        if (!fixture.model.toasts().toast() || fixture.model.marks().hasMarks())
            state.SkipWithError("the copy did not finish");
        state.SetIterationTime(elapsed / 1000.0);
        commands.push_back(elapsed);
        writes.push_back(fixture.host.writeMs);

        // The texts are collected before the second timer starts, so that it covers the join and
        // not the extraction from the entries.
        QStringList texts;
        texts.reserve(fixture.history.entries().size());
        for (const ClipboardEntry& entry : fixture.history.entries())
            texts.append(EntryTexts::plainTextForPaste(entry));
        QElapsedTimer join;
        join.start();
        benchmark::DoNotOptimize(texts.join(QLatin1Char('\n')).size());
        joins.push_back(static_cast<double>(join.nsecsElapsed()) / 1e6);
    }
    report(state, commands);
    state.counters["write_ms"] = median(writes);
    state.counters["join_ms"] = median(joins);
}

void BM_OpenCollectionsMenu(benchmark::State& state)
{
    Fixture fixture(20'000);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        fixture.actions.filterMenu().closeFilterMenu(false, true);
        QElapsedTimer timer;
        timer.start();
        fixture.actions.filterMenu().setFilterMenu(FilterMenu::collections);
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (!fixture.host.session.menuTargetCount())
            state.SkipWithError("no count");
        state.SetIterationTime(elapsed / 1000.0);
        milliseconds.push_back(elapsed);
    }
    report(state, milliseconds);
}

void BM_DeferredTargetCount(benchmark::State& state)
{
    Fixture fixture(100'000);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        fixture.actions.filterMenu().closeFilterMenu(false, true);
        // Handles events left over from closing the menu before the counter is read, so that an
        // earlier count does not end the wait below.
        QCoreApplication::processEvents();
        const qint64 before = fixture.actions.filterMenu().deferredTargetCountsApplied();
        fixture.actions.filterMenu().setFilterMenu(FilterMenu::collections);
        // Starts after the menu has opened, so the opening is left out and only the event loop's
        // work until the counter moves is timed.
        QElapsedTimer timer;
        timer.start();
        while (fixture.actions.filterMenu().deferredTargetCountsApplied() == before)
            QCoreApplication::processEvents();
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1000.0);
        milliseconds.push_back(elapsed);
    }
    report(state, milliseconds);
}

} // namespace

// Manual time makes the library report what SetIterationTime() was given, in seconds, so the work
// around the timers stays out. Arguments 0 and 1 run the copy with moving used clips to the top
// off and on.
BENCHMARK(BM_SelectAllPlainCopy)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_OpenCollectionsMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_DeferredTargetCount)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

int main(int argc, char** argv)
{
    tovanel::keepLargeBuffersMapped(); // the allocator the application runs with
    // Must exist before the benchmarks run, since they build the popup objects and two of them
    // process events.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
