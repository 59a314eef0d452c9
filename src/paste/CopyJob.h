#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/RichSnapshot.h"
#include "paste/SerialAsyncQueue.h"
#include "platform/Pasteboard.h"

#include <QImage>

#include <memory>
#include <optional>

namespace tovanel {

class PasteOrchestrator;

// One copy of an item to the clipboard without pasting: loads what the item needs, writes it, marks it used, and
// either confirms in the popup or closes it. A copy takes no snapshot, decides no target and types no stroke. The
// copy of an image as an image runs the same way beside the queue.
class CopyJob : public std::enable_shared_from_this<CopyJob> {
public:
    // A queued copy; `done` ends its turn in the queue.
    static void runCopy(PasteOrchestrator& orchestrator, const ClipboardEntry& entry, SerialAsyncQueue::Done done);
    // The picture itself, at once (only for an image item with a blob file).
    static void runCopyImage(PasteOrchestrator& orchestrator, const ClipboardEntry& entry);

    CopyJob(PasteOrchestrator& orchestrator, ClipboardEntry entry, SerialAsyncQueue::Done done);

private:
    void afterImage();
    void write();
    void writeImageItself();
    // Confirms with a toast when the popup stays, else closes it.
    void conclude(bool image);
    void finish();
    bool orchestratorAlive() const;

    PasteOrchestrator& m_orchestrator;
    std::weak_ptr<bool> m_alive;
    ClipboardEntry m_entry;
    SerialAsyncQueue::Done m_done;
    std::optional<QImage> m_image;
    std::optional<RichSnapshot> m_richSnapshot;
    std::optional<PasteboardItemData> m_fileItem;
};

} // namespace tovanel
