#!/bin/bash
# The desktop program's manual page as man shows it: no formatting warnings, Spanish headings,
# its name line, the project's version, the design file it opens and the other manual page.
# Usage: man_page.sh MAN_PAGE VERSION
set -euo pipefail
page=$1
version=$2

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [[ -n $warnings ]]; then
    echo "man warns about $page:"
    echo "$warnings"
    exit 1
fi
shown=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
status=0
for heading in NOMBRE SINOPSIS DESCRIPCIÓN ARGUMENTOS ENTORNO FICHEROS "VÉASE TAMBIÉN"; do
    grep -qx "$heading" <<<"$shown" || { echo "no heading $heading"; status=1; }
done
expected=(
    "korvent - programa de cálculo de forjados mixtos sobre la chapa VALDORA"
    "korvent [FICHERO.korvent]"
    "VALDORA KORVENT $version"
    "korvent-cli(1)"
)
for text in "${expected[@]}"; do
    grep -qF -- "$text" <<<"$shown" || { echo "no \"$text\""; status=1; }
done
# The four calculations of the chooser, as its options name them.
for calculation in "CASO PARTICULAR" "TABLA DE SOBRECARGAS" "ENCOFRADO PERDIDO, CÁLCULO ARMADURAS" \
    "ENCOFRADO PERDIDO, CÁLCULO SOBRECARGA MÁXIMA"; do
    grep -qx -- " *$calculation" <<<"$shown" || { echo "no calculation $calculation"; status=1; }
done
exit $status
