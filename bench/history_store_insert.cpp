// Capture into the history store backed by the real, sealed history database, the road the application takes: the
// history writer records each copy on the pool (SQLCipher file key, values sealed with the at-rest key), the stored
// row is read back, and the main thread mirrors it into the history store, which then enforces the limits.
//
// BM_CaptureIntoStoreBackedByDatabase: 100,000 distinct text copies of 200 characters. The per-capture figure is the
// main thread's own work: handing the copy to the writer, asking for the stored row, and the mirror with its limit
// enforcement; the longest single step of each kind is reported too. Five items are pinned at the top after the first
// batch, so later captures go in below them. Run once per limit configuration a user can have with 100,000 items (the
// item limit's top step means unlimited): a new installation, retention with keep-forever on (the default switch),
// retention with it off.
//
// BM_LoadedHistoryMemory: the resident memory of a fresh process that opens that database and loads the 100,000 items
// into a history store as the start-up does (VmRSS from /proc/self/status, after and before the load).

#include "clipboard/ClipboardClassifier.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "history/HistoryLimits.h"
#include "history/SQLiteCaptureDatabase.h"
#include "history/StoreCaptureHistory.h"
#include "storage/HistoryWriter.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/Sealing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <random>

using namespace tovanel;

namespace {

constexpr int kItemCount = 100000;
constexpr int kTextLength = 200;
// Copies in flight at once: the pool records them while the main thread mirrors the previous ones.
constexpr int kBatch = 500;
constexpr int kPinnedCount = 5;
const char* const kLoadChildFlag = "--load-history-child";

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

// The database the capture benchmark fills and the memory benchmark loads, with its keys.
struct SealedDatabase {
    QTemporaryDir directory;
    QByteArray atRestKey = randomBytes(32);
    QByteArray fileKey = randomBytes(32);
    bool filled = false;

    QString path() const { return directory.filePath(QStringLiteral("tovanel.sqlite")); }
};

SealedDatabase& sharedDatabase()
{
    static SealedDatabase database;
    return database;
}

std::shared_ptr<SQLiteHistoryStore> openDatabase(
    const QString& path, const QByteArray& atRestKey, const QByteArray& fileKey)
{
    const QString blobs = QFileInfo(path).dir().filePath(QStringLiteral("blobs"));
    auto opened = SQLiteHistoryStore::open(path, BlobStore(blobs, atRestKey), atRestKey, fileKey, true);
    return opened ? opened.value().store : nullptr;
}

struct LimitConfiguration {
    const char* label;
    std::optional<qint64> itemLimit;
    std::optional<qint64> retentionDays;
    bool keepForever;
};

const LimitConfiguration kConfigurations[] = {
    {"new installation: no limits", std::nullopt, std::nullopt, true},
    {"retention 180 days, keep forever on", std::nullopt, 180, true},
    {"retention 180 days, keep forever off", std::nullopt, 180, false},
};

void BM_CaptureIntoStoreBackedByDatabase(benchmark::State& state)
{
    const LimitConfiguration& limits = kConfigurations[state.range(0)];
    for (auto _ : state) {
        // Each configuration records into a fresh database; the last one is kept for the memory benchmark.
        SealedDatabase& shared = sharedDatabase();
        QTemporaryDir scratch;
        const bool keep = state.range(0) == static_cast<int64_t>(std::size(kConfigurations)) - 1;
        const QString path = keep ? shared.path() : scratch.filePath(QStringLiteral("tovanel.sqlite"));
        std::shared_ptr<SQLiteHistoryStore> database = openDatabase(path, shared.atRestKey, shared.fileKey);
        if (!database) {
            state.SkipWithError("the database could not be opened");
            return;
        }
        SQLiteCaptureDatabase capture(HistoryWriter(database, database->blobStore()), database);

        ClipboardStore store;
        StoreCaptureHistory history(store, nullptr);
        store.setSQLite(database);
        store.adoptLoadedEntries({});
        store.backups().markRestoreReady();
        // A manual collection keeps a few items, as the collection store answers: the same shared set every time.
        QSet<QUuid> kept;
        store.limits().setManualKeepSetProvider([&kept] { return kept; });
        store.limits().updateLimits(limits.itemLimit, limits.retentionDays, limits.keepForever);

        std::mt19937 random(42);
        std::vector<double> perCaptureMicroseconds;
        perCaptureMicroseconds.reserve(kItemCount);
        // The longest single step of each kind, to tell a slow step from a descheduled main thread.
        double maxRecordUs = 0;
        double maxLoadUs = 0;
        double maxMirrorUs = 0;
        const QString sourceApp = QStringLiteral("Editor");
        const QString sourceBundleID = QStringLiteral("org.example.Editor");
        Timestamp lastCapture = Timestamp::fromReferenceSeconds(0);
        QElapsedTimer wall;
        wall.start();
        for (int first = 0; first < kItemCount; first += kBatch) {
            const int count = std::min(kBatch, kItemCount - first);
            std::vector<double> mainThread(static_cast<size_t>(count), 0.0);
            // Runs one main-thread step of capture i and adds its time to that capture's cost.
            const auto timed = [&mainThread](int i, double& longest, const auto& step) {
                QElapsedTimer timer;
                timer.start();
                step();
                const double microseconds = static_cast<double>(timer.nsecsElapsed()) / 1000.0;
                mainThread[static_cast<size_t>(i)] += microseconds;
                longest = std::max(longest, microseconds);
            };
            std::vector<Timestamp> capturedAt(static_cast<size_t>(count));
            std::vector<QFuture<Result<QUuid, QString>>> recordings;
            recordings.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                const ClassifiedContent content = ClipboardClassifier::classifyText(randomText(random, kTextLength));
                // Copies are polled at least 16 ms apart, so no two share a capture time.
                lastCapture = std::max(
                    Timestamp::fromDateTime(QDateTime::currentDateTimeUtc()), lastCapture.addingSeconds(0.001));
                capturedAt[static_cast<size_t>(i)] = lastCapture;
                timed(i, maxRecordUs, [&] {
                    recordings.push_back(capture.record(
                        content, sourceApp, sourceBundleID, capturedAt[static_cast<size_t>(i)], std::nullopt));
                });
            }
            std::vector<QFuture<Result<std::optional<ClipboardEntry>, QString>>> loads;
            loads.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                QFuture<Result<QUuid, QString>>& recording = recordings[static_cast<size_t>(i)];
                recording.waitForFinished();
                if (!recording.result().ok()) {
                    state.SkipWithError("recording failed");
                    return;
                }
                timed(i, maxLoadUs, [&] { loads.push_back(capture.loadStoredEntry(recording.result().value())); });
            }
            for (int i = 0; i < count; ++i) {
                auto& load = loads[static_cast<size_t>(i)];
                load.waitForFinished();
                if (!load.result().ok() || !load.result().value()) {
                    state.SkipWithError("reading the stored row failed");
                    return;
                }
                const ClipboardEntry stored = *load.result().value();
                timed(i, maxMirrorUs, [&] { history.mirrorStoredCapture(stored, capturedAt[static_cast<size_t>(i)]); });
                if (i == 0 && kept.size() < 50) {
                    kept.insert(stored.id);
                }
            }
            perCaptureMicroseconds.insert(perCaptureMicroseconds.end(), mainThread.begin(), mainThread.end());
            if (first == 0) {
                // A few pinned items at the top, as most people keep: later captures go in below them.
                for (int pin = 0; pin < kPinnedCount; ++pin) {
                    store.togglePin(store.entries()[pin].id);
                }
            }
            QCoreApplication::processEvents();
        }
        const double wallSeconds = static_cast<double>(wall.elapsed()) / 1000.0;
        store.flushForQuit();
        shared.filled = shared.filled || keep;

        std::sort(perCaptureMicroseconds.begin(), perCaptureMicroseconds.end());
        const auto percentile = [&](double p) {
            return perCaptureMicroseconds[static_cast<size_t>(
                p * static_cast<double>(perCaptureMicroseconds.size() - 1))];
        };
        state.counters["items"] = static_cast<double>(store.entries().size());
        state.counters["median_us"] = percentile(0.5);
        state.counters["p90_us"] = percentile(0.9);
        state.counters["p99_us"] = percentile(0.99);
        state.counters["max_us"] = perCaptureMicroseconds.back();
        state.counters["max_record_us"] = maxRecordUs;
        state.counters["max_load_us"] = maxLoadUs;
        state.counters["max_mirror_us"] = maxMirrorUs;
        state.counters["captures_per_s"] = kItemCount / wallSeconds;
        state.SetLabel(limits.label);
    }
}
BENCHMARK(BM_CaptureIntoStoreBackedByDatabase)
    ->DenseRange(0, static_cast<int>(std::size(kConfigurations)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Runs in the child process: opens the database, loads the start-up page into a history store and prints
// "<RSS before> <RSS after> <items>".
int loadHistoryChild(const QString& path, const QByteArray& atRestKey, const QByteArray& fileKey)
{
    const double before = residentMegabytes();
    std::shared_ptr<SQLiteHistoryStore> database = openDatabase(path, atRestKey, fileKey);
    if (!database) {
        return 1;
    }
    auto page = database->loadPage(kItemCount).result();
    if (!page) {
        return 1;
    }
    ClipboardStore store;
    store.setSQLite(database);
    store.adoptLoadedEntries(std::move(page).value());
    store.backups().markRestoreReady();
    // The first lookup builds the position index, as the first drawn row does.
    benchmark::DoNotOptimize(store.findEntry(store.entries().constFirst().id));
    malloc_trim(0);
    const double after = residentMegabytes();
    std::printf("%f %f %lld\n", before, after, static_cast<long long>(store.entries().size()));
    return 0;
}

void BM_LoadedHistoryMemory(benchmark::State& state)
{
    SealedDatabase& shared = sharedDatabase();
    if (!shared.filled) {
        state.SkipWithError("run BM_CaptureIntoStoreBackedByDatabase (all configurations) first");
        return;
    }
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(kLoadChildFlag), shared.path(), QString::fromLatin1(shared.atRestKey.toHex()),
                QString::fromLatin1(shared.fileKey.toHex())});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the loading process failed");
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3) {
            state.SkipWithError("the loading process printed no figures");
            return;
        }
        state.counters["rss_before_load_MB"] = figures[0].toDouble();
        state.counters["rss_loaded_MB"] = figures[1].toDouble();
        state.counters["history_MB"] = figures[1].toDouble() - figures[0].toDouble();
        state.counters["items"] = figures[2].toDouble();
        state.counters["sizeof_entry"] = static_cast<double>(sizeof(ClipboardEntry));
    }
}
BENCHMARK(BM_LoadedHistoryMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], kLoadChildFlag) == 0) {
        return loadHistoryChild(
            QString::fromLocal8Bit(argv[2]), QByteArray::fromHex(argv[3]), QByteArray::fromHex(argv[4]));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
