#!/bin/bash
# korvent-cli lote streams: a batch of 100,000 lines, and one with a line of 64 MiB, run in the
# memory of a batch of 1,000 lines (peak resident set sizes compared, read by GNU time).
# Usage: batch_memory.sh KORVENT_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

caso='{"calculo": "caso", "chapa": "0.8", "fyap": "280", "fck": "25", "tramos": "1", "canto": "120", "luz": "3", "fuego": "60", "edificio": "AB", "fyk": "400"}'
encofrado='{"calculo": "encofrado", "chapa": "0.8", "fyap": "280", "fck": "25", "tramos": "2", "canto": "150", "luz": "3", "pavimento": "1", "fuego": "60", "edificio": "AB", "fyk": "500", "flecha": "400", "sobrecarga": "3"}'
malo='{"calculo": "caso", "luz": 3}'

# `lines` lines cycling through a single case, a lost-formwork design and a bad line.
batch_input() {
    local lines=$1
    for ((i = 0; i < lines; i += 3)); do
        printf '%s\n%s\n%s\n' "$caso" "$encofrado" "$malo"
    done | head -n "$lines"
}

# Peak resident set size in KiB of `korvent-cli lote` reading the standard input; its output
# lines are counted into $work/lines.
peak_kib() {
    /usr/bin/time -f '%M' -o "$work/time" "$cli" lote | wc -l > "$work/lines"
    tail -n 1 "$work/time"
}

small=$(batch_input 1000 | peak_kib)
[[ $(cat "$work/lines") == 1000 ]] || { echo "1,000 lines gave $(cat "$work/lines") answers"; exit 1; }
large=$(batch_input 100000 | peak_kib)
[[ $(cat "$work/lines") == 100000 ]] || { echo "100,000 lines gave $(cat "$work/lines") answers"; exit 1; }
long=$({ head -c 67108864 /dev/zero | tr '\0' ' '; printf '\n%s\n' "$caso"; } | peak_kib)
[[ $(cat "$work/lines") == 2 ]] || { echo "the long line and one more gave $(cat "$work/lines") answers"; exit 1; }

echo "peak RSS: 1,000 lines $small KiB, 100,000 lines $large KiB, a 64 MiB line $long KiB"
# Allocator and page noise stays well below 2 MiB; holding the lines or their answers would not.
limit=$((small + 2048))
if ((large > limit || long > limit)); then
    echo "memory grows with the input (limit $limit KiB)"
    exit 1
fi
