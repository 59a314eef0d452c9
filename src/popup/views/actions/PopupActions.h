#pragma once

#include "popup/views/actions/ClipCopying.h"
#include "popup/views/actions/FilterMenuCommands.h"
#include "popup/views/actions/PopupActionsHost.h"
#include "popup/views/actions/SearchRefocus.h"

#include <QObject>
#include <QString>

#include <functional>

namespace tovanel {

// The popup's action handlers that the root view dispatches to, each with its own state: copying one clip or the
// marked clips and pasting several at once (`copying()`), the filter menus' commands (`filterMenu()`) and giving the
// keyboard back to the search field (`searchRefocus()`); marking from the keyboard is here. None holds popup state of
// its own: they read and write the root view's through the host, the model and the menu session.
//
// Main thread only.
class PopupActions final : public QObject {
    Q_OBJECT

public:
    using ImageDone = ClipCopying::ImageDone;
    using SnapshotDone = ClipCopying::SnapshotDone;
    using FileItemDone = ClipCopying::FileItemDone;
    using AssemblyDone = ClipCopying::AssemblyDone;

    // What the handlers use of the process beyond the host; tests give their own.
    struct Services {
        // The full-size image of a blob, from the image cache or loaded at user-initiated priority; `done` runs on
        // the main thread, later than the call.
        std::function<void(const QString& blobName, ImageDone done)> loadFullImage;
        // The stored formatting of a blob, read, opened and decoded off the main thread; empty when any step fails.
        // `done` runs on the main thread.
        std::function<void(const QString& blobName, SnapshotDone done)> loadRichSnapshot;
        // What a file item gives back in the form, built off the main thread. `done` runs on the main thread.
        std::function<void(const ClipboardEntry& entry, FileGiveBack::Form form, FileItemDone done)> loadFileItem;
        // The objects of several clips and the item they make, built off the main thread (every file tested on
        // disk there). `done` runs on the main thread.
        std::function<void(QList<BulkItem> items, AssemblyDone done)> assembleBulk;
        // The keyboard took over: hover effects stay off until the mouse moves.
        std::function<void()> suppressHoverUntilMouseMoves;
        // The input method's candidate window is on screen.
        std::function<bool()> inputMethodPanelVisible;
        // Whether the actions follow Qt's focus window themselves (focusWindowChanged) for as long as they live.
        bool followFocusWindow = false;
    };
    // The image cache, the pool's user-initiated lane over the shared blob store and the shared file probe, the
    // hover arbiter and Qt's input method; the focus window followed.
    static Services defaultServices();

    explicit PopupActions(PopupActionsHost& host, Services services = defaultServices(), QObject* parent = nullptr);
    ~PopupActions() override;

    PopupActionsHost& host() const { return m_host; }
    ClipCopying& copying() const { return *m_copying; }
    FilterMenuCommands& filterMenu() const { return *m_filterMenu; }
    SearchRefocus& searchRefocus() const { return *m_searchRefocus; }

    // --- Keyboard marking ---
    // Shift+↑ (−1) and Shift+↓ (+1).
    void extendMarksByStep(int step);
    // Marks every clip of the list.
    void markAllClips();

private:
    PopupActionsHost& m_host;
    ClipCopying* m_copying;
    FilterMenuCommands* m_filterMenu;
    SearchRefocus* m_searchRefocus;
};

} // namespace tovanel
