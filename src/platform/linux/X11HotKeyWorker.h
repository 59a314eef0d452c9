#pragma once

#include "platform/linux/X11Connection.h"
#include "platform/linux/XkbLayoutCharacters.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// The X thread's side of the global hot keys: grabs chords on the root window with every lock variant, reports
// each press once (a held chord repeats nothing), and re-grabs the live chords when the keyboard map changes. Every
// method runs on the connection's thread.
class X11HotKeyWorker final : public X11Connection::Client {
public:
    using Pressed = std::function<void(quint32 id, quint64 time)>;
    using LayoutChanged = std::function<void(std::shared_ptr<const XkbLayoutCharacters>)>;

    X11HotKeyWorker(Pressed pressed, LayoutChanged layoutChanged);

    // Grabs the chord (virtual key code, stored modifier mask) under the id; false when the server refuses any lock
    // variant (BadAccess: another client holds it), and then no variant stays grabbed.
    bool grab(quint32 id, quint32 virtualKeyCode, quint32 modifiers);
    void release(quint32 id);
    // Reads the keyboard's rule names and hands on the characters of their layout when they changed. The first time
    // is posted by the owner right after the start: compiling the keymap takes a while, which the thread that starts
    // the connection need not wait for.
    void publishLayout();

    void started(Display* display) override;
    void handleEvent(XEvent& event) override;
    std::optional<X11Connection::Clock::time_point> nextDeadline() const override { return m_regrabAt; }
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
    };

    void readModifierMap();
    std::optional<unsigned int> xModifiersOf(quint32 modifiers) const;
    QList<unsigned int> lockVariants() const;
    bool grabOnServer(Grab& grab);
    void ungrabOnServer(Grab& grab);
    bool isRepeatRelease(const XKeyEvent& release);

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
};

} // namespace tovanel
