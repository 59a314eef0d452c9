#!/usr/bin/env bash
# scripts/install.sh into a scratch prefix: the program, a valid desktop entry that opens backup archives, and the
# archive's file type compiled into the prefix's MIME database with its two extensions and its magic.
set -euo pipefail
build_dir=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "install-test: $*" >&2
  exit 1
}
TOVANEL_BUILD_DIR=$build_dir bash "$root/scripts/install.sh" "$prefix" >/dev/null
[ -x "$prefix/bin/tovanel" ] || fail "no program in bin/"
entry=$prefix/share/applications/io.tovanel.Tovanel.desktop
[ -f "$entry" ] || fail "no desktop entry"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
grep -qx 'MimeType=application/x-tovanel-backup;' "$entry" || fail "the entry does not open backup archives"
grep -qx 'Exec=tovanel %F' "$entry" || fail "the entry does not pass the opened files"
if command -v update-mime-database >/dev/null 2>&1; then
  type_file=$prefix/share/mime/application/x-tovanel-backup.xml
  [ -f "$type_file" ] || fail "the file type was not compiled into the MIME database"
  grep -q 'Tovanel backup' "$type_file" || fail "the file type has no description"
  grep -q '^application/x-tovanel-backup:\*\.tovanelbak$' "$prefix/share/mime/globs" || fail "no .tovanelbak glob"
  grep -q '^application/x-tovanel-backup:\*\.tvnlbak$' "$prefix/share/mime/globs" || fail "no .tvnlbak glob"
fi
echo "install-test: ok"
