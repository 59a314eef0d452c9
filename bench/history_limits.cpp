// The limits' first pass at a launch, on the main thread: the history store has adopted the start-up's 100,000 rows
// (one array, as the read hands them over) and the user's item limit is far lower, so the pass removes most of the
// history at once and hands the removals to the database's writer.
//
// BM_LaunchLimitPass/<limit>/<keep forever>: "enforceMs" is `updateLimits` itself (the removal in memory), "afterMs"
// the main thread's queued work that follows it (the write-through posting the deletion to the writer), "totalMs"
// both. What the pool does afterwards (the deletion, letting go of the removed items) is not counted. The history:
// texts of about 200 characters, one item in 500 pinned and one in 300 with a note, copied a minute apart.

#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "history/HistoryLimits.h"
#include "platform/ConcurrentPool.h"
#include "storage/SQLiteHistoryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <random>

using namespace tovanel;

namespace {

constexpr int kItems = 100'000;

const QList<ClipboardEntry>& loadedHistory()
{
    static const QList<ClipboardEntry> entries = [] {
        std::mt19937 random(5);
        std::uniform_int_distribution<int> letter('a', 'z');
        QList<ClipboardEntry> list;
        list.reserve(kItems);
        const Timestamp newest = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
        for (int i = 0; i < kItems; ++i) {
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            QString text;
            text.reserve(200);
            for (int k = 0; k < 200; ++k)
                text.append(k % 7 == 6 ? QLatin1Char(' ') : QLatin1Char(static_cast<char>(letter(random))));
            entry.text = text;
            entry.sourceApp = QStringLiteral("Editor");
            entry.sourceAppBundleID = QStringLiteral("org.example.Editor");
            entry.createdAt = newest.addingSeconds(-60.0 * i);
            entry.copiedAt = entry.createdAt;
            entry.isPinned = i % 500 == 0;
            if (i % 300 == 0)
                entry.note = QStringLiteral("note %1").arg(i);
            list.append(std::move(entry));
        }
        return list;
    }();
    return entries;
}

void BM_LaunchLimitPass(benchmark::State& state)
{
    const qint64 limit = state.range(0);
    const bool keepForever = state.range(1) != 0;
    QTemporaryDir directory;
    auto database = SQLiteHistoryStore::create(
        directory.filePath(QStringLiteral("tovanel.sqlite")), std::nullopt, std::nullopt, QByteArray(32, 'f'));
    if (!database) {
        state.SkipWithError("the database could not be created");
        return;
    }
    double enforceMs = 0;
    double afterMs = 0;
    for (auto _ : state) {
        // A fresh array each time, held by the store alone, as the start-up's read leaves it.
        QList<ClipboardEntry> rows = loadedHistory();
        rows.detach();
        ClipboardStore store;
        store.setSQLite(database.value());
        store.adoptLoadedHistory(ClipboardStore::LoadedHistory::counted(std::move(rows)));
        store.backups().markRestoreReady();

        QElapsedTimer timer;
        timer.start();
        store.limits().updateLimits(limit, std::nullopt, keepForever);
        const qint64 enforced = timer.nsecsElapsed();
        QCoreApplication::processEvents();
        const qint64 total = timer.nsecsElapsed();
        state.SetIterationTime(static_cast<double>(total) / 1e9);
        enforceMs += static_cast<double>(enforced) / 1e6;
        afterMs += static_cast<double>(total - enforced) / 1e6;
        if (store.entries().size() > limit + kItems / 500) {
            state.SkipWithError("the limit was not applied");
            return;
        }
        ConcurrentPool::shared().drain();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["enforceMs"] = enforceMs / iterations;
    state.counters["afterMs"] = afterMs / iterations;
    state.counters["totalMs"] = (enforceMs + afterMs) / iterations;
}

} // namespace

BENCHMARK(BM_LaunchLimitPass)
    ->ArgsProduct({{5000, 500}, {0, 1}})
    ->ArgNames({"limit", "keepForever"})
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
