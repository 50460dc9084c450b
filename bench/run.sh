#!/usr/bin/env bash
# run.sh [TARVO_BINARY] [NAME...]
#
# Times tarvo on the programs in this folder against a native gcc -O0 build of the same
# programs and prints tarvo's time, the native time and their ratio; for a program with a
# Python twin NAME.py also python3's time and the ratio tarvo/python3. Every tarvo and python3
# run's output must equal the native output, else its row says FAIL. Times are whole
# processes, the median of BENCH_RUNS (default 3). PYTHON names the python (default python3).
# Programs marked NAME.only "full" are skipped under the integer-only build. Not part of the
# test suite.
set -u
# shellcheck source=bench/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
runs=${BENCH_RUNS:-3}
# time the interpreter itself, not a version manager's shim in front of it
python=$("${PYTHON:-python3}" -c 'import sys; print(sys.executable)' 2>/dev/null) || python=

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

# ratio A B DIGITS: prints A / B with DIGITS decimals.
ratio() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { printf "%.*f", d, a / b }'; }

failed=0
printf '%-10s %9s %9s %9s %9s %9s\n' name tarvo_s native_s ratio python_s tarvo/py
for name in "${names[@]}"; do
    if skipped "$name"; then
        printf '%-10s %9s\n' "$name" "skipped (needs the full build)"
        continue
    fi
    gcc -O0 -w -o "$tmp/$name" "$here/$name.c" -lm || { echo "$name: does not build natively" >&2; failed=1; continue; }
    native=$(median "$tmp/$name") && cp "$tmp/out" "$tmp/want"
    if ! t=$(median "$tarvo" "$here/$name.c") || ! cmp -s "$tmp/want" "$tmp/out"; then
        printf '%-10s %9s\n' "$name" FAIL
        head -n 4 "$tmp/out" "$tmp/err" >&2
        failed=1
        continue
    fi
    py=(- -)
    if [ -f "$here/$name.py" ] && [ -n "$python" ]; then
        if ! p=$(median "$python" "$here/$name.py") || ! cmp -s "$tmp/want" "$tmp/out"; then
            py=(FAIL -)
            head -n 4 "$tmp/out" "$tmp/err" >&2
            failed=1
        else
            py=("$p" "$(ratio "$t" "$p" 2)")
        fi
    fi
    printf '%-10s %9s %9s %9s %9s %9s\n' "$name" "$t" "$native" "$(ratio "$t" "$native" 1)" "${py[@]}"
done
exit $failed
