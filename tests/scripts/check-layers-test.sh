#!/usr/bin/env bash
# The layer check passes on a sound tree and fails, naming the file and line, on each kind of fault.
set -euo pipefail
check="$(dirname "$0")/../../scripts/check-layers.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh_tree() {
  rm -rf "$work/src"
  mkdir -p "$work/src/low" "$work/src/high" "$work/src/view"
  printf '# lowest first\nlow\nhigh\n[views]\nview\n' > "$work/src/layers.txt"
  printf '#pragma once\n#include <QString>\n' > "$work/src/low/Low.h"
  printf '#include "low/Low.h"\n#include "high/High.h"\n' > "$work/src/high/High.cpp"
  printf '#pragma once\n' > "$work/src/high/High.h"
  printf '#include "high/High.h"\n#include <QWidget>\n#include <QtMultimedia/QMediaPlayer>\n' > "$work/src/view/View.cpp"
  printf 'tovanel_folder_library(tovanel_low DEPS Qt6::Core)\n' > "$work/src/low/CMakeLists.txt"
}

failures=0
passes=0
expect() { # expect <pass|fail> <pattern> <what>
  local out status=0
  out=$(python3 "$check" "$work/src" 2>&1) || status=$?
  if [ "$1" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: $3: expected a pass, got:"; echo "$out"; failures=$((failures + 1))
  elif [ "$1" = fail ] && { [ $status -ne 1 ] || ! grep -qE "$2" <<<"$out"; }; then
    echo "FAIL: $3: expected a fault matching '$2', got status $status:"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $3"; passes=$((passes + 1))
  fi
}

fresh_tree
expect pass '' "a sound tree"

fresh_tree
printf '#include "high/High.h"\n' >> "$work/src/low/Low.h"
expect fail '^src/low/Low.h:3: low includes "high/High.h" from high, a higher layer$' "an include of a higher layer"

fresh_tree
sed -i '/^high$/d' "$work/src/layers.txt"
expect fail '^src/high: not in src/layers.txt' "a folder left out of the order"

fresh_tree
printf '#include "nowhere/Thing.h"\n' > "$work/src/low/Low.cpp"
expect fail '^src/low/Low.cpp:1: includes "nowhere/Thing.h" from nowhere, which is not in src/layers.txt$' \
  "an include of an unknown folder"

fresh_tree
printf 'target_link_libraries(tovanel_low PUBLIC Qt6::Widgets)\n' >> "$work/src/low/CMakeLists.txt"
expect fail '^src/low/CMakeLists.txt:2: low links Qt Widgets or Qt Multimedia' "a view module linked below the views"

fresh_tree
printf '#include <QtWidgets/QWidget>\n' >> "$work/src/high/High.h"
expect fail '^src/high/High.h:2: high includes <QtWidgets/QWidget> of QtWidgets' "a view module included below the views"

write_diagram() { # write_diagram <lines of the diagram's name column...>
  mkdir -p "$work/docs"
  { printf '# Code\n\n## Layers\n\n```\n'; printf '%s    description\n' "$@"; printf '```\n'; } > "$work/docs/ARCHITECTURE.md"
}

fresh_tree
write_diagram "view/" "[later/]" "high/" "low/"
expect pass '' "a diagram that names every folder as it stands"

fresh_tree
write_diagram "[view/]" "high/" "low/"
expect fail '^docs/ARCHITECTURE.md: the layer diagram must show view/ as built, without brackets$' \
  "a built folder shown as planned"

fresh_tree
write_diagram "view/" "low/"
expect fail '^docs/ARCHITECTURE.md: the layer diagram does not name high/$' "a folder the diagram leaves out"
rm -rf "$work/docs"

if ls -d /usr/include/*/qt6/QtWidgets >/dev/null 2>&1; then
  fresh_tree
  printf '#include <QMenu>\n' >> "$work/src/high/High.h"
  expect fail '^src/high/High.h:2: high includes <QMenu> of QtWidgets' "a widget class header below the views"
fi

if python3 "$check"; then
  echo "ok: the project's own tree"; passes=$((passes + 1))
else
  failures=$((failures + 1))
fi

echo "$passes passed, $failures failed"
[ $failures -eq 0 ]
