// Every case starts with no key and no mouse button held on the test desktop. The cases of a shard share one X
// server, which keeps a key down until it sees the key's release: a release that went to a window instead of the
// server (xdotool sends a chained "key" to the window it found, and when that window goes away on the press the
// release follows it) leaves the key down for good, and every later press of it reads as a repeat, which the popup
// ignores. A held key or button is let go here before the next case, and named, so that the case that left it can be
// found.

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace tovanel::e2e {
namespace {

class InputReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr)
            return;
        std::string released;
        char keys[32] = {};
        XQueryKeymap(display, keys);
        for (int code = 8; code < 256; ++code) {
            if ((keys[code / 8] & (1 << (code % 8))) == 0)
                continue;
            XTestFakeKeyEvent(display, static_cast<unsigned>(code), False, CurrentTime);
            const char* name = XKeysymToString(XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, 0));
            released += std::string(released.empty() ? "" : ", ") + (name ? name : std::to_string(code));
        }
        Window root = 0;
        Window child = 0;
        int x = 0;
        int y = 0;
        unsigned mask = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &x, &y, &mask);
        for (unsigned button = 1; button <= 5; ++button) {
            if ((mask & (Button1Mask << (button - 1))) == 0)
                continue;
            XTestFakeButtonEvent(display, button, False, CurrentTime);
            released += std::string(released.empty() ? "" : ", ") + "button " + std::to_string(button);
        }
        XSync(display, False);
        XCloseDisplay(display);
        if (!released.empty())
            std::printf("[ input    ] released before %s.%s, left held by an earlier case: %s\n",
                test.test_suite_name(), test.name(), released.c_str());
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new InputReset);
    return true;
}();

} // namespace
} // namespace tovanel::e2e
