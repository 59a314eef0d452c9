#!/usr/bin/env bash
# The translation check passes on a complete translation and fails, naming the entry, on each fault a translation can
# have: a text missing or unfinished, an entry whose text left the sources, a placeholder or accelerator lost, plural
# forms that do not fit the language; and on a source whose context lupdate cannot see. A text that moves to another
# context keeps its translation through the update. Then the check runs on the project's own tree.
set -euo pipefail
scripts="$(dirname "$0")/../../scripts"
check="$scripts/check-translations.py"
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src"
cat > "$work/src/Menu.cpp" <<'CPP'
#include <QCoreApplication>
QString open() { return QCoreApplication::translate("Menu", "&Open %1", "File menu entry"); }
QString things(int n) { return QCoreApplication::translate("Menu", "%n things", nullptr, n); }
CPP

# write_ts <file> <language> <open translation> <numerus forms as XML> [extra messages]
write_ts() {
  local open=
  [ -n "$3" ] && open="<message><source>&amp;Open %1</source><comment>File menu entry</comment>$3</message>"
  cat > "$work/$1" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="$2">
<context>
    <name>Menu</name>
    $open
    <message numerus="yes">
        <source>%n things</source>
        <translation>$4</translation>
    </message>
    $5
</context>
</TS>
TS
}
de_forms='<numerusform>%n Ding</numerusform><numerusform>%n Dinge</numerusform>'

failures=0
passes=0
expect() { # expect <pass|fail> <pattern> <what> <ts file>
  local out status=0
  out=$(python3 "$check" --lupdate "$lupdate" --src "$work/src" "$work/$4" 2>&1) || status=$?
  if [ "$1" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: $3: expected a pass, got:"; echo "$out"; failures=$((failures + 1))
  elif [ "$1" = fail ] && { [ $status -ne 1 ] || ! grep -qE -- "$2" <<<"$out"; }; then
    echo "FAIL: $3: expected a fault matching '$2', got status $status:"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $3"; passes=$((passes + 1))
  fi
}

# Each row: outcome, the fault's pattern, what it shows, language, the translation of "&Open %1", the plural forms,
# and extra messages.
while IFS='|' read -r outcome pattern what language open forms extra; do
  file="tovanel_${language%%_*}.ts"
  [ "$language" = zh_TW ] && file=tovanel_zh_Hant.ts
  write_ts "$file" "$language" "$open" "${forms:-$de_forms}" "$extra"
  expect "$outcome" "$pattern" "$what" "$file"
done <<'ROWS'
pass||complete German|de|<translation>Ö&amp;ffnen %1</translation>||
pass||complete Traditional Chinese, one plural form|zh_TW|<translation>打開 %1 (&amp;O)</translation>|<numerusform>%n 個</numerusform>|
fail|"&Open %1" \(File menu entry\) is missing or unfinished|an unfinished text|de|<translation type="unfinished">Öffnen</translation>||
fail|"&Open %1" \(File menu entry\) is missing or unfinished|a text left out|de|||
fail|"&Open %1" \(File menu entry\) has an empty translation|an empty translation marked done|de|<translation></translation>||
fail|"Gone" is no longer in the sources|an entry whose text left the sources|de|<translation>Ö&amp;ffnen %1</translation>||<message><source>Gone</source><translation>Weg</translation></message>
fail|does not carry the placeholders \['%1'\]|a dropped placeholder|de|<translation>Ö&amp;ffnen</translation>||
fail|does not carry the placeholders|an added placeholder|de|<translation>Ö&amp;ffnen %1 %2</translation>||
fail|does not carry the "&" accelerator|a dropped accelerator|de|<translation>Öffnen %1</translation>||
fail|"%n things" has 1 plural form\(s\); the language has 2|German with one plural form|de|<translation>Ö&amp;ffnen %1</translation>|<numerusform>%n Dinge</numerusform>|
fail|"%n things" has 2 plural form\(s\); the language has 1|Japanese with two plural forms|ja|<translation>開く %1 (&amp;O)</translation>|<numerusform>%n 個</numerusform><numerusform>%n 個</numerusform>|
fail|"%n things": "Dinge" does not carry the placeholders|a plural form without the count|de|<translation>Ö&amp;ffnen %1</translation>|<numerusform>%n Ding</numerusform><numerusform>Dinge</numerusform>|
ROWS

# A German file that declares French would compile with the wrong plural rules.
write_ts tovanel_de.ts fr '<translation>Ö&amp;ffnen %1</translation>' "$de_forms" ''
expect fail 'declares language "fr", not de' "a file declaring another language" tovanel_de.ts

# A tr() outside any class: lupdate files it under the namespace, never looked up at run time.
write_ts tovanel_de.ts de '<translation>Ö&amp;ffnen %1</translation>' "$de_forms" ''
cat > "$work/src/Loose.cpp" <<'CPP'
#include <QCoreApplication>
namespace loose { QString tr(const char* t) { return QCoreApplication::translate("Loose", t); } QString f() { return tr("x"); } }
QString g(const char* context) { return QCoreApplication::translate(context, "y"); }
QString h(long n) { return QCoreApplication::translate("Loose", "%n z", nullptr, static_cast<int>(n)); }
QString k(const char* note) { return QCoreApplication::translate("Loose", "w", note); }
CPP
expect fail "Loose.cpp:2: tr\(\) outside a class" "a tr() outside a class" tovanel_de.ts
expect fail "Loose.cpp:3: translate\(\) with a context or text that is not a literal" "a context lupdate cannot read" \
  tovanel_de.ts
expect fail "Loose.cpp:4: a translate or tr call with a template argument list" "a template argument list lupdate drops" \
  tovanel_de.ts
expect fail "Loose.cpp:5: a translate or tr call with a comment that is not a literal" "a comment lupdate cannot read" \
  tovanel_de.ts
rm "$work/src/Loose.cpp"

# The update keeps the translation of a text whose context changed.
sed -i 's/"Menu"/"FileMenu"/' "$work/src/Menu.cpp"
write_ts tovanel_de.ts de '<translation>Ö&amp;ffnen %1</translation>' "$de_forms" ''
"$lupdate" -silent -locations none "$work/src" -ts "$work/tovanel_de.ts" >/dev/null 2>&1
python3 "$scripts/carry-moved-translations.py" "$work/tovanel_de.ts" >/dev/null
expect pass '' "a moved text keeps its translation" tovanel_de.ts

if python3 "$check" --lupdate "$lupdate"; then
  echo "ok: the project's own tree"; passes=$((passes + 1))
else
  failures=$((failures + 1))
fi

echo "$passes passed, $failures failed"
[ $failures -eq 0 ]
