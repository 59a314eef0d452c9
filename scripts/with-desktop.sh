#!/usr/bin/env bash
# Runs a command inside a private desktop session: an Xvfb display, a D-Bus session bus and an unlocked
# gnome-keyring as the Secret Service, all with throw-away home, data and runtime folders. Used by the test command
# so that end-to-end tests meet a real X server, clipboard and key store.
#
# With TOVANEL_DESKTOP=sway the display is a Wayland session instead: a headless sway (WLR_BACKENDS=headless,
# WLR_RENDERER=pixman) with XWayland, whose WAYLAND_DISPLAY (a path) and DISPLAY the command meets. sway refuses to
# run as root, so it runs as an unprivileged user made for it (tovanel-sway) with a runtime folder of that user's
# own. Where sway cannot start (no sway, no way to make the user) the command runs without any display, and the
# tests that need one skip.
set -euo pipefail

if [ "${TOVANEL_IN_DESKTOP:-}" != "1" ]; then
  session_root=$(mktemp -d /tmp/tovanel-session.XXXXXX)
  mkdir -p "$session_root/home" "$session_root/runtime" "$session_root/data" "$session_root/config"
  chmod 700 "$session_root/runtime"

  desktop_pids=()
  sway_root=
  # A FUSE mount left in the runtime folder (the document portal's) would make the removal fail.
  cleanup() {
    for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    fusermount -u -z "$session_root/runtime/doc" 2>/dev/null || true
    rm -rf "$session_root" 2>/dev/null || true
    if [ -n "$sway_root" ]; then
      # XWayland ends with sway; its folder goes once nothing of the user holds it.
      for _ in $(seq 1 40); do
        pgrep -u tovanel-sway >/dev/null 2>&1 || break
        sleep 0.05
      done
      rm -rf "$sway_root" 2>/dev/null || true
    fi
  }
  trap cleanup EXIT

  start_sway() {
    command -v sway >/dev/null 2>&1 || { echo "with-desktop: no sway" >&2; return 1; }
    command -v setpriv >/dev/null 2>&1 || { echo "with-desktop: no setpriv" >&2; return 1; }
    if ! id tovanel-sway >/dev/null 2>&1; then
      useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin tovanel-sway 2>/dev/null ||
        { echo "with-desktop: cannot make the user tovanel-sway" >&2; return 1; }
    fi
    sway_root=$(mktemp -d /tmp/tovanel-sway.XXXXXX)
    chmod 755 "$sway_root"
    mkdir "$sway_root/runtime"
    chown tovanel-sway: "$sway_root/runtime"
    chmod 700 "$sway_root/runtime"
    # Once XWayland runs (xhost is its first client, which starts it), root's clients are let in and the session's
    # names are written out.
    cat >"$sway_root/config" <<SWAYCONFIG
xwayland enable
output HEADLESS-1 resolution 1280x800 position 0 0
exec sh -c 'xhost +si:localuser:root >/dev/null 2>&1; printf "%s\\n%s\\n" "\$WAYLAND_DISPLAY" "\$DISPLAY" >$sway_root/runtime/names.part && mv $sway_root/runtime/names.part $sway_root/runtime/names'
SWAYCONFIG
    chmod 644 "$sway_root/config"
    (cd "$sway_root" && exec setpriv --reuid=tovanel-sway --regid=tovanel-sway --clear-groups \
      env -i PATH="$PATH" HOME="$sway_root" XDG_RUNTIME_DIR="$sway_root/runtime" WLR_BACKENDS=headless \
      WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$sway_root/config" >"$sway_root/sway.log" 2>&1) &
    desktop_pids+=($!)
    for _ in $(seq 1 400); do
      [ -s "$sway_root/runtime/names" ] && break
      kill -0 "${desktop_pids[-1]}" 2>/dev/null || break
      sleep 0.05
    done
    if [ ! -s "$sway_root/runtime/names" ]; then
      echo "with-desktop: sway did not start" >&2
      tail -n 20 "$sway_root/sway.log" >&2 || true
      return 1
    fi
    export WAYLAND_DISPLAY="$sway_root/runtime/$(sed -n 1p "$sway_root/runtime/names")"
    export DISPLAY="$(sed -n 2p "$sway_root/runtime/names")"
    export SWAYSOCK
    SWAYSOCK=$(ls "$sway_root"/runtime/sway-ipc.*.sock 2>/dev/null | head -n 1)
    export XDG_SESSION_TYPE=wayland
    export TOVANEL_SWAY_LOG="$sway_root/sway.log"
  }

  if [ "${TOVANEL_DESKTOP:-}" = sway ]; then
    if ! start_sway; then
      echo "with-desktop: no Wayland session; the command runs without a display" >&2
      unset DISPLAY WAYLAND_DISPLAY
    fi
  else
    unset WAYLAND_DISPLAY
    # Xvfb picks a free display itself and writes its number once it accepts connections: sessions started at the same
    # moment (the test shards, other test runs on the machine) never end up on one display.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$session_root/display" >"$session_root/xvfb.log" 2>&1 &
    xvfb_pid=$!
    desktop_pids+=($xvfb_pid)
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
  fi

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

# A window manager, so the desktop has an active window (_NET_ACTIVE_WINDOW) like a real session (sway is its own).
wm_pid=
if [ "${TOVANEL_DESKTOP:-}" != sway ] && command -v openbox >/dev/null 2>&1; then
  # Until it manages the screen a window that maps is left unmanaged and a click makes nothing active: every test of
  # the session would meet a desktop without one. It says it runs by naming its check window on the root. On a busy
  # machine (many sessions starting at once) it can be slow to come up or end at once: it is started again, and a
  # session that never gets one says so instead of failing every test in it one by one.
  wm_log="${XDG_RUNTIME_DIR:-/tmp}/openbox.log"
  for attempt in 1 2 3; do
    openbox --sm-disable >"$wm_log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 1 400); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=
    echo "with-desktop: openbox did not come up on $DISPLAY (attempt $attempt)" >&2
    cat "$wm_log" >&2 || true
  done
  if [ -z "$wm_pid" ]; then
    echo "with-desktop: no window manager on $DISPLAY; the tests need one" >&2
    exit 1
  fi
fi
status=0
"$@" || status=$?
[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
exit $status
