// The blob store's file work: writing a sealed 1 MiB blob (atomic, synced), reading and opening it, the start-up
// sealing pass over a folder that is already sealed, and serving a sealed blob to another application (first copy and
// reuse of the staged copy).

#include "storage/BlobStore.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

const QByteArray kKey(32, '\x42');

// The fixed seed makes every call of one size return the same bytes, so runs compare like with
// like. The fill works in whole 32-bit words (1 MiB is 262,144 of them), so size must be a
// multiple of 4 or the last bytes stay uninitialized.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

void BM_WriteSealed1MiB(benchmark::State& state)
{
    QTemporaryDir dir;
    const BlobStore store(dir.path(), kKey);
    const QByteArray bytes = randomBytes(1 << 20);
    // Every pass writes the same name, so passes after the first meet a blob that is already
    // there.
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.write(bytes, QStringLiteral("blob.png")).ok());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteSealed1MiB)->Unit(benchmark::kMillisecond);

void BM_ReadSealed1MiB(benchmark::State& state)
{
    QTemporaryDir dir;
    const BlobStore store(dir.path(), kKey);
    const QByteArray bytes = randomBytes(1 << 20);
    (void)store.write(bytes, QStringLiteral("blob.png"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.read(QStringLiteral("blob.png")));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadSealed1MiB)->Unit(benchmark::kMicrosecond);

void BM_SealingPassOverSealedFolder(benchmark::State& state)
{
    QTemporaryDir dir;
    const BlobStore store(dir.path(), kKey);
    const QByteArray bytes = randomBytes(64 << 10);
    const int count = static_cast<int>(state.range(0));
    for (int index = 0; index < count; ++index) {
        (void)store.write(bytes, QStringLiteral("blob-%1.png").arg(index));
    }
    // The folder is filled before timing starts: with the argument 1000, that is 1000 blobs of 64
    // KiB, about 62 MiB. The item rate below therefore counts files looked at per second.
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.sealUnsealedFiles());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SealingPassOverSealedFolder)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_StageSealedBlob(benchmark::State& state)
{
    QTemporaryDir data;
    QTemporaryDir runtime;
    // The stage root is static state shared by the whole process, so it is set before the first
    // staging and reset at the end.
    BlobStore::setStageRootForTesting(runtime.path());
    const BlobStore store(data.path(), kKey);
    (void)store.write(randomBytes(1 << 20), QStringLiteral("blob.png"));
    // With 0, the staged copy is removed off the clock before each call, so every pass stages
    // anew. With 1, only the first pass can find none.
    const bool reuse = state.range(0) != 0;
    for (auto _ : state) {
        if (!reuse) {
            state.PauseTiming();
            BlobStore::removeStagedCopies(data.path());
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(BlobStore::plaintextFilePath(QStringLiteral("blob.png"), data.path(), kKey));
    }
    // Runs before the root is reset, while it still names this run's folder.
    BlobStore::removeStagedCopies(data.path());
    BlobStore::setStageRootForTesting(QString());
}
BENCHMARK(BM_StageSealedBlob)->ArgName("reuse")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
