#pragma once

#include "ui/hover/HoverPlatform.h"
#include "ui/hover/HoverProbe.h"
#include "ui/hover/HoverSuppression.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace tovanel {

// The inputs that decide a pick; a tick whose inputs equal the last one's does no geometry work.
struct HoverTickSignature {
    QPointF mouseLocation; // rounded to the nearest 0.5 pt
    int pressedButtons = 0;
    int probeCount = 0;
    bool windowsMoved = false;
    bool scrollActive = false;
    int suppressionState = 0; // 1 menu open, 2 window drag, 4 drag session, 8 keyboard suppression
    bool operator==(const HoverTickSignature&) const = default;
};

// The one owner of hover and of the pointer cursor for every hover probe of the process. About thirty times a
// second, and whenever something pokes it, it decides whether hover is allowed at all (keyboard takeover, an open
// menu, drags, window motion, scrolling), which probes the pointer is over, tells probes when they light up or go
// dark, and picks the smallest lit probe as the owner, restoring the arrow when that owner wants none.
//
// Main thread only. Our window under the pointer (QGuiApplication::topLevelAt) stands in for the window-server
// test, so a foreign window over the popup is not seen. X11 has no live-resize notification: the window that resizes
// itself (the popup, by its edges) says when a resize starts and ends, and is in live resize in between.
class HoverArbiter final : public QObject {
    Q_OBJECT
public:
    // The process's arbiter over the real desktop, made on first use.
    static HoverArbiter& shared();

    explicit HoverArbiter(std::unique_ptr<HoverPlatform> platform, QObject* parent = nullptr);
    ~HoverArbiter() override;

    void registerProbe(HoverProbe* probe);
    void unregisterProbe(HoverProbe* probe);
    // Removes a probe that is being destroyed: no callback.
    void forgetProbe(HoverProbe* probe);

    void tick();

    // Keyboard takeover: hover stays off until the pointer moves more than 0.5 pt.
    void suppressUntilMouseMoves();
    void menuWillOpen();
    void menuDidClose();
    void beginDragSession();
    void beginWindowDrag();
    void endWindowDrag();
    // Content scrolled under the pointer.
    void noteScrollActivity();
    // A primary click happened within the last 0.5 s.
    bool primaryClickIsRecent() const;
    // A window move the window manager runs is under way: from beginWindowDrag until a tick sees the buttons up.
    bool windowDragActive() const { return m_windowDragActive; }
    // The keyboard took over: the last primary click no longer counts as recent.
    void forgetPrimaryClick() { m_lastPrimaryClickAt = -std::numeric_limits<double>::infinity(); }
    // False during a live resize; otherwise records a non-arrow cursor as one the application owns.
    bool claimCursor(CursorKind cursor);
    // The focused editor's band of a window, in screen coordinates.
    std::optional<QRectF> focusedTextViewScreenRect(HoverWindowId window) const;

    // A window of ours became the focused one.
    void windowDidBecomeKey();
    // A live resize of the window starts: hover stays off and no cursor is claimed until it ends.
    void windowWillStartLiveResize(HoverWindowId window);
    void windowDidEndLiveResize();
    // Whether the window is in a live resize, by the desktop's word or its own.
    bool windowInLiveResize(HoverWindowId window) const;

    HoverPlatform& platform() { return *m_platform; }
    bool isPolling() const { return m_timer != nullptr; }
    HoverProbe* owner() const { return m_smallestLit; }
    bool isLit(HoverProbe* probe) const;
    int registeredCount() const { return static_cast<int>(m_registry.size()); }

    // Lines that begin "TOVANEL_HOVER"; written to stderr when TOVANEL_DEBUG_HOVER is set (read once).
    static bool debugEnabled();
    // For tests: forces the debug switch, sends the lines to the sink instead of stderr, and sets what the
    // diagnostics switch answers for the "cursor" line.
    void setDebugForTesting(bool enabled, std::function<void(const QString&)> sink);
    void setDiagnosticsForTesting(std::function<bool()> enabled);

private:
    void debug(const QString& line) const;
    void clearLitProbes();
    void ensureTimer();
    void stopTimer();
    bool windowsMovedSinceLastTick(const std::vector<HoverProbe*>& snapshot);
    bool anyWindowInLiveResize() const;
    void logSuppressedStomp(CursorKind cursor, const QString& reason) const;
    void logOwnerChange(HoverProbe* owner, int litCount) const;

    std::unique_ptr<HoverPlatform> m_platform;
    std::vector<HoverProbe*> m_registry; // in registration order: stable between ticks
    std::vector<HoverProbe*> m_litProbes;
    HoverProbe* m_smallestLit = nullptr;
    bool m_wasRestoreEligible = false;
    QTimer* m_timer = nullptr;
    bool m_suppressed = false;
    std::optional<QPointF> m_suppressAnchor;
    bool m_menuOpen = false;
    bool m_dragSessionActive = false;
    bool m_windowDragActive = false;
    QHash<HoverWindowId, QRectF> m_lastFrames;
    // The windows whose live resize started and has not ended.
    std::vector<HoverWindowId> m_liveResizing;
    double m_lastWindowMotionAt = -std::numeric_limits<double>::infinity();
    bool m_wasWindowMoving = false;
    std::optional<HoverTickSignature> m_lastTickSignature;
    double m_lastScrollActivity = -std::numeric_limits<double>::infinity();
    // Cursors the application sets itself, one bit per CursorKind: only these may be replaced by the arrow.
    unsigned m_ownedNonArrowCursors = (1u << int(CursorKind::iBeam)) | (1u << int(CursorKind::pointingHand));
    std::optional<QPointF> m_scrollAnchor;
    double m_lastPrimaryClickAt = -std::numeric_limits<double>::infinity();

    std::optional<bool> m_debugOverride;
    std::function<void(const QString&)> m_debugSink;
    std::function<bool()> m_diagnostics;
};

// The "TOVANEL_HOVER" tick interval: 1/30 s.
inline constexpr int kHoverTickMilliseconds = 33;

} // namespace tovanel
