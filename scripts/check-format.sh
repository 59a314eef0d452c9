#!/usr/bin/env bash
# Fails, naming each file, when a C++ source of the project is not in the project's clang-format style.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -co --exclude-standard '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.h')
fi
status=0
out=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 25 clang-format --dry-run --Werror 2>&1) || status=$?
if [ $status -ne 0 ]; then
  grep -oE '^[^: ]+\.(cpp|h)' <<<"$out" | sort -u | sed 's/$/: not formatted (run clang-format -i on it)/'
  exit 1
fi
