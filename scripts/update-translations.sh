#!/usr/bin/env bash
# After a change of the interface's texts: lupdate reads src/ into every translations/tovanel_<code>.ts. New texts
# come in unfinished for the translators, texts that left the sources go, translated ones stay, and a text that moved
# to another context keeps its translation. The English file keeps only the counted texts (their singular and plural
# forms). Then scripts/check-translations.py names what is left to translate. Pass codes ("de fr") to update only
# those files; a code without a file starts one.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
options=(-silent -locations none -I src src)
if [ $# -gt 0 ]; then
  codes=("$@")
else
  codes=()
  for file in translations/tovanel_*.ts; do
    code=${file#translations/tovanel_}
    codes+=("${code%.ts}")
  done
fi
for code in "${codes[@]}"; do
  file=translations/tovanel_$code.ts
  if [ "$code" = en ]; then
    "$lupdate" "${options[@]}" -no-obsolete -pluralonly -ts "$file"
  else
    # A new file declares its language, which picks lrelease's plural rules ("zh_Hant" → "zh_TW").
    case $code in
      zh_Hans) target=zh_CN ;;
      zh_Hant) target=zh_TW ;;
      *) target=$code ;;
    esac
    "$lupdate" "${options[@]}" -source-language en_US -target-language "$target" -ts "$file"
    # A text that only changed its context keeps its translation; what left the sources goes.
    python3 scripts/carry-moved-translations.py "$file"
  fi
done
