#pragma once

#include "clipboard/BulkActions.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/RichSnapshot.h"
#include "core/ClipboardFilter.h"
#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"
#include "platform/FrontmostApplication.h"
#include "popup/model/FilterMenuSession.h"
#include "popup/views/actions/PopupActionsHost.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <functional>
#include <optional>

namespace tovanel {

class BoundedFileProbe;
class PopupKeyAction;

// The popup's action handlers that the root view dispatches to: copying one clip or the marked clips and pasting
// several at once (PopupActionsBulkCopy.cpp), marking from the keyboard (PopupActionsMarks.cpp), the filter menus'
// commands (PopupActionsFilterMenu.cpp) and giving the keyboard back to the search field
// (PopupActionsSearchRefocus.cpp). It holds no popup state of its own: it reads and writes the root view's through
// the host, the model and the menu session.
//
// Main thread only. Copies and pastes that wait for images or stored formatting continue on the main thread when the
// load is done; they are neither stored nor cancelled, and each compares what it took at its start with what holds
// when it resumes. Deferred blocks run on a later turn of the event loop, bound to the host's deferral context, and
// read their state again when they run.
class PopupActions final : public QObject {
    Q_OBJECT

public:
    // Full-size image loads a copy or paste of several clips makes at most; later images go in as their text.
    static constexpr int kBulkImageLoadBudget = 24;
    // Above this many history items the paste-target row's count is computed on a later turn.
    static constexpr qint64 kDeferredTargetCountThreshold = 20000;
    // The rows of the types menu: all kinds first, then the kinds in the filter's case order.
    static constexpr int kTypesMenuRowCount = 7;

    using ImageDone = std::function<void(std::optional<QImage>)>;
    using SnapshotDone = std::function<void(RichSnapshot)>;

    // What the handlers use of the process beyond the host; tests give their own.
    struct Services {
        // The full-size image of a blob, from the image cache or loaded at user-initiated priority; `done` runs on
        // the main thread, later than the call.
        std::function<void(const QString& blobName, ImageDone done)> loadFullImage;
        // The stored formatting of a blob, read, opened and decoded off the main thread; empty when any step fails.
        // `done` runs on the main thread.
        std::function<void(const QString& blobName, SnapshotDone done)> loadRichSnapshot;
        // The keyboard took over: hover effects stay off until the mouse moves.
        std::function<void()> suppressHoverUntilMouseMoves;
        // The input method's candidate window is on screen.
        std::function<bool()> inputMethodPanelVisible;
        // Whether a file path is reachable in time; the process-wide probe by default.
        const BoundedFileProbe* fileProbe = nullptr;
        // Whether the actions follow Qt's focus window themselves (focusWindowChanged) for as long as they live.
        bool followFocusWindow = false;
    };
    // The image cache, the pool's user-initiated lane over the shared blob store, the hover arbiter, Qt's input
    // method and the shared file probe; the focus window followed.
    static Services defaultServices();

    explicit PopupActions(PopupActionsHost& host, Services services = defaultServices(), QObject* parent = nullptr);
    ~PopupActions() override;

    PopupActionsHost& host() const { return m_host; }

    // --- Copy and paste of one or several clips ---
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

    // --- Keyboard marking ---
    // Shift+↑ (−1) and Shift+↓ (+1).
    void extendMarksByStep(int step);
    // Marks every clip of the list.
    void markAllClips();

    // --- Filter menus ---
    void setFilterMenu(FilterMenu menu);
    void toggleFilterMenu(FilterMenu menu);
    void closeFilterMenu(bool animated, bool focusSearch);
    void moveMenuHighlight(int delta);
    void commitMenuHighlight();
    void pickMenuCollection(int number);
    void cycleMenuCollection(int delta);
    void refreshMenuTargetCount();
    // The overlay's report that the paste target changed while a menu is shown.
    void filterMenuTargetChanged();
    int menuRowCount();
    bool menuShowsTargetRow();
    QList<SmartCollection> visibleMenuCollections();
    int initialMenuHighlight(FilterMenu menu);
    std::optional<int> computeMenuTargetCount(const std::optional<AppContext>& context, const QString& bundleID);
    // The menu's share of the root view's action performer: performs the key actions a filter menu takes (close,
    // the collections menu's toggle, new collection, picks, type filters, the scope chords, cycling, highlight moves,
    // commit, consume) and tells whether the action was one of them.
    bool performFilterMenuAction(const PopupKeyAction& action);
    // How many deferred paste-target counts were computed (tests and the benchmark).
    qint64 deferredTargetCountsApplied() const { return m_deferredTargetCountsApplied; }

    // --- Search refocus ---
    // Whether the search field may take the keyboard back now.
    bool searchRefocusAllowed();
    // Gives the search field the keyboard; callers check searchRefocusAllowed first.
    void refocusSearch();
    // Focuses the search field when the list shows and refocus is allowed.
    void focusSearchIfListed();
    // Qt's focus window changed: the popup panel losing it resigns, gaining it becomes key; other windows are
    // ignored. Connect to QGuiApplication::focusWindowChanged.
    void focusWindowChanged(QWindow* window);
    // The key-window handlers; each acts only when the window is the popup panel's.
    void panelDidBecomeKey(QWindow* window);
    void panelDidResignKey(QWindow* window);
    void releaseFieldEditorOnDetail();

private:
    void loadBulkImages(const QList<ClipboardEntry>& targets, std::function<void(QList<BulkItem>)> done);
    BulkPasteboardPayload bulkObjects(const QList<BulkItem>& pairs) const;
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
    void closeMenuNow(bool animated);
    void applyDeferredMenuTargetCount(const std::optional<AppContext>& context, const QString& bundleID);
    int menuRowBase();
    bool isPopupPanelWindow(QWindow* window) const;

    PopupActionsHost& m_host;
    Services m_services;
    QPointer<QWindow> m_keyWindow;
    qint64 m_deferredTargetCountsApplied = 0;
};

} // namespace tovanel
