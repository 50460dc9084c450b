#!/usr/bin/env bash
# run_program_test.sh BINARY CONFIGURATION PROGRAM.c
# Runs one program test from the program's own folder, so reports name the file as written.
# Beside PROGRAM.c: PROGRAM.out (expected standard output; PROGRAM.int.out overrides it for the
# integer-only binary), PROGRAM.status (expected exit status, default 0), PROGRAM.args (the
# command-line arguments, where %f stands for the file name; default: the file name alone) and
# PROGRAM.stdin (standard input; default: empty), PROGRAM.env (VAR=value lines to set) and
# PROGRAM.memory (the address space the run may take, in KB, as ulimit -v takes it).
# PROGRAM.reference.out overrides the expected output for the reference build (TARVO_REFERENCE_BUILD
# set), where a program's output depends on how much interpreter stack the readers take: the
# general reader takes more per call than the fast paths, so a recursion runs out sooner.
set -u
binary=$1 configuration=$2 source=$3
dir=$(dirname "$source")
file=$(basename "$source")
stem=${file%.c}
cd "$dir" || exit 2

expected=$stem.out
[ "$configuration" = int ] && [ -f "$stem.int.out" ] && expected=$stem.int.out
[ -n "${TARVO_REFERENCE_BUILD:-}" ] && [ -f "$stem.reference.out" ] && expected=$stem.reference.out
status_expected=0
[ -f "$stem.status" ] && status_expected=$(cat "$stem.status")
args=("$file")
if [ -f "$stem.args" ]; then
    read -r -a args < "$stem.args"
    args=("${args[@]//%f/$file}")
fi
if [ -f "$stem.env" ]; then
    while IFS= read -r setting; do [ -n "$setting" ] && export "$setting"; done < "$stem.env"
fi
input=/dev/null
[ -f "$stem.stdin" ] && input=$stem.stdin

actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
limit=unlimited
[ -f "$stem.memory" ] && limit=$(cat "$stem.memory")
(ulimit -v "$limit" && timeout 30 "$binary" "${args[@]}") < "$input" > "$actual"
status=$?

failed=0
if ! cmp -s "$expected" "$actual"; then
    echo "standard output differs from $expected:"
    diff -u "$expected" "$actual" | head -n 60
    failed=1
fi
if [ "$status" != "$status_expected" ]; then
    echo "exit status $status, expected $status_expected"
    failed=1
fi
exit $failed
