#!/usr/bin/env bash
# Installs, builds, prepares the demo database beside the program when it is
# missing (cntPrincipal.udl, KestraWMS.ini, KestraDemo.db) and opens the program.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="$raiz/build"

"$raiz/scripts/instalar-dependencias.sh"
"$raiz/scripts/compilar.sh" "$build"
"$build/bin/kestra-admin" preparar-demo "$build/bin"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Não há tela disponível (DISPLAY não definido). O programa foi compilado em $build/bin;" >&2
    echo "abra-o numa sessão gráfica, ou experimente com: xvfb-run -a $build/bin/KestraWMS" >&2
    exit 1
fi
exec "$build/bin/KestraWMS"
