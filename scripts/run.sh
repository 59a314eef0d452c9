#!/usr/bin/env bash
# Installs what is missing, builds and starts Tovanel on the current X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh default
exec ./build/default/src/app/tovanel "$@"
