#pragma once

#include "clipboard/CaptureTargets.h"
#include "clipboard/ClassifiedContent.h"
#include "clipboard/OCRService.h"
#include "clipboard/UnsavedCopies.h"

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
// A copy the database refuses for now (its folder read-only, its disk full) is shown in the history at once and kept
// in memory (UnsavedCopies); those kept are recorded in the order copied once the database takes writes again, tried
// at the next copy and whenever retryUnsaved is called.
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
    // A copy other than an image recorded in the history database already (or that failed to be, or was refused for
    // now: then it is kept as the copies the database refuses are): the stored row is read back and placed in the
    // history; `finished` runs when it is (or was dropped).
    void adoptRecorded(ClassifiedContent content, std::optional<QString> sourceName,
        std::optional<QString> sourceBundleID, Timestamp capturedAt, std::optional<QByteArray> richPayload,
        const Result<QUuid, CaptureFailure>& recorded, std::function<void()> finished);
    // The database a copy may be recorded in directly, off this writer: none before one is attached, and none while
    // copies the database refused wait to be written, so that a later copy never goes ahead of them.
    std::shared_ptr<CaptureDatabase> databaseForDirectRecording() const
    {
        return m_refused || !m_unsaved.isEmpty() ? nullptr : m_historyDatabase;
    }
    // Resolves when every image capture enqueued so far is stored.
    QFuture<void> imageCapturesDone() const { return m_captureTail; }

    // The database was found to refuse writes before any copy (it was opened to be read): retries may open it.
    void noteWritesRefused() { m_refused = true; }
    bool refusingWrites() const { return m_refused; }
    // Tries to record the copies kept (opening a database opened to be read for writing first).
    void retryUnsaved();
    const UnsavedCopies& unsaved() const { return m_unsaved; }

Q_SIGNALS:
    // The database refused a copy for now (it is kept); with what it said.
    void writesRefused(const QString& description);
    // It takes writes again: every copy kept is written.
    void writesResumed();

private:
    void captureToSQLite(ClassifiedContent content, std::optional<QString> sourceName,
        std::optional<QString> sourceBundleID, Timestamp capturedAt, std::shared_ptr<CaptureDatabase> database,
        std::function<void()> finished);
    void persistInline(ClassifiedContent content, std::optional<QString> sourceName,
        std::optional<QString> sourceBundleID, Timestamp capturedAt, std::function<void()> finished);
    void scheduleAutoOCR(
        const QUuid& id, const std::optional<QByteArray>& imageData, const std::optional<QString>& ocrText);
    // The recorded row read back and put in the history in the copy's place.
    void mirrorRecorded(const QUuid& id, Timestamp capturedAt, std::shared_ptr<CaptureDatabase> database,
        std::optional<QByteArray> imageData, std::function<void()> finished);
    // The outcome of recording a copy: mirrored, kept for later (refused for now) or dropped (logged).
    void settleRecorded(UnsavedCopies::Copy copy, const Result<QUuid, CaptureFailure>& outcome,
        const std::shared_ptr<CaptureDatabase>& database, std::function<void()> finished);
    // Shows the copy in the history and keeps it until the database takes it.
    void keepUnsaved(UnsavedCopies::Copy copy);
    void writeOldestUnsaved(std::shared_ptr<CaptureDatabase> database);
    void setRefused(bool refused, const QString& description);

    CaptureHistory& m_history;
    TextRecognizer m_recognizer;
    QFuture<void> m_captureTail;
    std::shared_ptr<CaptureDatabase> m_historyDatabase;
    UnsavedCopies m_unsaved;
    bool m_refused = false;
    bool m_writingUnsaved = false;
};

} // namespace tovanel
