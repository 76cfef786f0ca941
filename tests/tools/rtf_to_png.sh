#!/usr/bin/env bash
# Shows a saved report as a word processor shows it: LibreOffice Writer turns the RTF file into
# a PDF and pdftoppm writes one PNG per page. Run by hand, not by test.sh; it needs the Debian
# packages libreoffice-writer and poppler-utils.
#
#   tests/tools/rtf_to_png.sh REPORT.rtf OUTPUT_FOLDER
#
# A report to look at, with the pictures the build draws into build/pictures:
#   build/cli/korvent-cli caso --chapa 0.8 --fyap 280 --fck 25 \
#       --tramos 3 --canto 120 --luz 2.5 --fuego 60 --edificio AB --fyk 400 --informe informe.rtf
set -euo pipefail

if (($# != 2)); then
    echo "uso: $0 INFORME.rtf CARPETA_DE_SALIDA" >&2
    exit 2
fi
report=$1
out=$2
for tool in soffice pdftoppm; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: apt-get install libreoffice-writer poppler-utils" >&2
        exit 1
    fi
done

mkdir -p "$out"
# A profile of its own, so a running LibreOffice of the user is neither used nor disturbed.
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
soffice --headless "-env:UserInstallation=file://$profile" --convert-to pdf --outdir "$out" \
    "$report" >/dev/null
name=$(basename "$report")
pdf="$out/${name%.*}.pdf"
pdftoppm -png -r 80 "$pdf" "$out/${name%.*}-page"
ls "$out"/"${name%.*}"-page*.png
