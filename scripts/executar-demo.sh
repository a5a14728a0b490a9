#!/usr/bin/env bash
# Installs what is missing, builds into build/, prepares the demo beside the
# program with "kestra-admin preparar-demo build/bin" (cntPrincipal.udl,
# KestraWMS.ini and the SQLite database KestraDemo.db, each only when missing)
# and opens build/bin/KestraWMS.
#
# Only the package installation needs root. Started with sudo, the build, the
# demo and the program run as the user who called sudo (SUDO_USER): a window
# program is not run as root, and run as root this one would also set the
# machine's clock from the database's at every start.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="$raiz/build"
bin="$build/bin"

usuario=""
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    usuario=$SUDO_USER
fi

"$raiz/scripts/instalar-dependencias.sh"

como_usuario=()
if [ -n "$usuario" ]; then
    # The build folder is the user's, also when an earlier run as root made it.
    mkdir -p "$build"
    chown -R "$usuario": "$build"
    como_usuario=(runuser -u "$usuario" --)
fi
"${como_usuario[@]}" "$raiz/scripts/compilar.sh" "$build"
"${como_usuario[@]}" "$bin/kestra-admin" preparar-demo "$bin"
echo "Programa: $bin/KestraWMS (KestraWMS.ini, cntPrincipal.udl, KestraDemo.db e Log/ na mesma pasta)."

if [ "$(id -u)" -eq 0 ] && [ -z "$usuario" ]; then
    echo "O programa não é aberto como root: como root ele acertaria o relógio do computador pelo do banco." >&2
    echo "Abra-o com o seu usuário (sudo bash scripts/executar-demo.sh a partir dele, ou $bin/KestraWMS" >&2
    echo "depois de dar a pasta $build a esse usuário)." >&2
    exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Não há tela disponível (DISPLAY não definido). O programa foi compilado em $bin;" >&2
    echo "abra-o numa sessão gráfica, ou experimente com: xvfb-run -a $bin/KestraWMS" >&2
    exit 1
fi
if [ -z "$usuario" ]; then
    exec "$bin/KestraWMS"
fi

# sudo keeps DISPLAY and XAUTHORITY; a Wayland session also needs the user's
# runtime folder.
ambiente=()
for variavel in DISPLAY XAUTHORITY WAYLAND_DISPLAY; do
    [ -z "${!variavel:-}" ] || ambiente+=("$variavel=${!variavel}")
done
runtime="/run/user/$(id -u "$usuario")"
[ ! -d "$runtime" ] || ambiente+=("XDG_RUNTIME_DIR=$runtime")
exec runuser -u "$usuario" -- env "${ambiente[@]}" "$bin/KestraWMS"
