#!/usr/bin/env bash
# Starts the program under a virtual display (no window manager, as a bare X
# server) and saves a screenshot:
#   capturar-tela.sh <pasta do programa> <arquivo.png> [segundos] [comandos xdotool...]
# Each further argument is one xdotool command line run in order (for example
# "type 1" or "key Return"), with a pause after each. The program runs as an
# ordinary user, never as root (scripts/usuario-comum.sh).
set -euo pipefail
pasta=$1; saida=$2; espera=${3:-3}; shift 3 || shift $#
source "$(dirname "$0")/usuario-comum.sh"
for p in xvfb xauth x11-apps xdotool imagemagick; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || faltando="${faltando:-} $p"
done
if [ -n "${faltando:-}" ]; then
    env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $faltando >/dev/null
fi
programa="" xvfb=""
numero=$(mktemp)
trabalho=$(mktemp -d)
chmod 755 "$trabalho"
trap 'kill $programa $xvfb 2>/dev/null || true; rm -rf "$numero" "$trabalho"' EXIT
# Xvfb picks a free display itself and writes its number to the file.
Xvfb -displayfd 5 -screen 0 "${KESTRA_TELA:-1280x800}x24" 5>"$numero" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$numero" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$numero")
preparar_usuario_comum "$pasta" "$trabalho"
"${executar_programa[@]}" &
programa=$!
sleep "$espera"
for comando in "$@"; do
    xdotool $comando
    sleep 1
done
import -window root "$saida"
echo "Tela salva em $saida"
