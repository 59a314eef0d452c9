#pragma once

#include "clipboard/FileGiveBack.h"
#include "clipboard/RichSnapshot.h"
#include "platform/Pasteboard.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

struct ClipboardEntry;

// Runs the work after the delay (milliseconds) on the main thread, on a clock that keeps counting; tests replace it.
using PasteSchedule = std::function<void(int milliseconds, std::function<void()> work)>;

// The loads a paste or copy waits for: the item's full picture, its stored rich contents, what a file item gives
// back, and a copy of its image file that other applications can read. Each answers on the main thread, later; each
// gives up after five seconds and then counts as failed, so no job can hold the queue for the rest of the session. A
// late answer is dropped.
class PasteLoads {
public:
    template<typename T> using Done = std::function<void(std::optional<T>)>;
    struct Loaders {
        std::function<void(const QString& blobName, Done<QImage>)> fullImage;
        std::function<void(const QString& richBlobName, Done<RichSnapshot>)> richSnapshot;
        std::function<void(const QString& blobName, Done<QString>)> readablePath;
        std::function<void(const ClipboardEntry& entry, FileGiveBack::Form form, Done<PasteboardItemData>)> fileItem;
    };

    static constexpr int kTimeLimitMs = 5000;

    PasteLoads(Loaders loaders, PasteSchedule schedule);

    void fullImage(const QString& blobName, Done<QImage> done);
    void richSnapshot(const QString& richBlobName, Done<RichSnapshot> done);
    void readablePath(const QString& blobName, Done<QString> done);
    void fileItem(const ClipboardEntry& entry, FileGiveBack::Form form, Done<PasteboardItemData> done);

    // Reads the rich blob from the shared blob folder, opens it with the at-rest key and decodes it, on the pool's
    // user-initiated lane. Any failure, or a snapshot without items, is nothing.
    static void loadRichSnapshot(const QString& richBlobName, Done<RichSnapshot> done);
    // The blob itself when it is plain, else a readable copy in the runtime folder, made on the user-initiated lane.
    static void loadReadablePath(const QString& blobName, Done<QString> done);
    // The clipboard item a file item gives back in the form (FileGiveBack), all of it on the user-initiated lane: its
    // list read, opened and decoded from the shared blob folder (an item of one file has none), each file tested
    // with the shared probe, the URI list and the text written out. The main thread only writes the answer.
    static void loadFileItem(const ClipboardEntry& entry, FileGiveBack::Form form, Done<PasteboardItemData> done);

private:
    template<typename T> void race(const QString& what, const std::function<void(Done<T>)>& start, Done<T> done);

    Loaders m_loaders;
    PasteSchedule m_schedule;
};

} // namespace tovanel
