/*
 * Drives a ClipboardMonitor with a fake pasteboard, frontmost application, history and database,
 * and a clock moved by hand. A test puts a copy on the pasteboard, lets a poll run, then looks at
 * what reached FakeHistory or FakeDatabase and at the captured log lines. Without a database,
 * captures arrive in the history through insertCaptured; with one attached they are recorded and
 * their rows mirrored, unless the database refuses or fails. Much of the work finishes through
 * this thread's event loop, so a test pumps events or calls settled() before it checks such
 * results.
 */
#include "clipboard/ClipboardCaptureWriter.h"
#include "clipboard/ClipboardMonitor.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/FakeFrontmostApplication.h"
#include "platform/testing/FakePasteboard.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ManualClock.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QThread>

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace tovanel;
using tovanel::testing::LogCapture;
using tovanel::testing::ManualClock;

namespace {

// Owned strings made from the type constants, to serve as keys of PasteboardItemData.
const QString kString(pasteboard_type::kString);
const QString kHTML(pasteboard_type::kHTML);
const QString kPNG(pasteboard_type::kPNG);
const QString kTIFF(pasteboard_type::kTIFF);

// Turns the event loop until the future finishes, for at most 10 seconds. Simply blocking would
// stop this thread's events, on which the awaited work may depend. When the time runs out the
// failure is recorded and the unfinished future is still returned, and calling result() on it
// would then block.
template<typename T> QFuture<T> settled(QFuture<T> future)
{
    const QDeadlineTimer deadline(10000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(future.isFinished());
    return future;
}

// Runs one poll to its end and tells whether it took a copy. True does not yet mean stored: an
// image gives true while it still waits in its queue. A future that ended without a result counts
// as false, since result() would have nothing to return.
bool poll(ClipboardMonitor& monitor)
{
    QFuture<bool> future = settled(monitor.checkPasteboard());
    return future.resultCount() > 0 && future.result();
}

// For work that hands the test no future, such as the poll set off by the pasteboard's
// announcement. It turns the loop for a fixed number of rounds and checks nothing, so the
// expectations after it have to show whether the work was done.
void pumpEvents(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// A 4 by 3 image of one colour, which lets a test tell images apart by a single pixel. Without an
// encoder for the format the bytes stay empty, so the TIFF test asks for support first.
QByteArray encodedImage(const char* format, QColor colour = Qt::red)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The size function given to the classifier: width, then height, or nothing when the bytes do not
// decode as an image.
std::optional<std::pair<qint64, qint64>> measure(const QByteArray& data)
{
    QImage image;
    if (!image.loadFromData(data))
        return std::nullopt;
    return std::pair<qint64, qint64>(image.width(), image.height());
}

// Notes each call in order, so tests can see by which way a copy came: inserted has the items
// shown without a database row, mirrored those read back from a row. Nothing is taken out of
// either list, even for a deletion.
class FakeHistory final : public CaptureHistory {
public:
    QList<ClipboardEntry> inserted;
    QList<std::pair<ClipboardEntry, std::optional<Timestamp>>> mirrored;
    QList<std::tuple<QUuid, QString, OCRConfidence>> recognized;
    QHash<QString, QByteArray> blobs;
    // How many items the history held each time the copy sound played.
    QList<qsizetype> storedWhenSoundPlayed;

    void insertCaptured(const ClipboardEntry& entry) override { inserted.append(entry); }
    void mirrorStoredCapture(const ClipboardEntry& stored, std::optional<Timestamp> capturedAt) override
    {
        mirrored.append({stored, capturedAt});
    }
    void applyRecognizedText(const QUuid& id, const QString& text, OCRConfidence confidence) override
    {
        recognized.append({id, text, confidence});
    }
    // Items the user deleted.
    QSet<QUuid> deleted;
    // An item is held once it has arrived by either way. Deleted identifiers are asked first and
    // win, because the lists still contain their items.
    bool holds(const QUuid& id) const override
    {
        const auto has = [&id](const ClipboardEntry& entry) { return entry.id == id; };
        return !deleted.contains(id)
            && (std::any_of(inserted.cbegin(), inserted.cend(), has)
                || std::any_of(
                    mirrored.cbegin(), mirrored.cend(), [&has](const auto& item) { return has(item.first); }));
    }
    // The bytes are in the map before the finished future is returned, so whoever waits for it
    // finds the blob there.
    QFuture<void> writeBlob(QByteArray data, QString name) override
    {
        blobs.insert(name, data);
        QPromise<void> done;
        done.start();
        done.finish();
        return done.future();
    }
    // Decodes the bytes and encodes them again whatever format they came in, so a TIFF comes out
    // as a PNG. Bytes that do not decode give nothing.
    std::optional<QByteArray> canonicalPNG(const QByteArray& imageData) const override
    {
        QImage image;
        if (!image.loadFromData(imageData))
            return std::nullopt;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }
    qsizetype stored() const { return inserted.size() + mirrored.size(); }
};

// Keeps rows in memory. The asynchronous and the blocking way of recording both end in write(), so
// refusals, failures and the rule for repeated content are the same on the GUI thread and on the
// pool. rows is what loadStoredEntry reads back, and a test may change a row between two copies.
class FakeDatabase final : public CaptureDatabase {
public:
    QList<ClassifiedContent> recorded;
    QList<std::optional<QByteArray>> richPayloads;
    QHash<QUuid, ClipboardEntry> rows;
    // A failure that is not just for now: write() reports it with false where a refusal carries
    // true, and the copy is dropped instead of kept for later.
    std::optional<QString> recordFailure;
    std::optional<QString> reloadFailure;
    // Records come from the capture's job on the pool.
    std::mutex mutex;
    // Filled in step with recorded, so an index means the same copy in both.
    QList<bool> recordedOnMainThread;
    // A record waits for it, when set.
    std::optional<std::shared_future<void>> gate;
    // Writes refused for now (a read-only folder, a full disk), and whether a preparation to write lifts that.
    std::atomic<bool> refusing = false;
    // Counts the calls of prepareToWrite, which shows how often the database was tried again.
    int preparations = 0;

    // The row is written before the future exists, on the calling thread, so the future is already
    // finished when the caller gets it.
    QFuture<Result<QUuid, CaptureFailure>> record(const ClassifiedContent& content,
        const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
        const std::optional<QByteArray>& richPayload, const std::optional<QUuid>& id) override
    {
        return ready(write(content, sourceApp, sourceBundleID, capturedAt, richPayload, id));
    }
    // Takes no identifier, so a new row gets a generated one, unlike record(), whose caller may
    // name the row.
    Result<QUuid, CaptureFailure> recordBlocking(const ClassifiedContent& content,
        const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
        const std::optional<QByteArray>& richPayload) override
    {
        return write(content, sourceApp, sourceBundleID, capturedAt, richPayload, std::nullopt);
    }
    // Counts the attempt and says whether writes are taken at this moment. The refusal itself is
    // lifted by the test, not here.
    QFuture<bool> prepareToWrite() override
    {
        ++preparations;
        return ready(!refusing);
    }
    // An unknown identifier is a success that holds nothing, which is a different answer from the
    // failure made by reloadFailure.
    QFuture<Result<std::optional<ClipboardEntry>, QString>> loadStoredEntry(const QUuid& id) override
    {
        using R = Result<std::optional<ClipboardEntry>, QString>;
        std::lock_guard lock(mutex);
        if (reloadFailure)
            return ready(R::failure(*reloadFailure));
        return ready(R(rows.contains(id) ? std::optional<ClipboardEntry>(rows.value(id)) : std::nullopt));
    }

private:
    // Makes a future that is finished from the start. The result goes in before finish(), because
    // a finished promise takes no more results.
    template<typename T> static QFuture<T> ready(T value)
    {
        QPromise<T> promise;
        promise.start();
        promise.addResult(std::move(value));
        promise.finish();
        return promise.future();
    }
    // The order of steps decides what a test sees: the wait at the gate, then a refusal that
    // leaves no trace in recorded, then the entry in recorded, and after that a lasting failure. A
    // failed copy is therefore listed in recorded, a refused one is not.
    Result<QUuid, CaptureFailure> write(const ClassifiedContent& content, const std::optional<QString>& sourceApp,
        const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
        const std::optional<QByteArray>& richPayload, const std::optional<QUuid>& id)
    {
        // The wait comes before the mutex is taken, so a held record does not block
        // loadStoredEntry. Its limit of 10 seconds lets the job end even if the gate stays shut.
        if (gate)
            gate->wait_for(std::chrono::seconds(10));
        if (refusing)
            return Result<QUuid, CaptureFailure>::failure({QStringLiteral("disk full"), true});
        std::lock_guard lock(mutex);
        recorded.append(content);
        // Compares with the application object's thread, which is the GUI thread, to show whether
        // a pool thread did the recording.
        recordedOnMainThread.append(QThread::currentThread() == QCoreApplication::instance()->thread());
        richPayloads.append(richPayload);
        if (recordFailure)
            return Result<QUuid, CaptureFailure>::failure({*recordFailure, false});
        // One row per content: a repeated copy returns the existing row.
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            // Text and kind together stand for the content. A repeated copy moves copiedAt and
            // returns the existing row's key; an identifier passed in is not used then.
            if (it->text == content.text && it->kind == content.kind) {
                it->copiedAt = capturedAt;
                return Result<QUuid, CaptureFailure>(it.key());
            }
        }
        ClipboardEntry row;
        // A copy that was shown before it could be written brings the identifier of its shown
        // item, and the row takes it, so both stay one item.
        row.id = id.value_or(QUuid::createUuid());
        row.kind = content.kind;
        row.text = content.text;
        row.sourceApp = sourceApp;
        row.sourceAppBundleID = sourceBundleID;
        row.createdAt = row.copiedAt = capturedAt;
        rows.insert(row.id, row);
        return Result<QUuid, CaptureFailure>(row.id);
    }
};

// The fakes, the settings and the monitor of one test. The monitor reads the settings through
// lambdas, so changing a field here affects later polls without a new monitor. They capture this,
// so a fixture must stay where it was made. monitor is the last member and is destroyed first,
// while the fakes it refers to still exist.
struct Fixture {
    FakePasteboard pasteboard;
    FakeFrontmostApplication frontmost;
    FakeHistory history;
    ManualClock clock;
    bool captureEnabled = true;
    QStringList excluded;
    bool ignorePasswordManagers = true;
    bool preserveRich = false;
    bool sound = false;
    int recognitions = 0;
    // What the recogniser answers for any image; set to nothing, it would stand for a recognition
    // without a result.
    std::optional<OCRService::Recognition> recognition
        = OCRService::Recognition {QStringLiteral("seen"), OCRConfidence::High};
    std::unique_ptr<ClipboardMonitor> monitor;

    Fixture()
    {
        // The pasteboard has content before the monitor exists, so each test begins with something
        // that must not be captured.
        pasteboard.simulateCopy(PasteboardItemData {{kString, "on the pasteboard at launch"}});
        frontmost.activate(
            FakeFrontmostApplication::application(QStringLiteral("org.example.Editor"), QStringLiteral("Editor")));
        monitor = std::make_unique<ClipboardMonitor>(ClipboardMonitor::Services {
            pasteboard,
            frontmost,
            history,
            CaptureSettings {
                [this] { return captureEnabled; },
                [this] { return excluded; },
                [this] { return ignorePasswordManagers; },
                [this] { return preserveRich; },
                [this] { return sound; },
            },
            ClipboardClassifier(measure),
            [this](const QByteArray&) {
                // Answers at once with the fixture's result and counts the call. The count is how
                // tests see that an image whose row already has text is not recognised again.
                ++recognitions;
                QPromise<std::optional<OCRService::Recognition>> promise;
                promise.start();
                promise.addResult(recognition);
                promise.finish();
                return promise.future();
            },
            [this] { history.storedWhenSoundPlayed.append(history.stored()); },
            clock,
        });
        // Many tests compare the monitor's diagnostic lines word for word, so they are switched on
        // for all.
        monitor->setDiagnosticLogging(true);
    }

    void copyText(const QString& text) { pasteboard.simulateCopy(PasteboardItemData {{kString, text.toUtf8()}}); }
    // The identifier serves as the display name too, for tests that do not look at the name.
    void activate(const QString& bundleID)
    {
        frontmost.activate(FakeFrontmostApplication::application(bundleID, bundleID));
    }
};

} // namespace

// --- Polling ---

TEST(ClipboardMonitor, LaunchContentIsNeverCapturedTheFirstCopyAfterStartIs)
{
    Fixture f;
    f.monitor->requestMonitoring();
    pumpEvents();
    // The events have been handled by now, so an unwanted capture of the launch content would
    // already be in the list.
    EXPECT_TRUE(f.history.inserted.isEmpty());

    f.copyText(QStringLiteral("first copy"));
    pumpEvents(); // the pasteboard's announcement polls at once, without waiting for the slow interval
    ASSERT_EQ(f.history.inserted.size(), 1);
    const ClipboardEntry& entry = f.history.inserted.first();
    EXPECT_EQ(entry.text, QStringLiteral("first copy"));
    EXPECT_EQ(entry.sourceApp, QStringLiteral("Editor"));
    EXPECT_EQ(entry.sourceAppBundleID, QStringLiteral("org.example.Editor"));
    EXPECT_EQ(entry.copyCount, 1);
    // The manual clock stands still unless a test advances it, so the creation time can be
    // compared exactly.
    EXPECT_EQ(entry.createdAt, f.clock.now());
}

TEST(ClipboardMonitor, PollsFastForTwoSecondsAfterAChangeAndSlowlyOtherwise)
{
    Fixture f;
    f.monitor->requestMonitoring();
    pumpEvents();
    // With no change since the start there is no reason to hurry, so the schedule begins with the
    // slow interval.
    EXPECT_EQ(f.monitor->scheduledPollIntervalMs(), ClipboardMonitor::slowPollIntervalMs);

    f.copyText(QStringLiteral("burst"));
    pumpEvents();
    EXPECT_EQ(f.monitor->scheduledPollIntervalMs(), ClipboardMonitor::fastPollIntervalMs);
    // A copy the pasteboard keeps for the poll is polled at once, then the fast interval is back.
    f.pasteboard.setCopyWaitingForPoll(true);
    f.copyText(QStringLiteral("kept for the poll"));
    pumpEvents();
    // While a copy waits for the poll, the next one is scheduled without delay, ahead of both the
    // fast and the slow interval.
    EXPECT_EQ(f.monitor->scheduledPollIntervalMs(), 0);
    f.pasteboard.setCopyWaitingForPoll(false);
    pumpEvents();
    EXPECT_EQ(f.monitor->scheduledPollIntervalMs(), ClipboardMonitor::fastPollIntervalMs);
    // The clock has not moved since the copies, so 1.999 seconds later the interval is still the
    // fast 16 ms. One more millisecond makes exactly 2 seconds, which already counts as slow, 200
    // ms.
    f.clock.advance(1.999);
    EXPECT_EQ(f.monitor->currentPollIntervalMs(), 16);
    f.clock.advance(0.001);
    EXPECT_EQ(f.monitor->currentPollIntervalMs(), 200);

    // The pasteboard keeps copies for the poll while it runs, however long a cycle takes.
    EXPECT_TRUE(f.pasteboard.pollRunning());
    // Stopping ends the schedule and also tells the pasteboard that no poll is running, so it does
    // not go on keeping copies for one.
    f.monitor->stop();
    EXPECT_FALSE(f.monitor->isPolling());
    EXPECT_FALSE(f.monitor->scheduledPollIntervalMs());
    EXPECT_FALSE(f.pasteboard.pollRunning());
}

TEST(ClipboardMonitor, OwnWritesAndCopiesMadeWhileOffAreNotCaptured)
{
    Fixture f;
    f.monitor->requestMonitoring();
    f.pasteboard.writeString(QStringLiteral("pasted by us"));
    // Comes after the write, so that the change it accounts for has already happened; the poll
    // that follows then finds nothing new.
    f.monitor->noteOwnWrite();
    EXPECT_FALSE(poll(*f.monitor));

    // A copy made between stop() and the next start counts as already seen, because monitoring
    // begins again from the pasteboard's current change.
    f.monitor->stop();
    f.copyText(QStringLiteral("copied while capture was off"));
    f.monitor->requestMonitoring();
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_TRUE(f.history.inserted.isEmpty());
}

// Runs three kinds of unreadable copy to their limit, and again with a later copy taking their
// place after two reads. An empty pasteboard is read 33 times, once and 32 times more, and given
// up without an error. Content that is announced but cannot be used is read 126 times, once and
// 125 times more, and its loss is logged as an error.
TEST(ClipboardMonitor, ReReadsGiveUpAfterTheirLimitsOrWhenALaterChangeReplacesTheCopy)
{
    // The lines keep %1 for the change count, which is known after the fixture has made the copy.
    struct Case {
        const char* name;
        PasteboardItemData item;
        int reads;
        QString firstLine; // the diagnostic line of the first read: it says whether a read failed
        QString lastLine;
        bool errors;
        QString types; // as the lines that give the copy up name them
    };
    const QList<Case> cases {
        {"empty pasteboard", {}, 33, QStringLiteral("cc=%1 → empty, re-reading for a mid-write 1/32"),
            QStringLiteral("cc=%1 → empty past 32 re-reads — cleared"), false, QString()},
        {"a type nothing is made of", {{QStringLiteral("application/x-private"), "x"}}, 126,
            QStringLiteral("cc=%1 → nothing capturable read, retry 1/125"),
            QStringLiteral("cc=%1 → UNREADABLE after 125 retries — copy DROPPED (types: application/x-private)"), true,
            QStringLiteral("application/x-private")},
        {"plain string still being transferred", {{kString, "late"}}, 126,
            QStringLiteral("cc=%1 → unreadable, retry 1/125"),
            QStringLiteral("cc=%1 → UNREADABLE after 125 retries — copy DROPPED (types: public.utf8-plain-text)"), true,
            QStringLiteral("public.utf8-plain-text")},
    };
    for (const bool replaced : {false, true})
        for (const Case& c : cases) {
            Fixture f;
            f.monitor->requestMonitoring();
            LogCapture logs(LogCapture::Stderr::Silence);
            f.pasteboard.simulateCopy(QList<PasteboardItemData> {c.item});
            // The error is set for the plain string in every case, but just the third item offers
            // that type; the first two fail because they are empty or hold nothing usable.
            f.pasteboard.setReadError(kString, Pasteboard::ReadError::Unreadable);
            const qint64 cc = f.pasteboard.changeCount();
            if (replaced) {
                // A later change takes the copy's place while it is read again: the copy cannot be read any more, and
                // the loss is said as loudly as at the limit.
                EXPECT_FALSE(poll(*f.monitor)) << c.name;
                EXPECT_FALSE(poll(*f.monitor)) << c.name;
                // The later copy has to be readable, so the error goes before it is made. Its own
                // capture then succeeds in the poll that reports the loss of the earlier one.
                f.pasteboard.clearReadErrors();
                f.copyText(QStringLiteral("the next copy"));
                EXPECT_TRUE(poll(*f.monitor)) << c.name;
                QStringList errors;
                for (const log::Record& record : logs.recordsAtLeast(log::Level::Error))
                    errors.append(record.message);
                const QString dropped
                    = QStringLiteral("cc=%1 → replaced by cc=%2 before it could be read — copy DROPPED (types: %3)");
                EXPECT_EQ(errors, c.errors ? QStringList {dropped.arg(cc).arg(cc + 1).arg(c.types)} : QStringList {})
                    << c.name;
                continue;
            }
            // While reads remain, lastChangeCount stays at cc - 1, so the copy still counts as new
            // and the next poll takes it up again. The attempts go up by one with each failed
            // read.
            for (int read = 1; read < c.reads; ++read) {
                EXPECT_FALSE(poll(*f.monitor)) << c.name;
                EXPECT_EQ(f.monitor->unreadableRetry().attempts, read) << c.name;
                EXPECT_EQ(f.monitor->lastChangeCount(), cc - 1) << c.name;
                if (read == 1) {
                    EXPECT_EQ(logs.messages(QStringLiteral("capture")).last(), c.firstLine.arg(cc)) << c.name;
                }
            }
            // The last read gives up: the retry state returns to its default and the change now
            // counts as seen, so later polls leave it alone.
            EXPECT_FALSE(poll(*f.monitor)) << c.name;
            EXPECT_EQ(f.monitor->unreadableRetry(), ClipboardMonitor::UnreadableRetry {}) << c.name;
            EXPECT_EQ(f.monitor->lastChangeCount(), cc) << c.name;
            EXPECT_EQ(logs.messages(QStringLiteral("capture")).last(), c.lastLine.arg(cc)) << c.name;
            EXPECT_EQ(logs.contains(QStringLiteral("storage"),
                          QStringLiteral("capture: pasteboard change %1 unreadable after 125 retries — copy skipped")
                              .arg(cc)),
                c.errors)
                << c.name;
            // A dropped copy makes two error records, one in the capture log and one in the
            // storage log; clearing the pasteboard makes none.
            EXPECT_EQ(logs.recordsAtLeast(log::Level::Error).size(), c.errors ? 2 : 0) << c.name;
            EXPECT_FALSE(poll(*f.monitor)) << c.name; // given up: no further read
            EXPECT_TRUE(f.history.inserted.isEmpty()) << c.name;
        }
}

// The pasteboard gives running totals of lost copies, not the number since the last poll. A line
// is due when either total differs from the one last reported, and it repeats both totals.
TEST(ClipboardMonitor, CopiesThePasteboardLostAreReportedOnceEachTimeTheirCountMoves)
{
    Fixture f;
    f.monitor->requestMonitoring();
    LogCapture logs;
    const QString kLine = QStringLiteral("copies lost since start: %1 given up, %2 replaced while read");
    struct Step {
        qint64 givenUp;
        qint64 replaced;
        QStringList newLines;
    };
    const QList<Step> steps {
        {0, 0, {}}, // nothing lost: no line
        {0, 2, {kLine.arg(0).arg(2)}},
        {0, 2, {}}, // unchanged: not said again
        {1, 2, {kLine.arg(1).arg(2)}},
        {1, 5, {kLine.arg(1).arg(5)}},
    };
    for (const Step& step : steps) {
        // Remembers how many lines there were, so that mid() below leaves just those this step
        // added.
        const qsizetype before = logs.messages(QStringLiteral("capture")).size();
        f.pasteboard.simulateLostCopies(step.givenUp, step.replaced);
        EXPECT_FALSE(poll(*f.monitor)); // no change: the count is read all the same
        EXPECT_EQ(logs.messages(QStringLiteral("capture")).mid(before), step.newLines)
            << step.givenUp << "/" << step.replaced;
    }
}

TEST(ClipboardMonitor, ReReadUsesTheCandidatesOfItsFirstReadAndANewChangeRestartsTheCount)
{
    Fixture f;
    f.excluded = {QStringLiteral("com.example.Vault")};
    f.monitor->requestMonitoring();
    LogCapture logs;
    // The editor is in front at the first read, which is when the copy is judged against the
    // excluded applications.
    f.copyText(QStringLiteral("mid-write"));
    f.pasteboard.setReadError(kString, Pasteboard::ReadError::Unreadable);
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_TRUE(logs.contains(
        QStringLiteral("capture"), QStringLiteral("cc=%1 → unreadable, retry 1/125").arg(f.pasteboard.changeCount())));
    // A pending re-read keeps the poll at the fast interval, so the data is picked up soon after
    // it is complete.
    EXPECT_EQ(f.monitor->currentPollIntervalMs(), 16);

    // The user switches to an excluded application while the copy is still being written: the verdict stands.
    f.activate(QStringLiteral("com.example.Vault"));
    f.pasteboard.clearReadErrors();
    EXPECT_TRUE(poll(*f.monitor));
    ASSERT_EQ(f.history.inserted.size(), 1);
    // What stands from the first read is the verdict. The recorded source is the application in
    // front when the read succeeded, here the excluded one.
    EXPECT_EQ(f.history.inserted.first().sourceAppBundleID, QStringLiteral("com.example.Vault"));
    EXPECT_EQ(f.monitor->unreadableRetry(), ClipboardMonitor::UnreadableRetry {});

    // A pending re-read of an older change is abandoned by a newer one.
    f.excluded.clear();
    f.activate(QStringLiteral("org.example.Editor"));
    f.copyText(QStringLiteral("one"));
    f.pasteboard.setReadError(kString, Pasteboard::ReadError::Unreadable);
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_EQ(f.monitor->unreadableRetry().attempts, 2);
    // The read error is still set, so this copy fails too. It belongs to a new change and starts
    // at attempt 1 instead of going on to 3.
    f.copyText(QStringLiteral("two"));
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_EQ(f.monitor->unreadableRetry().changeCount, f.pasteboard.changeCount());
    EXPECT_EQ(f.monitor->unreadableRetry().attempts, 1);
}

TEST(ClipboardMonitor, DataStillTransferringIsReadAgainRatherThanMisclassified)
{
    Fixture f;
    f.monitor->requestMonitoring();
    // The file list is not readable yet, while its plain-text path is: not captured as text.
    f.pasteboard.simulateCopy(PasteboardItemData {
        {QString(pasteboard_type::kFileURL), "file:///tmp/report.pdf\r\n"}, {kString, "/tmp/report.pdf"}});
    // Just the file list fails, while the string beside it could be read at once. Settling for the
    // string would mark the change as seen and lose the file.
    f.pasteboard.setReadError(QString(pasteboard_type::kFileURL), Pasteboard::ReadError::Unreadable);
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_EQ(f.monitor->unreadableRetry().attempts, 1);
    f.pasteboard.clearReadErrors();
    EXPECT_TRUE(poll(*f.monitor));
    ASSERT_EQ(f.history.inserted.size(), 1);
    EXPECT_EQ(f.history.inserted.first().kind, ClipboardContentType::File);
}

// --- Gates ---

TEST(ClipboardMonitor, GatesPausedExcludedAndMarkedCopies)
{
    Fixture f;
    f.excluded = {QStringLiteral("com.example.Vault")};
    f.monitor->requestMonitoring();
    pumpEvents();
    LogCapture logs;

    f.captureEnabled = false;
    f.copyText(QStringLiteral("paused"));
    // With this error a read would start a retry, so an empty retry state proves that a paused
    // capture does not get as far as reading.
    f.pasteboard.setReadError(kString, Pasteboard::ReadError::Unreadable);
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_EQ(f.monitor->unreadableRetry(), ClipboardMonitor::UnreadableRetry {}); // gated before any re-read
    f.pasteboard.clearReadErrors();
    f.captureEnabled = true;

    // The count is filled in first, and then both texts in one arg() call, so a percent sign in
    // the reason could not be taken for a place to fill.
    const QString gated = QStringLiteral("cc=%1 → gated (excluded app / concealed) — skip: %2 (candidates: %3)");
    EXPECT_TRUE(logs.contains(QStringLiteral("capture"),
        gated.arg(f.pasteboard.changeCount())
            .arg(QStringLiteral("capture paused"), QStringLiteral("org.example.Editor"))));

    // Copied in the excluded application, which the user leaves before the poll: still its copy.
    f.activate(QStringLiteral("com.example.Vault"));
    // Two activations without a poll between them: Notes is in front, and the application just
    // left remains a candidate, because the copy may have been made before the switch.
    f.activate(QStringLiteral("org.example.Notes"));
    f.copyText(QStringLiteral("secret"));
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_TRUE(logs.contains(QStringLiteral("capture"),
        gated.arg(f.pasteboard.changeCount())
            .arg(QStringLiteral("excluded application com.example.Vault"),
                QStringLiteral("org.example.Notes, com.example.Vault"))));
    EXPECT_TRUE(f.monitor->previousFrontmostApp()); // another copy made before the switch may follow
    // No times are given for the switch or the copies here, so the time that has passed decides.
    // After one second the next copy is taken as made after the switch.
    f.clock.advance(1.0);
    f.copyText(QStringLiteral("ordinary"));
    EXPECT_TRUE(poll(*f.monitor));
    EXPECT_FALSE(f.monitor->previousFrontmostApp()); // consumed by the first change with content made after the switch

    f.pasteboard.simulateCopy(PasteboardItemData {{kString, "pw"}, {QString(pasteboard_type::kConcealed), ""}});
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_TRUE(logs.contains(QStringLiteral("capture"),
        gated.arg(f.pasteboard.changeCount())
            .arg(QStringLiteral("concealed marker"), QStringLiteral("org.example.Notes"))));
    f.ignorePasswordManagers = false;
    f.pasteboard.simulateCopy(PasteboardItemData {{kString, "pw"}, {QString(pasteboard_type::kConcealed), ""}});
    EXPECT_TRUE(poll(*f.monitor));
    // The password manager setting is still off, yet this copy is refused: the setting lifts the
    // concealed marker, not the one for generated content.
    f.pasteboard.simulateCopy(PasteboardItemData {{kString, "gen"}, {QString(pasteboard_type::kAutoGenerated), ""}});
    EXPECT_FALSE(poll(*f.monitor));

    // Of the six copies two got through, the ordinary one and the concealed one made with the
    // setting off.
    ASSERT_EQ(f.history.inserted.size(), 2);
    EXPECT_EQ(f.history.inserted[0].text, QStringLiteral("ordinary"));
    EXPECT_EQ(f.history.inserted[1].text, QStringLiteral("pw"));
}

TEST(ClipboardMonitor, TheApplicationLeftAtASwitchGatesOnlyTheCopiesMadeBeforeTheSwitch)
{
    // The user copies in the excluded application (at server time 100), switches to another (at 200) and copies
    // there: each copy is judged by when it was made, however soon after the switch the poll sees it.
    struct Copy {
        std::optional<DisplayTime> madeAt;
        double secondsAfterSwitch; // when the poll sees it
        bool captured;
    };
    struct Case {
        const char* name;
        std::optional<DisplayTime> switchedAt;
        QList<Copy> copies;
    };
    // With server times the order of events decides: 150 and 180 lie before the switch at 200 and
    // are gated even when seen half a second later, while 201 is captured at once. Without them
    // the delay decides: 0.15 s lies within one slow interval of 200 ms and is gated, 0.5 s lies
    // beyond it and is captured.
    const QList<Case> cases {
        {"server clock: copies made after the switch, seen at once", DisplayTime {200},
            {{DisplayTime {201}, 0.0, true}, {DisplayTime {202}, 0.0, true}}},
        {"server clock: two copies made before the switch, seen late", DisplayTime {200},
            {{DisplayTime {150}, 0.5, false}, {DisplayTime {180}, 0.5, false}, {DisplayTime {201}, 0.5, true}}},
        {"no server clock: a copy seen after one poll interval", std::nullopt,
            {{std::nullopt, 0.5, true}, {std::nullopt, 0.6, true}}},
        {"no server clock: copies seen within one poll interval", std::nullopt,
            {{std::nullopt, 0.0, false}, {std::nullopt, 0.15, false}, {std::nullopt, 0.5, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.excluded = {QStringLiteral("com.example.Vault")};
        f.frontmost.activate(
            FakeFrontmostApplication::application(QStringLiteral("com.example.Vault"), QStringLiteral("Vault")),
            DisplayTime {50});
        f.monitor->requestMonitoring();
        pumpEvents();
        LogCapture logs;
        // The excluded application came to the front at 50, so the copy at 100 is plainly its own
        // and is gated in all cases.
        f.pasteboard.setChangeTime(DisplayTime {100});
        f.copyText(QStringLiteral("in the vault"));
        EXPECT_FALSE(poll(*f.monitor));

        f.frontmost.activate(
            FakeFrontmostApplication::application(QStringLiteral("org.example.Notes"), QStringLiteral("Notes")),
            c.switchedAt);
        // The base for all delays of the case. Each copy sets the clock to this moment plus its
        // own delay, so delays count from the switch and do not add up from copy to copy.
        const double switchSeenAt = f.clock.continuousSeconds();
        QStringList expected;
        for (int index = 0; index < c.copies.size(); ++index) {
            const Copy& copy = c.copies.at(index);
            f.clock.setContinuousSeconds(switchSeenAt + copy.secondsAfterSwitch);
            f.pasteboard.setChangeTime(copy.madeAt);
            const QString text = QStringLiteral("copy %1").arg(index);
            f.copyText(text);
            EXPECT_EQ(poll(*f.monitor), copy.captured) << index;
            if (copy.captured)
                expected.append(text);
            else
                EXPECT_TRUE(logs.containsFragment(QStringLiteral("capture"),
                    QStringLiteral("cc=%1 → gated (excluded app / concealed) — skip: excluded application "
                                   "com.example.Vault")
                        .arg(f.pasteboard.changeCount())))
                    << index;
        }
        // The texts carry their index, so comparing the lists shows which copies were stored and
        // also that their order held.
        QStringList stored;
        for (const ClipboardEntry& entry : f.history.inserted)
            stored.append(entry.text);
        EXPECT_EQ(stored, expected);
        ASSERT_FALSE(f.history.inserted.isEmpty());
        // A captured copy belongs to the application switched to, even though the one left behind
        // was still a candidate shortly before.
        EXPECT_EQ(f.history.inserted.first().sourceAppBundleID, QStringLiteral("org.example.Notes"));
    }
}

TEST(ClipboardMonitor, WhitespaceIsSkippedWithoutReReading)
{
    Fixture f;
    f.monitor->requestMonitoring();
    LogCapture logs;
    // White space is a complete read with nothing worth keeping. The change is marked as seen at
    // once, since reading it again would give the same.
    f.copyText(QStringLiteral("   \n"));
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_EQ(f.monitor->lastChangeCount(), f.pasteboard.changeCount());
    EXPECT_EQ(f.monitor->unreadableRetry(), ClipboardMonitor::UnreadableRetry {});
    EXPECT_TRUE(logs.contains(QStringLiteral("capture"),
        QStringLiteral("cc=%1 → intentional skip (whitespace-only)").arg(f.pasteboard.changeCount())));

    // A blank file name copied from a file manager is content, not white space: read again.
    f.pasteboard.simulateCopy(PasteboardItemData {{kString, "   "}, {QString(pasteboard_type::kFileURL), "bad"}});
    EXPECT_FALSE(poll(*f.monitor));
    EXPECT_EQ(f.monitor->unreadableRetry().attempts, 1);
}

// --- Capture step ---

TEST(ClipboardMonitor, SoundPlaysBeforeStoringOnlyWhenOn)
{
    Fixture f;
    // The first copy is made with the sound off, so it leaves one stored item and no entry in the
    // list of sounds.
    f.monitor->requestMonitoring();
    f.copyText(QStringLiteral("quiet"));
    EXPECT_TRUE(poll(*f.monitor));
    EXPECT_TRUE(f.history.storedWhenSoundPlayed.isEmpty());

    f.sound = true;
    f.copyText(QStringLiteral("loud"));
    EXPECT_TRUE(poll(*f.monitor));
    f.pasteboard.simulateCopy(PasteboardItemData {{kPNG, encodedImage("PNG")}});
    EXPECT_TRUE(poll(*f.monitor));
    settled(f.monitor->imageCapturesDone());
    // Each number is the stored count just before the item was added: 1 for the loud text, after
    // the quiet one, and 2 for the image. Playing after storing would give 2 and 3.
    EXPECT_EQ(f.history.storedWhenSoundPlayed, (QList<qsizetype> {1, 2}));

    // Also for a copy the database then refuses.
    auto database = std::make_shared<FakeDatabase>();
    database->recordFailure = QStringLiteral("disk full");
    f.monitor->attachHistoryStore(database);
    LogCapture logs(LogCapture::Stderr::Silence);
    f.copyText(QStringLiteral("dropped"));
    // The poll reports true because the copy was taken from the pasteboard; that the row could not
    // be written shows in the log and in the empty mirrored list.
    EXPECT_TRUE(poll(*f.monitor));
    EXPECT_EQ(f.history.storedWhenSoundPlayed.size(), 3);
    EXPECT_TRUE(
        logs.contains(QStringLiteral("storage"), QStringLiteral("captureToSQLite failed, copy dropped: disk full")));
    EXPECT_TRUE(f.history.mirrored.isEmpty());
}

// A copy the database refuses for now (its folder read-only, its disk full) is shown at once and kept; so is every copy
// behind it, in order. Once the database takes writes again (tried at the next copy and when asked), they are
// recorded in the order copied, under the items shown for them, but for one the user deleted meanwhile.
TEST(ClipboardMonitor, CopiesTheDatabaseRefusesForNowAreShownKeptAndWrittenInOrderOnceItTakesWrites)
{
    Fixture f;
    f.monitor->requestMonitoring();
    auto database = std::make_shared<FakeDatabase>();
    // Set before the store is attached, so the first copy already meets the refusal.
    database->refusing = true;
    f.monitor->attachHistoryStore(database);
    ClipboardCaptureWriter& writer = f.monitor->captureWriter();
    QStringList told;
    QObject::connect(&writer, &ClipboardCaptureWriter::writesRefused, [&told](const QString& why) { told << why; });
    int resumed = 0;
    QObject::connect(&writer, &ClipboardCaptureWriter::writesResumed, [&resumed] { ++resumed; });
    LogCapture logs(LogCapture::Stderr::Silence);

    for (const QString& text :
        {QStringLiteral("first"), QStringLiteral("deleted meanwhile"), QStringLiteral("third")}) {
        f.copyText(text);
        EXPECT_TRUE(poll(*f.monitor));
        pumpEvents();
    }
    ASSERT_EQ(f.history.inserted.size(), 3);
    // All three are shown and kept by the writer. None appears in recorded, since a refused write
    // returns before it is listed there.
    EXPECT_EQ(writer.unsaved().count(), 3);
    EXPECT_EQ(told, QStringList {QStringLiteral("disk full")}) << "told once";
    EXPECT_TRUE(database->recorded.isEmpty());
    EXPECT_GE(database->preparations, 2) << "each copy behind kept ones tries the database again";

    // The deletion comes before the retry, because that is when the writer has to find that the
    // history no longer holds the item.
    f.history.deleted.insert(f.history.inserted[1].id);
    database->refusing = false;
    // The kept copies are written through the event loop, so the results are looked at after the
    // events have run.
    writer.retryUnsaved();
    pumpEvents();
    ASSERT_EQ(database->recorded.size(), 2);
    EXPECT_EQ(database->recorded[0].text, QStringLiteral("first"));
    EXPECT_EQ(database->recorded[1].text, QStringLiteral("third"));
    ASSERT_EQ(f.history.mirrored.size(), 2);
    EXPECT_EQ(f.history.mirrored[0].first.id, f.history.inserted[0].id) << "the row takes the shown item's identifier";
    EXPECT_EQ(f.history.mirrored[1].first.id, f.history.inserted[2].id);
    EXPECT_TRUE(writer.unsaved().isEmpty());
    EXPECT_EQ(resumed, 1);
    // A copy skipped because its item was deleted does not count as lost.
    EXPECT_EQ(writer.unsaved().lostCount(), 0);

    // Writes again as before.
    f.copyText(QStringLiteral("after"));
    EXPECT_TRUE(poll(*f.monitor));
    pumpEvents();
    EXPECT_EQ(database->recorded.size(), 3);
    // Still three: now that the database takes writes, a copy reaches the history as a mirrored
    // row and no longer as an inserted item.
    EXPECT_EQ(f.history.inserted.size(), 3);
}

TEST(ClipboardMonitor, SourceApplicationMayLackAnIdentifierOrBeAbsent)
{
    Fixture f;
    f.monitor->requestMonitoring();
    // An application with a name but no identifier; the fields must be carried over one by one,
    // not as a pair.
    RunningApplication unnamed;
    unnamed.localizedName = QStringLiteral("Terminal");
    f.frontmost.activate(unnamed);
    f.copyText(QStringLiteral("one"));
    EXPECT_TRUE(poll(*f.monitor));

    f.monitor->stop(); // the observer goes; a new start tracks what is in front now
    f.frontmost.setFrontmost(std::nullopt);
    f.monitor->requestMonitoring();
    f.copyText(QStringLiteral("two"));
    EXPECT_TRUE(poll(*f.monitor));

    ASSERT_EQ(f.history.inserted.size(), 2);
    EXPECT_EQ(f.history.inserted[0].sourceApp, QStringLiteral("Terminal"));
    // The optional itself must be absent. An identifier that was present but empty would fail
    // here.
    EXPECT_FALSE(f.history.inserted[0].sourceAppBundleID);
    EXPECT_FALSE(f.history.inserted[1].sourceApp);
    EXPECT_FALSE(f.history.inserted[1].sourceAppBundleID);
}

TEST(ClipboardMonitor, ImagesAreStoredAfterTheirPollInCopyOrder)
{
    Fixture f;
    f.monitor->requestMonitoring();
    f.pasteboard.simulateCopy(PasteboardItemData {{kPNG, encodedImage("PNG", Qt::red)}});
    EXPECT_TRUE(poll(*f.monitor));
    EXPECT_TRUE(f.history.inserted.isEmpty()); // enqueued, not stored within the poll
    f.copyText(QStringLiteral("between"));
    EXPECT_TRUE(poll(*f.monitor));
    f.pasteboard.simulateCopy(PasteboardItemData {{kPNG, encodedImage("PNG", Qt::blue)}});
    EXPECT_TRUE(poll(*f.monitor));
    // The text overtakes the image copied before it, since images go through a queue of their own;
    // copy order holds among the images, not between images and text.
    ASSERT_EQ(f.history.inserted.size(), 1);
    EXPECT_EQ(f.history.inserted[0].text, QStringLiteral("between"));

    // pollNow() also waits for the queued images, so both are in the history when it finishes.
    settled(f.monitor->pollNow());
    ASSERT_EQ(f.history.inserted.size(), 3);
    // Index 0 is the text, 1 the red image and 2 the blue one. The pixel colour, not the metadata,
    // proves that each item has its own blob.
    for (int i : {1, 2}) {
        const ClipboardEntry& image = f.history.inserted[i];
        EXPECT_EQ(image.kind, ClipboardContentType::Image);
        // A blob is named after its item: the identifier in upper case without braces, followed by
        // the extension.
        const QString blob = image.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
        EXPECT_EQ(image.blobFilename, blob);
        QImage stored;
        ASSERT_TRUE(stored.loadFromData(f.history.blobs.value(blob)));
        EXPECT_EQ(stored.pixel(0, 0), (i == 1 ? QColor(Qt::red) : QColor(Qt::blue)).rgb());
        EXPECT_EQ(image.imageFormat, QStringLiteral("PNG"));
    }
    // Both images had no recognised text: recognition ran for each, and its text reached the history.
    settled(f.monitor->awaitActivePollCycles());
    pumpEvents();
    EXPECT_EQ(f.recognitions, 2);
    EXPECT_EQ(f.history.recognized.size(), 2);
}

TEST(ClipboardMonitor, InlineTiffBecomesAPngBlobWithTheClassifiedSize)
{
    // TIFF support comes from an optional Qt plugin; without it the encoder would give empty bytes
    // and there would be no image to capture.
    if (!QImageWriter::supportedImageFormats().contains("tiff"))
        GTEST_SKIP() << "no TIFF image plugin";
    Fixture f;
    f.monitor->requestMonitoring();
    const QByteArray tiff = encodedImage("TIFF");
    f.pasteboard.simulateCopy(PasteboardItemData {{kTIFF, tiff}});
    EXPECT_TRUE(poll(*f.monitor));
    settled(f.monitor->imageCapturesDone());
    ASSERT_EQ(f.history.inserted.size(), 1);
    const ClipboardEntry& image = f.history.inserted[0];
    EXPECT_EQ(image.imageFormat, QStringLiteral("PNG"));
    // The size is that of the TIFF as it was copied, while the format names the PNG that is
    // stored, so the two fields describe different bytes.
    EXPECT_EQ(image.byteSize, tiff.size());
    EXPECT_TRUE(f.history.blobs.value(*image.blobFilename).startsWith("\x89PNG"));
}

TEST(ClipboardMonitor, RichPayloadIsEncodedAndStoredBesideTheItem)
{
    Fixture f;
    // Rich content is kept just with this setting on; the fixture leaves it off, so that other
    // tests store plain items.
    f.preserveRich = true;
    f.monitor->requestMonitoring();
    f.pasteboard.simulateCopy(PasteboardItemData {{kString, "bold"}, {kHTML, "<b>bold</b>"}});
    EXPECT_TRUE(poll(*f.monitor));
    ASSERT_EQ(f.history.inserted.size(), 1);
    const ClipboardEntry& entry = f.history.inserted[0];
    // Without a database the payload becomes a blob named after the item, as images do, with its
    // own extension.
    const QString rich = entry.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".pbrich");
    EXPECT_EQ(entry.richBlobFilename, rich);
    EXPECT_FALSE(f.history.blobs.value(rich).isEmpty());

    auto database = std::make_shared<FakeDatabase>();
    f.monitor->attachHistoryStore(database);
    // With a database attached the payload is handed over along with the record, where the fake
    // keeps it for the check below.
    f.pasteboard.simulateCopy(PasteboardItemData {{kString, "again"}, {kHTML, "<i>again</i>"}});
    EXPECT_TRUE(poll(*f.monitor));
    ASSERT_EQ(database->richPayloads.size(), 1);
    EXPECT_TRUE(database->richPayloads[0].has_value());
}

TEST(ClipboardMonitor, DatabasePathMirrorsTheStoredRowAndRecognisesOnlyWithoutText)
{
    Fixture f;
    auto database = std::make_shared<FakeDatabase>();
    f.monitor->attachHistoryStore(database);
    // The store is attached before monitoring starts, so the first copy already goes through the
    // database.
    f.monitor->requestMonitoring();

    const QByteArray png = encodedImage("PNG");
    f.pasteboard.simulateCopy(PasteboardItemData {{kPNG, png}});
    EXPECT_TRUE(poll(*f.monitor));
    settled(f.monitor->pollNow());
    pumpEvents();
    ASSERT_EQ(f.history.mirrored.size(), 1);
    EXPECT_EQ(f.recognitions, 1);
    // The identifier the database gave the row; the second copy of the image must come back under
    // it.
    const QUuid id = f.history.mirrored[0].first.id;

    // The same image again: the existing row comes back; it has recognised text now, so none is run.
    database->rows[id].ocrText = QStringLiteral("seen");
    f.pasteboard.simulateCopy(PasteboardItemData {{kPNG, png}});
    EXPECT_TRUE(poll(*f.monitor));
    settled(f.monitor->pollNow());
    pumpEvents();
    ASSERT_EQ(f.history.mirrored.size(), 2);
    // The repeated copy is mirrored again, now as an update of the same item, because write()
    // found a row with the same text and kind.
    EXPECT_EQ(f.history.mirrored[1].first.id, id);
    EXPECT_EQ(f.recognitions, 1);

    // A failed read-back hides the row but still schedules recognition.
    LogCapture logs(LogCapture::Stderr::Silence);
    database->reloadFailure = QStringLiteral("busy");
    f.pasteboard.simulateCopy(PasteboardItemData {{kPNG, encodedImage("PNG", Qt::green)}});
    EXPECT_TRUE(poll(*f.monitor));
    settled(f.monitor->pollNow());
    pumpEvents();
    // The count stays at 2 since the new row could not be read back. It was recorded all the same,
    // so its recognition goes ahead and raises the count below to 2.
    EXPECT_EQ(f.history.mirrored.size(), 2);
    EXPECT_TRUE(logs.contains(QStringLiteral("storage"),
        QStringLiteral("captureToSQLite: mirror reload failed, clip hidden until reload: busy")));
    EXPECT_EQ(f.recognitions, 2);
}

// --- Large copies: classified and recorded by a job off the GUI thread ---

// A file manager's copy of thousands of files, as a URI list.
PasteboardItemData manyFiles(int count, const QByteArray& folder)
{
    QByteArray list;
    // A URI list ends its lines with CR LF, and the %20 makes each name need decoding.
    for (int index = 0; index < count; ++index)
        list += "file://" + folder + "/file%20" + QByteArray::number(index) + ".txt\r\n";
    // The plain text names just one file, so a count of thousands in the captured item can have
    // come from the list alone.
    return PasteboardItemData {{QString(pasteboard_type::kFileURL), list}, {kString, "file 0.txt"}};
}

// A copy too large to classify at once is classified and recorded on the pool while the GUI thread goes on; a copy
// made while it is, is stored after it, in copy order.
TEST(ClipboardMonitor, ALargeCopyIsRecordedOffTheGuiThreadAndTheNextCopyAfterIt)
{
    Fixture f;
    auto database = std::make_shared<FakeDatabase>();
    f.monitor->attachHistoryStore(database);
    f.monitor->requestMonitoring();
    pumpEvents();

    f.pasteboard.simulateCopy(manyFiles(5000, "/tmp/many"));
    // Both polls are started before either is waited for, so the second copy arrives while the
    // first is still being worked on.
    QFuture<bool> files = f.monitor->checkPasteboard();
    // Moves the clock so that the two capture times differ; the comparison at the end needs that.
    f.clock.advance(1);
    f.copyText(QStringLiteral("copied right after"));
    QFuture<bool> text = f.monitor->checkPasteboard();
    EXPECT_TRUE(settled(files).result());
    EXPECT_TRUE(settled(text).result());
    pumpEvents();

    ASSERT_EQ(database->recorded.size(), 2);
    // Index 0 is the file copy. A false here means that its record ran on a pool thread and did
    // not hold up the GUI thread.
    EXPECT_FALSE(database->recordedOnMainThread[0]);
    EXPECT_EQ(database->recorded[0].kind, ClipboardContentType::File);
    EXPECT_EQ(database->recorded[0].lineCount, 5000);
    ASSERT_TRUE(database->recorded[0].richSnapshot);
    // The count of lines alone could be right with the list lost, so the files are read back out
    // of the snapshot as well.
    EXPECT_EQ(RichPasteboardPayload::localFiles(*database->recorded[0].richSnapshot).size(), 5000);
    EXPECT_EQ(database->recorded[1].text, QStringLiteral("copied right after"));
    ASSERT_EQ(f.history.mirrored.size(), 2);
    EXPECT_EQ(f.history.mirrored[0].first.kind, ClipboardContentType::File);
    EXPECT_EQ(f.history.mirrored[1].first.text, QStringLiteral("copied right after"));
    // The second member is the time of capture handed over with the row, so each copy keeps its
    // own time although both were stored later.
    EXPECT_LT(f.history.mirrored[0].second, f.history.mirrored[1].second);
}

// A large copy whose job finds the database refusing writes for now is kept with the copies the writer keeps, and
// a copy made while some are kept goes behind them: once the database takes writes, all are written in order.
TEST(ClipboardMonitor, ALargeCopyTheDatabaseRefusesForNowIsKeptAndWrittenInOrderWithTheOthers)
{
    Fixture f;
    auto database = std::make_shared<FakeDatabase>();
    database->refusing = true;
    f.monitor->attachHistoryStore(database);
    f.monitor->requestMonitoring();
    pumpEvents();
    ClipboardCaptureWriter& writer = f.monitor->captureWriter();
    LogCapture logs(LogCapture::Stderr::Silence);

    f.pasteboard.simulateCopy(manyFiles(3000, "/tmp/refused"));
    // The poll is a success even though the database refused: the copy was taken and is kept.
    EXPECT_TRUE(settled(f.monitor->checkPasteboard()).result());
    pumpEvents();
    ASSERT_EQ(writer.unsaved().count(), 1);
    ASSERT_EQ(f.history.inserted.size(), 1) << "shown at once";
    EXPECT_EQ(f.history.inserted[0].lineCount, 3000);

    // Nobody asks for a retry here. The next large copy makes the writer try the database again,
    // and the kept copy goes first.
    database->refusing = false;
    f.clock.advance(1);
    f.pasteboard.simulateCopy(manyFiles(2000, "/tmp/behind"));
    EXPECT_TRUE(settled(f.monitor->checkPasteboard()).result());
    pumpEvents();

    // The refused attempt left nothing in recorded, so the two entries are the two writes that
    // succeeded, in copy order.
    ASSERT_EQ(database->recorded.size(), 2);
    EXPECT_EQ(database->recorded[0].lineCount, 3000) << "the kept copy first";
    EXPECT_EQ(database->recorded[1].lineCount, 2000);
    ASSERT_TRUE(database->richPayloads[0]);
    // Decoding the payload shows that the kept copy did not shrink to its text while it waited;
    // all 3000 files are still in it.
    const RichSnapshot kept = RichPasteboardPayload::decode(*database->richPayloads[0]);
    EXPECT_EQ(RichPasteboardPayload::localFiles(kept).size(), 3000) << "its file list kept";
    EXPECT_TRUE(writer.unsaved().isEmpty());
}

// A copy offered only as markup nested past the nesting limit is kept as the text before it, the log says so with
// the sizes, and the next copy is stored after it.
TEST(ClipboardMonitor, AFormattedCopyCutAtABoundSaysSoAndTheNextCopyIsStored)
{
    Fixture f;
    auto database = std::make_shared<FakeDatabase>();
    f.monitor->attachHistoryStore(database);
    f.monitor->requestMonitoring();
    pumpEvents();
    LogCapture logs(LogCapture::Stderr::Silence);

    // About 3 MB of markup: 13 bytes for the paragraph, three for each of 1,000,100 tags that are
    // never closed, and 8 for the text behind them. That text lies past the limit, so the 6 bytes
    // of "before" are what is kept.
    const QByteArray deep = "<p>before</p>" + QByteArray("<b>").repeated(1'000'100) + "too deep";
    f.pasteboard.simulateCopy(PasteboardItemData {{kHTML, deep}});
    QFuture<bool> hostile = f.monitor->checkPasteboard();
    f.copyText(QStringLiteral("the next copy"));
    QFuture<bool> next = f.monitor->checkPasteboard();
    EXPECT_TRUE(settled(hostile).result());
    EXPECT_TRUE(settled(next).result());

    ASSERT_EQ(database->recorded.size(), 2);
    EXPECT_EQ(database->recorded[0].text, QStringLiteral("before"));
    ASSERT_TRUE(database->recorded[0].cutText);
    EXPECT_EQ(database->recorded[0].cutText->bound, QStringLiteral("the nesting limit"));
    // The line belongs to the first copy, whose change is one below the current count because the
    // next copy has been made since.
    EXPECT_TRUE(logs.contains(QStringLiteral("capture"),
        QStringLiteral("cc=%1 → only a part of the copy's text was kept: 6 bytes of text from %2 bytes of markup, "
                       "which met the nesting limit")
            .arg(f.pasteboard.changeCount() - 1)
            .arg(deep.size())));
    EXPECT_EQ(database->recorded[1].text, QStringLiteral("the next copy"));
}

// A quit while a large copy is being recorded waits for it, for at most its limit, and says so.
TEST(ClipboardMonitor, AQuitWaitsForTheCopyBeingRecordedAndSaysHowItEnded)
{
    Fixture f;
    auto database = std::make_shared<FakeDatabase>();
    std::promise<void> open;
    // The record waits for this inside the fake, so the capture stays in flight for as long as the
    // test wants.
    database->gate = open.get_future().share();
    f.monitor->attachHistoryStore(database);
    LogCapture logs(LogCapture::Stderr::Silence);

    EXPECT_TRUE(f.monitor->awaitCaptureForQuit(std::chrono::milliseconds(10))); // nothing in flight
    f.pasteboard.simulateCopy(manyFiles(5000, "/tmp/quit"));
    QFuture<bool> files = f.monitor->checkPasteboard();
    // The gate is still shut, so the 50 ms run out and the answer is false. The job itself goes on
    // waiting and can still finish for the second call.
    EXPECT_FALSE(f.monitor->awaitCaptureForQuit(std::chrono::milliseconds(50)));
    EXPECT_TRUE(logs.contains(QStringLiteral("capture"),
        QStringLiteral("quit: the copy being stored was not stored within 50 ms and is lost")));
    // The gate must be opened from another thread, because this one is blocked inside
    // awaitCaptureForQuit. The 100 ms are far below its limit of 5000, so the second wait ends
    // well.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        open.set_value();
    });
    EXPECT_TRUE(f.monitor->awaitCaptureForQuit(std::chrono::milliseconds(5000)));
    opener.join();
    EXPECT_EQ(database->recorded.size(), 1);
    // The line goes on with the time the wait took, which varies, so just its beginning is
    // compared.
    bool kept = false;
    for (const QString& message : logs.messages(QStringLiteral("capture")))
        kept = kept || message.startsWith(QStringLiteral("quit: the copy being stored is kept (after "));
    EXPECT_TRUE(kept);
    EXPECT_TRUE(settled(files).result());
}

// --- Quiescing for the wipe ---

TEST(ClipboardMonitor, WipeWaitsForPendingReadsAndImagesThenResumesFromTheCurrentCount)
{
    Fixture f;
    f.monitor->requestMonitoring();
    pumpEvents();

    f.pasteboard.simulateCopy(PasteboardItemData {{kPNG, encodedImage("PNG")}});
    EXPECT_TRUE(poll(*f.monitor));
    // This copy has not been polled when the quiescing starts, and it cannot be read yet; the
    // image is likely still in its queue.
    f.copyText(QStringLiteral("written slowly"));
    f.pasteboard.setReadError(kString, Pasteboard::ReadError::Unreadable);

    qsizetype storedAtWipe = -1;
    int wipes = 0;
    // The callback is the wipe. It notes how many items were stored when it ran, which shows that
    // the pending captures came first.
    QFuture<void> quiescing = f.monitor->quiesceForWipe([&] {
        ++wipes;
        storedAtWipe = f.history.inserted.size();
        return true;
    });
    // Normal polling stops before the call returns, without waiting for the event loop; the
    // remaining reads belong to the quiescing itself.
    EXPECT_TRUE(f.monitor->captureQuiescedForWipe());
    EXPECT_FALSE(f.monitor->isPolling());
    // A second lock while quiescing is ignored.
    settled(f.monitor->quiesceForWipe([&] {
        // A second callback that ran would make wipes 2, which the check further down rules out.
        ++wipes;
        return true;
    }));
    // The copy becomes readable during the settle passes and is captured before the wipe.
    pumpEvents(3);
    f.pasteboard.clearReadErrors();
    settled(quiescing);
    EXPECT_EQ(wipes, 1);
    // Two items: the image that was waiting and the text that became readable. Wiping earlier
    // would let them arrive afterwards and survive it.
    EXPECT_EQ(storedAtWipe, 2);
    EXPECT_FALSE(f.monitor->captureQuiescedForWipe());
    EXPECT_TRUE(f.monitor->isPolling());
    // Polling resumes from the pasteboard's current change, so content from before the wipe is not
    // captured again.
    EXPECT_EQ(f.monitor->lastChangeCount(), f.pasteboard.changeCount());
}

TEST(ClipboardMonitor, QuiescedMonitorNeitherPollsNorRestartsWhenStopped)
{
    Fixture f;
    f.monitor->requestMonitoring();
    pumpEvents();
    QFuture<void> quiescing = f.monitor->quiesceForWipe([&] {
        // A copy made inside the wipe itself, after the last poll. It must not be captured,
        // neither now nor later.
        f.copyText(QStringLiteral("copied during the wipe"));
        return false;
    });
    // The quiescing has begun but its last poll has not read yet, as no events have run since, so
    // this copy is still taken.
    f.copyText(QStringLiteral("seen by the last poll"));
    EXPECT_EQ(f.monitor->activePollCycles(), 0);
    // Stopping while quiesced must hold beyond the wipe: once it is over, nothing may start
    // polling again.
    f.monitor->stop();
    QFuture<void> immediate = f.monitor->pollNow(); // while quiesced: no poll, only the wait for images
    EXPECT_EQ(f.monitor->activePollCycles(), 0);
    settled(immediate);
    settled(quiescing);
    // One item, not two: the copy made before the last poll was taken, and the one made during the
    // wipe was passed over.
    ASSERT_EQ(f.history.inserted.size(), 1);
    EXPECT_EQ(f.history.inserted[0].text, QStringLiteral("seen by the last poll"));
    EXPECT_FALSE(f.monitor->isPolling());
}
