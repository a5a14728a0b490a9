#!/usr/bin/env bash
# Tries the program as a new user would, under a virtual display, on the demo
# database, and saves a screenshot of each step into the folder given
# (default /tmp/kestra-telas): login, the user search and a refused password
# over it, main window, help (F1), workstation printer window, saved,
# password change dialog, label reprint window with the demo round ticked, its
# labels printed to a network printer stand-in on 127.0.0.1 (the bytes it
# received are kept beside the screenshots), the label preview, order report
# and its export's file dialog, volume report, the conference window with a
# scanned product, transfer login, exit confirmation.
#
# KESTRA_SEM_GERENCIADOR=1 leaves the window manager out, as on a bare X
# server: windows then get only the geometry the program gives them.
# The program runs as an ordinary user, never as root (scripts/usuario-comum.sh).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
saida=${1:-/tmp/kestra-telas}
bin="$raiz/build/bin"
mkdir -p "$saida"
source "$raiz/scripts/usuario-comum.sh"

faltando=""
for p in xvfb xauth x11-apps xdotool imagemagick openbox python3; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || faltando="$faltando $p"
done
[ -z "$faltando" ] || env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $faltando >/dev/null
[ -x "$bin/KestraWMS" ] || "$raiz/scripts/compilar.sh" "$raiz/build"
"$bin/kestra-admin" preparar-demo "$bin" >/dev/null

programa="" impressora="" gerenciador="" xvfb="" restaurar=""
trap 'kill $programa $impressora $gerenciador $xvfb 2>/dev/null || true; wait 2>/dev/null; [ -z "$restaurar" ] || mv "$restaurar" "$bin/KestraWMS.ini"' EXIT

# Xvfb picks a free display itself and writes its number to the file.
Xvfb -displayfd 5 -screen 0 1280x1024x24 5>"$saida/.tela" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$saida/.tela" ] && break; sleep 0.1; done
tela=:$(head -n1 "$saida/.tela")
rm -f "$saida/.tela"
export DISPLAY=$tela
if [ "${KESTRA_SEM_GERENCIADOR:-0}" != 1 ]; then
    openbox >/dev/null 2>&1 &
    gerenciador=$!
fi

preparar_usuario_comum "$bin" "$saida"
pasta_programa=$(dirname "${executar_programa[-1]}")

# The workstation's printer becomes a stand-in listening on 127.0.0.1; what it
# receives is kept beside the screenshots. The original settings come back
# at the end.
porta_impressora=$((19100 + RANDOM % 800))
recebido="$saida/impressora-recebido.prn"
: >"$recebido"
if [ "$pasta_programa" = "$bin" ]; then
    restaurar="$saida/.KestraWMS.ini.original"
    cp "$bin/KestraWMS.ini" "$restaurar"
fi
sed -i "s/^Porta=.*/Porta=127.0.0.1:$porta_impressora/" "$pasta_programa/KestraWMS.ini"
python3 "$raiz/scripts/impressora-falsa.py" "$porta_impressora" "$recebido" &
impressora=$!

# ImageMagick's import reads the windows themselves; xwd -root shows dialogs black here.
foto() { sleep 3; import -window root "$saida/$1.png"; echo "  $saida/$1.png"; }
tecla() { xdotool key --clearmodifiers "$@"; sleep 0.7; }
digitar() { xdotool type --delay 80 "$1"; sleep 0.5; }

"${executar_programa[@]}" &
programa=$!
# A busy machine takes a while to show the window and its login.
if ! timeout 60 xdotool search --sync --onlyvisible --name "Kestra WMS" >/dev/null; then
    import -window root "$saida/00-sem-janela.png"
    echo "A janela do programa não apareceu em 60 s; veja $saida/00-sem-janela.png" >&2
    exit 1
fi
sleep 3
echo "Telas:"
foto 01-login
tecla Tab; tecla space
digitar Demo; tecla Return; tecla Return
foto 01a-login-pesquisar-usuario
tecla Escape
tecla shift+Tab
digitar 1; tecla Return
digitar errada; tecla Return
foto 01b-login-senha-invalida
tecla Return
digitar 4321; tecla Return
sleep 2
foto 02-principal
tecla F1
foto 02a-ajuda
tecla Escape
tecla alt+g; tecla e
foto 03-estacao
tecla ctrl+s
foto 04-estacao-salva
tecla Return; tecla Escape
tecla alt+s; tecla a
foto 05-alterar-senha
tecla Escape
tecla alt+r; tecla e
tecla space
foto 06-imprimir-etiquetas
tecla ctrl+p
sleep 3
foto 07-etiquetas-impressas
tecla Return
tecla alt+v
foto 08-visualizar-etiquetas
tecla Escape; tecla Escape
tecla alt+r; tecla s; tecla s
digitar 5010; tecla Tab
foto 09-relatorio-saida
tecla F12
foto 09a-exportar-arquivo
tecla Escape
tecla Escape
tecla alt+r; tecla s; tecla v
digitar 5010.2; tecla Tab
foto 10-relatorio-volume
tecla Escape
tecla alt+c; tecla s
sleep 2
digitar 1001; tecla Return
foto 11-conferencia
if [ -z "$gerenciador" ]; then
    # The conference window does not close on Esc, and without a window
    # manager there is no close box: the try-out ends here.
    echo "Sem gerenciador de janelas: a sessão termina na conferência."
    exit 0
fi
# The conference window does not close on Esc: its close box (Alt+F4 here).
tecla alt+F4
sleep 1
tecla alt+c; tecla t
foto 12-transferencia-login
tecla Escape
tecla alt+s; tecla s
foto 13-sair
echo "A impressora de rede simulada recebeu $(wc -c <"$recebido") bytes ($(grep -c $'\x02L' "$recebido" || true) etiquetas DPL): $recebido"
