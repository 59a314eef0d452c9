#include "platform/linux/X11AnimationSetting.h"

#include "platform/Log.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11ErrorTrap.h"
#include "platform/linux/X11SelectionReader.h"
#include "platform/linux/XSettingsData.h"

#include <atomic>
#include <mutex>

namespace tovanel {

namespace {
constexpr QByteArrayView kEnableAnimations = "Gtk/EnableAnimations";
} // namespace

// The last value read, and who hears of a change; shared by the asking threads and the connection's.
struct X11AnimationSetting::State {
    std::atomic<bool> enabled {true};
    std::mutex mutex;
    std::function<void()> changed;

    void store(bool value)
    {
        if (enabled.exchange(value, std::memory_order_relaxed) == value)
            return;
        std::function<void()> observer;
        {
            const std::lock_guard lock(mutex);
            observer = changed;
        }
        if (observer)
            observer();
    }
};

// Follows the XSETTINGS manager of the default screen: a new manager announces itself with a MANAGER client message
// on the root window, the settings live in a property of the manager's selection window, and that window goes away
// with its manager. Every method runs on the connection's thread.
class X11AnimationSetting::Watcher final : public X11Connection::Client {
public:
    explicit Watcher(std::shared_ptr<State> state)
        : m_state(std::move(state))
    { }

    void started(Display* display) override
    {
        m_display = display;
        m_root = DefaultRootWindow(display);
        const QByteArray selection = "_XSETTINGS_S" + QByteArray::number(DefaultScreen(display));
        m_selection = XInternAtom(display, selection.constData(), False);
        m_settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
        m_manager = XInternAtom(display, "MANAGER", False);
        XSelectInput(display, m_root, StructureNotifyMask);
        findManager();
    }

    void handleEvent(XEvent& event) override
    {
        if (event.type == ClientMessage && event.xclient.window == m_root && event.xclient.message_type == m_manager
            && static_cast<Atom>(event.xclient.data.l[1]) == m_selection) {
            findManager();
        } else if (event.type == DestroyNotify && m_owner != None && event.xdestroywindow.window == m_owner) {
            findManager();
        } else if (event.type == PropertyNotify && m_owner != None && event.xproperty.window == m_owner
            && event.xproperty.atom == m_settings) {
            readSettings();
        }
    }

    std::optional<X11Connection::Clock::time_point> nextDeadline() const override { return std::nullopt; }
    void handleDeadline(X11Connection::Clock::time_point) override { }
    void stopping() override { }

private:
    void findManager()
    {
        m_owner = XGetSelectionOwner(m_display, m_selection);
        if (m_owner != None) {
            // The manager may be gone by now; then its window's events never come, and there is no manager.
            X11ErrorTrap trap(m_display);
            XSelectInput(m_display, m_owner, StructureNotifyMask | PropertyChangeMask);
            if (trap.failed())
                m_owner = None;
        }
        readSettings();
    }

    void readSettings()
    {
        std::optional<qint32> value;
        if (m_owner != None) {
            X11ErrorTrap trap(m_display);
            const auto property = X11SelectionReader::takeProperty(m_display, m_owner, m_settings, false);
            if (!trap.failed() && property && property->format == 8)
                value = xsettings::integer(property->data, kEnableAnimations);
        }
        m_state->store(!value || *value != 0);
    }

    std::shared_ptr<State> m_state;
    Display* m_display = nullptr;
    Window m_root = None;
    Window m_owner = None;
    Atom m_selection = None;
    Atom m_settings = None;
    Atom m_manager = None;
};

X11AnimationSetting::X11AnimationSetting(const QByteArray& displayName)
    : m_state(std::make_shared<State>())
    , m_watcher(std::make_unique<Watcher>(m_state))
    , m_connection(std::make_unique<X11Connection>(displayName, QStringLiteral("tovanel-xsettings")))
{
    if (!m_connection->isOpen()) {
        log::Logger(QStringLiteral("workspace"))
            .error(QStringLiteral("no X display: animations follow no desktop setting"));
        return;
    }
    m_connection->start(m_watcher.get());
}

X11AnimationSetting::~X11AnimationSetting()
{
    m_connection->stop();
}

bool X11AnimationSetting::animationsEnabled() const
{
    return m_state->enabled.load(std::memory_order_relaxed);
}

void X11AnimationSetting::observe(std::function<void()> changed)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->changed = std::move(changed);
}

bool X11AnimationSetting::isConnected() const
{
    return m_connection->isOpen();
}

} // namespace tovanel
