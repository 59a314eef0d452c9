#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test inside a private desktop session (Xvfb, D-Bus,
# gnome-keyring). Pass "sanitize" to run the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/install-deps.sh
bash scripts/build.sh "$preset"
exec bash scripts/with-desktop.sh ctest --preset "$preset" -j "$(nproc)"
