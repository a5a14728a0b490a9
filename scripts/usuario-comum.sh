# Sourced by the try-out scripts: runs the window program as an ordinary
# user, never as root (as root the program would set the machine's clock from
# the database's at start).
#
#   preparar_usuario_comum <pasta do programa> <pasta de trabalho>
#
# Leaves in the array "executar_programa" the command that opens the program.
# Not root: the program itself, in its folder. Root through sudo: the program
# in its folder as SUDO_USER. Root without sudo (a test machine): a copy of
# the program and its demo files in the working folder, run as "nobody".
preparar_usuario_comum() {
    local bin=$1 trabalho=$2
    executar_programa=("$bin/KestraWMS")
    [ "$(id -u)" -eq 0 ] || return 0
    if [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        chown -R "$SUDO_USER": "$bin"
        executar_programa=(runuser -u "$SUDO_USER" -- env "DISPLAY=$DISPLAY" "$bin/KestraWMS")
        return 0
    fi
    local copia="$trabalho/programa"
    rm -rf "$copia"
    mkdir -p "$copia"
    cp -a "$bin/KestraWMS" "$copia/"
    local arquivo
    for arquivo in "$bin"/*.ini "$bin"/*.udl "$bin"/*.db "$bin"/*.html "$bin"/translations; do
        [ ! -e "$arquivo" ] || cp -a "$arquivo" "$copia/"
    done
    chown -R nobody: "$copia"
    chmod 700 "$copia" # it is also the runtime folder
    executar_programa=(runuser -u nobody -- env "DISPLAY=$DISPLAY" "HOME=$copia" "XDG_RUNTIME_DIR=$copia"
                       "$copia/KestraWMS")
}
