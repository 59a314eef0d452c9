#include "clipboard/ClipboardCaptureWriter.h"

#include "clipboard/FutureCallbacks.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"

namespace tovanel {

namespace {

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

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

ClipboardCaptureWriter::ClipboardCaptureWriter(CaptureHistory& history, TextRecognizer recognizer, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_recognizer(std::move(recognizer))
{ }

ClipboardCaptureWriter::~ClipboardCaptureWriter() = default;

void ClipboardCaptureWriter::attachHistoryStore(std::shared_ptr<CaptureDatabase> database)
{
    m_historyDatabase = std::move(database);
}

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

void ClipboardCaptureWriter::enqueueImageCapture(ClassifiedContent content, std::optional<QString> sourceName,
    std::optional<QString> sourceBundleID, Timestamp capturedAt)
{
    // The road of an image is fixed when it is enqueued: one enqueued before the database is attached stays inline.
    std::shared_ptr<CaptureDatabase> database = m_historyDatabase;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const QFuture<void> previous = m_captureTail;
    m_captureTail = promise->future();
    whenFinished(this, previous,
        [this, promise, database, content = std::move(content), sourceName = std::move(sourceName),
            sourceBundleID = std::move(sourceBundleID), capturedAt](const QFuture<void>&) mutable {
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
            const QFuture<Result<QUuid, QString>> recording
                = database->record(content, sourceName, sourceBundleID, capturedAt, richPayload);
            std::optional<QByteArray> imageData = std::move(content.imageData);
            whenFinished(this, recording,
                [this, capturedAt, database, imageData = std::move(imageData), finished = std::move(finished)](
                    const QFuture<Result<QUuid, QString>>& recorded) mutable {
                    mirrorRecorded(recorded.resultCount() > 0
                            ? recorded.result()
                            : Result<QUuid, QString>::failure(QStringLiteral("the recording was cancelled")),
                        capturedAt, database, std::move(imageData), std::move(finished));
                });
        });
}

void ClipboardCaptureWriter::mirrorRecorded(const Result<QUuid, QString>& outcome, Timestamp capturedAt,
    const std::shared_ptr<CaptureDatabase>& database, std::optional<QByteArray> imageData,
    std::function<void()> finished)
{
    if (!outcome.ok()) {
        log::Logger(QStringLiteral("storage"))
            .error(QStringLiteral("captureToSQLite failed, copy dropped: %1").arg(outcome.error()));
        finished();
        return;
    }
    const QUuid id = outcome.value();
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
            scheduleAutoOCR(id, imageData, stored ? stored->ocrText.optional() : std::nullopt);
            finished();
        });
}

void ClipboardCaptureWriter::persistInline(ClassifiedContent content, std::optional<QString> sourceName,
    std::optional<QString> sourceBundleID, Timestamp capturedAt, std::function<void()> finished)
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
    entry.sourceApp = std::move(sourceName);
    entry.sourceAppBundleID = std::move(sourceBundleID);
    if (content.cutText) {
        // Only the text rendered before a bound was kept: the page says how much.
        entry.isPreviewOnly = true;
        entry.byteSize = content.cutText->keptBytes;
    }

    auto shared = std::make_shared<ClipboardEntry>(std::move(entry));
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
    const QFuture<QByteArray> conversion = ConcurrentPool::shared().submit(
        Priority::UserInitiated, [history, data = *imageData] { return history->canonicalPNG(data).value_or(data); });
    whenFinished(this, conversion,
        [this, shared, imageData, storeRich = std::move(storeRich)](const QFuture<QByteArray>& converted) mutable {
            const QByteArray written = resultOf(converted, *imageData);
            const QString name = uuidText(shared->id) + QStringLiteral(".png");
            whenFinished(this, m_history.writeBlob(written, name),
                [shared, name, written, imageData, storeRich = std::move(storeRich)](const QFuture<void>&) mutable {
                    shared->blobFilename = name;
                    shared->byteSize = imageData->size();
                    if (written != *imageData)
                        shared->imageFormat = QStringLiteral("PNG");
                    storeRich();
                });
        });
}

void ClipboardCaptureWriter::scheduleAutoOCR(
    const QUuid& id, const std::optional<QByteArray>& imageData, const std::optional<QString>& ocrText)
{
    if (!imageData || (ocrText && !ocrText->isEmpty()) || !m_recognizer)
        return;
    whenFinished(
        this, m_recognizer(*imageData), [this, id](const QFuture<std::optional<OCRService::Recognition>>& recognized) {
            if (recognized.resultCount() == 0)
                return;
            const std::optional<OCRService::Recognition> recognition = recognized.result();
            if (recognition)
                m_history.applyRecognizedText(id, recognition->text, recognition->confidence);
        });
}

} // namespace tovanel
