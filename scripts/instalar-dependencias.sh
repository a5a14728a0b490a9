#!/usr/bin/env bash
# Installs every Debian 12 package the program, its tests and its demo need.
set -euo pipefail

pacotes=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc
    libgl1-mesa-dev
    libzint-dev
    tdsodbc unixodbc unixodbc-dev
    dpkg-dev file
    postgresql
    xvfb xauth
)

faltando=()
for pacote in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q "install ok installed" || faltando+=("$pacote")
done
[ ${#faltando[@]} -eq 0 ] && exit 0

como_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Execute como root ou com sudo." >&2; exit 1; }
    como_root=(sudo)
fi
echo "Instalando: ${faltando[*]}"
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltando[@]}"
