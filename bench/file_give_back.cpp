// What a file item of many files gives back, over real files on disk (names that are not UTF-8 among them) and a
// stored list in the shared blob folder.
//
// - BM_GiveBackOfAFileList/N: the work a give-back does off the GUI thread for an item of N files: the stored blob
//   decoded, its URIs read as bytes, every file tested on disk, the URI list and the text written out. Counters:
//   median_ms, and decode_ms, test_ms, write_ms for its steps (medians).
// - BM_CtrlCOfAFileItem/N: the popup's Ctrl+C on such an item (the real actions with their default loads on the
//   pool), from the key until the clipboard holds the files and the GUI thread's work is done (toast, marking used).
//   Counters: written_ms (median), gui_longest_ms (the longest the GUI thread was held: the key's own handling or one
//   turn of its event loop, read from a timer ticking every millisecond; the worst over the runs), gui_busy_ms (the
//   GUI thread's processor time for the copy, the millisecond timer's own ticks included, median), write_ms (the
//   clipboard write itself, median) and files (how many went back).
// - BM_CtrlCOfAMarkedSet/N: the same for the item marked with a text item (the marked set's road).
//
// Target: the GUI thread never held 100 ms (below 16 ms is the aim) at any N; the files on the clipboard within 1 s
// at 10,000 files. Files: 100,000 empty files made once in a temporary folder (about 2 s).

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/FileGiveBack.h"
#include "clipboard/RichPasteboardPayload.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/ConcurrentPool.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/AwkwardFileNames.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/actions/PopupActions.h"
#include "settings/AppSettings.h"
#include "storage/BlobStore.h"
#include "support/BenchActionsHost.h"
#include "support/GuiBusyClock.h"
#include "support/Medians.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace tovanel;

namespace {

constexpr int kMostFiles = 100'000;

// The files, made once, with awkward names (every fifth not UTF-8).
struct Files {
    Files()
    {
        const QByteArray root = QFile::encodeName(folder.path());
        for (int index = 0; index < kMostFiles; ++index) {
            const QByteArray path = root + '/' + testing::awkwardFileName(index);
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0)
                ::close(fd);
            uris.append(FilePathBytes::toFileUrl(path).toEncoded());
        }
        QDir().mkpath(folder.path() + QStringLiteral("/blobs"));
        BlobStore::configureShared(std::nullopt, folder.path() + QStringLiteral("/blobs"));
    }
    ~Files()
    {
        for (const QByteArray& uri : std::as_const(uris))
            ::unlink(FilePathBytes::localPath(uri)->constData());
    }

    // The blob of an item of the first `count` files, written to the shared blob folder; its name.
    QString storeList(int count) const
    {
        QByteArray list;
        for (int index = 0; index < count; ++index)
            list += uris.at(index) + "\r\n";
        const QString name = QStringLiteral("files-%1.pbrich").arg(count);
        (void)BlobStore::shared().write(*RichPasteboardPayload::encode(RichSnapshot {
                                            RichSnapshotItem {{QString(pasteboard_type::kFileURL), list}}}),
            name);
        return name;
    }

    QTemporaryDir folder;
    QList<QByteArray> uris;
};

const Files& files()
{
    static const Files instance;
    return instance;
}

double msSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

using bench::median;

void BM_GiveBackOfAFileList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QString name = files().storeList(count);
    std::vector<double> totals, decodes, tests, writes;
    ClipboardEntry entry;
    entry.kind = ClipboardContentType::File;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const RichSnapshot snapshot = RichPasteboardPayload::decode(*BlobStore::shared().read(name));
        const QList<FilePathBytes::LocalFile> list = FileGiveBack::filesOf(entry, snapshot);
        decodes.push_back(msSince(timer));
        QList<QByteArray> paths;
        paths.reserve(list.size());
        for (const FilePathBytes::LocalFile& file : list)
            paths.append(file.path);
        QElapsedTimer step;
        step.start();
        benchmark::DoNotOptimize(BoundedFileProbe::shared().reachable(paths));
        tests.push_back(msSince(step));
        step.restart();
        const PasteboardItemData item
            = FileGiveBack::of(list, FileGiveBack::Form::pathsAsText, BoundedFileProbe::shared()).item();
        benchmark::DoNotOptimize(FilePathBytes::uriList(list).size() + item.size());
        writes.push_back(msSince(step));
        totals.push_back(msSince(timer));
        if (list.size() != count)
            state.SkipWithError("the list did not decode whole");
    }
    state.counters["median_ms"] = median(totals);
    state.counters["decode_ms"] = median(decodes);
    state.counters["test_ms"] = median(tests);
    state.counters["write_ms"] = median(writes);
}

struct Popup {
    explicit Popup(const QList<ClipboardEntry>& entries)
    {
        history.setEntries(entries);
        settings.setDismissAfterCopy(false);
        model.selection().setSelectedID(entries.first().id);
    }

    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore history;
    CollectionStore collectionStore {&history, {}, nullptr};
    ContextStore contexts {&history, &collectionStore, {}, nullptr};
    PopupModel model {history, &collectionStore, &contexts};
    bench::BenchActionsHost host {model, settings};
    PopupActions actions {host};
};

// Runs the copy and the GUI thread's event loop until the write has come and settled: the longest the thread was held
// (the key's own handling, or one turn of its loop), and when the write came.
void timeCopy(benchmark::State& state, Popup& popup, const std::function<void()>& copy)
{
    std::vector<double> until;
    std::vector<double> busy;
    std::vector<double> writes;
    double longest = 0;
    qsizetype given = 0;
    bench::GuiBusyClock clock;
    for (auto _ : state) {
        popup.host.written = false;
        ConcurrentPool::shared().drain();
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        const bench::GuiBusyClock::Figures figures = clock.measure(copy, [&] { return popup.host.written; });
        until.push_back(std::chrono::duration<double, std::milli>(popup.host.writtenAt - start).count());
        longest = std::max(longest, figures.longestMs);
        busy.push_back(figures.busyMs);
        writes.push_back(popup.host.writeMs);
        if (!popup.host.written)
            state.SkipWithError("nothing was written");
        given
            = FilePathBytes::localFiles(popup.host.pasteboard.data(QString(pasteboard_type::kFileURL)).value()).size();
    }
    state.counters["written_ms"] = median(until);
    state.counters["gui_longest_ms"] = longest;
    state.counters["gui_busy_ms"] = median(busy);
    state.counters["write_ms"] = median(writes);
    state.counters["files"] = static_cast<double>(given);
}

ClipboardEntry fileItem(int count)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = ClipboardContentType::File;
    entry.text = QFile::decodeName(*FilePathBytes::localPath(files().uris.first()));
    entry.lineCount = count;
    entry.richBlobFilename = files().storeList(count);
    entry.createdAt = Timestamp::fromReferenceSeconds(700000000.0);
    entry.copiedAt = entry.createdAt;
    return entry;
}

void BM_CtrlCOfAFileItem(benchmark::State& state)
{
    Popup popup({fileItem(static_cast<int>(state.range(0)))});
    timeCopy(state, popup, [&] { popup.actions.copying().copyActiveClip(); });
}

void BM_CtrlCOfAMarkedSet(benchmark::State& state)
{
    ClipboardEntry text;
    text.id = QUuid::createUuid();
    text.text = QStringLiteral("a note");
    text.createdAt = Timestamp::fromReferenceSeconds(699999999.0);
    text.copiedAt = text.createdAt;
    const ClipboardEntry item = fileItem(static_cast<int>(state.range(0)));
    Popup popup({item, text});
    timeCopy(state, popup, [&] {
        popup.model.actionTargets().markAllFiltered();
        popup.actions.copying().copyActiveClip();
    });
}

} // namespace

BENCHMARK(BM_GiveBackOfAFileList)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CtrlCOfAFileItem)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CtrlCOfAMarkedSet)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);
