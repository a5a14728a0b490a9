#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given); extra arguments go to CMake.
# Uses ccache when the machine has it (paths taken relative to the checkout, so
# that another checkout of the same sources reuses the objects).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${1:-"$raiz/build"}
shift || true
lancador=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$raiz"
    # Objects with debug information would otherwise be keyed by the build
    # folder too, and never shared between checkouts.
    export CCACHE_NOHASHDIR=1
    lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRA_WERROR=ON "${lancador[@]}" "$@" >/dev/null
cmake --build "$pasta" -j "$(nproc)"
