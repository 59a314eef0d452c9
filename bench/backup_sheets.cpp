// The backup sheets' costs, each with its target and why:
// - the restore sheet to its first frame, with the key plan following from the pool: under 30 ms (it opens in front
//   of the user the moment an archive is picked or opened from the desktop);
// - presenting the next of 20 queued archives after a sheet closes: under 16 ms (one frame; the next sheet follows
//   the last one's close at once).

#include "backup/ArchiveOpenCoordinator.h"
#include "backup/BackupQueuePresenter.h"
#include "backup/StorageSheetArbiter.h"
#include "backup/ui/BackupRestoreSheet.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

void BM_RestoreSheetToFirstFrame(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.tovanelbak"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray("TVNLBAK1") + QByteArray("\x01\x00\x01", 3));
    file.close();
    QWidget host;
    host.resize(560, 560);
    host.show();
    for (auto _ : state) {
        BackupRestoreSheet sheet(path, {}, {}, &host);
        sheet.open();
        QApplication::processEvents();
        QPixmap frame = sheet.grab();
        benchmark::DoNotOptimize(frame);
        state.PauseTiming();
        sheet.reject();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreSheetToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_NextQueuedArchiveAfterAClose(benchmark::State& state)
{
    ArchiveOpenCoordinator coordinator;
    StorageSheetArbiter arbiter;
    QWidget host;
    host.resize(560, 560);
    host.show();
    // The backup card's rules with a history ready for a restore, presenting each request as the card does.
    BackupQueuePresenter presenter(coordinator, arbiter, {[] { return true; }, [] { return true; }}, nullptr);
    std::unique_ptr<BackupRestoreSheet> sheet;
    QObject::connect(
        &presenter, &BackupQueuePresenter::restoreRequested, [&](const BackupQueuePresenter::RestoreRequest& request) {
            sheet = std::make_unique<BackupRestoreSheet>(
                request.path, BackupRestoreServices {}, [] {}, &host);
            sheet->open();
            presenter.restoreSheetShown();
        });
    for (auto _ : state) {
        state.PauseTiming();
        coordinator.clear();
        if (sheet)
            sheet->reject();
        presenter.sheetClosed();
        presenter.restoreChosenArchive(QStringLiteral("/archives/picked.tovanelbak"));
        for (int i = 0; i < 20; ++i)
            coordinator.enqueue(QStringLiteral("/archives/%1.tovanelbak").arg(i));
        QApplication::processEvents();
        state.ResumeTiming();
        sheet->reject();
        presenter.sheetClosed();
        QApplication::processEvents();
        QPixmap frame = sheet->grab();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_NextQueuedArchiveAfterAClose)->Unit(benchmark::kMillisecond);

} // namespace
