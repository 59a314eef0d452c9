// gui-stall: pings a window of a running program every few milliseconds, as a window manager does to tell a hung
// program from a busy one, and tells how long the longest answer took, phase by phase:
//
//   gui-stall --pid PID [--interval-ms 20]
//
// It pings the first window of the process that takes _NET_WM_PING (waiting up to 30 s for one). Each line read on
// standard input ends a phase: "<line>: longest <ms> ms, <answered> of <sent> pings answered" is written and the next
// phase begins. The end of the input ends the last phase without a line.

#include "E2eWindowPinger.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

bool hasPing(Display* display, Window window, Atom ping)
{
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0)
        return false;
    bool found = false;
    for (int index = 0; index < count; ++index)
        found = found || protocols[index] == ping;
    XFree(protocols);
    return found;
}

std::optional<long> pidOf(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data)
            != Success
        || data == nullptr)
        return std::nullopt;
    std::optional<long> pid;
    if (type == XA_CARDINAL && format == 32 && items == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
    return pid;
}

// The first window under `parent` (three levels down: frames of the window manager hold the program's windows) of
// the process that takes pings.
std::optional<Window> findWindow(Display* display, Window parent, long pid, int depth)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0)
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned index = 0; index < count && !found; ++index) {
        if (pidOf(display, children[index], pidAtom) == pid && hasPing(display, children[index], ping))
            found = children[index];
        else if (depth > 1)
            found = findWindow(display, children[index], pid, depth - 1);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    long pid = 0;
    int intervalMs = 20;
    for (int index = 1; index + 1 < argc; index += 2) {
        if (std::strcmp(argv[index], "--pid") == 0)
            pid = std::atol(argv[index + 1]);
        else if (std::strcmp(argv[index], "--interval-ms") == 0)
            intervalMs = std::atoi(argv[index + 1]);
    }
    if (pid <= 0) {
        std::fprintf(stderr, "usage: gui-stall --pid PID [--interval-ms 20]\n");
        return 2;
    }
    // A window that goes away while it is pinged (the program quit) ends the figures, not the tool.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "gui-stall: no display\n");
        return 2;
    }
    std::optional<Window> window;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!window && std::chrono::steady_clock::now() < deadline) {
        window = findWindow(display, DefaultRootWindow(display), pid, 3);
        if (!window)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XCloseDisplay(display);
    if (!window) {
        std::fprintf(stderr, "gui-stall: no window of process %ld takes pings\n", pid);
        return 1;
    }
    auto pinger = std::make_unique<tovanel::e2e::WindowPinger>(*window, intervalMs);
    std::string line;
    while (std::getline(std::cin, line)) {
        const tovanel::e2e::WindowPinger::Tally tally = pinger->stop(10000);
        pinger = std::make_unique<tovanel::e2e::WindowPinger>(*window, intervalMs);
        std::printf("%s: longest %lld ms, %lld of %lld pings answered\n", line.c_str(),
            static_cast<long long>(tally.longestWaitMs), static_cast<long long>(tally.answered),
            static_cast<long long>(tally.sent));
        std::fflush(stdout);
    }
    return 0;
}
