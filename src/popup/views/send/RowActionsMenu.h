#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/keys/PopupBindings.h"
#include "core/rules/SmartCollection.h"
#include "paste/ActionsMenuPlacement.h"

#include <QMenu>
#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>

namespace tovanel {

class PopupPanel;
class SaveCommand;
class SendHost;
class ShareCommand;
class WebCommand;

// What the clip row's menu is built from, filled here for the keyboard-opened menu from the popup model at the moment
// the command runs; the clip rows fill the same fields for a right click. Every callback acts on the clip captured
// when the menu was built, even when the selection moves while it is open.
struct RowMenuConfiguration {
    bool isPinned = false;
    bool hasNote = false;
    bool canReorder = false;
    PopupBindings bindings;
    std::optional<QString> webVerb; // no web item without one
    QString webSymbol;
    bool canEditContent = false;
    qint64 bulkCount = 1;
    bool pinAllTarget = true;
    bool canCopyPlain = false;
    bool isImage = false;
    bool enterCopies = false;
    bool canShare = false;

    std::function<void()> onPreview, onSearchWeb, onCopy, onTogglePin, onMoveTop, onMoveUp, onMoveDown, onMoveBottom,
        onAddNote, onDelete, onEditContent, onSave, onNewManualCollection, onOpenAddPicker, onFocus, onPaste,
        onPastePlain, onCopyPlain, onShare;
    std::function<QList<SmartCollection>()> manualCollections;
    std::function<bool(const QUuid& collectionID)> isMember;
    std::function<void(const QUuid& collectionID)> onToggleMembership;
};

// The row actions menu opened from the keyboard (Ctrl+Return): the clip row's own menu for the selected clip, placed
// at the selected row or tile rather than at the pointer, on the screen that holds it. When the list has not yet
// reported the row of a selection that just moved, the menu waits one turn, then falls back to what it knows. When it
// closes the search field gets the keyboard back, unless an editor or picker opened from it took it.
class RowActionsMenu final : public QObject {
    Q_OBJECT

public:
    // The clip rows' menu builder.
    using BuildMenu = std::function<std::unique_ptr<QMenu>(const RowMenuConfiguration&)>;
    // Runs the menu at the global (y-down) point until it closes; QMenu::exec by default.
    using RunMenu = std::function<void(QMenu& menu, QPoint topLeft)>;
    // Every screen's frame and visible frame, y-up.
    using Screens = std::function<QList<ScreenFrames>()>;

    RowActionsMenu(SendHost& host, WebCommand& web, ShareCommand& share, SaveCommand& save, BuildMenu buildMenu,
        QObject* parent = nullptr);

    void setRunMenu(RunMenu run) { m_runMenu = std::move(run); }
    void setScreens(Screens screens) { m_screens = std::move(screens); }

    // The command: the selected clip on the list page, when the panel exists.
    void openRowActionsForSelection();
    void presentRowActionsMenu(const ClipboardEntry& acting, PopupPanel* panel, bool deferred);
    RowMenuConfiguration configuration(const ClipboardEntry& acting);

    // The anchor log line's text (written only with TOVANEL_DEBUG_ANCHOR set and diagnostics on).
    static QString anchorLine(const QUuid& acting, const std::optional<QUuid>& rectID,
        const ActionsMenuAnchorResolution& resolution, bool deferred, const RowAnchorSnapshot& store, double menuHeight,
        const UpRect& anchor, QPointF point);

Q_SIGNALS:
    // The menu is about to run there (y-down top-left, and the y-up point it came from).
    void menuPlaced(QPoint topLeft, QPointF point, const ActionsMenuAnchorResolution& resolution);
    // A presentation ended without a menu, or after it closed and the keyboard went back.
    void presentationEnded(bool shown);

private:
    void handKeyboardBack();

    SendHost& m_host;
    WebCommand& m_web;
    ShareCommand& m_share;
    SaveCommand& m_save;
    BuildMenu m_buildMenu;
    RunMenu m_runMenu;
    Screens m_screens;
};

} // namespace tovanel
