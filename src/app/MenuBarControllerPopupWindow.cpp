/*
 * Builds the popup's working parts and connects them through callbacks. setUpPopupWindow() creates
 * the paste target tracker, the orchestrator and the presenter in that order, because each later
 * part is given references to earlier ones; the presenter asks for its content through
 * makePopupRootView(). A hot key press goes from the binding to the presenter, which can call back
 * to refresh limits, poll the pasteboard and apply the follow-app scope. Most callbacks hold the
 * controller weakly, since they are stored in other objects. When a shortcut cannot be registered,
 * the alerts at the end tell the user, unless the application supplied its own.
 */
#include "app/MenuBarController.h"
#include "app/PerfLog.h"
#include "app/PopupHotKeyBinding.h"
#include "app/PopupPresenter.h"
#include "app/StatusItem.h"
#include "clipboard/ClipboardMonitor.h"
#include "collections/ContextStore.h"
#include "core/keys/HotKeyCombo.h"
#include "core/keys/KeyDisplay.h"
#include "paste/OwnPasteboardWrites.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PasteTargetTracker.h"
#include "paste/UnfocusedPasteChords.h"
#include "platform/Clock.h"
#include "platform/GlobalHotKey.h"
#include "platform/KeyStrokeSink.h"
#include "platform/WindowFocus.h"
#include "platform/linux/BootTimeTimer.h"
#include "platform/linux/X11CompositingProbe.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"
#include "settings/FollowAppScope.h"

#include <QFuture>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace tovanel {

namespace {

// Reaches no window: the stand-in when the application was given none (tests without a desktop).
class NoWindowFocus final : public WindowFocus {
public:
    void readFocusedWindow(const RunningApplication&, std::function<void(std::optional<FocusedWindow>)> done) override
    {
        // The answer comes from the event loop, not from inside this call, so callers see the same
        // order of events as with a real asynchronous lookup.
        QTimer::singleShot(0, [done] { done(std::nullopt); });
    }
    void activate(quint64, quint64, std::function<void(bool)> done) override
    {
        // The callback is optional here. When given, it reports false on a later turn of the event
        // loop, as nothing was activated.
        if (done) {
            QTimer::singleShot(0, [done] { done(false); });
        }
    }
    void placeOnAllDesktops(quint64) override { }
    bool hasTerminated(const RunningApplication&) const override { return false; }
};

// Types nothing: the stand-in when the application was given no key-stroke sink (tests without a desktop).
class NoKeyStrokes final : public KeyStrokeSink {
public:
    bool canPost() const override { return false; }
    bool post(const KeyStroke&) override { return false; }
};

// The words of the other desktop in a sentence, as users read them here.
QString onThisDesktop(QString text)
{
    // Runs on text that is already translated and filled in: "Another app or macOS" becomes
    // "Another app or the desktop". The match is exact and case-sensitive, so a translation that
    // words it differently passes through unchanged.
    text.replace(QStringLiteral("macOS"), QStringLiteral("the desktop"));
    text.replace(QStringLiteral("menu bar icon"), QStringLiteral("tray icon"));
    return displayKeyText(text);
}

} // namespace

// A press ends up in m_popupPresenter, which setUpPopupWindow() creates, so that method must have
// run before the first press is delivered.
void MenuBarController::setUpHotKey()
{
    QPointer<MenuBarController> self(this);
    PopupHotKeyBinding::Actions actions;
    actions.pressed = [self] {
        if (self) {
            self->handleHotKeyPress();
        }
    };
    actions.presentConflictAlert = [self](const HotKeyCombo& combo) {
        if (self) {
            self->presentHotKeyConflictAlert(combo);
        }
    };
    actions.presentRebindRejectedAlert = [self] {
        if (self) {
            self->presentHotKeyRebindRejectedAlert();
        }
    };
    // The actions are moved into the binding, so all of them have to be set before this line.
    m_hotKeyBinding = std::make_unique<PopupHotKeyBinding>(*m_settings, std::move(actions));
    m_hotKeyBinding->registerHotKey();
    m_hotKeyBinding->observeHotKeyCombo();
}

void MenuBarController::setUpPopupWindow()
{
    WindowFocus* focus = m_services.windowFocus;
    if (focus == nullptr) {
        // Owned by the controller because the orchestrator, the presenter and the popup content
        // all keep using it after this method returns.
        m_ownWindowFocus = std::make_unique<NoWindowFocus>();
        focus = m_ownWindowFocus.get();
    }
    KeyStrokeSink* keys = m_services.keyStrokes;
    if (keys == nullptr) {
        // permissions() falls back to this same object, so it has to stay in the member and not in
        // a local.
        m_ownKeyStrokes = std::make_unique<NoKeyStrokes>();
        keys = m_ownKeyStrokes.get();
    }
    m_pasteTargetTracker = std::make_unique<PasteTargetTracker>();
    QPointer<MenuBarController> self(this);
    // The services are filled by position: their order here must follow the struct's declaration.
    // The controller passes itself as the host that the orchestrator calls back.
    m_pasteOrchestrator = std::make_unique<PasteOrchestrator>(*this,
        PasteOrchestrator::Services {
            *m_settings,
            *m_store,
            *m_pasteTargetTracker,
            m_services.frontmost,
            *focus,
            m_services.pasteboard,
            *keys,
            m_services.clock,
        });
    // The paste's waits count on the clock that keeps running across a suspend: one single-shot timer per wait.
    m_pasteOrchestrator->setSchedule([self](int milliseconds, std::function<void()> work) {
        if (!self) {
            return;
        }
        // A wait of zero or less still goes through the event loop, so the work never runs inside
        // the call that scheduled it.
        if (milliseconds <= 0) {
            QTimer::singleShot(0, self.data(), std::move(work));
            return;
        }
        // The controller is the timer's parent, so destroying the controller also drops the waits
        // still pending.
        auto* timer = new BootTimeTimer(self.data());
        auto fired = std::make_shared<bool>(false);
        connect(timer, &RepeatingTimer::fired, timer, [timer, fired, work = std::move(work)] {
            // The first firing swaps false for true and goes on; a further one finds true and
            // returns. This matters because deleteLater() removes the timer only once control is
            // back in the event loop, so it could fire again before then.
            if (std::exchange(*fired, true)) {
                return;
            }
            timer->deleteLater();
            work();
        });
        // The timer takes seconds: a wait of 250 milliseconds is passed as 0.25. Dividing by
        // 1000.0 keeps the fraction, which integer division would cut to 0.
        timer->start(milliseconds / 1000.0, 0.0);
    });
    m_pasteOrchestrator->observeFrontmostApp();

    m_screens = std::make_unique<QtScreenLayout>();
    // The references must be bound here, in the order the struct declares them. The callbacks are
    // assigned by name below and have to be in place before the struct is moved into the
    // presenter.
    PopupPresenter::Services services {
        *m_settings,
        [self]() -> PopupModel& { return self->popupModel(); },
        *m_pasteOrchestrator,
        m_services.frontmost,
        *focus,
        m_services.outsideClicks,
        *m_screens,
        m_services.clock,
        {},
        {},
        {},
        {},
        {},
        {},
        {},
        {},
        {},
        {},
    };
    services.trayIconGeometry = [self] { return self ? self->m_statusItem->geometry() : QRect(); };
    services.limitsAreStale = [self] { return self && self->limitsAreStale(self->m_services.clock.now()); };
    // Passing false means a deep prune starts only if the store reports one pending after the
    // limits are applied; the forced ones come from maintenanceTick().
    services.enforceLimits = [self] {
        if (self) {
            self->enforceLimits(false);
        }
    };
    services.pollPasteboard = [self](std::function<void()> done) {
        // With no monitor there is nothing to poll, but done must still be called, or whoever
        // waits for the poll would never continue.
        if (!self || !self->m_monitor) {
            done();
            return;
        }
        // Using the controller as context runs done on its thread, and cancels the continuation if
        // the controller is destroyed first.
        self->m_monitor->pollNow().then(self.data(), [done] { done(); });
    };
    services.applyFollowAppScope = [self](bool wasVisible) {
        if (self) {
            self->applyFollowAppScope(wasVisible);
        }
    };
    services.panelStateChanged = [self] {
        // The chords are looked up at each call, so they may be created after this method has run.
        if (self && self->m_unfocusedChords) {
            self->m_unfocusedChords->scheduleSync();
        }
    };
    services.makeContent = [self, focus]() -> QWidget* { return self ? self->makePopupRootView(*focus) : nullptr; };
    services.perfOpen = [] { perflog::open(QStringLiteral("popup-show")); };
    services.perfFirstFrame = [] { perflog::firstFrame(); };
    m_popupPresenter = std::make_unique<PopupPresenter>(std::move(services));
    // Without a compositing manager a translucent window shows black corners: the popup goes opaque and shaped.
    probeCompositingManager([self](bool available) {
        if (!self)
            return;
        // The answer can arrive before or after the content is built. The member keeps it for
        // makePopupRootView(), and a root that already exists is updated directly.
        self->m_compositingAvailable = available;
        if (self->m_popupRoot)
            self->m_popupRoot->setCompositingAvailable(available);
    });
    // Capturing plain this is enough, as the controller is also the context object and the
    // connection ends with it. A signal emitted before this point would be missed, so the
    // connection has to be made before the storage bootstrap finishes.
    connect(
        this, &MenuBarController::storageBootstrapFinished, this, [this] { m_popupPresenter->setStorageReady(true); });
}

// The given focus object must outlive the returned view, because one of the services keeps a
// reference to it. Building the view also builds the popup model if it does not exist yet.
PopupRootView* MenuBarController::makePopupRootView(WindowFocus& focus)
{
    // Each callback holds the controller weakly and does nothing once it is gone.
    PopupRootCallbacks callbacks;
    using Self = MenuBarController;
    callbacks.onPaste = PopupRootCallbacks::guarded<Self, const ClipboardEntry&>(
        this, [](Self& self, const ClipboardEntry& entry) { self.m_pasteOrchestrator->enqueuePaste(entry); });
    callbacks.onCopyClip = PopupRootCallbacks::guarded<Self, const ClipboardEntry&>(
        this, [](Self& self, const ClipboardEntry& entry) { self.m_pasteOrchestrator->enqueueCopy(entry); });
    callbacks.onRecognize = PopupRootCallbacks::guarded<Self, const ClipboardEntry&>(
        this, [](Self& self, const ClipboardEntry& entry) { self.recognizeTextInImage(entry); });
    callbacks.onCopyImage = PopupRootCallbacks::guarded<Self, const ClipboardEntry&>(
        this, [](Self& self, const ClipboardEntry& entry) { self.m_pasteOrchestrator->copyImage(entry); });
    // The optional number is ignored, since openSettings() is called without an argument.
    callbacks.onOpenSettings = PopupRootCallbacks::guarded<Self, std::optional<int>>(
        this, [](Self& self, std::optional<int>) { self.openSettings(); });
    callbacks.onDismiss = PopupRootCallbacks::guarded<Self>(this, [](Self& self) { self.hidePopup(false); });
    // The side preview, the lightbox, the file preview and the cheat sheet have no windows yet.

    QPointer<MenuBarController> self(this);
    PopupRootServices services;
    services.pasteboardWriteString = [self](const QString& text) {
        if (self)
            self->m_pasteOrchestrator->ownWrites().writeString(text);
    };
    services.pasteboardWriteObjects = [self](const QList<PasteboardItemData>& items) {
        // An empty list returns before the write, so it cannot replace what the pasteboard holds.
        if (!self || items.isEmpty())
            return;
        // This write bypasses the orchestrator's ownWrites(), which the two neighbouring callbacks
        // use, so it has to be noted as our own right afterwards.
        self->m_services.pasteboard.writeItems(items);
        self->adoptPasteboardChangeCount();
    };
    services.pasteboardWriteAnyObjects = [self](const QList<BulkPasteboardObject>& objects) {
        if (self)
            self->m_pasteOrchestrator->ownWrites().writeObjects(objects);
    };
    services.rememberedPasteTarget = [self]() -> std::optional<RunningApplication> {
        return self ? self->m_pasteOrchestrator->previousApp() : std::nullopt;
    };
    services.applicationHasEnded
        = [&focus](const RunningApplication& application) { return focus.hasTerminated(application); };
    services.perfLogOpen = [](const QString& name) { perflog::open(name); };
    services.perfLogMark = [](const QString& step) { perflog::mark(step); };

    auto* root = new PopupRootView(
        popupModel(), *m_settings, m_pasteTargetTracker.get(), std::move(callbacks), std::move(services));
    root->setCompositingAvailable(m_compositingAvailable);
    m_popupRoot = root;
    return root;
}

// Chooses the source scope for a popup about to appear, from the app that will receive the paste.
// With the setting off, the current scope is left as it is; with it on but not applying to this
// app, the scope is cleared.
void MenuBarController::applyFollowAppScope(bool wasVisible)
{
    if (!m_settings->followAppScope() || wasVisible) {
        return; // a popup that stays up keeps the scope it has
    }
    PopupModel& model = popupModel();
    const std::optional<PasteTargetApp>& target = m_pasteTargetTracker->target();
    std::optional<AppContext> context;
    // No target or no context store leaves the context empty, and the decision below still runs: a
    // missing target reaches followAppScopeApplies() as an empty bundle ID.
    if (target && m_contextStore) {
        context = m_contextStore->contextForApp(target->bundleID);
    }
    const QList<AppContext> contexts = m_contextStore ? m_contextStore->contexts() : QList<AppContext> {};
    const std::optional<QString> bundleID = target ? std::optional(target->bundleID) : std::nullopt;
    if (!followAppScopeApplies(
            m_settings->followAppScopeMode(), bundleID, m_settings->followAppScopeApps(), contexts)) {
        model.setSourceScope(std::nullopt);
        return;
    }
    const std::optional<PopupModel::SourceScope> scope = PopupModel::scopeForApp(target, context);
    // Only a context scope has results to refresh, and this is requested before the model is
    // switched to that scope.
    if (scope && scope->isContext() && m_contextStore) {
        m_contextStore->refreshResults(scope->contextID);
    }
    model.setSourceScope(scope);
}

void MenuBarController::showPopup()
{
    m_popupPresenter->showPopup(GlobalHotKey::lastPressTime());
}

void MenuBarController::hidePopup(bool passive)
{
    m_popupPresenter->hidePopup(passive);
}

void MenuBarController::handleHotKeyPress()
{
    m_popupPresenter->handleHotKeyPress(GlobalHotKey::lastPressTime());
}

void MenuBarController::presentHotKeyConflictAlert(const HotKeyCombo& combo)
{
    // A handler supplied by the application replaces the message box entirely, so no modal dialog
    // opens in that case.
    if (m_services.presentHotKeyConflictAlert) {
        m_services.presentHotKeyConflictAlert(combo);
        return;
    }
    QMessageBox box;
    QPushButton* record = fillHotKeyConflictAlert(box, combo);
    // Blocks in a nested event loop until the user answers, so timers and other events keep
    // running and the controller's state may have changed on return.
    box.exec();
    if (box.clickedButton() == record) {
        openSettings();
    }
}

// Fills the box without showing it. The returned button belongs to the box and is valid only as
// long as the box is; the caller compares it with the clicked button.
QPushButton* MenuBarController::fillHotKeyConflictAlert(QMessageBox& box, const HotKeyCombo& combo)
{
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Tovanel"));
    //: Alert title (launch hotkey conflict, no fallback): the saved global shortcut is taken
    box.setText(tr("Tovanel’s shortcut is unavailable"));
    //: Alert (launch hotkey conflict, no fallback): informative text. The interpolated value is the conflicting
    //: shortcut combo, e.g. ⌥Space
    box.setInformativeText(onThisDesktop(tr("Another app or macOS is already using %1. Until you record a different "
                                            "shortcut, Tovanel has no global shortcut — the menu bar icon still "
                                            "opens it.")
                                             .arg(combo.displayGlyphs().join(QString()))));
    //: Alert button (launch hotkey conflict): jump to Settings → Shortcuts to rebind
    QPushButton* record = box.addButton(tr("Record New Shortcut…"), QMessageBox::AcceptRole);
    //: Alert button (launch hotkey conflict): dismiss without recording a new shortcut
    QPushButton* later = box.addButton(tr("Later"), QMessageBox::RejectRole);
    // Enabled once the settings window, where shortcuts are recorded, is part of the application (as the tray
    // menu's "Settings…" entry): until then the button would close the alert and open nothing.
    record->setEnabled(false);
    // Later is both the default and the escape button, so Enter and Escape alike close the alert
    // without opening anything.
    box.setDefaultButton(later);
    box.setEscapeButton(later);
    return record;
}

void MenuBarController::presentHotKeyRebindRejectedAlert()
{
    if (m_services.presentHotKeyRebindRejectedAlert) {
        m_services.presentHotKeyRebindRejectedAlert();
        return;
    }
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("Tovanel"));
    //: Alert title (hotkey rebind rejected): the newly recorded combo is taken
    box.setText(tr("That shortcut is unavailable"));
    //: Alert (hotkey rebind rejected): informative text — the new combo was taken, so the old one was restored
    box.setInformativeText(
        onThisDesktop(tr("Another app or macOS is already using it. Tovanel kept your previous shortcut.")));
    //: Alert button: acknowledge the hotkey-unavailable notice
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    // The result is not read: the only button acknowledges the message, and no choice follows from
    // it.
    box.exec();
}

} // namespace tovanel
