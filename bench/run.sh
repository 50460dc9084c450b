#!/usr/bin/env bash
# run.sh [TARVO_BINARY] [NAME...]
#
# Times tarvo on the programs in this folder against a native gcc -O0 build of the same
# programs and prints tarvo's time, the native time and their ratio. Every tarvo run's output
# must equal the native output, else its row says FAIL. Times are whole processes, the median
# of BENCH_RUNS (default 3). Not part of the test suite.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tarvo=${1:-$here/../build/default/tarvo}
[ $# -gt 0 ] && shift
runs=${BENCH_RUNS:-3}
if [ $# -gt 0 ]; then names=("$@"); else
    names=()
    for f in "$here"/*.c; do n=${f##*/}; names+=("${n%.c}"); done
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# median CMD...: runs CMD $runs times with its output in $tmp/out; prints the median seconds.
median() {
    local i t0 t1 times=()
    for ((i = 0; i < runs; i++)); do
        t0=$(date +%s.%N)
        "$@" </dev/null >"$tmp/out" 2>"$tmp/err" || return 1
        t1=$(date +%s.%N)
        times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

failed=0
printf '%-10s %9s %9s %9s\n' name tarvo_s native_s ratio
for name in "${names[@]}"; do
    gcc -O0 -w -o "$tmp/$name" "$here/$name.c" -lm || { echo "$name: does not build natively" >&2; failed=1; continue; }
    native=$(median "$tmp/$name") && cp "$tmp/out" "$tmp/want"
    if ! t=$(median "$tarvo" "$here/$name.c") || ! cmp -s "$tmp/want" "$tmp/out"; then
        printf '%-10s %9s\n' "$name" FAIL
        head -n 4 "$tmp/out" "$tmp/err" >&2
        failed=1
        continue
    fi
    printf '%-10s %9s %9s %9s\n' "$name" "$t" "$native" "$(awk -v a="$t" -v b="$native" 'BEGIN { printf "%.1f", a / b }')"
done
exit $failed
