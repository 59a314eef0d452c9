#!/usr/bin/env bash
# Measures tovanel's capture latency and loss on the test desktop: starts a real tovanel in a throw-away data folder,
# runs clipboard-latency beside it (copies after quiet spells, then bursts of distinct copies), and counts what tovanel
# stored of each run by reading its database back. Not a test: the figures depend on the machine and its load.
#
#   bash scripts/with-desktop.sh bash tools/clipboard-latency/measure.sh [BUILD_DIR] [QUIET_COPIES] [BURSTS]
#
# BUILD_DIR defaults to build/default; QUIET_COPIES (default 100) copies are made 2.5 s apart, so each one comes after
# the monitor has gone back to its slow poll; BURSTS (default 2) bursts of 50 copies are made 30 ms and 20 ms apart.
# TOVANEL_LATENCY_SPACINGS="30 20" sets the bursts' spacings in ms.
# TOVANEL_LATENCY_LOG=<file> keeps tovanel's log (with its capture diagnostics) there.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/throwaway-tovanel.sh

build=${1:-build/default}
quiet_copies=${2:-100}
bursts=${3:-2}
spacings=${TOVANEL_LATENCY_SPACINGS:-30 20}
tovanel=$build/src/app/tovanel
tool=$build/tools/clipboard-latency/clipboard-latency
require_measuring_desktop "the tovanel and clipboard-latency targets" "$tovanel" "$tool"

make_throwaway_home latency
env "${tovanel_environment[@]}" "$tovanel" 2>"$work/tovanel.log" &
tovanel_pid=$!
cleanup() {
  kill "$tovanel_pid" 2>/dev/null || true
  wait "$tovanel_pid" 2>/dev/null || true
  if [ -n "${TOVANEL_LATENCY_LOG:-}" ]; then cp "$work/tovanel.log" "$TOVANEL_LATENCY_LOG"; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Capture starts at the end of the storage start-up: copy until tovanel reports a capture.
for _ in $(seq 1 60); do
  "$tool" --count 1 --interval-ms 500 --label "warm-up $RANDOM" --quiet >/dev/null
  grep -q "CAPTURED" "$work/tovanel.log" && break
done
grep -q "CAPTURED" "$work/tovanel.log" || { echo "tovanel never captured:" >&2; cat "$work/tovanel.log" >&2; exit 1; }

stored() {
  history_sql "SELECT COUNT(*) FROM clip WHERE contentText LIKE '$1 copy %';"
}

run() {
  local label=$1
  shift
  echo "== $label ($*) load: $(cut -d' ' -f1-3 /proc/loadavg)"
  "$tool" --label "$label" --quiet "$@"
}

run "quiet" --count "$quiet_copies" --interval-ms 2500 --hold-ms 500
for spacing in $spacings; do
  for burst in $(seq 1 "$bursts"); do
    run "burst-${spacing}ms-$burst" --count 50 --interval-ms "$spacing" --hold-ms 3000
    # Let the monitor fall back to its slow poll before the next burst.
    sleep 3
  done
done

# Quit (tovanel writes everything at quit), then count what it kept of each run.
kill -TERM "$tovanel_pid"
wait "$tovanel_pid" || true
echo "== stored (distinct copies kept of each run)"
echo "quiet: $(stored quiet) of $quiet_copies"
for spacing in $spacings; do
  for burst in $(seq 1 "$bursts"); do
    echo "burst-${spacing}ms-$burst: $(stored "burst-${spacing}ms-$burst") of 50"
  done
done
errors=$(grep -c " error: " "$work/tovanel.log" || true)
echo "tovanel error lines: $errors"
grep " error: " "$work/tovanel.log" | head -5 || true
