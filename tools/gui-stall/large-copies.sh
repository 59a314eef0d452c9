#!/usr/bin/env bash
# Copies of any size and shape made to a real tovanel with its popup shown, each followed a second (a formatted one
# two seconds) later by a text copy: for each, the longest the GUI thread left a ping (every 20 ms) unanswered while
# the copy was taken and stored, and whether the copy and the copy after it were stored. Not a test: the figures
# depend on the machine and its load.
#
#   bash scripts/with-desktop.sh bash tools/gui-stall/large-copies.sh [BUILD_DIR] [CASE...]
#
# Cases: files:N (N real files of one folder as one text/uri-list, two named in bytes that are not UTF-8), table:N (an
# HTML-only table of N rows), nest:N (HTML-only markup nested N deep), page:MB (HTML-only page of MB megabytes with an
# id on every paragraph), rtf:MB (RTF-only document), quit-files:N (a quit right after tovanel read N files: the copy
# must be kept). Default: files:30000 table:40000 nest:20000.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/throwaway-tovanel.sh

build=${1:-build/default}
shift || true
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(files:30000 table:40000 nest:20000)
tovanel=$build/src/app/tovanel
stall=$build/tools/gui-stall/gui-stall
require_measuring_desktop "the tovanel and gui-stall targets" "$tovanel" "$stall"

make_throwaway_home large
mkdir -p "$work/copies"
tovanel_pid=
stall_pid=
start_tovanel() {
  env "${tovanel_environment[@]}" "$tovanel" 2>>"$work/tovanel.log" &
  tovanel_pid=$!
  for _ in $(seq 1 60); do
    xclip -selection clipboard -i <<<"warm-up $RANDOM" && sleep 0.5
    grep -q "CAPTURED" "$work/tovanel.log" && break
  done
  grep -q "CAPTURED" "$work/tovanel.log" || { echo "tovanel never captured" >&2; exit 1; }
  env "${tovanel_environment[@]}" "$tovanel" --toggle
  sleep 1
}
cleanup() {
  [ -n "$stall_pid" ] && kill "$stall_pid" 2>/dev/null || true
  [ -n "$tovanel_pid" ] && kill "$tovanel_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ -n "${TOVANEL_LARGE_LOG:-}" ]; then cp "$work/tovanel.log" "$TOVANEL_LARGE_LOG"; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until the log has more CAPTURED lines than it had (or 120 s pass).
captured_count() { grep -c "→ CAPTURED" "$work/tovanel.log" || true; }
await_capture() {
  local before=$1
  for _ in $(seq 1 1200); do
    [ "$(captured_count)" -gt "$before" ] && return 0
    sleep 0.1
  done
  echo "  (no capture within 120 s)"
}

make_copy() { # kind size -> the file to copy and its target
  local kind=$1 size=$2
  python3 - "$work/copies" "$kind" "$size" <<'EOF'
import os, sys, urllib.parse
folder, kind, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
out = os.path.join(folder, kind + str(size))
if kind in ("files", "quit-files"):
    files = os.path.join(folder, kind + str(size) + ".d").encode()
    os.makedirs(files, exist_ok=True)
    names = [b"caf\xe9 %d.txt" % size, b"caf\xe8 %d.txt" % size] + [b"photo %06d.jpg" % i for i in range(size - 2)]
    with open(out, "wb") as list_file:
        for name in names:
            path = os.path.join(files, name)
            open(path, "wb").close()
            list_file.write(b"file://" + urllib.parse.quote_from_bytes(path, safe="/").encode() + b"\r\n")
elif kind == "table":
    with open(out, "w") as f:
        f.write('<meta charset="utf-8"><table>')
        for i in range(size):
            f.write('<tr id="r%d"><td>row %d</td><td>cell</td></tr>' % (i, i))
        f.write("</table>")
elif kind == "nest":
    with open(out, "w") as f:
        f.write("<div>" * size + "deep words %d" % size + "</div>" * size)
elif kind == "page":
    with open(out, "w") as f:
        f.write('<html><head><meta charset="utf-8"></head><body>')
        written, i = 0, 0
        while written < size * 1000000:
            p = ('<p id="p%d" style="margin:0 0 8px">The <b>quick</b> brown fox <a href="https://example.org/">'
                 'jumps</a> over the <i>lazy</i> dog %d.</p>\n' % (i, i))
            f.write(p)
            written += len(p)
            i += 1
        f.write("</body></html>")
elif kind == "rtf":
    with open(out, "w") as f:
        f.write("{\\rtf1\\ansi{\\fonttbl\\f0 Helvetica;}\\f0 ")
        written, i = 0, 0
        while written < size * 1000000:
            p = "The {\\b quick} brown fox caf\\'e9 %d.\\par\n" % i
            f.write(p)
            written += len(p)
            i += 1
        f.write("}")
print(out)
EOF
}

target_of() {
  case $1 in
    files | quit-files) echo text/uri-list ;;
    rtf) echo text/rtf ;;
    *) echo text/html ;;
  esac
}

start_tovanel
coproc STALL { "$stall" --pid "$tovanel_pid"; }
stall_pid=$STALL_PID
report() {
  echo "$1" >&"${STALL[1]}"
  local answer
  read -r -t 60 answer <&"${STALL[0]}" && echo "  $answer"
}
report "settling"

for case in "${cases[@]}"; do
  kind=${case%%:*}
  size=${case#*:}
  file=$(make_copy "$kind" "$size")
  echo "== $case ($(stat -c %s "$file") bytes) load: $(cut -d' ' -f1-3 /proc/loadavg)"
  report "before"
  before=$(captured_count)
  xclip -selection clipboard -t "$(target_of "$kind")" -i "$file"
  if [ "$kind" = quit-files ]; then
    for _ in $(seq 1 600); do
      grep -q "classified and stored off the GUI thread" "$work/tovanel.log" && break
      sleep 0.05
    done
    kill -TERM "$tovanel_pid"
    wait "$tovanel_pid" || true
    tovanel_pid=
    echo "  after the quit: $(history_sql "SELECT COUNT(*) FROM clip WHERE lineCount = $size;") item of $size files kept"
    grep -E "quit: " "$work/tovanel.log" | sed 's/^/  /'
    exit 0
  fi
  started=$(date +%s%N)
  await_capture "$before"
  report "$case: taken and stored $((($(date +%s%N) - started) / 1000000)) ms after the copy"
  [ "$kind" = files ] && sleep 1 || sleep 2
  before=$(captured_count)
  xclip -selection clipboard -i <<<"after $case"
  await_capture "$before"
  report "after $case: the next copy"
done

kill -TERM "$tovanel_pid"
wait "$tovanel_pid" || true
tovanel_pid=
echo "== stored"
for case in "${cases[@]}"; do
  kind=${case%%:*}
  size=${case#*:}
  case $kind in
    files) echo "$case: $(history_sql "SELECT COUNT(*) FROM clip WHERE kind = 'file' AND lineCount = $size;") item of $size files" ;;
    table) echo "$case: $(history_sql "SELECT COUNT(*) FROM clip WHERE contentText LIKE '%row $((size - 1))%';") item with \"row $((size - 1))\"" ;;
    nest) echo "$case: $(history_sql "SELECT COUNT(*) FROM clip WHERE contentText = 'deep words $size';") item \"deep words $size\"" ;;
    *) echo "$case: $(history_sql "SELECT length(contentText) || ' characters, cut: ' || isPreviewOnly FROM clip WHERE
         lastCopiedAt < (SELECT lastCopiedAt FROM clip WHERE contentText = 'after $case' || char(10))
         ORDER BY lastCopiedAt DESC LIMIT 1;")" ;;
  esac
  echo "after $case: $(history_sql "SELECT COUNT(*) FROM clip WHERE contentText = 'after $case' || char(10);") stored"
done
echo "order (oldest first): $(history_sql "SELECT group_concat(kind || ':' || substr(replace(contentText, char(10), ' '), 1, 24), ' | ') FROM (SELECT kind, contentText FROM clip WHERE contentText NOT LIKE 'warm-up%' ORDER BY lastCopiedAt);")"
echo "tovanel error lines: $(grep -c " error: " "$work/tovanel.log" || true)"
grep " error: " "$work/tovanel.log" | head -5 || true
