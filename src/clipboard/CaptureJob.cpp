/*
 * Turns one reading of the pasteboard into a verdict and, when a database is set, into a recorded
 * row. run() is const and works on its own copy of the reading, which it hands back in the outcome
 * with the notes of what classification missed. runReading() feeds that copy back in, fills the
 * gaps and runs again until nothing is missing. Progress lets another thread wait for the end with
 * a time limit.
 */
#include "clipboard/CaptureJob.h"

#include "clipboard/CaptureGates.h"
#include "clipboard/RichPasteboardPayload.h"

namespace tovanel {

void CaptureJob::Progress::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_all();
}

bool CaptureJob::Progress::waitFor(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    // The predicate lets a finish() that came before the wait count, and a spurious wake-up does
    // not end the wait.
    return m_finished.wait_for(lock, limit, [this] { return m_done; });
}

CaptureJob::Outcome CaptureJob::run() const
{
    using Verdict = Outcome::Verdict;
    Outcome outcome;
    outcome.copy = copy;
    const PasteboardCopy& read = outcome.copy;

    read.beginReading();
    std::optional<ClassifiedContent> content = classifier.classify(read, includeRich);
    // Tested before the content is looked at: a classification made without a type it asked for is
    // thrown away.
    if (read.missedData()) {
        outcome.verdict = Verdict::missed;
        return outcome;
    }
    outcome.sawUnreadable = read.sawUnreadableData();
    if (content && (!outcome.sawUnreadable || lastUnreadableRead)) {
        outcome.verdict = Verdict::captured;
        if (database && content->kind != ClipboardContentType::Image) {
            outcome.richPayload
                = content->richSnapshot ? RichPasteboardPayload::encode(*content->richSnapshot) : std::nullopt;
            outcome.recorded
                = database->recordBlocking(*content, sourceName, sourceBundleID, capturedAt, outcome.richPayload);
        }
        // Moved last, because the encoding and the recording above still read it.
        outcome.content = std::move(content);
        return outcome;
    }
    if (!outcome.sawUnreadable && read.itemTypes() && !read.types().isEmpty()) {
        // Bytes that could not be read yet are never taken for white space: the copy is read again instead.
        read.beginReading();
        const bool whitespace = CaptureGates::isWhitespaceOnlyCopy(read, classifier);
        if (read.missedData()) {
            outcome.verdict = Verdict::missed;
            return outcome;
        }
        outcome.whitespaceOnly = whitespace && !read.sawUnreadableData();
    }
    outcome.verdict = Verdict::nothing;
    return outcome;
}

CaptureJob::Outcome CaptureJob::runReading(Pasteboard& pasteboard)
{
    Outcome outcome = run();
    while (outcome.verdict == Outcome::Verdict::missed) {
        // The member never learns what was missed; only the outcome's copy carries it to
        // readMissed.
        copy = std::move(outcome.copy);
        copy.readMissed(pasteboard);
        outcome = run();
    }
    return outcome;
}

} // namespace tovanel
