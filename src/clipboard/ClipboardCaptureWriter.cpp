/*
 * Takes classified copies into the history along one of two roads. With a database, a copy is
 * encoded, recorded, read back as the stored row and mirrored into the in-memory history; without
 * one, its blob files are written first and the item is inserted last. Images enqueued for capture
 * run one after another through a chain of futures. Copies the database refuses for now are shown
 * at once, kept in order in m_unsaved and written again oldest first, a pass that m_writingUnsaved
 * keeps single. The steps are asynchronous, and each road ends by calling its finished callback,
 * on which the next step in line depends.
 */
#include "clipboard/ClipboardCaptureWriter.h"

#include "clipboard/FutureCallbacks.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"

namespace tovanel {

namespace {

// Without a snapshot the future returned is already finished and holds nothing, so captureToSQLite
// can chain on it the same way for plain and rich copies and no pool task is spent.
QFuture<std::optional<QByteArray>> encodeRichPayload(const std::optional<RichSnapshot>& snapshot)
{
    if (!snapshot) {
        QPromise<std::optional<QByteArray>> none;
        none.start();
        none.addResult(std::nullopt);
        none.finish();
        return none.future();
    }
    return ConcurrentPool::shared().submit(
        Priority::UserInitiated, [snapshot = *snapshot] { return RichPasteboardPayload::encode(snapshot); });
}

// The identifier in upper case without braces, as it stands in the names of the blob files.
QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// The new item of a copy, before any of its files is written.
ClipboardEntry entryOfCapture(const ClassifiedContent& content, const std::optional<QString>& sourceName,
    const std::optional<QString>& sourceBundleID, Timestamp capturedAt)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = content.kind;
    entry.text = content.text;
    entry.title = content.title;
    entry.linkDomain = content.linkDomain;
    entry.codeLanguage = content.codeLanguage;
    entry.lineCount = content.lineCount;
    entry.pixelWidth = content.pixelWidth;
    entry.pixelHeight = content.pixelHeight;
    entry.imageFormat = content.imageFormat;
    entry.createdAt = capturedAt;
    entry.copiedAt = capturedAt;
    entry.copyCount = 1;
    entry.isPinned = false;
    entry.sourceApp = sourceName;
    entry.sourceAppBundleID = sourceBundleID;
    if (content.cutText) {
        // Only the text rendered before a bound was kept: the page says how much.
        entry.isPreviewOnly = true;
        entry.byteSize = content.cutText->keptBytes;
    }
    return entry;
}

} // namespace

// The history is held by reference and must outlive the writer. The recognizer may be empty;
// scheduleAutoOCR then does nothing.
ClipboardCaptureWriter::ClipboardCaptureWriter(CaptureHistory& history, TextRecognizer recognizer, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_recognizer(std::move(recognizer))
{ }

ClipboardCaptureWriter::~ClipboardCaptureWriter() = default;

// Until a database is set here, storeNow takes the inline road. Setting one does not start a retry
// of kept copies; retryUnsaved does that.
void ClipboardCaptureWriter::attachHistoryStore(std::shared_ptr<CaptureDatabase> database)
{
    m_historyDatabase = std::move(database);
}

// Starts at once and does not join the chain of enqueueImageCapture, so a text stored here can
// reach the history before an image that was enqueued earlier.
void ClipboardCaptureWriter::storeNow(ClassifiedContent content, std::optional<QString> sourceName,
    std::optional<QString> sourceBundleID, Timestamp capturedAt, std::function<void()> finished)
{
    if (m_historyDatabase) {
        captureToSQLite(std::move(content), std::move(sourceName), std::move(sourceBundleID), capturedAt,
            m_historyDatabase, std::move(finished));
    } else {
        persistInline(
            std::move(content), std::move(sourceName), std::move(sourceBundleID), capturedAt, std::move(finished));
    }
}

// Each image waits for the future of the one before it. With A and then B enqueued, B's capture
// begins only when A's finished callback has completed A's promise, so the order of copying is
// kept and one enqueued image at a time is converted and written.
void ClipboardCaptureWriter::enqueueImageCapture(ClassifiedContent content, std::optional<QString> sourceName,
    std::optional<QString> sourceBundleID, Timestamp capturedAt)
{
    // The road of an image is fixed when it is enqueued: one enqueued before the database is attached stays inline.
    std::shared_ptr<CaptureDatabase> database = m_historyDatabase;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const QFuture<void> previous = m_captureTail;
    // The tail is replaced before the wait is set up, so that an image enqueued from here on lines
    // up behind this one and not beside it.
    m_captureTail = promise->future();
    whenFinished(this, previous,
        [this, promise, database, content = std::move(content), sourceName = std::move(sourceName),
            sourceBundleID = std::move(sourceBundleID), capturedAt](const QFuture<void>&) mutable {
            // Both roads must call this at their end, on failure too. A promise left open would
            // hold back every image enqueued later. It is shared because std::function needs a
            // callable that can be copied.
            auto finished = [promise] { promise->finish(); };
            if (database) {
                captureToSQLite(std::move(content), std::move(sourceName), std::move(sourceBundleID), capturedAt,
                    database, std::move(finished));
            } else {
                persistInline(std::move(content), std::move(sourceName), std::move(sourceBundleID), capturedAt,
                    std::move(finished));
            }
        });
}

// Encodes the rich payload off the calling thread, then either lines up behind kept copies or
// records the copy and hands the result to settleRecorded. The database comes as an argument so
// that the whole capture stays with the one chosen at its start.
void ClipboardCaptureWriter::captureToSQLite(ClassifiedContent content, std::optional<QString> sourceName,
    std::optional<QString> sourceBundleID, Timestamp capturedAt, std::shared_ptr<CaptureDatabase> database,
    std::function<void()> finished)
{
    const QFuture<std::optional<QByteArray>> encoding = encodeRichPayload(content.richSnapshot);
    whenFinished(this, encoding,
        [this, content = std::move(content), sourceName = std::move(sourceName),
            sourceBundleID = std::move(sourceBundleID), capturedAt, database = std::move(database),
            finished = std::move(finished)](const QFuture<std::optional<QByteArray>>& encoded) mutable {
            const std::optional<QByteArray> richPayload = resultOf(encoded, std::optional<QByteArray>());
            // The encoded payload stands for the snapshot from here on.
            content.richSnapshot.reset();
            UnsavedCopies::Copy copy {std::move(content), std::move(sourceName), std::move(sourceBundleID), capturedAt,
                richPayload, {}, false};
            // Asked after the encoding and not at the start, so that a copy refused in the
            // meantime still goes ahead of this one.
            if (!m_unsaved.isEmpty()) {
                // Behind copies still kept: in their order, and the next copy is when the database is tried again.
                keepUnsaved(std::move(copy));
                retryUnsaved();
                finished();
                return;
            }
            const QFuture<Result<QUuid, CaptureFailure>> recording = database->record(
                copy.content, copy.sourceName, copy.sourceBundleID, capturedAt, richPayload, std::nullopt);
            whenFinished(this, recording,
                [this, copy = std::move(copy), database, finished = std::move(finished)](
                    const QFuture<Result<QUuid, CaptureFailure>>& recorded) mutable {
                    // A cancelled future holds no result, so the count is tested before result()
                    // is called. This failure leaves refusedForNow false, and settleRecorded
                    // therefore drops the copy.
                    const Result<QUuid, CaptureFailure> outcome = recorded.resultCount() > 0
                        ? recorded.result()
                        : Result<QUuid, CaptureFailure>::failure({QStringLiteral("the recording was cancelled")});
                    settleRecorded(std::move(copy), outcome, database, std::move(finished));
                });
        });
}

// The entrance for a copy whose recording was already tried elsewhere: it skips the encoding and
// the recording and joins the database road at settleRecorded. For a successful recording a
// database must be attached, because the row is read back through it.
void ClipboardCaptureWriter::adoptRecorded(ClassifiedContent content, std::optional<QString> sourceName,
    std::optional<QString> sourceBundleID, Timestamp capturedAt, std::optional<QByteArray> richPayload,
    const Result<QUuid, CaptureFailure>& recorded, std::function<void()> finished)
{
    // The encoded payload stands for the snapshot from here on.
    content.richSnapshot.reset();
    UnsavedCopies::Copy copy {std::move(content), std::move(sourceName), std::move(sourceBundleID), capturedAt,
        std::move(richPayload), {}, false};
    settleRecorded(std::move(copy), recorded, m_historyDatabase, std::move(finished));
}

// Sorts a recording into three ends: refused for now, the copy is kept and shown; failed for good,
// it is logged and dropped; recorded, its row is mirrored. The first two call finished at once,
// the third only after the row has been read back.
void ClipboardCaptureWriter::settleRecorded(UnsavedCopies::Copy copy, const Result<QUuid, CaptureFailure>& outcome,
    const std::shared_ptr<CaptureDatabase>& database, std::function<void()> finished)
{
    if (!outcome.ok() && outcome.error().refusedForNow) {
        log::Logger(QStringLiteral("storage"))
            .error(QStringLiteral("captureToSQLite: the history takes no writes now (%1); the copy is kept until it "
                                  "does")
                       .arg(outcome.error().description));
        // Kept before the refusal is announced, so a slot of writesRefused called directly already
        // finds the copy in the queue.
        keepUnsaved(std::move(copy));
        setRefused(true, outcome.error().description);
        finished();
        return;
    }
    if (!outcome.ok()) {
        log::Logger(QStringLiteral("storage"))
            .error(QStringLiteral("captureToSQLite failed, copy dropped: %1").arg(outcome.error().description));
        finished();
        return;
    }
    mirrorRecorded(outcome.value(), copy.capturedAt, database, copy.content.imageData, std::move(finished));
}

// Reads the row back instead of building an item from the copy, because the identifier may belong
// to an older row with the same content, whose stored fields then count. The image bytes come
// along only for text recognition.
void ClipboardCaptureWriter::mirrorRecorded(const QUuid& id, Timestamp capturedAt,
    std::shared_ptr<CaptureDatabase> database, std::optional<QByteArray> imageData, std::function<void()> finished)
{
    const auto loading = database->loadStoredEntry(id);
    whenFinished(this, loading,
        [this, id, capturedAt, imageData = std::move(imageData), finished = std::move(finished)](
            const QFuture<Result<std::optional<ClipboardEntry>, QString>>& loaded) {
            std::optional<ClipboardEntry> stored;
            if (loaded.resultCount() == 0 || !loaded.result().ok()) {
                const QString reason
                    = loaded.resultCount() == 0 ? QStringLiteral("the read was cancelled") : loaded.result().error();
                log::Logger(QStringLiteral("storage"))
                    .error(QStringLiteral("captureToSQLite: mirror reload failed, clip hidden until reload: %1")
                               .arg(reason));
            } else {
                stored = loaded.result().value();
            }
            if (stored)
                m_history.mirrorStoredCapture(*stored, capturedAt);
            // Runs even when no row could be loaded: recognition needs just the identifier and the
            // bytes. A stored row that already has recognised text is not recognised again.
            scheduleAutoOCR(id, imageData, stored ? stored->ocrText.optional() : std::nullopt);
            finished();
        });
}

// Shows a refused copy now and queues it for later. The shown item's identifier is stored with the
// copy and given to record() on the retry, so a new row gets the same identifier and mirroring
// replaces the shown item instead of adding a second one.
void ClipboardCaptureWriter::keepUnsaved(UnsavedCopies::Copy copy)
{
    // Shown as the inline road would show it; an image has no picture until it is written.
    ClipboardEntry entry = entryOfCapture(copy.content, copy.sourceName, copy.sourceBundleID, copy.capturedAt);
    copy.id = entry.id;
    m_history.insertCaptured(entry);
    // Merged into an equal item, or held back until the history's rows are in: written whatever becomes of the item.
    copy.ownItem = m_history.holds(entry.id);
    if (!m_unsaved.keep(std::move(copy))) {
        log::Logger(QStringLiteral("storage"))
            .error(
                QStringLiteral("captureToSQLite: %1 copies wait to be written already; this one is shown but lost at "
                               "quit")
                    .arg(m_unsaved.count()));
    }
}

void ClipboardCaptureWriter::retryUnsaved()
{
    // With m_refused set, the pass runs even when the queue is empty, for instance after the user
    // deleted the kept items: writeOldestUnsaved is where the refusal is lifted.
    if (m_writingUnsaved || !m_historyDatabase || (!m_refused && m_unsaved.isEmpty()))
        return;
    // Set before the first asynchronous step, so that a second call made while the database is
    // prepared returns above and cannot write the same copy twice.
    m_writingUnsaved = true;
    std::shared_ptr<CaptureDatabase> database = m_historyDatabase;
    whenFinished(this, database->prepareToWrite(), [this, database](const QFuture<bool>& prepared) {
        if (!resultOf(prepared, false)) {
            // The kept copies stay as they are, and the cleared flag lets a later call try again.
            m_writingUnsaved = false;
            return;
        }
        writeOldestUnsaved(database);
    });
}

// Writes one copy and calls itself again from the callbacks. With A, B and C kept, A is recorded
// and mirrored, then B, then C, and the call that finds the queue empty announces that writes are
// taken again. The pass ends when the queue is empty or at a new refusal, and both ends clear
// m_writingUnsaved.
void ClipboardCaptureWriter::writeOldestUnsaved(std::shared_ptr<CaptureDatabase> database)
{
    // An item of its own the user deleted meanwhile is not brought back.
    while (!m_unsaved.isEmpty() && m_unsaved.oldest().ownItem && !m_history.holds(m_unsaved.oldest().id))
        m_unsaved.dropOldest();
    if (m_unsaved.isEmpty()) {
        m_writingUnsaved = false;
        setRefused(false, QString());
        return;
    }
    // A copy of the head, which itself stays queued until the database has answered: a refusal
    // then loses neither the data nor its place.
    const UnsavedCopies::Copy copy = m_unsaved.oldest();
    const QFuture<Result<QUuid, CaptureFailure>> recording = database->record(
        copy.content, copy.sourceName, copy.sourceBundleID, copy.capturedAt, copy.richPayload, copy.id);
    whenFinished(this, recording, [this, copy, database](const QFuture<Result<QUuid, CaptureFailure>>& recorded) {
        // Unlike in captureToSQLite, a cancelled recording counts as refused for now here, so the
        // copy stays queued.
        const Result<QUuid, CaptureFailure> outcome = recorded.resultCount() > 0
            ? recorded.result()
            : Result<QUuid, CaptureFailure>::failure({QStringLiteral("the recording was cancelled"), true});
        if (!outcome.ok() && outcome.error().refusedForNow) {
            m_writingUnsaved = false; // still refused: the next try starts again with this copy
            return;
        }
        // Dropped after a success and after a lasting failure alike; otherwise the next call would
        // take the same copy again and copies behind it would never be reached.
        m_unsaved.dropOldest();
        if (!outcome.ok()) {
            m_unsaved.noteLost();
            log::Logger(QStringLiteral("storage"))
                .error(
                    QStringLiteral("captureToSQLite failed, kept copy dropped: %1").arg(outcome.error().description));
            writeOldestUnsaved(database);
            return;
        }
        mirrorRecorded(outcome.value(), copy.capturedAt, database, copy.content.imageData,
            [this, database] { writeOldestUnsaved(database); });
    });
}

// Signals only a change: five refused copies in a row emit writesRefused once, with the first
// description. The flag is set before the signal, so a slot that calls back into the writer sees
// the new state.
void ClipboardCaptureWriter::setRefused(bool refused, const QString& description)
{
    if (refused == m_refused)
        return;
    m_refused = refused;
    if (refused)
        Q_EMIT writesRefused(description);
    else
        Q_EMIT writesResumed();
}

// The road without a database: image file, rich payload file, then the item. The steps are built
// in reverse because each lambda captures the one that follows it. They fill in one shared entry,
// which enters the history last, when its file names are set.
void ClipboardCaptureWriter::persistInline(ClassifiedContent content, std::optional<QString> sourceName,
    std::optional<QString> sourceBundleID, Timestamp capturedAt, std::function<void()> finished)
{
    auto shared = std::make_shared<ClipboardEntry>(entryOfCapture(content, sourceName, sourceBundleID, capturedAt));
    const std::optional<QByteArray> imageData = content.imageData;
    const std::optional<RichSnapshot> richSnapshot = std::move(content.richSnapshot);

    // Last: the item goes into the history and recognition is queued.
    auto insert = [this, shared, imageData, finished = std::move(finished)] {
        m_history.insertCaptured(*shared);
        scheduleAutoOCR(shared->id, imageData, shared->ocrText);
        finished();
    };
    // Second: the rich payload, encoded off the main thread, written as "<UUID>.pbrich".
    auto storeRich = [this, shared, richSnapshot, insert = std::move(insert)]() mutable {
        if (!richSnapshot) {
            insert();
            return;
        }
        whenFinished(this, encodeRichPayload(richSnapshot),
            [this, shared, insert = std::move(insert)](const QFuture<std::optional<QByteArray>>& encoded) mutable {
                const std::optional<QByteArray> payload = resultOf(encoded, std::optional<QByteArray>());
                if (!payload) {
                    // A snapshot that yields no payload does not hold up the item; it goes in
                    // without a rich file.
                    insert();
                    return;
                }
                const QString name = uuidText(shared->id) + QStringLiteral(".pbrich");
                whenFinished(this, m_history.writeBlob(*payload, name),
                    [shared, name, insert = std::move(insert)](const QFuture<void>&) mutable {
                        shared->richBlobFilename = name;
                        insert();
                    });
            });
    };
    if (!imageData) {
        storeRich();
        return;
    }
    // First: the image as canonical PNG (the classified bytes when they do not decode), written as "<UUID>.png".
    CaptureHistory* history = &m_history;
    // The pool task uses the history through a bare pointer, so the history must stay alive until
    // the conversion has ended, even if the writer is gone.
    const QFuture<QByteArray> conversion = ConcurrentPool::shared().submit(
        Priority::UserInitiated, [history, data = *imageData] { return history->canonicalPNG(data).value_or(data); });
    whenFinished(this, conversion,
        [this, shared, imageData, storeRich = std::move(storeRich)](const QFuture<QByteArray>& converted) mutable {
            const QByteArray written = resultOf(converted, *imageData);
            const QString name = uuidText(shared->id) + QStringLiteral(".png");
            whenFinished(this, m_history.writeBlob(written, name),
                [shared, name, written, imageData, storeRich = std::move(storeRich)](const QFuture<void>&) mutable {
                    shared->blobFilename = name;
                    // The size is that of the classified bytes, not of the file: 40,000 bytes that
                    // become a PNG of 90,000 are listed as 40,000.
                    shared->byteSize = imageData->size();
                    // Bytes that were kept unchanged, because they did not decode or came back
                    // identical, keep the format found by classification.
                    if (written != *imageData)
                        shared->imageFormat = QStringLiteral("PNG");
                    storeRich();
                });
        });
}

void ClipboardCaptureWriter::scheduleAutoOCR(
    const QUuid& id, const std::optional<QByteArray>& imageData, const std::optional<QString>& ocrText)
{
    // An empty recognised text counts as none, so such an image is recognised again; any other
    // text is left alone and saves the work.
    if (!imageData || (ocrText && !ocrText->isEmpty()) || !m_recognizer)
        return;
    whenFinished(
        this, m_recognizer(*imageData), [this, id](const QFuture<std::optional<OCRService::Recognition>>& recognized) {
            // A cancelled recognition has no result to read; the item then stays without
            // recognised text.
            if (recognized.resultCount() == 0)
                return;
            const std::optional<OCRService::Recognition> recognition = recognized.result();
            if (recognition)
                m_history.applyRecognizedText(id, recognition->text, recognition->confidence);
        });
}

} // namespace tovanel
