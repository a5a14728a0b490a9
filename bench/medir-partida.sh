#!/usr/bin/env bash
# Times the program's start as a process, from outside: to the login window,
# and to the main window after logging in, on the demo database (SQLite).
#
#   bash bench/medir-partida.sh [pasta do build] [vezes]
#
# Prints median, p95 and maximum of the wall time of each, and the resident
# memory the process had at that point.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$raiz/build"}
vezes=${2:-20}
pasta=$(mktemp -d /tmp/kestra-partida.XXXXXX)
trap 'rm -rf "$pasta"' EXIT
cp "$build/bin/bench_partida" "$pasta/"
"$build/bin/kestra-admin" preparar-demo "$pasta" >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# The first start warms the disk cache; it is not counted.
# Qt's notes about the offscreen platform go to a file, shown only on failure.
rodar() {
    if ! "$pasta/bench_partida" "$1" 2>>"$pasta/mensagens.txt"; then
        cat "$pasta/mensagens.txt" >&2
        exit 1
    fi
}
rodar login >/dev/null
for modo in login principal; do
    tempos=()
    memoria=0
    for _ in $(seq "$vezes"); do
        inicio=$(date +%s%N)
        memoria=$(rodar "$modo")
        fim=$(date +%s%N)
        tempos+=($(((fim - inicio) / 1000000)))
    done
    printf '%s\n' "${tempos[@]}" | sort -n | awk -v modo="$modo" -v memoria="$memoria" '
        { t[NR] = $1 }
        END {
            mediana = t[int((NR + 1) / 2)]; p95 = t[int(NR * 0.95 + 0.5)]
            printf "partida até a janela %-10s mediana %5d ms  p95 %5d ms  máx %5d ms  (%d vezes; %s MB residentes)\n",
                   (modo == "login" ? "de login" : "principal"), mediana, p95, t[NR], NR, memoria
        }'
done
