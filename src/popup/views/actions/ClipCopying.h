#pragma once

#include "clipboard/BulkActions.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/FileGiveBack.h"
#include "clipboard/RichSnapshot.h"
#include "platform/FrontmostApplication.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class PopupActionsHost;

// Copying one clip or the marked clips, with formatting or as plain text, and pasting several clips at once through
// the bulk-paste hand-off. Its own state is how it loads what a copy waits for: full-size images, stored formatting,
// what a file item gives back, and the assembly of several clips into one clipboard item. What grows with the
// number of files (the list decoded, every file tested on disk, the URI list and texts written out) is built off
// the main thread, which only writes the finished item.
//
// Main thread only. Copies and pastes that wait for images or stored formatting continue on the main thread when the
// load is done; they are neither stored nor cancelled, and each compares what it took at its start with what holds
// when it resumes. Image loads stop when this object is gone.
class ClipCopying final : public QObject {
    Q_OBJECT

public:
    // Full-size image loads a copy or paste of several clips makes at most; later images go in as their text.
    static constexpr int kBulkImageLoadBudget = 24;

    using ImageDone = std::function<void(std::optional<QImage>)>;
    using SnapshotDone = std::function<void(RichSnapshot)>;
    using FileItemDone = std::function<void(std::optional<PasteboardItemData>)>;
    using AssemblyDone = std::function<void(BulkPasteboardPayload)>;

    struct Loads {
        // The full-size image of a blob; `done` runs on the main thread, later than the call.
        std::function<void(const QString& blobName, ImageDone done)> loadFullImage;
        // The stored formatting of a blob; empty when any step fails. `done` runs on the main thread.
        std::function<void(const QString& blobName, SnapshotDone done)> loadRichSnapshot;
        // The clipboard item a file item gives back in the form (FileGiveBack), built off the main thread; nothing
        // when it has no path. `done` runs on the main thread.
        std::function<void(const ClipboardEntry& entry, FileGiveBack::Form form, FileItemDone done)> loadFileItem;
        // The objects of several clips and the one item they make (bulkPasteboardObjects), built off the main thread;
        // `done` runs on the main thread.
        std::function<void(QList<BulkItem> items, AssemblyDone done)> assembleBulk;
    };

    ClipCopying(PopupActionsHost& host, Loads loads, QObject* parent = nullptr);

    // Copies the active clip (or the marked clips it belongs to); nothing without an active clip.
    void copyActiveClip();
    // The clip's action targets: one clip copied with its formatting when asked for, several as a bulk copy.
    void copyTargets(const ClipboardEntry& entry);
    void copyTargetsAsPlainText(const ClipboardEntry& entry);
    void copyClip(const ClipboardEntry& entry);
    void copyClipAsPlainText(const ClipboardEntry& entry);
    void bulkCopy(const QList<ClipboardEntry>& targets);
    // Assembles the targets and hands them to the controller's paste through the bulk-paste hand-off. Return does
    // nothing while one is being assembled (BulkPasteHandoff::assembling).
    void bulkPaste(const QList<ClipboardEntry>& targets, const ClipboardEntry& entry);
    // The remembered paste target when it is that application and its process still runs.
    std::optional<RunningApplication> runningTargetApplication(const QString& bundleID);
    // Whether a copy from the popup moves the used clips to the top: the setting, unless Keep on Top is on.
    bool movesUsedClipToTop() const;

private:
    void loadBulkImages(const QList<ClipboardEntry>& targets, std::function<void(QList<BulkItem>)> done);
    // A file item: its files (those on disk, else their paths) or the text of every path; nothing to give leaves
    // the item its plain text.
    void copyFileItem(const ClipboardEntry& entry, FileGiveBack::Form form);
    // Several clips as plain text, one a line, once the texts of the file items of several files are in.
    void copyTextsOf(const QList<ClipboardEntry>& targets);
    void copyPlainTextOf(const ClipboardEntry& entry);
    void finishClipCopy(const ClipboardEntry& entry);
    void finishBulkCopy(const QList<ClipboardEntry>& targets, int imagesAsText, bool clearMarks);
    void finishBulkCopyTask(
        const QList<ClipboardEntry>& targets, const QList<QUuid>& targetIDs, const BulkPasteboardPayload& payload);
    void finishBulkPasteTask(const QList<ClipboardEntry>& targets, const ClipboardEntry& entry, qint64 generation,
        const std::optional<RunningApplication>& target, const BulkPasteboardPayload& payload);
    void showNothingToCopy();
    void showCopyingProgress(const QList<ClipboardEntry>& targets);
    void showToast(const QString& message, const QString& symbol, bool success);

    PopupActionsHost& m_host;
    Loads m_loads;
};

} // namespace tovanel
