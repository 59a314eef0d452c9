/*
 * Runs each load as a race between a loader and a time limit, so the caller gets one answer and an
 * empty one stands for failure and timeout alike. The instance methods wrap the replaceable
 * loaders and pass them to race. The static ones are pool-backed loaders: they read and decode on
 * a worker, then answer through postToMain. The slot both racers share has no lock, so a loader
 * has to answer on the thread the schedule uses.
 */
#include "paste/PasteLoads.h"

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "storage/BlobStore.h"

#include <memory>

namespace tovanel {

PasteLoads::PasteLoads(Loaders loaders, PasteSchedule schedule)
    : m_loaders(std::move(loaders))
    , m_schedule(std::move(schedule))
{ }

template<typename T> void PasteLoads::race(const QString& what, const std::function<void(Done<T>)>& start, Done<T> done)
{
    // With no loader the answer comes inside the call itself, so a caller must have its state
    // ready before asking.
    if (!start) {
        done(std::nullopt);
        return;
    }
    // Whichever comes first answers; the other finds the slot empty.
    auto pending = std::make_shared<Done<T>>(std::move(done));
    // This timer is not cancelled when the load succeeds; it fires at five seconds and finds the
    // slot empty.
    m_schedule(kTimeLimitMs, [pending, what] {
        if (*pending) {
            log::Logger(QStringLiteral("paste"))
                .error(QStringLiteral("gave up loading %1 after %2 s").arg(what).arg(kTimeLimitMs / 1000));
            std::exchange(*pending, {})(std::nullopt);
        }
    });
    start([pending](std::optional<T> value) {
        if (*pending) {
            // The slot is emptied before the callback runs, so whatever the callback sets off
            // cannot make it run twice.
            std::exchange(*pending, {})(std::move(value));
        }
    });
}

void PasteLoads::fullImage(const QString& blobName, Done<QImage> done)
{
    race<QImage>(
        QStringLiteral("the image"),
        [this, blobName](Done<QImage> answer) { m_loaders.fullImage(blobName, std::move(answer)); }, std::move(done));
}

void PasteLoads::richSnapshot(const QString& richBlobName, Done<RichSnapshot> done)
{
    race<RichSnapshot>(
        QStringLiteral("the rich contents"),
        [this, richBlobName](Done<RichSnapshot> answer) { m_loaders.richSnapshot(richBlobName, std::move(answer)); },
        std::move(done));
}

void PasteLoads::readablePath(const QString& blobName, Done<QString> done)
{
    race<QString>(
        QStringLiteral("a readable copy of the image"),
        [this, blobName](Done<QString> answer) { m_loaders.readablePath(blobName, std::move(answer)); },
        std::move(done));
}

void PasteLoads::fileItem(const ClipboardEntry& entry, FileGiveBack::Form form, Done<PasteboardItemData> done)
{
    std::function<void(Done<PasteboardItemData>)> start;
    // The test has to be here: a lambda around a missing loader would not look empty to race. Left
    // empty, start makes race answer with nothing.
    if (m_loaders.fileItem) {
        start = [this, entry, form](
                    Done<PasteboardItemData> answer) { m_loaders.fileItem(entry, form, std::move(answer)); };
    }
    race<PasteboardItemData>(QStringLiteral("the files of the item"), start, std::move(done));
}

void PasteLoads::loadRichSnapshot(const QString& richBlobName, Done<RichSnapshot> done)
{
    ConcurrentPool::shared().post(Priority::UserInitiated, [richBlobName, done = std::move(done)] {
        std::optional<RichSnapshot> snapshot;
        if (const std::optional<QByteArray> bytes = BlobStore::shared().read(richBlobName)) {
            RichSnapshot decoded = RichPasteboardPayload::decode(*bytes);
            if (!decoded.isEmpty()) {
                snapshot = std::move(decoded);
            }
        }
        postToMain([done, snapshot = std::move(snapshot)] { done(snapshot); });
    });
}

void PasteLoads::loadFileItem(const ClipboardEntry& entry, FileGiveBack::Form form, Done<PasteboardItemData> done)
{
    // The entry is copied into the task, because the caller's reference may be gone when a worker
    // gets to it.
    ConcurrentPool::shared().post(Priority::UserInitiated, [entry, form, done = std::move(done)] {
        RichSnapshot fileList;
        // Without a rich blob, or with one that cannot be read, the list stays empty and filesOf
        // has only the entry to go by.
        if (entry.richBlobFilename) {
            if (const std::optional<QByteArray> bytes = BlobStore::shared().read(*entry.richBlobFilename)) {
                fileList = RichPasteboardPayload::decode(*bytes);
            }
        }
        PasteboardItemData item
            = FileGiveBack::of(FileGiveBack::filesOf(entry, fileList), form, BoundedFileProbe::shared()).item();
        std::optional<PasteboardItemData> answer;
        // An empty item becomes no answer, so the job treats it just like a load that ran out of
        // time.
        if (!item.isEmpty()) {
            answer = std::move(item);
        }
        postToMain([done, answer = std::move(answer)] { done(answer); });
    });
}

void PasteLoads::loadReadablePath(const QString& blobName, Done<QString> done)
{
    ConcurrentPool::shared().post(Priority::UserInitiated, [blobName, done = std::move(done)] {
        std::optional<QString> path
            = BlobStore::plaintextFilePath(blobName, BlobStore::sharedDirectory(), BlobStore::sharedKey());
        postToMain([done, path = std::move(path)] { done(path); });
    });
}

} // namespace tovanel
