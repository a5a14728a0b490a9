#!/usr/bin/env bash
# Installs, builds and runs every test: the database tests once on SQLite and
# once on a throwaway PostgreSQL server of our own (loopback only, removed at the end).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="$raiz/build"

"$raiz/scripts/instalar-dependencias.sh"

# --- throwaway PostgreSQL --------------------------------------------------
source "$raiz/scripts/postgresql-temporario.sh"

# --- build and test ----------------------------------------------------------
"$raiz/scripts/compilar.sh" "$build" -DKESTRA_TEST_PG_UDL="$pg_dir/postgresql.udl"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
