#pragma once

#include "platform/HotKeyGrabber.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace tovanel {

// One live registration of a global hot key. The chord stays taken while the object exists and has not been
// unregistered; destroying it unregisters it.
//
// Registrations are numbered from 1 in each run; a refused registration still uses up its number and numbers are
// never reused. The registry (number to handler) and the dispatch of presses belong to the GUI thread.
class GlobalHotKey {
public:
    using Handler = std::function<void()>;

    // Installs the desktop's grabber for the rest of the run (null removes it; the caller keeps it alive). Its
    // presses are dispatched to the registry. Without a grabber every registration is refused.
    static void installGrabber(HotKeyGrabber* grabber);
    static bool grabberInstalled();

    // Registers the chord (stored key code and modifier mask); nothing when the desktop refuses it. The handler runs
    // on the GUI thread once for each press.
    static std::unique_ptr<GlobalHotKey> make(
        quint32 keyCode, quint32 modifiers, Handler handler, KeysAfterPress keys = KeysAfterPress::flow);
    // The window a press of a chord registered with KeysAfterPress::waitForKeysWindow brings up (0: none).
    static void setKeysWindow(quint64 window);
    // The last press brought no window up (it hid the popup): the keys typed after it go on at once.
    static void releaseHeldKeys();

    ~GlobalHotKey();
    GlobalHotKey(const GlobalHotKey&) = delete;
    GlobalHotKey& operator=(const GlobalHotKey&) = delete;

    quint32 id() const { return m_id; }
    // Gives the chord back at once; later calls, and the destructor, do nothing more.
    void unregister();

    // Runs the handler registered under the id; an id without a registration is ignored. The time is the desktop's
    // time stamp of the press, kept while the handler runs and after it (lastPressTime).
    static void dispatch(quint32 id, quint64 time);
    // The desktop's time stamp of the last dispatched press, 0 before any: a window shown for the press activates
    // with it, which focus-stealing prevention accepts.
    static quint64 lastPressTime();

    // Tests: forget the registry and start the numbering at 1 again.
    static void resetForTesting();

private:
    explicit GlobalHotKey(quint32 id)
        : m_id(id)
    { }

    quint32 m_id;
};

} // namespace tovanel
