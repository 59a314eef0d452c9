#!/usr/bin/env bash
# Runs a command inside a private desktop session: an Xvfb display, a D-Bus session bus and an unlocked
# gnome-keyring as the Secret Service, all with throw-away home, data and runtime folders. Used by the test command
# so that end-to-end tests meet a real X server, clipboard and key store.
set -euo pipefail

if [ "${TOVANEL_IN_DESKTOP:-}" != "1" ]; then
  session_root=$(mktemp -d /tmp/tovanel-session.XXXXXX)
  mkdir -p "$session_root/home" "$session_root/runtime" "$session_root/data" "$session_root/config"
  chmod 700 "$session_root/runtime"

  # Xvfb picks a free display itself and writes its number once it accepts connections: sessions started at the same
  # moment (the test shards, other test runs on the machine) never end up on one display.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$session_root/display" >"$session_root/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # A FUSE mount left in the runtime folder (the document portal's) would make the removal fail.
  trap 'kill $xvfb_pid 2>/dev/null || true; fusermount -u -z "$session_root/runtime/doc" 2>/dev/null || true;
        rm -rf "$session_root" 2>/dev/null || true' EXIT
  for _ in $(seq 1 600); do
    [ -s "$session_root/display" ] && break
    sleep 0.05
  done
  display_number=$(head -n 1 "$session_root/display")
  if [ -z "$display_number" ]; then
    echo "with-desktop: Xvfb did not start" >&2
    cat "$session_root/xvfb.log" >&2
    exit 1
  fi

  export DISPLAY=":$display_number"
  export HOME="$session_root/home"
  export XDG_RUNTIME_DIR="$session_root/runtime"
  export XDG_DATA_HOME="$session_root/data"
  export XDG_CONFIG_HOME="$session_root/config"
  export TOVANEL_IN_DESKTOP=1
  # Text recognition (the tests reading the screen, tovanel recognising a picture) runs Tesseract, whose OpenMP
  # threads wait by spinning: on a busy machine (CI's two cores beside the unit tests) one reading then takes
  # minutes. One thread each keeps a reading to seconds.
  export OMP_THREAD_LIMIT="${OMP_THREAD_LIMIT:-1}"
  # GTK programs of the tests (a file manager) would start the desktop portals on the session bus, which mount a
  # file system in the runtime folder: the session's own service files name nothing to start instead.
  mkdir -p "$XDG_DATA_HOME/dbus-1/services"
  for portal in org.freedesktop.portal.Documents org.freedesktop.portal.Desktop; do
    printf '[D-BUS Service]\nName=%s\nExec=/bin/false\n' "$portal" >"$XDG_DATA_HOME/dbus-1/services/$portal.service"
  done
  status=0
  dbus-run-session -- "$0" "$@" || status=$?
  exit $status
fi

# Inside the session bus: unlock a fresh login keyring with a throw-away password.
eval "$(printf 'tovanel-test' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK 2>/dev/null || true

# A window manager, so the desktop has an active window (_NET_ACTIVE_WINDOW) like a real session.
wm_pid=
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  # Until it manages the screen a window that maps is left unmanaged and a click makes nothing active: the first test
  # of a session would meet a desktop without one. It says it runs by naming its check window on the root.
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi
status=0
"$@" || status=$?
[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
exit $status
