// The Storage tab's costs, each with its target and why:
// - the deletion form's counts (previewCounts) over 100,000 items: under 4 ms (they are worked out at every change
//   of the form and of the history, on the GUI thread);
// - the usage buckets (computeBuckets) over 100,000 items: under 30 ms, and listing a blobs folder of 20,000 files
//   (blobFileSizes): under 150 ms (both run on the pool, but the usage line should follow a deletion within a
//   moment);
// - the tab to its first frame over a history of 100,000 items: under 50 ms (the counts come from memory; the size
//   on disk and the usage arrive later).

#include "collections/CollectionStore.h"
#include "history/ClipboardStore.h"
#include "history/StorageDeletePlan.h"
#include "history/StorageKindUsage.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/ui/StorageSettingsView.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

const Timestamp kNow = Timestamp::fromReferenceSeconds(800000000.0);

const QList<ClipboardEntry>& history()
{
    static const QList<ClipboardEntry> entries = [] {
        QList<ClipboardEntry> made;
        made.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            entry.text = QStringLiteral("Clip %1 with some text to count").arg(i);
            entry.copiedAt = kNow.addingSeconds(-60.0 * i);
            entry.isPinned = i % 97 == 0;
            if (i % 50 == 0)
                entry.note = QStringLiteral("note");
            if (i % 5 == 0) {
                entry.kind = ClipboardContentType::Image;
                entry.blobFilename = QStringLiteral("blob-%1.png").arg(i);
            }
            made.append(entry);
        }
        return made;
    }();
    return entries;
}

void BM_PreviewCounts(benchmark::State& state)
{
    StorageDeletePlan::Inputs inputs;
    inputs.preset = DeleteRangePreset::Last30Days;
    for (int i = 0; i < 2000; ++i)
        inputs.keepIDs.insert(history().at(i * 7).id);
    const RangeDeletion::Options options
        = StorageDeletePlan::deleteOptions(inputs, StorageDeletePlan::windowBounds(inputs, kNow));
    for (auto _ : state)
        benchmark::DoNotOptimize(StorageDeletePlan::previewCounts(history(), options, false, std::nullopt));
}
BENCHMARK(BM_PreviewCounts)->Unit(benchmark::kMillisecond);

void BM_ComputeBuckets(benchmark::State& state)
{
    StorageKindUsage::BlobSizes sizes;
    for (int i = 0; i < 100000; i += 5)
        sizes.insert(QStringLiteral("blob-%1.png").arg(i), 1000 + i);
    for (auto _ : state)
        benchmark::DoNotOptimize(StorageKindUsage::computeBuckets(history(), sizes));
}
BENCHMARK(BM_ComputeBuckets)->Unit(benchmark::kMillisecond);

void BM_BlobFileSizes(benchmark::State& state)
{
    QTemporaryDir folder;
    for (int i = 0; i < 20000; ++i) {
        QFile file(folder.path() + QStringLiteral("/blob-%1.png").arg(i));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(StorageKindUsage::blobFileSizes(folder.path()));
}
BENCHMARK(BM_BlobFileSizes)->Unit(benchmark::kMillisecond);

void BM_TabToFirstFrame(benchmark::State& state)
{
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    // The argument is the history's size: 0 shows what the tab costs without counting.
    ClipboardStore store(state.range(0) > 0 ? history() : QList<ClipboardEntry>());
    CollectionStore collections(&store, {}, nullptr);
    for (auto _ : state) {
        StorageSettingsServices services;
        services.store = &store;
        services.collections = &collections;
        services.measureFootprint = [] { return qint64(0); };
        StorageSettingsView view(settings, services);
        view.resize(560, 1200);
        view.show();
        QApplication::processEvents();
        QPixmap frame = view.grab();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_TabToFirstFrame)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
