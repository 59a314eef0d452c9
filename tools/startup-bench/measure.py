#!/usr/bin/env python3
"""Start-up of the real tovanel on histories of several sizes, as a user meets it.

For each size, a fresh data folder is filled by history-fill (keys in the session's key store, encryption at rest on),
then tovanel is launched on it several times under the test desktop with TOVANEL_DIAG=1. Each launch reports the time
from the launch to the log lines "storage backend: SQLite at ..." and "bootstrap: finished; capture ...", and to
"storage: history rows in" (a large history's rows come after the start-up; the popup opens once they are in), the time
from "bootstrap: sqliteEnabled=..." (the storage start-up begins: the keys are in) to "bootstrap: finished" (the
storage start-up's own share, which the start of the process and the key store on a loaded machine do not blur), and
the resident memory 5 seconds after "bootstrap: finished"; the table gives the median of the runs.

Outside the test desktop the script starts itself again inside scripts/with-desktop.sh. With --tovanel given more
than once, the launches of the executables alternate on the same histories, so that a comparison (say, a build of
an earlier commit against this one) meets the same machine load.

    python3 tools/startup-bench/measure.py [--sizes 0,10000,100000] [--runs 5] [--env NAME=VALUE ...]
        [--tovanel PATH ...]
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BOOTSTRAP_LINE = "bootstrap: sqliteEnabled="
BACKEND_LINE = "storage backend: SQLite at "
FINISHED_LINE = "bootstrap: finished; capture "
# A large history's rows may come after the start-up has finished; the popup and the settings window open once they
# are in. A build that reads them before it finishes writes no such line: its rows are in at "bootstrap: finished".
ROWS_LINE = "storage: history rows in ("


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"), help="the build folder")
    parser.add_argument("--sizes", default="0,10000,100000", help="history sizes, comma separated")
    parser.add_argument("--runs", type=int, default=5, help="launches per size")
    parser.add_argument("--settle", type=float, default=5.0, help="seconds after the last line before the memory read")
    parser.add_argument("--env", action="append", default=[], help="NAME=VALUE added to tovanel's environment")
    parser.add_argument("--keep", help="folder to keep the data folders and the logs in (else a temporary one)")
    parser.add_argument("--timeout", type=float, default=120.0, help="seconds to wait for the last line")
    parser.add_argument("--tovanel", action="append", default=[],
                        help="the executable to launch (given several times: compared, launches alternating)")
    arguments = parser.parse_args()
    if not arguments.tovanel:
        arguments.tovanel = [os.path.join(arguments.build, "src", "app", "tovanel")]
    arguments.tovanel = [os.path.abspath(path) for path in arguments.tovanel]
    return arguments


class Launch:
    """One run of tovanel: the arrival time of each stderr line, measured from just before the launch."""

    def __init__(self, executable, environment):
        self.lines = []
        self.condition = threading.Condition()
        self.started = time.monotonic()
        self.process = subprocess.Popen([executable], env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.process.stderr:
            arrived = time.monotonic() - self.started
            with self.condition:
                self.lines.append((arrived, raw.decode("utf-8", "replace").rstrip("\n")))
                self.condition.notify_all()
        with self.condition:
            self.condition.notify_all()

    def wait_for(self, text, timeout):
        deadline = time.monotonic() + timeout
        with self.condition:
            while True:
                for arrived, line in self.lines:
                    if text in line:
                        return arrived
                remaining = deadline - time.monotonic()
                if remaining <= 0 or self.process.poll() is not None:
                    return None
                self.condition.wait(min(remaining, 0.2))

    def resident_mib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.reader.join(timeout=5)

    def log(self):
        return "\n".join(f"{arrived * 1000:9.1f} ms  {line}" for arrived, line in self.lines)


def measure_size(arguments, size, work):
    home = os.path.join(work, f"items-{size}")
    data = os.path.join(home, "data")
    runtime = os.path.join(home, "runtime")
    config = os.path.join(home, "config")
    for folder in (data, runtime, config):
        os.makedirs(folder, exist_ok=True)
    os.chmod(runtime, 0o700)
    fill = os.path.join(arguments.build, "tools", "history-fill", "history-fill")
    subprocess.run([fill, data, str(size)], check=True)

    environment = dict(os.environ)
    environment.update({
        "QT_QPA_PLATFORM": "xcb",
        "TOVANEL_DATA_DIR": data,
        "XDG_CONFIG_HOME": config,
        "XDG_RUNTIME_DIR": runtime,
        "TOVANEL_DIAG": "1",
    })
    for pair in arguments.env:
        name, _, value = pair.partition("=")
        environment[name] = value

    runs = {executable: [] for executable in arguments.tovanel}
    for run in range(arguments.runs):
        for number, executable in enumerate(arguments.tovanel):
            launch = Launch(executable, environment)
            try:
                bootstrap = launch.wait_for(BOOTSTRAP_LINE, arguments.timeout)
                backend = launch.wait_for(BACKEND_LINE, arguments.timeout)
                finished = launch.wait_for(FINISHED_LINE, arguments.timeout)
                resident = None
                rows_in = None
                if finished is not None:
                    time.sleep(arguments.settle)
                    resident = launch.resident_mib()
                    rows_in = max(finished, launch.wait_for(ROWS_LINE, 0) or finished)
            finally:
                launch.stop()
            with open(os.path.join(home, f"run-{run + 1}-{number + 1}.log"), "w") as log:
                log.write(launch.log() + "\n")
            if bootstrap is None or backend is None or finished is None or resident is None:
                sys.exit(f"{executable}, size {size}, run {run + 1}: the start-up lines did not come; log:\n"
                         f"{launch.log()}")
            runs[executable].append((backend, finished, resident, finished - bootstrap, rows_in))
            label = f" [{number + 1}]" if len(arguments.tovanel) > 1 else ""
            print(f"  {size:>7} items, run {run + 1}{label}: backend {backend * 1000:7.0f} ms, "
                  f"finished {finished * 1000:7.0f} ms, rows in {rows_in * 1000:7.0f} ms, "
                  f"storage start-up {(finished - bootstrap) * 1000:6.0f} ms, "
                  f"resident {resident:6.1f} MiB", flush=True)
    return runs


def main():
    arguments = parse_arguments()
    if os.environ.get("TOVANEL_IN_DESKTOP") != "1":
        command = ["bash", os.path.join(ROOT, "scripts", "with-desktop.sh"), sys.executable] + sys.argv
        sys.exit(subprocess.call(command))

    work = arguments.keep or tempfile.mkdtemp(prefix="tovanel-startup-")
    os.makedirs(work, exist_ok=True)
    results = {}
    try:
        for size in (int(value) for value in arguments.sizes.split(",")):
            results[size] = measure_size(arguments, size, work)
    finally:
        if not arguments.keep:
            shutil.rmtree(work, ignore_errors=True)

    print(f"\nmedian of {arguments.runs} launches (ms from launch; resident memory {arguments.settle:g} s after "
          f"\"bootstrap: finished\")")
    for number, executable in enumerate(arguments.tovanel):
        if len(arguments.tovanel) > 1:
            print(f"[{number + 1}] {executable}")
        print(f"{'items':>8}  {'storage backend':>16}  {'bootstrap: finished':>20}  {'rows in':>10}  "
              f"{'storage start-up':>17}  {'resident':>10}")
        for size, by_executable in results.items():
            runs = by_executable[executable]
            backend = statistics.median(run[0] for run in runs) * 1000
            finished = statistics.median(run[1] for run in runs) * 1000
            resident = statistics.median(run[2] for run in runs)
            storage = statistics.median(run[3] for run in runs) * 1000
            rows_in = statistics.median(run[4] for run in runs) * 1000
            print(f"{size:>8}  {backend:>13.0f} ms  {finished:>17.0f} ms  {rows_in:>7.0f} ms  {storage:>14.0f} ms  "
                  f"{resident:>6.1f} MiB")
    print(f"load average at the end: {' '.join(f'{value:.2f}' for value in os.getloadavg())}")

if __name__ == "__main__":
    main()
