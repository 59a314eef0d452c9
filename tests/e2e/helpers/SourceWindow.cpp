// e2e-source-window: a stand-in for another application on the test desktop. It maps one window with a chosen
// identity (WM_CLASS, _GTK_APPLICATION_ID, _NET_WM_PID), makes it the active window on request, and can own the
// CLIPBOARD selection with any set of targets, which xclip cannot (it serves one target at a time).
//
//   e2e-source-window --class CLASS [--app-id ID] [--title TITLE]
//
// It prints "window <id>" once the window is mapped, then reads commands from stdin, one a line, and answers each on
// stdout:
//   activate                       -> "active" once _NET_ACTIVE_WINDOW names the window, else "error ..."
//   target <name> <base64 bytes>   -> (no answer) adds a target to the next offer
//   offer                          -> "owned" once the selection is ours with the targets added since the last offer
//   burst <count> <ms> <prefix>    -> makes count copies of the text "<prefix> <number>" (UTF8_STRING, numbered from
//                                     0, three digits), each owned and served for ms milliseconds until the next
//                                     takes its place; "burst <copies owned>" at the end
//   quit                           -> exits

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Turns base64 into bytes by gathering six bits per character and taking a byte as soon as eight
// are there. "TWE=" gives 19, 22 and 4: after the second character 12 bits are held and 1238 >> 4
// is 77 ('M'), after the third the low byte of 79236 >> 2 is 97 ('a'). The "=" is skipped and the
// two bits left over are dropped.
std::string decodeBase64(const std::string& text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (const char c : text) {
        const size_t index = alphabet.find(c);
        if (index == std::string::npos) {
            continue; // padding and anything else
        }
        // Bytes already taken stay in the high bits and are shifted out in time. That is harmless,
        // since the type is unsigned and at most the low 12 bits still count.
        value = (value << 6) | static_cast<unsigned>(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((value >> bits) & 0xFF));
        }
    }
    return out;
}

// The flush matters: stdout on a pipe is buffered in blocks, so without it a reader waiting for
// the answer would not get the line.
void reply(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Takes the place of Xlib's default handler, which ends the process on an error such as BadWindow.
// Failed requests therefore pass silently, which is why ownership is read back from the server
// after each claim.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // a requestor may vanish before we answer it
}

// Holds the window and the selection it serves. New targets gather in pending while offered is
// what requestors get, so adding targets does not disturb the copy being served. All of it runs on
// one thread: requests are answered only inside serveFor, so longer waits go through it.
struct Source {
    Display* display = nullptr;
    Window window = None;
    Atom clipboard = None, targets = None, timestamp = None, activeWindow = None, stamp = None, utf8 = None;
    std::vector<std::pair<Atom, std::string>> pending;
    std::vector<std::pair<Atom, std::string>> offered;
    // Server time of the latest claim. It is the answer to TIMESTAMP and the lower bound for the
    // time of a request.
    Time ownedSince = CurrentTime;

    // Gets the X server's own clock, since a selection should be claimed with a real server time
    // and not CurrentTime. A property change on our window comes back as an event carrying that
    // time. The window must have PropertyChangeMask selected, or the loop never ends.
    Time serverTime()
    {
        // Appending zero items leaves the property's contents as they are but still raises the
        // event.
        XChangeProperty(display, window, stamp, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
        XFlush(display);
        XEvent event;
        for (;;) {
            // Takes only property events of this window out of the queue. Selection requests that
            // arrive meanwhile stay queued for serveFor, and changes of other properties, such as
            // those set at startup, are passed over.
            XWindowEvent(display, window, PropertyChangeMask, &event);
            if (event.xproperty.atom == stamp) {
                return event.xproperty.time;
            }
        }
    }

    // Reads the root window's property afresh on each call. Gives None when the property is
    // missing, has another type or cannot be read, which never equals our window.
    Window currentActive()
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window result = None;
        if (XGetWindowProperty(display, DefaultRootWindow(display), activeWindow, 0, 1, False, XA_WINDOW, &type,
                &format, &count, &after, &data)
                == Success
            && data != nullptr) {
            // Xlib hands over format 32 items as longs, even where a long has 64 bits, so the data
            // is read as unsigned long and not as a 32-bit integer.
            if (count == 1 && format == 32) {
                result = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
            }
            XFree(data);
        }
        return result;
    }

    // Asks the window manager through a client message to the root window. The two substructure
    // masks are what make it reach the window manager. Nothing here tells whether the request was
    // granted; activate finds out by reading the property.
    void requestActivation()
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = activeWindow;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // from a pager: window managers do not refuse it as focus stealing
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(
            display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XRaiseWindow(display, window);
        XFlush(display);
    }

    // Looks at the active window about every 10 ms and repeats the request every 250 ms, for at
    // most 10 seconds. The check comes before the request, so a window that is already active is
    // answered at once without asking the window manager.
    void activate()
    {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        auto nextRequest = Clock::now();
        while (Clock::now() < deadline) {
            if (currentActive() == window) {
                reply("active");
                return;
            }
            if (Clock::now() >= nextRequest) {
                requestActivation();
                nextRequest = Clock::now() + std::chrono::milliseconds(250);
            }
            // Serves as the pause between two looks and keeps clipboard requests answered
            // meanwhile.
            serveFor(10);
        }
        reply("error not-active");
    }

    // Replaces the served targets, then claims the selection. The contents and the time are set
    // before the claim, so the first request after it already finds the new copy. With no targets
    // added the selection is still claimed, but answer refuses each request.
    void offer()
    {
        offered = std::move(pending);
        // A moved-from vector is valid but its contents are unspecified, so it is emptied
        // explicitly before new targets are added.
        pending.clear();
        ownedSince = serverTime();
        XSetSelectionOwner(display, clipboard, window, ownedSince);
        XFlush(display);
        // The server ignores a claim with an outdated time without reporting an error, so asking
        // for the owner is the way to know.
        reply(XGetSelectionOwner(display, clipboard) == window ? "owned" : "error not-owned");
    }

    // Makes the copies one after another, each replacing the whole offer. "burst 3 50 clip" serves
    // "clip 000", "clip 001" and "clip 002" for about 50 ms each and then answers "burst 3".
    // Targets still waiting in pending are lost. The last copy stays on offer after the answer.
    void burst(int count, int milliseconds, const std::string& prefix)
    {
        int owned = 0;
        for (int index = 0; index < count; ++index) {
            char number[16];
            std::snprintf(number, sizeof number, "%03d", index);
            pending = {{utf8, prefix + " " + number}};
            offered = std::move(pending);
            pending.clear();
            ownedSince = serverTime();
            XSetSelectionOwner(display, clipboard, window, ownedSince);
            XFlush(display);
            // Counts ownership right after the claim; a copy taken over by another client during
            // its wait still counts.
            owned += XGetSelectionOwner(display, clipboard) == window ? 1 : 0;
            serveFor(milliseconds);
        }
        reply("burst " + std::to_string(owned));
    }

    // Answers one request in two steps: the data goes into a property on the requestor's window,
    // then a notice names that property. The notice starts with None, which means refusal, and
    // gets the property only where data was written, so the requestor hears back either way.
    void answer(const XSelectionRequestEvent& request)
    {
        XSelectionEvent notice {};
        notice.type = SelectionNotify;
        notice.requestor = request.requestor;
        notice.selection = request.selection;
        notice.target = request.target;
        notice.time = request.time;
        notice.property = None;
        // Old clients may leave the property as None; by convention the target's name then serves
        // as the property.
        const Atom property = request.property != None ? request.property : request.target;
        // A request older than our claim was meant for the previous owner and is refused: with
        // ownedSince at 5000, a time of 4990 fails and 5000 passes. CurrentTime carries no time to
        // compare and is accepted.
        const bool current = request.selection == clipboard && !offered.empty()
            && (request.time == CurrentTime || request.time >= ownedSince);
        if (current && request.target == targets) {
            // Format 32 data must be passed as an array of longs. TARGETS and TIMESTAMP are added
            // here because offered holds only the data targets; a single UTF8_STRING copy
            // therefore lists three atoms.
            std::vector<unsigned long> list {targets, timestamp};
            for (const auto& [target, bytes] : offered) {
                list.push_back(target);
            }
            XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(list.data()), static_cast<int>(list.size()));
            notice.property = property;
        } else if (current && request.target == timestamp) {
            const unsigned long time = ownedSince;
            XChangeProperty(display, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(&time), 1);
            notice.property = property;
        } else if (current) {
            // The first match wins if a target was added twice. Without a match the property stays
            // None and the request is refused.
            for (const auto& [target, bytes] : offered) {
                if (target == request.target) {
                    XChangeProperty(display, request.requestor, property, target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
                    notice.property = property;
                    break;
                }
            }
        }
        XEvent event {};
        event.xselection = notice;
        // Sent after the property is written, because the requestor reads it as soon as the notice
        // arrives. With an empty event mask the event goes to the client that created the window.
        XSendEvent(display, request.requestor, False, NoEventMask, &event);
        XFlush(display);
    }

    // Answers X events for up to the given time.
    void serveFor(int milliseconds)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
        do {
            // Xlib may already have read events into its own queue, where poll on the socket would
            // not see them, so the queue is drained before each wait. As this comes first,
            // serveFor(0) still handles what is there.
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == SelectionRequest) {
                    answer(event.xselectionrequest);
                } else if (event.type == SelectionClear) {
                    // Another client owns the selection now; with nothing offered, answer refuses
                    // late requests.
                    offered.clear();
                }
            }
            // Rounded up, so that 0.4 ms left waits 1 ms and does not end the wait early as 0
            // would.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) {
                break;
            }
            pollfd descriptor {ConnectionNumber(display), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(left));
        } while (Clock::now() < end);
    }
};

} // namespace

// Sets the window up, waits until it is mapped, then alternates between X events and commands from
// stdin. Commands run one at a time, and a long one such as burst holds back the next line until
// it is done.
int main(int argc, char** argv)
{
    std::string windowClass = "E2eSource";
    std::string appId;
    std::string title = "e2e source";
    // Options are read in pairs: an unknown name is skipped with its value, and a last option
    // without a value is ignored.
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string option = argv[index];
        if (option == "--class") {
            windowClass = argv[index + 1];
        } else if (option == "--app-id") {
            appId = argv[index + 1];
        } else if (option == "--title") {
            title = argv[index + 1];
        }
    }

    Source source;
    source.display = XOpenDisplay(nullptr);
    if (source.display == nullptr) {
        reply("error no-display");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    Display* display = source.display;
    source.clipboard = XInternAtom(display, "CLIPBOARD", False);
    source.targets = XInternAtom(display, "TARGETS", False);
    source.timestamp = XInternAtom(display, "TIMESTAMP", False);
    source.activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    source.stamp = XInternAtom(display, "E2E_SOURCE_STAMP", False);
    source.utf8 = XInternAtom(display, "UTF8_STRING", False);

    XSetWindowAttributes attributes {};
    // serverTime waits for property events and the loop after mapping for MapNotify; without these
    // masks both would block forever.
    attributes.event_mask = PropertyChangeMask | StructureNotifyMask;
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    source.window = XCreateWindow(display, DefaultRootWindow(display), 100, 100, 320, 200, 0, CopyFromParent,
        InputOutput, CopyFromParent, CWEventMask | CWBackPixel, &attributes);

    // WM_CLASS holds an instance and a class name. The instance is the class in lower case,
    // "E2eSource" giving "e2esource".
    std::string instance = windowClass;
    for (char& c : instance) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    XClassHint hint {};
    hint.res_name = instance.data();
    hint.res_class = windowClass.data();
    // The identity is set before the window is mapped, so that whoever looks at the window when it
    // appears already finds it.
    XSetClassHint(display, source.window, &hint);
    XStoreName(display, source.window, title.c_str());
    const unsigned long pid = static_cast<unsigned long>(getpid());
    XChangeProperty(display, source.window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    if (!appId.empty()) {
        XChangeProperty(display, source.window, XInternAtom(display, "_GTK_APPLICATION_ID", False), source.utf8, 8,
            PropModeReplace, reinterpret_cast<const unsigned char*>(appId.data()), static_cast<int>(appId.size()));
    }
    XMapWindow(display, source.window);
    XFlush(display);
    for (;;) {
        XEvent event;
        XWindowEvent(display, source.window, StructureNotifyMask, &event);
        if (event.type == MapNotify) {
            break;
        }
    }
    reply("window " + std::to_string(source.window));

    std::string buffer;
    for (;;) {
        pollfd descriptors[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        // Sleeps only when no event is queued, since queued events would not wake poll. When it is
        // skipped, revents stays 0 and stdin gets its turn in a later round.
        if (XPending(display) == 0) {
            poll(descriptors, 2, 100);
        }
        source.serveFor(0);
        // A closed pipe may report only POLLHUP; it has to reach read, whose 0 ends the loop.
        if ((descriptors[1].revents & (POLLIN | POLLHUP)) == 0) {
            continue;
        }
        char chunk[65536];
        const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            break; // the test is gone
        }
        buffer.append(chunk, static_cast<size_t>(count));
        size_t end;
        // One read may bring several commands or part of one. Whole lines are run, and the rest
        // stays in the buffer until its line break arrives.
        while ((end = buffer.find('\n')) != std::string::npos) {
            const std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            std::istringstream words(line);
            std::string command;
            words >> command;
            if (command == "activate") {
                source.activate();
            } else if (command == "target") {
                std::string name;
                std::string encoded;
                words >> name >> encoded;
                // A target given without bytes is added with empty contents.
                source.pending.emplace_back(XInternAtom(display, name.c_str(), False), decodeBase64(encoded));
            } else if (command == "offer") {
                source.offer();
            } else if (command == "burst") {
                int copies = 0;
                int milliseconds = 0;
                std::string prefix;
                // Words are split at blanks, so the prefix is a single word. Missing numbers leave
                // the count at 0, which answers "burst 0".
                words >> copies >> milliseconds >> prefix;
                source.burst(copies, milliseconds, prefix);
            } else if (command == "quit") {
                XCloseDisplay(display);
                return 0;
            } else if (!command.empty()) {
                reply("error unknown-command");
            }
        }
    }
    XCloseDisplay(display);
    return 0;
}
