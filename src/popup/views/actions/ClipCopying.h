#pragma once

#include "clipboard/BulkActions.h"
#include "clipboard/ClipboardEntry.h"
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

class BoundedFileProbe;
class PopupActionsHost;

// Copying one clip or the marked clips, with formatting or as plain text, and pasting several clips at once through
// the bulk-paste hand-off. Its own state is how it loads what a copy waits for: full-size images and stored
// formatting, and the probe that tells whether a file path is reachable in time.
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

    struct Loads {
        // The full-size image of a blob; `done` runs on the main thread, later than the call.
        std::function<void(const QString& blobName, ImageDone done)> loadFullImage;
        // The stored formatting of a blob; empty when any step fails. `done` runs on the main thread.
        std::function<void(const QString& blobName, SnapshotDone done)> loadRichSnapshot;
        // Whether a file path is reachable in time (never null).
        const BoundedFileProbe* fileProbe = nullptr;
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
    BulkPasteboardPayload bulkObjects(const QList<BulkItem>& pairs) const;
    // One clip without its stored formatting: a reachable file as the file, anything else as its plain text.
    void copyUnformatted(const ClipboardEntry& entry);
    // A file item of several files: each of its files (the list its snapshot keeps) as a reachable file or its path;
    // an empty list leaves the item its one file.
    void copyFiles(const ClipboardEntry& entry, const QList<QUrl>& urls);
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
