#pragma once

#include "clipboard/CaptureTargets.h"
#include "clipboard/ClassifiedContent.h"
#include "clipboard/OCRService.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// Stores what the pasteboard monitor captured: in the history database once one is attached, else inline through the
// history with its blob files; images one after another behind a queue whose tail a wipe or a backup waits for; the
// text of a stored image recognised afterwards.
//
// Main thread only. Its pending steps hold it through its QObject lifetime: once it is destroyed, none of them touches
// anything.
class ClipboardCaptureWriter final : public QObject {
    Q_OBJECT

public:
    // Recognises the text of image data on the background lane.
    using TextRecognizer = std::function<QFuture<std::optional<OCRService::Recognition>>(const QByteArray& image)>;

    ClipboardCaptureWriter(CaptureHistory& history, TextRecognizer recognizer, QObject* parent = nullptr);
    ~ClipboardCaptureWriter() override;

    // From now on captures are recorded in the history database.
    void attachHistoryStore(std::shared_ptr<CaptureDatabase> database);

    // An image waits behind the images enqueued before it; its road is fixed now.
    void enqueueImageCapture(ClassifiedContent content, std::optional<QString> sourceName,
        std::optional<QString> sourceBundleID, Timestamp capturedAt);
    // Anything but an image is stored at once; `finished` runs when it is in the history (or was dropped).
    void storeNow(ClassifiedContent content, std::optional<QString> sourceName, std::optional<QString> sourceBundleID,
        Timestamp capturedAt, std::function<void()> finished);
    // A copy recorded in the history database already (or that failed to be): the stored row is read back and
    // placed in the history, and an image's text is recognised; `finished` runs when it is (or was dropped).
    void mirrorRecorded(const Result<QUuid, QString>& recorded, Timestamp capturedAt,
        const std::shared_ptr<CaptureDatabase>& database, std::optional<QByteArray> imageData,
        std::function<void()> finished);
    // The database captures are recorded in, once attached.
    const std::shared_ptr<CaptureDatabase>& historyDatabase() const { return m_historyDatabase; }
    // Resolves when every image capture enqueued so far is stored.
    QFuture<void> imageCapturesDone() const { return m_captureTail; }

private:
    void captureToSQLite(ClassifiedContent content, std::optional<QString> sourceName,
        std::optional<QString> sourceBundleID, Timestamp capturedAt, std::shared_ptr<CaptureDatabase> database,
        std::function<void()> finished);
    void persistInline(ClassifiedContent content, std::optional<QString> sourceName,
        std::optional<QString> sourceBundleID, Timestamp capturedAt, std::function<void()> finished);
    void scheduleAutoOCR(
        const QUuid& id, const std::optional<QByteArray>& imageData, const std::optional<QString>& ocrText);

    CaptureHistory& m_history;
    TextRecognizer m_recognizer;
    QFuture<void> m_captureTail;
    std::shared_ptr<CaptureDatabase> m_historyDatabase;
};

} // namespace tovanel
