#!/usr/bin/env bash
# The counted-text check passes when each %n text has both English forms, and fails, naming the text, when one is
# missing, half filled in, or under another context. Then it runs on the project's own tree.
set -euo pipefail
check="$(dirname "$0")/../../scripts/check-plurals.py"
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src/low"
cat > "$work/src/low/Count.cpp" <<'CPP'
#include <QCoreApplication>
QString things(int n) { return QCoreApplication::translate("Count", "%n things", nullptr, n); }
QString plain() { return QCoreApplication::translate("Count", "Nothing counted"); }
CPP

write_ts() { # write_ts <context> <singular> <plural>
  cat > "$work/en.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>$1</name>
    <message numerus="yes">
        <source>%n things</source>
        <translation>
            <numerusform>$2</numerusform>
            <numerusform>$3</numerusform>
        </translation>
    </message>
</context>
</TS>
TS
}

failures=0
passes=0
expect() { # expect <pass|fail> <pattern> <what>
  local out status=0
  out=$(python3 "$check" --lupdate "$lupdate" --ts "$work/en.ts" "$work/src" 2>&1) || status=$?
  if [ "$1" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: $3: expected a pass, got:"; echo "$out"; failures=$((failures + 1))
  elif [ "$1" = fail ] && { [ $status -ne 1 ] || ! grep -qE "$2" <<<"$out"; }; then
    echo "FAIL: $3: expected a fault matching '$2', got status $status:"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $3"; passes=$((passes + 1))
  fi
}

write_ts Count '%n thing' '%n things'
expect pass '' "both forms present"

write_ts Other '%n thing' '%n things'
expect fail '^src/low/Count.cpp:2: Count "%n things" has no finished entry' "the entry under another context"

write_ts Count '' '%n things'
expect fail '^src/low/Count.cpp:2: Count "%n things" needs a singular and a plural form' "an empty singular"

write_ts Count 'one thing' '%n things'
expect fail 'needs a singular and a plural form, each with %n' "a form without the count"

write_ts Count '%n thing' '%n things'
printf 'QString more(int n) { return QCoreApplication::translate("Count", "%%n more", nullptr, n); }\n' \
  >> "$work/src/low/Count.cpp"
expect fail '^src/low/Count.cpp:4: Count "%n more" has no finished entry' "a new counted text left out"

if python3 "$check" --lupdate "$lupdate"; then
  echo "ok: the project's own tree"; passes=$((passes + 1))
else
  failures=$((failures + 1))
fi

echo "$passes passed, $failures failed"
[ $failures -eq 0 ]
