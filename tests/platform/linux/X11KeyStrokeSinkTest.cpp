// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11KeyStrokeSink.h"

#include <QList>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <thread>
// clang-format on

namespace tovanel {
namespace {

struct SeenKey {
    unsigned int keyCode = 0;
    bool down = false;
    unsigned int state = 0; // the modifiers held when the key moved
    bool operator==(const SeenKey&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeenKey& key)
{
    return out << key.keyCode << (key.down ? " down" : " up") << " state " << key.state;
}

// A window of another application that holds the keyboard and writes down every key it receives.
class KeyboardWindow {
public:
    KeyboardWindow()
        : m_display(XOpenDisplay(nullptr))
    {
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 50, 50, 0, 0, 0);
        XSelectInput(m_display, m_window, KeyPressMask | KeyReleaseMask);
        XMapRaised(m_display, m_window);
        XSync(m_display, False);
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (XGrabKeyboard(m_display, m_window, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess) {
                m_grabbed = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        XSync(m_display, False);
    }
    ~KeyboardWindow()
    {
        XUngrabKeyboard(m_display, CurrentTime);
        XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }

    bool grabbed() const { return m_grabbed; }
    KeyCode code(const char* name) { return XKeysymToKeycode(m_display, XStringToKeysym(name)); }
    // The user's own keyboard.
    void press(const char* name, bool down)
    {
        XTestFakeKeyEvent(m_display, code(name), down ? True : False, CurrentTime);
        XSync(m_display, False);
    }

    // The keys received until `count` have come or two seconds have passed.
    QList<SeenKey> receive(qsizetype count)
    {
        QList<SeenKey> seen;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (seen.size() < count && std::chrono::steady_clock::now() < end) {
            while (XPending(m_display) > 0 && seen.size() < count) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == KeyPress || event.type == KeyRelease) {
                    seen.append({event.xkey.keycode, event.type == KeyPress, event.xkey.state});
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return seen;
    }

private:
    Display* m_display;
    Window m_window = 0;
    bool m_grabbed = false;
};

TEST(X11KeyStrokeSinkTest, TypesVByPositionWithItsModifiersAfterReleasingHeldOnes)
{
    if (!testing::hasDisplay()) {
        GTEST_SKIP() << "no X display";
    }
    X11KeyStrokeSink sink;
    ASSERT_TRUE(sink.canPost());
    KeyboardWindow window;
    ASSERT_TRUE(window.grabbed());
    const unsigned int ctrl = window.code("Control_L");
    const unsigned int shift = window.code("Shift_L");
    constexpr unsigned int v = 55; // evdev KEY_V + 8, whatever the layout has there

    const quint8 ctrlShift = static_cast<quint8>(StrokeModifier::Control) | static_cast<quint8>(StrokeModifier::Shift);
    ASSERT_TRUE(sink.post(KeyStroke {9, ctrlShift}));
    const QList<SeenKey> terminal {{ctrl, true, 0}, {shift, true, ControlMask}, {v, true, ControlMask | ShiftMask},
        {v, false, ControlMask | ShiftMask}, {shift, false, ControlMask | ShiftMask}, {ctrl, false, ControlMask}};
    EXPECT_EQ(window.receive(6), terminal);

    // The user still holds Control (the chord Ctrl+1): it is released before the stroke's own Control goes down.
    window.press("Control_L", true);
    ASSERT_EQ(window.receive(1), (QList<SeenKey> {{ctrl, true, 0}}));
    ASSERT_TRUE(sink.post(KeyStroke {9, static_cast<quint8>(StrokeModifier::Control)}));
    const QList<SeenKey> held {{ctrl, false, ControlMask}, {ctrl, true, 0}, {v, true, ControlMask},
        {v, false, ControlMask}, {ctrl, false, ControlMask}};
    EXPECT_EQ(window.receive(5), held);
    EXPECT_TRUE(window.receive(1).isEmpty());

    // A key with no place on the keyboard is not typed at all.
    EXPECT_FALSE(sink.post(KeyStroke {0xFFFF, 0}));
}

} // namespace
} // namespace tovanel
