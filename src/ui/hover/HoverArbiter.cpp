/*
 * Decides which registered probes are hovered and which cursor goes with them. Each tick samples
 * the pointer, buttons and window frames, asks evaluateSuppression whether hover may show,
 * hit-tests the probes, tells those whose state changed, and lets the smallest lit probe settle
 * the cursor. The other entry points mostly set latches (menu, drags, scroll, resize) that the
 * next tick reads, and some of them tick at once. Callbacks can add or remove probes at any
 * moment, so loops that notify work on copies and check the registry before touching a probe.
 */
#include "ui/hover/HoverArbiter.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "ui/hover/QtHoverPlatform.h"

#include <QGuiApplication>
#include <QLineF>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tovanel {

namespace {

// Distances are in the pointer's coordinates, and the durations are in the unit of the platform's
// now().
constexpr double kMoveThreshold = 0.5;
constexpr double kWindowMotionHold = 0.2;
constexpr double kScrollActivityWindow = 0.2;
constexpr double kClickWindow = 0.5;
constexpr double kEditorTopBand = 64;
constexpr double kEditorMargin = 16;

bool movedBeyondThreshold(const std::optional<QPointF>& anchor, const QPointF& pointer)
{
    // Without an anchor there is nothing to have moved from, so the answer is false.
    return anchor && QLineF(*anchor, pointer).length() > kMoveThreshold;
}

// Halves away from zero, as the signature's 0.5 pt grid wants.
double roundToHalf(double value)
{
    // 10.2 becomes 20.4, rounds to 20 and gives 10.0; 10.3 becomes 20.6, rounds to 21 and gives
    // 10.5.
    return std::round(value * 2.0) / 2.0;
}

double area(const QRectF& r)
{
    return r.width() * r.height();
}

int truncated(double v)
{
    return static_cast<int>(v);
}

bool contains(const std::vector<HoverProbe*>& list, HoverProbe* probe)
{
    return std::find(list.begin(), list.end(), probe) != list.end();
}

} // namespace

QString cursorName(CursorKind kind)
{
    switch (kind) {
    case CursorKind::arrow:
        return QStringLiteral("arrow");
    case CursorKind::iBeam:
        return QStringLiteral("i-beam");
    case CursorKind::pointingHand:
        return QStringLiteral("pointing-hand");
    case CursorKind::openHand:
        return QStringLiteral("open-hand");
    case CursorKind::closedHand:
        return QStringLiteral("closed-hand");
    case CursorKind::system:
        break;
    }
    return QStringLiteral("system");
}

// Each arbiter enters itself here on construction and leaves on destruction, so that a dying probe
// can reach them without knowing which one holds it.
std::vector<HoverArbiter*>& liveArbiters()
{
    static std::vector<HoverArbiter*> arbiters;
    return arbiters;
}

// The derived part is already destroyed at this point, so forgetProbe must not call any of the
// probe's virtual methods.
HoverProbe::~HoverProbe()
{
    for (HoverArbiter* arbiter : liveArbiters()) {
        arbiter->forgetProbe(this);
    }
}

// Made on first use and never deleted, so pointers to it stay valid while the process shuts down.
// The application object must exist by then, because the focus signal is connected to it. Losing
// focus to no window at all is ignored.
HoverArbiter& HoverArbiter::shared()
{
    static auto* arbiter = [] {
        auto* made = new HoverArbiter(std::make_unique<QtHoverPlatform>());
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, made, [made](QWindow* window) {
            if (window != nullptr) {
                made->windowDidBecomeKey();
            }
        });
        return made;
    }();
    return *arbiter;
}

HoverArbiter::HoverArbiter(std::unique_ptr<HoverPlatform> platform, QObject* parent)
    : QObject(parent)
    , m_platform(std::move(platform))
{
    liveArbiters().push_back(this);
}

HoverArbiter::~HoverArbiter()
{
    std::erase(liveArbiters(), this);
}

bool HoverArbiter::isLit(HoverProbe* probe) const
{
    return contains(m_litProbes, probe);
}

// The environment variable is read once; setting it later in the run changes nothing.
bool HoverArbiter::debugEnabled()
{
    static const bool enabled = qEnvironmentVariableIsSet("TOVANEL_DEBUG_HOVER");
    return enabled;
}

// The override wins over the environment in both directions; with an empty sink the lines go to
// stderr.
void HoverArbiter::setDebugForTesting(bool enabled, std::function<void(const QString&)> sink)
{
    m_debugOverride = enabled;
    m_debugSink = std::move(sink);
}

void HoverArbiter::setDiagnosticsForTesting(std::function<bool()> enabled)
{
    m_diagnostics = std::move(enabled);
}

void HoverArbiter::debug(const QString& line) const
{
    if (!(m_debugOverride ? *m_debugOverride : debugEnabled())) {
        return;
    }
    if (m_debugSink) {
        m_debugSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    }
}

// Registering twice keeps one entry. Dropping the signature makes the next tick hit-test even
// though the pointer has not moved, so a probe that appears under a resting pointer lights up.
void HoverArbiter::registerProbe(HoverProbe* probe)
{
    if (!contains(m_registry, probe)) {
        m_registry.push_back(probe);
    }
    m_lastTickSignature.reset();
    ensureTimer();
}

// For a probe that lives on: if it was lit, it hears that hover ended. It leaves both lists before
// that call, so a callback that comes back here finds nothing left to do.
void HoverArbiter::unregisterProbe(HoverProbe* probe)
{
    std::erase(m_registry, probe);
    m_lastTickSignature.reset();
    if (contains(m_litProbes, probe)) {
        std::erase(m_litProbes, probe);
        probe->hoverChanged(false);
    }
    if (m_smallestLit == probe) {
        m_smallestLit = nullptr;
    }
}

// For a probe being destroyed: it is taken off every list and is not called.
void HoverArbiter::forgetProbe(HoverProbe* probe)
{
    std::erase(m_registry, probe);
    std::erase(m_litProbes, probe);
    if (m_smallestLit == probe) {
        m_smallestLit = nullptr;
    }
}

void HoverArbiter::clearLitProbes()
{
    // The list is emptied before anyone is told, so callbacks already see no lit probes and cannot
    // disturb this loop.
    const auto lit = std::exchange(m_litProbes, {});
    for (HoverProbe* probe : lit) {
        // A probe's owner may drop other probes while it hears of its hover: those are gone.
        if (contains(m_registry, probe)) {
            probe->hoverChanged(false);
        }
    }
    m_smallestLit = nullptr;
    // Once hover is allowed again, the next tick must not take a resting pointer for an unchanged
    // state and skip the hit test.
    m_lastTickSignature.reset();
}

// Timer and pointer watching go on and off together; a second call while the timer runs does
// nothing.
void HoverArbiter::ensureTimer()
{
    if (m_timer != nullptr) {
        return;
    }
    m_timer = new QTimer(this);
    m_timer->setInterval(kHoverTickMilliseconds);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &HoverArbiter::tick);
    m_timer->start();
    m_platform->setPointerWatched(true);
}

void HoverArbiter::stopTimer()
{
    if (m_timer != nullptr) {
        m_timer->stop();
        // tick() may be running from this timer's own timeout signal, so the timer cannot be
        // deleted on the spot. Clearing the pointer lets ensureTimer make a new one straight away.
        m_timer->deleteLater();
        m_timer = nullptr;
        m_platform->setPointerWatched(false);
    }
}

// Overwrites the remembered frames, so it may run only once per tick; a second call would find
// nothing moved. A window seen for the first time, or visible again after a tick without it,
// counts as moved, while one that disappears does not.
bool HoverArbiter::windowsMovedSinceLastTick(const std::vector<HoverProbe*>& snapshot)
{
    QHash<HoverWindowId, QRectF> frames;
    for (HoverProbe* probe : snapshot) {
        const HoverWindowId window = probe->window();
        if (window == nullptr || !m_platform->windowVisible(window) || frames.contains(window)) {
            continue;
        }
        frames.insert(window, m_platform->windowFrame(window));
    }
    bool moved = false;
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        const auto last = m_lastFrames.constFind(it.key());
        if (last == m_lastFrames.cend() || *last != it.value()) {
            moved = true;
        }
    }
    m_lastFrames = std::move(frames);
    return moved;
}

// A resize counts whether the platform reports it or windowWillStartLiveResize announced it.
bool HoverArbiter::windowInLiveResize(HoverWindowId window) const
{
    return m_platform->windowInLiveResize(window)
        || std::find(m_liveResizing.begin(), m_liveResizing.end(), window) != m_liveResizing.end();
}

bool HoverArbiter::anyWindowInLiveResize() const
{
    return std::any_of(m_registry.begin(), m_registry.end(),
        [this](HoverProbe* probe) { return probe->window() != nullptr && windowInLiveResize(probe->window()); });
}

// Runs from the timer, on a widget's enter and leave, and after several state changes. The steps
// depend on their order: the latches are settled first, then stop or suppress ends the tick, then
// an unchanged signature does, and only after that are probes tested and told.
void HoverArbiter::tick()
{
    // 1. Snapshot and pointer.
    const std::vector<HoverProbe*> snapshot = m_registry;
    const QPointF pointer = m_platform->pointerLocation();
    const int buttons = m_platform->pressedButtons();
    const bool anyButton = buttons != 0;
    if (!anyButton) {
        // The window drag latch ends here, on the first tick that finds no button down.
        m_windowDragActive = false;
    }
    // 2.
    const bool movedFromSuppressAnchor = movedBeyondThreshold(m_suppressAnchor, pointer);
    const bool movedFromScrollAnchor = movedBeyondThreshold(m_scrollAnchor, pointer);
    // 3.
    const double now = m_platform->now();
    const bool windowsMoved = windowsMovedSinceLastTick(snapshot);
    if (windowsMoved) {
        // Each frame change restarts the hold of 0.2: after a change at 10.00 a tick at 10.15
        // still counts the window as moving, and one at 10.25 does not.
        m_lastWindowMotionAt = now;
    }
    // 4.
    const bool windowMoving = now - m_lastWindowMotionAt < kWindowMotionHold;
    if (windowMoving != m_wasWindowMoving && (m_debugOverride ? *m_debugOverride : debugEnabled())) {
        m_wasWindowMoving = windowMoving;
        debug(QStringLiteral("TOVANEL_HOVER windowMoving=%1 (suppress hover while the popup is being dragged)")
                  .arg(windowMoving ? 1 : 0));
    }
    // 5.
    const bool scrollActive = now - m_lastScrollActivity < kScrollActivityWindow;
    bool liveResize = false;
    bool anyVisible = false;
    for (HoverProbe* probe : snapshot) {
        const HoverWindowId window = probe->window();
        if (window == nullptr) {
            continue;
        }
        liveResize = liveResize || windowInLiveResize(window);
        anyVisible = anyVisible || m_platform->windowVisible(window);
    }
    // 6.
    HoverSuppressionInputs inputs;
    inputs.anyVisible = anyVisible;
    inputs.menuOpen = m_menuOpen;
    inputs.windowDragActive = m_windowDragActive;
    inputs.windowMoving = windowMoving;
    inputs.liveResize = liveResize;
    inputs.dragSessionActive = m_dragSessionActive;
    inputs.anyButtonPressed = anyButton;
    inputs.suppressed = m_suppressed;
    inputs.movedFromSuppressAnchor = movedFromSuppressAnchor;
    inputs.parked = m_scrollAnchor.has_value();
    inputs.movedFromScrollAnchor = movedFromScrollAnchor;
    inputs.scrollActive = scrollActive;
    const HoverSuppressionResult result = evaluateSuppression(inputs);
    // The evaluation also decides how long the latches last, so its results are written back for
    // the next tick.
    m_dragSessionActive = result.dragSessionActive;
    if (m_suppressed && !result.suppressed) {
        m_suppressAnchor.reset();
    }
    m_suppressed = result.suppressed;
    if (!result.parkHolds && m_scrollAnchor) {
        // With the anchor gone, the next scroll can park hover at a new place.
        m_scrollAnchor.reset();
        debug(QStringLiteral("TOVANEL_HOVER scrollPark RELEASE"));
    }
    // 7.
    if (result.mode == HoverMode::stop) {
        // Stopping ends the ticks altogether; registerProbe or windowDidBecomeKey starts them
        // again.
        clearLitProbes();
        stopTimer();
        return;
    }
    if (result.mode == HoverMode::suppress) {
        // The timer keeps running here, so a later tick can notice that the reason has passed.
        clearLitProbes();
        return;
    }
    // 8.
    HoverTickSignature signature;
    // Positions are compared on a half-point grid, so tiny jitter within one cell does not cause a
    // new hit test.
    signature.mouseLocation = QPointF(roundToHalf(pointer.x()), roundToHalf(pointer.y()));
    signature.pressedButtons = buttons;
    signature.probeCount = static_cast<int>(snapshot.size());
    signature.windowsMoved = windowsMoved;
    signature.scrollActive = scrollActive;
    // One bit for each latch, so any combination has its own value: window drag with suppression
    // gives 2 | 8 = 10.
    signature.suppressionState
        = (m_menuOpen ? 1 : 0) | (m_windowDragActive ? 2 : 0) | (m_dragSessionActive ? 4 : 0) | (m_suppressed ? 8 : 0);
    // Nothing relevant changed, so the lit set still holds. Moving windows, scrolling and held
    // buttons force the full pass, because content can shift under a pointer that rests.
    if (m_lastTickSignature && *m_lastTickSignature == signature && !windowsMoved && !scrollActive && !anyButton) {
        return;
    }
    m_lastTickSignature = signature;
    // 9.
    const HoverWindowId topmost = m_platform->topmostWindowAt(pointer);
    // 10.
    std::vector<HoverProbe*> lit;
    bool anyInList = false;
    for (HoverProbe* probe : snapshot) {
        const HoverWindowId window = probe->window();
        if (window == nullptr || !m_platform->windowVisible(window)) {
            continue;
        }
        const QRectF bounds = probe->boundsInWindow();
        if (bounds.isEmpty()) {
            continue;
        }
        const QPointF inWindow = m_platform->mapFromScreen(window, pointer);
        if (!bounds.contains(inWindow)) {
            continue;
        }
        const auto clip = probe->clipRectInWindow();
        // A row scrolled out of its viewport still has bounds, so the pointer must lie inside the
        // clip as well.
        if (clip && !clip->contains(inWindow)) {
            continue;
        }
        // Bounds alone would also light a probe whose window lies behind another at this point.
        if (topmost == nullptr || topmost != window) {
            continue;
        }
        lit.push_back(probe);
        // Serves the debug line only: a clip is taken as the sign of a probe inside a scrolling
        // list.
        anyInList = anyInList || clip.has_value();
    }
    // 11.
    std::vector<HoverProbe*> entered;
    // Both differences are taken against the previous lit list, so they must be complete before
    // that list is replaced.
    for (HoverProbe* probe : lit) {
        if (!contains(m_litProbes, probe)) {
            entered.push_back(probe);
        }
    }
    std::vector<HoverProbe*> exited;
    for (HoverProbe* probe : m_litProbes) {
        if (!contains(lit, probe)) {
            exited.push_back(probe);
        }
    }
    // Replaced before anyone is told: a callback that removes a probe then erases it from the new
    // list, where a later assignment would bring the stale pointer back.
    m_litProbes = lit;
    // Hearing of its hover, a probe's owner may drop other probes (a list's row that becomes hovered replaces the
    // probe of the note line it left): a probe dropped on the way is neither told nor picked; it is no longer
    // registered, and its memory may be gone.
    for (HoverProbe* probe : entered) {
        if (contains(m_registry, probe)) {
            probe->hoverChanged(true);
        }
    }
    for (HoverProbe* probe : exited) {
        if (contains(m_registry, probe)) {
            probe->hoverChanged(false);
        }
    }
    // Removals during the callbacks touched the members but not this local list, and the steps
    // below call methods on what it holds.
    std::erase_if(lit, [this](HoverProbe* probe) { return !contains(m_registry, probe); });
    // 12.
    if (!entered.empty()) {
        debug(QStringLiteral(
            "TOVANEL_HOVER PICK lit=%1 inList=%2 dragActive=%3 moving=%4 movedThisTick=%5 screen=(%6,%7)")
                  .arg(entered.size())
                  .arg(anyInList ? 1 : 0)
                  .arg(m_windowDragActive ? 1 : 0)
                  .arg(windowMoving ? 1 : 0)
                  .arg(windowsMoved ? 1 : 0)
                  .arg(truncated(pointer.x()))
                  .arg(truncated(pointer.y())));
    }
    // 13.
    if (lit.empty()) {
        // With nothing lit there is no owner; the change is logged once, not on each tick over
        // empty ground.
        m_wasRestoreEligible = false;
        if (m_smallestLit != nullptr) {
            m_smallestLit = nullptr;
            logOwnerChange(nullptr, 0);
        }
        return;
    }
    // 14.
    HoverProbe* candidate = lit.front();
    double best = area(candidate->boundsInWindow());
    for (HoverProbe* probe : lit) {
        const double a = area(probe->boundsInWindow());
        // The smallest area wins, which picks the inner of nested probes: a button of 20 × 20
        // (400) beats its row of 300 × 40 (12000). On equal areas the one registered first stays.
        if (a < best) {
            best = a;
            candidate = probe;
        }
    }
    // 15.
    bool eligible = false;
    // The arrow may be restored only over a probe that asks for no hand, inside its window's frame
    // and away from the focused editor, whose text cursor must be left alone.
    if (!candidate->showsHandCursor() && candidate->window() != nullptr
        && m_platform->windowFrame(candidate->window()).contains(pointer)) {
        const auto editor = focusedTextViewScreenRect(candidate->window());
        eligible = !editor || !editor->contains(pointer);
    }
    // 16.
    if (eligible && !(candidate == m_smallestLit && m_wasRestoreEligible)) {
        // Reached only when the candidate is new or has just become eligible, so the arrow is not
        // forced again on every tick.
        const CursorKind current = m_platform->currentCursor();
        // Only a cursor of a kind claimed through claimCursor is replaced. Any other kind was set
        // elsewhere, so it stays and the skipped change is logged.
        if ((m_ownedNonArrowCursors & (1u << int(current))) != 0) {
            m_platform->setCursor(CursorKind::arrow);
            debug(QStringLiteral("TOVANEL_HOVER arrowRestore (neutral probe, outside focused editor)"));
        } else {
            logSuppressedStomp(CursorKind::arrow, QStringLiteral("ownership"));
        }
    }
    // 17.
    m_wasRestoreEligible = eligible;
    // The same owner as before: its cursor was dealt with when it took over.
    if (candidate == m_smallestLit) {
        return;
    }
    // 18.
    m_smallestLit = candidate;
    logOwnerChange(candidate, static_cast<int>(lit.size()));
    // The claim is made only for a probe that wants the hand, and it is refused during a live
    // resize.
    if (candidate->showsHandCursor() && claimCursor(CursorKind::pointingHand)) {
        m_platform->setCursor(CursorKind::pointingHand);
    }
}

// The anchor is the pointer's place now, and later ticks measure movement from it. The arrow is
// set only if something was lit, since otherwise the cursor may belong to someone else.
void HoverArbiter::suppressUntilMouseMoves()
{
    m_suppressed = true;
    m_suppressAnchor = m_platform->pointerLocation();
    if (!m_litProbes.empty()) {
        clearLitProbes();
        if (claimCursor(CursorKind::arrow)) {
            m_platform->setCursor(CursorKind::arrow);
        }
    }
}

void HoverArbiter::menuWillOpen()
{
    m_menuOpen = true;
    // Forgets the last click, so that scrolling after the menu opens is not put down to it: the
    // time since minus infinity never falls within the click window.
    m_lastPrimaryClickAt = -std::numeric_limits<double>::infinity();
    clearLitProbes();
}

void HoverArbiter::menuDidClose()
{
    m_menuOpen = false;
    // Hover under the pointer is worked out at once instead of at the next timer tick.
    tick();
}

void HoverArbiter::beginDragSession()
{
    debug(QStringLiteral("TOVANEL_HOVER beginDragSession (onDrag fired)"));
    // Stays set until evaluateSuppression reports the session over in a later tick.
    m_dragSessionActive = true;
    clearLitProbes();
}

void HoverArbiter::beginWindowDrag()
{
    debug(QStringLiteral("TOVANEL_HOVER beginWindowDrag (performDrag)"));
    m_windowDragActive = true;
    clearLitProbes();
}

// Changes no state: the latch holds until a tick finds no button down, so hover does not come back
// while the button is still pressed.
void HoverArbiter::endWindowDrag()
{
    debug(QStringLiteral("TOVANEL_HOVER endWindowDrag (performDrag returned — latch drops on button-up)"));
}

// Parks hover at the pointer when content scrolls, unless a recent click caused the movement.
// After a click at 5.0, a scroll noted at 5.3 is put down to the click and one at 5.6 parks. A
// wheel event at 5.2 is newer than the click and cancels it, so the scroll parks at once.
void HoverArbiter::noteScrollActivity()
{
    const double now = m_platform->now();
    m_lastScrollActivity = now;
    if (const auto event = m_platform->currentEvent()) {
        if (event->kind == HoverCurrentEvent::Kind::primaryMouseDownOrUp) {
            m_lastPrimaryClickAt = std::max(m_lastPrimaryClickAt, event->timestamp);
        } else if (event->kind == HoverCurrentEvent::Kind::scrollWheel && event->timestamp > m_lastPrimaryClickAt) {
            m_lastPrimaryClickAt = -std::numeric_limits<double>::infinity();
        }
    }
    // Already parked: the first anchor stays, so small pointer movements add up from where the
    // scrolling began.
    if (m_scrollAnchor) {
        return;
    }
    const double sinceClick = now - m_lastPrimaryClickAt;
    // A click stamped later than now gives a negative time and does not count as recent.
    if (sinceClick >= 0 && sinceClick < kClickWindow) {
        debug(QStringLiteral("TOVANEL_HOVER scrollPark SKIP (click-caused reflow)"));
        return;
    }
    m_scrollAnchor = m_platform->pointerLocation();
    debug(QStringLiteral("TOVANEL_HOVER scrollPark ARM"));
}

bool HoverArbiter::primaryClickIsRecent() const
{
    const double since = m_platform->now() - m_lastPrimaryClickAt;
    return since >= 0 && since < kClickWindow;
}

// Grants a cursor unless a window with registered probes is in a live resize. A granted kind other
// than the arrow is marked with its bit, which later allows tick to replace it with the arrow; the
// override cursors of CursorOnHover are marked this way too.
bool HoverArbiter::claimCursor(CursorKind cursor)
{
    if (anyWindowInLiveResize()) {
        logSuppressedStomp(cursor, QStringLiteral("live-resize"));
        return false;
    }
    if (cursor != CursorKind::arrow) {
        m_ownedNonArrowCursors |= 1u << int(cursor);
    }
    return true;
}

// The area where the arrow must not be restored, in screen coordinates; none without a focused
// editor or with an empty rectangle.
std::optional<QRectF> HoverArbiter::focusedTextViewScreenRect(HoverWindowId window) const
{
    const auto editor = m_platform->focusedEditor(window);
    if (!editor || editor->screenRect.isEmpty()) {
        return std::nullopt;
    }
    const QRectF rect = editor->screenRect;
    const QRectF frame = m_platform->windowFrame(window);
    // Y grows downwards here: "at or above 64 pt below the top" is a middle no lower than top + 64.
    if (editor->isSingleLineField && rect.center().y() <= frame.top() + kEditorTopBand) {
        // A single-line field near the top protects the window's full width, with 16 above and
        // below, held between the window's top and 64 under it. With the window's top at 100 and a
        // field from 110 to 130, the band runs from max(100, 94) = 100 to min(164, 146) = 146.
        const double top = std::max(frame.top(), rect.top() - kEditorMargin);
        const double bottom = std::min(frame.top() + kEditorTopBand, rect.bottom() + kEditorMargin);
        return QRectF(frame.left(), top, frame.width(), bottom - top);
    }
    return rect;
}

// A window gaining focus clears the suppression and menu latches, even if menuDidClose was not
// called, and restarts a timer that an earlier stop had ended. Without probes there is nothing to
// hover, so the timer stays off.
void HoverArbiter::windowDidBecomeKey()
{
    if (m_registry.empty()) {
        return;
    }
    m_suppressed = false;
    m_suppressAnchor.reset();
    m_menuOpen = false;
    m_lastTickSignature.reset();
    ensureTimer();
    tick();
}

// A window already known to be resizing is not added twice. The tick lets the resize take effect
// right away.
void HoverArbiter::windowWillStartLiveResize(HoverWindowId window)
{
    if (window == nullptr || windowInLiveResize(window))
        return;
    m_liveResizing.push_back(window);
    m_lastTickSignature.reset();
    tick();
}

void HoverArbiter::windowDidEndLiveResize()
{
    m_liveResizing.clear();
    // Cursor changes were refused during the resize; clearing this lets the tick below reconsider
    // the arrow even if the same probe is still the smallest.
    m_wasRestoreEligible = false;
    m_lastTickSignature.reset();
    tick();
}

// Stays silent when the cursor in place is the one that would have been set, since nothing was
// held back then.
void HoverArbiter::logSuppressedStomp(CursorKind cursor, const QString& reason) const
{
    const CursorKind current = m_platform->currentCursor();
    if (cursor == current) {
        return;
    }
    const bool diagnostics = m_diagnostics ? m_diagnostics() : diagnosticLoggingEnabled();
    if (!diagnostics) {
        return;
    }
    static const log::Logger logger(QStringLiteral("cursor"));
    logger.info(QStringLiteral("suppressed cursor stomp [%1]: would have set %2 over %3")
                    .arg(reason, cursorName(cursor), cursorName(current)));
}

// Checks the debug switch itself, before the geometry is gathered, so that a normal run does not
// pay for it. Without an owner or its window the height is logged as −1, and a missing clip as an
// empty rectangle.
void HoverArbiter::logOwnerChange(HoverProbe* owner, int litCount) const
{
    if (!(m_debugOverride ? *m_debugOverride : debugEnabled())) {
        return;
    }
    const QPointF pointer = m_platform->pointerLocation();
    QPointF inWindow;
    double windowHeight = -1;
    bool hand = false;
    QRectF bounds;
    QRectF clip;
    if (owner != nullptr) {
        hand = owner->showsHandCursor();
        bounds = owner->boundsInWindow();
        clip = owner->clipRectInWindow().value_or(QRectF());
        if (owner->window() != nullptr) {
            inWindow = m_platform->mapFromScreen(owner->window(), pointer);
            windowHeight = m_platform->windowFrame(owner->window()).height();
        }
    }
    debug(QStringLiteral("TOVANEL_HOVER screen=(%1,%2) winPt=(%3,%4) winH=%5 containing=%6 hand=%7 "
                         "boundsInWin=(%8,%9,%10x%11) clipInWin=(%12,%13,%14x%15)")
              .arg(truncated(pointer.x()))
              .arg(truncated(pointer.y()))
              .arg(truncated(inWindow.x()))
              .arg(truncated(inWindow.y()))
              .arg(truncated(windowHeight))
              .arg(litCount)
              .arg(hand ? 1 : 0)
              .arg(truncated(bounds.x()))
              .arg(truncated(bounds.y()))
              .arg(truncated(bounds.width()))
              .arg(truncated(bounds.height()))
              .arg(truncated(clip.x()))
              .arg(truncated(clip.y()))
              .arg(truncated(clip.width()))
              .arg(truncated(clip.height())));
}

} // namespace tovanel
