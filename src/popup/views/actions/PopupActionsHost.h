#pragma once

#include "clipboard/BulkActions.h"
#include "clipboard/ClipboardEntry.h"
#include "platform/FrontmostApplication.h"
#include "platform/Pasteboard.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace tovanel {

class AppSettings;
class FilterMenuSession;
class PasteTargetTracker;
class PopupModel;
class PopupPanel;

// What the popup's action handlers (PopupActions) read and call of the view that owns them: the popup root view
// implements it and dispatches to the handlers. Everything is on the main thread.
//
// The root view owns the state; the handlers never keep a copy of it across a turn of the event loop: a deferred
// block or a task that resumes reads it here again.
class PopupActionsHost {
public:
    virtual ~PopupActionsHost() = default;

    // --- State the root view owns ---
    virtual PopupModel& model() = 0;
    virtual AppSettings& settings() = 0;
    // The filter bar's menu session, owned for the root view's whole life.
    virtual FilterMenuSession& menuSession() = 0;
    // The paste target tracker of the view's environment; may be absent.
    virtual PasteTargetTracker* pasteTracker() = 0;
    // The panel that hosts the popup; absent before it exists.
    virtual PopupPanel* panel() = 0;
    // The object that dies with the root view: deferred blocks (QTimer::singleShot(0, context, …)) and the tasks
    // resumed on the main thread are bound to it, so none runs after the view is gone.
    virtual QObject* deferralContext() = 0;

    // The clip the popup acts on: on the detail page the clip shown there, else the selected clip; nothing without
    // one.
    virtual std::optional<ClipboardEntry> activeEntry() = 0;

    // --- Focus states of the root view ---
    // The search field holds the keyboard. Setting it false and then true on a later turn gives the field the
    // keyboard again.
    virtual bool searchFocused() const = 0;
    virtual void setSearchFocused(bool focused) = 0;
    // The collections menu's filter field holds the keyboard.
    virtual bool collectionMenuFocused() const = 0;
    virtual void setCollectionMenuFocused(bool focused) = 0;
    // The detail page's find field holds the keyboard.
    virtual bool detailFindFocused() const = 0;
    // A multi-line text editor (QTextEdit, QPlainTextEdit) of the popup holds the keyboard; false on pages without
    // editors.
    virtual bool textEditorHasFocus() const = 0;

    // --- The controller's closures ---
    // The controller's paste of the clip; it honours the model's one-shot paste flags and takes a pending bulk paste
    // from the hand-off slot instead when there is one.
    virtual void onPaste(const ClipboardEntry& entry) = 0;
    // Hides the popup.
    virtual void onDismiss() = 0;

    // --- The paste pipeline's clipboard writes; each clears the clipboard, writes and runs the own-write hook ---
    // One plain string.
    virtual void pasteboardWriteString(const QString& text) = 0;
    // Formatted items as stored (a rich snapshot's items); nothing for an empty list.
    virtual void pasteboardWriteObjects(const QList<PasteboardItemData>& items) = 0;
    // A mixed list (strings, pictures, file URLs) as one clipboard owner: the text targets carry the string, or the
    // file paths when there is no string; the file-list targets every file URL; image/png the first picture.
    virtual void pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>& objects) = 0;

    // --- The paste target the orchestrator remembered ---
    // The application (window and process) that was in front when the popup opened; nothing when none is known.
    virtual std::optional<RunningApplication> rememberedPasteTarget() = 0;
    // Whether that application's process has ended (answered without asking the desktop).
    virtual bool applicationHasEnded(const RunningApplication& application) = 0;

    // --- Performance log of interactive paths ---
    // Starts a span ("perflog OPEN <name>") when the log is on.
    virtual void perfLogOpen(const QString& name) = 0;
    // "perflog <span> <step> +<ms>ms" for the open span when the log is on.
    virtual void perfLogMark(const QString& step) = 0;
};

} // namespace tovanel
