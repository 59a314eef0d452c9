#!/usr/bin/env python3
"""A large item's page in the real tovanel, as a user meets it, with the window pinged all along.

A fresh data folder is filled by history-fill with --items items and, newest, a text of --text-bytes bytes of prose
lines and (newer still) a photograph-like PNG of --photo pixels; a free hot key (Ctrl+Alt+Shift+K; openbox holds
Alt+Space) is stored in the settings file. tovanel is launched on it several times under the test desktop with
TOVANEL_DIAG=1 and TOVANEL_PERFLOG=1. In each launch the popup is shown by the hot key through XTest, and then:

- Down to the text and its page: the "detail" span to its first frame; Ctrl+F, then "the" typed into the find field a
  letter at a time, and Return to the next match; the resident memory the page and find added to the list's;
- unless --no-edit, the text edited at its end: Ctrl+E, five letters, Ctrl+Return, Ctrl+E, two letters, Escape
  out of the editor and Escape out of the page; at the end of the last launch the stored text, copied from the list
  with Ctrl+C and read back through xclip, must be the generated text (history-fill --large-text-out) with each
  launch's seven letters after it (SHA-256; a history kept from an earlier run fails this);
- back, Up to the photograph and its page: the "detail" span to its first frame and to the "picture" mark, when the
  preview draws the photograph's own decoded picture (nothing of it is cached at first);
- the popup hidden by the hot key (what the pages and the edit left behind must not be paid for here), and shown by it
  again;
- on a history of --grid-items items (history-fill keeps one image in two hundred), Ctrl+I for the images and Ctrl+G
  for the grid: the "grid" span to its first frame.

From the first show on, a thread of this script pings tovanel's GUI thread every --ping-every seconds with the
window manager's ping (_NET_WM_PING, sent to one of its windows; the answer goes to the root window, where this
script hears it) and times the answer: the longest wait of each step is how long the program answered nothing. The
table gives the medians of the launches and the longest wait of all.

Outside the test desktop the script starts itself again inside scripts/with-desktop.sh.

    python3 tools/detail-page-bench/measure.py [--items 2000] [--text-bytes 50000000] [--photo 4000x3000]
        [--launches 3] [--tovanel PATH]
"""

import argparse
import ctypes
import hashlib
import importlib.util
import os
import re
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FINISHED_LINE = "bootstrap: finished; capture "

_spec = importlib.util.spec_from_file_location("startup_measure",
                                               os.path.join(ROOT, "tools", "startup-bench", "measure.py"))
startup = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(startup)
_spec = importlib.util.spec_from_file_location("popup_show_measure",
                                               os.path.join(ROOT, "tools", "popup-show-bench", "measure.py"))
popup_show = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(popup_show)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"), help="the build folder")
    parser.add_argument("--items", type=int, default=2000, help="stored history items besides the two measured")
    parser.add_argument("--text-bytes", type=int, default=50_000_000, help="the large text's size")
    parser.add_argument("--photo", default="4000x3000", help="the photograph's pixels, WIDTHxHEIGHT")
    parser.add_argument("--grid-items", type=int, default=100000,
                        help="items of the history the grid is measured on (one image in two hundred); 0: none")
    parser.add_argument("--launches", type=int, default=3, help="launches of tovanel (on each history)")
    parser.add_argument("--ping-every", type=float, default=0.02, help="seconds between two pings")
    parser.add_argument("--settle", type=float, default=3.0, help="seconds after \"bootstrap: finished\"")
    parser.add_argument("--timeout", type=float, default=120.0, help="seconds to wait for a line")
    parser.add_argument("--keep", help="folder to keep the data folders and the logs in (else a temporary one)")
    parser.add_argument("--no-find", dest="find", action="store_false", help="leave out find on the text's page")
    parser.add_argument("--no-edit", dest="edit", action="store_false",
                        help="leave out the edit of the text (letters, a save, letters, the editor and page left)")
    parser.add_argument("--tovanel", help="the executable to launch (default: the build's)")
    parser.add_argument("--source-window", help="the window in front (default: the build's e2e-source-window)")
    arguments = parser.parse_args()
    arguments.tovanel = os.path.abspath(arguments.tovanel or os.path.join(arguments.build, "src", "app", "tovanel"))
    if not arguments.source_window:
        arguments.source_window = os.path.join(arguments.build, "tests", "e2e", "e2e-source-window")
    return arguments


class XClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent with format 32 (the head of an XEvent, which is 24 longs)."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", XClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_REDIRECT_MASK = 1 << 20


class Pinger:
    """Pings tovanel's GUI thread through the X server from a thread of this script: a _NET_WM_PING client message
    sent to one of tovanel's top-level windows is read by its X connection and answered by the GUI thread's event loop,
    which sends it back to the root window, where this connection hears it (it selects the root's structure events).
    Every window of the program answers, shown or hidden, so the pings go on across a hide. The wait from the send to
    the answer is the ping's."""

    def __init__(self, pid, every):
        self.every = every
        self.waits = []  # (monotonic time sent, seconds waited)
        self.in_flight = None  # when the ping waiting now was sent
        self.lock = threading.Lock()
        self.x = ctypes.CDLL("libX11.so.6")
        self._declare()
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("the pinger cannot open the X display")
        # A window that goes away answers nothing: the error it raises is not fatal here.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, error: 0)
        self.x.XSetErrorHandler(self._ignore)
        self.root = self.x.XDefaultRootWindow(self.display)
        self.protocols = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.ping = self.x.XInternAtom(self.display, b"_NET_WM_PING", 0)
        self.window = self._window_of(pid)
        if not self.window:
            sys.exit(f"no window of process {pid} takes _NET_WM_PING")
        self.x.XSelectInput(self.display, self.root, STRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.display, 0)
        self.running = True
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _declare(self):
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                         ctypes.c_long, ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(XEvent)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    def _longs(self, window, name):
        """A window's property of 32-bit items (as C longs), or []."""
        atom = self.x.XInternAtom(self.display, name, 0)
        kind, size, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.display, window, atom, 0, 64, 0, 0, ctypes.byref(kind),
                                     ctypes.byref(size), ctypes.byref(count), ctypes.byref(left),
                                     ctypes.byref(data)) != 0 or not data.value:
            return []
        values = list(ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[:count.value]) if size.value == 32 else []
        self.x.XFree(data)
        return values

    def _window_of(self, pid):
        """The first window of the process (its _NET_WM_PID) that takes _NET_WM_PING, the window manager's frames
        walked through."""
        pending = [self.root]
        while pending:
            window = pending.pop()
            if window != self.root and pid in self._longs(window, b"_NET_WM_PID") and \
                    self.ping in [value & 0xFFFFFFFF for value in self._longs(window, b"WM_PROTOCOLS")]:
                return window
            root, parent = ctypes.c_ulong(), ctypes.c_ulong()
            children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
            if self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)) and children:
                pending.extend(children[:count.value])
                self.x.XFree(children)
        return None

    def _ping(self, token):
        event = XEvent()
        event.client.type = CLIENT_MESSAGE
        event.client.window = self.window
        event.client.message_type = self.protocols
        event.client.format = 32
        event.client.data[0] = self.ping
        event.client.data[1] = token
        event.client.data[2] = self.window
        self.x.XSendEvent(self.display, self.window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.display)
        deadline = time.monotonic() + 30.0
        answer = XEvent()
        while time.monotonic() < deadline:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, ctypes.byref(answer))
                if answer.type == CLIENT_MESSAGE and answer.client.data[0] & 0xFFFFFFFF == self.ping and \
                        answer.client.data[1] & 0xFFFFFFFF == token:
                    return True
            select.select([self.x.XConnectionNumber(self.display)], [], [], 0.005)
        return False

    def _run(self):
        token = 1
        while self.running:
            sent = time.monotonic()
            with self.lock:
                self.in_flight = sent
            answered = self._ping(token)
            token += 1
            waited = time.monotonic() - sent if answered else float("inf")
            with self.lock:
                self.waits.append((sent, waited))
                self.in_flight = None
            time.sleep(max(0.0, self.every - (time.monotonic() - sent)))

    def longest_since(self, since):
        """The longest wait of the pings that were waiting at some moment since then (one still unanswered counts
        with its wait so far), so that a stall is counted in every step it reaches into."""
        now = time.monotonic()
        with self.lock:
            waits = [waited for sent, waited in self.waits if sent + waited >= since]
            if self.in_flight is not None:
                waits.append(now - self.in_flight)
        return max(waits) * 1000 if waits else float("nan")

    def count(self):
        with self.lock:
            return len(self.waits)

    def stop(self):
        self.running = False
        self.thread.join(timeout=35)
        self.x.XCloseDisplay(self.display)


def prepare_home(arguments, work, items, measured_items=True):
    extra = ["--large-text", str(arguments.text_bytes), "--large-text-out", os.path.join(work, "large-text.txt"),
             "--photo", arguments.photo] if measured_items else []
    return popup_show.prepare_home(arguments, work, items, extra)


def lines_matching(launch, pattern):
    with launch.condition:
        return [(arrived, match) for arrived, line in launch.lines for match in [re.search(pattern, line)] if match]


def wait_for_new(launch, pattern, before, timeout):
    """The first line matching the pattern beyond the `before` such lines already there: (arrival, match)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and launch.process.poll() is None:
        found = lines_matching(launch, pattern)
        if len(found) > before:
            return found[before]
        with launch.condition:
            launch.condition.wait(0.05)
    return None


def span(launch, name, stage, action, timeout, required=True):
    """Runs the action and waits for tovanel's "perflog <name> <stage>" line: its figure in ms (nan when a step
    that is not required never comes: a build without that mark)."""
    pattern = rf"perflog {name} {stage} \+([0-9.]+)ms"
    before = len(lines_matching(launch, pattern))
    action()
    found = wait_for_new(launch, pattern, before, timeout if required else min(timeout, 10.0))
    if found is None:
        if not required:
            return float("nan")
        sys.exit(f"no \"perflog {name} {stage}\" came; log:\n{launch.log()}")
    return float(found[1].group(1))


def logged(launch, text, action, timeout):
    """Runs the action and waits until the log holds one more line with the text."""
    pattern = re.escape(text)
    before = len(lines_matching(launch, pattern))
    action()
    if wait_for_new(launch, pattern, before, timeout) is None:
        sys.exit(f"no \"{text}\" came; log:\n{launch.log()}")


def show_popup(launch, arguments, environment, keys, source, name):
    """Waits for the launch's rows, shows the popup by the hot key over the source window, and starts the pings."""
    if launch.wait_for(FINISHED_LINE, arguments.timeout) is None:
        sys.exit(f"{name}: the start-up did not finish; log:\n{launch.log()}")
    if launch.wait_for("storage: history rows in", arguments.timeout) is None:
        sys.exit(f"{name}: the rows never came; log:\n{launch.log()}")
    time.sleep(arguments.settle)
    source.activate()
    time.sleep(0.2)
    span(launch, "popup-show", "first-frame", keys.press, arguments.timeout)
    time.sleep(1.0)
    return Pinger(launch.process.pid, arguments.ping_every)


def measure_launch(arguments, environment, keys, source, run, figures, work):
    launch = startup.Launch(arguments.tovanel, environment)
    pinger = None
    try:
        pinger = show_popup(launch, arguments, environment, keys, source, f"launch {run + 1}")

        def step(name, action, settle=0.5):
            since = time.monotonic()
            result = action()
            time.sleep(settle)
            figures.setdefault((name, "longest ping wait"), []).append(pinger.longest_since(since))
            return result

        # The text's page, find typed and stepped (the text is the second row).
        before = launch.resident_mib()
        step("Down", lambda: keys.tap("Down"))
        step("text page", lambda: figures.setdefault(("text page", "first frame"), []).append(
            span(launch, "detail", "first-frame", lambda: keys.tap("Right"), arguments.timeout)), settle=2.0)
        if arguments.find:
            step("Ctrl+F", lambda: logged(launch, "find query length=0", lambda: keys.chord("f"), arguments.timeout))
            # Each letter until the field's text reached the page; its count follows from the pool (the log tells a
            # count only when it changes, and "t", "th" and "the" all have more than 2,000 matches).
            # A build that loses keys typed while its step runs shows it here: the field then holds fewer letters.
            for letter in "the":
                step(f"find letter \"{letter}\"",
                     lambda: logged(launch, "find query length=", lambda: keys.tap(letter), arguments.timeout))
            typed = lines_matching(launch, r"find query length=(\d+)")
            figures.setdefault(("find field", "letters kept of 3"), []).append(float(typed[-1][1].group(1)))
            if wait_for_new(launch, re.escape("find count=2000 current=0 overflow=1"), 0, arguments.timeout) is None:
                sys.exit(f"the find never counted; log:\n{launch.log()}")
            step("next match", lambda: logged(launch, "find count=2000 current=1", lambda: keys.tap("Return"),
                                              arguments.timeout))
            figures.setdefault(("text page", "resident MiB above the list"), []).append(launch.resident_mib() - before)
            step("find closed", lambda: logged(launch, "find closed", lambda: keys.tap("Escape"), arguments.timeout))
        if arguments.edit:
            # Edited at its end: letters, a save, letters again, the editor left; the page left after it below.
            step("edit begun (Ctrl+E)", lambda: keys.chord("e"), settle=1.0)
            for letter in EDIT_FIRST:
                step("edit: a letter typed", lambda: keys.tap(letter), settle=0.3)
            step("edit: saved (Ctrl+Return)", lambda: keys.chord("Return"), settle=2.0)
            step("edit begun (Ctrl+E)", lambda: keys.chord("e"), settle=1.0)
            for letter in EDIT_SECOND:
                step("edit: a letter typed", lambda: keys.tap(letter), settle=0.3)
            step("edit: editor left (Escape)", lambda: keys.tap("Escape"), settle=2.0)
        step("back to the list (text)", lambda: keys.tap("Escape"), settle=1.0)

        # The photograph's page (the first row), nothing of it cached.
        step("Up", lambda: keys.tap("Up"))
        step("photo page", lambda: (
            figures.setdefault(("photo page", "first frame"), []).append(
                span(launch, "detail", "first-frame", lambda: keys.tap("Right"), arguments.timeout)),
            figures.setdefault(("photo page", "picture drawn"), []).append(
                span(launch, "detail", "picture", lambda: None, arguments.timeout, required=False))), settle=1.0)
        step("back to the list (photo)", lambda: keys.tap("Left"), settle=1.0)
        # The popup put away by the hot key and shown again: what the pages and the edit left behind must not be paid
        # for at the hide or at the next show. The photograph stays selected, whether the popup keeps its state or
        # starts afresh (it is the newest row).
        step("popup hidden (hot key)", keys.press, settle=2.0)
        source.activate()
        time.sleep(0.2)
        step("popup shown again (hot key)", lambda: span(launch, "popup-show", "first-frame", keys.press,
                                                         arguments.timeout), settle=1.0)

        figures.setdefault(("all steps", "longest ping wait"), []).append(pinger.longest_since(0))
        if arguments.edit and run == arguments.launches - 1:
            # The stored text, copied from the list (Down to its row, Ctrl+C: this may make it the newest item, so it
            # is done last), against the generated text with every launch's letters after it.
            keys.tap("Down")
            time.sleep(0.5)
            stored = clipboard_text(keys)
            expected = None
            generated = os.path.join(work, "pages", "large-text.txt")
            if os.path.exists(generated):
                with open(generated, "rb") as file:
                    expected = file.read() + (EDIT_FIRST + EDIT_SECOND).encode() * arguments.launches
            exact = stored is not None and expected is not None and \
                hashlib.sha256(stored).digest() == hashlib.sha256(expected).digest()
            figures.setdefault(("edit", "stored text as typed (SHA-256; 1 = yes)"), []).append(1.0 if exact else 0.0)
            print(f"  the stored text: {len(stored or b''):,} bytes ending in {(stored or b'')[-12:]!r}, SHA-256"
                  f" {'as typed' if exact else 'NOT as typed'}", flush=True)
        print(f"  launch {run + 1}: {pinger.count()} pings, the longest wait {pinger.longest_since(0):.1f} ms",
              flush=True)
    finally:
        if pinger:
            pinger.stop()
        launch.stop()
        with open(os.path.join(work, f"launch-{run + 1}.log"), "w") as log:
            log.write(launch.log() + "\n")


def measure_grid_launch(arguments, environment, keys, source, run, figures, work):
    """One launch on the large history: the grid of its images switched on in the shown popup."""
    launch = startup.Launch(arguments.tovanel, environment)
    pinger = None
    try:
        pinger = show_popup(launch, arguments, environment, keys, source, f"grid launch {run + 1}")
        since = time.monotonic()
        keys.chord("i")
        time.sleep(1.0)
        figures.setdefault(("images filter", "longest ping wait"), []).append(pinger.longest_since(since))
        since = time.monotonic()
        figures.setdefault(("grid", "first frame"), []).append(
            span(launch, "grid", "first-frame", lambda: keys.chord("g"), arguments.timeout, required=False))
        time.sleep(2.0)
        figures.setdefault(("grid", "longest ping wait"), []).append(pinger.longest_since(since))
        keys.chord("g")
        time.sleep(0.5)
    finally:
        if pinger:
            pinger.stop()
        launch.stop()
        with open(os.path.join(work, f"grid-launch-{run + 1}.log"), "w") as log:
            log.write(launch.log() + "\n")


EDIT_FIRST = "edits"
EDIT_SECOND = "ok"


def clipboard_text(keys):
    """Ctrl+C on the list copies the selected item: its text as the clipboard hands it out (None if it does not)."""
    keys.chord("c")
    time.sleep(1.0)
    try:
        return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"], capture_output=True,
                              timeout=60, check=True).stdout
    except (subprocess.SubprocessError, OSError):
        return None


class Keys(popup_show.HotKey):
    """The hot key, single keys and Ctrl chords through XTest."""

    def chord(self, name):
        control = self.code(b"Control_L")
        self.xtest.XTestFakeKeyEvent(self.display, control, 1, 0)
        self.x.XSync(self.display, 0)
        self.tap(name)
        self.xtest.XTestFakeKeyEvent(self.display, control, 0, 0)
        self.x.XSync(self.display, 0)


def main():
    arguments = parse_arguments()
    if os.environ.get("TOVANEL_IN_DESKTOP") != "1":
        command = ["bash", os.path.join(ROOT, "scripts", "with-desktop.sh"), sys.executable] + sys.argv
        sys.exit(subprocess.call(command))
    work = arguments.keep or tempfile.mkdtemp(prefix="tovanel-detail-page-")
    os.makedirs(work, exist_ok=True)
    figures = {}
    keys = None
    source = None
    try:
        environment = prepare_home(arguments, os.path.join(work, "pages"), arguments.items)
        keys = Keys()
        source = popup_show.SourceWindow(arguments.source_window)
        for run in range(arguments.launches):
            measure_launch(arguments, environment, keys, source, run, figures, work)
        if arguments.grid_items:
            grid_environment = prepare_home(arguments, os.path.join(work, "grid"), arguments.grid_items, False)
            for run in range(arguments.launches):
                measure_grid_launch(arguments, grid_environment, keys, source, run, figures, work)
    finally:
        if source:
            source.close()
        if keys:
            keys.close()
        if not arguments.keep:
            shutil.rmtree(work, ignore_errors=True)
    print(f"\n{arguments.tovanel}\n{arguments.items} items, a {arguments.text_bytes:,}-byte text and a {arguments.photo}"
          f" photograph (the grid: {arguments.grid_items} items); medians of {arguments.launches} launches (ms unless"
          f" named), the worst in brackets")
    for (step_name, figure), values in figures.items():
        print(f"{step_name + ': ' + figure:<48} {statistics.median(values):>9.1f}  [{max(values):.1f}]")
    with open("/proc/loadavg") as load:
        print(f"load average at the end: {' '.join(load.read().split()[:3])}")


if __name__ == "__main__":
    main()
