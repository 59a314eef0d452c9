// Backup archives at full size: 100,000 sealed text items of about 200 characters and 1,000 images (50 KB to 2 MB,
// about 300 MB) in an encrypted database. Export with a passphrase; restore by replace and by merge onto the
// identical history; and the envelope alone on 256 MiB each way. Counters: seconds, MB/s (of the archive), and the
// peak resident memory above what the process held before the operation (the loaded history included).
//
// The text histories alone, of 10,000 and 100,000 items (BM_ExportText, BM_RestoreReplaceText): targets at 100,000
// items, export under 1 s and a replace restore under 2 s, each with a peak under 100 MB above what the process held
// before; at 10,000 items, export under 0.2 s and restore under 0.3 s. A restore is a moment the user waits through
// with the settings window up, and a copy of the history in memory beside the loaded one would double what a large
// history costs. The export's counters give each of its steps (snapshot_s, checksum_body_s, seal_s, publish_s).
//
// Archives that claim much (BM_RestoreRefusesOversizedBlob, BM_RestoreLargestBlob): a passphrase archive of ten text
// items and one 600 MB blob entry, listed in the manifest and named by no row, is refused in under 1 s with a peak
// under 150 MB above the start (it was read whole three times over: 1.9 GB); one blob of the largest size capture
// stores (50 MiB) is restored into a fresh sealed history with a peak under 150 MB as well, and so is a manifest at
// its 16 MiB limit refused (BM_RestoreRefusesLargestManifest).

#include "platform/HeapRelease.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/ContentHash.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/archive/ArchiveContainer.h"
#include "storage/archive/ArchiveEnvelope.h"
#include "storage/archive/ArchiveExport.h"
#include "storage/archive/ArchiveJobs.h"
#include "storage/archive/ArchiveManifest.h"
#include "storage/archive/ContainerParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

using namespace tovanel;

namespace {

constexpr int kTextItems = 100000;
constexpr int kImages = 1000;

// The resident set's high-water mark is reset through clear_refs, so each operation's own peak can be read.
qint64 statusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stoll(line.substr(std::string(field).size()));
        }
    }
    return 0;
}
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Measured {
    double seconds = 0;
    double cpuSeconds = 0; // of every thread of the process: what a loaded machine changes least
    double peakAboveMB = 0;
};

double processCPUSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template<typename F> Measured measure(F&& operation)
{
    resetPeak();
    const qint64 before = statusKilobytes("VmRSS:");
    const double cpuBefore = processCPUSeconds();
    QElapsedTimer timer;
    timer.start();
    operation();
    Measured measured;
    measured.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    measured.cpuSeconds = processCPUSeconds() - cpuBefore;
    measured.peakAboveMB = static_cast<double>(statusKilobytes("VmHWM:") - before) / 1024.0;
    return measured;
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// The history of the benchmark, built once per process.
struct Fixture {
    QTemporaryDir root;
    std::shared_ptr<SQLiteHistoryStore> store;
    QString archive;
    qint64 imageBytes = 0;

    explicit Fixture(int textItems = kTextItems, int images = kImages)
    {
        ArchiveWorkspace::setRootForTesting(root.path() + QStringLiteral("/runtime"));
        QDir().mkpath(root.path() + QStringLiteral("/data"));
        auto created = SQLiteHistoryStore::create(root.path() + QStringLiteral("/data/tovanel.sqlite"), std::nullopt,
            QByteArray(32, 'a'), QByteArray(32, 'f'));
        if (!created) {
            qFatal("store: %s", qPrintable(created.error().description()));
        }
        store = created.value();
        QList<MigratedClip> rows;
        const double start = 1.7e9;
        QRandomGenerator random(11);
        for (int i = 0; i < textItems + images; ++i) {
            MigratedClip clip;
            clip.id = QUuid::createUuid();
            clip.firstCopiedAt = Timestamp::fromUnixSeconds(start + i);
            clip.lastCopiedAt = clip.firstCopiedAt;
            clip.updatedAt = clip.firstCopiedAt;
            if (i < textItems) {
                QString text = QStringLiteral("Item %1 ").arg(i);
                while (text.size() < 200) {
                    text += QStringLiteral("lorem ipsum dolor sit amet ");
                }
                clip.contentText = text.left(200);
                clip.preview = clip.contentText.left(80);
                clip.contentHash = textContentHash(clip.contentText, clip.kind);
                clip.byteSize = 200;
            } else {
                const int image = i - textItems;
                // 900 images of 50 to 350 KB and 100 of 1 to 2 MB: about 300 MB in all.
                const qsizetype size = image < 900 ? 50000 + random.bounded(300000) : 1000000 + random.bounded(1000000);
                const QByteArray bytes = randomBytes(size, static_cast<quint32>(image));
                const QString name = QStringLiteral("image-%1.png").arg(image);
                if (!store->blobStore().write(bytes, name)) {
                    qFatal("blob write failed");
                }
                imageBytes += size;
                clip.kind = ClipboardContentType::Image;
                clip.preview = QStringLiteral("Image");
                clip.contentHash = sha256Hex(bytes);
                clip.blobPath = name;
                clip.byteSize = size;
                clip.pixelWidth = 640;
                clip.pixelHeight = 480;
                clip.thumbnailData = randomBytes(4000, static_cast<quint32>(image) + 7);
            }
            rows.append(clip);
        }
        auto inserted = store->insertMigrated(rows, 2000);
        inserted.waitForFinished();
        if (!inserted.result() || inserted.result().value() != rows.size()) {
            qFatal("insert failed");
        }
        archive = root.path() + QStringLiteral("/history.tovanelbak");
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// A history of text items only, one per size, built when first asked for.
Fixture& textFixture(int items)
{
    static std::map<int, std::unique_ptr<Fixture>> instances;
    std::unique_ptr<Fixture>& instance = instances[items];
    if (!instance) {
        instance = std::make_unique<Fixture>(items, 0);
    }
    return *instance;
}

const ArchiveKey kPassphrase = ArchiveKey::fromPassphrase(QStringLiteral("benchmark passphrase"));

void report(benchmark::State& state, const Measured& measured, double megabytes)
{
    state.SetIterationTime(measured.seconds);
    state.counters["seconds"] = measured.seconds;
    state.counters["cpu_seconds"] = measured.cpuSeconds;
    state.counters["MB_per_s"] = megabytes / measured.seconds;
    state.counters["peak_above_MB"] = measured.peakAboveMB;
}

void exportArchiveOf(benchmark::State& state, Fixture& f)
{
    // What each step of the export takes: the snapshot written (rows read, opened and inserted), its checksum with the
    // blobs and sidecars in the body, the sealing (after the key derivation, which runs beside the snapshot), and the
    // sync and rename that publish the archive.
    QElapsedTimer clock;
    std::map<std::string, double> reachedAt;
    ArchiveExport::setStepHookForTesting(
        [&](const char* step) { reachedAt[step] = static_cast<double>(clock.nsecsElapsed()) / 1e9; });
    for (auto _ : state) {
        clock.start();
        const Measured measured = measure([&] {
            auto done = exportArchive(*f.store, ExportFilter::everything(), {}, f.archive, kPassphrase);
            done.waitForFinished();
            if (!done.result()) {
                state.SkipWithError(qPrintable(done.result().error().description()));
            }
        });
        report(state, measured, static_cast<double>(QFileInfo(f.archive).size()) / 1e6);
        state.counters["snapshot_s"] = reachedAt["prepared"];
        state.counters["checksum_body_s"] = reachedAt["container"] - reachedAt["prepared"];
        state.counters["seal_s"] = reachedAt["sealed"] - reachedAt["container"];
        state.counters["publish_s"] = measured.seconds - reachedAt["sealed"];
    }
    ArchiveExport::setStepHookForTesting({});
}

void BM_Export(benchmark::State& state)
{
    exportArchiveOf(state, fixture());
}

void BM_ExportText(benchmark::State& state)
{
    exportArchiveOf(state, textFixture(static_cast<int>(state.range(0))));
}

void restore(benchmark::State& state, ImportMode mode, Fixture& f)
{
    if (!QFileInfo::exists(f.archive)) {
        auto done = exportArchive(*f.store, ExportFilter::everything(), {}, f.archive, kPassphrase);
        done.waitForFinished();
    }
    for (auto _ : state) {
        const Measured measured = measure([&] {
            auto done = importArchive(*f.store, f.archive, mode, kPassphrase, 100000, {});
            done.waitForFinished();
            // Taken, not copied, as the history takes it: the result holds the restored rows.
            const auto result = done.takeResult();
            if (!result) {
                state.SkipWithError(qPrintable(result.error().description()));
            }
        });
        report(state, measured, static_cast<double>(QFileInfo(f.archive).size()) / 1e6);
    }
}

void BM_RestoreReplace(benchmark::State& state)
{
    restore(state, ImportMode::Replace, fixture());
}
void BM_RestoreMergeIdentical(benchmark::State& state)
{
    restore(state, ImportMode::Merge, fixture());
}
void BM_RestoreReplaceText(benchmark::State& state)
{
    restore(state, ImportMode::Replace, textFixture(static_cast<int>(state.range(0))));
}

// The manifest and snapshot of a small history's archive.
struct SmallArchive {
    ArchiveManifest manifest;
    QByteArray snapshot;
};
SmallArchive smallArchive(Fixture& f)
{
    const QString plain = f.root.path() + QStringLiteral("/plain.tovanelbak");
    auto exported = exportArchive(*f.store, ExportFilter::everything(), {}, plain, ArchiveKey::none());
    exported.waitForFinished();
    const QString container = f.root.path() + QStringLiteral("/plain-container.bin");
    if (!exported.result() || !archive::readArchive(plain, container, ArchiveKey::none())) {
        qFatal("small archive failed");
    }
    auto reader = archive::ContainerReader::open(container);
    QMap<QString, QByteArray> entries;
    for (auto entry = reader.value()->nextEntry(); entry && entry.value(); entry = reader.value()->nextEntry()) {
        entries.insert(entry.value()->name, reader.value()->readData(entry.value()->length).value());
    }
    QFile::remove(container);
    return {ArchiveManifest::fromJSON(entries.value(QStringLiteral("manifest.json"))).value(),
        entries.value(QStringLiteral("snapshot.sqlite"))};
}

// The container's head and snapshot entry, then the given parts, sealed with the passphrase.
QString sealedArchive(Fixture& f, const SmallArchive& small, qint64 moreEntries,
    const std::function<void(archive::ContainerParts&)>& more)
{
    archive::ContainerParts parts;
    parts.appendBytes(archive::containerHead(small.manifest.toJSON(), 1 + moreEntries));
    parts.appendBytes(archive::entryHeader(QStringLiteral("snapshot.sqlite"), small.snapshot.size()) + small.snapshot);
    more(parts);
    const QString archive = f.root.path() + QStringLiteral("/claims.tovanelbak");
    if (!archive::writeArchive(parts, archive, kPassphrase)) {
        qFatal("archive failed");
    }
    return archive;
}

// A small history's archive with one blob entry more, listed in the manifest (its checksum true) and named by no
// row: the blob's bytes come from a file of `blobLength` random bytes.
QString archiveWithExtraBlob(Fixture& f, qint64 blobLength)
{
    const QString blob = f.root.path() + QStringLiteral("/blob.bin");
    {
        QFile file(blob);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (qint64 written = 0; written < blobLength;) {
            const QByteArray piece = randomBytes(std::min<qint64>(blobLength - written, 1 << 20), 5);
            file.write(piece);
            written += piece.size();
        }
    }
    const QString name = QStringLiteral("blobs/unreferenced.png");
    SmallArchive small = smallArchive(f);
    small.manifest.checksums.insert(name, archive::fileDigest(name, blob).value().hex);
    const QString archive = sealedArchive(f, small, 1, [&](archive::ContainerParts& parts) {
        parts.appendBytes(archive::entryHeader(name, blobLength));
        parts.appendFile(blob, blobLength);
    });
    QFile::remove(blob);
    return archive;
}

// Restores the archive, which must be refused with a text that holds `refusal`.
void restoreRefused(benchmark::State& state, Fixture& f, const QString& archive, const QString& refusal)
{
    for (auto _ : state) {
        const Measured measured = measure([&] {
            auto done = importArchive(*f.store, archive, ImportMode::Merge, kPassphrase, 100000, {});
            done.waitForFinished();
            const auto result = done.takeResult();
            if (result || result.error().description().indexOf(refusal) < 0) {
                state.SkipWithError("the archive was not refused as expected");
            }
        });
        report(state, measured, static_cast<double>(QFileInfo(archive).size()) / 1e6);
    }
    QFile::remove(archive);
}

void BM_RestoreRefusesOversizedBlob(benchmark::State& state)
{
    Fixture& f = textFixture(10);
    restoreRefused(state, f, archiveWithExtraBlob(f, 600'000'000), QStringLiteral("blob entry too large"));
}

// A manifest of the largest size taken, all but its snapshot's checksums naming rich payloads the archive lacks: what
// reading a manifest costs at its limit.
void BM_RestoreRefusesLargestManifest(benchmark::State& state)
{
    Fixture& f = textFixture(10);
    SmallArchive small = smallArchive(f);
    const QString digest(64, QLatin1Char('0'));
    for (int i = 0; small.manifest.toJSON().size() < 16'700'000; ++i) {
        for (int j = 0; j < 1000; ++j) {
            const QString hash = QStringLiteral("%1").arg(i * 1000 + j, 64, 10, QLatin1Char('0'));
            small.manifest.checksums.insert(QStringLiteral("blobs/%1-%1.pbrich").arg(hash), digest);
        }
    }
    state.counters["listed"] = static_cast<double>(small.manifest.checksums.size());
    restoreRefused(
        state, f, sealedArchive(f, small, 0, [](archive::ContainerParts&) {}), QStringLiteral("checksum mismatch"));
}

// One image of the largest size capture stores, exported with a passphrase and restored into a fresh sealed history.
void BM_RestoreLargestBlob(benchmark::State& state)
{
    Fixture& source = textFixture(10);
    const QByteArray bytes = randomBytes(52'428'800, 9);
    MigratedClip clip;
    clip.id = QUuid::createUuid();
    clip.firstCopiedAt = Timestamp::fromUnixSeconds(1.8e9);
    clip.lastCopiedAt = clip.firstCopiedAt;
    clip.updatedAt = clip.firstCopiedAt;
    clip.kind = ClipboardContentType::Image;
    clip.preview = QStringLiteral("Image");
    clip.contentHash = sha256Hex(bytes);
    clip.blobPath = QStringLiteral("largest.png");
    clip.byteSize = bytes.size();
    if (!source.store->blobStore().write(bytes, *clip.blobPath)) {
        qFatal("blob write failed");
    }
    auto inserted = source.store->insertMigrated({clip}, 10);
    inserted.waitForFinished();
    const QString archive = source.root.path() + QStringLiteral("/largest.tovanelbak");
    auto exported = exportArchive(*source.store, ExportFilter::everything(), {}, archive, kPassphrase);
    exported.waitForFinished();
    if (!exported.result()) {
        qFatal("export failed");
    }
    for (auto _ : state) {
        Fixture target(0, 0);
        const Measured measured = measure([&] {
            auto done = importArchive(*target.store, archive, ImportMode::Replace, kPassphrase, 100000, {});
            done.waitForFinished();
            if (!done.takeResult()) {
                state.SkipWithError("restore failed");
            }
        });
        report(state, measured, static_cast<double>(QFileInfo(archive).size()) / 1e6);
    }
}

// The envelope alone on 256 MiB with a raw key (no Argon2id), sealing and opening.
void BM_Envelope256MiB(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString container = dir.path() + QStringLiteral("/container.bin");
    const QString sealed = dir.path() + QStringLiteral("/sealed.tovanelbak");
    const QString opened = dir.path() + QStringLiteral("/opened.bin");
    {
        QFile file(container);
        file.open(QIODevice::WriteOnly);
        const QByteArray piece = randomBytes(1 << 20, 3);
        for (int i = 0; i < 256; ++i) {
            file.write(piece);
        }
    }
    const ArchiveKey key = ArchiveKey::fromRecoveryKey(QByteArray(32, 'k'));
    const bool sealing = state.range(0) == 0;
    if (!sealing) {
        (void)archive::writeArchive(container, sealed, key);
    }
    for (auto _ : state) {
        const Measured measured = measure([&] {
            const auto result
                = sealing ? archive::writeArchive(container, sealed, key) : archive::readArchive(sealed, opened, key);
            if (!result) {
                state.SkipWithError("envelope failed");
            }
        });
        report(state, measured, 256.0 * 1048576.0 / 1e6);
    }
    state.SetLabel(sealing ? "seal" : "open");
}

} // namespace

BENCHMARK(BM_Export)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RestoreReplace)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RestoreMergeIdentical)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportText)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RestoreReplaceText)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RestoreRefusesOversizedBlob)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RestoreRefusesLargestManifest)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RestoreLargestBlob)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Envelope256MiB)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    tovanel::keepLargeBuffersMapped(); // the allocator the application runs with
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
