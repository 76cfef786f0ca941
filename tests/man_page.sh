#!/bin/bash
# A manual page as man shows it: no formatting warnings, and each check after the page:
#   --heading H    a line that is the heading H
#   --text T       the text T somewhere
#   --indented T   a line that is T after its indentation
#   --options CLI  every option of `CLI --help` and of each calculation's help described
# Usage: man_page.sh MAN_PAGE [CHECK VALUE]...
set -euo pipefail
page=$1
shift

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [[ -n $warnings ]]; then
    echo "man warns about $page:"
    echo "$warnings"
    exit 1
fi
shown=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
status=0
missing() {
    echo "$1"
    status=1
}
while (($# > 0)); do
    check=$1
    value=$2
    shift 2
    case $check in
    --heading) grep -qx -- "$value" <<<"$shown" || missing "no heading $value" ;;
    --text) grep -qF -- "$value" <<<"$shown" || missing "no \"$value\"" ;;
    --indented) grep -qx -- " *$value" <<<"$shown" || missing "no line $value" ;;
    --options)
        for calculation in "" caso tabla encofrado sobrecarga optimo; do
            while read -r option; do
                grep -qE -- "^ +$option( |$)" <<<"$shown" || missing "option $option not described"
            done < <("$value" $calculation --help | grep -oE '^  --[a-z-]+')
        done
        ;;
    *)
        echo "unknown check $check"
        exit 2
        ;;
    esac
done
exit $status
