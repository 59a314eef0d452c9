// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "XSettingsTestSupport.h"
#include "platform/linux/X11AnimationSetting.h"

#include <X11/Xlib.h>
#include <atomic>
// clang-format on

namespace tovanel {
namespace {

using testing::encodeXSettings;
using testing::hasDisplay;
using testing::waitUntil;
using testing::XSetting;

// A desktop's XSETTINGS manager: owns the screen's settings selection and keeps the settings on its window.
class FakeSettingsManager {
public:
    // Needs a reachable display, since the result of XOpenDisplay is used unchecked; both tests
    // skip on hasDisplay() first. The window is never mapped: it exists to own the selection and
    // carry the property.
    FakeSettingsManager()
        : m_display(XOpenDisplay(nullptr))
    {
        const Window root = DefaultRootWindow(m_display);
        m_window = XCreateSimpleWindow(m_display, root, 0, 0, 1, 1, 0, 0, 0);
        m_selection = XInternAtom(m_display, "_XSETTINGS_S0", False);
        m_settings = XInternAtom(m_display, "_XSETTINGS_SETTINGS", False);
    }
    ~FakeSettingsManager()
    {
        quit();
        XCloseDisplay(m_display);
    }

    // Works before start() too: the property sits on the window whether or not the selection is
    // owned, so a test can have the value in place before anyone looks for a manager.
    void publish(qint32 enableAnimations)
    {
        // The string entry makes a reader step over a setting of another type and length to find
        // the integer.
        const QByteArray data = encodeXSettings({{XSetting::String, "Net/ThemeName", 0, "Adwaita"},
            {XSetting::Integer, "Gtk/EnableAnimations", enableAnimations, {}}});
        XChangeProperty(m_display, m_window, m_settings, m_settings, 8, PropModeReplace,
            reinterpret_cast<const unsigned char*>(data.constData()), static_cast<int>(data.size()));
        // Xlib buffers requests, and nothing else here would flush them while the test waits on
        // the other connection.
        XSync(m_display, False);
    }

    // Takes the selection and announces itself, as a manager that starts does.
    void start()
    {
        const Window root = DefaultRootWindow(m_display);
        // Ownership comes before the announcement, so a client that reacts to the message by
        // asking for the owner finds this window.
        XSetSelectionOwner(m_display, m_selection, m_window, CurrentTime);
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = root;
        event.xclient.message_type = XInternAtom(m_display, "MANAGER", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = static_cast<long>(m_selection);
        event.xclient.data.l[2] = static_cast<long>(m_window);
        XSendEvent(m_display, root, False, StructureNotifyMask, &event);
        XSync(m_display, False);
    }

    void quit()
    {
        if (m_window == None)
            return;
        // The server drops a selection whose owner window is destroyed, so this also gives up the
        // manager's role.
        XDestroyWindow(m_display, m_window);
        XSync(m_display, False);
        // Makes a second call do nothing: the destructor calls quit() again after a test already
        // has.
        m_window = None;
    }

private:
    Display* m_display;
    Window m_window = None;
    Atom m_selection = None;
    Atom m_settings = None;
};

TEST(X11AnimationSetting, FollowsTheSettingsManagerAndStaysOnWithoutOne)
{
    if (!hasDisplay())
        GTEST_SKIP() << "no X display";
    FakeSettingsManager manager;
    manager.publish(0);

    X11AnimationSetting setting;
    ASSERT_TRUE(setting.isConnected());
    // Each change is told, from the connection's thread.
    std::atomic<int> told {0};
    setting.observe([&told] { told.fetch_add(1); });
    manager.start();
    EXPECT_TRUE(waitUntil([&] { return !setting.animationsEnabled(); }));
    // Waited for apart from the value, as the observer runs on another thread and may finish
    // later.
    EXPECT_TRUE(waitUntil([&] { return told.load() == 1; }));

    manager.publish(1);
    EXPECT_TRUE(waitUntil([&] { return setting.animationsEnabled(); }));
    EXPECT_TRUE(waitUntil([&] { return told.load() == 2; }));
    manager.publish(0);
    EXPECT_TRUE(waitUntil([&] { return !setting.animationsEnabled(); }));

    // The manager quits: animations are on again.
    manager.quit();
    EXPECT_TRUE(waitUntil([&] { return setting.animationsEnabled(); }));
    // Off, on, off, then on again by quitting: four changes, four calls.
    EXPECT_TRUE(waitUntil([&] { return told.load() == 4; }));
    // The observer holds a reference to told, which is destroyed before setting is.
    setting.observe({});
}

TEST(X11AnimationSetting, AManagerRunningAtStartIsReadAtOnce)
{
    if (!hasDisplay())
        GTEST_SKIP() << "no X display";
    FakeSettingsManager manager;
    manager.publish(0);
    manager.start();
    X11AnimationSetting setting;
    // Checked without waiting: the constructor itself must have read the 0.
    EXPECT_FALSE(setting.animationsEnabled());
}

} // namespace
} // namespace tovanel
