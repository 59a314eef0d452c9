// The file list on the page of a copy of 100,000 files. The figures to keep, each a median:
// - "readMs": the list read from its snapshot's bytes (decoded, its URIs turned into on-disk bytes), the pool's
//   work before anything reaches the GUI thread;
// - "landMs": the list landing in the page's card on the GUI thread, laid out and painted, under 16 ms (a frame);
// - "scrollMs": a wheel's worth of scrolling far down the list, painted, under 4 ms.

#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "detail/FileListCard.h"
#include "detail/model/FileListModel.h"
#include "history/ItemFiles.h"
#include "support/Medians.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPixmap>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

constexpr int kFiles = 100000;

struct Fixture {
    QByteArray blob;
    ClipboardEntry entry;

    Fixture()
    {
        QList<QUrl> urls;
        urls.reserve(kFiles);
        for (int i = 0; i < kFiles; ++i)
            urls.append(FilePathBytes::toFileUrl("/home/dana/Pictures/Camera/" + QByteArray::number(2019 + i / 25000)
                + "/IMG_" + QByteArray::number(i).rightJustified(6, '0') + ".jpg"));
        blob = *RichPasteboardPayload::encode(RichPasteboardPayload::fileListSnapshot(urls));
        entry.id = QUuid::createUuid();
        entry.kind = ClipboardContentType::File;
        entry.text = urls.first().toLocalFile();
        entry.lineCount = kFiles;
        entry.richBlobFilename = QStringLiteral("files.pbrich");
    }
};

void BM_FileListOf100000Files(benchmark::State& state)
{
    static Fixture fixture;
    std::vector<double> reads, lands, scrolls;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QList<QByteArray> paths
            = ItemFiles::read(fixture.entry, [](const QString&) { return std::optional<QByteArray>(fixture.blob); });
        reads.push_back(clock.nsecsElapsed() / 1e6);
        if (paths.size() != kFiles)
            state.SkipWithError("the list lost files");

        QWidget host;
        host.resize(440, 400);
        ItemFiles::Done land;
        FileListCard card(
            fixture.entry, [&land](const ClipboardEntry&, ItemFiles::Done done) { land = done; }, &host);
        card.resize(440, card.sizeHint().height());
        host.show();
        QApplication::processEvents();
        QPixmap canvas(host.size());
        clock.restart();
        land(std::move(paths));
        host.render(&canvas);
        lands.push_back(clock.nsecsElapsed() / 1e6);

        QScrollBar* bar = card.list()->verticalScrollBar();
        bar->setValue(bar->maximum() * 2 / 3);
        host.render(&canvas);
        clock.restart();
        bar->setValue(bar->value() + 3 * 44);
        host.render(&canvas);
        scrolls.push_back(clock.nsecsElapsed() / 1e6);
    }
    state.counters["readMs"] = bench::median(reads);
    state.counters["landMs"] = bench::median(lands);
    state.counters["scrollMs"] = bench::median(scrolls);
}
BENCHMARK(BM_FileListOf100000Files)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
