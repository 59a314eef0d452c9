#!/usr/bin/env bash
# Installs what is missing, checks the layers and the formatting, builds, and runs every test inside a private desktop
# session (Xvfb, D-Bus, gnome-keyring). Pass "sanitize" to run the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/install-deps.sh
python3 scripts/check-layers.py
bash scripts/check-format.sh
bash scripts/build.sh "$preset"
exec bash scripts/with-desktop.sh ctest --preset "$preset" -j "$(nproc)"
