/*
 * Connects hot key objects to the desktop's grabber through one process-wide registry.
 * Registration takes a number, asks the grabber for the chord and only then stores the handler; a
 * press comes back with that number and is looked up. Nothing here locks, so all calls must stay
 * on one thread.
 */
#include "platform/GlobalHotKey.h"

#include "platform/HotKeyGrabber.h"

#include <QHash>

namespace tovanel {

namespace {

struct Registry {
    HotKeyGrabber* grabber = nullptr;
    quint32 nextId = 1;
    QHash<quint32, std::shared_ptr<GlobalHotKey::Handler>> handlers;
    quint64 lastPressTime = 0;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

void GlobalHotKey::installGrabber(HotKeyGrabber* grabber)
{
    Registry& state = registry();
    state.grabber = grabber;
    if (grabber != nullptr) {
        // The lambda captures nothing and reaches the registry through the static dispatch, so the
        // grabber holds no pointer to a hot key object.
        grabber->setPressedHandler([](quint32 id, quint64 time) { GlobalHotKey::dispatch(id, time); });
    }
}

bool GlobalHotKey::grabberInstalled()
{
    return registry().grabber != nullptr;
}

std::unique_ptr<GlobalHotKey> GlobalHotKey::make(
    quint32 keyCode, quint32 modifiers, Handler handler, KeysAfterPress keys)
{
    Registry& state = registry();
    // The number is used up whatever the outcome, so a late press of a refused chord can never reach a newer one.
    const quint32 id = state.nextId++;
    // A refusal returns before a handler is stored, so the registry holds only chords the grabber
    // accepted.
    if (state.grabber == nullptr || !state.grabber->grab(id, keyCode, modifiers, keys)) {
        return nullptr;
    }
    state.handlers.insert(id, std::make_shared<Handler>(std::move(handler)));
    return std::unique_ptr<GlobalHotKey>(new GlobalHotKey(id));
}

void GlobalHotKey::setKeysWindow(quint64 window)
{
    if (HotKeyGrabber* grabber = registry().grabber) {
        grabber->setKeysWindow(window);
    }
}

void GlobalHotKey::releaseHeldKeys()
{
    const Registry& state = registry();
    if (state.grabber != nullptr) {
        state.grabber->releaseHeldKeys(state.lastPressTime);
    }
}

GlobalHotKey::~GlobalHotKey()
{
    unregister();
}

void GlobalHotKey::unregister()
{
    Registry& state = registry();
    // The handler entry doubles as the mark of a live registration: a second call removes nothing
    // and returns before the grabber is asked to release again.
    if (state.handlers.remove(m_id) == 0) {
        return;
    }
    if (state.grabber != nullptr) {
        state.grabber->release(m_id);
    }
}

void GlobalHotKey::dispatch(quint32 id, quint64 time)
{
    Registry& state = registry();
    // Stored before the handler runs, so that lastPressTime and releaseHeldKeys called inside it
    // refer to this press.
    state.lastPressTime = time;
    // A copy: the handler may unregister its own hot key (a rebind) while it runs.
    const std::shared_ptr<Handler> handler = state.handlers.value(id);
    if (handler && *handler) {
        (*handler)();
    }
}

quint64 GlobalHotKey::lastPressTime()
{
    return registry().lastPressTime;
}

void GlobalHotKey::resetForTesting()
{
    Registry& state = registry();
    // The grabber stays installed and is not asked to release any chord.
    state.handlers.clear();
    state.nextId = 1;
    state.lastPressTime = 0;
}

} // namespace tovanel
