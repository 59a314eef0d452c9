/*
 * Owns the popup's parts and joins them: hot keys, presenter, model, root view, previews, numbered
 * paste chords and shortcut alerts. They are built at different times: the hot keys in the
 * constructor, the presenter in setUpWindow(), the model and the previews at first use. They reach
 * each other through tables of callbacks that look the host's members up when called.
 * setUpWindow() has to come before a show, a hide or a hot key press, since these use the
 * presenter without a check. closeWindow() takes down the previews, hot keys and presenter,
 * dropPopupModel() the model.
 */
#include "app/PopupHost.h"

#include "app/CaptureControl.h"
#include "app/GridShowSpan.h"
#include "app/ImageTextRecognition.h"
#include "app/KeyEventProbe.h"
#include "app/PerfLog.h"
#include "app/PopupHotKeyBinding.h"
#include "app/PopupPresenter.h"
#include "app/PortalHotKeyBinding.h"
#include "app/startup/StorageStartup.h"
#include "app/windows/PreviewCoordinator.h"
#include "clipboard/ClipboardMonitor.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "collections/ui/CollectionEditors.h"
#include "collections/ui/CollectionMenus.h"
#include "core/keys/DesktopText.h"
#include "core/keys/HotKeyCombo.h"
#include "detail/DetailPage.h"
#include "history/ClipboardStore.h"
#include "history/HistoryPersistence.h"
#include "paste/OwnPasteboardWrites.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PasteStrokeEcho.h"
#include "paste/PasteTargetTracker.h"
#include "paste/UnfocusedPasteChords.h"
#include "platform/Clock.h"
#include "platform/FrontmostApplication.h"
#include "platform/GlobalHotKey.h"
#include "platform/Log.h"
#include "platform/Pasteboard.h"
#include "platform/PasteboardTypes.h"
#include "platform/WindowFocus.h"
#include "platform/linux/X11SelectionProbe.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/grid/EntryGrid.h"
#include "popup/views/root/PopupRootView.h"
#include "popup/views/root/ScopeBarSlot.h"
#include "settings/AppSettings.h"
#include "settings/FollowAppScope.h"
#include "ui/hover/HoverArbiter.h"

#include <QFuture>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace tovanel {

PopupHost::PopupHost(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    // A conflict reported while the key is registered here is not shown yet: until
    // noteStartupFinished() has run, presentHotKeyConflictAlert() only remembers it.
    setUpHotKey();
}

PopupHost::~PopupHost() = default;

void PopupHost::setUpHotKey()
{
    // The bindings keep these callbacks, and the guarded pointer makes them do nothing once the
    // host is destroyed.
    QPointer<PopupHost> self(this);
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
    m_hotKeyBinding = std::make_unique<PopupHotKeyBinding>(m_services.settings, std::move(actions));
    m_hotKeyBinding->registerHotKey();
    m_hotKeyBinding->observeHotKeyCombo();
    // The road through the desktop's shortcuts exists only when there is a toggle command to
    // offer. Its presses are marked HotKeyRoad::desktop, which is how handleHotKeyPress()
    // recognises one press heard on both roads.
    if (m_services.toggleCommand) {
        m_portalHotKey = std::make_unique<PortalHotKeyBinding>(
            m_services.settings, m_services.shortcutsPortal, *m_services.toggleCommand, [self] {
                if (self) {
                    self->handleHotKeyPress(HotKeyRoad::desktop);
                }
            });
        m_portalHotKey->start();
    }
}

void PopupHost::setUpWindow(WindowServices window)
{
    // The window services are kept as plain pointers and not owned, so they have to outlive the
    // host's use of them.
    m_pasteOrchestrator = &window.orchestrator;
    m_pasteTargetTracker = &window.targetTracker;
    WindowFocus* focus = &window.focus;
    m_windowFocus = focus;
    QPointer<PopupHost> self(this);
    m_screens = std::make_unique<QtScreenLayout>();
    // The table is filled by position, so this order has to follow the declaration of
    // PopupPresenter::Services; the empty entries are assigned by name below. The model is passed
    // as a function so that it is built only when asked for. That function returns a reference and
    // cannot answer with nothing, so it may be called only while the host lives.
    PopupPresenter::Services services {
        m_services.settings,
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
        {},
        {},
        {},
        {},
    };
    services.trayIconGeometry = std::move(window.trayIconGeometry);
    services.limitsAreStale = std::move(window.limitsAreStale);
    services.enforceLimits = std::move(window.enforceLimits);
    services.pollPasteboard = [self](std::function<void()> done) {
        // done() runs on this path too, so the caller gets its continuation even when no monitor
        // exists.
        ClipboardMonitor* monitor = self ? self->m_services.capture.existingMonitor() : nullptr;
        if (!monitor) {
            done();
            return;
        }
        // With the host as context, the continuation runs in the host's thread and is dropped if
        // the host is destroyed first.
        monitor->pollNow().then(self.data(), [done] { done(); });
    };
    services.applyFollowAppScope = [self](bool wasVisible) {
        if (self) {
            self->applyFollowAppScope(wasVisible);
        }
    };
    // Whether the chords apply depends on the panel being visible and key, so a change there has
    // them evaluated again. They may not exist yet, because setUpUnfocusedPaste() is a separate
    // step.
    services.panelStateChanged = [self] {
        if (self && self->m_unfocusedChords) {
            self->m_unfocusedChords->scheduleSync();
        }
    };
    services.makeContent = [self, focus]() -> QWidget* { return self ? self->makePopupRootView(*focus) : nullptr; };
    services.perfOpen = [] { perflog::open(QStringLiteral("popup-show")); };
    services.perfFirstFrame = [] { perflog::firstFrame(); };
    // The callbacks that ask about or close previews test m_previews instead of calling
    // previews(), so a question or a hide does not build the coordinator. In this table only
    // warmFilePreview builds it.
    services.filePreviewOpen = [self] { return self && self->m_previews && self->m_previews->quickLookOpen(); };
    services.closePreviewWindows = [self] {
        if (self && self->m_previews) {
            self->m_previews->sidePreview().hide(false);
            self->m_previews->cheatSheet().hide(false);
            self->m_previews->lightbox().hide(false);
            self->m_previews->fileQuickLook().close();
        }
    };
    services.hideSidePreview = [self](bool animated) {
        if (self && self->m_previews)
            self->m_previews->sidePreview().hide(animated);
    };
    services.cheatSheetFrame
        = [self] { return self && self->m_previews ? self->m_previews->cheatSheet().visibleFrame() : QRect(); };
    services.lightboxFrame
        = [self] { return self && self->m_previews ? self->m_previews->lightbox().frame() : QRect(); };
    services.setKeysWindow = [](quint64 keysWindow) { GlobalHotKey::setKeysWindow(keysWindow); };
    services.releaseHeldKeys = [] { GlobalHotKey::releaseHeldKeys(); };
    services.warmFilePreview = [self] {
        if (self)
            self->previews().warmFilePreview();
    };
    m_popupPresenter = std::make_unique<PopupPresenter>(std::move(services));
    // Without a compositing manager a translucent window shows black corners: the popup goes opaque and shaped.
    probeCompositingManager([self](bool available) {
        if (!self)
            return;
        // The answer may come before or after the root view is made. It is stored for
        // makePopupRootView() to read, and also passed on to a root that exists already.
        self->m_compositingAvailable = available;
        if (self->m_popupRoot)
            self->m_popupRoot->setCompositingAvailable(available);
    });
}

PopupRootView* PopupHost::makePopupRootView(WindowFocus& focus)
{
    // Each callback holds the host weakly and does nothing once it is gone.
    PopupRootCallbacks callbacks;
    using Self = PopupHost;
    callbacks.onPaste = PopupRootCallbacks::guarded<Self, const ClipboardEntry&>(
        this, [](Self& self, const ClipboardEntry& entry) { self.m_pasteOrchestrator->enqueuePaste(entry); });
    callbacks.onCopyClip = PopupRootCallbacks::guarded<Self, const ClipboardEntry&>(
        this, [](Self& self, const ClipboardEntry& entry) { self.m_pasteOrchestrator->enqueueCopy(entry); });
    callbacks.onRecognize = PopupRootCallbacks::guarded<Self, const ClipboardEntry&>(
        this, [](Self& self, const ClipboardEntry& entry) { self.recognizeTextInImage(entry); });
    callbacks.onCopyImage = PopupRootCallbacks::guarded<Self, const ClipboardEntry&>(
        this, [](Self& self, const ClipboardEntry& entry) { self.m_pasteOrchestrator->copyImage(entry); });
    callbacks.onOpenSettings
        = PopupRootCallbacks::guarded<Self, std::optional<int>>(this, [](Self& self, std::optional<int> tab) {
              // The view names a tab by its index alone. An index outside the list, such as -1,
              // opens the settings without choosing a tab instead of reading past the list.
              const QList<SettingsTab>& tabs = allSettingsTabs();
              const bool known = tab && *tab >= 0 && *tab < tabs.size();
              self.m_services.openSettings(known ? std::optional<SettingsTab>(tabs.at(*tab)) : std::nullopt);
          });
    callbacks.onDismiss = PopupRootCallbacks::guarded<Self>(this, [](Self& self) { self.hidePopup(false); });
    callbacks.onFilePreview = PopupRootCallbacks::guarded<Self, const ClipboardEntry&>(
        this, [](Self& self, const ClipboardEntry& entry) { self.previews().openFilePreview(entry); });
    callbacks.onCheatSheet = PopupRootCallbacks::guarded<Self, bool>(
        this, [](Self& self, bool show) { self.previews().updateCheatSheet(show); });
    callbacks.onLightbox = PopupRootCallbacks::guarded<Self, const std::optional<ClipboardEntry>&>(
        this, [](Self& self, const std::optional<ClipboardEntry>& entry) { self.previews().updateLightbox(entry); });
    callbacks.onSidePreview
        = PopupRootCallbacks::guarded<Self, const std::optional<ClipboardEntry>&, std::optional<double>, bool>(
            this, [](Self& self, const std::optional<ClipboardEntry>& entry, std::optional<double> anchorY, bool grid) {
                self.previews().updateSidePreview(entry, anchorY, grid);
            });

    QPointer<PopupHost> self(this);
    PopupRootServices services;
    services.pasteboardWriteString = [self](const QString& text) {
        if (self)
            self->m_pasteOrchestrator->ownWrites().writeString(text);
    };
    services.pasteboardWriteObjects = [self](const QList<PasteboardItemData>& items) {
        // An empty list returns before the write, so it neither touches the clipboard nor
        // announces a write that did not happen.
        if (!self || items.isEmpty())
            return;
        // This write goes straight to the pasteboard, so the capture has to be told about it here;
        // the detail page's writeDomain below leaves that out on purpose.
        self->m_services.pasteboard.writeItems(items);
        self->m_services.capture.noteOwnPasteboardWrite();
    };
    services.pasteboardWriteAnyObjects = [self](const QList<BulkPasteboardObject>& objects) {
        if (self)
            self->m_pasteOrchestrator->ownWrites().writeObjects(objects);
    };
    services.rememberedPasteTarget = [self]() -> std::optional<RunningApplication> {
        return self ? self->m_pasteOrchestrator->previousApp() : std::nullopt;
    };
    // The focus service is captured by reference and not through the host, so it has to outlive
    // the root view that holds this callback.
    services.applicationHasEnded
        = [&focus](const RunningApplication& application) { return focus.hasTerminated(application); };
    services.perfLogOpen = [](const QString& name) { perflog::open(name); };
    services.perfLogMark = [](const QString& step) { perflog::mark(step); };

    auto* root = new PopupRootView(
        popupModel(), m_services.settings, m_pasteTargetTracker, std::move(callbacks), std::move(services));
    root->setCompositingAvailable(m_compositingAvailable);
    // The grid takes the list's place while it is on; its tiles act on items as the list's rows do.
    auto* grid = new EntryGrid(&popupModel(), &m_services.settings);
    grid->setCallbacks(root->gridCallbacks());
    root->setGrid(grid);
    GridShowSpan::install(*grid);
    // Editors and menus report all their stages through one function. The name first-frame is the
    // special case: it is logged only after the pending paint events, while other stages are
    // logged at once.
    const auto perfMark = [](const QString& stage) {
        if (stage == u"first-frame")
            perflog::firstFrame();
        else
            perflog::mark(stage);
    };
    // The editors first: the menus offer their entries only where an editor exists.
    CollectionEditors::install(*root, perfMark);
    CollectionMenus::install(*root, perfMark);
    // After the editors: the scope bar's pencil and pills open the context editor.
    installScopeBar(*root);
    root->setCheatSheetAvailable();
    // Space and a click on an image open the full-size window from now on.
    root->model().layers().installView(PopupView::lightbox);
    DetailPageServices detail;
    detail.writeDomain = [self](const QString& text) {
        // Not an own write: the capture records the domain like a copy made elsewhere.
        if (self)
            self->m_services.pasteboard.writeItems(
                {{PasteboardTypeData {QString(pasteboard_type::kString), text.toUtf8()}}});
    };
    detail.perfOpen = [](const QString& name) { perflog::open(name); };
    detail.perfFirstFrame = [] { perflog::firstFrame(); };
    detail.perfMark = [](const QString& step) { perflog::mark(step); };
    DetailPage::install(*root, std::move(detail));
    // Remembered so that an answer about compositing that arrives later still reaches this view.
    m_popupRoot = root;
    return root;
}

// Builds the coordinator at the first call and returns the same one until closeWindow() resets it.
// Its callbacks read the model and the presenter as they are at that moment and do not create
// them, so a preview that asks too early gets null, false or 0.
PreviewCoordinator& PopupHost::previews()
{
    if (m_previews)
        return *m_previews;
    QPointer<PopupHost> self(this);
    PreviewCoordinator::Host host;
    host.existingModel = [self]() -> PopupModel* { return self ? self->m_popupModel.get() : nullptr; };
    host.panel = [self]() -> QWidget* {
        return self && self->m_popupPresenter ? static_cast<QWidget*>(self->m_popupPresenter->panel()) : nullptr;
    };
    host.panelVisible = [self] { return self && self->m_popupPresenter && self->m_popupPresenter->panelVisible(); };
    host.hideShowGeneration = [self]() -> quint64 {
        return self && self->m_popupPresenter ? self->m_popupPresenter->hideShowGeneration() : 0;
    };
    host.settings = &m_services.settings;
    host.compositing = [self] { return self && self->m_compositingAvailable; };
    host.placeOnAllDesktops = [self](quint64 window) {
        if (self && self->m_windowFocus)
            self->m_windowFocus->placeOnAllDesktops(window);
    };
    host.panelIsKey = [self] { return self && self->m_popupPresenter && self->m_popupPresenter->panelIsKey(); };
    host.settingsIsOpen = [self] { return self && self->m_popupPresenter && self->m_popupPresenter->settingsIsOpen(); };
    host.entryWithID = [self](const QUuid& id) -> std::optional<ClipboardEntry> {
        return self ? self->m_services.storage.store().entryWithID(id) : std::nullopt;
    };
    host.returnKeyboard = [self] {
        // Only a visible panel is raised and activated, so a preview that closes after the popup
        // was hidden does not act on it.
        PopupPanel* panel = self && self->m_popupPresenter ? self->m_popupPresenter->panel() : nullptr;
        if (!panel || !panel->isVisible())
            return;
        panel->raise();
        panel->activateWindow();
        if (self->m_windowFocus)
            self->m_windowFocus->activate(panel->winId(), 0, {});
        // An item's page hides the search field and keeps its own holder of the keyboard (its bar, or its list of
        // files), which the window gives back as it is activated.
        if (!self->m_popupModel || self->m_popupModel->layers().route().isList())
            panel->focusSearchField();
    };
    host.lightboxClosed = [self] {
        if (self && self->m_popupPresenter)
            self->m_popupPresenter->lightboxClosed();
    };
    m_previews = std::make_unique<PreviewCoordinator>(std::move(host));
    return *m_previews;
}

// Closes the layer in the model first and then hides the window itself. Each step runs only if its
// object has been made, so closing builds neither a model nor a coordinator. closeLightbox()
// follows the same pattern.
void PopupHost::closeCheatSheet()
{
    if (m_popupModel)
        m_popupModel->layers().closeCheatSheet();
    if (m_previews)
        m_previews->cheatSheet().hide(false);
}

void PopupHost::closeLightbox()
{
    if (m_popupModel)
        m_popupModel->layers().closeLightbox();
    if (m_previews)
        m_previews->lightbox().hide(false);
}

// Narrows the search to the application a paste would go to, just as the popup is about to appear.
// It takes the tracked target, looks up the context that application belongs to, lets
// followAppScopeApplies() decide, and puts the result in place of the scope left from the show
// before.
void PopupHost::applyFollowAppScope(bool wasVisible)
{
    if (!m_services.settings.followAppScope() || wasVisible) {
        return; // a popup that stays up keeps the scope it has
    }
    PopupModel& model = popupModel();
    const std::optional<PasteTargetApp>& target = m_pasteTargetTracker->target();
    std::optional<AppContext> context;
    // Without the definition stores there are no contexts: the pointer stays null, the list below
    // is empty, and the decision rests on the settings and the bundle ID.
    ContextStore* contextStore
        = m_services.storage.hasDefinitionStores() ? &m_services.storage.contextStore() : nullptr;
    if (target && contextStore) {
        context = contextStore->contextForApp(target->bundleID);
    }
    const QList<AppContext> contexts = contextStore ? contextStore->contexts() : QList<AppContext> {};
    const std::optional<QString> bundleID = target ? std::optional(target->bundleID) : std::nullopt;
    if (!followAppScopeApplies(
            m_services.settings.followAppScopeMode(), bundleID, m_services.settings.followAppScopeApps(), contexts)) {
        // The model lives on while the popup is hidden, so without this reset a scope from an
        // earlier show would stay in force.
        model.search().setSourceScope(std::nullopt);
        return;
    }
    const std::optional<PopupModel::SourceScope> scope = PopupSearch::scopeForApp(target, context);
    // The context's results are refreshed before the search is narrowed to them; the other order
    // would narrow it to the earlier results first.
    if (scope && scope->isContext() && contextStore) {
        contextStore->refreshResults(scope->contextID);
    }
    model.search().setSourceScope(scope);
}

void PopupHost::showPopup()
{
    m_popupPresenter->showPopup(GlobalHotKey::lastPressTime());
}

void PopupHost::hidePopup(bool passive)
{
    m_popupPresenter->hidePopup(passive);
}

void PopupHost::handleHotKeyPress(HotKeyRoad road)
{
    // The X grab and the desktop's shortcuts may both hear one press (an XWayland window in front of a desktop that
    // lets the chord through): the second, on the other road, would undo the first.
    constexpr qint64 kSamePressMs = 250;
    // A press on the grab at 0 ms and one from the desktop at 40 ms count as one, and the second
    // is dropped. A second press on the same road at 40 ms is handled, as is one on the other road
    // at 300 ms. The validity test lets the first press through, when the timer has not been
    // started.
    if (road != m_lastHotKeyRoad && m_lastHotKeyPress.isValid() && m_lastHotKeyPress.elapsed() < kSamePressMs) {
        return;
    }
    // A dropped press returns before this point, so the 250 ms run from the last press that was
    // handled and repeated drops do not extend them.
    m_lastHotKeyRoad = road;
    m_lastHotKeyPress.start();
    // Only the grab records a press time. For a press from the desktop, lastPressTime() would
    // still tell of some earlier one, so 0 is passed instead.
    m_popupPresenter->handleHotKeyPress(road == HotKeyRoad::grab ? GlobalHotKey::lastPressTime() : 0);
}

// Handles the command that desktops bind to a key. The application's own paste stroke can set off
// that binding, and toggling then would bring the popup back right after a paste. So the command
// is first compared with the strokes sent lately: an echo is logged and explained in an alert,
// anything else counts as a press on the desktop road.
void PopupHost::handleToggleCommand()
{
    // Without an orchestrator there is no stroke to compare with, and the command is taken as an
    // ordinary press.
    const std::optional<KeyStroke> caught = m_pasteOrchestrator
        ? m_pasteOrchestrator->strokeEcho().takeEcho(m_services.clock.continuousSeconds())
        : std::nullopt;
    if (!caught) {
        handleHotKeyPress(HotKeyRoad::desktop);
        return;
    }
    const QString chord = PasteStrokeEcho::chordName(*caught);
    const QString command = m_services.toggleCommand.value_or(QStringLiteral("tovanel --toggle"));
    log::Logger(QStringLiteral("paste"))
        .error(QStringLiteral("the paste stroke %1 ran the desktop's shortcut for \"%2\" instead of reaching the "
                              "window: not reopening the popup")
                   .arg(chord, command));
    // open() returns while the alert is still on screen, so the box lives on the heap and deletes
    // itself when it is closed.
    auto* box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("alert.pasteStrokeTaken"));
    fillPasteStrokeTakenAlert(*box, chord, command);
    box->open();
}

// Fills a box that the caller owns and shows. The chord and the command go in through one call of
// arg() with two values, which Qt replaces in a single pass, so a %1 inside the command itself
// would stay as it is.
void PopupHost::fillPasteStrokeTakenAlert(QMessageBox& box, const QString& chord, const QString& command)
{
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Tovanel"));
    //: Alert title: Tovanel's own paste keys ran a shortcut of the desktop instead of reaching the window. %1 is the
    //: chord, e.g. Ctrl+Shift+V
    box.setText(tr("Your desktop took the paste keys %1").arg(chord));
    //: Alert: informative text. %1 is the chord Tovanel typed to paste (e.g. Ctrl+Shift+V), %2 the command the
    //: desktop runs for that chord (e.g. tovanel --toggle)
    box.setInformativeText(tr("Tovanel pasted with %1, but your desktop runs “%2” for that chord, so the window got "
                              "nothing. The item is on the clipboard. Bind the command to a chord no application "
                              "pastes with, such as Super+Shift+V.")
                               .arg(chord, command));
    box.setStandardButtons(QMessageBox::Ok);
}

void PopupHost::noteStartupFinished()
{
    // The exchange sets the flag and returns its old value, so a second call ends here. The flag
    // has to be set before releaseHeldAlert(), which refuses to work without it.
    if (std::exchange(m_startupFinished, true))
        return;
    releaseHeldAlert();
}

// Each hold is one bit, so holds overlap without counting: with the bits 1 and 2 set the mask is
// 3, and letting go of 1 leaves 2, so the alert goes on waiting. Setting the same hold twice needs
// only one release. The result is true only when this very release has queued the held alert.
bool PopupHost::setAlertHold(AlertHold hold, bool held)
{
    const auto bit = static_cast<unsigned>(hold);
    m_alertHolds = held ? (m_alertHolds | bit) : (m_alertHolds & ~bit);
    return !held && releaseHeldAlert();
}

bool PopupHost::releaseHeldAlert()
{
    if (!m_alertHeld || !m_startupFinished || m_alertHolds != 0)
        return false;
    // Cleared before the hot key is tested, so an alert that has become needless is dropped for
    // good and does not come up at a later release.
    m_alertHeld = false;
    // A hot key that works by now (recorded in the welcome window, say) needs no alert.
    if (!m_services.settings.hotKeyUnavailable() || m_services.settings.hotKeyCombo().isEmpty())
        return false;
    // Posted to the event loop, so the caller finishes before an alert can block in exec(). The
    // combo is read when the timer fires, and presentHotKeyConflictAlert() tests the holds once
    // more, so a hold set in between keeps the alert back again.
    QTimer::singleShot(0, this, [this] { presentHotKeyConflictAlert(m_services.settings.hotKeyCombo()); });
    return true;
}

void PopupHost::presentHotKeyConflictAlert(const HotKeyCombo& combo)
{
    // Only the fact is remembered, not the combo. Several conflicts during a hold therefore end in
    // one alert, which shows the combo from the settings at that time.
    if (!m_startupFinished || m_alertHolds != 0) {
        m_alertHeld = true;
        return;
    }
    // A handler supplied with the services replaces the message box altogether, including its way
    // to the settings.
    if (m_services.presentHotKeyConflictAlert) {
        m_services.presentHotKeyConflictAlert(combo);
        return;
    }
    QMessageBox box;
    QPushButton* record = fillHotKeyConflictAlert(box, combo, !m_services.settings.trayUnavailable());
    box.exec();
    // The buttons belong to the box, so this comparison has to happen while the box is still
    // alive. Closing the alert in another way leaves the settings closed.
    if (box.clickedButton() == record) {
        m_services.openSettings(SettingsTab::shortcuts);
    }
}

// Fills the box without showing it and returns the button for recording a new shortcut, which the
// caller compares with the one clicked. The wording depends on the tray, because without one there
// is no icon to point to and the text names the command instead.
QPushButton* PopupHost::fillHotKeyConflictAlert(QMessageBox& box, const HotKeyCombo& combo, bool trayAvailable)
{
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Tovanel"));
    //: Alert title (launch hotkey conflict, no fallback): the saved global shortcut is taken
    box.setText(tr("Tovanel’s shortcut is unavailable"));
    const QString glyphs = combo.displayGlyphs().join(QString());
    if (trayAvailable) {
        //: Alert (launch hotkey conflict, no fallback): informative text. The interpolated value is the conflicting
        //: shortcut combo, e.g. ⌥Space
        box.setInformativeText(desktopText(tr("Another app or macOS is already using %1. Until you record a "
                                              "different shortcut, Tovanel has no global shortcut — the menu bar "
                                              "icon still opens it.")
                                               .arg(glyphs)));
    } else {
        //: Alert (launch hotkey conflict) on a desktop without a tray: informative text. %1 is the conflicting
        //: shortcut, e.g. Alt+Space; "tovanel" is the command that starts Tovanel and stays as it is
        box.setInformativeText(desktopText(tr("Another app or the desktop is already using %1. Until you record a "
                                              "different shortcut, Tovanel has no global shortcut, and this "
                                              "desktop has no tray — run tovanel again to open it.")
                                               .arg(glyphs)));
    }
    //: Alert button (launch hotkey conflict): jump to Settings → Shortcuts to rebind
    QPushButton* record = box.addButton(tr("Record New Shortcut…"), QMessageBox::AcceptRole);
    //: Alert button (launch hotkey conflict): dismiss without recording a new shortcut
    QPushButton* later = box.addButton(tr("Later"), QMessageBox::RejectRole);
    // Later answers both Return and Escape, so a key typed as the alert appears does not open the
    // settings.
    box.setDefaultButton(later);
    box.setEscapeButton(later);
    return record;
}

// Unlike the conflict alert, this one is shown at once: it asks neither whether the start-up is
// finished nor whether a hold is set.
void PopupHost::presentHotKeyRebindRejectedAlert()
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
        desktopText(tr("Another app or macOS is already using it. Tovanel kept your previous shortcut.")));
    //: Alert button: acknowledge the hotkey-unavailable notice
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

// Builds the model at the first call, connects it to the log, the toasts, the hover rules and the
// stores, and returns the same one until dropPopupModel(). Code that must not bring a model into
// being tests m_popupModel instead of calling this.
PopupModel& PopupHost::popupModel()
{
    if (m_popupModel)
        return *m_popupModel;
    StorageStartup& storage = m_services.storage;
    // Collections and contexts are there together or not at all. Without them the model gets two
    // null pointers, and the connection to the collections further down is left out.
    const bool definitions = storage.hasDefinitionStores();
    m_popupModel = std::make_unique<PopupModel>(storage.store(), definitions ? &storage.collections() : nullptr,
        definitions ? &storage.contextStore() : nullptr);
    m_popupModel->setClock(m_services.clock);
    // The model sits below the application: its page switches reach the performance log through this hook, which
    // also asks for the first frame after the next paint.
    m_popupModel->layers().setPerfSpanHook([](const QString& name) {
        perflog::open(name);
        perflog::firstFrame();
    });
    // A typed query's span: from the edit to the first frame with its rows in the list.
    m_popupModel->setQueryTimingHooks([] { perflog::open(QStringLiteral("popup-query")); },
        [] { perflog::firstFrameOf(QStringLiteral("popup-query")); });
    QPointer<PopupHost> self(this);
    m_popupModel->toasts().setRestoreInFlightProbe([self] { return self && self->m_services.restoreInFlight(); });
    // The hover arbiter and the key probe in the next hooks are shared objects, so these callbacks
    // need no guarded pointer to the host.
    m_popupModel->selection().setClickRetargetAllowed([] { return HoverArbiter::shared().primaryClickIsRecent(); });
    // An editor opened by a key keeps the row under a resting pointer from taking the highlight.
    m_popupModel->collectionEditing().setKeyEventProbe([] { return KeyEventProbe::shared().deliveringKey(); });
    m_popupModel->collectionEditing().setSuppressHoverUntilMouseMoves(
        [] { HoverArbiter::shared().suppressUntilMouseMoves(); });
    // A collection that vanished while narrowed to it leaves the narrowing.
    PopupModel* model = m_popupModel.get();
    if (definitions)
        connect(&storage.collections(), &CollectionStore::collectionsChanged, model,
            [model] { model->search().dropMissingActiveCollection(); });
    // Keep on Top is one of the conditions of the numbered paste chords.
    if (m_unfocusedChords)
        connect(&model->layers(), &PopupLayers::keepWindowOpenChanged, m_unfocusedChords.get(),
            [chords = m_unfocusedChords.get()] { chords->scheduleSync(); });
    return *m_popupModel;
}

// References handed out by popupModel() end here, among them the one given to the root view, so
// the view has to be gone first. A later call of popupModel() builds and connects a new model.
void PopupHost::dropPopupModel()
{
    m_popupModel.reset();
}

void PopupHost::closeWindow()
{
    // The order follows who calls whom. The previews go first, since their callbacks ask the
    // presenter; then both hot key roads, since a press uses the presenter without a check; the
    // presenter goes last.
    m_previews.reset();
    m_portalHotKey.reset();
    m_hotKeyBinding.reset();
    m_popupPresenter.reset();
}

// Fills the table the numbered chords work from and builds them. The questions are answered from
// the members as they stand at that moment, and a part that does not exist yet gives false or
// nothing, so the chords can be set up before the popup has been used.
void PopupHost::setUpUnfocusedPaste()
{
    QPointer<PopupHost> self(this);
    UnfocusedPasteChords::Host host;
    host.settingOn = [self] { return self && self->m_services.settings.unfocusedNumberPaste(); };
    host.keepWindowOpen
        = [self] { return self && self->m_popupModel && self->m_popupModel->layers().keepWindowOpen(); };
    host.panelVisible = [self] { return self && self->m_popupPresenter && self->m_popupPresenter->panelVisible(); };
    host.panelIsKey = [self] { return self && self->m_popupPresenter && self->m_popupPresenter->panelIsKey(); };
    host.enterCopiesInsteadOfPastes = [self] { return self && self->m_services.settings.enterCopiesInsteadOfPastes(); };
    host.listShown = [self] { return self && self->m_popupModel && self->m_popupModel->layers().route().isList(); };
    host.modalOverlayOpen
        = [self] { return self && self->m_popupModel && self->m_popupModel->layers().hasModalOverlay(); };
    host.entryAt = [self](UnfocusedPasteChords::Partition partition, int number) -> std::optional<ClipboardEntry> {
        if (!self || !self->m_popupModel) {
            return std::nullopt;
        }
        // Recent and pinned entries are numbered apart, and the number is looked up in the results
        // as they are now. The same number can therefore name another entry after the results have
        // changed.
        return partition == UnfocusedPasteChords::Partition::Recent
            ? self->m_popupModel->results().recentEntryAtPosition(number)
            : self->m_popupModel->results().pinnedEntryAtPosition(number);
    };
    host.frontmost
        = [self] { return self ? self->m_services.frontmost.frontmost() : std::optional<RunningApplication>(); };
    host.copy = [self](const ClipboardEntry& entry) {
        if (self) {
            self->m_pasteOrchestrator->enqueueCopy(entry);
        }
    };
    host.paste = [self](const ClipboardEntry& entry, const RunningApplication& application) {
        if (self) {
            // The application in front becomes the remembered target before the entry is queued,
            // so the orchestrator's previous application and the target of this paste agree.
            self->m_pasteOrchestrator->adoptPreviousApp(application);
            self->m_pasteOrchestrator->enqueueChordPaste(entry, application);
        }
    };
    m_unfocusedChords = std::make_unique<UnfocusedPasteChords>(std::move(host));
    // The setting and Keep on Top: every change re-evaluates the chords once the change has settled. The popup model,
    // made later on first use, connects its Keep on Top itself.
    UnfocusedPasteChords* chords = m_unfocusedChords.get();
    connect(
        &m_services.settings, &AppSettings::unfocusedNumberPasteChanged, chords, [chords] { chords->scheduleSync(); });
    // Model and chords may be made in either order, and whichever comes second makes this
    // connection: here when the model exists already, in popupModel() when the chords do. That way
    // a pair is connected once.
    if (m_popupModel) {
        connect(
            &m_popupModel->layers(), &PopupLayers::keepWindowOpenChanged, chords, [chords] { chords->scheduleSync(); });
    }
}

void PopupHost::recognizeTextInImage(const ClipboardEntry& item)
{
    if (!ImageTextRecognition::accepts(item))
        return;
    // Made for the first image that is accepted and then reused; as a child of the host it is
    // destroyed with it. Items that ImageTextRecognition does not accept return before this and
    // build nothing.
    if (!m_textRecognition) {
        QPointer<PopupHost> self(this);
        const OCRService ocr = m_services.capture.ocr();
        // The four functions go in by position: read the image's bytes, recognise the text, store
        // it, show a toast. The first answers with a finished, empty future when there is no
        // persistence, so the reader still gets a result. The text is stored by the entry's id,
        // because the entry may have changed while the recognition ran.
        m_textRecognition = new ImageTextRecognition(
            {
                [self](const QString& blobName) {
                    // The persistence is read at each request: the storage start-up builds it again with the keys.
                    if (!self || !self->m_services.storage.persistence())
                        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
                    return self->m_services.storage.persistence()->readBlobAsync(blobName);
                },
                [ocr](const QByteArray& image) { return ocr.recognize(image, true); },
                [self](const QUuid& id, const OCRService::Recognition& recognition) {
                    if (self)
                        self->m_services.storage.store().applyRecognizedText(
                            id, recognition.text, recognition.confidence);
                },
                [self](const ImageTextRecognition::Toast& toast) {
                    // The toast goes through popupModel(), which builds a model if the earlier one
                    // was dropped while the recognition ran.
                    if (self)
                        self->popupModel().toasts().showToast(toast.message, toast.systemImage, toast.tint);
                },
            },
            this);
    }
    m_textRecognition->recognize(item);
}

} // namespace tovanel
