# shellcheck shell=bash
# common.sh: sourced by run.sh and count.sh. Reads "[TARVO_BINARY] [NAME...]" from the
# arguments into $tarvo and $names (default: build/default/tarvo and every NAME.c here), makes
# the scratch folder $tmp and provides skipped NAME, which says whether this tarvo cannot run
# NAME: a NAME.only file holding "full" marks a program that needs floating point.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tarvo=${1:-$here/../build/default/tarvo}
[ $# -gt 0 ] && shift
if [ $# -gt 0 ]; then names=("$@"); else
    names=()
    for f in "$here"/*.c; do n=${f##*/}; names+=("${n%.c}"); done
fi
for n in "${names[@]}"; do
    [ -f "$here/$n.c" ] || { echo "no program $n.c in $here" >&2; exit 2; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The integer-only build refuses the type double.
printf 'double d;\nint main() { return 0; }\n' >"$tmp/probe.c"
configuration=full
"$tarvo" "$tmp/probe.c" </dev/null >/dev/null 2>&1 || configuration=int

skipped() {
    [ -f "$here/$1.only" ] && [ "$(cat "$here/$1.only")" != "$configuration" ]
}
