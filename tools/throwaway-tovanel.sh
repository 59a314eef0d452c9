# Sourced by the measuring scripts of tools/ (run from the repository's root): a real tovanel on the test desktop in a
# throw-away home whose history the sqlcipher shell reads back.

# Stops the script with status 2 unless every program is built, there is a display and the sqlcipher shell is there.
#   require_measuring_desktop "the tovanel and gui-stall targets" PROGRAM...
require_measuring_desktop() {
  local targets=$1
  shift
  for program in "$@"; do
    [ -x "$program" ] || { echo "missing $program: build $targets" >&2; exit 2; }
  done
  [ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-desktop.sh" >&2; exit 2; }
  command -v sqlcipher >/dev/null || { echo "sqlcipher (the command-line shell) is needed to read the history" >&2; exit 2; }
}

# Makes the home in a new folder, $work (data, config and runtime folders; the first run finished), and sets
# $tovanel_environment to the variables tovanel runs with there: on X11, its history database in plain text (so the
# shell can count its rows without the keys), its diagnostics in its log.
#   make_throwaway_home NAME
make_throwaway_home() {
  work=$(mktemp -d "/tmp/tovanel-$1.XXXXXX")
  mkdir -p "$work/data" "$work/config/tovanel" "$work/runtime"
  chmod 700 "$work/runtime"
  printf '{"hasCompletedOnboarding": {"bool": true}}\n' >"$work/config/tovanel/io.tovanel.Tovanel.json"
  tovanel_environment=(QT_QPA_PLATFORM=xcb TOVANEL_DATA_DIR="$work/data" XDG_CONFIG_HOME="$work/config"
    XDG_RUNTIME_DIR="$work/runtime" TOVANEL_ATREST=0 TOVANEL_DIAG=1 TOVANEL_LOG_DEBUG=1)
}

# The query's answer from the home's history database.
history_sql() { sqlcipher "$work/data/tovanel.sqlite" "$1"; }
