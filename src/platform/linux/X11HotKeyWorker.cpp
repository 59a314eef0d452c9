#include "platform/linux/X11HotKeyWorker.h"

#include "platform/Log.h"
#include "platform/linux/MacKeyCodeTable.h"
#include "platform/linux/X11ErrorTrap.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <algorithm>

namespace tovanel {

namespace {

// Keyboard maps change in bursts (a layout switch sends several notices): re-grab once they have settled.
constexpr auto kRegrabDelay = std::chrono::milliseconds(50);

log::Logger logger()
{
    return log::Logger(QStringLiteral("hotkey"));
}

} // namespace

X11HotKeyWorker::X11HotKeyWorker(Pressed pressed, LayoutChanged layoutChanged)
    : m_pressed(std::move(pressed))
    , m_layoutChanged(std::move(layoutChanged))
{ }

void X11HotKeyWorker::started(Display* display)
{
    m_display = display;
    m_root = DefaultRootWindow(display);
    int opcode = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (XkbQueryExtension(display, &opcode, &m_xkbEventBase, &errorBase, &major, &minor)) {
        Bool supported = False;
        // A held chord sends presses without releases in between, so "already down" tells a repeat apart.
        m_detectableRepeat = XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
        XkbSelectEvents(display, XkbUseCoreKbd, XkbNewKeyboardNotifyMask | XkbMapNotifyMask,
            XkbNewKeyboardNotifyMask | XkbMapNotifyMask);
    } else {
        m_xkbEventBase = -1;
    }
    if (m_layoutChanged) {
        // A layout switch writes the rule names after the new keyboard's notices, and on a loaded machine after the
        // re-read they start: their own change is followed too.
        m_ruleNamesAtom = XInternAtom(display, "_XKB_RULES_NAMES", False);
        XSelectInput(display, m_root, PropertyChangeMask);
    }
    readModifierMap();
}

void X11HotKeyWorker::readModifierMap()
{
    m_superMask = 0;
    m_numLockMask = 0;
    XModifierKeymap* map = XGetModifierMapping(m_display);
    if (map == nullptr) {
        return;
    }
    // ⌃ is one modifier bit: the one the left Super key sets, else the right one's.
    unsigned int superLeft = 0;
    unsigned int superRight = 0;
    for (int modifier = 3; modifier < 8; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + k];
            if (code == 0) {
                continue;
            }
            const KeySym sym = XkbKeycodeToKeysym(m_display, code, 0, 0);
            if (sym == XK_Num_Lock && m_numLockMask == 0) {
                m_numLockMask = 1u << modifier;
            } else if (sym == XK_Super_L && superLeft == 0) {
                superLeft = 1u << modifier;
            } else if (sym == XK_Super_R && superRight == 0) {
                superRight = 1u << modifier;
            }
        }
    }
    m_superMask = superLeft != 0 ? superLeft : superRight;
    XFreeModifiermap(map);
}

void X11HotKeyWorker::publishLayout()
{
    if (!m_layoutChanged) {
        return;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    const Atom names = m_ruleNamesAtom != 0 ? m_ruleNamesAtom : XInternAtom(m_display, "_XKB_RULES_NAMES", False);
    {
        X11ErrorTrap trap(m_display);
        if (XGetWindowProperty(
                m_display, m_root, names, 0, 1024, False, XA_STRING, &type, &format, &count, &remaining, &data)
                == Success
            && data != nullptr && format == 8) {
            value = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    if (m_layoutPublished && value == m_ruleNames) {
        return;
    }
    m_layoutPublished = true;
    m_ruleNames = value;
    m_layoutChanged(XkbLayoutCharacters::compile(XkbLayoutCharacters::RuleNames::fromProperty(value)));
}

std::optional<unsigned int> X11HotKeyWorker::xModifiersOf(quint32 modifiers) const
{
    unsigned int mask = 0;
    if (modifiers & MacKeyCodeTable::kCommandMask) {
        mask |= ControlMask;
    }
    if (modifiers & MacKeyCodeTable::kOptionMask) {
        mask |= Mod1Mask;
    }
    if (modifiers & MacKeyCodeTable::kShiftMask) {
        mask |= ShiftMask;
    }
    if (modifiers & MacKeyCodeTable::kControlMask) {
        if (m_superMask == 0) {
            return std::nullopt; // this keyboard has no Super modifier
        }
        mask |= m_superMask;
    }
    return mask;
}

QList<unsigned int> X11HotKeyWorker::lockVariants() const
{
    QList<unsigned int> variants {0, LockMask};
    if (m_numLockMask != 0) {
        variants << m_numLockMask << (m_numLockMask | LockMask);
    }
    return variants;
}

bool X11HotKeyWorker::grabOnServer(Grab& grab)
{
    const std::optional<quint32> keyCode = MacKeyCodeTable::xKeyCode(grab.virtualKeyCode);
    const std::optional<unsigned int> xModifiers = xModifiersOf(grab.modifiers);
    if (!keyCode || !xModifiers) {
        return false;
    }
    QList<unsigned int> grabbed;
    for (const unsigned int variant : lockVariants()) {
        X11ErrorTrap trap(m_display);
        XGrabKey(m_display, static_cast<int>(*keyCode), *xModifiers | variant, m_root, False, GrabModeAsync,
            grab.holdsKeys ? GrabModeSync : GrabModeAsync);
        if (trap.failed()) {
            // Half a chord would fire with CapsLock off and not with it on: give back what was taken.
            for (const unsigned int taken : std::as_const(grabbed)) {
                XUngrabKey(m_display, static_cast<int>(*keyCode), *xModifiers | taken, m_root);
            }
            XSync(m_display, False);
            return false;
        }
        grabbed << variant;
    }
    grab.keyCode = *keyCode;
    grab.xModifiers = *xModifiers;
    grab.down = false;
    return true;
}

void X11HotKeyWorker::ungrabOnServer(Grab& grab)
{
    if (grab.keyCode == 0) {
        return;
    }
    X11ErrorTrap trap(m_display);
    for (const unsigned int variant : lockVariants()) {
        XUngrabKey(m_display, static_cast<int>(grab.keyCode), grab.xModifiers | variant, m_root);
    }
    grab.keyCode = 0;
    grab.down = false;
}

bool X11HotKeyWorker::grab(quint32 id, quint32 virtualKeyCode, quint32 modifiers, bool holdsKeys)
{
    if (m_display == nullptr) {
        return false;
    }
    for (const Grab& live : std::as_const(m_grabs)) {
        if (live.keyCode != 0 && live.virtualKeyCode == virtualKeyCode && live.modifiers == modifiers) {
            return false; // the server would let us take it twice; one chord, one registration
        }
    }
    Grab grab {id, virtualKeyCode, modifiers};
    grab.holdsKeys = holdsKeys;
    if (!grabOnServer(grab)) {
        return false;
    }
    m_grabs << grab;
    return true;
}

void X11HotKeyWorker::release(quint32 id)
{
    for (qsizetype i = 0; i < m_grabs.size(); ++i) {
        if (m_grabs[i].id == id) {
            if (m_grabs[i].holdsKeys && m_holdingFor) {
                letKeysGo("its hot key was given back");
            }
            ungrabOnServer(m_grabs[i]);
            m_grabs.removeAt(i);
            XFlush(m_display);
            return;
        }
    }
}

bool X11HotKeyWorker::isRepeatRelease(const XKeyEvent& release)
{
    // Without detectable repeat the server sends release + press with one time stamp for every repeat.
    if (m_detectableRepeat || XEventsQueued(m_display, QueuedAfterReading) == 0) {
        return false;
    }
    XEvent next;
    XPeekEvent(m_display, &next);
    return next.type == KeyPress && next.xkey.keycode == release.keycode && next.xkey.time == release.time;
}

void X11HotKeyWorker::setKeysWindow(unsigned long window)
{
    if (window == m_keysWindow) {
        return;
    }
    // Our own selection on the window, beside its owner's: the owner's own events are untouched.
    if (m_keysWindow != 0) {
        // At a quit the window is destroyed before the hot keys stop: there is nothing left to stop following.
        X11ErrorTrap trap(m_display);
        XSelectInput(m_display, m_keysWindow, NoEventMask);
        if (trap.failed()) {
            logger().debug(QStringLiteral("the former keys window is gone"));
        }
    }
    if (window != 0) {
        X11ErrorTrap trap(m_display);
        XSelectInput(m_display, window, FocusChangeMask);
        if (trap.failed()) {
            logger().error(QStringLiteral("the keys window's focus cannot be followed"));
        }
    }
    m_keysWindow = window;
    if (m_holdingFor) {
        letKeysGo("the keys window changed");
    }
}

void X11HotKeyWorker::releaseHeldKeys(quint64 pressTime)
{
    if (m_holdingFor && *m_holdingFor == pressTime) {
        letKeysGo("the press brought no window up");
    }
}

void X11HotKeyWorker::holdKeys(quint64 pressTime)
{
    m_lastPressAt = X11Connection::Clock::now();
    if (m_keysWindow == 0 || !m_holdsInTime) {
        letKeysGo(nullptr);
        return;
    }
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    if (focus == m_keysWindow) {
        letKeysGo(nullptr); // it has the keyboard already: this press puts it away
        return;
    }
    m_holdingFor = pressTime;
    m_heldSince = *m_lastPressAt;
    m_holdUntil = m_heldSince + kKeysHoldLimit;
}

void X11HotKeyWorker::letKeysGo(const char* why)
{
    // Thaws only a keyboard this connection froze; otherwise nothing happens.
    XAllowEvents(m_display, AsyncKeyboard, CurrentTime);
    XFlush(m_display);
    if (m_holdingFor && why != nullptr) {
        const auto held
            = std::chrono::duration_cast<std::chrono::milliseconds>(X11Connection::Clock::now() - m_heldSince);
        logger().debug(
            QStringLiteral("keys held %1 ms after the hot key: %2").arg(held.count()).arg(QString::fromLatin1(why)));
    }
    m_holdingFor.reset();
    m_holdUntil.reset();
}

void X11HotKeyWorker::handleKeyEvent(const XEvent& event)
{
    const XKeyEvent& key = event.xkey;
    const unsigned int state = key.state & ~(LockMask | m_numLockMask);
    bool frozenByUs = false;
    for (Grab& grab : m_grabs) {
        if (grab.keyCode != key.keycode) {
            continue;
        }
        frozenByUs = frozenByUs || grab.holdsKeys;
        if (event.type == KeyRelease) {
            if (!isRepeatRelease(key)) {
                grab.down = false;
            }
            continue;
        }
        // Presses reach us only for a grabbed chord, or while a grab is active; compare the whole state.
        if ((state & (ShiftMask | ControlMask | Mod1Mask | m_superMask)) != grab.xModifiers) {
            continue;
        }
        if (grab.down) {
            continue; // the chord is held: it fired when it went down
        }
        grab.down = true;
        if (grab.holdsKeys) {
            holdKeys(static_cast<quint64>(key.time));
        }
        m_pressed(grab.id, static_cast<quint64>(key.time));
    }
    // A press of a frozen chord that holds nothing (a repeat, another state) never leaves the keyboard frozen.
    if (event.type == KeyPress && frozenByUs && !m_holdingFor) {
        letKeysGo(nullptr);
    }
}

void X11HotKeyWorker::handleEvent(XEvent& event)
{
    if (event.type == KeyPress || event.type == KeyRelease) {
        handleKeyEvent(event);
        return;
    }
    if (event.type == FocusIn) {
        const XFocusChangeEvent& focus = event.xfocus;
        const bool pointerOnly
            = focus.detail == NotifyPointer || focus.detail == NotifyPointerRoot || focus.detail == NotifyDetailNone;
        if (m_keysWindow == 0 || focus.window != m_keysWindow || pointerOnly) {
            return;
        }
        if (m_lastPressAt && X11Connection::Clock::now() - *m_lastPressAt <= kKeysHoldLimit) {
            m_holdsInTime = true;
        }
        m_lastPressAt.reset();
        if (m_holdingFor) {
            letKeysGo("the window has the keyboard");
        }
        return;
    }
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        if (event.xmapping.request != MappingPointer) {
            m_regrabAt = X11Connection::Clock::now() + kRegrabDelay;
        }
        return;
    }
    if (event.type == PropertyNotify) {
        if (m_ruleNamesAtom != 0 && event.xproperty.atom == m_ruleNamesAtom) {
            m_regrabAt = X11Connection::Clock::now() + kRegrabDelay;
        }
        return;
    }
    if (m_xkbEventBase >= 0 && event.type == m_xkbEventBase) {
        const auto& xkb = reinterpret_cast<const XkbAnyEvent&>(event);
        if (xkb.xkb_type == XkbNewKeyboardNotify || xkb.xkb_type == XkbMapNotify) {
            m_regrabAt = X11Connection::Clock::now() + kRegrabDelay;
        }
    }
}

std::optional<X11Connection::Clock::time_point> X11HotKeyWorker::nextDeadline() const
{
    if (m_regrabAt && m_holdUntil) {
        return std::min(*m_regrabAt, *m_holdUntil);
    }
    return m_regrabAt ? m_regrabAt : m_holdUntil;
}

void X11HotKeyWorker::handleDeadline(X11Connection::Clock::time_point now)
{
    if (m_holdUntil && now >= *m_holdUntil) {
        // The window did not get the keyboard in time: the keys go on where it is, and the next press holds none.
        m_holdsInTime = false;
        letKeysGo("the hold's limit passed");
    }
    if (m_regrabAt && now >= *m_regrabAt) {
        m_regrabAt.reset();
        regrab();
    }
}

void X11HotKeyWorker::regrab()
{
    // Every switch between keyboards (the XTest device and the real one) announces a new keyboard; most change no
    // modifier bit, and re-grabbing then would only open a moment in which the chord is not ours.
    const unsigned int oldSuper = m_superMask;
    const unsigned int oldNumLock = m_numLockMask;
    readModifierMap();
    if (m_superMask != oldSuper || m_numLockMask != oldNumLock) {
        const unsigned int newSuper = m_superMask;
        const unsigned int newNumLock = m_numLockMask;
        // The keys of the old map are released with the old modifier bits, then grabbed with the new ones.
        m_superMask = oldSuper;
        m_numLockMask = oldNumLock;
        for (Grab& grab : m_grabs) {
            ungrabOnServer(grab);
        }
        m_superMask = newSuper;
        m_numLockMask = newNumLock;
        for (Grab& grab : m_grabs) {
            if (!grabOnServer(grab)) {
                logger().error(
                    QStringLiteral("hot key %1 could not be taken again after a keyboard change").arg(grab.id));
            }
        }
        XFlush(m_display);
    }
    publishLayout();
}

void X11HotKeyWorker::stopping()
{
    if (m_holdingFor) {
        letKeysGo("the hot keys stop");
    }
    setKeysWindow(0);
    if (!m_layoutPublished && m_layoutChanged) {
        // Stopped before the first reading (the display lost, a quick close): those waiting for it learn there is none.
        m_layoutPublished = true;
        m_layoutChanged(nullptr);
    }
    for (Grab& grab : m_grabs) {
        ungrabOnServer(grab);
    }
    m_grabs.clear();
}

} // namespace tovanel
