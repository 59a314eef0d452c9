// The automatic-backup card's costs, each with its target and why:
// - the card with its status row to its first frame: under 30 ms (it opens with the Storage tab; the archive totals
//   follow from the pool and are not waited for here);
// - listing a backup folder of 500 archives with their sizes (what the totals, the picker and the manage sheet read,
//   off the GUI thread): under 50 ms (a folder kept for years stays quick to count);
// - the what's-included sheet's applications (loadAppOptions) over 100,000 items and 200 excluded applications:
//   under 20 ms (it runs at each opening of the sheet, on the GUI thread).

#include "../tests/history/RecordingHistoryStore.h"
#include "backup/AutoBackupSectionRules.h"
#include "backup/BackupArchiveName.h"
#include "backup/BackupExclusionRules.h"
#include "backup/BackupScheduler.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "platform/testing/FakeRepeatingTimer.h"
#include "platform/testing/FakeSecretStore.h"
#include "platform/testing/FakeWakeMonitor.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "popup/model/PopupModel.h"
#include "settings/ui/StorageAutoBackupSection.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

const Timestamp kNow = Timestamp::fromReferenceSeconds(800000000.0);

void writeArchives(const QString& folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(folder + u'/'
            + BackupArchiveName::autoBackupFileName(
                kNow.addingSeconds(-3600.0 * i), i % 3 == 0 ? QStringLiteral("Laptop") : QStringLiteral("Studio")));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(512, 'a'));
    }
}

void BM_SectionToFirstFrame(benchmark::State& state)
{
    QTemporaryDir data;
    writeArchives(data.filePath("Backups"), 30);
    testing::InMemoryUserDefaults defaults;
    testing::FakeSecretStore secrets;
    testing::ManualClock clock(kNow);
    BackupScheduler scheduler({defaults, secrets, clock, data.path(), [] { return QStringLiteral("Studio"); }},
        std::make_unique<testing::FakeRepeatingTimer>(), std::make_unique<testing::FakeWakeMonitor>());
    scheduler.updateConfig([](BackupConfig& c) {
        c.enabled = true;
        c.lastBackupDate = kNow;
        c.lastBackupBytes = 1 << 20;
    });
    ClipboardStore store({}, clock);
    store.setSQLite(std::make_shared<testing::RecordingHistoryStore>());
    store.backups().markRestoreReady();
    for (auto _ : state) {
        StorageAutoBackupServices services;
        services.store = &store;
        services.scheduler = &scheduler;
        StorageAutoBackupSection section(services);
        section.resize(520, 600);
        section.show();
        QApplication::processEvents();
        QPixmap frame = section.grab();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_SectionToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ListFiveHundredArchives(benchmark::State& state)
{
    QTemporaryDir data;
    writeArchives(data.path(), 500);
    for (auto _ : state) {
        const BackupSnapshotTotals totals = BackupSnapshotTotals::of(BackupFolder::listArchives(data.path()));
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(BM_ListFiveHundredArchives)->Unit(benchmark::kMillisecond);

void BM_LoadAppOptions(benchmark::State& state)
{
    QList<ClipboardEntry> entries;
    entries.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.text = QStringLiteral("Clip %1").arg(i);
        entry.copiedAt = kNow.addingSeconds(-60.0 * i);
        const int app = i % 300;
        entry.sourceApp = QStringLiteral("Application %1").arg(app);
        if (app % 4 != 0)
            entry.sourceAppBundleID = QStringLiteral("org.example.App%1").arg(app);
        entries.append(entry);
    }
    QSet<BackupExcludedApp> excluded;
    for (int i = 0; i < 200; ++i)
        excluded.insert(
            {i % 2 == 0 ? QStringLiteral("org.gone.App%1").arg(i) : QString(), QStringLiteral("Gone %1").arg(i)});
    for (auto _ : state) {
        QList<BackupAppOption> history;
        for (const SourceAppOption& option : CollectionEditing::sourceAppOptions(entries))
            history.append({option.bundleID, option.name});
        const QList<BackupAppOption> options = BackupExclusionRules::loadAppOptions(history, excluded);
        benchmark::DoNotOptimize(options);
    }
}
BENCHMARK(BM_LoadAppOptions)->Unit(benchmark::kMillisecond);

} // namespace
