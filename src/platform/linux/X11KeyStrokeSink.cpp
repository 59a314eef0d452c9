/*
 * Types key strokes as fake XTest events on the connection's own thread. post() checks the
 * connection and translates the stored key code on the caller's thread, then queues the worker's
 * type(), which releases held modifiers and sends the stroke. The two sides share the worker's
 * atomic XTest flag: started() sets it, and post() refuses strokes until it is true.
 */
#include "platform/linux/X11KeyStrokeSink.h"

#include "platform/Log.h"
#include "platform/linux/MacKeyCodeTable.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11ErrorTrap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace tovanel {

namespace {

log::Logger pasteLogger()
{
    return log::Logger(QStringLiteral("paste"));
}

// The evdev key codes of the left Control and Shift keys, for a keyboard map that has no such keysym.
constexpr quint32 kEvdevControlL = 37;
constexpr quint32 kEvdevShiftL = 50;

} // namespace

// Runs on the connection's thread: every method there, except `hasXTest`.
class X11KeyStrokeWorker final : public X11Connection::Client {
public:
    void started(Display* display) override
    {
        m_display = display;
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        m_xtest = XTestQueryExtension(display, &event, &error, &major, &minor) != 0;
        if (!m_xtest) {
            pasteLogger().error(QStringLiteral("no XTest extension: pasting cannot type the paste keys"));
            return;
        }
        // Our own fake events must not be held back while another client grabs the server.
        XTestGrabControl(display, True);
    }
    void handleEvent(XEvent&) override { }
    std::optional<X11Connection::Clock::time_point> nextDeadline() const override { return std::nullopt; }
    void handleDeadline(X11Connection::Clock::time_point) override { }
    void stopping() override { }

    bool hasXTest() const { return m_xtest.load(); }

    // Takes an X key code, already translated by post(), and a bit mask of StrokeModifier values.
    // Control comes before Shift in the list when both are set.
    void type(quint32 keyCode, quint8 modifiers)
    {
        QList<quint32> strokeModifiers;
        if (modifiers & static_cast<quint8>(StrokeModifier::Control)) {
            strokeModifiers.append(keyCodeOf(XK_Control_L, kEvdevControlL));
        }
        if (modifiers & static_cast<quint8>(StrokeModifier::Shift)) {
            strokeModifiers.append(keyCodeOf(XK_Shift_L, kEvdevShiftL));
        }
        // Set before the first request, because Xlib's default handler ends the process on an X
        // error.
        X11ErrorTrap trap(m_display);
        // The held modifiers are read once, before the first fake event goes out, so the list
        // describes the keyboard as it was before this stroke changed it.
        for (const FakeKeyEvent& event : keyStrokeEvents(heldModifiers(), strokeModifiers, keyCode)) {
            XTestFakeKeyEvent(m_display, event.keyCode, event.down ? True : False, CurrentTime);
        }
        XFlush(m_display);
        if (trap.failed()) {
            pasteLogger().failed(QStringLiteral("Typing the paste keys"),
                QStringLiteral("X error %1").arg(static_cast<int>(trap.errorCode())));
        }
    }

private:
    // XKeysymToKeycode gives 0 when no key carries the symbol, and 0 is not a valid key code, so
    // the fallback takes its place.
    quint32 keyCodeOf(KeySym symbol, quint32 fallback)
    {
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        return code != 0 ? code : fallback;
    }

    // The modifier keys that are down right now, each once, in the modifier map's order.
    QList<quint32> heldModifiers()
    {
        char keys[32] = {};
        XQueryKeymap(m_display, keys);
        QList<quint32> held;
        XModifierKeymap* map = XGetModifierMapping(m_display);
        if (map == nullptr) {
            // Without a map nothing counts as held, and the stroke is typed with no releases
            // before it.
            return held;
        }
        // The map is eight rows, one for each modifier, of max_keypermod slots; unused slots hold
        // 0.
        for (int index = 0; index < 8 * map->max_keypermod; ++index) {
            const KeyCode code = map->modifiermap[index];
            // The key state is one bit per key code: code 50 is bit 2 of byte 6. A key listed
            // under several modifiers is added once.
            if (code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0 && !held.contains(code)) {
                held.append(code);
            }
        }
        XFreeModifiermap(map);
        return held;
    }

    Display* m_display = nullptr;
    std::atomic<bool> m_xtest {false};
};

X11KeyStrokeSink::X11KeyStrokeSink(QByteArray displayName)
    : m_worker(std::make_unique<X11KeyStrokeWorker>())
    , m_connection(std::make_unique<X11Connection>(displayName, QStringLiteral("tovanel-keys")))
{
    if (!m_connection->isOpen()) {
        pasteLogger().error(QStringLiteral("no X display: pasting cannot type the paste keys"));
        // The worker is never started here, so its XTest flag stays false and post() returns
        // false.
        return;
    }
    m_connection->start(m_worker.get());
}

X11KeyStrokeSink::~X11KeyStrokeSink()
{
    m_connection->stop();
}

bool X11KeyStrokeSink::isConnected() const
{
    return m_connection->isOpen() && !m_connection->lost();
}

void X11KeyStrokeSink::closeConnection()
{
    m_connection->stop();
}

bool X11KeyStrokeSink::canPost() const
{
    return isConnected() && m_worker->hasXTest();
}

bool X11KeyStrokeSink::post(const KeyStroke& stroke)
{
    if (!canPost()) {
        return false;
    }
    const std::optional<quint32> keyCode = MacKeyCodeTable::xKeyCode(stroke.keyCode);
    if (!keyCode) {
        return false;
    }
    // The task carries copies of the code and modifiers, so the caller's stroke may go away before
    // it runs.
    m_connection->post(
        [worker = m_worker.get(), code = *keyCode, modifiers = stroke.modifiers] { worker->type(code, modifiers); });
    // True means the stroke was queued; an X error while typing it is only logged.
    return true;
}

} // namespace tovanel
