#pragma once

#include "clipboard/BulkActions.h"
#include "platform/Pasteboard.h"

#include <functional>

namespace tovanel {

class PasteService;

// The application's own pasteboard writes outside the paste road, each followed by the own-write hook (the monitor
// adopts the new change count, so the write never comes back as a copy); and the copy of the pasteboard taken
// before a paste, with its restore. Main thread only.
class OwnPasteboardWrites {
public:
    // The longest the copy taken before a paste may take, over all its types.
    static constexpr int kSnapshotTimeLimitMs = 1000;

    OwnPasteboardWrites(Pasteboard& pasteboard, PasteService& service, std::function<void()> ownWriteHook = {});

    // Replaces the hook (the old one is dropped, not chained).
    void setOwnWriteHook(std::function<void()> hook) { m_hook = std::move(hook); }

    // The text as plain text.
    void writeString(const QString& text);
    // The writable objects (strings, pictures, file URLs) in one write. With nothing writable the pasteboard keeps
    // what it had, the hook does not run, and the answer is false.
    bool writeObjects(const QList<BulkPasteboardObject>& objects);
    // One object, for copying an image as an image.
    bool writeObject(const BulkPasteboardObject& object) { return writeObjects({object}); }

    // Every item with the bytes of each offered type, read off the GUI thread within the time limit; `done` runs on
    // the main thread, later. Types that do not come in time are left out.
    void snapshotItems(std::function<void(QList<PasteboardItemData>)> done);
    // Writes the copy back as our own contents (nothing for an empty copy). The hook does not run: the caller
    // decides whether the monitor adopts the restore.
    void restoreItems(const QList<PasteboardItemData>& items);

private:
    void ownWriteDone();

    Pasteboard& m_pasteboard;
    PasteService& m_service;
    std::function<void()> m_hook;
};

} // namespace tovanel
