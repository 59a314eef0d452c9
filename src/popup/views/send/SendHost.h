#pragma once

#include "clipboard/BulkActions.h"
#include "clipboard/ClipboardEntry.h"
#include "paste/ActionsMenuPlacement.h"

#include <QList>
#include <QObject>

#include <optional>

namespace tovanel {

class AppSettings;
class PopupModel;
class PopupPanel;
class ShareAnchorStore;

// What the sending commands (web, share, save, the row actions menu) read and call of the popup root view that owns
// them. Everything is on the main thread; nothing here is kept across a turn of the event loop: a deferred block or
// a task that resumes asks again.
class SendHost {
public:
    virtual ~SendHost() = default;

    virtual PopupModel& model() = 0;
    virtual AppSettings& settings() = 0;
    // The panel that hosts the popup; absent before it exists.
    virtual PopupPanel* panel() = 0;
    // Dies with the root view: deferred blocks and resumed tasks are bound to it.
    virtual QObject* deferralContext() = 0;
    // The clip the popup acts on: the detail page's clip, else the selected one.
    virtual std::optional<ClipboardEntry> activeEntry() = 0;
    // Whether the list shows as a grid now.
    virtual bool showsGrid() = 0;
    // Where the list and grid last reported the selected row or tile.
    virtual RowAnchorSnapshot rowAnchor() = 0;
    // The detail page's share button, while it is on screen.
    virtual ShareAnchorStore& detailShareAnchor() = 0;
    // The search field's focus state: false then true on a later turn gives it the keyboard back.
    virtual void setSearchFocused(bool focused) = 0;

    // The controller's closures.
    virtual void onPaste(const ClipboardEntry& entry) = 0;
    virtual void onDismiss() = 0;
    // The bulk-aware copies of the popup actions.
    virtual void copyTargets(const ClipboardEntry& entry) = 0;
    virtual void copyTargetsAsPlainText(const ClipboardEntry& entry) = 0;
    // The clipboard write of the bulk copy: strings, pictures and file URLs as one owner.
    virtual void pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>& objects) = 0;
};

} // namespace tovanel
