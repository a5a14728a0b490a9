#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root (dpkg -x: nothing is installed on this machine) and checks what it
# holds. Prints the control fields and the file list.
#   verificar-pacote.sh <pasta do build>
set -euo pipefail
build=$(cd "$1" && pwd)
temporaria=$(mktemp -d)
trap 'rm -rf "$temporaria"' EXIT

(cd "$build" && cpack -G DEB -B "$temporaria/saida" >"$temporaria/cpack.log" 2>&1) || {
    cat "$temporaria/cpack.log" >&2
    echo "FALHA: cpack não gerou o pacote" >&2
    exit 1
}
pacote=$(find "$temporaria/saida" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$pacote" ] || { echo "FALHA: nenhum .deb em $temporaria/saida" >&2; exit 1; }

echo "== $(basename "$pacote")"
echo "== Campos de controle"
dpkg-deb -f "$pacote"
echo "== Arquivos"
dpkg-deb -c "$pacote" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }'

raiz="$temporaria/raiz"
dpkg -x "$pacote" "$raiz"

falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }

programa=usr/lib/kestra-wms
for executavel in "$programa/KestraWMS" "$programa/kestra-admin"; do
    [ -f "$raiz/$executavel" ] && [ -x "$raiz/$executavel" ] || falha "falta o programa $executavel"
done
for link in usr/bin/kestra-wms usr/bin/kestra-admin; do
    [ -L "$raiz/$link" ] && [ -x "$raiz/$link" ] || falha "falta o atalho $link (ou não leva ao programa)"
done
[ -f "$raiz/$programa/WMSKestra.html" ] || falha "falta a página de ajuda"
grep -q 'manual/README.md' "$raiz/$programa/WMSKestra.html" 2>/dev/null || falha "a ajuda não leva ao manual"
[ -f "$raiz/$programa/manual/README.md" ] || falha "falta o manual do operador"
ls "$raiz/$programa/manual/imagens/"*.png >/dev/null 2>&1 || falha "faltam as telas do manual"
[ -f "$raiz/$programa/translations/qtbase_pt_BR.qm" ] || falha "falta a tradução pt_BR do Qt (qtbase_pt_BR.qm)"

entrada="$raiz/usr/share/applications/kestra-wms.desktop"
if [ -f "$entrada" ]; then
    for campo in '^Type=Application$' '^Name=Kestra WMS - Cross Docking$' '^Comment=Conferência' \
        '^Exec=kestra-wms$' '^Icon=kestra-wms$'; do
        grep -q "$campo" "$entrada" || falha "a entrada de menu não tem $campo"
    done
else
    falha "falta a entrada de menu (kestra-wms.desktop)"
fi
[ -f "$raiz/usr/share/icons/hicolor/scalable/apps/kestra-wms.svg" ] || falha "falta o ícone"
[ -f "$raiz/usr/share/doc/kestra-wms/implantacao.md" ] || falha "falta o guia de implantação"

dependencias=$(dpkg-deb -f "$pacote" Depends)
for dependencia in libqt6core6 libqt6widgets6 libqt6sql6 libqt6printsupport6 libqt6sql6-sqlite libqt6sql6-psql \
    libqt6sql6-odbc tdsodbc; do
    echo "$dependencias" | grep -Eq "(^|, )$dependencia( |,|$)" || falha "Depends não declara $dependencia"
done
[ "$(dpkg-deb -f "$pacote" Package)" = kestra-wms ] || falha "o pacote não se chama kestra-wms"

if [ "$falhas" -gt 0 ]; then
    echo "$falhas falha(s) no pacote" >&2
    exit 1
fi
echo "Pacote conferido: $(basename "$pacote")"
