#!/usr/bin/env bash
# count.sh [TARVO_BINARY] [NAME...]
#
# Prints the instructions callgrind counts for tarvo on each program in this folder, run with
# its REPS divided by COUNT_DIV (default 20, at least 1) from a temporary copy. Counts repeat
# from run to run, so two builds can be compared with them. Each run's output must equal a
# native build of the same copy, else its row says FAIL. Programs marked NAME.only "full" are
# skipped under the integer-only build.
set -u
# shellcheck source=bench/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
div=${COUNT_DIV:-20}

failed=0
printf '%-10s %6s %15s\n' name reps instructions
for name in "${names[@]}"; do
    if skipped "$name"; then
        printf '%-10s %6s\n' "$name" "skipped (needs the full build)"
        continue
    fi
    copy=$tmp/$name.c
    awk -v d="$div" '/^#define REPS [0-9]+/ { n = int($3 / d); $3 = n < 1 ? 1 : n; reps = $3 }
        { print } END { print reps > "/dev/stderr" }' "$here/$name.c" >"$copy" 2>"$tmp/reps"
    if ! gcc -O0 -w -o "$tmp/$name" "$copy" -lm || ! "$tmp/$name" </dev/null >"$tmp/want"; then
        echo "$name: does not run natively" >&2
        failed=1
        continue
    fi
    if ! valgrind --tool=callgrind --callgrind-out-file="$tmp/callgrind.out" \
            "$tarvo" "$copy" </dev/null >"$tmp/out" 2>"$tmp/err" || ! cmp -s "$tmp/want" "$tmp/out"; then
        printf '%-10s %6s\n' "$name" FAIL
        head -n 4 "$tmp/out" >&2
        grep -v '^==' "$tmp/err" | head -n 4 >&2
        failed=1
        continue
    fi
    instructions=$(sed -n 's/^==[0-9]*== Collected : //p' "$tmp/err")
    printf '%-10s %6s %15s\n' "$name" "$(cat "$tmp/reps")" "$instructions"
done
exit $failed
