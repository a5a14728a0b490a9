#!/usr/bin/env bash
# Regenerates the operator's guide's screenshots (docs/manual/imagens) from the
# current program: builds the screenshot program, which opens the windows on a
# fresh demo database without a display and saves each step as a small PNG.
#   bash scripts/gerar-telas-manual.sh [pasta do build]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$raiz/build"}
[ -f "$build/CMakeCache.txt" ] || "$raiz/scripts/compilar.sh" "$build" >/dev/null
# On a busy machine, one compiler at a time.
tarefas=$(nproc)
carga=$(cut -d' ' -f1 /proc/loadavg)
awk -v c="$carga" 'BEGIN { exit !(c > 3) }' && tarefas=1
cmake --build "$build" -j "$tarefas" --target kestra-telas
imagens="$raiz/docs/manual/imagens"
rm -f "$imagens"/*.png
(cd "$(mktemp -d)" && QT_QPA_PLATFORM=offscreen "$build/bin/kestra-telas" "$imagens")
du -ch "$imagens"/*.png | tail -n 1
