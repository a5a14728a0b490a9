#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given); extra arguments go to CMake.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${1:-"$raiz/build"}
shift || true
cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRA_WERROR=ON "$@" >/dev/null
cmake --build "$pasta" -j "$(nproc)"
