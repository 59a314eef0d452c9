#include "platform/linux/X11OutsideClickMonitor.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11ErrorTrap.h"
#include "platform/linux/X11WindowProperties.h"

#include <QMetaObject>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <optional>
#include <unistd.h>

namespace tovanel {

namespace {

// A window manager's frame and the window it holds: a few levels down from the root are enough.
constexpr int kOwnWindowDepth = 4;

} // namespace

// Runs on the connection's thread: every method there.
class X11RawClickWorker final : public X11Connection::Client {
public:
    explicit X11RawClickWorker(std::function<void(QPoint)> pressed)
        : m_pressed(std::move(pressed))
    { }

    void started(Display* display) override
    {
        m_display = display;
        m_pidAtom = XInternAtom(display, "_NET_WM_PID", False);
        int event = 0;
        int error = 0;
        int major = 2;
        int minor = 0;
        if (!XQueryExtension(display, "XInputExtension", &m_opcode, &event, &error)
            || XIQueryVersion(display, &major, &minor) != Success) {
            m_opcode = -1;
            log::Logger(QStringLiteral("dismiss"))
                .error(QStringLiteral("no XInput2: clicks outside the popup are noticed only when focus moves"));
        }
    }

    void arm(bool armed)
    {
        if (m_opcode < 0 || armed == m_armed) {
            return;
        }
        m_armed = armed;
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        if (armed) {
            XISetMask(bits, XI_RawButtonPress);
        }
        XIEventMask mask {XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
        X11ErrorTrap trap(m_display);
        XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
        trap.failed();
    }

    void handleEvent(XEvent& event) override
    {
        if (event.xcookie.type != GenericEvent || event.xcookie.extension != m_opcode) {
            return;
        }
        if (!XGetEventData(m_display, &event.xcookie)) {
            return;
        }
        const bool press = event.xcookie.evtype == XI_RawButtonPress;
        XFreeEventData(m_display, &event.xcookie);
        if (!press || !m_armed) {
            return;
        }
        const std::optional<PointerAt> pointer = pointerAt(DefaultRootWindow(m_display));
        if (!pointer) {
            return;
        }
        if (overOwnWindow(pointer->child)) {
            if (diagnosticsEnabled()) {
                log::Logger(QStringLiteral("dismiss"))
                    .debug(QStringLiteral("press at %1,%2 over a window of ours")
                               .arg(pointer->root.x())
                               .arg(pointer->root.y()));
            }
            return;
        }
        m_pressed(pointer->root);
    }

    std::optional<X11Connection::Clock::time_point> nextDeadline() const override { return std::nullopt; }
    void handleDeadline(X11Connection::Clock::time_point) override { }
    void stopping() override { arm(false); }

private:
    struct PointerAt {
        QPoint root;
        Window child = 0; // the child of the asked window that holds the pointer, or none
    };

    std::optional<PointerAt> pointerAt(Window window) const
    {
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int windowX = 0;
        int windowY = 0;
        unsigned int state = 0;
        if (!XQueryPointer(m_display, window, &root, &child, &rootX, &rootY, &windowX, &windowY, &state)) {
            return std::nullopt;
        }
        return PointerAt {QPoint(rootX, rootY), child};
    }

    // Whether the pointer rests on a window of this process, as the server has it now: from the top-level window
    // under the pointer down through a window manager's frame, the first window that names its process decides. The
    // GUI thread's idea of where its windows are lags behind the window manager, and a menu of ours may reach past
    // the panel; neither is an outside press.
    bool overOwnWindow(Window window)
    {
        X11ErrorTrap trap(m_display);
        for (int depth = 0; depth < kOwnWindowDepth && window != 0; ++depth) {
            if (const std::optional<unsigned long> pid = x11_properties::first32(m_display, window, m_pidAtom)) {
                return *pid == static_cast<unsigned long>(getpid());
            }
            const std::optional<PointerAt> pointer = pointerAt(window);
            if (!pointer) {
                return false;
            }
            window = pointer->child;
        }
        return false;
    }

    std::function<void(QPoint)> m_pressed;
    Display* m_display = nullptr;
    Atom m_pidAtom = 0;
    int m_opcode = -1;
    bool m_armed = false;
};

X11OutsideClickMonitor::X11OutsideClickMonitor(QByteArray displayName, QObject* parent)
    : QObject(parent)
{
    m_worker = std::make_unique<X11RawClickWorker>([this](QPoint position) {
        QMetaObject::invokeMethod(
            this,
            [this, position] {
                if (m_clicked) {
                    m_clicked(position);
                }
            },
            Qt::QueuedConnection);
    });
    m_connection = std::make_unique<X11Connection>(displayName, QStringLiteral("tovanel-clicks"));
    if (m_connection->isOpen()) {
        m_connection->start(m_worker.get());
    }
}

X11OutsideClickMonitor::~X11OutsideClickMonitor()
{
    m_connection->stop();
}

bool X11OutsideClickMonitor::isConnected() const
{
    return m_connection->isOpen() && !m_connection->lost();
}

void X11OutsideClickMonitor::closeConnection()
{
    m_connection->stop();
}

void X11OutsideClickMonitor::setArmed(bool armed)
{
    if (!m_connection->isOpen()) {
        return;
    }
    X11RawClickWorker* worker = m_worker.get();
    m_connection->post([worker, armed] { worker->arm(armed); });
}

} // namespace tovanel
