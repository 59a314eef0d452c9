#pragma once

#include "platform/linux/X11Connection.h"
#include "platform/linux/XkbLayoutCharacters.h"

#include <QList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// The X thread's side of the global hot keys: grabs chords on the root window with every lock variant, reports
// each press once (a held chord repeats nothing), and re-grabs the live chords when the keyboard map changes. A chord
// that holds the keys after its presses freezes the keyboard at each press until the keys window has the input
// focus, the press is let go or the hold limit has passed (X11HotKeyGrabber). Every method runs on the connection's
// thread.
class X11HotKeyWorker final : public X11Connection::Client {
public:
    using Pressed = std::function<void(quint32 id, quint64 time)>;
    using LayoutChanged = std::function<void(std::shared_ptr<const XkbLayoutCharacters>)>;

    // The longest the keys typed after a press wait for the keys window.
    static constexpr auto kKeysHoldLimit = std::chrono::milliseconds(1000);

    X11HotKeyWorker(Pressed pressed, LayoutChanged layoutChanged);

    // Grabs the chord (virtual key code, stored modifier mask) under the id; false when the server refuses any lock
    // variant (BadAccess: another client holds it), and then no variant stays grabbed.
    bool grab(quint32 id, quint32 virtualKeyCode, quint32 modifiers, bool holdsKeys = false);
    void release(quint32 id);
    // Follows the window's focus from now on (0: none).
    void setKeysWindow(unsigned long window);
    // Lets the keys held by the press of that time stamp go on; a press since then keeps its own.
    void releaseHeldKeys(quint64 pressTime);
    // Reads the keyboard's rule names and hands on the characters of their layout when they changed. The first time
    // is posted by the owner right after the start: compiling the keymap takes a while, which the thread that starts
    // the connection need not wait for.
    void publishLayout();

    void started(Display* display) override;
    void handleEvent(XEvent& event) override;
    std::optional<X11Connection::Clock::time_point> nextDeadline() const override;
    void handleDeadline(X11Connection::Clock::time_point now) override;
    void stopping() override;

private:
    struct Grab {
        quint32 id = 0;
        quint32 virtualKeyCode = 0;
        quint32 modifiers = 0;
        // What the chord is on the server as the keyboard map stands; keyCode 0 while it is not grabbed.
        unsigned int keyCode = 0;
        unsigned int xModifiers = 0;
        bool down = false;
        bool holdsKeys = false;
    };

    void readModifierMap();
    std::optional<unsigned int> xModifiersOf(quint32 modifiers) const;
    QList<unsigned int> lockVariants() const;
    bool grabOnServer(Grab& grab);
    void ungrabOnServer(Grab& grab);
    bool isRepeatRelease(const XKeyEvent& release);
    void handleKeyEvent(const XEvent& event);
    // A press of a holding chord froze the keyboard: it stays frozen for the keys window, or goes on at once.
    void holdKeys(quint64 pressTime);
    // The keyboard goes on (also when nothing is held: a press's freeze never outlives its handling).
    void letKeysGo(const char* why);
    void regrab();

    Pressed m_pressed;
    LayoutChanged m_layoutChanged;
    Display* m_display = nullptr;
    unsigned long m_root = 0;
    int m_xkbEventBase = -1;
    unsigned long m_ruleNamesAtom = 0;
    bool m_detectableRepeat = false;
    unsigned int m_superMask = 0;
    unsigned int m_numLockMask = 0;
    QList<Grab> m_grabs;
    QByteArray m_ruleNames;
    bool m_layoutPublished = false;
    std::optional<X11Connection::Clock::time_point> m_regrabAt;
    unsigned long m_keysWindow = 0;
    // The press whose keys are held, while they are.
    std::optional<quint64> m_holdingFor;
    X11Connection::Clock::time_point m_heldSince;
    std::optional<X11Connection::Clock::time_point> m_holdUntil;
    // Off after the keys window missed the limit, on again once it gets the keyboard in time after a press.
    bool m_holdsInTime = true;
    std::optional<X11Connection::Clock::time_point> m_lastPressAt;
};

} // namespace tovanel
