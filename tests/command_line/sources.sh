#!/usr/bin/env bash
# sources.sh BINARY
# Sources that are not plain files named on the command line: an executable script whose "#!"
# line runs BINARY -r through env (with its own arguments), a program read from a pipe (through
# /dev/stdin and through a process substitution), and an empty pipe, which is reported as an
# empty file is. Each case checks standard output and the exit status.
set -u
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# check NAME EXPECTED_STATUS EXPECTED_OUTPUT COMMAND...
check() {
    local name=$1 status_expected=$2 expected=$3
    shift 3
    local actual status
    actual=$(timeout 30 "$@" 2>&1)
    status=$?
    if [ "$actual" != "$expected" ] || [ "$status" != "$status_expected" ]; then
        echo "$name: status $status (expected $status_expected), output:"
        printf '%s\n' "$actual"
        echo "expected output:"
        printf '%s\n' "$expected"
        failed=1
    fi
}

program='#include <stdio.h>
int main(int argc, char **argv) {
    int i;
    for (i = 0; i < argc; i++)
        printf("%s|", argv[i]);
    printf("\n");
    return argc;
}'

# The script finds the binary on PATH by its own name, as an installed one would be found.
mkdir "$work/bin"
ln -s "$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")" "$work/bin/$(basename "$binary")"
printf '#!/usr/bin/env -S %s -r\n%s\n' "$(basename "$binary")" "$program" > "$work/script"
chmod +x "$work/script"
check "executable script" 3 "$work/script|one|two words|" \
    env PATH="$work/bin:$PATH" "$work/script" one "two words"

check "program from a pipe through /dev/stdin" 2 "/dev/stdin|x|" \
    bash -c 'printf "%s\n" "$1" | "$2" -r /dev/stdin x' _ "$program" "$binary"
check "program from a process substitution" 3 "-|a|b|" \
    bash -c '"$2" <(printf "%s\n" "$1") - a b' _ "$program" "$binary"
check "empty pipe" 1 "can't read file /dev/stdin" \
    bash -c ': | "$1" /dev/stdin' _ "$binary"
exit $failed
