// clipboard-latency: takes the X11 CLIPBOARD selection again and again with new text and measures, for each change,
// how long a watcher takes to ask for the TARGETS and for the data. Run it beside the watcher on the same display:
//
//   clipboard-latency [--count N] [--interval-ms MS] [--size BYTES] [--label TEXT] [--hold-ms MS] [--quiet]
//
// Copy n holds the text "<label> copy <n>" (the label defaults to "clipboard-latency <pid>"), so a watcher's history
// can be searched for what it kept of a run. With a short interval the copies come as a burst of distinct texts D ms
// apart; --hold-ms keeps the last one on offer that much longer, so a watcher that reads late still finds it.
//
// Each line of output is: copy number, milliseconds to the first TARGETS request, milliseconds to the first data
// request ("-" when none came within the interval). A summary of both columns follows.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int count = 50;
    int intervalMs = 500;
    // A least length in bytes, reached by padding. A longer text is not cut, and 0 means no
    // padding.
    size_t size = 0;
    std::string label;
    int holdMs = 0;
    bool quiet = false;
};

struct Atoms {
    Atom clipboard, targets, timestamp, multiple, utf8, textPlainUtf8, textPlain, stamp;
};

// Reads the options from left to right, a later one replacing an earlier one. An unknown option or
// a missing value gives false. Text that is not a number reads as 0 and is then raised to the
// lower limit where there is one: "--count abc" gives 1 and "--interval-ms 0" gives 10.
bool parse(int argc, char** argv, Options& options)
{
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        // Moves the loop's own index on, so the value is not taken for an option in the next
        // round.
        auto next = [&]() -> const char* { return index + 1 < argc ? argv[++index] : nullptr; };
        if (argument == "--count") {
            const char* value = next();
            if (value == nullptr) {
                return false;
            }
            options.count = std::max(1, std::atoi(value));
        } else if (argument == "--interval-ms") {
            const char* value = next();
            if (value == nullptr) {
                return false;
            }
            options.intervalMs = std::max(10, std::atoi(value));
        } else if (argument == "--size") {
            const char* value = next();
            if (value == nullptr) {
                return false;
            }
            options.size = static_cast<size_t>(std::strtoul(value, nullptr, 10));
        } else if (argument == "--label") {
            const char* value = next();
            if (value == nullptr) {
                return false;
            }
            options.label = value;
        } else if (argument == "--hold-ms") {
            const char* value = next();
            if (value == nullptr) {
                return false;
            }
            options.holdMs = std::max(0, std::atoi(value));
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else {
            return false;
        }
    }
    return true;
}

// The server's current time, from the PropertyNotify of a zero-length append to our own window.
Time serverTime(Display* display, Window window, Atom stamp)
{
    // Adds no data, yet the server still reports the change with its timestamp. The window must
    // have PropertyChangeMask selected, as main() does when creating it; otherwise the wait below
    // would not end.
    XChangeProperty(display, window, stamp, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
    XEvent event;
    for (;;) {
        // Takes only property events of this window, so selection requests arriving meanwhile stay
        // queued for the main loop.
        XWindowEvent(display, window, PropertyChangeMask, &event);
        if (event.xproperty.atom == stamp) {
            return event.xproperty.time;
        }
    }
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Answers one request for the current text; records the first TARGETS and data requests of this copy.
void answer(Display* display, const Atoms& atoms, const XSelectionRequestEvent& request, const std::string& text,
    Time ownedSince, Clock::time_point changedAt, std::optional<double>& targetsAfter, std::optional<double>& dataAfter)
{
    XSelectionEvent reply {};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // The reply starts out as a refusal. Only a branch that has stored data sets the property, so
    // unknown targets and outdated requests are answered with None.
    reply.property = None;
    // Older clients may send no property; by convention the target's atom then names it.
    const Atom property = request.property != None ? request.property : request.target;
    // A request stamped before this copy took the selection was meant for its predecessor. With
    // ownership since 5000, a request at 4990 is refused, while one at 5000 or with CurrentTime is
    // served.
    const bool current = request.time == CurrentTime || request.time >= ownedSince;
    if (current && request.target == atoms.targets) {
        // Only the first request of a copy counts. Later ones are answered without changing the
        // measurement.
        if (!targetsAfter) {
            targetsAfter = millisecondsSince(changedAt);
        }
        // Xlib expects format 32 data as an array of longs, even where a long has 64 bits. The
        // count passed below must match the number of entries.
        const unsigned long offered[]
            = {atoms.targets, atoms.timestamp, atoms.utf8, atoms.textPlainUtf8, atoms.textPlain, XA_STRING};
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(offered), 6);
        reply.property = property;
    } else if (current && request.target == atoms.timestamp) {
        const unsigned long time = ownedSince;
        XChangeProperty(display, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(&time), 1);
        reply.property = property;
    } else if (current
        && (request.target == atoms.utf8 || request.target == atoms.textPlainUtf8 || request.target == atoms.textPlain
            || request.target == XA_STRING)) {
        // All text targets share this one measurement, so a watcher that fetches several formats
        // is timed at the first.
        if (!dataAfter) {
            dataAfter = millisecondsSince(changedAt);
        }
        const Atom type = request.target == atoms.utf8 ? atoms.utf8 : request.target;
        // The property is written before the notification goes out, because the requestor reads it
        // on receiving that event. The text goes in a single request, which is why main() limits
        // --size.
        XChangeProperty(display, request.requestor, property, type, 8, PropModeReplace,
            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        reply.property = property;
    }
    XEvent event {};
    event.xselection = reply;
    // With no event mask, the event goes to the client that created the requestor's window. The
    // flush sends it at once instead of leaving it in Xlib's output buffer.
    XSendEvent(display, request.requestor, False, NoEventMask, &event);
    XFlush(display);
}

// Collects one column of the results. Each copy adds either a value or a miss, so the percentiles
// cover only copies that were asked for.
struct Summary {
    std::vector<double> values;
    int missed = 0;

    void print(const char* name) const
    {
        if (values.empty()) {
            std::printf("%s: no request in %d copies\n", name, missed);
            return;
        }
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        // Picks an existing value instead of interpolating. With four values the median is index
        // 2, the third, and p90 is index 3, the last. The cap keeps the index inside the list.
        auto at = [&](double quantile) {
            return sorted[std::min(
                sorted.size() - 1, static_cast<size_t>(quantile * static_cast<double>(sorted.size())))];
        };
        std::printf("%s: n=%zu missed=%d min=%.2f median=%.2f p90=%.2f max=%.2f ms\n", name, sorted.size(), missed,
            sorted.front(), at(0.5), at(0.9), sorted.back());
    }
};

// Returning lets the program go on, where Xlib's default handler would end the process.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: %s [--count N] [--interval-ms MS] [--size BYTES] [--label TEXT] [--hold-ms MS] [--quiet]\n",
            argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "clipboard-latency: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors); // a requestor may vanish between its request and our answer
    // Both sizes count units of four bytes. The extended one is 0 when the server lacks big
    // requests, and then the ordinary limit applies.
    const long maxRequest
        = XExtendedMaxRequestSize(display) > 0 ? XExtendedMaxRequestSize(display) : XMaxRequestSize(display);
    // 1024 bytes are kept back for the request's own header. A limit of 65535 units allows 262140
    // - 1024 = 261116 bytes of text.
    if (options.size > static_cast<size_t>(maxRequest) * 4 - 1024) {
        std::fprintf(stderr,
            "clipboard-latency: --size above %ld bytes needs incremental transfers, which this tool does not do\n",
            maxRequest * 4 - 1024);
        return 2;
    }
    // Filled by position, so the order here must match the members of Atoms.
    const Atoms atoms {
        XInternAtom(display, "CLIPBOARD", False),
        XInternAtom(display, "TARGETS", False),
        XInternAtom(display, "TIMESTAMP", False),
        XInternAtom(display, "MULTIPLE", False),
        XInternAtom(display, "UTF8_STRING", False),
        XInternAtom(display, "text/plain;charset=utf-8", False),
        XInternAtom(display, "text/plain", False),
        XInternAtom(display, "CLIPBOARD_LATENCY_STAMP", False),
    };
    XSetWindowAttributes attributes {};
    attributes.event_mask = PropertyChangeMask;
    // The window is never mapped. It exists to own the selection and to receive the property
    // events that serverTime() waits for.
    const Window window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent,
        InputOnly, CopyFromParent, CWEventMask, &attributes);

    if (options.label.empty()) {
        options.label = "clipboard-latency " + std::to_string(getpid());
    }
    Summary targets;
    Summary data;
    if (!options.quiet) {
        std::printf("copy\ttargets_ms\tdata_ms\n");
    }
    for (int copy = 1; copy <= options.count; ++copy) {
        std::string text = options.label + " copy " + std::to_string(copy);
        // The padding follows the copy number, so the searchable part stays at the front. With
        // --size 40, "demo copy 7" has 11 bytes and gets 29 more.
        if (text.size() < options.size) {
            text.append(options.size - text.size(), 'x');
        }
        // A real server time is needed instead of CurrentTime, because answer() compares requests
        // with it and returns it for TIMESTAMP.
        const Time ownedSince = serverTime(display, window, atoms.stamp);
        XSetSelectionOwner(display, atoms.clipboard, window, ownedSince);
        XFlush(display);
        // The clock starts once the change has been sent, so the round trip of the ownership check
        // below is part of the measured time.
        const Clock::time_point changedAt = Clock::now();
        // The server silently ignores a change with an outdated time, so asking who owns the
        // selection is the way to notice.
        if (XGetSelectionOwner(display, atoms.clipboard) != window) {
            std::fprintf(stderr, "clipboard-latency: the server refused the selection\n");
            return 1;
        }
        std::optional<double> targetsAfter;
        std::optional<double> dataAfter;
        // Requests during the extra hold still count for the last copy. With an interval of 500
        // and a hold of 2000, one arriving after 1800 ms is recorded and not missed.
        const int ownedForMs = options.intervalMs + (copy == options.count ? options.holdMs : 0);
        const Clock::time_point end = changedAt + std::chrono::milliseconds(ownedForMs);
        while (Clock::now() < end) {
            // The queue is emptied before polling, since events Xlib has already read from the
            // socket would not wake poll().
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == SelectionRequest) {
                    answer(
                        display, atoms, event.xselectionrequest, text, ownedSince, changedAt, targetsAfter, dataAfter);
                }
            }
            // Rounded up so that a remainder of 0.4 ms waits 1 ms instead of spinning with a zero
            // timeout. The lower bound of 0 matters because poll() takes a negative timeout as
            // waiting without end.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
            pollfd descriptor {ConnectionNumber(display), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(std::max<long long>(0, left)));
        }
        if (targetsAfter) {
            targets.values.push_back(*targetsAfter);
        } else {
            ++targets.missed;
        }
        if (dataAfter) {
            data.values.push_back(*dataAfter);
        } else {
            ++data.missed;
        }
        if (!options.quiet) {
            char targetsText[32] = "-";
            char dataText[32] = "-";
            if (targetsAfter) {
                std::snprintf(targetsText, sizeof targetsText, "%.2f", *targetsAfter);
            }
            if (dataAfter) {
                std::snprintf(dataText, sizeof dataText, "%.2f", *dataAfter);
            }
            std::printf("%d\t%s\t%s\n", copy, targetsText, dataText);
            // Makes each line appear as its copy ends, even when the output goes to a pipe or
            // file.
            std::fflush(stdout);
        }
    }
    // The summaries are printed with --quiet too; that option drops only the heading and the line
    // per copy.
    targets.print("TARGETS request after the change");
    data.print("data request after the change");
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
