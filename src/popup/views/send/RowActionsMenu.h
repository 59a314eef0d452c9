#pragma once

#include "clipboard/ClipboardEntry.h"
#include "paste/ActionsMenuPlacement.h"
#include "popup/views/rows/RowMenuConfiguration.h"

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

// The row actions menu opened from the keyboard (Ctrl+Return): the clip row's own menu for the selected clip, placed
// at the selected row or tile rather than at the pointer, on the screen that holds it. When the list has not yet
// reported the row of a selection that just moved, the menu waits one turn, then falls back to what it knows. When it
// closes the search field gets the keyboard back, unless an editor or picker opened from it took it.
class RowActionsMenu final : public QObject {
    Q_OBJECT

public:
    // The clip rows' menu for a configuration; by default a RowMenuTarget's, which lives as long as its menu.
    using BuildMenu = std::function<std::unique_ptr<QMenu>(const RowMenuConfiguration&)>;
    static BuildMenu rowMenuBuilder();
    // Runs the menu at the global (y-down) point until it closes; QMenu::exec by default.
    using RunMenu = std::function<void(QMenu& menu, QPoint topLeft)>;
    // Every screen's frame and visible frame, y-up.
    using Screens = std::function<QList<ScreenFrames>()>;

    RowActionsMenu(SendHost& host, WebCommand& web, ShareCommand& share, SaveCommand& save,
        BuildMenu buildMenu = rowMenuBuilder(), QObject* parent = nullptr);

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
