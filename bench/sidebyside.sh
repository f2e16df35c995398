#!/usr/bin/env bash
# sidebyside.sh [options] FILE.mid...
#
# Times our smf2pdf (MIDI file imported, laid out and written as PDF) on each
# file and, when a peer command is given, that command on the same file in
# the same run, and prints the wall-clock seconds and peak memory of each,
# medians of the runs, with the ratio peer/ours (above 1: we are faster).
#
#   --smf2pdf PATH    our program (default: build/bench/bin/smf2pdf)
#   --peer 'COMMAND'  the program to compare with, run through the shell with
#                     {in} replaced by the MIDI file and {out} by a PDF path
#   --install PACKAGE installs the peer's Debian package first (apt-get);
#                     nothing is installed without it
#   --runs N          runs of each program per file (default 3)
#
# Everything written goes to a temporary folder that is removed at the end:
# no output of either program is kept.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
ours="$here/../build/bench/bin/smf2pdf"
peer=""
install=""
runs=3
files=()

usage() {
    sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

while [[ $# -gt 0 ]]; do
    case "$1" in
    --smf2pdf) ours="$2"; shift 2 ;;
    --peer) peer="$2"; shift 2 ;;
    --install) install="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    -h | --help) usage ;;
    --*) echo "sidebyside: unknown option $1" >&2; usage ;;
    *) files+=("$1"); shift ;;
    esac
done
[[ ${#files[@]} -gt 0 ]] || usage
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "sidebyside: --runs takes a positive number" >&2; exit 2; }
[[ -x "$ours" ]] || { echo "sidebyside: $ours is not built (cmake --preset bench)" >&2; exit 1; }

if [[ -n "$install" ]]; then
    if [[ $(id -u) -eq 0 ]]; then
        apt-get install -y --no-install-recommends -- "$install"
    else
        sudo apt-get install -y --no-install-recommends -- "$install"
    fi
fi

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

# One run: prints "seconds peak-megabytes"; the command's own output is dropped.
measure() {
    local log="$work/time.log"
    if ! /usr/bin/time -f '%e %M' -o "$log" "$@" >"$work/run.out" 2>&1; then
        echo "sidebyside: failed: $*" >&2
        tail -n 5 "$work/run.out" >&2
        return 1
    fi
    awk '{ printf "%s %.1f\n", $1, $2 / 1024 }' "$log" | tail -n 1
}

# The median of the runs' seconds and of their peak memory, each on its own.
median_of() {
    python3 -c '
import statistics, sys
rows = [tuple(map(float, line.split())) for line in sys.stdin if line.strip()]
print("%.2f %.1f" % (statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows)))'
}

printf '%-24s %12s %10s %12s %10s %8s\n' file "ours s" "ours MB" "peer s" "peer MB" ratio
for file in "${files[@]}"; do
    [[ -f "$file" ]] || { echo "sidebyside: $file is missing" >&2; exit 1; }
    ourRuns=""
    peerRuns=""
    for ((i = 0; i < runs; ++i)); do
        mkdir -p "$work/ours"
        ourRuns+="$(measure "$ours" "$work/ours" "$file")"$'\n'
        if [[ -n "$peer" ]]; then
            # The paths go in through the environment, never into the
            # command's text, so no file name can change what it does.
            command=${peer//\{in\}/\"\$SIDEBYSIDE_IN\"}
            command=${command//\{out\}/\"\$SIDEBYSIDE_OUT\"}
            peerRuns+="$(SIDEBYSIDE_IN="$file" SIDEBYSIDE_OUT="$work/peer.pdf" measure bash -c "$command")"$'\n'
        fi
    done
    read -r ourSeconds ourMegabytes <<<"$(median_of <<<"$ourRuns")"
    if [[ -n "$peer" ]]; then
        read -r peerSeconds peerMegabytes <<<"$(median_of <<<"$peerRuns")"
        ratio=$(python3 -c "print('%.1fx' % ($peerSeconds / max($ourSeconds, 0.01)))")
    else
        peerSeconds="-" peerMegabytes="-" ratio="-"
    fi
    printf '%-24s %12s %10s %12s %10s %8s\n' "$(basename "$file")" "$ourSeconds" "$ourMegabytes" \
        "$peerSeconds" "$peerMegabytes" "$ratio"
done
