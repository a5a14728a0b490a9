#!/usr/bin/env bash
# Two workstations, one database: starts a throwaway PostgreSQL server with the
# demo data, then two copies of the program, each on a virtual display of its
# own and with a computer name of its own (DOCA-01 and DOCA-02, each the name of
# one row of tbEstacao, so each sees its own clients and its own round). Both
# log in, scan product 1001 (the same lots, AR2602 and AR2601) and confer it at
# the same moment; the script saves both screens side by side and prints what
# the database holds for that product afterwards.
#   sudo bash scripts/demo-duas-estacoes.sh [pasta das telas]   (default /tmp/kestra-duas-estacoes)
# Root is needed for the computer names (a UTS namespace each) unless user
# namespaces are allowed; the program itself runs as SUDO_USER (or nobody).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bin="$raiz/build/bin"
saida=${1:-/tmp/kestra-duas-estacoes}
mkdir -p "$saida"

faltando=""
for p in xvfb xauth xdotool imagemagick postgresql; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || faltando="$faltando $p"
done
[ -z "$faltando" ] || env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $faltando >/dev/null
[ -x "$bin/KestraWMS" ] || "$raiz/scripts/compilar.sh" "$raiz/build"

source "$raiz/scripts/postgresql-temporario.sh"
udl="$pg_dir/postgresql.udl"
trabalho=$(mktemp -d /tmp/kestra-estacoes.XXXXXX)
chmod 755 "$trabalho"
processos=()
encerrar() {
    [ ${#processos[@]} -eq 0 ] || kill "${processos[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$trabalho"
    parar_pg
}
trap encerrar EXIT

"$bin/kestra-admin" criar-banco "$udl" --demo >/dev/null
"$bin/kestra-admin" sql "$udl" "update tbEstacao set nmEstacao = 'DOCA-01' where cdEstacao = 1" >/dev/null
"$bin/kestra-admin" sql "$udl" "update tbEstacao set nmEstacao = 'DOCA-02' where cdEstacao = 2" >/dev/null

usuario=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    usuario=${SUDO_USER:-nobody}
    [ "$usuario" != root ] || usuario=nobody
fi

# abrir_estacao <n> <computador>: the program in a folder of its own, on a display of its own.
declare -A tela
abrir_estacao() {
    local n=$1 computador=$2 pasta="$trabalho/estacao$1"
    mkdir -p "$pasta"
    cp "$bin/KestraWMS" "$bin/WMSKestra.html" "$pasta/"
    cp "$udl" "$pasta/cntPrincipal.udl"
    printf '[Log]\r\nLevel=INFO\r\n' >"$pasta/KestraWMS.ini"
    Xvfb -displayfd 5 -screen 0 1100x720x24 5>"$pasta/.tela" >/dev/null 2>&1 &
    processos+=($!)
    for _ in $(seq 100); do [ -s "$pasta/.tela" ] && break; sleep 0.1; done
    tela[$n]=:$(head -n1 "$pasta/.tela")
    local ambiente=(env "DISPLAY=${tela[$n]}" "HOME=$pasta" "XDG_RUNTIME_DIR=$pasta")
    if [ "$(id -u)" -eq 0 ]; then
        chown -R "$usuario": "$pasta"
        chmod 700 "$pasta"
        unshare --uts -- sh -c 'hostname "$1"; shift; exec "$@"' _ "$computador" \
            runuser -u "$usuario" -- "${ambiente[@]}" "$pasta/KestraWMS" >"$pasta/saida.txt" 2>&1 &
    else
        unshare -r --uts -- sh -c 'hostname "$1"; shift; exec "$@"' _ "$computador" \
            "${ambiente[@]}" "$pasta/KestraWMS" >"$pasta/saida.txt" 2>&1 &
    fi
    processos+=($!)
}

em() { local n=$1; shift; DISPLAY=${tela[$n]} xdotool "$@"; sleep 0.7; }
digitar() { em "$1" type --delay 60 "$2"; }

abrir_estacao 1 DOCA-01
abrir_estacao 2 DOCA-02
for n in 1 2; do
    DISPLAY=${tela[$n]} timeout 60 xdotool search --sync --onlyvisible --name "Kestra WMS" >/dev/null || {
        DISPLAY=${tela[$n]} import -window root "$saida/estacao$n-sem-janela.png"
        echo "A janela da estação $n não apareceu em 60 s ($saida/estacao$n-sem-janela.png)" >&2
        exit 1
    }
done
sleep 3
# Supervisor at DOCA-01, operator at DOCA-02.
digitar 1 1; em 1 key Return; digitar 1 4321; em 1 key Return
digitar 2 2; em 2 key Return; digitar 2 1234; em 2 key Return
sleep 2
for n in 1 2; do em $n key alt+c; em $n key s; done
sleep 3
# Both scan 1001, then both confer it: the same lots at the same moment.
for n in 1 2; do digitar $n 1001; em $n key Return; done
sleep 1
DISPLAY=${tela[1]} xdotool key Return &
primeira=$!
DISPLAY=${tela[2]} xdotool key Return &
segunda=$!
wait "$primeira" "$segunda"
sleep 3
for n in 1 2; do DISPLAY=${tela[$n]} import -window root "$saida/estacao$n.png"; done
convert "$saida/estacao1.png" "$saida/estacao2.png" +append -resize 60% "$saida/duas-estacoes.png"
echo "Telas: $saida/estacao1.png $saida/estacao2.png $saida/duas-estacoes.png"
echo "Conferido do produto 1001, por estação, saída, volume e lote:"
"$bin/kestra-admin" sql "$udl" "select est.nmEstacao, vol.cdSaida, vol.cdVolume, lot.nmLote, conf.qtConferida
    from tbSaidaVolumeConferencia conf
    inner join tbSaidaVolume vol on vol.cdVolume = conf.cdVolume
    inner join tbSaida sai on sai.cdSaida = vol.cdSaida
    inner join tbEstacaoCliente ec on ec.cdCliente = sai.cdCliente
    inner join tbEstacao est on est.cdEstacao = ec.cdEstacao
    inner join tbLote lot on lot.cdLote = conf.cdLote
    where lot.cdProduto = 1001 order by est.nmEstacao, vol.cdSaida, lot.nmLote"
