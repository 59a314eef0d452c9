#pragma once

#include "clipboard/CaptureTargets.h"
#include "clipboard/ClassifiedContent.h"
#include "clipboard/ClipboardClassifier.h"
#include "clipboard/PasteboardCopy.h"

#include <QFuture>
#include <QString>
#include <QUuid>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace tovanel {

class Pasteboard;

// The work of the capture of one change that grows with the copy, done on the pool while the GUI thread goes on: the
// classification of what the poll read (a file manager's list of a hundred thousand files, a page offered only as
// 50 MB of HTML), the encoding of the rich payload and the recording of the item in the history database. The
// recording is part of the job so that a quit that waits for the job keeps the copy: nothing of it waits for the GUI
// thread. Only items other than images are recorded here; images go on through the capture writer's queue.
struct CaptureJob {
    // How the job stands, for a quit that waits for it.
    class Progress {
    public:
        void finish();
        // Whether the job finished within the limit.
        bool waitFor(std::chrono::milliseconds limit);

    private:
        std::mutex m_mutex;
        std::condition_variable m_finished;
        bool m_done = false;
    };

    struct Outcome {
        enum class Verdict {
            // The classification asked for a type the poll had not read: read it and run again.
            missed,
            // Something to capture (and, when the job had a database, recorded: `recorded`).
            captured,
            // Nothing to capture (yet): empty, white space only, or data still on its way.
            nothing,
        };
        Verdict verdict = Verdict::nothing;
        std::optional<ClassifiedContent> content;
        PasteboardCopy copy;
        bool sawUnreadable = false;
        bool whitespaceOnly = false;
        // The row that holds the copy, or why recording failed; absent when the job recorded nothing.
        std::optional<Result<QUuid, CaptureFailure>> recorded;
        // The rich snapshot as recorded, kept for a copy the database refused for now.
        std::optional<QByteArray> richPayload;
    };

    PasteboardCopy copy;
    ClipboardClassifier classifier;
    bool includeRich = false;
    // The change's last re-read: what could be read is captured even though some data could not.
    bool lastUnreadableRead = false;
    // Where a captured item other than an image is recorded; none: the capture writer stores it.
    std::shared_ptr<CaptureDatabase> database {};
    std::optional<QString> sourceName {};
    std::optional<QString> sourceBundleID {};
    Timestamp capturedAt {};

    // On any thread but the GUI thread.
    Outcome run() const;
    // On the main thread, for a small copy: runs, reads from the pasteboard what the classification missed and runs
    // again, until it misses nothing.
    Outcome runReading(Pasteboard& pasteboard);
};

} // namespace tovanel
