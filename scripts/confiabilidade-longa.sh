#!/usr/bin/env bash
# The long reliability run: every mode of kestra-confiabilidade on SQLite and
# on a throwaway PostgreSQL server of our own, with far more operations than
# the short runs of the test command. Builds first (the packages must be
# installed: scripts/instalar-dependencias.sh). Prints every mode's report and
# keeps them, with each process's operation log, under build/confiabilidade-longa/.
#
#   bash scripts/confiabilidade-longa.sh
#
# PROCESSOS (8), OPERACOES (2500 per workstation), VEZES (300 kills) and
# QUEDAS_OPERACOES (3000) change the sizes.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="$raiz/build"
processos=${PROCESSOS:-8}
operacoes=${OPERACOES:-2500}
vezes=${VEZES:-300}
quedas=${QUEDAS_OPERACOES:-3000}

"$raiz/scripts/compilar.sh" "$build"
source "$raiz/scripts/postgresql-temporario.sh"

programa="$build/bin/kestra-confiabilidade"
saida="$build/confiabilidade-longa"
rm -rf "$saida"
mkdir -p "$saida"
falhas=0

rodar() {
    local nome=$1
    shift
    echo "=== $nome"
    local inicio=$SECONDS
    if "$programa" "$@" --diarios "$saida/$nome" --tempo-maximo 7200 2>>"$saida/$nome.stderr" | tee "$saida/$nome.txt"; then
        :
    else
        falhas=$((falhas + 1))
    fi
    echo "($((SECONDS - inicio)) s)"
}

pg=(--servidor "$pg_dir/postgresql.udl")
for motor in sqlite postgresql; do
    servidor=()
    [ "$motor" = postgresql ] && servidor=("${pg[@]}")
    rodar "$motor-corrida" corrida --processos "$processos" --operacoes "$operacoes" "${servidor[@]}"
    rodar "$motor-abate" abate --vezes "$vezes" "${servidor[@]}"
    rodar "$motor-hostil" hostil "${servidor[@]}"
done
rodar postgresql-queda-sessoes queda --operacoes "$quedas" "${pg[@]}"
pg_ctl_como="${como_pg[*]} $pg_bin/pg_ctl -D $pg_dir/dados"
rodar postgresql-queda-servidor queda --operacoes "$quedas" "${pg[@]}" \
    --parar-servidor "$pg_ctl_como -m immediate stop" \
    --iniciar-servidor "$pg_ctl_como -l $pg_dir/servidor.log -w -o '-p $pg_porta -k $pg_dir -c listen_addresses=127.0.0.1 -c fsync=off' start"

echo "modos com falha: $falhas"
[ "$falhas" -eq 0 ]
