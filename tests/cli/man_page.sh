#!/bin/bash
# The manual page as man shows it: no formatting warnings, Spanish headings, and every option
# of `korvent-cli --help` and of each calculation's help described.
# Usage: man_page.sh KORVENT_CLI MAN_PAGE
set -euo pipefail
cli=$1
page=$2

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [[ -n $warnings ]]; then
    echo "man warns about $page:"
    echo "$warnings"
    exit 1
fi
shown=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
status=0
for heading in NOMBRE DESCRIPCIÓN EJEMPLOS "VÉASE TAMBIÉN"; do
    grep -qx "$heading" <<<"$shown" || { echo "no heading $heading"; status=1; }
done
for calculation in "" caso tabla encofrado sobrecarga optimo; do
    while read -r option; do
        grep -qE -- "^ +$option( |$)" <<<"$shown" || { echo "option $option not described"; status=1; }
    done < <("$cli" $calculation --help | grep -oE '^  --[a-z-]+')
done
grep -q "korvent-cli - cálculo de losas mixtas sobre la chapa VALDORA KORVENT" <<<"$shown" ||
    { echo "no name line"; status=1; }
exit $status
