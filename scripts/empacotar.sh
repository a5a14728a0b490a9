#!/usr/bin/env bash
# Builds the program and its Debian package: build/kestra-wms_<version>_<arch>.deb.
#   bash scripts/empacotar.sh [pasta do build]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$raiz/build"}
"$raiz/scripts/compilar.sh" "$build"
cd "$build"
cpack -G DEB
ls -1 "$build"/kestra-wms_*.deb
