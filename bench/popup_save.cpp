// A folder save of 50 marked images, each a sealed 5 MB blob, as the popup runs it: the folder listed, every blob read
// and opened with the at-rest key and written atomically into the folder, up to 64 files a job on the pool (synced
// together at its end), each job coming back to the GUI thread before the next. The counters: "totalMs", the wall time
// from the command to the toast, and "stallMs", the GUI thread's longest stall meanwhile, measured as the lateness of a
// 1 ms timer (the popup stays responsive while it is under a frame, 16 ms); "idleStallMs", the same timer's longest
// lateness with nothing to do for as long, which is what the machine's load alone costs. The same for the folder save
// of one clip of 10,000 small files (its list read from its sealed snapshot, every file copied by its name's bytes).

#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "history/ClipboardStore.h"
#include "platform/HeapRelease.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/send/SaveCommand.h"
#include "popup/views/send/SaveDialogs.h"
#include "popup/views/send/SendHost.h"
#include "popup/views/send/SharePresenter.h"
#include "settings/AppSettings.h"
#include "storage/BlobStore.h"
#include "ui/images/ImageCache.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

const QByteArray kKey(32, '\x42');
constexpr int kImages = 50;
constexpr qsizetype kImageBytes = 5 * 1024 * 1024;

class BenchHost final : public SendHost {
public:
    BenchHost(PopupModel& model, AppSettings& settings)
        : m_model(model)
        , m_settings(settings)
    { }
    PopupModel& model() override { return m_model; }
    AppSettings& settings() override { return m_settings; }
    PopupPanel* panel() override { return nullptr; }
    QObject* deferralContext() override { return &m_context; }
    std::optional<ClipboardEntry> activeEntry() override { return m_model.selection().selectedEntry(); }
    bool showsGrid() override { return false; }
    RowAnchorSnapshot rowAnchor() override { return {}; }
    ShareAnchorStore& detailShareAnchor() override { return m_anchor; }
    void setSearchFocused(bool) override { }
    void onPaste(const ClipboardEntry&) override { }
    void onDismiss() override { }
    void copyTargets(const ClipboardEntry&) override { }
    void copyTargetsAsPlainText(const ClipboardEntry&) override { }
    void pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>&) override { }

private:
    PopupModel& m_model;
    AppSettings& m_settings;
    QObject m_context;
    ShareAnchorStore m_anchor;
};

class FolderAnswer final : public SaveDialogs {
public:
    std::optional<QString> saveFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(QWidget*, int, Counting) override { return folder; }
    QString folder;
};

struct Fixture {
    QTemporaryDir blobs;
    QList<ClipboardEntry> entries;

    Fixture()
    {
        BlobStore::configureShared(kKey, blobs.path());
        const BlobStore store(blobs.path(), kKey);
        QRandomGenerator random(7);
        for (int i = 0; i < kImages; ++i) {
            QByteArray bytes(kImageBytes, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            const QString name = QStringLiteral("image-%1.png").arg(i);
            if (!store.write(bytes, name))
                qFatal("could not write a blob");
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            entry.kind = ClipboardContentType::Image;
            entry.blobFilename = name;
            entry.imageFormat = QStringLiteral("png");
            entry.sourceApp = QStringLiteral("Screenshot");
            entry.copiedAt = Timestamp::fromReferenceSeconds(790000000 - i);
            entries.append(entry);
        }
    }
};

// The longest lateness of a 1 ms timer on the GUI thread while `running` holds; the loop ends when it turns false.
template<typename Running> double longestStall(Running running)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = clock.nsecsElapsed();
    double stall = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        stall = std::max(stall, (now - lastTick) / 1e6 - 1.0);
        lastTick = now;
    });
    tick.start();
    while (running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return stall;
}

struct TimedSave {
    double stall = 0; // the GUI thread's longest stall, ms
    double elapsed = 0; // from the command to its end, ms
    double idleStall = 0; // the same timer's longest lateness with nothing to do for as long
};

// One save of the entry through the command, to its end.
TimedSave timedSave(SaveCommand& command, const ClipboardEntry& entry)
{
    TimedSave timed;
    bool finished = false;
    const auto connection = QObject::connect(&command, &SaveCommand::finished, [&finished] { finished = true; });
    QElapsedTimer clock;
    clock.start();
    bool started = false;
    timed.stall = longestStall([&] {
        if (!started) {
            started = true;
            command.saveToFile(entry);
        }
        return !finished;
    });
    timed.elapsed = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    // The same timer with nothing to do, as long: what the machine's load alone costs.
    QElapsedTimer idle;
    idle.start();
    timed.idleStall = longestStall([&] { return idle.elapsed() < timed.elapsed; });
    return timed;
}

// The counters of a benchmark's saves: the worst stalls and the mean time.
struct SaveFigures {
    double worstStall = 0;
    double idleStall = 0;
    double totalMs = 0;

    void add(const TimedSave& timed)
    {
        worstStall = std::max(worstStall, timed.stall);
        idleStall = std::max(idleStall, timed.idleStall);
        totalMs += timed.elapsed;
    }
    void report(benchmark::State& state) const
    {
        state.counters["stallMs"] = worstStall;
        state.counters["idleStallMs"] = idleStall;
        state.counters["totalMs"] = totalMs / static_cast<double>(state.iterations());
    }
};

void BM_FolderSaveOf50SealedImages(benchmark::State& state)
{
    static Fixture fixture;
    ClipboardStore history;
    history.setEntries(fixture.entries);
    PopupModel model(history, nullptr, nullptr);
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    BenchHost host(model, settings);
    FolderAnswer dialogs;
    std::atomic<int> readsOnGuiThread {0};
    SaveCommand command(host, dialogs, [&readsOnGuiThread](const QString& name) {
        if (QThread::currentThread() == qApp->thread())
            readsOnGuiThread += 1;
        return ImageCache::blobData(name);
    });
    SaveFigures figures;

    for (auto _ : state) {
        QTemporaryDir out;
        dialogs.folder = out.path();
        for (const ClipboardEntry& entry : fixture.entries)
            model.actionTargets().toggleMark(entry.id);

        figures.add(timedSave(command, fixture.entries.first()));

        if (QDir(out.path()).entryList(QDir::Files).size() != kImages)
            state.SkipWithError("not every image was written");
    }
    if (readsOnGuiThread > 0)
        state.SkipWithError("a blob was read on the GUI thread");
    figures.report(state);
}
BENCHMARK(BM_FolderSaveOf50SealedImages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

constexpr int kFiles = 10000;

struct FilesFixture {
    QTemporaryDir folder;
    ClipboardEntry entry;

    FilesFixture()
    {
        QList<QUrl> urls;
        for (int i = 0; i < kFiles; ++i) {
            const QString path = folder.filePath(QStringLiteral("%1/photo-%2.jpg").arg(i % 100).arg(i));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4096, char('a' + i % 26))) != 4096)
                qFatal("could not write a file");
            urls.append(QUrl::fromLocalFile(path));
        }
        const QString blobs = folder.filePath(QStringLiteral(".blobs"));
        BlobStore::configureShared(kKey, blobs);
        if (!BlobStore(blobs, kKey)
                 .write(*RichPasteboardPayload::encode(RichPasteboardPayload::fileListSnapshot(urls)),
                     QStringLiteral("files.pbrich")))
            qFatal("could not write the list");
        entry.id = QUuid::createUuid();
        entry.kind = ClipboardContentType::File;
        entry.text = urls.first().toLocalFile();
        entry.lineCount = kFiles;
        entry.richBlobFilename = QStringLiteral("files.pbrich");
    }
};

void BM_FolderSaveOfAClipOf10000Files(benchmark::State& state)
{
    static FilesFixture fixture;
    ClipboardStore history;
    history.setEntries({fixture.entry});
    PopupModel model(history, nullptr, nullptr);
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    BenchHost host(model, settings);
    FolderAnswer dialogs;
    SaveCommand command(host, dialogs, {});
    SaveFigures figures;
    for (auto _ : state) {
        QTemporaryDir out;
        dialogs.folder = out.path();
        figures.add(timedSave(command, fixture.entry));
        if (model.toasts().toast() && !model.toasts().toast()->message.startsWith(QStringLiteral("Saved 10000")))
            state.SkipWithError("not every file was saved");
    }
    figures.report(state);
}
BENCHMARK(BM_FolderSaveOfAClipOf10000Files)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    tovanel::keepLargeBuffersMapped(); // the allocator the application runs with
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
