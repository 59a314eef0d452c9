/*
 * Gives the paste orchestrator what it needs from the rest of the application and turns its calls
 * into calls on the popup, the capture control, the image cache and the permission service. The
 * constructor settles the window focus and key-stroke sink first, then builds the target tracker,
 * then the orchestrator that takes references to all of them. The methods that need the popup's
 * model, presenter or panel look it up afresh and keep no pointer, so before the popup exists a
 * request does nothing or returns a neutral value. Waits run through a scheduler closure that the
 * constructor hands to the orchestrator.
 */
#include "app/AppPasteHost.h"

#include "app/CaptureControl.h"
#include "app/PopupHost.h"
#include "app/PopupPresenter.h"
#include "app/tray/StatusItem.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PasteTargetTracker.h"
#include "paste/PermissionsService.h"
#include "platform/KeyStrokeSink.h"
#include "platform/WindowFocus.h"
#include "platform/linux/BootTimeTimer.h"
#include "popup/model/PopupModel.h"
#include "popup/model/toasts/ToastState.h"
#include "popup/views/PopupPanel.h"
#include "ui/images/ImageCache.h"

#include <QPointer>
#include <QTimer>

namespace tovanel {

namespace {

// Reaches no window: the stand-in when the application was given none (tests without a desktop).
class NoWindowFocus final : public WindowFocus {
public:
    void readFocusedWindow(const RunningApplication&, std::function<void(std::optional<FocusedWindow>)> done) override
    {
        // The zero timer answers from the event loop, after the call has returned, so a caller is
        // not re-entered from inside its own request.
        QTimer::singleShot(0, [done] { done(std::nullopt); });
    }
    void activate(quint64, quint64, std::function<void(bool)> done) override
    {
        // An empty callback is accepted here. Calling an empty std::function would throw from the
        // timer, so no timer is set for one.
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

} // namespace

AppPasteHost::AppPasteHost(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    // A given service stays the caller's and must outlive this host. Either way the pointer is
    // non-null after this block, which is why the code below and windowFocus() dereference it
    // unchecked.
    m_windowFocus = m_services.windowFocus;
    if (m_windowFocus == nullptr) {
        m_ownWindowFocus = std::make_unique<NoWindowFocus>();
        m_windowFocus = m_ownWindowFocus.get();
    }
    m_keyStrokes = m_services.keyStrokes;
    if (m_keyStrokes == nullptr) {
        m_ownKeyStrokes = std::make_unique<NoKeyStrokes>();
        m_keyStrokes = m_ownKeyStrokes.get();
    }
    // Built before the orchestrator, which keeps working with it by reference. It is also declared
    // before it in the class, so destruction runs in the reverse order and the orchestrator goes
    // first.
    m_pasteTargetTracker = std::make_unique<PasteTargetTracker>();
    QPointer<AppPasteHost> self(this);
    m_pasteOrchestrator = std::make_unique<PasteOrchestrator>(*this,
        PasteOrchestrator::Services {
            m_services.settings,
            m_services.store,
            *m_pasteTargetTracker,
            m_services.frontmost,
            *m_windowFocus,
            m_services.pasteboard,
            *m_keyStrokes,
            m_services.clock,
        });
    // The paste's waits count on the clock that keeps running across a suspend: one single-shot timer per wait.
    m_pasteOrchestrator->setSchedule([self](int milliseconds, std::function<void()> work) {
        if (!self) {
            return;
        }
        // A wait of zero or less needs no clock, but it still goes through the event loop, so the
        // work does not run inside the call that scheduled it. With the host as context, the work
        // is dropped if the host is destroyed first.
        if (milliseconds <= 0) {
            QTimer::singleShot(0, self.data(), std::move(work));
            return;
        }
        // As a child of the host, a timer still waiting is destroyed with it and its work never
        // runs.
        auto* timer = new BootTimeTimer(self.data());
        // Shared, because the closure is not mutable and could not change a plain captured bool.
        // The first signal exchanges false for true and goes on; a further one before the timer is
        // deleted reads true and returns.
        auto fired = std::make_shared<bool>(false);
        connect(timer, &RepeatingTimer::fired, timer, [timer, fired, work = std::move(work)] {
            if (std::exchange(*fired, true)) {
                return;
            }
            // Deletion is deferred because the running closure, and the work inside it, belong to
            // this timer's connection.
            timer->deleteLater();
            work();
        });
        // The timer takes seconds. Dividing by 1000.0 keeps the fraction: 250 ms becomes 0.25,
        // where integer division would give 0.
        timer->start(milliseconds / 1000.0, 0.0);
    });
    // Comes after setSchedule, so a wait that follows from the observation finds the scheduler in
    // place.
    m_pasteOrchestrator->observeFrontmostApp();
}

// Defined here because the unique_ptr members need complete types to be destroyed, and the header
// only declares them.
AppPasteHost::~AppPasteHost() = default;

void AppPasteHost::retargetScope()
{
    if (PopupModel* model = m_services.popup.existingPopupModel()) {
        model->search().retargetScopeToPasteTarget(m_pasteTargetTracker->target());
    }
}

void AppPasteHost::closeCheatSheet()
{
    if (PopupModel* model = m_services.popup.existingPopupModel()) {
        model->layers().closeCheatSheet();
    }
}

bool AppPasteHost::keepWindowOpen() const
{
    const PopupModel* model = m_services.popup.existingPopupModel();
    return model && model->layers().keepWindowOpen();
}

OneShotPasteFlags AppPasteHost::pasteFlags() const
{
    // Without a popup there are no modifiers to read, so the paste gets default flags.
    PopupModel* model = m_services.popup.existingPopupModel();
    return model ? model->pasteFlags() : OneShotPasteFlags {};
}

void AppPasteHost::clearPasteModifiers()
{
    if (PopupModel* model = m_services.popup.existingPopupModel()) {
        model->clearPasteModifiers();
    }
}

void AppPasteHost::noteActionCompleted()
{
    if (PopupModel* model = m_services.popup.existingPopupModel()) {
        model->noteActionCompleted();
    }
}

void AppPasteHost::showToast(const PasteToast& toast)
{
    PopupModel* model = m_services.popup.existingPopupModel();
    if (!model) {
        return;
    }
    // An invalid colour until the switch sets it. A tone added to the enum needs its own case, or
    // its toast is passed on without a valid tint.
    QColor tint;
    switch (toast.tone) {
    case PasteToast::Tone::success:
        tint = ToastTint::statusGreen();
        break;
    case PasteToast::Tone::error:
        tint = ToastTint::statusRed();
        break;
    case PasteToast::Tone::warning:
        tint = ToastTint::statusAmber();
        break;
    }
    model->toasts().showToast(toast.message, toast.systemImage, tint, {}, toast.action, toast.actionLabel);
}

void AppPasteHost::hidePopup(bool passive)
{
    m_services.popup.hidePopup(passive);
}

void AppPasteHost::resignPanelKeepingItVisible()
{
    const PopupPresenter* presenter = m_services.popup.existingPresenter();
    PopupPanel* panel = presenter ? presenter->panel() : nullptr;
    if (panel != nullptr && panel->isVisible()) {
        // The window manager moves the keyboard to the target the orchestrator activates; the panel stays mapped.
        panel->clearFocus();
    }
}

bool AppPasteHost::panelVisibleAndNotKey() const
{
    const PopupPresenter* presenter = m_services.popup.existingPresenter();
    // True only for a panel that is on screen while the keyboard is elsewhere. A hidden panel, one
    // that holds the keyboard, or no presenter at all gives false.
    return presenter && presenter->panelVisible() && !presenter->panelIsKey();
}

void AppPasteHost::makePanelKey()
{
    const PopupPresenter* presenter = m_services.popup.existingPresenter();
    PopupPanel* panel = presenter ? presenter->panel() : nullptr;
    // A hidden panel is left alone: this restacks and activates a panel already on screen but does
    // not show one.
    if (panel != nullptr && panel->isVisible()) {
        panel->raise();
        panel->activateWindow();
    }
}

void AppPasteHost::adoptPasteboardChangeCount()
{
    m_services.capture.noteOwnPasteboardWrite();
}

void AppPasteHost::loadFullImage(const QString& blobName, std::function<void(std::optional<QImage>)> done)
{
    ImageCache::shared().fullImage(blobName, std::move(done));
}

// Built on the first request and kept, so the returned reference is good for as long as the host
// lives. The sink it refers to outlives it, since m_ownKeyStrokes is declared earlier in the
// class.
PermissionsService& AppPasteHost::permissions()
{
    if (!m_permissions) {
        QPointer<AppPasteHost> self(this);
        const bool sessionBus = m_services.sessionBus;
        const KeyStrokeSink& keys = *m_keyStrokes;
        m_permissions
            = std::make_unique<PermissionsService>(keys, [self, sessionBus](const QString& title, const QString& body) {
                  // A notice that arrives after the host has gone is dropped.
                  if (self) {
                      self->m_services.statusItem.showNotification(title, body, sessionBus);
                  }
              });
    }
    return *m_permissions;
}

void AppPasteHost::promptForAccessibility()
{
    permissions().promptForAccessibility();
}

void AppPasteHost::openAccessibilitySettings()
{
    permissions().openAccessibilitySettings();
}

} // namespace tovanel
