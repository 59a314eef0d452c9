/*
 * Drives the popup window through its life: it builds the panel on demand, places and shows it,
 * and hides it on a toggle, on loss of the keyboard or on a click outside. A show remembers the
 * frontmost application before the panel is mapped, and a hide that is not passive may give the
 * keyboard back to it a moment later. Much of the work waits in timers, so callbacks test that the
 * presenter and panel still exist, and some compare m_hideShowGeneration to drop work from an
 * earlier show or hide. The hold-open and dismissal decisions are left to PopupDismissRules, which
 * gets facts gathered here. Moves and resizes are sorted into the presenter's own and the user's,
 * and the user's are stored in the settings.
 */
#include "app/PopupPresenter.h"

#include "app/PanelKeyboard.h"
#include "history/ClipboardStore.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PopupPositioner.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/FrontmostApplication.h"
#include "platform/Log.h"
#include "platform/OutsideClickMonitor.h"
#include "platform/WindowFocus.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/PopupSearchContent.h"
#include "popup/views/QtScreenLayout.h"
#include "settings/AppSettings.h"
#include "ui/TextViews.h"
#include "ui/hover/HoverArbiter.h"

#include <QApplication>
#include <QInputMethod>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace tovanel {

namespace {

// Counted from the end of showPopup: animations are armed after this delay, and dropped if the
// popup was hidden or shown again meanwhile.
constexpr int kAnimationArmingDelayMs = 50;
// The window manager may take seconds to give a shown panel the keyboard on a busy machine; until the field has it,
// the kept query is selected again (it stops at once when the user types or the field has the keyboard).
constexpr int kSelectAllAttempts = 125;
// Attempt 0 runs at once and the other 124 follow 40 ms apart, so selectKeptQuery gives up after
// roughly 124 * 40 = 4960 ms, about five seconds.
constexpr int kSelectAllIntervalMs = 40;
// Restarted by further user resizes, so it measures the pause after the last one and not the
// length of the drag.
constexpr int kLiveResizeEndMs = 250;

log::Logger dismissLogger()
{
    return log::Logger(QStringLiteral("dismiss"));
}

} // namespace

// The services are moved into m_s first, so the rest of the constructor has to read m_s; the
// parameter is already emptied.
PopupPresenter::PopupPresenter(Services services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
    , m_keyboard(std::make_unique<PanelKeyboard>(m_s.focus, m_s.frontmost))
{
    m_liveResizeEnd.setSingleShot(true);
    m_liveResizeEnd.setInterval(kLiveResizeEndMs);
    connect(&m_liveResizeEnd, &QTimer::timeout, this, &PopupPresenter::liveResizeEnded);
    if (m_s.outsideClicks != nullptr) {
        // The monitor is not owned here and keeps the handler, hence the guarded pointer in place
        // of a bare this.
        QPointer<PopupPresenter> self(this);
        m_s.outsideClicks->setClickedHandler([self](QPoint position) {
            if (self) {
                self->outsideClick(position);
            }
        });
    }
}

PopupPresenter::~PopupPresenter()
{
    // Undoes what the constructor and showPopup set on the shared monitor, whether or not the
    // popup is visible, so it stops watching clicks for a presenter that is gone.
    if (m_s.outsideClicks != nullptr) {
        m_s.outsideClicks->setClickedHandler({});
        m_s.outsideClicks->setArmed(false);
    }
}

// Names a step to the optional trace hook; the calls sit just before the step they name, so their
// order follows the order of the work.
void PopupPresenter::trace(const char* step) const
{
    if (m_s.trace) {
        m_s.trace(step);
    }
}

// Builds the panel on the first call and returns the same one afterwards, so handlers and
// connections are made once. Both prewarm and showPopup come through here; the panel is returned
// hidden when it has just been built.
PopupPanel& PopupPresenter::makePanelIfNeeded()
{
    if (m_panel) {
        return *m_panel;
    }
    if (diagnosticsEnabled()) {
        log::Logger(QStringLiteral("popup")).debug(QStringLiteral("popup: panel built"));
    }
    PopupModel& model = m_s.model();
    m_panel = std::make_unique<PopupPanel>(m_s.makeContent ? m_s.makeContent() : new PopupSearchContent(model));
    QPointer<PopupPresenter> self(this);
    // Noting the completed action comes before the hide, while the model still has its state from
    // the show. The presenter is tested a second time because the model call between could run
    // code that deletes it.
    m_panel->onClose = [self] {
        if (!self) {
            return;
        }
        // Esc: the next show starts afresh.
        self->m_s.model().noteActionCompleted();
        if (self) {
            self->hidePopup(false);
        }
    };
    // Lets the layers decide whether the search field should get the focus back, from whether the
    // newly focused widget takes text and whether the panel is visible and has the keyboard.
    m_panel->onFirstResponderChange = [self](QWidget* now) {
        if (!self || !self->m_panel) {
            return;
        }
        const bool text = isTextInput(now);
        self->m_s.model().layers().requestSearchFocusHeal(text, self->panelVisible(), self->panelIsKey());
    };
    connect(m_panel.get(), &PopupPanel::moved, this, &PopupPresenter::panelMoved);
    connect(m_panel.get(), &PopupPanel::resized, this, &PopupPresenter::panelResized);
    m_keyboard->follow(*m_panel);
    // The state change is reported before the auto-hide decision, since that may hide the panel at
    // once and report a second change from hidePopup.
    connect(m_keyboard.get(), &PanelKeyboard::resignedKey, this, [this] {
        if (diagnosticsEnabled()) {
            dismissLogger().debug(
                QStringLiteral("resignKey: object=PopupPanel isPanel=1 panelVisible=%1").arg(panelVisible() ? 1 : 0));
        }
        notePanelState();
        hideSidePreview(true);
        autoHideAfterResign();
    });
    connect(m_keyboard.get(), &PanelKeyboard::becameKey, this, [this] {
        if (diagnosticsEnabled()) {
            dismissLogger().debug(QStringLiteral("becameKey: object=PopupPanel isPanel=1"));
        }
        notePanelState();
    });
    // The native window exists from here on, unmapped: the first show only maps it.
    m_panel->winId();
    // Needs the native window id, so it comes after winId() has forced the window into being; the
    // same id goes to the keys hook.
    m_s.focus.placeOnAllDesktops(m_panel->winId());
    if (m_s.setKeysWindow) {
        m_s.setKeysWindow(m_panel->winId());
    }
    return *m_panel;
}

void PopupPresenter::notePanelState() const
{
    if (m_s.panelStateChanged) {
        m_s.panelStateChanged();
    }
}

// False before the panel is first built, so callers may ask at any time.
bool PopupPresenter::panelVisible() const
{
    return m_panel && m_panel->isVisible();
}

bool PopupPresenter::panelIsKey() const
{
    return m_panel && m_keyboard->isKey();
}

// Turns Qt's frame, whose y grows downwards, into the upward coordinates that PopupPositioner and
// the stored origin use. The panel must exist: m_panel is dereferenced without a test.
UpRect PopupPresenter::panelFrame() const
{
    return QtScreenLayout::fromYDown(QRectF(m_panel->geometry()));
}

// Picks the screen that holds the panel's centre, so a panel straddling two screens belongs to the
// one with its middle. A frame at x 100 and y 200, sized 400 by 600, is looked up by the point
// 300, 500. With no panel, or a centre on no screen, the main screen is used; without one the
// result is empty.
std::optional<UpRect> PopupPresenter::panelVisibleFrame() const
{
    if (m_panel) {
        const UpRect frame = panelFrame();
        const QPointF centre(frame.midX(), frame.minY() + frame.height / 2);
        for (const ScreenFrames& screen : m_s.screens.screens()) {
            if (screen.frame.contains(centre)) {
                return screen.visibleFrame;
            }
        }
    }
    const std::optional<ScreenFrames> main = m_s.screens.mainScreen();
    return main ? std::optional(main->visibleFrame) : std::nullopt;
}

void PopupPresenter::placePanel()
{
    // The clamped size is used for this showing and not written back, so the user's stored size
    // survives a stay on a smaller screen.
    const QSizeF size = PopupPositioner::clampedPopupSize(panelVisibleFrame(), m_s.settings.popupSize());
    // While the depth is above zero, panelMoved and panelResized treat changes as the presenter's
    // own. Without it, placing the popup could be saved as if the user had dragged it.
    ++m_placementDepth;
    const QSize whole(qRound(size.width()), qRound(size.height()));
    m_panel->resize(whole);
    const std::optional<QPointF> origin = PopupPositioner::place(m_s.screens, m_s.settings.showWindowAt(),
        QSizeF(whole), m_s.settings.lastPopupOrigin(), m_s.settings.centeredHeightFraction());
    // With no origin from the positioner the panel keeps its present position and just takes the
    // new size.
    if (origin) {
        const QPointF topLeft
            = QtScreenLayout::topLeftOf(UpRect {origin->x(), origin->y(), size.width(), size.height()});
        m_panel->move(topLeft.toPoint());
    }
    // Kept for move and resize notices that arrive after the depth is back at zero: a geometry
    // equal to this one is the answer to our own request, not the user's doing.
    m_requestedFrame = QRect(m_panel->pos(), whole);
    m_userAdjusted = false;
    --m_placementDepth;
}

// Shows the popup, or brings a visible one forward and asks for the keyboard again. The time is
// the stamp of the press or click and travels to the window activation; a show put off until the
// history is read passes the same stamp on.
void PopupPresenter::showPopup(quint64 time)
{
    ClipboardStore& history = m_s.model().store();
    if (!history.historyComplete()) {
        // Its rows, searches and counts are of the whole history: the popup opens once the start-up has read it.
        QPointer<PopupPresenter> self(this);
        history.whenHistoryComplete([self, time] {
            if (self)
                self->showPopup(time);
        });
        return;
    }
    trace("perf-open");
    if (m_s.perfOpen) {
        m_s.perfOpen();
    }
    // Makes pending work of earlier shows and hides stale: a hand-back scheduled under generation
    // 8 does nothing once this show has made it 9.
    ++m_hideShowGeneration;
    const quint64 generation = m_hideShowGeneration;
    // Read before anything below can map the panel; later steps use it to tell a fresh opening
    // from a repeated show.
    const bool wasVisible = panelVisible();
    if (m_s.limitsAreStale && m_s.limitsAreStale()) {
        trace("limits");
        m_s.enforceLimits();
    }
    PopupPanel& panel = makePanelIfNeeded();
    PopupModel& model = m_s.model();
    // A visible keep-on-top popup stays exactly where it is.
    if (!(panel.isVisible() && model.layers().keepWindowOpen())) {
        trace("place");
        placePanel();
    }
    const QSizeF stored = m_s.settings.popupSize();
    const QSizeF minimum = PopupPositioner::minimumPopupSize;
    // Raises each side on its own: were the minimum 300 by 400, a stored 250 by 500 would become
    // 300 by 500. This repair is saved, unlike the clamping in placePanel.
    if (stored.width() < minimum.width() || stored.height() < minimum.height()) {
        m_s.settings.setPopupSize(stored.expandedTo(minimum));
    }
    trace("resumeUI");
    model.resumeUI();
    trace("prepareForShow");
    model.prepareForShow(wasVisible);
    const QPointF mouse = m_s.screens.mouseLocation();
    // Records where the mouse rests as the popup opens; the flag is true for a fresh opening and
    // false when the popup was already up.
    model.selection().recordRestingMouseLocation(!wasVisible, PopupScreenPoint {mouse.x(), mouse.y()});
    trace("captureCheck");
    // Called while a fresh popup is still unmapped. Its promotion runs from a later turn of the
    // event loop and requires a visible panel, so it must not be made to run at once here.
    runCaptureCheck();
    model.layers().closeCheatSheet();
    model.layers().closeLightbox();
    if (m_s.closePreviewWindows) {
        m_s.closePreviewWindows();
    }
    // Start of the time that autoHideAfterResign measures, so a keyboard loss just after opening
    // can be judged differently from a later one.
    m_shownAt = m_s.clock.continuousSeconds();
    trace("rememberPasteTarget");
    // Has to happen before show() and the activation below, while the application the user came
    // from can still be frontmost; afterwards the popup itself may be.
    m_s.orchestrator.rememberPasteTarget(m_s.frontmost.frontmost());
    trace("followAppScope");
    if (m_s.applyFollowAppScope) {
        m_s.applyFollowAppScope(wasVisible);
    }
    (void)model.results().filteredEntries();
    trace("orderFront");
    panel.show();
    if (panel.isKey() && QApplication::activeWindow() != &panel) {
        // Shown again before the window system's loss of the keyboard has settled (Qt waits a moment for a focus-in
        // to follow a focus-out), Qt still counts the panel focused: the focus it gets back changes nothing, so no
        // activation follows and the widgets never learn they are active. Every key would then reach the panel
        // itself, not the field it is typed for.
        QApplication::setActiveWindow(&panel);
    }
    // While the settings window is open and the panel was not lent to it, the panel stays out of
    // the kept-above layer. settingsWindowOpened cannot see to this for a panel that had not been
    // built by then.
    if (m_panelLowered) {
        m_s.focus.setKeptAbove(panel.winId(), false);
    }
    panel.raise();
    panel.activateWindow();
    // The window manager takes the request of the hot-key press or click (its time stamp passes focus-stealing
    // prevention); Qt's own activation carries the last event Qt saw, which may be older.
    m_s.focus.activate(panel.winId(), time, {});
    QPointer<PopupPresenter> self(this);
    // For a panel that was already up, the keyboard helper is told that activation was asked for.
    // The predicate lets it see that the request is outdated once the popup is hidden or shown
    // again.
    if (wasVisible) {
        m_keyboard->activationAsked(
            [self, generation] { return self && self->panelVisible() && self->m_hideShowGeneration == generation; });
    }
    panel.focusSearchField();
    trace("firstFrame");
    if (m_s.perfFirstFrame) {
        m_s.perfFirstFrame();
    }
    // Asks once more on a later turn of the event loop if the panel is up but still lacks the
    // keyboard.
    QTimer::singleShot(0, this, [self] {
        if (self && self->panelVisible() && !self->panelIsKey()) {
            self->m_panel->activateWindow();
        }
    });
    if (!model.search().query().isEmpty() && !model.layers().isShowingDetail()) {
        // Selected at once, so a key typed before the window system's focus reaches the field replaces the query;
        // the attempts that follow select it again once the field has the keyboard.
        if (QLineEdit* field = panel.searchField()) {
            field->selectAll();
        }
        selectKeptQuery(model.search().query(), 0);
    }
    notePanelState();
    // The flag keeps a repeated show of a visible popup from arming the monitor twice; hidePopup
    // clears it.
    if (m_s.outsideClicks != nullptr && !m_clicksArmed) {
        trace("armClicks");
        m_clicksArmed = true;
        m_s.outsideClicks->setArmed(true);
    }
    QTimer::singleShot(kAnimationArmingDelayMs, this, [self, generation] {
        if (self && self->panelVisible() && self->m_hideShowGeneration == generation) {
            self->m_s.model().armAnimations();
        }
    });
    if (m_s.warmFilePreview) {
        m_s.warmFilePreview();
    }
}

// Builds and lays out the panel ahead of the first show without mapping it, then suspends the
// model, which showPopup resumes. Does nothing once a panel exists, so it cannot resize or suspend
// a popup in use.
void PopupPresenter::prewarm()
{
    if (m_panel) {
        return;
    }
    PopupPanel& panel = makePanelIfNeeded();
    const QSizeF size = PopupPositioner::clampedPopupSize(panelVisibleFrame(), m_s.settings.popupSize());
    // Sizing here is not a user's resize; without the raised depth it could start the resize timer
    // and be stored.
    ++m_placementDepth;
    panel.resize(QSize(qRound(size.width()), qRound(size.height())));
    m_userAdjusted = false;
    --m_placementDepth;
    panel.ensurePolished();
    if (panel.layout() != nullptr) {
        panel.layout()->activate();
    }
    m_s.model().suspendUI();
}

// Looks for a new capture as the popup opens and lets the model promote it. The guard is taken now
// and compared when the promotion runs, so changes made in between can be noticed.
void PopupPresenter::runCaptureCheck()
{
    const PopupModel::PromotionGuard guard = m_s.model().makePromotionGuard();
    QPointer<PopupPresenter> self(this);
    const auto promote = [self, guard] {
        if (!self || !self->panelVisible()) {
            return;
        }
        // The focus is read when the promotion runs, not when the check was scheduled, so the
        // model learns whether a text view is being edited in the detail at that moment.
        QWidget* focused = QApplication::focusWidget();
        const bool editor = isTextView(focused);
        PopupModel& model = self->m_s.model();
        model.promoteNewCaptureIfUnchanged(guard, model.layers().isShowingDetail() && editor);
    };
    // The zero delay lets showPopup finish first; promote returns early while the panel is not
    // visible, as it still is not when a fresh show calls this.
    QTimer::singleShot(0, this, [self, promote] {
        if (!self) {
            return;
        }
        // Before the storage start-up has attached the writer, a capture would be lost: the poll waits for the
        // loop the start-up begins, and only the promotion runs.
        if (self->m_storageReady && self->m_s.pollPasteboard) {
            self->m_s.pollPasteboard(promote);
        } else {
            promote();
        }
    });
}

// Tries to select the query left from the last showing and reschedules itself until the field has
// the keyboard. It ends early when the popup is hidden or the query differs from the one passed
// in, so text the user has begun to type is not selected and overwritten.
void PopupPresenter::selectKeptQuery(const QString& query, int attempt)
{
    if (attempt >= kSelectAllAttempts) {
        return;
    }
    QPointer<PopupPresenter> self(this);
    QTimer::singleShot(attempt == 0 ? 0 : kSelectAllIntervalMs, this, [self, query, attempt] {
        if (!self || !self->panelVisible() || self->m_s.model().search().query() != query) {
            return;
        }
        QLineEdit* field = self->m_panel->searchField();
        if (self->panelIsKey() && field != nullptr && field->hasFocus()) {
            field->selectAll();
            return;
        }
        self->selectKeptQuery(query, attempt + 1);
    });
}

// True when Qt reports one of this program's windows as focused, be it the popup or another one.
bool PopupPresenter::applicationIsActive() const
{
    return QGuiApplication::focusWindow() != nullptr;
}

// Hides the popup and closes what belongs to it. Passive means the keyboard has gone elsewhere or
// a click landed outside, so nothing is handed back; otherwise the previous application may be
// activated after a short delay. It also works with no panel built: the model is still cleaned up.
void PopupPresenter::hidePopup(bool passive)
{
    if (diagnosticsEnabled()) {
        dismissLogger().debug(
            QStringLiteral("hidePopup(passive=%1) visible=%2").arg(passive ? 1 : 0).arg(panelVisible() ? 1 : 0));
    }
    // Whether one of our windows has the keyboard, read before the panel goes.
    const bool wasActive = applicationIsActive();
    // Drops animation arming and hand-backs still pending from before; the hand-back scheduled at
    // the end takes this new number.
    ++m_hideShowGeneration;
    trace("disarmClicks");
    if (m_s.outsideClicks != nullptr && m_clicksArmed) {
        m_s.outsideClicks->setArmed(false);
    }
    m_clicksArmed = false;
    // Ends the watch autoHideAfterResign may have set on the input method, which would otherwise
    // outlive this showing.
    disconnect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, nullptr);
    PopupModel& model = m_s.model();
    if (model.layers().shareFlowActive()) {
        model.layers().setShareFlowActive(false);
    }
    trace("flushEdits");
    // Pending edits are flushed before the focus leaves the editor and the layers are closed
    // below.
    model.notes().flushPendingDetailEdits(PopupNotes::FlushWrites::queued);
    model.disarmAnimations();
    if (m_panel) {
        // Takes the focus from whichever child has it while the panel is still mapped.
        m_panel->setFocus(Qt::OtherFocusReason);
        // Saves the origin just for a popup the user moved or resized; one that was placed by the
        // presenter leaves the stored origin alone. The frame has to be read before hide().
        if (m_panel->isVisible() && m_userAdjusted) {
            trace("storeOrigin");
            const UpRect frame = panelFrame();
            m_s.settings.defaults().setDouble(QStringLiteral("lastPopupOriginX"), frame.x);
            m_s.settings.defaults().setDouble(QStringLiteral("lastPopupOriginY"), frame.y);
        }
        trace("orderOut");
        m_panel->hide();
    }
    trace("closeTransientLayers");
    model.closeTransientLayersForHide();
    trace("noteDismissed");
    model.noteDismissed();
    model.layers().closeCheatSheet();
    model.layers().closeLightbox();
    if (m_s.closePreviewWindows) {
        m_s.closePreviewWindows();
    }
    if (m_s.warmFilePreview) {
        m_s.warmFilePreview(); // with the panel gone, any warm-up in progress is dropped
    }
    trace("suspendUI");
    model.suspendUI();
    notePanelState();
    // Nothing is handed back when none of our windows had the keyboard, as the user is then
    // already working elsewhere.
    if (!passive && wasActive) {
        trace("scheduleHandBack");
        const quint64 generation = m_hideShowGeneration;
        QPointer<PopupPresenter> self(this);
        QTimer::singleShot(PopupDismissRules::kHandBackDelayMs, this, [self, generation] {
            if (self) {
                self->handBack(generation);
            }
        });
    }
}

// Runs after the delay set by hidePopup and gives the keyboard to the application remembered at
// the show. The facts are gathered now, so a settings window or dialog opened during the delay
// counts.
void PopupPresenter::handBack(quint64 generation)
{
    if (generation != m_hideShowGeneration) {
        return;
    }
    const std::optional<RunningApplication> front = m_s.frontmost.frontmost();
    const std::optional<RunningApplication>& previous = m_s.orchestrator.previousApp();
    PopupDismissRules::HandBackFacts facts;
    // Ours or nobody's: re-activating a window the window manager already focused is harmless.
    facts.applicationActive = !front || front->bundleIdentifier == FrontmostApplication::ownBundleIdentifier()
        || QGuiApplication::focusWindow() != nullptr;
    facts.panelVisible = panelVisible();
    facts.settingsIsOpen = m_settingsIsOpen;
    facts.keyWindow = QGuiApplication::focusWindow() != nullptr;
    facts.modalWindow = QApplication::activeModalWidget() != nullptr;
    facts.livePreviousApplication = previous && !m_s.focus.hasTerminated(*previous);
    const PopupDismissRules::RelinquishAction action = PopupDismissRules::handBack(facts);
    if (action == PopupDismissRules::RelinquishAction::none) {
        return;
    }
    if (diagnosticsEnabled()) {
        const QString target
            = previous && previous->bundleIdentifier ? *previous->bundleIdentifier : QStringLiteral("nil");
        log::Logger(QStringLiteral("focus"))
            .info(QStringLiteral("hide yield: action=%1 target=%2").arg(PopupDismissRules::actionName(action), target));
    }
    trace("handBack");
    // The window is read through previous without a test, so this relies on the rules choosing
    // reactivateTarget just when livePreviousApplication was true. A window of 0 means there is
    // nothing to activate.
    if (action == PopupDismissRules::RelinquishAction::reactivateTarget && previous->window != 0) {
        m_s.focus.activate(previous->window, 0, {});
    }
    // Deactivating ourselves needs nothing on X11: with the panel unmapped the window manager focuses the next
    // window.
}

// With the panel lent it stays kept above; otherwise it is lowered so that it does not cover the
// settings window. The lowered state is remembered for shows made while that window is open.
void PopupPresenter::settingsWindowOpened(bool panelLent)
{
    m_settingsIsOpen = true;
    m_panelLowered = !panelLent;
    hideSidePreview(false);
    // The attribute is tested because winId() would itself create a native window where there is
    // none.
    if (!panelLent && m_panel && m_panel->testAttribute(Qt::WA_WState_Created))
        m_s.focus.setKeptAbove(m_panel->winId(), false);
}

// Puts the panel back in the kept-above layer, then gives the keyboard to the popup if it is still
// up, or else to the remembered application.
void PopupPresenter::settingsWindowClosed()
{
    m_settingsIsOpen = false;
    m_panelLowered = false;
    if (!m_panel)
        return;
    if (m_panel->testAttribute(Qt::WA_WState_Created))
        m_s.focus.setKeptAbove(m_panel->winId(), true);
    if (panelVisible()) {
        // Starts the time since showing afresh, so a brief keyboard loss while the windows change
        // over is judged like one just after opening.
        m_shownAt = m_s.clock.continuousSeconds();
        m_panel->raise();
        m_panel->activateWindow();
        m_s.focus.activate(m_panel->winId(), 0, {});
        m_panel->focusSearchField();
        return;
    }
    const std::optional<RunningApplication>& previous = m_s.orchestrator.previousApp();
    if (previous && previous->window != 0)
        m_s.focus.activate(previous->window, 0, {});
}

// The moment is noted before the activation, because lightboxJustClosed must already be true if
// the change of focus sets off the auto-hide check.
void PopupPresenter::lightboxClosed()
{
    if (!panelVisible())
        return;
    m_lightboxClosedAt = m_s.clock.continuousSeconds();
    m_panel->activateWindow();
    m_s.focus.activate(m_panel->winId(), 0, {});
}

// Covers the short gap after the image window closes, when the layer is no longer open but the
// keyboard may not be back on the panel.
bool PopupPresenter::lightboxJustClosed() const
{
    return m_s.clock.continuousSeconds() - m_lightboxClosedAt < PopupDismissRules::kLightboxHandBackSeconds;
}

// Shows or dismisses the popup according to whether it is visible and has the keyboard. With
// keep-open set, a dismissing press gives up the keyboard and leaves the panel on the screen.
void PopupPresenter::handleHotKeyPress(quint64 time)
{
    const bool visible = panelVisible();
    const bool key = panelIsKey();
    const bool keepOpen = m_s.model().layers().keepWindowOpen();
    if (PopupDismissRules::shouldHideOnToggle(visible, key)) {
        // The keys typed after this press are not the popup's.
        if (m_s.releaseHeldKeys) {
            m_s.releaseHeldKeys();
        }
        if (keepOpen) {
            m_s.orchestrator.yieldFocus(time);
        } else {
            hidePopup(false);
        }
        return;
    }
    showPopup(time);
}

// Differs from the hot key in two ways: it hides the popup even with keep-open set, and it
// releases no held keys.
void PopupPresenter::toggleFromTray(quint64 time)
{
    if (PopupDismissRules::shouldHideOnToggle(panelVisible(), panelIsKey())) {
        hidePopup(false);
        return;
    }
    showPopup(time);
}

// Collects the reasons to keep the popup up and lets the rules weigh them. It reads live state and
// stores nothing, so a delayed check must call it again and not reuse an earlier answer.
bool PopupPresenter::popupIsHeldOpen(LossTo loss)
{
    PopupModel& model = m_s.model();
    PopupDismissRules::HoldOpenFacts facts;
    // The settings window keeps the popup up behind it while the keyboard and the clicks go to it, not against a
    // click on another application: that one hides the popup as it would without the window, whatever of ours is
    // open.
    facts.settingsIsOpen = m_settingsIsOpen && loss == LossTo::ownWindowOrUnknown;
    facts.modalWindow = QApplication::activeModalWidget() != nullptr;
    facts.pasteInFlight = m_s.orchestrator.pasteInFlight();
    facts.pasteClosesPopup = m_s.orchestrator.pasteClosesPopup();
    facts.shareFlowActive = model.layers().shareFlowActive();
    facts.inputMethodVisible = QGuiApplication::inputMethod()->isVisible();
    facts.keepWindowOpen = model.layers().keepWindowOpen();
    facts.quickLookOpen = m_s.filePreviewOpen && m_s.filePreviewOpen();
    // An image window closed a moment ago counts as open, which bridges the time until the panel
    // has the keyboard again.
    facts.lightboxOpen = model.layers().lightboxOpen() || lightboxJustClosed();
    return PopupDismissRules::isHeldOpen(facts);
}

// Decides what to do with the popup after it lost the keyboard or a click fell outside: stay, hide
// now, or look again shortly. The loss says whether the click went to another application, in
// which case an open settings window does not hold the popup up.
void PopupPresenter::autoHideAfterResign(LossTo loss)
{
    // A drag on the handle hands the panel's move to the window manager, whose grab takes the keyboard while
    // the move lasts: the panel is decided on once the buttons are up.
    if (HoverArbiter::shared().windowDragActive()) {
        QPointer<PopupPresenter> self(this);
        QTimer::singleShot(PopupDismissRules::kAutoHideRecheckMs, this, [self, loss] {
            if (self && self->panelVisible() && !self->panelIsKey()) {
                self->autoHideAfterResign(loss);
            }
        });
        return;
    }
    const bool held = popupIsHeldOpen(loss);
    // Copied into the delayed check below with a bare this inside, so it may be called there just
    // after the guarded pointer has been tested.
    const auto watchInputMethod = [this] {
        // Once the candidate window closes, the check runs again (one watch at a time).
        disconnect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, nullptr);
        connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
            if (QGuiApplication::inputMethod()->isVisible()) {
                return;
            }
            disconnect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, nullptr);
            QPointer<PopupPresenter> self(this);
            // Waits a turn after the candidate window closes, then hides or rechecks just if the
            // panel is still up, still without the keyboard and no longer held.
            QTimer::singleShot(0, this, [self] {
                if (self && self->panelVisible() && !self->panelIsKey() && !self->popupIsHeldOpen()) {
                    self->autoHideAfterResign();
                }
            });
        });
    };
    // Measured from the last show, or from the closing of the settings window if that came later
    // with the popup visible.
    const double elapsed = m_s.clock.continuousSeconds() - m_shownAt;
    switch (PopupDismissRules::afterResign(held, elapsed)) {
    case PopupDismissRules::AutoHide::stay:
        if (QGuiApplication::inputMethod()->isVisible() && panelVisible()) {
            watchInputMethod();
        }
        return;
    case PopupDismissRules::AutoHide::hideNow:
        hidePopup(true);
        return;
    case PopupDismissRules::AutoHide::recheckLater:
        break;
    }
    QPointer<PopupPresenter> self(this);
    // Reads each fact again, so a panel that got the keyboard back or a dialog opened in the
    // meantime can still save the popup. If it is held and a candidate window is open, the
    // input-method watch takes over.
    QTimer::singleShot(PopupDismissRules::kAutoHideRecheckMs, this, [self, watchInputMethod, loss] {
        if (!self || !self->m_panel) {
            return;
        }
        const bool stillHeld = self->popupIsHeldOpen(loss);
        const double since = self->m_s.clock.continuousSeconds() - self->m_shownAt;
        if (PopupDismissRules::recheckHides(self->panelVisible(), self->panelIsKey(), stillHeld, since)) {
            self->hidePopup(true);
        } else if (stillHeld && QGuiApplication::inputMethod()->isVisible() && self->panelVisible()
            && !self->panelIsKey()) {
            watchInputMethod();
        }
    });
}

// Handles a press reported by the click monitor. Presses on the panel and on the few places that
// handle their own clicks are left out; the rest go through the same rules as a loss of the
// keyboard.
void PopupPresenter::outsideClick(QPoint position)
{
    if (!m_panel) {
        return;
    }
    const qreal ratio = m_panel->devicePixelRatioF();
    // The monitor's position is divided by the panel's pixel ratio to match Qt's geometry: at a
    // ratio of 1.5, a press at 300, 150 becomes 200, 100.
    const QPoint logical(qRound(position.x() / ratio), qRound(position.y() / ratio));
    if (diagnosticsEnabled()) {
        const QRect frame = m_panel->frameGeometry();
        dismissLogger().debug(QStringLiteral("press at %1,%2: panel frame %3,%4 %5x%6 visible=%7 popup=%8")
                                  .arg(logical.x())
                                  .arg(logical.y())
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(m_panel->isVisible() ? 1 : 0)
                                  .arg(QApplication::activePopupWidget() != nullptr ? 1 : 0));
    }
    if (m_panel->isVisible() && m_panel->frameGeometry().contains(logical)) {
        return;
    }
    if (m_s.trayIconGeometry && m_s.trayIconGeometry().contains(logical)) {
        return; // the tray icon's own click toggles the popup
    }
    if (m_s.cheatSheetFrame && m_s.cheatSheetFrame().contains(logical)) {
        return; // the cheat sheet over the popup takes its own clicks
    }
    // The image window's frame is ours, the window manager's buttons on it too; its close button may have closed it
    // before this press, read on another connection, arrives.
    if (m_s.lightboxFrame && (m_s.model().layers().lightboxOpen() || lightboxJustClosed())
        && m_s.lightboxFrame().contains(logical)) {
        return;
    }
    trace("outsideClick");
    // A click on one of our own windows still lets the settings window hold the popup up; a click
    // anywhere else does not.
    autoHideAfterResign(ownWindowAt(logical) ? LossTo::ownWindowOrUnknown : LossTo::otherApplication);
}

// Looks through the visible top-level windows of this program, leaving out the panel, which
// outsideClick has already tested.
bool PopupPresenter::ownWindowAt(QPoint logical) const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [this, logical](const QWidget* window) {
        return window != m_panel.get() && window->isVisible() && window->frameGeometry().contains(logical);
    });
}

void PopupPresenter::hideSidePreview(bool animated) const
{
    if (m_s.hideSidePreview) {
        m_s.hideSidePreview(animated);
    }
}

// Tells the user's drags from the presenter's placements and stores what the user chose. A change
// counts as the user's outside placePanel and prewarm, and when the geometry differs from the one
// last requested: after a request at 100, 80, a late notice with that same frame is ignored.
void PopupPresenter::panelMoved()
{
    if (!m_panel) {
        return;
    }
    hideSidePreview(true);
    const bool byUser = m_placementDepth <= 0 && m_panel->geometry() != m_requestedFrame;
    if (diagnosticsEnabled()) {
        const QRect frame = m_panel->frameGeometry();
        dismissLogger().debug(QStringLiteral("panel frame now %1,%2 %3x%4 byUser=%5")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(byUser ? 1 : 0));
    }
    const UpRect frame = panelFrame();
    PopupPositioner::FrameChange change;
    change.byUser = byUser;
    change.mode = m_s.settings.showWindowAt();
    change.panelFrame = frame;
    change.visibleFrame = panelVisibleFrame();
    change.storedFraction = m_s.settings.centeredHeightFraction();
    if (byUser) {
        // Lets hidePopup save the final origin too; placePanel resets it at the next placement.
        m_userAdjusted = true;
        m_s.settings.defaults().setDouble(QStringLiteral("lastPopupOriginX"), frame.x);
        m_s.settings.defaults().setDouble(QStringLiteral("lastPopupOriginY"), frame.y);
    }
    // The positioner decides whether this change says anything about the centred height; an empty
    // result leaves the stored fraction untouched.
    if (const std::optional<double> fraction = PopupPositioner::recordedHeightFraction(change)) {
        m_s.settings.setCenteredHeightFraction(fraction);
    }
}

// Filters out the presenter's own sizing, then restarts the timer, so a drag that brings many
// resizes is stored once, after it pauses.
void PopupPresenter::panelResized()
{
    if (!m_panel || m_placementDepth > 0 || m_panel->geometry() == m_requestedFrame) {
        return;
    }
    // The window manager tells no end of a resize: it ends when the user's resizes have paused.
    m_liveResizeEnd.start();
}

// Stores the size the user settled on. It writes the size before building the frame change, and
// marks the change as the end of a resize so the positioner can tell it from a move.
void PopupPresenter::liveResizeEnded()
{
    if (!m_panel) {
        return;
    }
    hideSidePreview(true);
    m_userAdjusted = true;
    const QSizeF size(m_panel->size());
    // Avoids writing a setting that already has this value, as when the user drags an edge and
    // returns it.
    if (size != m_s.settings.popupSize()) {
        m_s.settings.setPopupSize(size);
    }
    PopupPositioner::FrameChange change;
    change.byUser = true;
    change.endOfResize = true;
    change.mode = m_s.settings.showWindowAt();
    change.panelFrame = panelFrame();
    change.visibleFrame = panelVisibleFrame();
    change.storedFraction = m_s.settings.centeredHeightFraction();
    if (const std::optional<double> fraction = PopupPositioner::recordedHeightFraction(change)) {
        m_s.settings.setCenteredHeightFraction(fraction);
    }
}

} // namespace tovanel
