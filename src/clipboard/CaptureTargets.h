#pragma once

#include "clipboard/ClassifiedContent.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/OCRConfidence.h"
#include "platform/Result.h"
#include "platform/Timestamp.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// Where captured copies go, as the pasteboard monitor sees it. The monitor sits below the history store, the
// history database and the settings object, so it reaches them through these narrow seams; the storage start-up
// wires the real ones (history/StoreCaptureHistory.h, history/SQLiteCaptureDatabase.h).

// The settings capture reads on every poll. Each reader is called on the main thread at the moment of use.
struct CaptureSettings {
    std::function<bool()> captureEnabled;
    std::function<QStringList()> excludedAppBundleIDs;
    std::function<bool()> ignorePasswordManagers;
    std::function<bool()> preserveRichContent;
    std::function<bool()> playSoundWhenCopying;
};

// The in-memory history with its JSON fallback persistence. Main thread, except where noted.
class CaptureHistory {
public:
    virtual ~CaptureHistory() = default;

    // Inserts a newly built item, or refreshes an equal unedited one (the path without a database).
    virtual void insertCaptured(const ClipboardEntry& entry) = 0;
    // Places the item as the database now stores it (replacing the item with its identifier).
    virtual void mirrorStoredCapture(const ClipboardEntry& stored, std::optional<Timestamp> capturedAt) = 0;
    // Stores recognised text on an item, unless the user has edited that item's recognised text.
    virtual void applyRecognizedText(const QUuid& id, const QString& text, OCRConfidence confidence) = 0;
    // Whether an item of the identifier is in the history.
    virtual bool holds(const QUuid& id) const = 0;
    // Writes a blob file of the JSON fallback store on its serialised executor; finishes when written (or failed).
    virtual QFuture<void> writeBlob(QByteArray data, QString name) = 0;
    // The image re-encoded as PNG, or nothing when it cannot be decoded. Any thread.
    virtual std::optional<QByteArray> canonicalPNG(const QByteArray& imageData) const = 0;
};

// Why a copy was not recorded: the error's description, and whether the database (or the folder of its files) refuses
// writes only for now, its folder read-only or its disk full, so that the copy is worth keeping until it takes them.
struct CaptureFailure {
    QString description;
    bool refusedForNow = false;
};

// The history database once storage has started: the writer's record operation and the read-back of a stored row.
// Failures carry the error's description.
class CaptureDatabase {
public:
    virtual ~CaptureDatabase() = default;

    // Records the copy off the main thread; the identifier of the row that holds it (the existing row's when the
    // content was stored before, else `id` when one is given).
    virtual QFuture<Result<QUuid, CaptureFailure>> record(const ClassifiedContent& content,
        const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
        const std::optional<QByteArray>& richPayload, const std::optional<QUuid>& id)
        = 0;
    // The same on the calling thread, which it holds until the row is written: never the main thread.
    virtual Result<QUuid, CaptureFailure> recordBlocking(const ClassifiedContent& content,
        const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
        const std::optional<QByteArray>& richPayload)
        = 0;
    // The stored row as an item, read in a read access of the database pool; nothing when the row is not there.
    virtual QFuture<Result<std::optional<ClipboardEntry>, QString>> loadStoredEntry(const QUuid& id) = 0;
    // Whether it may take writes now: one opened to be read is opened for writing first (off the main thread). A
    // database that takes writes may still find its disk full: only a write tells.
    virtual QFuture<bool> prepareToWrite() = 0;
};

} // namespace tovanel
