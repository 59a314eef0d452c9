// Opening the history database and loading the start-up page of 100,000 text rows, sealed and unsealed, and of
// 10,000 sealed rows (a history small enough to be read in few ranges), and recording distinct text copies one by one
// (each its own transaction).

#include "platform/HeapRelease.h"
#include "storage/ContentHash.h"
#include "storage/SQLiteHistoryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace tovanel {
namespace {

// The default size for fill and the base of the benchmark arguments below: the small history is
// kRows / 10, so 10,000 rows.
constexpr int kRows = 100000;

QString databaseIn(const QTemporaryDir& dir)
{
    return dir.path() + QStringLiteral("/tovanel.sqlite");
}

std::optional<QByteArray> keyFor(bool sealed)
{
    // The key is the same 32 bytes at every call, so the store opened in the timed loop can read
    // what fill sealed. Without sealing there is no key at all, rather than an empty one.
    return sealed ? std::optional<QByteArray>(QByteArray(32, 'k')) : std::nullopt;
}

// Fills a database with text rows written as the store writes them (sealed when a key is given).
void fill(const QString& path, const std::optional<QByteArray>& atRestKey, int rows = kRows)
{
    auto store = SQLiteHistoryStore::create(path, std::nullopt, atRestKey, QByteArray(32, 'f')).value();
    // All rows go through a single writeSync call, and the first failed insert ends the loop by
    // returning its result as the outcome of the whole write.
    auto filled = store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        for (int i = 0; i < rows; ++i) {
            const QString text = QStringLiteral("Copied text number %1 with a little more content to look real").arg(i);
            // Ten columns take nine bound values, as kind is the literal 'text'. The hash is taken
            // from the plain text, not from its sealed form. Times rise by one second a row, so
            // row 0 gets 1700000000 and row 99,999 gets 1700099999.
            auto ran = db.execute(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, "
                                                 "sourceApp, sourceBundleID, firstCopiedAt, lastCopiedAt, updatedAt) "
                                                 "VALUES (?, 'text', ?, ?, ?, ?, ?, ?, ?, ?)"),
                {clipIDText(QUuid::createUuid()), store->sealer().sealedText(text), store->sealer().sealedText(text),
                    textContentHash(text, ClipboardContentType::Text),
                    store->sealer().sealedText(QStringLiteral("Editor")),
                    store->sealer().sealedText(QStringLiteral("org.example.editor")), 1.7e9 + i, 1.7e9 + i, 1.7e9 + i});
            if (!ran) {
                return ran;
            }
        }
        return {};
    });
    if (!filled) {
        // qFatal ends the process, so no figure is ever taken over a partly filled database.
        qFatal("fill failed");
    }
}

void openAndLoad(benchmark::State& state)
{
    const bool sealed = state.range(0) != 0;
    const int rows = static_cast<int>(state.range(1));
    QTemporaryDir dir;
    const QString path = databaseIn(dir);
    fill(path, keyFor(sealed), rows);
    for (auto _ : state) {
        // Opening is inside the timed loop on purpose: each iteration pays for a new store on the
        // same file as well as for the page, which asks for every row.
        auto store = SQLiteHistoryStore::create(path, std::nullopt, keyFor(sealed), QByteArray(32, 'f'));
        auto future = store.value()->loadPage(rows);
        future.waitForFinished();
        const auto page = future.result();
        if (!page || page.value().size() != rows) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(page.value().constData());
    }
    state.SetLabel(sealed ? "sealed" : "sealing off");
}
// The arguments are the sealing flag, then the row count. Wall time is used because a thread
// blocked on a future spends little CPU time of its own.
BENCHMARK(openAndLoad)
    ->Args({1, kRows})
    ->Args({0, kRows})
    ->Args({1, kRows / 10})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void recordDistinctCopies(benchmark::State& state)
{
    constexpr int kCopies = 10000;
    for (auto _ : state) {
        // A new folder for each iteration starts the recording from an empty database.
        QTemporaryDir dir;
        auto store = SQLiteHistoryStore::create(databaseIn(dir), std::nullopt, QByteArray(32, 'k'), QByteArray(32, 'f'))
                         .value();
        std::vector<double> micros;
        micros.reserve(kCopies);
        for (int i = 0; i < kCopies; ++i) {
            ProcessedClip clip;
            clip.id = QUuid::createUuid();
            // The number makes each text, and so its hash input, different: no copy repeats an
            // earlier one.
            clip.contentText = QStringLiteral("distinct copy %1").arg(i);
            clip.preview = clip.contentText;
            clip.contentHash = textContentHash(clip.contentText, ClipboardContentType::Text);
            clip.firstCopiedAt = clip.lastCopiedAt = Timestamp::fromUnixSeconds(1.7e9 + i);
            // The timer starts once the clip is built and hashed, so a sample covers only
            // recordCopy and the wait for its result.
            QElapsedTimer timer;
            timer.start();
            auto future = store->recordCopy(clip);
            future.waitForFinished();
            micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
            if (!future.result()) {
                state.SkipWithError("record failed");
                return;
            }
        }
        // The percentiles are read by position, which needs sorted samples: of 10,000, the median
        // is at index 5000 and p95 at 9500.
        std::sort(micros.begin(), micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p95_us"] = micros[micros.size() * 95 / 100];
    }
}
// One iteration already gives 10,000 samples. Its total time includes creating the store and
// building the clips; the cost per copy is in the counters.
BENCHMARK(recordDistinctCopies)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tovanel

int main(int argc, char** argv)
{
    tovanel::keepLargeBuffersMapped(); // the allocator the application runs with
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
