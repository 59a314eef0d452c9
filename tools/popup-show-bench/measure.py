#!/usr/bin/env python3
"""Showing the popup on the hot key in the real tovanel, on a large history, as a user meets it.

A fresh data folder is filled by history-fill (keys in the session's key store, encryption at rest on) and a free
hot key (Ctrl+Alt+Shift+K; openbox holds Alt+Space) is stored in the settings file. Then tovanel is launched on it
several times under the test desktop with TOVANEL_DIAG=1 and TOVANEL_PERFLOG=1. In each launch, once the start-up
has finished and settled, the hot key is pressed through XTest: the first show after the launch (the panel
prewarmed, never shown), then a number of repeated shows, each hidden again by the hot key and left to settle.
Another application's window (the end-to-end tests' e2e-source-window) is made active before every press, so each
show records a real paste target and each hide hands the keyboard back to it.

A show is timed from the moment the key press is flushed to the X server to the arrival of the perf log's
"perflog popup-show first-frame" line on tovanel's stderr. The span tovanel measures itself (from its handling of
the press to that first frame) is given beside it; the difference is the key's way through the X server, the grab
and tovanel's event queue. A third figure reads the screen itself: the time until the pixels of the panel's area (the
centred place, below the source window) change on the X server's frame buffer, polled through XGetImage.

Then, with the popup shown, come keystrokes that narrow the rows: the first character of --keys typed into the empty
search field, then the second, each timed from the key press flushed to the X server to the last frame that changes
the list's pixels (a band of the panel below the search field, read whole through XGetSubImage and polled until it
has stood unchanged for --still seconds), and the span tovanel measures itself from its handling of the key to the
first frame after the query's rows are in the list ("perflog popup-query first-frame"; builds without that line
give the pixels alone); the first key of each launch, which also pays for whatever nothing before it needed, is
given again on a line of its own. Two Backspaces bring the empty field back, left to settle, so every round starts alike.
A query typed once is kept by tovanel for the rest of the launch, so a round that types the same pair again is served
from what the first one ranked; several pairs (--keys de,al,ti,...) are typed in turn, one pair a round, and as many
pairs as rounds make every round's first character a ranking of the whole history.

With --tovanel given more than once, the launches alternate between the executables on the same history, so that a
comparison (an earlier commit's build against this one) meets the same machine load.

Outside the test desktop the script starts itself again inside scripts/with-desktop.sh.

    python3 tools/popup-show-bench/measure.py [--items 100000] [--launches 5] [--shows 20] [--keystrokes 20]
        [--keys de[,al,...]] [--env NAME=VALUE ...] [--tovanel PATH ...]
"""

import argparse
import ctypes
import importlib.util
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FINISHED_LINE = "bootstrap: finished; capture "
FIRST_FRAME = re.compile(r"perflog popup-show first-frame \+([0-9.]+)ms")
QUERY_FRAME = re.compile(r"perflog popup-query first-frame \+([0-9.]+)ms")

# The launch and its timed stderr lines come from the start-up benchmark.
_spec = importlib.util.spec_from_file_location("startup_measure",
                                               os.path.join(ROOT, "tools", "startup-bench", "measure.py"))
startup = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(startup)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"), help="the build folder")
    parser.add_argument("--items", type=int, default=100000, help="stored history items")
    parser.add_argument("--launches", type=int, default=5, help="launches of tovanel (one first show each)")
    parser.add_argument("--shows", type=int, default=20, help="repeated shows per launch after the first")
    parser.add_argument("--settle", type=float, default=3.0, help="seconds after \"bootstrap: finished\"")
    parser.add_argument("--gap", type=float, default=1.0, help="seconds between a hide and the next show")
    parser.add_argument("--keystrokes", type=int, default=20, help="rounds of narrowing keys per launch")
    parser.add_argument("--keys", default="de",
                        help="the two narrowing characters typed in a round; several pairs, comma separated, in turn")
    parser.add_argument("--still", type=float, default=0.3, help="seconds the list's pixels stand for a settled key")
    parser.add_argument("--env", action="append", default=[], help="NAME=VALUE added to tovanel's environment")
    parser.add_argument("--keep", help="folder to keep the data folder and the logs in (else a temporary one); "
                        "a history already kept there is used again")
    parser.add_argument("--timeout", type=float, default=120.0, help="seconds to wait for a line")
    parser.add_argument("--tovanel", action="append", default=[],
                        help="the executable to launch (given several times: compared, launches alternating)")
    parser.add_argument("--source-window", help="the window in front (default: the build's e2e-source-window)")
    arguments = parser.parse_args()
    if not arguments.tovanel:
        arguments.tovanel = [os.path.join(arguments.build, "src", "app", "tovanel")]
    arguments.tovanel = [os.path.abspath(path) for path in arguments.tovanel]
    arguments.keys = arguments.keys.split(",")
    if any(len(pair) != 2 for pair in arguments.keys):
        parser.error("--keys takes pairs of two characters")
    if not arguments.source_window:
        arguments.source_window = os.path.join(arguments.build, "tests", "e2e", "e2e-source-window")
    return arguments


class SourceWindow:
    """Another application's window, made the active one on request."""

    def __init__(self, executable):
        self.process = subprocess.Popen([executable, "--class", "Editor", "--app-id", "org.example.Editor",
                                         "--title", "Editor"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)
        answer = self.process.stdout.readline().strip()
        if not answer.startswith("window "):
            sys.exit(f"the source window did not come up: {answer!r}")

    def activate(self):
        self.process.stdin.write("activate\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != "active":
            sys.exit(f"the source window could not be made active: {answer!r}")

    def close(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
            self.process.wait(timeout=5)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()


class XImage(ctypes.Structure):
    """The head of Xlib's XImage, as far as the fields read here."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class HotKey:
    """Ctrl+Alt+Shift+K (and single keys) pressed through XTest on a connection of its own."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x.XGetPixel.restype = ctypes.c_ulong
        self.x.XGetSubImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_void_p, ctypes.c_int,
                                        ctypes.c_int]
        self.x.XGetSubImage.restype = ctypes.c_void_p
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("cannot open the X display")
        self.modifiers = [self.code(name) for name in (b"Control_L", b"Alt_L", b"Shift_L")]
        self.key = self.code(b"k")
        self.root = self.x.XDefaultRootWindow(self.display)
        self.band = None

    def code(self, name):
        return self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(name))

    def press(self):
        """Presses the chord; returns the monotonic time at which the key's press was sent."""
        for code in self.modifiers:
            self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.x.XSync(self.display, 0)
        self.xtest.XTestFakeKeyEvent(self.display, self.key, 1, 0)
        pressed = time.monotonic()
        self.x.XFlush(self.display)
        self.xtest.XTestFakeKeyEvent(self.display, self.key, 0, 0)
        for code in reversed(self.modifiers):
            self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XSync(self.display, 0)
        return pressed

    def tap(self, name):
        """Presses and releases one key (an X key name); returns the monotonic time at which the press was sent."""
        code = self.code(name.encode())
        self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        pressed = time.monotonic()
        self.x.XFlush(self.display)
        self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XFlush(self.display)
        return pressed

    def band_pixels(self):
        """The bytes of LIST_BAND on the screen, read into one image kept for every read."""
        x, y, width, height = LIST_BAND
        if self.band is None:
            self.band = self.x.XGetImage(self.display, self.root, x, y, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        else:
            self.x.XGetSubImage(self.display, self.root, x, y, width, height, 0xFFFFFFFF, 2, self.band, 0, 0)
        image = ctypes.cast(self.band, ctypes.POINTER(XImage)).contents
        return ctypes.string_at(image.data, image.bytes_per_line * image.height)

    def pixels(self, points):
        """The screen's pixel values at the points (one image of 1 × 1 each, leaked: a handful per show)."""
        values = []
        for x, y in points:
            image = self.x.XGetImage(self.display, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
            values.append(self.x.XGetPixel(image, 0, 0) if image else None)
        return values

    def close(self):
        self.x.XCloseDisplay(self.display)


# Inside the centred 620 × 440 panel on the 1920 × 1080 screen (x 650–1270, y 620–1060) and below the source window
# (openbox maps it at the screen's centre, 320 × 200, so it ends near y 667).
PANEL_POINTS = [(x, y) for x in (700, 960, 1200) for y in range(720, 1060, 60)]
# The start of the rows' texts below the search field (whose caret blinks), left of the scroll thumb: x, y, width,
# height. Small, since every read keeps the X server from the popup's own requests for a while.
LIST_BAND = (680, 720, 240, 320)
# Seconds between two reads of the band, for the same reason.
BAND_READ_GAP = 0.001


def prepare_home(arguments, work, items=None, fill_arguments=()):
    """The data, runtime and config folders of a launch under `work`, the history written by history-fill (`items`,
    by default --items, with any further arguments of its) unless one is kept there; tovanel's environment."""
    items = arguments.items if items is None else items
    data = os.path.join(work, "data")
    runtime = os.path.join(work, "runtime")
    config = os.path.join(work, "config")
    for folder in (data, runtime, os.path.join(config, "tovanel")):
        os.makedirs(folder, exist_ok=True)
    os.chmod(runtime, 0o700)
    # A finished first run (no onboarding window) and the free hot key ⌘⌥⇧K (Ctrl+Alt+Shift+K).
    settings = {
        "hasCompletedOnboarding": {"bool": True},
        "hotKeyCode": {"int": 40},
        "hotKeyModifiers": {"int": 0x0100 | 0x0800 | 0x0200},
        "hotKeyLabel": {"string": "K"},
        "showWindowAt": {"int": 1},  # centred, where the pixels are read
    }
    with open(os.path.join(config, "tovanel", "io.tovanel.Tovanel.json"), "w") as file:
        json.dump(settings, file)
    fill = os.path.join(arguments.build, "tools", "history-fill", "history-fill")
    if os.path.exists(os.path.join(data, "tovanel.sqlite")):
        print(f"the history kept in {data} is used as it is", flush=True)
    else:
        started = time.monotonic()
        subprocess.run([fill, data, str(items)] + list(fill_arguments), check=True)
        print(f"history of {items} items written in {time.monotonic() - started:.0f} s", flush=True)

    environment = dict(os.environ)
    environment.update({
        "QT_QPA_PLATFORM": "xcb",
        "TOVANEL_DATA_DIR": data,
        "XDG_CONFIG_HOME": config,
        "XDG_RUNTIME_DIR": runtime,
        "TOVANEL_DIAG": "1",
        "TOVANEL_PERFLOG": "1",
    })
    for pair in getattr(arguments, "env", []):
        name, _, value = pair.partition("=")
        environment[name] = value
    return environment


def first_frames(launch):
    """The (arrival, span in ms) of every first-frame line so far."""
    with launch.condition:
        found = []
        for arrived, line in launch.lines:
            match = FIRST_FRAME.search(line)
            if match:
                found.append((arrived, float(match.group(1))))
        return found


def wait_for_first_frame(launch, count, timeout):
    """The count-th first-frame line (1-based), once it has come."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and launch.process.poll() is None:
        found = first_frames(launch)
        if len(found) >= count:
            return found[count - 1]
        with launch.condition:
            launch.condition.wait(0.05)
    return None


def show(launch, hot_key, source, count, timeout):
    """Presses the hot key for the count-th show: (from the press to the first frame, tovanel's own span), in ms."""
    source.activate()
    time.sleep(0.2)
    before = hot_key.pixels(PANEL_POINTS)
    pressed = hot_key.press() - launch.started
    on_screen = None
    while time.monotonic() - launch.started - pressed < 2:
        if hot_key.pixels(PANEL_POINTS) != before:
            on_screen = (time.monotonic() - launch.started - pressed) * 1000
            break
    frame = wait_for_first_frame(launch, count, timeout)
    if frame is None:
        sys.exit(f"show {count}: no first frame came; log:\n{launch.log()}")
    arrived, span = frame
    return (arrived - pressed) * 1000, span, on_screen if on_screen is not None else float("nan")


def query_frames(launch):
    """The spans of every popup-query first-frame line so far, in ms."""
    with launch.condition:
        return [float(match.group(1)) for _, line in launch.lines for match in [QUERY_FRAME.search(line)] if match]


def keystroke(launch, hot_key, key, arguments):
    """Taps a key into the shown popup: (from the press to the list's last changed frame, tovanel's span), in ms.

    The first figure is nan when the list's pixels did not change within two seconds, the second None when no
    popup-query line came (a build without it)."""
    lines_before = len(query_frames(launch))
    previous = hot_key.band_pixels()
    pressed = hot_key.tap(key)
    last_change = None
    while True:
        read_at = time.monotonic()
        current = hot_key.band_pixels()
        if current != previous:
            last_change = read_at
            previous = current
        if last_change is not None and read_at - last_change > arguments.still:
            break
        if last_change is None and read_at - pressed > 2.0:
            break
        time.sleep(BAND_READ_GAP)
    on_screen = (last_change - pressed) * 1000 if last_change is not None else float("nan")
    span = None
    if getattr(launch, "query_spans", True):
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            spans = query_frames(launch)
            if len(spans) > lines_before:
                span = spans[-1]
                break
            time.sleep(0.01)
        if span is None and lines_before == 0:
            launch.query_spans = False  # this build writes no such line
    return on_screen, span


STROKES = ("first character", "second character", "backspace (one left)", "backspace (empty)")
FIRST_KEY = "first key of the launch"


def keystrokes(launch, hot_key, arguments, figures):
    """Rounds of two narrowing characters and two Backspaces into the shown popup, added to figures[stroke]."""
    time.sleep(arguments.gap)
    for round_number in range(arguments.keystrokes):
        pair = arguments.keys[round_number % len(arguments.keys)]
        for number, key in enumerate((pair[0], pair[1], "BackSpace", "BackSpace")):
            on_screen, span = keystroke(launch, hot_key, key, arguments)
            # The launch's first key also pays for what nothing before it needed: its own line beside the others.
            labels = [STROKES[number]] + ([FIRST_KEY] if round_number == 0 and number == 0 else [])
            for label in labels:
                figures.setdefault((label, "screen"), []).append(on_screen)
                if span is not None:
                    figures.setdefault((label, "span"), []).append(span)


def percentile(ordered, share):
    return ordered[round(share * (len(ordered) - 1))]


def summary(label, values):
    ordered = sorted(value for value in values if value == value)  # nan: nothing changed on screen
    missed = len(values) - len(ordered)
    if not ordered:
        return f"{label:<40} {len(values):>5}  (no change seen)"
    return (f"{label:<40} {len(values):>5}  {statistics.median(ordered):>9.1f}  {percentile(ordered, 0.9):>9.1f}  "
            f"{percentile(ordered, 0.95):>9.1f}  {ordered[-1]:>9.1f}" + (f"  ({missed} unchanged)" if missed else ""))


def measure_launch(arguments, environment, tovanel, hot_key, source, run, figures, work, number):
    launch = startup.Launch(tovanel, environment)
    # The build folder's name for a build's own executable (…/<build>/src/app/tovanel), else the file's name.
    parts = tovanel.split(os.sep)
    name = f"{number + 1}-" + (parts[-4] if len(parts) >= 4 and parts[-3:] == ["src", "app", "tovanel"] else parts[-1])
    try:
        if launch.wait_for(FINISHED_LINE, arguments.timeout) is None:
            sys.exit(f"launch {run + 1}: the start-up did not finish; log:\n{launch.log()}")
        time.sleep(arguments.settle)
        total, span, screen = show(launch, hot_key, source, 1, arguments.timeout)
        figures.setdefault(("first show after launch", "total"), []).append(total)
        figures.setdefault(("first show after launch", "span"), []).append(span)
        figures.setdefault(("first show after launch", "screen"), []).append(screen)
        print(f"  launch {run + 1} ({name}): first show {total:7.1f} ms (tovanel's span {span:6.1f} ms, "
              f"on screen {screen:6.1f} ms)", flush=True)
        times = []
        for number in range(arguments.shows):
            time.sleep(arguments.gap)
            hot_key.press()  # puts the popup away and hands the keyboard back
            time.sleep(arguments.gap)
            total, span, screen = show(launch, hot_key, source, number + 2, arguments.timeout)
            figures.setdefault(("repeated shows", "total"), []).append(total)
            figures.setdefault(("repeated shows", "span"), []).append(span)
            figures.setdefault(("repeated shows", "screen"), []).append(screen)
            times.append(total)
        if times:
            print(f"            repeated shows: median {statistics.median(times):7.1f} ms, "
                  f"worst {max(times):7.1f} ms", flush=True)
        if arguments.keystrokes:
            keystrokes(launch, hot_key, arguments, figures)
            first = [value for value in figures.get((STROKES[0], "screen"), []) if value == value]
            if first:
                print(f"            first character on screen: median so far {statistics.median(first):7.1f} ms",
                      flush=True)
    finally:
        launch.stop()
        with open(os.path.join(work, f"launch-{run + 1}-{name}.log"), "w") as log:
            log.write(launch.log() + "\n")


def main():
    arguments = parse_arguments()
    if os.environ.get("TOVANEL_IN_DESKTOP") != "1":
        command = ["bash", os.path.join(ROOT, "scripts", "with-desktop.sh"), sys.executable] + sys.argv
        sys.exit(subprocess.call(command))

    work = arguments.keep or tempfile.mkdtemp(prefix="tovanel-popup-show-")
    os.makedirs(work, exist_ok=True)
    figures = {tovanel: {} for tovanel in arguments.tovanel}
    hot_key = None
    source = None
    try:
        environment = prepare_home(arguments, work)
        hot_key = HotKey()
        source = SourceWindow(arguments.source_window)
        for run in range(arguments.launches):
            for number, tovanel in enumerate(arguments.tovanel):
                measure_launch(arguments, environment, tovanel, hot_key, source, run, figures[tovanel], work, number)
    finally:
        if source:
            source.close()
        if hot_key:
            hot_key.close()
        if not arguments.keep:
            shutil.rmtree(work, ignore_errors=True)

    for tovanel in arguments.tovanel:
        found = figures[tovanel]
        print(f"\n{tovanel}\n{arguments.items} stored items; ms from the XTest press to the popup's first frame "
              f"(tovanel's span: from its handling of the press), and from a key typed into the shown popup to the "
              f"last frame that changed the list (tovanel's span: to the first frame with the query's rows)")
        print(f"{'':<40} {'count':>5}  {'median':>9}  {'90th':>9}  {'95th':>9}  {'worst':>9}")
        for label in ("first show after launch", "repeated shows"):
            if (label, "total") in found:
                print(summary(label, found[(label, "total")]))
                print(summary("  tovanel's span", found[(label, "span")]))
                print(summary("  panel's pixels on screen", found[(label, "screen")]))
        for label in (FIRST_KEY,) + STROKES:
            if (label, "screen") in found:
                print(summary(f"{label}: list's pixels", found[(label, "screen")]))
            if (label, "span") in found:
                print(summary("  tovanel's span", found[(label, "span")]))
    with open("/proc/loadavg") as load:
        print(f"load average at the end: {' '.join(load.read().split()[:3])}")


if __name__ == "__main__":
    main()
