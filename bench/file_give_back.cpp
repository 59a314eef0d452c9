// What a file item of many files gives back, over real files on disk (names that are not UTF-8 among them) and a
// stored list in the shared blob folder.
//
// - BM_GiveBackOfAFileList/N: the work a give-back does off the GUI thread for an item of N files: the stored blob
//   decoded, its URIs read as bytes, every file tested on disk, the URI list and the text written out. Counters:
//   median_ms, and decode_ms, test_ms, write_ms for its steps (medians).
// - BM_CtrlCOfAFileItem/N: the popup's Ctrl+C on such an item (the real actions with their default loads on the
//   pool), from the key until the clipboard holds the files. Counters: written_ms (median), gui_longest_ms (the
//   longest the GUI thread was held: the key's own handling or one turn of its event loop until the write, the
//   write included; the worst over the runs) and files (how many went back).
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
#include "paste/PasteService.h"
#include "paste/PasteTargetTracker.h"
#include "platform/ConcurrentPool.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/FakeFrontmostApplication.h"
#include "platform/testing/FakeKeyStrokeSink.h"
#include "platform/testing/FakePasteboard.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/views/actions/PopupActions.h"
#include "settings/AppSettings.h"
#include "storage/BlobStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace tovanel;

namespace {

constexpr int kMostFiles = 100'000;

class BenchHost final : public PopupActionsHost {
public:
    BenchHost(PopupModel& model, AppSettings& settings)
        : m_model(model)
        , m_settings(settings)
    { }

    PopupModel& model() override { return m_model; }
    AppSettings& settings() override { return m_settings; }
    FilterMenuSession& menuSession() override { return session; }
    PasteTargetTracker* pasteTracker() override { return &tracker; }
    PopupPanel* panel() override { return nullptr; }
    QObject* deferralContext() override { return &context; }
    std::optional<ClipboardEntry> activeEntry() override { return m_model.selection().selectedEntry(); }
    bool searchFocused() const override { return false; }
    void setSearchFocused(bool) override { }
    bool collectionMenuFocused() const override { return false; }
    void setCollectionMenuFocused(bool) override { }
    bool detailFindFocused() const override { return false; }
    bool textEditorHasFocus() const override { return false; }
    void onPaste(const ClipboardEntry&) override { }
    void onDismiss() override { }
    void pasteboardWriteString(const QString& text) override
    {
        pasteboard.writeString(text);
        written = true;
    }
    void pasteboardWriteObjects(const QList<PasteboardItemData>& items) override
    {
        pasteboard.writeItems(items);
        written = true;
    }
    void pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>& objects) override
    {
        // The application's own road for objects (the popup host's writes through the paste service).
        service.writeObjects(objects);
        written = true;
    }
    std::optional<RunningApplication> rememberedPasteTarget() override { return std::nullopt; }
    bool applicationHasEnded(const RunningApplication&) override { return false; }
    void perfLogOpen(const QString&) override { }
    void perfLogMark(const QString&) override { }

    FilterMenuSession session;
    PasteTargetTracker tracker {QStringLiteral("io.tovanel.Tovanel")};
    QObject context;
    FakePasteboard pasteboard;
    testing::FakeKeyStrokeSink keys;
    FakeFrontmostApplication frontmost;
    PasteService service {pasteboard, keys, frontmost};
    bool written = false;

private:
    PopupModel& m_model;
    AppSettings& m_settings;
};

// The files, made once: every fifth name is not UTF-8, others hold blanks, "#", "%" and a newline.
struct Files {
    Files()
    {
        const QByteArray root = QFile::encodeName(folder.path());
        for (int index = 0; index < kMostFiles; ++index) {
            const QByteArray number = QByteArray::number(index);
            const QByteArray names[] = {"report " + number + ".pdf", "caf\xe9 " + number, "#" + number + " 100%",
                "Photo " + number + ".jpg", "two\nlines " + number};
            const QByteArray path = root + '/' + names[index % 5];
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0)
                ::close(fd);
            uris.append(file_uris::uriOf(path));
        }
        QDir().mkpath(folder.path() + QStringLiteral("/blobs"));
        BlobStore::configureShared(std::nullopt, folder.path() + QStringLiteral("/blobs"));
    }
    ~Files()
    {
        for (const QByteArray& uri : std::as_const(uris))
            ::unlink(file_uris::localPath(uri)->constData());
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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
        const QList<file_uris::LocalFile> list = FileGiveBack::filesOf(entry, snapshot);
        decodes.push_back(msSince(timer));
        QList<QByteArray> paths;
        paths.reserve(list.size());
        for (const file_uris::LocalFile& file : list)
            paths.append(file.path);
        QElapsedTimer step;
        step.start();
        benchmark::DoNotOptimize(BoundedFileProbe::shared().reachable(paths));
        tests.push_back(msSince(step));
        step.restart();
        const PasteboardItemData item
            = FileGiveBack::of(list, FileGiveBack::Form::pathsAsText, BoundedFileProbe::shared()).item();
        benchmark::DoNotOptimize(file_uris::uriList(list).size() + item.size());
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
    BenchHost host {model, settings};
    PopupActions actions {host};
};

// Runs the copy, then the GUI thread's event loop until the write: the longest the thread was held, and when the write
// came.
void timeCopy(benchmark::State& state, Popup& popup, const std::function<void()>& copy)
{
    std::vector<double> until;
    double longest = 0;
    qsizetype given = 0;
    for (auto _ : state) {
        popup.host.written = false;
        ConcurrentPool::shared().drain();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QElapsedTimer turn;
        turn.start();
        copy();
        longest = std::max(longest, msSince(turn));
        while (!popup.host.written && timer.elapsed() < 120'000) {
            turn.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, msSince(turn));
        }
        until.push_back(msSince(timer));
        if (!popup.host.written)
            state.SkipWithError("nothing was written");
        given = file_uris::localFiles(popup.host.pasteboard.data(QString(pasteboard_type::kFileURL)).value()).size();
    }
    state.counters["written_ms"] = median(until);
    state.counters["gui_longest_ms"] = longest;
    state.counters["files"] = static_cast<double>(given);
}

ClipboardEntry fileItem(int count)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = ClipboardContentType::File;
    entry.text = QFile::decodeName(*file_uris::localPath(files().uris.first()));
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
