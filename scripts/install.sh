#!/usr/bin/env bash
# Installs the built Tovanel for the current user (under ~/.local, or the prefix given as the first argument): the
# program, its desktop entry and the file type of its backup archives, then refreshes the desktop's databases and
# makes Tovanel the program that opens a ".tovanelbak" file, so that a double click in the file manager restores it.
# Run scripts/build.sh (or the README's first command) before.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-"$HOME/.local"}
build_dir=${TOVANEL_BUILD_DIR:-build/default}
if [ ! -x "$build_dir/src/app/tovanel" ]; then
  echo "install: no built program in $build_dir: build Tovanel first." >&2
  exit 1
fi
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
if command -v update-mime-database >/dev/null 2>&1; then
  update-mime-database "$prefix/share/mime"
fi
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$prefix/share/applications"
fi
# The default application is a per-user choice: only made for the user's own data folder.
if [ "$prefix/share" = "${XDG_DATA_HOME:-$HOME/.local/share}" ] && command -v xdg-mime >/dev/null 2>&1; then
  xdg-mime default io.tovanel.Tovanel.desktop application/x-tovanel-backup
fi
echo "Tovanel installed under $prefix"
