#!/usr/bin/env bash
# Installs what is missing, builds Tovanel (its program only, no tests or benchmarks) and starts it on the current X
# display.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  echo "Tovanel needs an X display (or XWayland), and DISPLAY is not set: start it from a desktop session." >&2
  exit 1
fi
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ ! -f build/default/build.ninja ]; then
  cmake --preset default >/dev/null
fi
cmake --build --preset default --target tovanel
exec ./build/default/src/app/tovanel "$@"
