// 100,000 captured text items of 200 characters recorded in the real history database and mirrored into the history
// store, as capture does with the database store: the main-thread cost of each insertion (mirror, limit enforcement
// with its fast path, capture marks), and the resident memory of the loaded history.

#include "history/ClipboardStore.h"
#include "storage/SQLiteHistoryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

using namespace tovanel;

namespace {

constexpr int kItemCount = 100000;
constexpr int kBatch = 2000;

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

QString randomText(std::mt19937& random, int length)
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz     ABCDEFGHIJ0123456789.,");
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        text.append(alphabet[pick(random)]);
    }
    return text;
}

void BM_MirrorCapturesIntoStoreBackedByDatabase(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir directory;
        auto created = SQLiteHistoryStore::create(
            directory.filePath(QStringLiteral("tovanel.sqlite")), std::nullopt, std::nullopt, std::nullopt);
        if (!created) {
            state.SkipWithError("database could not be created");
            return;
        }
        std::shared_ptr<SQLiteHistoryStore> database = created.value();
        std::mt19937 random(42);
        const double rssBefore = residentMegabytes();

        ClipboardStore store;
        store.setSQLite(database);
        // The default limits of a new installation: no item limit below the unlimited step, retention on.
        store.updateLimits(std::nullopt, 364, false);

        std::vector<double> perInsertMicroseconds;
        perInsertMicroseconds.reserve(kItemCount);
        QElapsedTimer wall;
        wall.start();
        const Timestamp start = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
        for (int first = 0; first < kItemCount; first += kBatch) {
            std::vector<std::pair<ProcessedClip, QFuture<StorageResult<QUuid>>>> pending;
            pending.reserve(kBatch);
            for (int i = first; i < std::min(kItemCount, first + kBatch); ++i) {
                ClassifiedContent content;
                content.text = randomText(random, 200);
                ProcessedClip clip = ProcessedClip::fromCapture(content, QStringLiteral("Editor"),
                    QStringLiteral("org.example.Editor"), start.addingSeconds(i * 0.001), std::nullopt);
                auto future = database->recordCopy(clip);
                pending.emplace_back(std::move(clip), std::move(future));
            }
            for (auto& [clip, future] : pending) {
                future.waitForFinished();
                const StorageResult<QUuid> id = future.result();
                if (!id) {
                    state.SkipWithError("recordCopy failed");
                    return;
                }
                ClipboardEntry entry;
                entry.id = id.value();
                entry.kind = clip.kind;
                entry.text = clip.contentText;
                entry.createdAt = clip.firstCopiedAt;
                entry.copiedAt = clip.lastCopiedAt;
                entry.sourceApp = clip.sourceApp;
                entry.sourceAppBundleID = clip.sourceBundleID;
                entry.lineCount = clip.lineCount;
                entry.byteSize = clip.byteSize;

                QElapsedTimer timer;
                timer.start();
                store.mirrorStoredCapture(entry, entry.copiedAt);
                perInsertMicroseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
            }
        }
        const double wallSeconds = static_cast<double>(wall.elapsed()) / 1000.0;
        QCoreApplication::processEvents();
        const double rssAfter = residentMegabytes();

        std::sort(perInsertMicroseconds.begin(), perInsertMicroseconds.end());
        const auto percentile = [&](double p) {
            return perInsertMicroseconds[static_cast<size_t>(p * (perInsertMicroseconds.size() - 1))];
        };
        state.counters["items"] = static_cast<double>(store.entries().size());
        state.counters["median_us"] = percentile(0.5);
        state.counters["p99_us"] = percentile(0.99);
        state.counters["max_us"] = perInsertMicroseconds.back();
        state.counters["total_s"] = wallSeconds;
        state.counters["rss_delta_MB"] = rssAfter - rssBefore;
        state.counters["rss_MB"] = rssAfter;
    }
}
BENCHMARK(BM_MirrorCapturesIntoStoreBackedByDatabase)->Iterations(1)->Unit(benchmark::kSecond);

// The resident memory of the history alone: 100,000 items of 200 characters loaded back from the database.
void BM_LoadedHistoryMemory(benchmark::State& state)
{
    for (auto _ : state) {
        std::mt19937 random(7);
        const double rssBefore = residentMegabytes();
        QList<ClipboardEntry> entries;
        entries.reserve(kItemCount);
        const Timestamp start = Timestamp::fromReferenceSeconds(700000000.0);
        for (int i = 0; i < kItemCount; ++i) {
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            entry.text = randomText(random, 200);
            entry.createdAt = start.addingSeconds(-i);
            entry.copiedAt = entry.createdAt;
            entry.sourceApp = QStringLiteral("Editor");
            entry.sourceAppBundleID = QStringLiteral("org.example.Editor");
            entries.append(std::move(entry));
        }
        ClipboardStore store(std::move(entries));
        state.counters["rss_delta_MB"] = residentMegabytes() - rssBefore;
        state.counters["sizeof_entry"] = static_cast<double>(sizeof(ClipboardEntry));
        benchmark::DoNotOptimize(store.entries().size());
    }
}
BENCHMARK(BM_LoadedHistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
