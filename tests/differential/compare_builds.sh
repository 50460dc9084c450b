#!/usr/bin/env bash
# compare_builds.sh GENERATOR TARVO REFERENCE COUNT SEED [integer]
# Generates COUNT programs (generate_programs.cpp) and runs each through TARVO and through
# REFERENCE, the same configuration with the expression fast paths compiled out: standard
# output (where reports and their carets go), standard error and the exit status must be the
# same. A valid_N.c program must also run without a report, so that the generator keeps writing
# programs that run to their end. Every difference is shown with its program.
set -u
generator=$1 tarvo=$2 reference=$3 count=$4 seed=$5 mode=${6:-full}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" "$work" "$count" "$seed" "$mode" || exit 2
cd "$work" || exit 2

# run BINARY PROGRAM.c OUT: OUT.stdout, OUT.stderr and OUT.status
run() {
    timeout 20 "$1" "$2" < /dev/null > "$3.stdout" 2> "$3.stderr"
    echo $? > "$3.status"
}

failed=0
for program in *.c; do
    run "$tarvo" "$program" fast
    run "$reference" "$program" reference
    differs=0
    for part in stdout stderr status; do
        cmp -s "fast.$part" "reference.$part" || differs=1
    done
    if [ $differs = 1 ]; then
        echo "=== $program (seed $seed, $mode): the builds differ"
        cat -n "$program"
        for part in stdout stderr status; do
            diff -u --label "tarvo $part" --label "reference $part" "fast.$part" "reference.$part" | head -n 40
        done
        failed=1
    elif [[ $program == valid_* ]] && { grep -q "^$program:[0-9]*: " fast.stdout || [ -s fast.stderr ]; }; then
        echo "=== $program (seed $seed, $mode): a valid program stopped (status $(cat fast.status))"
        cat -n "$program"
        tail -n 3 fast.stdout
        cat fast.stderr
        failed=1
    fi
done
exit $failed
